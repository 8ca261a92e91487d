#pragma once

#include "Board.h"
#include "Canvas.h"
#include "IndexGeometry.h"

inline constexpr std::string_view DownGlyph = "▼";  // U+25BC
inline constexpr std::string_view UpGlyph = "▲";    // U+25B2

struct TPixelPoint {
  int X;
  int Y;
  friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

// Top-left corner of the text cell of a triangle's glyph, in pixels from the client origin.
// Neighbours of a row are half a glyph (10 px) apart, rows 17 px; a ▲ sits 2 px lower than
// the ▼ of its row.
constexpr TPixelPoint GlyphTopLeft(TLayer layer, int col, int row) {
  return {10 * HalfWidthPosition(layer, col, row), 17 * row + (layer == lyDown ? 10 : 12)};
}

// Once, before the first drawing: clear brush, 15-point glyphs.
void SetupBoardCanvas(TCanvas& canvas);

// Font colour of a state; any other value leaves the colour as it was.
void SelectCellColor(TCanvas& canvas, TCellState state);

// Draws both current planes, ring included, as 1,800 glyphs over what is already there.
void DrawBoard(const TBoard& board, TCanvas& canvas);
