#include <benchmark/benchmark.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/history/BoardHistory.h"

namespace {

// `count` successive generations of a seeded one-in-three board under `rule`, after `skip`.
std::vector<TBoard> Generations(std::uint32_t seed, const TRuleBounds& rule, int skip, int count) {
  TBoard board{};
  TRandomSource random;
  random.Seed(seed);
  SeedByDensity(board, random, 3);
  for (int g = 0; g < skip; ++g) {
    StepGeneration(board, rule);
  }
  std::vector<TBoard> boards;
  boards.reserve(static_cast<std::size_t>(count));
  for (int g = 0; g < count; ++g) {
    StepGeneration(board, rule);
    boards.push_back(board);
  }
  return boards;
}

// The worst case: a full store holding one run with no repeat, so that every generation is
// looked for among all of them. The default rule churns this board for thousands of
// generations; taken round and round, two thousand of them never meet one still in the store.
void BM_RecordGeneration_FullStoreNoRepeat(benchmark::State& state) {
  const TRuleBounds rule{};
  const std::vector<TBoard> boards = Generations(0, rule, 0, 2 * (TBoardHistory::Capacity + 1));
  TBoardHistory history(boards.back());
  std::size_t next = 0;
  for (; next < TBoardHistory::Capacity; ++next) {
    history.RecordGeneration(boards[next], rule);
  }
  for (auto _ : state) {
    history.RecordGeneration(boards[next], rule);
    next = (next + 1) % boards.size();
  }
  if (history.Fate().Kind != fkUnknown) {
    state.SkipWithError("a repeat was found");
  }
}
BENCHMARK(BM_RecordGeneration_FullStoreNoRepeat)->Unit(benchmark::kMicrosecond);

// A full store with a cycle of 120 generations already found (seed 11 under 1, 5, 1, 5 falls
// into it after 34): each generation carries the cycle on.
void BM_RecordGeneration_LongCycleFound(benchmark::State& state) {
  const TRuleBounds rule{1, 5, 1, 5};
  constexpr int Period = 120;
  const std::vector<TBoard> cycle = Generations(11, rule, 34, Period);
  TBoardHistory history(cycle.back());
  std::size_t next = 0;
  for (int g = 0; g < TBoardHistory::Capacity; ++g) {
    history.RecordGeneration(cycle[next], rule);
    next = (next + 1) % cycle.size();
  }
  for (auto _ : state) {
    history.RecordGeneration(cycle[next], rule);
    next = (next + 1) % cycle.size();
  }
  if (history.Fate().Kind != fkPeriodic || history.Fate().Period != Period) {
    state.SkipWithError("the cycle was not found");
  }
}
BENCHMARK(BM_RecordGeneration_LongCycleFound)->Unit(benchmark::kMicrosecond);

// A spaceship in flight at the end of a run that fills the store: each generation is checked
// against the one a period before, and the whole run is still looked through for an exact
// repeat. The thousand churning boards are the default rule's, recorded under the ship's rule:
// the history takes the boards as given. Each iteration records one generation of the flight
// and undoes it, so that the next records the same one again.
void BM_RecordGeneration_ShipFlyingAfterAFullStore(benchmark::State& state) {
  const std::vector<TBoard> churn = Generations(0, TRuleBounds{}, 0, TBoardHistory::Capacity + 1);
  const TRuleBounds rule{2, 4, 2, 3};
  TBoard ship{};
  ClearInterior(ship);
  // Four triangles that fly right along a row, from the left of the board.
  for (const auto& [x, y] :
       {std::pair{9, 12}, std::pair{6, 13}, std::pair{10, 13}, std::pair{9, 14}}) {
    const TCellRef cell = RleCellAt(x, y);
    (cell.Layer == lyDown ? ship.CurDown : ship.CurUp)[CellIndex(cell.Col, cell.Row)] = csAlive;
  }
  TBoardHistory history(churn.back());
  for (std::size_t g = 0; g < TBoardHistory::Capacity; ++g) {
    history.RecordGeneration(churn[g], rule);
  }
  for (int g = 0; g < 8; ++g) {
    history.RecordGeneration(ship, rule);
    StepGeneration(ship, rule);
  }
  TBoard undone{};
  for (auto _ : state) {
    history.RecordGeneration(ship, rule);
    history.Undo(undone);
  }
  history.RecordGeneration(ship, rule);
  if (history.Fate().Kind != fkMoving || history.Fate().Period != 2) {
    state.SkipWithError("the ship was not seen moving");
  }
}
BENCHMARK(BM_RecordGeneration_ShipFlyingAfterAFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
