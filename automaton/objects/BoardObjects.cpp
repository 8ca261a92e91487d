#include "automaton/objects/BoardObjects.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "automaton/board/LivingPattern.h"
#include "automaton/board/SplitMix.h"
#include "automaton/board/Step.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/objects/Separation.h"

namespace {

bool OnGrid(TGridCell cell) {
  return cell.X >= 0 && cell.X < BoardGridWidth && cell.Y >= 0 && cell.Y < BoardGridHeight;
}

// The board's own cycle when its living pattern as it stands comes back on the board within
// `generations`: the period and the cells living in any phase. Otherwise period 0 and the
// living cells. The run stops as soon as it can say: when nothing lives, or when it meets a
// pattern it had before, which is the start or shows that the start never comes back.
struct TBoardCycle {
  int Period = 0;
  TGridPattern Phases;
};

std::uint64_t LivingHash(const TBoard& board) {
  std::uint64_t hash = 0;
  for (std::size_t at = 0; at < board.CurDown.size(); ++at) {
    const std::uint64_t bits =
        (IsLiving(board.CurDown[at]) ? 1U : 0U) | (IsLiving(board.CurUp[at]) ? 2U : 0U);
    hash = SplitMixFinalise(hash + GoldenGamma * (bits + 1) + at);
  }
  return hash;
}

TBoardCycle BoardCycle(const TBoard& board, const TRuleBounds& rule, int generations) {
  TBoard run = board;
  const TCurrentPlanes start = CurrentPlanes(board);
  TBoard seen = board;  // CurDown and CurUp hold csAlive wherever a phase lived
  std::unordered_multimap<std::uint64_t, int> hashes{{LivingHash(board), 0}};
  for (int generation = 1; generation <= generations; ++generation) {
    StepGeneration(run, rule);
    if (SameLivingPattern(CurrentPlanes(run), start)) {
      return {generation, LivingCells(seen)};
    }
    if (LivingCells(run).empty()) {
      break;
    }
    const std::uint64_t hash = LivingHash(run);
    const auto [first, last] = hashes.equal_range(hash);
    for (auto match = first; match != last; ++match) {
      TBoard then = board;
      for (int again = 0; again < match->second; ++again) {
        StepGeneration(then, rule);
      }
      if (SameLivingPattern(CurrentPlanes(then), CurrentPlanes(run))) {
        return {0, LivingCells(board)};  // a cycle that the start is not on
      }
    }
    hashes.emplace(hash, generation);
    for (std::size_t at = 0; at < run.CurDown.size(); ++at) {
      seen.CurDown[at] = IsLiving(run.CurDown[at]) ? csAlive : seen.CurDown[at];
      seen.CurUp[at] = IsLiving(run.CurUp[at]) ? csAlive : seen.CurUp[at];
    }
  }
  return {0, LivingCells(board)};
}

// Alone on the board an object runs as on the free plane until the free plane has a cell off
// the board's interior: the ring counts as dead, as the plane beyond does, and holds no birth.
// So it is by the wall when that happens within its cycle, before it dies, or, for a spaceship,
// which flies into the ring sooner or later, and for an object with no cycle, within the bound
// of generations.
bool ByWall(const TGridPattern& cells, const TObjectClass& c, const TCountRule& rule,
            const TObjectLimits& limits) {
  const int generations = c.Kind == okStill || c.Kind == okOscillator ? c.SettlesAfter + c.Period
                          : c.Kind == okDies                          ? c.SettlesAfter
                                                                      : limits.Generations;
  TFreePlane plane(cells);
  TFreePlane next;
  for (int generation = 1; generation <= generations && plane.Population() > 0; ++generation) {
    plane.StepInto(next, rule);
    std::swap(plane, next);
    const TGridBox& box = plane.Box();
    if (!box.Empty() && (box.MinX < 0 || box.MaxX >= BoardGridWidth || box.MinY < 0 ||
                         box.MaxY >= BoardGridHeight)) {
      return true;
    }
  }
  return false;
}

}  // namespace

TGridPattern LivingCells(const TBoard& board) {
  TGridPattern cells;
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      const int at = CellIndex(col, row);
      if (IsLiving(board.CurDown[at])) {
        cells.push_back({RleX(lyDown, col, row), RleY(row)});
      }
      if (IsLiving(board.CurUp[at])) {
        cells.push_back({RleX(lyUp, col, row), RleY(row)});
      }
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

TBoard BoardWithCells(const TGridPattern& cells) {
  TBoard board{};
  ClearInterior(board);
  for (const TGridCell& cell : cells) {
    if (!OnGrid(cell)) {
      continue;
    }
    const TCellRef at = RleCellAt(cell.X, cell.Y);
    TPlane& plane = at.Layer == lyUp ? board.CurUp : board.CurDown;
    plane[CellIndex(at.Col, at.Row)] = csAlive;
  }
  return board;
}

std::vector<TBoardObject> FindObjects(const TBoard& board, const TRuleBounds& rule,
                                      const TObjectLimits& limits) {
  std::vector<TBoardObject> objects;
  const TGridPattern living = LivingCells(board);
  if (!RuleMakesObjects(rule) || living.empty()) {
    return objects;
  }
  // On an oscillating board the groups come from every phase, so that a rotor whose phases
  // lie apart stays whole; each group keeps the cells that live now.
  const TBoardCycle cycle = BoardCycle(board, rule, limits.Generations);
  const TCountRule pack = CountRule(rule);
  std::vector<TPlaneObject> separated = SplitIntoObjects(
      living, cycle.Phases, rule, cycle.Period, limits,
      [&](const TGridPattern& part) { return ClassifyObject(part, rule, limits); });
  // Already in the order of their top-left cells.
  for (TPlaneObject& part : separated) {
    const bool byWall = ByWall(part.Cells, part.Class, pack, limits);
    objects.push_back({std::move(part.Cells), std::move(part.Class), byWall});
  }
  return objects;
}
