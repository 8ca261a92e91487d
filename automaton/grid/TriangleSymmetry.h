#pragma once

#include "automaton/grid/GridCell.h"

// The symmetries of the triangular tiling that the rule is invariant under. Symmetry s in 0–5
// rotates by s × 60° about the vertex at (½, 0) of the grid (the apex of the ▲ at (1, 0)); s in
// 6–11 first mirrors about the vertical line through that vertex, x → 2 − x, and then rotates by
// (s − 6) × 60°. Translations that keep a triangle's orientation (dx + dy even) are symmetries
// too, and are taken out by Normalise.
inline constexpr int SymmetryCount = 12;

// For symmetry in 0–11 and coordinates of at most 10⁸ either way.
TGridCell Transform(TGridCell cell, int symmetry);
// A symmetry as a map that is quick to apply to many cells, giving the images Transform gives:
// a symmetry takes every move that keeps orientation to such a move, so a cell's image is the
// image of the cell (0, 0) or (1, 0) of its orientation plus the images of its moves along
// (2, 0) and (1, 1).
class TSymmetryMap {
 public:
  explicit TSymmetryMap(int symmetry);
  TGridCell operator()(TGridCell cell) const {
    const int up = (cell.X + cell.Y) & 1;
    const int along = (cell.X - up - cell.Y) / 2;  // exact: x − y has the parity of `up`
    const TGridCell base = up != 0 ? Up : Down;
    return {base.X + along * Across.X + cell.Y * Diagonal.X,
            base.Y + along * Across.Y + cell.Y * Diagonal.Y};
  }

 private:
  TGridCell Down;      // the image of (0, 0)
  TGridCell Up;        // of (1, 0)
  TGridCell Across;    // of the move (2, 0)
  TGridCell Diagonal;  // of the move (1, 1)
};

// Every cell transformed; the result sorted.
TGridPattern Transform(const TGridPattern& pattern, int symmetry);

// Moves the pattern so that its top row is y = 0 and its leftmost cell is at x = 0 or 1, by a
// translation that keeps every triangle's orientation, and returns that translation (the
// amount added to every cell). An empty pattern is left as it is, and {0, 0} returned.
TGridCell Normalise(TGridPattern& pattern);
