#pragma once

#include "automaton/Step.h"

// The generation written the slow, obvious way from NeighbourSum and ApplyRule: age, decide
// every interior cell into the next planes, copy back. The fast step must agree with it.
inline void ReferenceStep(TBoard& board, const TRuleBounds& bounds) {
  for (TPlane* plane : {&board.CurDown, &board.CurUp}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        TCellState& cell = (*plane)[CellIndex(col, row)];
        cell = cell == csNewborn ? csAlive : cell;
      }
    }
  }
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      const int at = CellIndex(col, row);
      board.NextDown[at] =
          ApplyRule(board.CurDown[at], NeighbourSum(board, UpAroundDown, col, row), bounds);
      board.NextUp[at] =
          ApplyRule(board.CurUp[at], NeighbourSum(board, DownAroundUp, col, row), bounds);
    }
  }
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      const int at = CellIndex(col, row);
      board.CurDown[at] = board.NextDown[at];
      board.CurUp[at] = board.NextUp[at];
    }
  }
}
