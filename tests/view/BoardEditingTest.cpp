#include <QTest>
#include <climits>

#include "automaton/Seeding.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/BoardPoints.h"
#include "tests/support/TestBoards.h"
#include "view/BoardEditing.h"

namespace {

TPixelPoint Inside(TLayer layer, int col, int row) {
  return PixelInside(layer, col, row);
}

}  // namespace

class BoardEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void aReferenceNamesItsCellInItsLayer() {
    TBoard board{};
    CellAt(board, {lyDown, 3, 7}) = csAlive;
    CellAt(board, {lyUp, 7, 3}) = csNewborn;
    QCOMPARE(int{board.CurDown[CellIndex(3, 7)]}, int{csAlive});
    QCOMPARE(int{board.CurUp[CellIndex(7, 3)]}, int{csNewborn});
    QCOMPARE(board_checks::CountInterior(board.CurUp, csAlive), 0);
  }

  // The press toggles, a newborn counting as living; the drag then paints that state, and
  // End says whether anything changed.
  void aStrokePaintsTheStateItsPressGave() {
    TBoard board = EmptyBoard();
    CellAt(board, {lyUp, 6, 10}) = csNewborn;
    TBoardStroke stroke;
    QVERIFY(stroke.Begin(board, Inside(lyUp, 6, 10)));
    QCOMPARE(int{CellAt(board, {lyUp, 6, 10})}, int{csEmpty});
    QVERIFY(!stroke.MoveTo(board, Inside(lyUp, 6, 12)));  // already empty all the way
    QVERIFY(stroke.End());                                // the press changed the board

    QVERIFY(stroke.Begin(board, Inside(lyDown, 4, 10)));
    // One far jump along the row: every triangle between, of both layers (an even row reads
    // ▲▼▲▼, so the ▲ between ▼ col and ▼ col + 1 is ▲ col + 1).
    QVERIFY(stroke.MoveTo(board, Inside(lyDown, 12, 10)));
    for (int col = 4; col <= 12; ++col) {
      QCOMPARE(int{CellAt(board, {lyDown, col, 10})}, int{csAlive});
      if (col < 12) {
        QCOMPARE(int{CellAt(board, {lyUp, col + 1, 10})}, int{csAlive});
      }
    }
    QCOMPARE(board_checks::CountLiving(board), 9 + 8);
    QVERIFY(stroke.End());
    QVERIFY(!stroke.Active());
    QVERIFY(!stroke.MoveTo(board, Inside(lyDown, 20, 20)));  // after the end, nothing
    QCOMPARE(int{CellAt(board, {lyDown, 20, 20})}, int{csEmpty});
  }

  // Off the interior a press starts nothing, and a drag across the ring and off the board
  // never writes there.
  void theRingAndTheOutsideAreNeverWritten() {
    TBoard board = EmptyBoard();
    const TBoard before = board;
    TBoardStroke stroke;
    QVERIFY(!stroke.Begin(board, Inside(lyDown, 0, 5)));
    QVERIFY(!stroke.Begin(board, {-50, 900}));
    QVERIFY(!stroke.Active());
    QVERIFY(!stroke.End());
    QCOMPARE(board_checks::BoardDifference(board, before), std::string());

    QVERIFY(stroke.Begin(board, Inside(lyUp, 1, 5)));
    stroke.MoveTo(board, {-2000000000, 5});
    stroke.MoveTo(board, {2000000000, 2000000000});
    QVERIFY(stroke.End());
    QCOMPARE(board_checks::InvariantViolation(board), std::string());

    // From far off on one side to far off on the other, through the middle of row 10: the
    // pointer's jump crosses every triangle of the row, and takes no longer than a short one.
    board = EmptyBoard();
    const int middle = Inside(lyUp, 1, 10).Y;
    QVERIFY(stroke.Begin(board, Inside(lyUp, 1, 10)));
    QVERIFY(!stroke.MoveTo(board, {INT_MIN, middle}));  // only the ring lies to its left
    QVERIFY(stroke.MoveTo(board, {INT_MAX, middle}));
    stroke.End();
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      QCOMPARE(int{CellAt(board, {lyDown, col, 10})}, int{csAlive});
      QCOMPARE(int{CellAt(board, {lyUp, col, 10})}, int{csAlive});
    }
    QCOMPARE(board_checks::CountLiving(board), 2 * InteriorSide);
  }
};

QTEST_APPLESS_MAIN(BoardEditingTest)
#include "BoardEditingTest.moc"
