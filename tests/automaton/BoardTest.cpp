/*
 * Checks how a board sits in memory and the geometry helpers around it: a fresh board's bytes,
 * CellIndex's column-by-column numbering with the four planes in order, the ring/interior split,
 * and how HalfWidthPosition interleaves the two triangle layers along a row. It then checks
 * IsLiving, the invariant checker's first-failure message, and that ClearBorder and ClearInterior
 * write only the current planes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "automaton/board/Board.h"
#include "automaton/board/IndexGeometry.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/TestBoards.h"

namespace {

using board_checks::CountInterior;

// A board in static storage, checked beside a value-initialized local so both ways a board comes
// into being are covered.
TBoard StaticBoard;

TEST(Board, StartsAsBorderEverywhere) {
  const TBoard local{};
  for (const TBoard* board : {static_cast<const TBoard*>(&StaticBoard), &local}) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(board);
    for (std::size_t i = 0; i < sizeof(TBoard); ++i) {
      ASSERT_EQ(bytes[i], csBorder) << "byte " << i;
    }
  }
}

TEST(Board, CellsAreLaidOutColumnByColumnAndPlanesInOrder) {
  // The index is col * BoardSize + row: (1, 2) gives 30 + 2 = 32, (2, 1) gives 60 + 1 = 61, and
  // the last cell 29 * 30 + 29 = 899.
  EXPECT_EQ(CellIndex(1, 2), 32);
  EXPECT_EQ(CellIndex(2, 1), 61);
  EXPECT_EQ(CellIndex(29, 29), 899);

  TBoard board{};
  board.CurDown[CellIndex(1, 2)] = csAlive;
  board.CurUp[CellIndex(2, 1)] = csNewborn;
  board.NextDown[CellIndex(0, 0)] = csEmpty;
  board.NextUp[CellIndex(29, 29)] = csAlive;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&board);
  // Each plane is 900 bytes, so CurUp starts at 900, NextDown at 1800 and NextUp at 2700, whose
  // last cell lands at 2700 + 899 = 3599.
  EXPECT_EQ(bytes[32], csAlive);
  EXPECT_EQ(bytes[900 + 61], csNewborn);
  EXPECT_EQ(bytes[1800], csEmpty);
  EXPECT_EQ(bytes[3599], csAlive);
}

TEST(Board, RingAndInteriorSplitThePlane) {
  int ring = 0;
  for (int col = 0; col < BoardSize; ++col) {
    for (int row = 0; row < BoardSize; ++row) {
      ring += IsInterior(col, row) ? 0 : 1;
    }
  }
  // A 30 by 30 plane has 900 cells; the 28 by 28 interior takes 784, leaving 116 in the one-cell
  // ring, and the two layers' interiors together hold 1568.
  EXPECT_EQ(ring, 116);
  EXPECT_EQ(PlaneCells - ring, 784);
  EXPECT_EQ(2 * InteriorSide * InteriorSide, 1568);
}

// Every cell numbered by its index: a cell copied to the wrong place or a ring cell written
// shows at once.
TEST(Board, CopyingAnInteriorLeavesTheRingAlone) {
  TPlane from{};
  TPlane to{};
  for (int i = 0; i < PlaneCells; ++i) {
    // Source values run 0 to 250, so none equals the 255 that fills the target, and a ring cell
    // still reading 255 shows it was not written.
    from[static_cast<std::size_t>(i)] = static_cast<TCellState>(i % 251);
    to[static_cast<std::size_t>(i)] = static_cast<TCellState>(255);
  }
  CopyPlaneInterior(from, to);
  for (int col = 0; col < BoardSize; ++col) {
    for (int row = 0; row < BoardSize; ++row) {
      const auto at = static_cast<std::size_t>(CellIndex(col, row));
      EXPECT_EQ(int{to[at]}, IsInterior(col, row) ? int{from[at]} : 255)
          << "(" << col << ", " << row << ")";
    }
  }
}

TEST(IndexGeometry, RowsAlternateTheOrderOfTheTwoTriangles) {
  struct {
    int Col, Row, Down, Up;
  } const cases[] = {{0, 0, 1, 0}, {0, 1, 0, 1}, {3, 4, 7, 6}, {3, 5, 6, 7}, {29, 29, 58, 59}};
  for (const auto& c : cases) {
    EXPECT_EQ(HalfWidthPosition(lyDown, c.Col, c.Row), c.Down) << c.Col << ", " << c.Row;
    EXPECT_EQ(HalfWidthPosition(lyUp, c.Col, c.Row), c.Up) << c.Col << ", " << c.Row;
  }
}

TEST(IndexGeometry, EachRowIsAContinuousTilingAndRowsStack) {
  for (int row = 0; row < BoardSize; ++row) {
    // Sixty half-width slots per row; the row's 30 down and 30 up triangles must each hit a
    // different one, so none overlap and none are skipped.
    std::array<int, std::size_t{2} * BoardSize> seen{};
    for (int col = 0; col < BoardSize; ++col) {
      ++seen[static_cast<std::size_t>(HalfWidthPosition(lyDown, col, row))];
      ++seen[static_cast<std::size_t>(HalfWidthPosition(lyUp, col, row))];
    }
    for (int position = 0; position < 2 * BoardSize; ++position) {
      ASSERT_EQ(seen[static_cast<std::size_t>(position)], 1) << "row " << row;
    }
  }
  // A ▲ shares its base with the ▼ below it: same position, next row, either parity.
  for (int row = 0; row + 1 < BoardSize; ++row) {
    for (int col = 0; col < BoardSize; ++col) {
      const int up = HalfWidthPosition(lyUp, col, row);
      EXPECT_EQ(HalfWidthPosition(lyDown, col, row + 1), up) << col << ", " << row;
    }
  }
}

TEST(CellState, LivingMeansAliveOrNewborn) {
  EXPECT_FALSE(IsLiving(csBorder));
  EXPECT_FALSE(IsLiving(csEmpty));
  EXPECT_TRUE(IsLiving(csAlive));
  EXPECT_TRUE(IsLiving(csNewborn));
  EXPECT_FALSE(IsLiving(static_cast<TCellState>(37)));
}

TEST(BoardChecks, ReportTheFirstUnsoundCell) {
  TBoard board{};
  EXPECT_NE(board_checks::InvariantViolation(board), "");  // interior of csBorder
  for (TPlane* plane : {&board.CurDown, &board.CurUp}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        (*plane)[CellIndex(col, row)] = csEmpty;
      }
    }
  }
  EXPECT_EQ(board_checks::InvariantViolation(board), "");
  // A single non-border cell in a next plane's ring is reported, naming the plane, column, row and
  // the numeric value it holds.
  board.NextUp[CellIndex(0, 5)] = csEmpty;
  EXPECT_EQ(board_checks::InvariantViolation(board), "NextUp(0, 5) holds 1");
}

TEST(ClearBorder, WritesOnlyTheRingsOfTheCurrentPlanes) {
  TBoard board = BoardFilledWith(csAlive);
  ClearBorder(board);
  for (const TPlane* plane : {&board.CurDown, &board.CurUp}) {
    EXPECT_EQ(CountInterior(*plane, csAlive), 784);
    int ring = 0;
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        if (!IsInterior(col, row)) {
          ring += (*plane)[CellIndex(col, row)] == csBorder ? 1 : 0;
        }
      }
    }
    EXPECT_EQ(ring, 116);
  }
  for (const TPlane* plane : {&board.NextDown, &board.NextUp}) {
    for (TCellState state : *plane) {
      ASSERT_EQ(state, csAlive);
    }
  }
}

TEST(ClearInterior, EmptiesTheInteriorOfTheCurrentPlanesOnly) {
  TBoard board = BoardFilledWith(csNewborn);
  ClearInterior(board);
  EXPECT_EQ(CountInterior(board.CurDown, csEmpty), 784);
  EXPECT_EQ(CountInterior(board.CurUp, csEmpty), 784);
  EXPECT_EQ(board.CurDown[CellIndex(0, 0)], csNewborn);
  EXPECT_EQ(board.CurUp[CellIndex(29, 13)], csNewborn);
  EXPECT_EQ(CountInterior(board.NextDown, csNewborn), 784);
  EXPECT_EQ(CountInterior(board.NextUp, csNewborn), 784);
}

}  // namespace
