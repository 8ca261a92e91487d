#include "view/SymmetryLook.h"

#include <cmath>
#include <numbers>

#include "automaton/grid/TriangleSymmetry.h"

namespace {

struct TVector {
  double X;
  double Y;
};

// A move of the grid as the screen shows it, y upwards: a step in x is half a triangle's
// width, a step in y a row, √3/2 of a width.
TVector OnScreen(TGridCell move) {
  return {move.X / 2.0, -move.Y * std::numbers::sqrt3 / 2.0};
}

TVector ImageOfMove(TGridCell move, int symmetry) {
  const TGridCell from = Transform(TGridCell{0, 0}, symmetry);
  const TGridCell to = Transform(move, symmetry);
  return OnScreen({to.X - from.X, to.Y - from.Y});
}

int Degrees(TVector vector) {
  const double degrees = std::atan2(vector.Y, vector.X) * 180.0 / std::numbers::pi;
  return (static_cast<int>(std::lround(degrees)) % 360 + 360) % 360;
}

}  // namespace

TSymmetryLook SymmetryLook(int symmetry) {
  // The images of two moves that keep orientation, along a row and down to the right: a
  // mirror turns their order around.
  const TVector along = ImageOfMove({2, 0}, symmetry);
  const TVector down = ImageOfMove({1, 1}, symmetry);
  const bool mirror = along.X * down.Y - along.Y * down.X > 0;
  const int turn = Degrees(along);
  // A mirror in an axis at φ takes the horizontal to 2φ.
  return mirror ? TSymmetryLook{true, turn / 2 % 180} : TSymmetryLook{false, turn};
}
