#include "automaton/grid/GridCentre.h"

#include <algorithm>

#include "automaton/grid/BoardGrid.h"

TGridCell CentredTopLeft(const TGridPattern& cells) {
  if (cells.empty()) {
    return {};
  }
  const TGridBox box = BoxOf(cells);
  int left = BoardGridWidth / 2 - box.Width() / 2;
  int top = BoardGridHeight / 2 - box.Height() / 2;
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
  const TGridBox box = BoxOf(cells);
  const TGridCell to = CentredTopLeft(cells);
  TGridPattern moved(cells.size());
  std::transform(cells.begin(), cells.end(), moved.begin(), [&](TGridCell cell) {
    return TGridCell{cell.X - box.MinX + to.X, cell.Y - box.MinY + to.Y};
  });
  std::sort(moved.begin(), moved.end());
  return moved;
}
