#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/CellRef.h"
#include "automaton/board/IndexGeometry.h"

// The interior's indexes, two triangles each, make a grid of twice as many columns as rows
// (56 × 28); the ring has no place in it.
inline constexpr int BoardGridWidth = 2 * InteriorSide;
inline constexpr int BoardGridHeight = InteriorSide;

// Where a triangle sits in the RLE grid: interior row r (1–28) is grid row y = r − 1, and a row
// reads its triangles left to right as the screen shows them, so x is the triangle's half-width
// position less the ring's two. A cell is a ▲ when x + y is odd and a ▼ when it is even.
constexpr int RleX(TLayer layer, int col, int row) {
  return HalfWidthPosition(layer, col, row) - 2;
}

constexpr int RleY(int row) {
  return row - 1;
}

// For x in 0–55 and y in 0–27.
constexpr TCellRef RleCellAt(int x, int y) {
  return {(x + y) % 2 == 1 ? lyUp : lyDown, x / 2 + 1, y + 1};
}
