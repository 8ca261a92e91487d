/*
 * Checks the main window's population count, its per-generation history, mouse editing of the
 * triangles and the run menu, all against the static board TMainForm::Board. Each test builds its
 * own TMainForm and drives it through its handlers (Timer1Timer, Button1Click, N2Click…N5Click),
 * through mouse events on its client area or through key shortcuts. It then compares the board or
 * the labels with what the board helpers compute directly. Where a test calls N2Click it ends with
 * N3Click.
 */
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "automaton/board/Population.h"
#include "automaton/board/Step.h"
#include "platform/LabeledEdit.h"
#include "platform/Timer.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/ShowWindow.h"
#include "tests/support/WindowBoard.h"
#include "ui/Daruzive.h"
#include "view/BoardEditing.h"
#include "view/BoardView.h"
#include "view/HitTest.h"

namespace {

using board_checks::BoardDifference;
using board_checks::CountInterior;

// Counts living cells straight from the board, apart from anything the form shows, so each
// comparison tests EditNum against the board itself.
int Recount() {
  return board_checks::CountLiving(TMainForm::Board);
}

// Returns a reference into the shared board, so assigning through it changes the very cells the
// form edits and draws.
TCellState& StateOf(TLayer layer, int col, int row) {
  return CellAt(TMainForm::Board, {layer, col, row});
}

// A point lying inside the given triangle, in client-area pixels, for aiming clicks and drags.
QPoint Inside(TLayer layer, int col, int row) {
  return PointInside(layer, col, row);
}

// Builds and sends a mouse event by hand so the held buttons are exactly as given: button is the
// one that changed, held is what stays down, so a drag move passes NoButton with LeftButton held.
void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

class PopulationAndEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void thePopulationIsShownAfterEveryChange() {
    TMainForm form;
    // The label must already be right at start-up, before any step or edit.
    QCOMPARE(form.EditNum->text(), QString::number(Recount()));  // start-up
    form.Timer1Timer();
    QCOMPARE(form.EditNum->text(), QString::number(Recount()));
    form.Button1Click();
    QCOMPARE(form.EditNum->text(), QString::number(Recount()));
    QVERIFY(ShowAndActivate(form));
    QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, Inside(lyUp, 9, 9));
    QCOMPARE(form.EditNum->text(), QString::number(Recount()));
  }

  void theHistoryHoldsEveryGenerationSinceStartUp() {
    TMainForm form;
    // The first entry is the start-up board; each Timer1Timer adds one more, so four ticks give
    // five entries.
    QVector<TPopulation> seen = {CountPopulation(TMainForm::Board)};
    for (int i = 0; i < 4; ++i) {
      form.Timer1Timer();
      seen.append(CountPopulation(TMainForm::Board));
    }
    form.Button1Click();  // not a generation: nothing recorded
    const TPopulationHistory& history = form.History();
    QCOMPARE(history.Size(), seen.size());
    for (int i = 0; i < history.Size(); ++i) {
      QCOMPARE(history.At(i).Living, seen[i].Living);
      QCOMPARE(history.At(i).Newborn, seen[i].Newborn);
    }
    // The first tick from the start-up board must produce births, so the newborn count is really
    // recorded.
    QVERIFY(history.At(1).Newborn > 0);
  }

  void aClickTogglesTheTriangleUnderThePointer() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    struct {
      TLayer Layer;
      int Col, Row;
      TCellState Before, After;
    } const cases[] = {{lyUp, 4, 6, csEmpty, csAlive},
                       {lyDown, 4, 6, csAlive, csEmpty},
                       {lyDown, 12, 7, csNewborn, csEmpty},
                       {lyUp, 28, 28, csEmpty, csAlive}};
    // Each case sets its own start state, copies the board, clicks, checks the cell, then restores
    // it so the copy must match everywhere. The third case shows a newborn triangle is emptied by
    // a click like a live one.
    for (const auto& c : cases) {
      StateOf(c.Layer, c.Col, c.Row) = c.Before;
      const TBoard before = TMainForm::Board;
      QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, Inside(c.Layer, c.Col, c.Row));
      QCOMPARE(int{StateOf(c.Layer, c.Col, c.Row)}, int{c.After});
      StateOf(c.Layer, c.Col, c.Row) = c.Before;
      QCOMPARE(BoardDifference(TMainForm::Board, before), std::string());  // nothing else
    }
  }

  void theRingAndTheRightButtonEditNothing() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    const TBoard before = TMainForm::Board;
    // Column 0 and row 29 lie on the ring outside the 28 × 28 interior; clicks there, a right
    // click and a click on the plot must leave every cell as it was.
    QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, Inside(lyDown, 0, 5));
    QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, Inside(lyUp, 14, 29));
    QTest::mouseClick(form.ClientArea(), Qt::RightButton, {}, Inside(lyUp, 14, 14));
    QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, QPoint(650, 400));  // the plot
    QCOMPARE(BoardDifference(TMainForm::Board, before), std::string());
  }

  void aDragPaintsTheFirstClicksStateOnEveryTriangleCrossed() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    form.N5Click();  // all empty
    QWidget* client = form.ClientArea();
    // Along row 10 from the ▲ of (3, 10) to the ▲ of (20, 10), in one far jump and two
    // short moves, then on past the end of the board.
    const QPoint start = Inside(lyUp, 3, 10);
    Send(client, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // The first move jumps from column 3 to 15, so every triangle between must be filled although
    // the pointer never reported them.
    Send(client, QEvent::MouseMove, Inside(lyUp, 15, 10), Qt::NoButton, Qt::LeftButton);
    Send(client, QEvent::MouseMove, Inside(lyUp, 18, 10), Qt::NoButton, Qt::LeftButton);
    Send(client, QEvent::MouseMove, Inside(lyUp, 20, 10), Qt::NoButton, Qt::LeftButton);
    Send(client, QEvent::MouseButtonRelease, Inside(lyUp, 20, 10), Qt::LeftButton, Qt::NoButton);
    // A move after the release paints nothing.
    Send(client, QEvent::MouseMove, Inside(lyUp, 20, 20), Qt::NoButton, Qt::NoButton);

    // The pointer ran along the row's middle: every ▲ and ▼ from (3, 10) to (20, 10).
    for (int col = 3; col <= 20; ++col) {
      QCOMPARE(int{StateOf(lyUp, col, 10)}, int{csAlive});
      if (col < 20) {
        QCOMPARE(int{StateOf(lyDown, col, 10)}, int{csAlive});
      }
    }
    // 18 ▲ from column 3 to 20 plus the 17 ▼ between them, columns 3 to 19.
    QCOMPARE(Recount(), 18 + 17);
    QCOMPARE(form.EditNum->text(), QString::number(Recount()));

    // A drag that starts on a live triangle empties what it crosses.
    Send(client, QEvent::MouseButtonPress, Inside(lyUp, 5, 10), Qt::LeftButton, Qt::LeftButton);
    Send(client, QEvent::MouseMove, Inside(lyUp, 8, 10), Qt::NoButton, Qt::LeftButton);
    Send(client, QEvent::MouseButtonRelease, Inside(lyUp, 8, 10), Qt::LeftButton, Qt::NoButton);
    for (int col = 5; col <= 8; ++col) {
      QCOMPARE(int{StateOf(lyUp, col, 10)}, int{csEmpty});
    }
    // The second drag runs ▲ 5 to ▲ 8, emptying four ▲ and the three ▼ between: 35 − 7 = 28.
    QCOMPARE(Recount(), 18 + 17 - 4 - 3);
  }

  void anEditWhileRunningCountsForTheNextGeneration() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    form.N2Click();
    // The edit is made while the timer is enabled; the next tick must equal one StepGeneration of
    // the edited board under default rule bounds.
    QTest::mouseClick(form.ClientArea(), Qt::LeftButton, {}, Inside(lyDown, 14, 14));
    TBoard expected = TMainForm::Board;
    StepGeneration(expected, TRuleBounds{});
    form.Timer1Timer();
    QCOMPARE(BoardDifference(TMainForm::Board, expected), std::string());
    form.N3Click();
  }

  void f6StepsExactlyOneGenerationAlsoWhileStopped() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    QCOMPARE(form.N4->text(), QStringLiteral("1世代進める"));
    QCOMPARE(form.N4->shortcut(), QKeySequence(Qt::Key_F6));
    TBoard expected = TMainForm::Board;
    StepGeneration(expected, TRuleBounds{});
    QTest::keyClick(form.windowHandle(), Qt::Key_F6);
    QCOMPARE(BoardDifference(TMainForm::Board, expected), std::string());
    QCOMPARE(form.EditGen->text(), QStringLiteral("1"));
    // F6 steps a stopped board without starting the timer.
    QVERIFY(!form.Timer1->Enabled());
  }

  void clearingEmptiesTheInteriorAndLeavesCountAndTimer() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    QCOMPARE(form.N5->text(), QStringLiteral("全消去"));
    form.Timer1Timer();
    form.N2Click();
    QTest::keyClick(form.windowHandle(), Qt::Key_Delete, Qt::ControlModifier);
    // 784 is the 28 × 28 interior of each layer; the check covers both layers and the board's
    // invariants.
    QCOMPARE(CountInterior(TMainForm::Board.CurDown, csEmpty), 784);
    QCOMPARE(CountInterior(TMainForm::Board.CurUp, csEmpty), 784);
    QCOMPARE(board_checks::InvariantViolation(TMainForm::Board), std::string());
    // Clearing keeps the generation count from the earlier tick, sets the population to zero and
    // leaves the timer enabled.
    QCOMPARE(form.EditGen->text(), QStringLiteral("1"));
    QCOMPARE(form.EditNum->text(), QStringLiteral("0"));
    QVERIFY(form.Timer1->Enabled());
    form.N3Click();
  }

  void theRunMenuListsTheNewItemsAfterStop() {
    TMainForm form;
    // The run menu must hold exactly these four actions, in this order.
    QCOMPARE(form.R1->actions(), (QList<QAction*>{form.N2, form.N3, form.N4, form.N5}));
    // No shortcut is taken twice.
    QList<QKeySequence> keys;
    // Every QAction child of the form is checked, so a duplicate shortcut anywhere in the window
    // fails, naming the key.
    for (QAction* item : form.findChildren<QAction*>()) {
      if (!item->shortcut().isEmpty()) {
        QVERIFY2(!keys.contains(item->shortcut()), qPrintable(item->shortcut().toString()));
        keys.append(item->shortcut());
      }
    }
  }
};

// QTEST_MAIN supplies main, creating the application object the widgets need before running every
// slot.
QTEST_MAIN(PopulationAndEditingTest)
#include "PopulationAndEditingTest.moc"
