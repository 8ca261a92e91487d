#pragma once

#include "automaton/board/IndexGeometry.h"
#include "view/ScreenGeometry.h"

// A pixel well inside a triangle of the board, from where its glyph is drawn.
inline TPixelPoint PixelInside(TLayer layer, int col, int row) {
  const TPixelPoint corner = GlyphTopLeft(layer, col, row);
  return {corner.X + HalfWidth, corner.Y + (layer == lyDown ? 8 : 12)};
}
