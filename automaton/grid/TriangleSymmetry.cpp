#include "automaton/grid/TriangleSymmetry.h"

#include <algorithm>
#include <climits>

namespace {

// A triangle by its centroid, six times its coordinates about the vertex (½, 0) so that they
// are whole numbers: X6 = 3x − 3 across, Y6 = 6y + 4 for a ▲ and 6y + 2 for a ▼ down. As the
// three axial values A = Y6, B = −X6 − Y6/2, C = X6 − Y6/2 (A + B + C = 0) a rotation by 60°
// and the mirror are permutations with signs.
struct TAxial {
  int A;
  int B;
  int C;
};

TAxial ToAxial(TGridCell cell) {
  const int x6 = 3 * cell.X - 3;
  const int y6 = 6 * cell.Y + (IsUpTriangle(cell) ? 4 : 2);
  return {y6, -x6 - y6 / 2, x6 - y6 / 2};
}

TGridCell FromAxial(TAxial p) {
  const int y6 = p.A;
  const int x6 = (p.C - p.B) / 2;
  // y6 is 6y + 2 or 6y + 4, so the floor of y6 / 6 is y for negative rows too.
  const int y = y6 >= 0 ? y6 / 6 : -((-y6 + 5) / 6);
  return {(x6 + 3) / 3, y};
}

TAxial RotateBy60(TAxial p) {
  return {-p.B, -p.C, -p.A};
}

// About the vertical line through the vertex: x → 2 − x.
TAxial Mirror(TAxial p) {
  return {p.A, p.C, p.B};
}

}  // namespace

TGridCell Transform(TGridCell cell, int symmetry) {
  TAxial p = ToAxial(cell);
  if (symmetry >= SymmetryCount / 2) {
    p = Mirror(p);
    symmetry -= SymmetryCount / 2;
  }
  for (int turn = 0; turn < symmetry; ++turn) {
    p = RotateBy60(p);
  }
  return FromAxial(p);
}

TSymmetryMap::TSymmetryMap(int symmetry)
    : Down(Transform(TGridCell{0, 0}, symmetry)), Up(Transform(TGridCell{1, 0}, symmetry)) {
  const TGridCell across = Transform(TGridCell{2, 0}, symmetry);
  const TGridCell diagonal = Transform(TGridCell{1, 1}, symmetry);
  Across = {across.X - Down.X, across.Y - Down.Y};
  Diagonal = {diagonal.X - Down.X, diagonal.Y - Down.Y};
}

TGridPattern Transform(const TGridPattern& pattern, int symmetry) {
  TGridPattern image(pattern.size());
  std::transform(pattern.begin(), pattern.end(), image.begin(), TSymmetryMap(symmetry));
  std::sort(image.begin(), image.end());
  return image;
}

TGridCell Normalise(TGridPattern& pattern) {
  if (pattern.empty()) {
    return {0, 0};
  }
  int left = INT_MAX;
  int top = INT_MAX;
  for (const TGridCell cell : pattern) {
    left = std::min(left, cell.X);
    top = std::min(top, cell.Y);
  }
  const int dy = -top;
  int dx = -left;
  if ((dx + dy) % 2 != 0) {
    ++dx;  // one step further right keeps every triangle's orientation
  }
  for (TGridCell& cell : pattern) {
    cell.X += dx;
    cell.Y += dy;
  }
  return {dx, dy};
}
