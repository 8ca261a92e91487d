/*
 * Checks that SameLivingPattern compares only which triangles are alive. Relabelling states on the
 * same side of living or not keeps the pattern equal. Toggling any single interior triangle in
 * either plane makes it differ.
 */
#include <gtest/gtest.h>

#include "automaton/board/LivingPattern.h"
#include "automaton/board/Seeding.h"

namespace {

TCurrentPlanes SeededPlanes() {
  TBoard board{};
  TRandomSource random;
  // A fixed seed makes every run start from the same board, so a failing cell can be reproduced.
  random.Seed(4);
  SeedByDensity(board, random, 3);
  return CurrentPlanes(board);
}

void SetAll(TPlane& plane, TCellState from, TCellState to) {
  for (TCellState& cell : plane) {
    cell = cell == from ? to : cell;
  }
}

TEST(LivingPattern, NewbornsCountAsAliveAndNothingElseDoes) {
  const TCurrentPlanes planes = SeededPlanes();
  TCurrentPlanes marked = planes;
  SetAll(marked.Down, csAlive, csNewborn);
  EXPECT_TRUE(SameLivingPattern(planes, marked));

  TCurrentPlanes ringless = planes;  // border and empty cells are both "not living"
  SetAll(ringless.Up, csBorder, csEmpty);
  EXPECT_TRUE(SameLivingPattern(planes, ringless));
}

// Every single triangle toggled, in either plane, changes the pattern.
TEST(LivingPattern, OneToggledTriangleChangesThePattern) {
  const TCurrentPlanes planes = SeededPlanes();
  for (const bool up : {false, true}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        TCurrentPlanes toggled = planes;
        TCellState& cell = (up ? toggled.Up : toggled.Down)[CellIndex(col, row)];
        // Empty becomes alive and every other state becomes empty, so whether the cell counts as
        // living always flips.
        cell = cell == csEmpty ? csAlive : csEmpty;
        ASSERT_FALSE(SameLivingPattern(planes, toggled)) << up << " " << col << " " << row;
      }
    }
  }
}

}  // namespace
