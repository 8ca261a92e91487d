#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "view/ScreenGeometry.h"

// Where the squares of the rule atlas lie in its map, in pixels from the map's top-left
// corner: 49 rows of (LiveLower, LiveUpper) by 49 columns of (EmptyLower, EmptyUpper), each
// pair in order 0–6 by 0–6, so that rule set index = row × 49 + column. A gap runs between
// each block of seven. Labels stand above and to the left, the legend below.
inline constexpr int AtlasSide = 49;
inline constexpr int AtlasBlock = 7;
inline constexpr int AtlasGap = 2;             // px between blocks
inline constexpr int AtlasLeft = 46;           // room for the row labels
inline constexpr int AtlasTop = 40;            // room for the column labels
inline constexpr int AtlasLargestSquare = 9;   // px, where the screen has room
inline constexpr int AtlasSmallestSquare = 5;  // px, still told apart and hit by the mouse
inline constexpr int AtlasLegendLine = 20;     // px, one row of the legend
inline constexpr int AtlasLegendSwatch = 12;   // px, its coloured box

// The map drawn with squares of one size.
struct TAtlasGeometry {
  int Square = AtlasLargestSquare;

  // The width and height of all the squares and the gaps between them.
  int MapSide() const;
  // The left (or top) edge of column (or row) `k` from the squares' corner, gaps included.
  int Offset(int k) const;
  TPixelRect SquareRect(int index) const;
  // The rule set index of the square under a pixel, or nothing in a gap and off the map.
  std::optional<int> SquareAt(int x, int y) const;
  // The square reached from `index` by a step of the cursor, which stops at the edges.
  static int Step(int index, int columns, int rows);

  // The labels: block numbers over each block of seven, a digit over each square; the same
  // down the left. The digits' font shrinks with the squares.
  TPixelRect ColumnBlockLabel(int block) const;
  TPixelRect RowBlockLabel(int block) const;
  TPixelRect ColumnDigit(int column) const;
  TPixelRect RowDigit(int row) const;
  int DigitPixels() const;

  // The legend's entries, each a swatch and its text of the given width, flowing left to
  // right under the map and onto a new row where the map's width ends.
  struct TLegendEntry {
    TPixelRect Swatch;
    TPixelRect Text;
  };
  std::vector<TLegendEntry> Legend(const std::vector<int>& textWidths) const;
  int Width() const;
  int Height(const std::vector<int>& legendTextWidths) const;
};

// The atlas window around its map: the map, a note of a given height under it, and a row of a
// progress bar and two buttons at the bottom.
struct TAtlasWindowLayout {
  TPixelRect Map;
  TPixelRect Note;
  TPixelRect Progress;
  TPixelRect StopButton;
  TPixelRect RestartButton;
  int Width;
  int Height;
};
TAtlasWindowLayout AtlasWindowLayout(int mapWidth, int mapHeight, int noteHeight);

// The largest square, from AtlasLargestSquare down to AtlasSmallestSquare, whose window
// (`windowSize` for a square, frame included) fits in `available`; the smallest where none
// does.
int AtlasSquareToFit(const TPixelRect& available,
                     const std::function<TPixelPoint(int square)>& windowSize);
