#include "view/HitTest.h"

#include <cstdlib>

#include "automaton/board/Board.h"
#include "view/ScreenGeometry.h"

namespace {

// A ▼ glyph's ink starts 3 px below its text cell and a ▲'s ink ends 20 px below the ▼'s
// cell top (it is drawn 2 px lower), so the band of row r runs from 17 r + 13 for 17 px.
constexpr int InkBelowCellTop = 3;
constexpr int FirstBandTop = DownGlyphTop + InkBelowCellTop;

int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  return value % divisor < 0 ? quotient - 1 : quotient;
}

// Whether the centre of the pixel at (x, y) lies in the triangle at half-width position p
// of a band whose top is at bandTop. Measured in half pixels to stay in integers; the
// centres never fall on an edge, so two neighbours never both claim a pixel.
bool Contains(bool pointsUp, int position, int bandTop, int x, int y) {
  const int across = std::abs(2 * x + 1 - 2 * HalfWidth * (position + 1));  // from the axis
  const int down = 2 * (y - bandTop) + 1;                                   // 1 … 33
  const int depth = pointsUp ? down : 2 * RowPitch - down;                  // from the apex
  return across * RowPitch < HalfWidth * depth;
}

}  // namespace

std::optional<TCellRef> InteriorCellAt(int x, int y) {
  // The board lies well inside this square; outside it there is no cell, and inside it the
  // arithmetic below stays far from overflowing.
  constexpr int Far = 1 << 16;
  if (x < -Far || x > Far || y < -Far || y > Far) {
    return std::nullopt;
  }
  const int row = FloorDiv(y - FirstBandTop, RowPitch);
  const int bandTop = FirstBandTop + RowPitch * row;
  const int right = FloorDiv(x, HalfWidth);
  for (int position : {right - 1, right}) {
    // Even rows have ▲ at even positions, odd rows at odd ones.
    const bool pointsUp = (position % 2 == 0) == (row % 2 == 0);
    if (position >= 0 && Contains(pointsUp, position, bandTop, x, y)) {
      const TCellRef cell{pointsUp ? lyUp : lyDown, position / 2, row};
      if (!IsInterior(cell.Col, cell.Row)) {
        return std::nullopt;
      }
      return cell;
    }
  }
  return std::nullopt;
}
