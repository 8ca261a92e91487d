#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/FreePlane.h"

// The free plane that the plane window steps, as patterns spread: two c/2 ships flying apart,
// timed per generation after they have flown 0 … 100,000 generations, and a random 2000 × 2000
// patch. The plane is one dense frame round every living cell, so the cost follows the frame:
// counters give its words.

namespace {

constexpr TRuleBounds ShipRule{0, 1, 2, 3};

// The ship (2, 0) a period, and it turned by 180° flying the other way; or the pair turned by
// 60°, flying apart along a slanted row of the grid.
TGridPattern TwoShips(bool slanted) {
  const TGridPattern ship{{35, 12}, {32, 13}, {36, 13}, {35, 14}};
  TGridPattern pair = ship;
  for (const TGridCell& cell : Transform(ship, 3)) {
    pair.push_back(cell);
  }
  if (slanted) {
    pair = Transform(pair, 1);
  }
  std::sort(pair.begin(), pair.end());
  return pair;
}

void StepAfter(benchmark::State& state, bool slanted) {
  const TCountRule rule = CountRule(ShipRule);
  TFreePlane plane(TwoShips(slanted));
  TFreePlane next;
  for (std::int64_t generation = 0; generation < state.range(0); ++generation) {
    plane.StepInto(next, rule);
    std::swap(plane, next);
  }
  // Each iteration steps a copy of that plane a few generations, so that every one times the
  // same stretch of the flight.
  constexpr int Batch = 16;
  for (auto _ : state) {
    state.PauseTiming();
    TFreePlane run = plane;
    state.ResumeTiming();
    for (int generation = 0; generation < Batch; ++generation) {
      run.StepInto(next, rule);
      std::swap(run, next);
    }
    benchmark::DoNotOptimize(run.Population());
  }
  state.SetItemsProcessed(state.iterations() * Batch);  // generations per second
  state.counters["population"] = plane.Population();
  state.counters["frame_words"] = static_cast<double>(plane.Rows()) * plane.Words();
}

void BM_TwoShipsApart_Along(benchmark::State& state) {
  StepAfter(state, false);
}
BENCHMARK(BM_TwoShipsApart_Along)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Flying apart along a slant, the frame grows in both directions: its area is quadratic.
void BM_TwoShipsApart_Slanted(benchmark::State& state) {
  StepAfter(state, true);
}
BENCHMARK(BM_TwoShipsApart_Slanted)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RandomPatch2000(benchmark::State& state) {
  std::mt19937 random(3);
  TGridPattern cells;
  for (int y = 0; y < 2000; ++y) {
    for (int x = 0; x < 2000; ++x) {
      if (random() % 3 == 0) {
        cells.push_back({x, y});
      }
    }
  }
  const TCountRule rule = CountRule(TRuleBounds{});
  const TFreePlane plane(cells);
  TFreePlane next;
  for (auto _ : state) {
    plane.StepInto(next, rule);
    benchmark::DoNotOptimize(next.Population());
  }
  state.counters["population"] = plane.Population();
}
BENCHMARK(BM_RandomPatch2000)->Unit(benchmark::kMillisecond);

}  // namespace
