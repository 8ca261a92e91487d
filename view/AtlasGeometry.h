#pragma once

#include <optional>

#include "view/ScreenFit.h"

// Where the squares of the rule atlas lie in its map, in pixels from the map's top-left
// corner: 49 rows of (LiveLower, LiveUpper) by 49 columns of (EmptyLower, EmptyUpper), each
// pair in order 0–6 by 0–6, so that rule set index = row × 49 + column. A gap runs between
// each block of seven.
inline constexpr int AtlasSide = 49;
inline constexpr int AtlasBlock = 7;
inline constexpr int AtlasSquare = 9;  // px
inline constexpr int AtlasGap = 2;     // px between blocks
inline constexpr int AtlasLeft = 46;   // room for the row labels
inline constexpr int AtlasTop = 40;    // room for the column labels
inline constexpr int AtlasMapSide =
    AtlasSide * AtlasSquare + (AtlasSide / AtlasBlock - 1) * AtlasGap;

// The left (or top) edge of column (or row) `k`, gaps included.
constexpr int AtlasOffset(int k) {
  return k * AtlasSquare + (k / AtlasBlock) * AtlasGap;
}

constexpr TPixelRect AtlasSquareRect(int index) {
  return {AtlasLeft + AtlasOffset(index % AtlasSide), AtlasTop + AtlasOffset(index / AtlasSide),
          AtlasSquare, AtlasSquare};
}

// The rule set index of the square under a pixel, or nothing in a gap and off the map.
std::optional<int> AtlasSquareAt(int x, int y);
