#include "automaton/Step.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// StepGeneration runs after every tick, so it is written for speed rather than read as the
// rule: each column of a layer is decided in one branch-free loop over 16-bit sums (wide
// enough for any six bytes), against thresholds pinned to just outside the sums' range, so
// that a compiler vectorises it and no bound of the whole int range can overflow. What it
// must equal is the plain form, NeighbourSum and ApplyRule cell by cell (ReferenceStep in the
// tests), which the property tests and the board fuzzer hold it to.
namespace {

using TColumn = const TCellState*;

int Cell(const TPlane& plane, int col, int row) {
  return plane[CellIndex(col, row)];
}

// Ten times a bound, in 64 bits, so that no int bound overflows.
std::int64_t Threshold(int bound) {
  return std::int64_t{10} * bound;
}

bool InBounds(int sum, int lower, int upper) {
  return sum >= Threshold(lower) && sum < Threshold(upper);
}

// Six bytes sum to at most 6 × 255. Thresholds pinned to just outside 0 … MaxSum compare
// every possible sum exactly as the unpinned ones do, and fit the 16-bit lanes below.
constexpr int MaxSum = 6 * 255;

std::int16_t PinnedThreshold(int bound) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(Threshold(bound), -1, MaxSum + 1));
}

struct TPinnedBounds {
  std::int16_t LiveLower;
  std::int16_t LiveUpper;
  std::int16_t EmptyLower;
  std::int16_t EmptyUpper;
};

TPinnedBounds Pin(const TRuleBounds& bounds) {
  return {PinnedThreshold(bounds.LiveLower), PinnedThreshold(bounds.LiveUpper),
          PinnedThreshold(bounds.EmptyLower), PinnedThreshold(bounds.EmptyUpper)};
}

// 1 on the rows of one parity, 0 on the others: picks the cell beside the centre without a
// branch.
constexpr std::array<std::uint8_t, BoardSize> RowsOfParity(int parity) {
  std::array<std::uint8_t, BoardSize> rows{};
  for (int row = 0; row < BoardSize; ++row) {
    rows[static_cast<std::size_t>(row)] = row % 2 == parity ? 1 : 0;
  }
  return rows;
}
constexpr std::array<std::uint8_t, BoardSize> EvenRows = RowsOfParity(0);
constexpr std::array<std::uint8_t, BoardSize> OddRows = RowsOfParity(1);

void AgeNewborns(TPlane& plane) {
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    TCellState* column = &plane[CellIndex(col, 0)];
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      column[row] = column[row] == csNewborn ? csAlive : column[row];
    }
  }
}

// Decides the interior of one column of one layer into `next`. This is NeighbourSum written
// out over three columns of the other layer: `centre` at row - 1, row and row + 1, the corner
// cells of `left` and `right` at row + tipOffset, and the cell beside the centre, from `left`
// on the rows where `sideIsLeft` is 1 and from `right` on the others. `self` holds the cells
// being decided. The loop is plain arithmetic with no branch, so that it vectorises.
void DecideColumn(TColumn centre, TColumn left, TColumn right, int tipOffset,
                  const std::array<std::uint8_t, BoardSize>& sideIsLeft, TColumn self,
                  const TPinnedBounds& pinned, TCellState* next) {
  std::array<std::uint8_t, BoardSize> decided{};
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    const auto at = static_cast<std::size_t>(row);
    // 16-bit lanes hold any sum of six bytes and the pinned thresholds.
    const auto fromLeft = static_cast<std::uint8_t>(-sideIsLeft[at]);  // 0xff or 0
    const auto side = static_cast<std::uint8_t>((left[row] & fromLeft) | (right[row] & ~fromLeft));
    const auto sum =
        static_cast<std::int16_t>(centre[row] + centre[row - 1] + centre[row + 1] +
                                  left[row + tipOffset] + right[row + tipOffset] + side);
    const bool stays = (sum >= pinned.LiveLower) & (sum < pinned.LiveUpper);
    const bool born = (sum >= pinned.EmptyLower) & (sum < pinned.EmptyUpper);
    const bool alive = self[row] == csAlive;
    const bool empty = self[row] == csEmpty;
    // Alive and staying: 10; empty and born: 100; everything else: 1.
    decided[at] = static_cast<std::uint8_t>(csEmpty + (csAlive - csEmpty) * (alive & stays) +
                                            (csNewborn - csEmpty) * (empty & born));
  }
  std::memcpy(next + InteriorFirst, decided.data() + InteriorFirst, InteriorSide);
}

void CopyInterior(const TPlane& from, TPlane& to) {
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    const int first = CellIndex(col, InteriorFirst);
    std::memcpy(&to[first], &from[first], InteriorSide);
  }
}

}  // namespace

int NeighbourSum(const TBoard& board, TNeighbourhood variant, int col, int row) {
  const bool even = row % 2 == 0;
  if (variant == DownAroundUp) {
    const TPlane& d = board.CurDown;
    return Cell(d, col, row) + Cell(d, even ? col - 1 : col + 1, row) + Cell(d, col, row - 1) +
           Cell(d, col - 1, row + 1) + Cell(d, col, row + 1) + Cell(d, col + 1, row + 1);
  }
  const TPlane& u = board.CurUp;
  return Cell(u, col, row) + Cell(u, even ? col + 1 : col - 1, row) + Cell(u, col, row - 1) +
         Cell(u, col - 1, row - 1) + Cell(u, col + 1, row - 1) + Cell(u, col, row + 1);
}

TCellState ApplyRule(TCellState state, int sum, const TRuleBounds& bounds) {
  if (state == csAlive) {
    return InBounds(sum, bounds.LiveLower, bounds.LiveUpper) ? csAlive : csEmpty;
  }
  if (state == csEmpty) {
    return InBounds(sum, bounds.EmptyLower, bounds.EmptyUpper) ? csNewborn : csEmpty;
  }
  return csEmpty;
}

void StepGeneration(TBoard& board, const TRuleBounds& bounds) {
  AgeNewborns(board.CurDown);
  AgeNewborns(board.CurUp);

  const TPinnedBounds pinned = Pin(bounds);
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    const TCellState* down = &board.CurDown[CellIndex(col, 0)];
    const TCellState* downLeft = &board.CurDown[CellIndex(col - 1, 0)];
    const TCellState* downRight = &board.CurDown[CellIndex(col + 1, 0)];
    const TCellState* up = &board.CurUp[CellIndex(col, 0)];
    const TCellState* upLeft = &board.CurUp[CellIndex(col - 1, 0)];
    const TCellState* upRight = &board.CurUp[CellIndex(col + 1, 0)];
    // ▼ decided by the ▲ around it: tips one row up, side cell to the right on even rows.
    DecideColumn(up, upLeft, upRight, -1, OddRows, down, pinned,
                 &board.NextDown[CellIndex(col, 0)]);
    // ▲ decided by the ▼ around it: tips one row down, side cell to the left on even rows.
    DecideColumn(down, downLeft, downRight, +1, EvenRows, up, pinned,
                 &board.NextUp[CellIndex(col, 0)]);
  }

  CopyInterior(board.NextDown, board.CurDown);
  CopyInterior(board.NextUp, board.CurUp);
}
