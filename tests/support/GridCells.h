#pragma once

#include "automaton/Board.h"
#include "automaton/GridCell.h"
#include "automaton/RleGrid.h"
#include "tests/support/TestBoards.h"

// The board's living interior cells (alive or newborn) as grid cells, in pattern order.
inline TGridPattern GridCellsOf(const TBoard& board) {
  TGridPattern cells;
  for (int y = 0; y < 28; ++y) {
    for (int x = 0; x < 56; ++x) {
      const TCellRef cell = RleCellAt(x, y);
      const TPlane& plane = cell.Layer == lyDown ? board.CurDown : board.CurUp;
      if (IsLiving(plane[CellIndex(cell.Col, cell.Row)])) {
        cells.push_back({x, y});
      }
    }
  }
  return cells;
}

// An empty board with these grid cells alive; every cell must lie on the grid.
inline TBoard BoardOfCells(const TGridPattern& cells) {
  TBoard board = EmptyBoard();
  for (const TGridCell& at : cells) {
    const TCellRef cell = RleCellAt(at.X, at.Y);
    TPlane& plane = cell.Layer == lyDown ? board.CurDown : board.CurUp;
    plane[CellIndex(cell.Col, cell.Row)] = csAlive;
  }
  return board;
}
