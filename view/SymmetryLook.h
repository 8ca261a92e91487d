#pragma once

// How a symmetry of the tiling (0 … 11, as TriangleSymmetry.h numbers them) looks on the
// screen, up to a translation: a turn by Degrees anticlockwise (0 for none), or a mirror in an
// axis that lies Degrees anticlockwise from the horizontal (0 ≤ Degrees < 180).
struct TSymmetryLook {
  bool Mirror = false;
  int Degrees = 0;

  friend bool operator==(const TSymmetryLook&, const TSymmetryLook&) = default;
};

TSymmetryLook SymmetryLook(int symmetry);
