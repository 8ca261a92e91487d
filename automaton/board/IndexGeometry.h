#pragma once

// Each index (col, row) holds a downward and an upward triangle. Rows alternate the order
// of the two, so an even row reads ▲▼▲▼… from the left and an odd row ▼▲▼▲…
enum TLayer { lyDown, lyUp };

// Horizontal position of a triangle in half triangle widths, the step between neighbours of
// one row. The ▲ of an even row sits above the ▼ of the next row at the same position.
constexpr int HalfWidthPosition(TLayer layer, int col, int row) {
  const bool evenRow = row % 2 == 0;
  const bool downFirst = (layer == lyDown) != evenRow;
  return 2 * col + (downFirst ? 0 : 1);
}
