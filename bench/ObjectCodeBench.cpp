/*
 * Times ObjectCode on still patterns, stepped oscillators, twelve-phase random patterns and the
 * oscillators of a census, and times DecodeObjectCode. Every benchmark builds its phases or its
 * code before the timed loop, so only encoding or decoding is measured.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectCode.h"
#include "tests/support/GridPatterns.h"
#include "tests/support/CensusRuns.h"

namespace {

// A pattern of about `cells` cells in a box about as wide as it is high, from a fixed seed.
TGridPattern Pattern(int cells, unsigned seed = 20240601) {
  // A fixed seed gives the same pattern on every run, so timings can be compared.
  std::mt19937 random(seed);
  int side = 2;
  // The side grows until its square reaches twice the cells: 24 cells give side 7 (49 ≥ 48), and
  // RandomPattern gets 14 and 7.
  while (side * side < 2 * cells) {
    ++side;
  }
  return grid_patterns::RandomPattern(random, cells, 2 * side, side);
}

void BM_ObjectCodeStill(benchmark::State& state) {
  // A still pattern is encoded from its single phase.
  const std::vector<TGridPattern> phases{Pattern(static_cast<int>(state.range(0)))};
  for (auto _ : state) {
    std::string code = ObjectCode(okStill, phases);
    benchmark::DoNotOptimize(code);
  }
  // The counter records the pattern's actual cell count.
  state.counters["cells"] = static_cast<double>(phases.front().size());
}
BENCHMARK(BM_ObjectCodeStill)->Arg(6)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);

// The oscillators of the tests: period 3 of nine cells under (1, 4, 3, 5), period 12 of three
// under (0, 2, 2, 5).
void BM_ObjectCodeOscillator(benchmark::State& state) {
  // The argument is the period: 12 picks the three-cell oscillator, and any other value picks the
  // nine-cell one.
  const bool longPeriod = state.range(0) == 12;
  const TRuleBounds rule = longPeriod ? TRuleBounds{0, 2, 2, 5} : TRuleBounds{1, 4, 3, 5};
  std::vector<TGridPattern> phases{longPeriod ? TGridPattern{{28, 12}, {30, 12}, {30, 13}}
                                              : TGridPattern{{27, 12},
                                                             {28, 12},
                                                             {29, 12},
                                                             {30, 12},
                                                             {27, 13},
                                                             {28, 13},
                                                             {29, 13},
                                                             {30, 13},
                                                             {28, 14}}};
  // Each new phase is the last one stepped once, until there are as many phases as the argument:
  // for 3, two steps are added to the first phase.
  while (static_cast<int>(phases.size()) < state.range(0)) {
    phases.push_back(grid_patterns::Stepped(phases.back(), rule, 1));
  }
  for (auto _ : state) {
    std::string code = ObjectCode(okOscillator, phases);
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_ObjectCodeOscillator)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

// What a census meets under (0, 5, 3, 6): about 400 cells in each of a dozen phases, here
// random ones of as many cells.
void BM_ObjectCodeLargeCycle(benchmark::State& state) {
  std::vector<TGridPattern> phases;
  // The twelve phases use consecutive seeds and are unrelated to each other, so this times
  // encoding at that size rather than a real cycle.
  for (unsigned phase = 0; phase < 12; ++phase) {
    phases.push_back(Pattern(static_cast<int>(state.range(0)), 20240601 + phase));
  }
  for (auto _ : state) {
    std::string code = ObjectCode(okOscillator, phases);
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_ObjectCodeLargeCycle)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The oscillators that the first soups of a census of (0, 5, 3, 6) settle into, about 400
// cells in 2 to 40 phases each, their phases run again from the codes.
void BM_ObjectCodeSoupOscillators(benchmark::State& state) {
  TCensusOptions options;
  options.Rule = {0, 5, 3, 6};
  const TCountRule rule = CountRule(options.Rule);
  std::vector<std::pair<TObjectKind, std::vector<TGridPattern>>> objects;
  std::size_t phases = 0;
  // The census runs once, outside the timing, under the same rule used to replay the codes.
  const TCensus census = CensusRange(options, 0, 40);
  for (std::size_t at = 0; at < census.Objects.size(); ++at) {
    const auto decoded = DecodeObjectCode(census.Objects.CodeAt(at));
    // Codes that fail to decode, and objects that are not oscillators, are skipped.
    if (!decoded || decoded->Kind != okOscillator) {
      continue;
    }
    TFreePlane plane(decoded->Cells);
    std::vector<TGridPattern> cycle;
    // Each phase is recorded before its step, so the cycle starts at the decoded cells and holds
    // Period phases.
    for (int phase = 0; phase < decoded->Period; ++phase) {
      cycle.push_back(plane.Cells());
      plane.Step(rule);
    }
    phases += cycle.size();
    objects.emplace_back(decoded->Kind, std::move(cycle));
  }
  // One iteration encodes every object. The objects and phases counters give the totals to divide
  // the time by.
  for (auto _ : state) {
    for (const auto& [kind, cycle] : objects) {
      std::string code = ObjectCode(kind, cycle);
      benchmark::DoNotOptimize(code);
    }
  }
  state.counters["objects"] = static_cast<double>(objects.size());
  state.counters["phases"] = static_cast<double>(phases);
}
BENCHMARK(BM_ObjectCodeSoupOscillators)->Unit(benchmark::kMillisecond);

void BM_DecodeObjectCode(benchmark::State& state) {
  // The code is built once, and the chars counter records its length next to the timing.
  const std::string code = ObjectCode(okStill, {Pattern(static_cast<int>(state.range(0)))});
  for (auto _ : state) {
    auto object = DecodeObjectCode(code);
    benchmark::DoNotOptimize(object);
  }
  state.counters["chars"] = static_cast<double>(code.size());
}
BENCHMARK(BM_DecodeObjectCode)->Arg(6)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);

}  // namespace
