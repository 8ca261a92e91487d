#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "automaton/LivingPattern.h"
#include "automaton/Seeding.h"

namespace {

TCurrentPlanes SeededPlanes() {
  TBoard board{};
  TRandomSource random;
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
  EXPECT_EQ(LivingPatternHash(planes), LivingPatternHash(marked));

  TCurrentPlanes ringless = planes;  // border and empty cells are both "not living"
  SetAll(ringless.Up, csBorder, csEmpty);
  EXPECT_TRUE(SameLivingPattern(planes, ringless));
  EXPECT_EQ(LivingPatternHash(planes), LivingPatternHash(ringless));

  EXPECT_TRUE(AnyLiving(planes));
  TBoard board{};
  ClearInterior(board);
  EXPECT_FALSE(AnyLiving(CurrentPlanes(board)));
  board.CurUp[CellIndex(InteriorLast, InteriorLast)] = csNewborn;
  EXPECT_TRUE(AnyLiving(CurrentPlanes(board)));
}

// Every single triangle toggled, in either plane, changes the pattern; and all 1,568 patterns
// and the original hash differently, so that the hash tells every cell apart.
TEST(LivingPattern, OneToggledTriangleChangesThePatternAndItsHash) {
  const TCurrentPlanes planes = SeededPlanes();
  std::set<std::uint64_t> hashes{LivingPatternHash(planes)};
  for (const bool up : {false, true}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        TCurrentPlanes toggled = planes;
        TCellState& cell = (up ? toggled.Up : toggled.Down)[CellIndex(col, row)];
        cell = cell == csEmpty ? csAlive : csEmpty;
        ASSERT_FALSE(SameLivingPattern(planes, toggled)) << up << " " << col << " " << row;
        hashes.insert(LivingPatternHash(toggled));
      }
    }
  }
  EXPECT_EQ(hashes.size(), 1u + 2 * InteriorSide * InteriorSide);
}

}  // namespace
