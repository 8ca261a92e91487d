#pragma once

#include <array>
#include <vector>

// A triangle of the unbounded grid that RLE text uses: a ▲ when x + y is odd, a ▼ when it is
// even. The board's interior is the part 0 ≤ x < 56, 0 ≤ y < 28 of it (RleGrid.h).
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
