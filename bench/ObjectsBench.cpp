#include <benchmark/benchmark.h>

#include "automaton/board/RandomSource.h"
#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/kernels/VectorPath.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/survey/RunFate.h"

// Finding and classifying every object of a settled board, the work that a list of objects
// does at each change of the board: a board seeded one in three and run until its fate
// repeats, so that it holds what random boards settle into.

namespace {

TBoard SettledBoard(const TRuleBounds& rule, std::uint32_t seed) {
  TBoard board{};
  TRandomSource random;
  random.Seed(seed);
  SeedByDensity(board, random, 3);
  const TRunFate fate = RunFate(board, rule, 5000);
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

// The free plane's step: 32 generations of a soup 32 grid rows tall and range(1) cells wide from
// x = 8 on, seeded one in three, from the soup again at each iteration so that the frame stays
// the same size; the rate counts the cells of the frames stepped. Soups 16 and 64 wide make
// frames of one and two words, those the census steps; 120 makes three. Once on every vector path
// (range(0): 0 baseline, 1 AVX2, 2 AVX-512, as the label says).
void BM_FreePlaneStep(benchmark::State& state) {
  const auto path = static_cast<TVectorPath>(state.range(0));
  const TVectorPath before = ActiveVectorPath();
  SetVectorPath(path);
  const int width = static_cast<int>(state.range(1));
  TRandomSource random;
  random.Seed(1);
  TGridPattern soup;
  for (int y = 0; y < 32; ++y) {
    for (int x = 8; x < 8 + width; ++x) {
      if (random.Draw(3) == 0) {
        soup.push_back({x, y});
      }
    }
  }
  const TCountRule rule = CountRule({0, 1, 2, 6});
  const TFreePlane start(soup);
  TFreePlane plane;
  TFreePlane next;
  double cells = 0;
  for (auto _ : state) {
    plane = start;
    for (int generation = 0; generation < 32; ++generation) {
      cells += 64.0 * plane.Rows() * plane.Words();
      plane.StepInto(next, rule);
      std::swap(plane, next);
    }
    benchmark::DoNotOptimize(plane);
  }
  state.counters["cells"] = benchmark::Counter(cells, benchmark::Counter::kIsRate);
  state.counters["words"] = start.Words();
  state.SetLabel(VectorPathName(path));
  SetVectorPath(before);
}
BENCHMARK(BM_FreePlaneStep)->Apply([](benchmark::internal::Benchmark* benchmark) {
  for (const TVectorPath path : RunnableVectorPaths()) {
    for (const int width : {16, 64, 120}) {
      benchmark->Args({path, width});
    }
  }
});

}  // namespace
