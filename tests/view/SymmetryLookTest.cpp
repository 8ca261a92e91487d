#include <gtest/gtest.h>

#include <set>

#include "automaton/grid/TriangleSymmetry.h"
#include "view/SymmetryLook.h"

namespace {

// The twelve symmetries are the six turns by multiples of 60° and six mirrors, whose axes are
// the six directions 30° apart; symmetry 6 mirrors x → 2 − x, in a vertical axis.
TEST(SymmetryLook, TheTwelveAreSixTurnsAndSixMirrors) {
  std::set<int> turns;
  std::set<int> axes;
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    const TSymmetryLook look = SymmetryLook(symmetry);
    (look.Mirror ? axes : turns).insert(look.Degrees);
    EXPECT_EQ(look.Mirror, symmetry >= 6) << symmetry;
  }
  EXPECT_EQ(turns, (std::set<int>{0, 60, 120, 180, 240, 300}));
  EXPECT_EQ(axes, (std::set<int>{0, 30, 60, 90, 120, 150}));
  EXPECT_EQ(SymmetryLook(0), (TSymmetryLook{false, 0}));
  EXPECT_EQ(SymmetryLook(3), (TSymmetryLook{false, 180}));
  EXPECT_EQ(SymmetryLook(6), (TSymmetryLook{true, 90}));
}

// A mirror leaves a move along its axis as it is: the move (2, 0) along a row for the
// horizontal axis, (1, 1) or (1, −1) for the axes at ±60° on the screen.
TEST(SymmetryLook, AMirrorKeepsTheMovesAlongItsAxis) {
  const struct {
    int Axis;
    TGridCell Move;
  } cases[] = {{0, {2, 0}}, {60, {1, -1}}, {120, {-1, -1}}};
  for (const auto& c : cases) {
    for (int symmetry = 6; symmetry < SymmetryCount; ++symmetry) {
      if (SymmetryLook(symmetry).Degrees != c.Axis) {
        continue;
      }
      const TGridCell from = Transform(TGridCell{0, 0}, symmetry);
      const TGridCell to = Transform(c.Move, symmetry);
      EXPECT_EQ((TGridCell{to.X - from.X, to.Y - from.Y}), c.Move) << c.Axis;
    }
  }
}

}  // namespace
