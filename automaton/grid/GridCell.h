#pragma once

#include <algorithm>
#include <array>
#include <vector>

// A triangle of the unbounded grid that RLE text uses: a ▲ when x + y is odd, a ▼ when it is
// even. The board's interior is the part 0 ≤ x < 56, 0 ≤ y < 28 of it (BoardGrid.h).
struct TGridCell {
  int X = 0;
  int Y = 0;

  friend bool operator==(const TGridCell&, const TGridCell&) = default;
  // Row by row, then left to right: the order in which patterns are kept.
  friend bool operator<(const TGridCell& a, const TGridCell& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
  }
};

constexpr bool IsUpTriangle(TGridCell cell) {
  return (cell.X + cell.Y) % 2 != 0;
}

// The living cells of a pattern, sorted and without repeats.
using TGridPattern = std::vector<TGridCell>;

// Every cell moved by `by`, which keeps their order.
inline void MoveCells(TGridPattern& cells, TGridCell by) {
  std::transform(cells.begin(), cells.end(), cells.begin(), [by](TGridCell cell) {
    return TGridCell{cell.X + by.X, cell.Y + by.Y};
  });
}

// The bounding box of cells, in grid units; empty when there are none.
struct TGridBox {
  int MinX = 0;
  int MinY = 0;
  int MaxX = -1;
  int MaxY = -1;

  bool Empty() const { return MaxX < MinX; }
  int Width() const { return Empty() ? 0 : MaxX - MinX + 1; }
  int Height() const { return Empty() ? 0 : MaxY - MinY + 1; }
  // Grows the box to hold the cell.
  void Include(TGridCell cell) {
    if (Empty()) {
      *this = {cell.X, cell.Y, cell.X, cell.Y};
      return;
    }
    MinX = std::min(MinX, cell.X);
    MaxX = std::max(MaxX, cell.X);
    MinY = std::min(MinY, cell.Y);
    MaxY = std::max(MaxY, cell.Y);
  }
};

inline TGridBox BoxOf(const TGridPattern& cells) {
  TGridBox box;
  for (const TGridCell& cell : cells) {
    box.Include(cell);
  }
  return box;
}

// The six neighbours of a cell, as StepGeneration takes them: (x ± 1, y), (x, y ± 1) and the
// tips (x ± 2, y + s), s = +1 for a ▲ and −1 for a ▼.
constexpr std::array<TGridCell, 6> GridNeighbours(TGridCell cell) {
  const int tips = IsUpTriangle(cell) ? 1 : -1;
  return {{{cell.X - 1, cell.Y},
           {cell.X + 1, cell.Y},
           {cell.X, cell.Y - 1},
           {cell.X, cell.Y + 1},
           {cell.X - 2, cell.Y + tips},
           {cell.X + 2, cell.Y + tips}}};
}
