#pragma once

#include "automaton/board/Board.h"
#include "view/HitTest.h"
#include "view/ScreenGeometry.h"

// The cell of the current planes that a reference names.
TCellState& CellAt(TBoard& board, const TCellRef& cell);
TCellState CellAt(const TBoard& board, const TCellRef& cell);

// Drawing on the board with the mouse. A stroke begins on a triangle, which it toggles between
// living and empty; the state that gave is then painted over every triangle the pointer
// crosses until the stroke ends, however far the pointer jumps between two moves. Only the
// interior is ever written.
class TBoardStroke {
 public:
  // Starts a stroke at a pixel of the client area. Nothing happens off the interior.
  // True when a stroke began (and so the board changed).
  bool Begin(TBoard& board, TPixelPoint at);

  // Paints every triangle on the straight way from the last point to `at`; true when any
  // changed. Does nothing while no stroke is under way.
  bool MoveTo(TBoard& board, TPixelPoint at);

  // Ends the stroke; true when it changed the board since it began.
  bool End();

  // Between a Begin that started a stroke and its End.
  bool Active() const { return IsActive; }

 private:
  bool Paint(TBoard& board, TPixelPoint at);

  bool IsActive = false;
  bool Changed = false;
  TCellState PaintState = csAlive;
  TPixelPoint Last{0, 0};
};
