/*
 * Lays the border ring and empties the interior of both current planes; neither function writes
 * the next planes.
 */
#include "automaton/board/Board.h"

void ClearBorder(TBoard& board) {
  const int last = BoardSize - 1;
  for (int k = 0; k < BoardSize; ++k) {
    // Each k writes the k-th cell of all four ring edges in both planes, so each corner is written
    // twice.
    for (TPlane* plane : {&board.CurDown, &board.CurUp}) {
      (*plane)[CellIndex(k, 0)] = csBorder;
      (*plane)[CellIndex(k, last)] = csBorder;
      (*plane)[CellIndex(0, k)] = csBorder;
      (*plane)[CellIndex(last, k)] = csBorder;
    }
  }
}

void ClearInterior(TBoard& board) {
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      board.CurDown[CellIndex(col, row)] = csEmpty;
      board.CurUp[CellIndex(col, row)] = csEmpty;
    }
  }
}
