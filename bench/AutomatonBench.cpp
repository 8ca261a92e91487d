#include <benchmark/benchmark.h>

#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"

namespace {

// A seeded one-in-three board under the default rule, stepped over and over: the board
// settles into the mix of live, empty and newborn cells that a running program shows.
void BM_StepGeneration(benchmark::State& state) {
  static TBoard board{};
  TRandomSource random;
  SeedStart(board, random);
  const TRuleBounds bounds{};
  for (auto _ : state) {
    StepGeneration(board, bounds);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_StepGeneration)->Unit(benchmark::kMicrosecond);

void BM_SeedByDensity(benchmark::State& state) {
  static TBoard board{};
  TRandomSource random;
  SeedStart(board, random);
  for (auto _ : state) {
    SeedByDensity(board, random, 2);
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_SeedByDensity)->Unit(benchmark::kMicrosecond);

}  // namespace
