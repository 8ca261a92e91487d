#include "automaton/board/Step.h"

#include <cstdint>
#include <numeric>

// The step is written as the rule reads, cell by cell: a tick lasts at least 100 ms and the
// whole board costs a few microseconds this way. The survey engine (BoardPack) is the one
// written for speed.
namespace {

// Ten times a bound, in 64 bits, so that no int bound overflows.
std::int64_t Threshold(int bound) {
  return std::int64_t{10} * bound;
}

bool InBounds(int sum, int lower, int upper) {
  return sum >= Threshold(lower) && sum < Threshold(upper);
}

void AgeNewborns(TPlane& plane) {
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      TCellState& cell = plane[CellIndex(col, row)];
      cell = cell == csNewborn ? csAlive : cell;
    }
  }
}

}  // namespace

int NeighbourSum(const TBoard& board, TNeighbourhood variant, int col, int row) {
  const TPlane& plane = variant == DownAroundUp ? board.CurDown : board.CurUp;
  const TNeighbourOffsets& offsets = NeighbourOffsets(variant, row);
  return std::accumulate(offsets.begin(), offsets.end(), 0,
                         [&](int sum, const TNeighbourOffset& offset) {
                           return sum + plane[CellIndex(col + offset.Col, row + offset.Row)];
                         });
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

  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      const int at = CellIndex(col, row);
      board.NextDown[at] =
          ApplyRule(board.CurDown[at], NeighbourSum(board, UpAroundDown, col, row), bounds);
      board.NextUp[at] =
          ApplyRule(board.CurUp[at], NeighbourSum(board, DownAroundUp, col, row), bounds);
    }
  }

  CopyPlaneInterior(board.NextDown, board.CurDown);
  CopyPlaneInterior(board.NextUp, board.CurUp);
}
