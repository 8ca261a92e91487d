#include <gtest/gtest.h>

#include <optional>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/Identify.h"

namespace {

// Known objects with their figures worked out by hand, phase by phase:
// - xs6_0333: six triangles round a point, each with two live neighbours.
// - a three-triangle oscillator whose second phase is its first mirrored top to bottom, every
//   cell changing at each step: heat 6, mod 1, all six cells of period 2.
// - xq2_2105: 4 cells, then those 4 and 4 born (8), then all 8 die and 4 are born (2, 0)
//   further on: heat (4 + 12) / 2, no phase of 8 is an image of one of 4, so mod 2; its box
//   holds x 32 … 37 of both phases.
// - the four-triangle ship of births on two: each step turns it over and moves it a half
//   width, all 4 cells dying and 4 born: heat 8, mod 1.
struct TKnown {
  const char* Name;
  TRuleBounds Rule;
  TGridPattern Cells;
  TObjectKind Kind;
  int Period;
  int Dx;
  int Dy;
  TShipSpeed Speed;
  int MinCells;
  int MaxCells;
  TGridBox Box;
  double Heat;
  int Mod;
  std::optional<double> Volatility;
  std::optional<double> StrictVolatility;
  int CellsOfFullPeriod;  // in the map of own periods
  int CellsOfPeriodOne;
};

const TKnown Known[] = {
    {"xs6_0333",
     {2, 4, 2, 4},
     {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}},
     okStill,
     1,
     0,
     0,
     {0, 1},
     6,
     6,
     {1, 0, 3, 1},
     0,
     1,
     0.0,
     0.0,
     6,
     6},
    {"xp2 of three",
     {2, 4, 2, 4},
     {{1, 0}, {3, 0}, {2, 1}},
     okOscillator,
     2,
     0,
     0,
     {0, 1},
     3,
     3,
     {1, 0, 3, 1},
     6,
     1,
     1.0,
     1.0,
     6,
     0},
    {"xq2_2105",
     {0, 1, 2, 3},
     {{35, 12}, {32, 13}, {36, 13}, {35, 14}},
     okSpaceship,
     2,
     2,
     0,
     {1, 2},
     4,
     8,
     {32, 12, 37, 14},
     8,
     2,
     std::nullopt,
     std::nullopt,
     0,
     0},
    {"four turned over",
     {2, 4, 2, 3},
     {{35, 12}, {32, 13}, {36, 13}, {35, 14}},
     okSpaceship,
     2,
     2,
     0,
     {1, 2},
     4,
     4,
     {32, 12, 37, 14},
     8,
     1,
     std::nullopt,
     std::nullopt,
     0,
     0},
};

TEST(Identify, KnownObjectsGiveTheFiguresWorkedOutByHand) {
  for (const TKnown& known : Known) {
    SCOPED_TRACE(known.Name);
    const TIdentity identity = Identify(known.Cells, known.Rule);
    EXPECT_EQ(identity.Class.Kind, known.Kind);
    EXPECT_EQ(identity.Class.Period, known.Period);
    EXPECT_EQ(identity.Class.Dx, known.Dx);
    EXPECT_EQ(identity.Class.Dy, known.Dy);
    EXPECT_EQ(identity.Speed, known.Speed);
    EXPECT_EQ(identity.Class.MinCells, known.MinCells);
    EXPECT_EQ(identity.Class.MaxCells, known.MaxCells);
    EXPECT_EQ(identity.Box.MinX, known.Box.MinX);
    EXPECT_EQ(identity.Box.MinY, known.Box.MinY);
    EXPECT_EQ(identity.Box.MaxX, known.Box.MaxX);
    EXPECT_EQ(identity.Box.MaxY, known.Box.MaxY);
    EXPECT_DOUBLE_EQ(identity.Class.Heat, known.Heat);
    EXPECT_EQ(identity.Mod, known.Mod);
    EXPECT_EQ(identity.Volatility, known.Volatility);
    EXPECT_EQ(identity.StrictVolatility, known.StrictVolatility);
    int full = 0;
    int one = 0;
    for (const TCellPeriod& cell : identity.CellPeriods) {
      full += cell.Period == known.Period ? 1 : 0;
      one += cell.Period == 1 ? 1 : 0;
    }
    EXPECT_EQ(full, known.CellsOfFullPeriod);
    EXPECT_EQ(one, known.CellsOfPeriodOne);
  }
}

// The figures belong to the object, not to where or how it stands: turned, mirrored and moved
// far off it gives the same, its box and map moved with it.
TEST(Identify, FiguresDoNotDependOnPlaceOrOrientation) {
  for (const TKnown& known : Known) {
    const TIdentity here = Identify(known.Cells, known.Rule);
    for (int symmetry : {1, 4, 7, 11}) {
      SCOPED_TRACE(std::string(known.Name) + " image " + std::to_string(symmetry));
      TGridPattern image = Transform(known.Cells, symmetry);
      for (TGridCell& cell : image) {
        cell.X += 200000;
        cell.Y -= 300000;
      }
      const TIdentity there = Identify(image, known.Rule);
      EXPECT_EQ(there.Class.Kind, here.Class.Kind);
      EXPECT_EQ(there.Mod, here.Mod);
      EXPECT_EQ(there.Speed, here.Speed);
      EXPECT_EQ(there.Volatility, here.Volatility);
      EXPECT_EQ(there.CellPeriods.size(), here.CellPeriods.size());
      EXPECT_DOUBLE_EQ(there.Class.Heat, here.Class.Heat);
      EXPECT_LT(there.Box.MinY, -299000);
    }
  }
}

// A pattern that settles only after some generations is identified by the cycle it reaches;
// one that dies has no cycle and none of the cycle's figures.
TEST(Identify, APatternIsIdentifiedByTheCycleItReaches) {
  // Four triangles under 2, 4, 2, 4 become the three-triangle oscillator after two
  // generations, somewhere else: its figures, its box where it settled.
  const TIdentity settled = Identify({{0, 0}, {1, 0}, {0, 1}, {3, 1}}, {2, 4, 2, 4});
  const TIdentity oscillator = Identify(Known[1].Cells, Known[1].Rule);
  EXPECT_EQ(settled.Class.SettlesAfter, 2);
  EXPECT_EQ(settled.Class.Code, oscillator.Class.Code);
  EXPECT_EQ(settled.Mod, 1);
  EXPECT_EQ(settled.Volatility, 1.0);
  EXPECT_EQ(settled.Box.Width(), 3);
  EXPECT_EQ(settled.Box.Height(), 2);

  const TIdentity dies = Identify({{0, 0}}, {2, 4, 2, 4});
  EXPECT_EQ(dies.Class.Kind, okDies);
  EXPECT_EQ(dies.Mod, 0);
  EXPECT_TRUE(dies.Box.Empty());
  EXPECT_FALSE(dies.Volatility.has_value());
  EXPECT_TRUE(dies.CellPeriods.empty());
}

}  // namespace
