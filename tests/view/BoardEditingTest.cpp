#include <gtest/gtest.h>

#include <climits>

#include "automaton/board/Seeding.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/BoardPoints.h"
#include "tests/support/TestBoards.h"
#include "view/BoardEditing.h"

namespace {

TPixelPoint Inside(TLayer layer, int col, int row) {
  return PixelInside(layer, col, row);
}

TEST(BoardEditing, AReferenceNamesItsCellInItsLayer) {
  TBoard board{};
  CellAt(board, {lyDown, 3, 7}) = csAlive;
  CellAt(board, {lyUp, 7, 3}) = csNewborn;
  EXPECT_EQ(board.CurDown[CellIndex(3, 7)], csAlive);
  EXPECT_EQ(board.CurUp[CellIndex(7, 3)], csNewborn);
  EXPECT_EQ(board_checks::CountInterior(board.CurUp, csAlive), 0);
}

// The press toggles, a newborn counting as living; the drag then paints that state, and
// End says whether anything changed.
TEST(BoardEditing, AStrokePaintsTheStateItsPressGave) {
  TBoard board = EmptyBoard();
  CellAt(board, {lyUp, 6, 10}) = csNewborn;
  TBoardStroke stroke;
  ASSERT_TRUE(stroke.Begin(board, Inside(lyUp, 6, 10)));
  EXPECT_EQ(CellAt(board, {lyUp, 6, 10}), csEmpty);
  EXPECT_FALSE(stroke.MoveTo(board, Inside(lyUp, 6, 12)));  // already empty all the way
  EXPECT_TRUE(stroke.End());                                // the press changed the board

  ASSERT_TRUE(stroke.Begin(board, Inside(lyDown, 4, 10)));
  // One far jump along the row: every triangle between, of both layers (an even row reads
  // ▲▼▲▼, so the ▲ between ▼ col and ▼ col + 1 is ▲ col + 1).
  EXPECT_TRUE(stroke.MoveTo(board, Inside(lyDown, 12, 10)));
  for (int col = 4; col <= 12; ++col) {
    EXPECT_EQ(CellAt(board, {lyDown, col, 10}), csAlive) << col;
    if (col < 12) {
      EXPECT_EQ(CellAt(board, {lyUp, col + 1, 10}), csAlive) << col + 1;
    }
  }
  EXPECT_EQ(board_checks::CountLiving(board), 9 + 8);
  EXPECT_TRUE(stroke.End());
  EXPECT_FALSE(stroke.Active());
  EXPECT_FALSE(stroke.MoveTo(board, Inside(lyDown, 20, 20)));  // after the end, nothing
  EXPECT_EQ(CellAt(board, {lyDown, 20, 20}), csEmpty);
}

// Off the interior a press starts nothing, and a drag across the ring and off the board
// never writes there.
TEST(BoardEditing, TheRingAndTheOutsideAreNeverWritten) {
  TBoard board = EmptyBoard();
  const TBoard before = board;
  TBoardStroke stroke;
  EXPECT_FALSE(stroke.Begin(board, Inside(lyDown, 0, 5)));
  EXPECT_FALSE(stroke.Begin(board, {-50, 900}));
  EXPECT_FALSE(stroke.Active());
  EXPECT_FALSE(stroke.End());
  EXPECT_EQ(board_checks::BoardDifference(board, before), std::string());

  ASSERT_TRUE(stroke.Begin(board, Inside(lyUp, 1, 5)));
  stroke.MoveTo(board, {-2000000000, 5});
  stroke.MoveTo(board, {2000000000, 2000000000});
  EXPECT_TRUE(stroke.End());
  EXPECT_EQ(board_checks::InvariantViolation(board), std::string());

  // From far off on one side to far off on the other, through the middle of row 10: the
  // pointer's jump crosses every triangle of the row, and takes no longer than a short one.
  board = EmptyBoard();
  const int middle = Inside(lyUp, 1, 10).Y;
  ASSERT_TRUE(stroke.Begin(board, Inside(lyUp, 1, 10)));
  EXPECT_FALSE(stroke.MoveTo(board, {INT_MIN, middle}));  // only the ring lies to its left
  EXPECT_TRUE(stroke.MoveTo(board, {INT_MAX, middle}));
  stroke.End();
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    EXPECT_EQ(CellAt(board, {lyDown, col, 10}), csAlive) << col;
    EXPECT_EQ(CellAt(board, {lyUp, col, 10}), csAlive) << col;
  }
  EXPECT_EQ(board_checks::CountLiving(board), 2 * InteriorSide);
}

}  // namespace
