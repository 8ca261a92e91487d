#include "BoardEditing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

TCellState& CellAt(TBoard& board, const TCellRef& cell) {
  TPlane& plane = cell.Layer == lyDown ? board.CurDown : board.CurUp;
  return plane[CellIndex(cell.Col, cell.Row)];
}

TCellState CellAt(const TBoard& board, const TCellRef& cell) {
  const TPlane& plane = cell.Layer == lyDown ? board.CurDown : board.CurUp;
  return plane[CellIndex(cell.Col, cell.Row)];
}

bool TBoardStroke::Begin(TBoard& board, TPixelPoint at) {
  const std::optional<TCellRef> cell = InteriorCellAt(at.X, at.Y);
  if (!cell) {
    return false;
  }
  PaintState = IsLiving(CellAt(board, *cell)) ? csEmpty : csAlive;
  IsActive = true;
  Changed = false;
  Last = at;
  Paint(board, at);
  return true;
}

bool TBoardStroke::MoveTo(TBoard& board, TPixelPoint at) {
  if (!IsActive) {
    return false;
  }
  // One point per pixel of the longer axis, so that no triangle on the way is skipped.
  // 64 bits: a grabbed pointer may report points far outside the window.
  const std::int64_t fromX = Last.X;
  const std::int64_t fromY = Last.Y;
  const std::int64_t dx = at.X - fromX;
  const std::int64_t dy = at.Y - fromY;
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  bool changed = false;
  for (std::int64_t step = 1; step <= steps; ++step) {
    const TPixelPoint point{static_cast<int>(fromX + dx * step / steps),
                            static_cast<int>(fromY + dy * step / steps)};
    changed = Paint(board, point) || changed;
  }
  Last = at;
  return changed;
}

bool TBoardStroke::End() {
  const bool changed = IsActive && Changed;
  IsActive = false;
  Changed = false;
  return changed;
}

bool TBoardStroke::Paint(TBoard& board, TPixelPoint at) {
  const std::optional<TCellRef> cell = InteriorCellAt(at.X, at.Y);
  if (!cell) {
    return false;
  }
  TCellState& state = CellAt(board, *cell);
  if (state == PaintState) {
    return false;
  }
  state = PaintState;
  Changed = true;
  return true;
}
