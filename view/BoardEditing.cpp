#include "view/BoardEditing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

struct TPixelSegment {
  TPixelPoint From;
  TPixelPoint To;
};

// Around the board, wide enough that no triangle lies outside it.
constexpr int NearMargin = 64;
constexpr int NearLeft = -NearMargin;
constexpr int NearTop = -NearMargin;
constexpr int NearRight = BoardWidth + NearMargin;
constexpr int NearBottom = ClientHeight + NearMargin;

bool IsNear(TPixelPoint point) {
  return point.X >= NearLeft && point.X <= NearRight && point.Y >= NearTop && point.Y <= NearBottom;
}

// The part of a segment inside the area near the board (Liang and Barsky's clipping), or
// nothing when it passes outside. A segment that lies inside is returned as it is.
std::optional<TPixelSegment> ClipToBoard(const TPixelSegment& segment) {
  if (IsNear(segment.From) && IsNear(segment.To)) {
    return segment;
  }
  const double x0 = segment.From.X;
  const double y0 = segment.From.Y;
  const double dx = static_cast<double>(segment.To.X) - x0;
  const double dy = static_cast<double>(segment.To.Y) - y0;
  double enter = 0;
  double leave = 1;
  const double edges[4][2] = {
      {-dx, x0 - NearLeft}, {dx, NearRight - x0}, {-dy, y0 - NearTop}, {dy, NearBottom - y0}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) {
        return std::nullopt;
      }
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) {
    return std::nullopt;
  }
  const auto at = [&](double t) {
    return TPixelPoint{static_cast<int>(std::lround(x0 + dx * t)),
                       static_cast<int>(std::lround(y0 + dy * t))};
  };
  return TPixelSegment{IsNear(segment.From) ? segment.From : at(enter),
                       IsNear(segment.To) ? segment.To : at(leave)};
}

}  // namespace

// cppcheck-suppress constParameter ; the cell it returns is written through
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
  const TPixelPoint from = Last;
  Last = at;
  // Only the part of the way near the board can cross a triangle; a grabbed pointer may
  // report points far outside the window.
  const std::optional<TPixelSegment> near = ClipToBoard({from, at});
  if (!near) {
    return false;
  }
  // One point per pixel of the longer axis, so that no triangle on the way is skipped. The
  // start was painted by the move before, unless the way came in from far off.
  const std::int64_t fromX = near->From.X;
  const std::int64_t fromY = near->From.Y;
  const std::int64_t dx = near->To.X - fromX;
  const std::int64_t dy = near->To.Y - fromY;
  const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
  bool changed = near->From != from && Paint(board, near->From);
  for (std::int64_t step = 1; step <= steps; ++step) {
    const TPixelPoint point{static_cast<int>(fromX + dx * step / steps),
                            static_cast<int>(fromY + dy * step / steps)};
    changed = Paint(board, point) || changed;
  }
  return changed;
}

bool TBoardStroke::End() {
  IsActive = false;
  return Changed;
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
