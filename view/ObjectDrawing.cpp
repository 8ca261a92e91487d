/*
 * Draws a pattern's bounding box as scaled triangles for a list. It takes the box from the extreme
 * cells, picks the largest half width that fits both sides under ObjectDrawingMaxHalfWidth, and
 * centres the box. Each triangle is marked living by a binary search in a sorted copy.
 */
#include "view/ObjectDrawing.h"

#include <algorithm>

std::vector<TDrawnTriangle> ObjectDrawing(const TGridPattern& pattern, double width,
                                          double height) {
  TGridPattern cells = pattern;
  std::sort(cells.begin(), cells.end());
  if (cells.empty()) {
    return {};
  }
  const auto [leftmost, rightmost] = std::minmax_element(
      cells.begin(), cells.end(), [](TGridCell a, TGridCell b) { return a.X < b.X; });
  const auto [topmost, bottommost] = std::minmax_element(cells.begin(), cells.end());
  const int minX = leftmost->X;
  const int minY = topmost->Y;
  const int columns = rightmost->X - minX + 2;  // half widths: the last triangle is two wide
  const int rows = bottommost->Y - minY + 1;

  constexpr double Aspect = static_cast<double>(RowPitch) / HalfWidth;
  const double halfWidth =
      std::min({ObjectDrawingMaxHalfWidth, width / columns, height / (rows * Aspect)});
  const double rowHeight = halfWidth * Aspect;
  // Suppose X runs from 0 to 3 and Y from 0 to 1 in the default 84 × 40 drawing. Then columns is 5
  // and rows is 2, and the cap of 5 wins over 16.8 and about 11.8. The box is then 25 wide and 17
  // high, so left is 29.5 and top is 11.5.
  const double left = (width - halfWidth * columns) / 2;
  const double top = (height - rowHeight * rows) / 2;

  std::vector<TDrawnTriangle> drawing;
  for (int y = minY; y <= minY + rows - 1; ++y) {
    for (int x = minX; x <= minX + columns - 2; ++x) {
      TDrawnTriangle triangle;
      triangle.Corners = TriangleCorners({x, y}, halfWidth, rowHeight);
      for (TPointF& corner : triangle.Corners) {
        // Shifts the box's first column and row to the offsets `left` and `top`.
        corner.X += left - halfWidth * minX;
        corner.Y += top - rowHeight * minY;
      }
      triangle.Living = std::binary_search(cells.begin(), cells.end(), TGridCell{x, y});
      drawing.push_back(triangle);
    }
  }
  return drawing;
}
