/*
 * Finds the pattern's bounding box and moves it so the box sits about the middle of the RleWidth ×
 * RleHeight grid. When needed, it shifts the place by one column or row so that each cell's x + y
 * keeps its parity and no ▲ becomes a ▼.
 */
#include "automaton/GridCentre.h"

#include <algorithm>

#include "automaton/Rle.h"

namespace {

struct TCorner {
  int MinX;
  int MinY;
  int Width;
  int Height;
};

TCorner BoxOf(const TGridPattern& cells) {
  const auto [leftmost, rightmost] = std::minmax_element(
      cells.begin(), cells.end(), [](TGridCell a, TGridCell b) { return a.X < b.X; });
  const auto [top, bottom] = std::minmax_element(
      cells.begin(), cells.end(), [](TGridCell a, TGridCell b) { return a.Y < b.Y; });
  return {leftmost->X, top->Y, rightmost->X - leftmost->X + 1, bottom->Y - top->Y + 1};
}

}  // namespace

TGridCell CentredTopLeft(const TGridPattern& cells) {
  if (cells.empty()) {
    return {};
  }
  const TCorner box = BoxOf(cells);
  int left = RleWidth / 2 - box.Width / 2;
  int top = RleHeight / 2 - box.Height / 2;
  // Only a pattern as large as the grid has room for neither step, and it comes from the grid's
  // own place, which needs no move.
  if ((left - box.MinX + top - box.MinY) % 2 != 0) {
    if (left > 0) {
      --left;
    } else if (top > 0) {
      --top;
    }
  }
  return {left, top};
}

TGridPattern CentredOnGrid(const TGridPattern& cells) {
  if (cells.empty()) {
    return {};
  }
  const TCorner box = BoxOf(cells);
  const TGridCell to = CentredTopLeft(cells);
  TGridPattern moved(cells.size());
  std::transform(cells.begin(), cells.end(), moved.begin(), [&](TGridCell cell) {
    return TGridCell{cell.X - box.MinX + to.X, cell.Y - box.MinY + to.Y};
  });
  std::sort(moved.begin(), moved.end());
  return moved;
}
