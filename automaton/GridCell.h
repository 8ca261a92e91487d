#pragma once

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
