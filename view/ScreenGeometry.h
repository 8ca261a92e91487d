#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/IndexGeometry.h"

// Where the board lies on the screen, in pixels from the top-left corner of the main window's
// client area. Everything else about the board's pixels derives from these.
inline constexpr int HalfWidth = 10;     // between neighbouring triangles of a row: half a glyph
inline constexpr int RowPitch = 17;      // between rows: the height of a triangle
inline constexpr int GlyphPoints = 15;   // the glyphs' font size, 20 px at 96 dpi
inline constexpr int GlyphPixels = 20;   // the width and height of a full-width ▼ or ▲
inline constexpr int DownGlyphTop = 10;  // of row 0's ▼ text cells
inline constexpr int UpGlyphTop = 12;    // a ▲ sits 2 px lower than the ▼ of its row

// The board as far as it can be seen: 30 pairs of half widths. The controls start here.
inline constexpr int BoardWidth = BoardSize * 2 * HalfWidth;  // 600

// The main window's client area: the board from its top-left corner, the controls to its right.
inline constexpr int ClientWidth = 733;
inline constexpr int ClientHeight = 526;

// A point and a rectangle in pixels, on the screen or in a window.
struct TPixelPoint {
  int X;
  int Y;
  friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

// Its top-left corner and its size.
struct TPixelRect {
  int Left;
  int Top;
  int Width;
  int Height;
  friend bool operator==(const TPixelRect&, const TPixelRect&) = default;
};

// Top-left corner of the text cell of a triangle's glyph.
constexpr TPixelPoint GlyphTopLeft(TLayer layer, int col, int row) {
  return {HalfWidth * HalfWidthPosition(layer, col, row),
          RowPitch * row + (layer == lyDown ? DownGlyphTop : UpGlyphTop)};
}
