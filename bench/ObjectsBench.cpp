#include <benchmark/benchmark.h>

#include "automaton/BoardFate.h"
#include "automaton/FreePlane.h"
#include "automaton/Objects.h"
#include "automaton/RandomSource.h"
#include "automaton/Seeding.h"
#include "automaton/Step.h"

// Finding and classifying every object of a settled board, the work that a list of objects
// does at each change of the board: a board seeded one in three and run until its fate
// repeats, so that it holds what random boards settle into.

namespace {

TBoard SettledBoard(const TRuleBounds& rule, std::uint32_t seed) {
  TBoard board{};
  TRandomSource random;
  random.Seed(seed);
  SeedByDensity(board, random, 3);
  const TBoardFate fate = BoardFate(board, rule, 5000);
  // Into the cycle, or as far as the search looked when there is none.
  for (int generation = 0; generation < fate.Generation; ++generation) {
    StepGeneration(board, rule);
  }
  return board;
}

void FindAll(benchmark::State& state, const TRuleBounds& rule) {
  const TBoard board = SettledBoard(rule, static_cast<std::uint32_t>(state.range(0)));
  std::size_t objects = 0;
  for (auto _ : state) {
    const auto found = FindObjects(board, rule);
    objects = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["living"] = static_cast<double>(LivingCells(board).size());
}

void BM_FindObjectsDefaultRule(benchmark::State& state) {
  FindAll(state, TRuleBounds{});
}
BENCHMARK(BM_FindObjectsDefaultRule)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// A board of many separate parts whose own period is in the hundreds, so that the parts are
// checked apart over two of them.
void BM_FindObjects_0_1_2_6(benchmark::State& state) {
  FindAll(state, TRuleBounds{0, 1, 2, 6});
}
BENCHMARK(BM_FindObjects_0_1_2_6)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The free plane's step on a soup of 64 × 32 grid cells, in cells decided per second.
void BM_FreePlaneStep(benchmark::State& state) {
  TRandomSource random;
  random.Seed(1);
  TGridPattern soup;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (random.Draw(3) == 0) {
        soup.push_back({x, y});
      }
    }
  }
  const TPackRule rule = PackRule({0, 1, 2, 6});
  TFreePlane plane(soup);
  TFreePlane next;
  for (auto _ : state) {
    plane.StepInto(next, rule);
    std::swap(plane, next);
    benchmark::DoNotOptimize(plane);
  }
  state.counters["cells"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * plane.Rows() * plane.Words() * 64,
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FreePlaneStep);

}  // namespace
