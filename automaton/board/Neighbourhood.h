#pragma once

#include <array>

// The six triangles of the other layer around a triangle: three sharing an edge with it and
// three touching it only at a corner.
enum TNeighbourhood {
  DownAroundUp,  // the six ▼ of CurDown around the ▲ at (col, row)
  UpAroundDown,  // the six ▲ of CurUp around the ▼ at (col, row)
};

// Where a neighbour lies, in indexes, from the centre's (col, row).
struct TNeighbourOffset {
  int Col;
  int Row;
};

using TNeighbourOffsets = std::array<TNeighbourOffset, 6>;

// The one table of the neighbourhood: the offsets of the six neighbours, by neighbourhood and
// by the centre's row parity (even rows first). Each list is the same index, the one beside it
// in its row, then the row above and the row below.
inline constexpr std::array<std::array<TNeighbourOffsets, 2>, 2> NeighbourTable{{
    // DownAroundUp: a ▲'s base lies below it, so it touches three ▼ of the row below.
    {{{{{0, 0}, {-1, 0}, {0, -1}, {-1, +1}, {0, +1}, {+1, +1}}},
      {{{0, 0}, {+1, 0}, {0, -1}, {-1, +1}, {0, +1}, {+1, +1}}}}},
    // UpAroundDown: a ▼'s base lies above it, so it touches three ▲ of the row above.
    {{{{{0, 0}, {+1, 0}, {0, -1}, {-1, -1}, {+1, -1}, {0, +1}}},
      {{{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {+1, -1}, {0, +1}}}}},
}};

constexpr const TNeighbourOffsets& NeighbourOffsets(TNeighbourhood variant, int row) {
  return NeighbourTable[variant == DownAroundUp ? 0 : 1][row % 2 == 0 ? 0 : 1];
}
