/*
 * Tests the objects CSV. `ObjectsCsvRow` is checked for a placed spaceship, for the figures
 * columns of an oscillator, and for a grower that has only its position. Each kind must map to its
 * name. `RunObjectsOnText` must read RLE, list a row per object after `ObjectsCsvHeader`, and
 * refuse bad text or a rule it cannot run with a one-line message.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "automaton/objects/ObjectCode.h"
#include "automaton/rle/Rle.h"
#include "survey/ObjectsCsv.h"
#include "survey/ObjectsRun.h"

namespace {

TEST(ObjectsCsvRow, WritesEveryFieldInItsPlace) {
  // The c/2 ship of (0, 1, 2, 3), whose rule range is that rule alone.
  TBoardObject ship;
  // The decoded cells are shifted by (6, 3) to place the ship on the board. The expected row's x
  // is taken from the first placed cell, and its y is 3.
  const auto decoded = DecodeObjectCode("xq2_2415");
  ASSERT_TRUE(decoded);
  for (const TGridCell& cell : decoded->Cells) {
    ship.Cells.push_back({cell.X + 6, cell.Y + 3});
  }
  ship.Class.Kind = okSpaceship;
  ship.Class.Period = 2;
  ship.Class.Dx = -1;
  ship.Class.Dy = 1;
  ship.Class.MinCells = 5;
  ship.Class.MaxCells = 7;
  // The heat is written with three decimals, so 2/3 becomes 0.667. The "1" after the position is
  // `ByWall`.
  ship.Class.Heat = 2.0 / 3;
  ship.Class.Code = "xq2_2415";
  ship.ByWall = true;
  const TGridCell topLeft = ship.Cells.front();
  TIdentity shipFigures;
  shipFigures.Class = ship.Class;
  shipFigures.Speed = {1, 2};
  // Box {6, 3, 11, 5} is written as width 6 and height 3 (11 − 6 + 1 and 5 − 3 + 1), followed by
  // `Mod` 1.
  shipFigures.Box = {6, 3, 11, 5};
  shipFigures.Mod = 1;
  EXPECT_EQ(ObjectsCsvRow(ship, {0, 1, 2, 3}, shipFigures),
            "xq2_2415,spaceship,2,-1,1,5,7,0.667," + std::to_string(topLeft.X) + ",3,1," +
                "S0!123/B2!013 1 rules,c/2,6,3,1,,,");
  TIdentity rotor;
  rotor.Class.Kind = okOscillator;
  rotor.Box = {0, 0, 0, 0};
  rotor.Mod = 3;
  rotor.Volatility = 0.5;
  rotor.StrictVolatility = 1.0 / 3;
  rotor.CellPeriods = {{{0, 0}, 6}, {{1, 0}, 1}, {{2, 0}, 6}, {{3, 0}, 2}};
  // Box {0, 0, 0, 0} gives 1,1, and `Mod` gives 3. The cell periods 6, 1, 6, 2 are written as
  // period:count pairs in ascending period: 1:1;2:1;6:2.
  const std::string rotorRow = ObjectsCsvRow(ship, {0, 1, 2, 3}, rotor);
  EXPECT_TRUE(rotorRow.ends_with("1 rules,,1,1,3,0.500,0.333,1:1;2:1;6:2")) << rotorRow;

  TBoardObject grower;
  grower.Cells = {{0, 27}};
  grower.Class.Kind = okGrows;
  grower.Class.MinCells = grower.Class.MaxCells = 514;  // what it had when the bound stopped it
  // For a grower, the cell counts stay empty even though `MinCells` is set. Only the position,
  // `ByWall` 0 and a mod of 0 from the empty identity are written.
  EXPECT_EQ(ObjectsCsvRow(grower, {0, 1, 2, 3}, {}), ",grows,,,,,,,0,27,0,,,,,0,,,");

  const struct {
    TObjectKind Kind;
    const char* Name;
  } kinds[] = {{okStill, "still"}, {okOscillator, "oscillator"}, {okSpaceship, "spaceship"},
               {okDies, "dies"},   {okGrows, "grows"},           {okNoRepeat, "no_repeat"}};
  for (const auto& k : kinds) {
    EXPECT_EQ(ObjectKindName(k.Kind), k.Name);
  }
}

// A still life, a period-2 oscillator and a lone cell that dies, under the default rule, read
// back from the RLE that the program writes.
TEST(RunObjectsOnText, ListsTheBoardsObjectsInOrder) {
  const TGridPattern cells{{11, 6}, {12, 6},  {13, 6},  {11, 7},  {12, 7},
                           {13, 7}, {31, 10}, {33, 10}, {32, 11}, {45, 20}};
  // The first row is the six-cell object at 11,6, then the three-cell object at 31,10, then the
  // lone cell at 45,20. Each row's position is the object's first cell.
  const std::string text = WriteRle(BoardWithCells(cells), {}, "three objects");
  const TObjectsRun run = RunObjectsOnText(text, {});
  ASSERT_TRUE(run.Done) << run.Output;
  EXPECT_EQ(run.Output, std::string(ObjectsCsvHeader) +
                            "\n"
                            "xs6_0333,still,1,0,0,6,6,0.000,11,6,0,S3!/B-!01 132 rules,,3,2,1,0.000,"
                            "0.000,1:6\n"
                            "xp2_0121,oscillator,2,0,0,3,3,6.000,31,10,0,S-!0/B3!01 96 rules,,3,2,1,"
                            "1.000,1.000,2:6\n"
                            ",dies,,,,,,,45,20,0,,,,,0,,,\n");
  // A board with no cells yields the header alone.
  EXPECT_EQ(RunObjectsOnText("x = 0, y = 0\n!", {}).Output, std::string(ObjectsCsvHeader) + "\n");
}

TEST(RunObjectsOnText, RefusesBadTextAndRulesThatFillSpace) {
  const TObjectsRun bad = RunObjectsOnText("x = 56, y = 28\n3o$obq!\n", {});
  EXPECT_FALSE(bad.Done);
  EXPECT_EQ(bad.Output.rfind("line 2, column 6: ", 0), 0u) << bad.Output;
  // The test expects the refusal for this rule to mention "zero" and to stay on one line.
  const TObjectsRun fills = RunObjectsOnText("x = 1, y = 1\no!", {2, 4, 0, 2});
  EXPECT_FALSE(fills.Done);
  EXPECT_NE(fills.Output.find("zero"), std::string::npos) << fills.Output;
  EXPECT_EQ(fills.Output.find('\n'), std::string::npos);
}

}  // namespace
