/*
 * Steps a plane that is held as an ordered set of living cells. Each candidate cell's neighbours
 * are counted one set lookup at a time, and the same set is also bounded and hashed.
 */
#include "bench/CellByCellPlane.h"

#include <algorithm>
#include <array>

#include "automaton/board/SplitMix.h"
#include "automaton/grid/GridCell.h"

void TCellByCellPlane::Step(const TCountRule& rule) {
  // The candidates are the living cells plus all their neighbours. The set drops duplicates, so
  // each cell is judged once.
  std::set<TGridCell> candidates = Living;
  for (const TGridCell& cell : Living) {
    const auto around = GridNeighbours(cell);
    candidates.insert(around.begin(), around.end());
  }
  std::set<TGridCell> next;
  for (const TGridCell& cell : candidates) {
    const auto around = GridNeighbours(cell);
    const auto live = std::count_if(around.begin(), around.end(),
                                    [&](TGridCell near) { return Living.contains(near); });
    const bool alive = Living.contains(cell);
    // Both ranges include the lower bound and exclude the upper one: LiveLower 2 with LiveUpper 4
    // keeps cells that have 2 or 3 live neighbours.
    const bool stays = alive && live >= rule.LiveLower && live < rule.LiveUpper;
    const bool born = !alive && live >= rule.EmptyLower && live < rule.EmptyUpper;
    if (stays || born) {
      next.insert(cell);
    }
  }
  // Every cell is judged against the old set before it is replaced, so all cells advance from the
  // same generation.
  Living = std::move(next);
}

TGridBox TCellByCellPlane::Box() const {
  TGridBox box;
  for (const TGridCell& cell : Living) {
    box.Include(cell);
  }
  return box;
}

std::uint64_t TCellByCellPlane::PlacedHash() const {
  // The hash starts from the count and folds in each cell in set order. X fills the high 32 bits
  // and Y the low 32, so equal sets always hash alike.
  std::uint64_t hash = Living.size();
  for (const TGridCell& cell : Living) {
    const auto packed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.X)) << 32 |
                        static_cast<std::uint32_t>(cell.Y);
    hash = SplitMixFinalise(hash + GoldenGamma + packed);
  }
  return hash;
}
