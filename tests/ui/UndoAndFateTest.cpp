#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <climits>
#include <functional>

#include "automaton/board/Population.h"
#include "automaton/history/PopulationHistory.h"
#include "automaton/rle/Rle.h"
#include "platform/LabeledEdit.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "tests/support/Spaceships.h"
#include "tests/support/TestBoards.h"
#include "tests/support/WindowBoard.h"
#include "ui/Daruzive.h"
#include "ui/PopulationPlot.h"
#include "ui/RuleTexts.h"
#include "ui/UnitConfig.h"
#include "view/PlotScale.h"

namespace {

using board_checks::BoardDifference;

// The 3-triangle board that the default rule turns into a period-2 cycle from its second
// generation, and the 4-triangle one it holds still from its first.
const std::initializer_list<TCellRef> PeriodTwo = {
    {lyDown, 12, 14}, {lyDown, 14, 13}, {lyDown, 15, 15}};
const std::initializer_list<TCellRef> Still = {
    {lyUp, 14, 13}, {lyDown, 14, 14}, {lyDown, 15, 14}, {lyUp, 15, 14}};

// The board each generation showed, by its number: the board is drawn before the count is
// written, so a paint shows generation EditGen + 1.
class TBoardsByGeneration : public QObject {
 public:
  explicit TBoardsByGeneration(const TMainForm& form) : Form(form) {
    Boards.insert(0, TMainForm::Board);
  }

  QMap<qlonglong, TBoard> Boards;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Boards.insert(Form.EditGen->text().toLongLong() + 1, TMainForm::Board);
    }
    return false;
  }

 private:
  const TMainForm& Form;
};

}  // namespace

class UndoAndFateTest : public QObject {
  Q_OBJECT

 private slots:
  // Each kind of change, made as a user makes it, is undone to the board byte for byte and
  // redone to the board it made, with the count following a generation.
  void everyKindOfChangeIsOneStepOfUndo_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("counted");
    QTest::newRow("a generation (F6)") << "step" << 1;
    QTest::newRow("Create") << "create" << 0;
    QTest::newRow("a stroke, press to release") << "stroke" << 0;
    QTest::newRow("clearing (Ctrl+Delete)") << "clear" << 0;
    QTest::newRow("a paste (Ctrl+V)") << "paste" << 0;
  }
  void everyKindOfChangeIsOneStepOfUndo() {
    QFETCH(QString, change);
    QFETCH(int, counted);
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    w.Main.Timer1Timer();  // newborns on the board, so that their marks must come back too
    QVERIFY(board_checks::CountNewborn(TMainForm::Board) > 0);
    const TBoard before = TMainForm::Board;
    const qlonglong count = w.Count();
    const int points = w.Main.History().Size();
    // Said once per change of the board, with the board's figures already shown.
    int said = 0;
    bool shownFirst = true;
    QObject::connect(&w.Main, &TMainForm::BoardChanged, [&] {
      ++said;
      shownFirst = shownFirst && w.Main.EditNum->text() ==
                                     QString::number(board_checks::CountLiving(TMainForm::Board));
    });
    if (change == "step") {
      QTest::keyClick(w.Keys(), Qt::Key_F6);
    } else if (change == "create") {
      QTest::keyClick(w.Keys(), Qt::Key_Return);
    } else if (change == "stroke") {
      QWidget* client = w.Main.ClientArea();
      QTest::mousePress(client, Qt::LeftButton, {}, PointInside(lyUp, 3, 10));
      QTest::mouseMove(client, PointInside(lyUp, 20, 10));
      QTest::mouseRelease(client, Qt::LeftButton, {}, PointInside(lyUp, 20, 10));
    } else if (change == "clear") {
      QTest::keyClick(w.Keys(), Qt::Key_Delete, Qt::ControlModifier);
    } else {
      QGuiApplication::clipboard()->setText(QStringLiteral("x = 2, y = 1\n2o!"));
      QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    }
    const TBoard after = TMainForm::Board;
    QVERIFY(!board_checks::SameCurrentPlanes(after, before));
    QCOMPARE(w.Count(), count + counted);
    QVERIFY(w.Main.E2->isEnabled());
    QVERIFY(!w.Main.E3->isEnabled());
    QCOMPARE(said, change == "stroke" ? 2 : 1);  // the press and the one move painted

    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, before));
    QCOMPARE(w.Count(), count);
    QCOMPARE(w.Main.History().Size(), points);
    QCOMPARE(w.Main.EditNum->text(), QString::number(board_checks::CountLiving(before)));
    QVERIFY(w.Main.E3->isEnabled());

    QTest::keyClick(w.Keys(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, after));
    QCOMPARE(w.Count(), count + counted);
    QCOMPARE(w.Main.History().Size(), points + counted);
    QVERIFY(!w.Main.E3->isEnabled());
    QCOMPARE(said, (change == "stroke" ? 2 : 1) + 2);
    QVERIFY(shownFirst);
  }

  // After undo the plot has back the generations that lead to the board, which its ring had
  // lost to the newer ones, and its scale is theirs.
  void undoBringsBackThePlotOfTheGenerationsBefore() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    QVector<TPopulation> byGeneration = {CountPopulation(TMainForm::Board)};
    for (int g = 1; g <= 600; ++g) {
      QTest::keyClick(w.Keys(), Qt::Key_F6);
      byGeneration.append(CountPopulation(TMainForm::Board));
    }
    for (int u = 0; u < 400; ++u) {
      QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(w.Count(), 200);
    const TPopulationHistory& plot = w.Main.History();
    QCOMPARE(plot.Size(), 201);
    int most = 0;
    for (int g = 0; g <= 200; ++g) {
      QCOMPARE(plot.At(g).Living, byGeneration[g].Living);
      QCOMPARE(plot.At(g).Newborn, byGeneration[g].Newborn);
      most = std::max(most, byGeneration[g].Living);
    }
    QCOMPARE(w.Main.Plot->Scale(), ScaleFor(most));
    QVERIFY(ScaleFor(most).Top > 1);
  }

  // A tick in the middle of a stroke cuts it into two steps of undo with the generation
  // between them.
  void aTickCutsAStrokeInTwo() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    w.Main.N5Click();
    const TBoard start = TMainForm::Board;
    QWidget* client = w.Main.ClientArea();
    QTest::mousePress(client, Qt::LeftButton, {}, PointInside(lyUp, 3, 10));
    QTest::mouseMove(client, PointInside(lyUp, 8, 10));
    const TBoard firstPiece = TMainForm::Board;
    w.Main.Timer1Timer();
    const TBoard stepped = TMainForm::Board;
    QTest::mouseMove(client, PointInside(lyUp, 20, 10));
    QTest::mouseRelease(client, Qt::LeftButton, {}, PointInside(lyUp, 20, 10));
    QVERIFY(!board_checks::SameCurrentPlanes(TMainForm::Board, stepped));

    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, stepped));
    QCOMPARE(w.Count(), 1);
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, firstPiece));
    QCOMPARE(w.Count(), 0);
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, start));
  }

  // Undo while running stops the run first, or the next tick would undo the undo; the plot
  // loses the undone generation's point.
  void undoWhileRunningStopsTheRun() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    TBoardsByGeneration boards(w.Main);
    w.Main.ClientArea()->installEventFilter(&boards);
    w.Main.Timer1->SetInterval(10);
    QTest::keyClick(w.Keys(), Qt::Key_F5);
    QTRY_VERIFY(w.Count() >= 3);
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w.Main.Timer1->Enabled());
    QCOMPARE(w.Main.Plot->RunText(), QStringLiteral("停止中"));
    // Whichever tick came last is undone: the board and the plot are those of the count now.
    const qlonglong count = w.Count();
    QVERIFY(boards.Boards.contains(count + 1));
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, boards.Boards.value(count)));
    QCOMPARE(w.Main.History().Size(), count + 1);  // the start-up board's point, and one a tick
    QTest::qWait(50);
    QCOMPARE(w.Count(), count);
  }

  // Redo re-applies the saved board, not a recomputation under today's rule, and a new
  // change drops it.
  void redoGivesTheSavedBoardAndANewChangeDropsIt() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    const TBoard stepped = TMainForm::Board;
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    w.Config.SpinEdit2->SetValue(6);  // another rule from now on
    QTest::keyClick(w.Keys(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, stepped));

    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.Main.E3->isEnabled());
    QTest::mouseClick(w.Main.ClientArea(), Qt::LeftButton, {}, PointInside(lyDown, 9, 9));
    QVERIFY(!w.Main.E3->isEnabled());
    const TBoard edited = TMainForm::Board;
    QTest::keyClick(w.Keys(), Qt::Key_Y, Qt::ControlModifier);  // nothing to redo
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, edited));
  }

  // A thousand changes can be undone, the oldest first to go; with nothing left the item is
  // disabled and its key does nothing.
  void aThousandChangesCanBeUndone() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    QVERIFY(!w.Main.E2->isEnabled());
    w.Main.Timer1Timer();
    const TBoard first = TMainForm::Board;
    for (int change = 2; change <= TBoardHistory::Capacity + 1; ++change) {
      w.Main.Timer1Timer();
    }
    QCOMPARE(w.Count(), TBoardHistory::Capacity + 1);
    for (int undo = 0; undo < TBoardHistory::Capacity; ++undo) {
      QVERIFY(w.Main.E2->isEnabled());
      w.Main.E2->trigger();
    }
    QVERIFY(!w.Main.E2->isEnabled());
    QCOMPARE(w.Count(), 1);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, first));
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Count(), 1);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, first));
  }

  // The fate shows under the figures as soon as it is known, found by running the rule.
  void theFateIsShownOnceKnown() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    DrawCells(w.Main, Still);
    QCOMPARE(w.Main.Plot->FateLine(), QString());
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QCOMPARE(w.Main.Plot->FateLine(), QStringLiteral("静止 (世代 1 から)"));

    DrawCells(w.Main, PeriodTwo);
    QCOMPARE(w.Main.Plot->FateLine(), QString());  // an edit starts detection again
    for (int g = 0; g < 3; ++g) {
      QTest::keyClick(w.Keys(), Qt::Key_F6);
      QCOMPARE(w.Main.Plot->FateLine(), QString());
    }
    QTest::keyClick(w.Keys(), Qt::Key_F6);  // generation 6 repeats generation 4
    QCOMPARE(w.Main.Plot->FateLine(), QStringLiteral("周期 2 (世代 4 から)"));
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QCOMPARE(w.Main.Plot->FateLine(), QStringLiteral("周期 2 (世代 4 から)"));
    // Undo brings back what was known of the earlier board.
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Main.Plot->FateLine(), QString());

    QTest::keyClick(w.Keys(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(w.Main.Plot->FateLine(), QStringLiteral("全滅"));
  }

  // A spaceship pasted with its rule is named while it flies, from the generation it was
  // pasted in, with its period and the arrow of its direction; the ring ends the motion, and
  // undo brings it back.
  void aFlyingSpaceshipIsNamed() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    QGuiApplication::clipboard()->setText(
        QStringLiteral("#CXRLE Pos=4,-2\nx = 5, y = 3, rule = R2,C2,S2-3,B2,N@055880L\n"
                       "3bo$o3bo$3bo!"));
    QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    TBoard ship = EmptyBoard();
    SetCells(ship, RightwardShip().Cells);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, ship));
    QCOMPARE(w.Config.SpinEdit4->Value(), 3);
    QCOMPARE(w.Count(), 0);

    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QCOMPARE(w.Main.Plot->FateLine(), QString());
    const QString flying = QStringLiteral("宇宙船 周期 2 → c/2 (世代 0 から)");
    for (int g = 2; g < 20; ++g) {
      QTest::keyClick(w.Keys(), Qt::Key_F6);
      QCOMPARE(w.Main.Plot->FateLine(), flying);
    }
    QTest::keyClick(w.Keys(), Qt::Key_F6);  // generation 20: the ring stops a birth
    QCOMPARE(w.Main.Plot->FateLine(), QString());
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Main.Plot->FateLine(), flying);
    QTest::keyClick(w.Keys(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.Main.Plot->FateLine(), QString());
    for (int g = 21; g <= 55; ++g) {  // the wreck dies out at generation 55
      QTest::keyClick(w.Keys(), Qt::Key_F6);
    }
    QCOMPARE(w.Main.Plot->FateLine(), QStringLiteral("全滅"));
  }

  void aBoundChangeClearsTheFate() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    DrawCells(w.Main, Still);
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QVERIFY(!w.Main.Plot->FateLine().isEmpty());
    w.Config.SpinEdit3->SetValue(3);
    QCOMPARE(w.Main.Plot->FateLine(), QString());
    // The next generation under the new rule starts a run of its own, from the board the
    // change found (generation 2), not from generation 1.
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QCOMPARE(w.Main.Plot->FateLine(), QStringLiteral("静止 (世代 2 から)"));
  }

  void theRunStateStandsBesideTheFigures() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    QCOMPARE(w.Main.Plot->RunText(), QStringLiteral("停止中"));
    QTest::keyClick(w.Keys(), Qt::Key_F5);
    QCOMPARE(w.Main.Plot->RunText(), QStringLiteral("実行中"));
    QTest::keyClick(w.Keys(), Qt::Key_F4);
    QCOMPARE(w.Main.Plot->RunText(), QStringLiteral("停止中"));
    // The items stay enabled whatever the state.
    QVERIFY(w.Main.N2->isEnabled() && w.Main.N3->isEnabled());
  }

  // In the settings window Ctrl+Z is the field's own text undo: the board stays.
  void ctrlZInTheSettingsWindowUndoesTheTypingOnly() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    const TBoard stepped = TMainForm::Board;
    w.Main.C2->trigger();
    QVERIFY(QTest::qWaitFor([&] { return w.Config.isActiveWindow(); }));
    w.Config.SpinEdit2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Config.SpinEdit2));
    w.Config.SpinEdit2->selectAll();
    QTest::keyClick(w.Config.windowHandle(), Qt::Key_5);
    QCOMPARE(w.Config.SpinEdit2->Value(), 5);
    QTest::keyClick(w.Config.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Config.SpinEdit2->Value(), 4);
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, stepped));
    QCOMPARE(w.Count(), 1);
  }

  // Each bound's tooltip says what its row admits, as the values change.
  void theBoundsSayWhatTheyAdmit() {
    TWindows w;
    QCOMPARE(w.Config.SpinEdit1->toolTip(),
             QStringLiteral("生存: 隣の生きたセルが 2 以上 4 未満 (2〜3)"));
    QCOMPARE(w.Config.SpinEdit2->toolTip(), w.Config.SpinEdit1->toolTip());
    QCOMPARE(w.Config.SpinEdit3->toolTip(),
             QStringLiteral("誕生: 隣の生きたセルが 2 以上 4 未満 (2〜3)"));
    w.Config.SpinEdit4->SetValue(3);
    QCOMPARE(w.Config.SpinEdit4->toolTip(),
             QStringLiteral("誕生: 隣の生きたセルが 2 以上 3 未満 (2)"));
  }

  void boundsTipsCountWhatTheBoundsAdmit_data() {
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("counts");
    QTest::newRow("two and three") << 2 << 4 << "2〜3";
    QTest::newRow("one count") << 3 << 4 << "3";
    QTest::newRow("upper not above lower") << 4 << 4 << "なし";
    QTest::newRow("typed past 6") << 9 << 4 << "なし";
    QTest::newRow("every count") << 0 << 7 << "0〜6";
    QTest::newRow("six never with upper 6") << 5 << 6 << "5";
    QTest::newRow("below 0") << -3 << 2 << "0〜1";
    QTest::newRow("the whole int range") << INT_MIN << INT_MAX << "0〜6";
  }
  void boundsTipsCountWhatTheBoundsAdmit() {
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, counts);
    QCOMPARE(BoundsTip(QStringLiteral("生存"), lower, upper),
             QStringLiteral("生存: 隣の生きたセルが %1 以上 %2 未満 (%3)")
                 .arg(lower)
                 .arg(upper)
                 .arg(counts));
  }
};

QTEST_MAIN(UndoAndFateTest)
#include "UndoAndFateTest.moc"
