#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <thread>

#include "automaton/census/Census.h"
#include "automaton/census/SoupSettle.h"
#include "bench/CellByCellPlane.h"
#include "tests/support/CensusRuns.h"

// The census's soups per second, on one thread and on every core, for a rule whose soups
// throw off spaceships (and mostly explode at one in two), one whose soups settle into large
// oscillators, and the default rule; beside them the same census with the plane stepped cell
// by cell, and the time a soup takes to be seen to explode.

namespace {

constexpr TRuleBounds ShipRule{3, 4, 2, 3};
constexpr TRuleBounds OscillatorRule{0, 5, 3, 6};
constexpr TRuleBounds DefaultRule{};
// Births on one to five live neighbours: a soup fills the plane as fast as births can go.
constexpr TRuleBounds FillingRule{0, 7, 1, 6};

TCensusOptions OptionsFor(const TRuleBounds& rule) {
  TCensusOptions options;
  options.Rule = rule;
  return options;
}

double Share(std::uint64_t part, std::uint64_t whole) {
  return static_cast<double>(part) / static_cast<double>(whole);
}

// The soups per second of the whole process's CPU time, all threads together: on a machine
// that others share, how fast the census would go on cores of its own.
double PerCpuSecond(std::uint64_t soups, std::clock_t start) {
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return static_cast<double>(soups) / seconds;
}

// Each iteration a fresh run of `soups` soups, further on each time, so that no soup is run
// twice; threads 0 for every core.
void CensusRun(benchmark::State& state, const TRuleBounds& rule) {
  const auto threads = static_cast<int>(state.range(0));
  const auto soups = static_cast<std::uint64_t>(state.range(1));
  const TCensusOptions options = OptionsFor(rule);
  std::uint64_t first = 0;
  TCensus census;
  const std::clock_t start = std::clock();
  for (auto _ : state) {
    TCensusRun run(options, first, soups, threads);
    run.Wait();
    census.Add(run.Result());
    first += soups;
  }
  state.counters["soups_per_cpu_second"] = PerCpuSecond(first, start);
  state.counters["soups_per_second"] =
      benchmark::Counter(static_cast<double>(first), benchmark::Counter::kIsRate);
  state.counters["settled"] = Share(census.Settled, census.Soups());
  state.counters["exploded"] = Share(census.Exploded, census.Soups());
  state.counters["threads"] =
      threads > 0 ? threads : static_cast<double>(std::thread::hardware_concurrency());
}

// The same soups with the same settling logic, on the set of cells stepped one at a time.
void CellByCellRun(benchmark::State& state, const TRuleBounds& rule) {
  const auto soups = static_cast<std::uint64_t>(state.range(0));
  const TCensusOptions options = OptionsFor(rule);
  TCellByCellPlane plane;
  TObjectClassCache cache = SoupClassCache(options.Rule);
  std::uint64_t first = 0;
  TCensus census;
  const std::clock_t start = std::clock();
  for (auto _ : state) {
    for (std::uint64_t soup = first; soup < first + soups; ++soup) {
      census.Add(
          SettleSoup(plane, CensusSoup(options.Seed, soup, options.Density), options, cache, {}));
    }
    first += soups;
  }
  state.counters["soups_per_cpu_second"] = PerCpuSecond(first, start);
  state.counters["soups_per_second"] =
      benchmark::Counter(static_cast<double>(first), benchmark::Counter::kIsRate);
  state.counters["settled"] = Share(census.Settled, census.Soups());
}

// One soup at a time, each counted: how long one takes to be recognised as exploded.
void ExplodingSoup(benchmark::State& state, const TRuleBounds& rule) {
  const TCensusOptions options = OptionsFor(rule);
  std::uint64_t soup = 0;
  std::uint64_t exploded = 0;
  for (auto _ : state) {
    const TSoupRun run = RunSoup(CensusSoup(options.Seed, soup++, options.Density), options);
    if (run.End == seExploded) {
      ++exploded;
    }
  }
  state.counters["exploded"] = Share(exploded, soup);
}

void BM_Census_3_4_2_3(benchmark::State& state) {
  CensusRun(state, ShipRule);
}
void BM_Census_0_5_3_6(benchmark::State& state) {
  CensusRun(state, OscillatorRule);
}
void BM_Census_DefaultRule(benchmark::State& state) {
  CensusRun(state, DefaultRule);
}
// Arguments: threads (0 for every core) and soups per run.
BENCHMARK(BM_Census_3_4_2_3)
    ->Args({1, 4000})
    ->Args({0, 4000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Census_0_5_3_6)
    ->Args({1, 4000})
    ->Args({0, 4000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Census_DefaultRule)
    ->Args({1, 4000})
    ->Args({0, 4000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_CellByCell_3_4_2_3(benchmark::State& state) {
  CellByCellRun(state, ShipRule);
}
void BM_CellByCell_0_5_3_6(benchmark::State& state) {
  CellByCellRun(state, OscillatorRule);
}
void BM_CellByCell_DefaultRule(benchmark::State& state) {
  CellByCellRun(state, DefaultRule);
}
BENCHMARK(BM_CellByCell_3_4_2_3)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellByCell_0_5_3_6)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellByCell_DefaultRule)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ExplodingSoup_0_7_1_6(benchmark::State& state) {
  ExplodingSoup(state, FillingRule);
}
void BM_ExplodingSoup_3_4_2_3(benchmark::State& state) {
  ExplodingSoup(state, ShipRule);
}
BENCHMARK(BM_ExplodingSoup_0_7_1_6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExplodingSoup_3_4_2_3)->Unit(benchmark::kMicrosecond);

}  // namespace
