/*
 * Turns grid cells into their triangles' corners and, for a set of cells, into the outline that
 * parts them from the rest of the grid. OutlineSegments sorts a copy of the cells so that
 * membership is a binary search. It then keeps each edge whose cell across is not in the set,
 * shifted into the client area by BoardGridOrigin. DrawOutline strokes those segments.
 */
#include "view/GridTriangles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int OutlineWidth = 3;

// The cell across each edge of a triangle, in the order of the edges from corner k to corner
// k + 1: a ▲'s right side, base and left side; a ▼'s likewise from its apex at the bottom.
std::array<TGridCell, 3> EdgeNeighbours(TGridCell cell) {
  if (IsUpTriangle(cell)) {
    return {{{cell.X + 1, cell.Y}, {cell.X, cell.Y + 1}, {cell.X - 1, cell.Y}}};
  }
  return {{{cell.X - 1, cell.Y}, {cell.X, cell.Y - 1}, {cell.X + 1, cell.Y}}};
}

TPixelPoint BoardPixel(TPointF corner) {
  return {BoardGridOrigin.X + static_cast<int>(std::lround(corner.X)),
          BoardGridOrigin.Y + static_cast<int>(std::lround(corner.Y))};
}

}  // namespace

// For a ▲ at X 2, Y 1 with halfWidth 10 and rowHeight 17: left is 20, top 17 and bottom 34, so the
// corners are (30, 17), (40, 34) and (20, 34).
std::array<TPointF, 3> TriangleCorners(TGridCell cell, double halfWidth, double rowHeight) {
  const double left = halfWidth * cell.X;
  const double top = rowHeight * cell.Y;
  const double bottom = top + rowHeight;
  const double middle = left + halfWidth;
  const double right = left + 2 * halfWidth;
  if (IsUpTriangle(cell)) {
    return {{{middle, top}, {right, bottom}, {left, bottom}}};
  }
  return {{{middle, bottom}, {left, top}, {right, top}}};
}

std::vector<TPixelSegment> OutlineSegments(const TGridPattern& cells) {
  TGridPattern sorted = cells;
  std::sort(sorted.begin(), sorted.end());
  const auto contains = [&](TGridCell cell) {
    return std::binary_search(sorted.begin(), sorted.end(), cell);
  };
  std::vector<TPixelSegment> segments;
  for (const TGridCell& cell : cells) {
    const std::array<TPointF, 3> corners = TriangleCorners(cell, HalfWidth, RowPitch);
    const std::array<TGridCell, 3> across = EdgeNeighbours(cell);
    for (std::size_t edge = 0; edge < 3; ++edge) {
      if (!contains(across[edge])) {
        // Edge k runs from corner k to corner k + 1, the same order EdgeNeighbours uses, so
        // across[edge] is the cell on the far side of this segment. An edge between two cells of
        // the set is skipped from both sides, and an edge facing outside is emitted only by the
        // cell inside.
        segments.push_back({BoardPixel(corners[edge]), BoardPixel(corners[(edge + 1) % 3])});
      }
    }
  }
  return segments;
}

void DrawOutline(const TGridPattern& cells, TCanvas& canvas) {
  for (const TPixelSegment& segment : OutlineSegments(cells)) {
    canvas.LineOut(segment.From.X, segment.From.Y, segment.To.X, segment.To.Y, clBlack,
                   OutlineWidth);
  }
}
