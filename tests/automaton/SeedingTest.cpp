/*
 * Checks how the current planes get their first values. SeedStart seeds the random source from the
 * clock once, then draws 1800 times, two per index, each in the range 3 with a 2 meaning alive,
 * and lays the ring over the result. FillStart draws the same way from a source seeded beforehand,
 * and SeedByDensity draws only for the 1568 interior triangles. TRecordingRandomSource records
 * each draw's range and can script its answers, so a test can make one chosen draw come out alive.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "automaton/board/IndexGeometry.h"
#include "automaton/board/Seeding.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/RecordingRandomSource.h"
#include "tests/support/TestBoards.h"

namespace {

using board_checks::CountInterior;
using board_checks::InvariantViolation;

TEST(SeedStart, SeedsOnceFromTheClockThenDraws1800TimesOneInThree) {
  TBoard board{};
  TRecordingRandomSource random;
  SeedStart(board, random);
  EXPECT_EQ(random.ClockSeedings, 1);
  EXPECT_EQ(random.DrawsBeforeFirstSeeding, 0u);
  ASSERT_EQ(random.DrawRanges.size(), 1800u);
  for (int n : random.DrawRanges) {
    ASSERT_EQ(n, 3);
  }
}

TEST(SeedStart, DrawsColumnByColumnDownBeforeUpAndTwoMeansAlive) {
  struct {
    std::size_t Draw;
    TLayer Layer;
    int Col, Row;
  } const cases[] = {
      {62, lyDown, 1, 1},    // index (1, 1) is the 31st index: draws 62 and 63
      {63, lyUp, 1, 1},      //
      {64, lyDown, 1, 2},    // the row runs fastest
      {122, lyDown, 2, 1},   // then the column
      {1737, lyUp, 28, 28},  // the last interior index
  };
  for (const auto& c : cases) {
    TBoard board{};
    TRecordingRandomSource random;
    // The scripted draw gets 2 and every other gets 0 or 1, so exactly one interior triangle
    // should come out alive.
    random.Script = [&](std::size_t index, int) { return index == c.Draw ? 2 : (index % 2); };
    SeedStart(board, random);
    const TPlane& hit = c.Layer == lyDown ? board.CurDown : board.CurUp;
    EXPECT_EQ(hit[CellIndex(c.Col, c.Row)], csAlive) << "draw " << c.Draw;
    EXPECT_EQ(CountInterior(board.CurDown, csAlive) + CountInterior(board.CurUp, csAlive), 1)
        << "draw " << c.Draw;
  }
}

TEST(SeedStart, LaysTheRingOverTheDrawnValuesAndLeavesTheNextPlanes) {
  TBoard board{};
  TRecordingRandomSource random;
  random.Script = [](std::size_t, int) { return 2; };  // everything drawn alive
  SeedStart(board, random);
  EXPECT_EQ(InvariantViolation(board), "");
  // 784 is the 28 × 28 interior of one plane; an empty InvariantViolation shows the ring was
  // written over the alive values drawn for it.
  EXPECT_EQ(CountInterior(board.CurDown, csAlive), 784);
  EXPECT_EQ(CountInterior(board.CurUp, csAlive), 784);
}

TEST(SeedStart, GivesAboutOneInThreeAliveAndNoNewborns) {
  TBoard board{};
  TRandomSource random;
  SeedStart(board, random);
  EXPECT_EQ(InvariantViolation(board), "");
  const int alive = CountInterior(board.CurDown, csAlive) + CountInterior(board.CurUp, csAlive);
  const int empty = CountInterior(board.CurDown, csEmpty) + CountInterior(board.CurUp, csEmpty);
  EXPECT_EQ(alive + empty, 1568);
  // 1568 draws at 1/3: mean 523, standard deviation 19; 8 deviations either side.
  EXPECT_GT(alive, 370);
  EXPECT_LT(alive, 680);
}

TEST(FillStart, DrawsFromTheSourceAsSeededAndNeverFromTheClock) {
  const auto fill = [](std::uint32_t seed, TRecordingRandomSource& random) {
    TBoard board{};
    random.Seed(seed);
    FillStart(board, random);
    return board;
  };
  TRecordingRandomSource first, again, other;
  const TBoard board = fill(7, first);
  EXPECT_EQ(first.ClockSeedings, 0);
  EXPECT_EQ(first.DrawRanges.size(), 1800u);
  EXPECT_EQ(InvariantViolation(board), "");
  // The same seed gives the same planes and seed 8 a different ▼ plane, so with no clock seeding
  // the board follows the seed.
  EXPECT_EQ(board.CurDown, fill(7, again).CurDown);
  EXPECT_EQ(board.CurUp, fill(7, again).CurUp);
  EXPECT_NE(board.CurDown, fill(8, other).CurDown);
}

TEST(SeedByDensity, Draws1568TimesInTheInteriorOnlyDownFirst) {
  // Every triangle starts newborn, so no newborn left in the interior means each interior triangle
  // was drawn, and newborns kept in the ring and the next planes show they were not touched.
  TBoard board = BoardFilledWith(csNewborn);
  TRecordingRandomSource random;
  // Alive only at draw 1 (▲ of (1, 1)) and draw 56 (▼ of (2, 1)).
  random.Script = [](std::size_t index, int n) { return index == 1 || index == 56 ? n - 1 : 0; };
  // A draw counts as alive when it returns n − 1, the top of its range.
  SeedByDensity(board, random, 4);
  ASSERT_EQ(random.DrawRanges.size(), 1568u);
  for (int n : random.DrawRanges) {
    ASSERT_EQ(n, 4);
  }
  EXPECT_EQ(board.CurUp[CellIndex(1, 1)], csAlive);
  EXPECT_EQ(board.CurDown[CellIndex(2, 1)], csAlive);
  EXPECT_EQ(CountInterior(board.CurDown, csAlive) + CountInterior(board.CurUp, csAlive), 2);
  EXPECT_EQ(CountInterior(board.CurDown, csNewborn) + CountInterior(board.CurUp, csNewborn), 0);
  // The rings and the next planes keep what they held.
  for (const TPlane* plane : {&board.CurDown, &board.CurUp}) {
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        if (!IsInterior(col, row)) {
          ASSERT_EQ((*plane)[CellIndex(col, row)], csNewborn);
        }
      }
    }
  }
  for (const TPlane* plane : {&board.NextDown, &board.NextUp}) {
    for (TCellState state : *plane) {
      ASSERT_EQ(state, csNewborn);
    }
  }
}

TEST(SeedByDensity, AliveShareFollowsTheDensity) {
  struct {
    int Density;
    int MinAlive, MaxAlive;  // of 1568, with a fixed seed
  } const cases[] = {
      {1, 1568, 1568}, {2, 700, 870}, {10, 110, 210}, {0, 0, 0}, {-1, 0, 0}, {INT_MIN, 0, 0},
  };
  // With density 1 the only value a draw can return is the top one, so all 1568 live; density 0 or
  // below gives none alive, yet all 1568 draws are still made.
  for (const auto& c : cases) {
    TBoard board{};
    TRecordingRandomSource random;
    random.Seed(99);
    SeedByDensity(board, random, c.Density);
    const int alive = CountInterior(board.CurDown, csAlive) + CountInterior(board.CurUp, csAlive);
    const int empty = CountInterior(board.CurDown, csEmpty) + CountInterior(board.CurUp, csEmpty);
    EXPECT_EQ(alive + empty, 1568) << c.Density;
    EXPECT_GE(alive, c.MinAlive) << c.Density;
    EXPECT_LE(alive, c.MaxAlive) << c.Density;
    EXPECT_EQ(random.DrawRanges.size(), 1568u) << c.Density;
  }
}

}  // namespace
