#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include "automaton/board/Step.h"
#include "platform/LabeledEdit.h"
#include "platform/Timer.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/ShowWindow.h"
#include "ui/Daruzive.h"
#include "view/ScreenGeometry.h"

namespace {

using board_checks::BoardDifference;
using board_checks::CountLiving;
using board_checks::CountNewborn;
using board_checks::InvariantViolation;

// Counts the paints of the client area that cover the whole board, as they are delivered,
// and notes what the board and the generation box held at each: what was drawn, and whether
// the count had moved yet.
class TBoardPaints : public QObject {
 public:
  explicit TBoardPaints(const TLabeledEdit* count = nullptr) : Count(count) {}

  int Paints = 0;
  TBoard LastBoard{};
  QString LastCount;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().contains(
                                              QRect(0, 0, BoardWidth, ClientHeight))) {
      ++Paints;
      LastBoard = TMainForm::Board;
      LastCount = Count ? Count->text() : QString();
    }
    return false;
  }

 private:
  const TLabeledEdit* Count;
};

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithASeededBoardAndEverythingStopped() {
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("ライフゲーム"));
    QCOMPARE(InvariantViolation(TMainForm::Board), std::string());
    QCOMPARE(CountNewborn(TMainForm::Board), 0);
    const int alive = CountLiving(TMainForm::Board);
    QVERIFY2(alive > 370 && alive < 680, qPrintable(QString::number(alive)));  // about 1568 / 3
    QCOMPARE(form.EditGen->text(), QStringLiteral("0"));
    QCOMPARE(form.EditNum->text(), QString::number(alive));
    QVERIFY(!form.Timer1->Enabled());
    QCOMPARE(form.Timer1->Interval(), 300);
    QVERIFY(!form.Timer1->IsTicking());
  }

  void controlsStandWhereTheWindowDefinesThem() {
    TMainForm form;
    QCOMPARE(form.Button1->text(), QStringLiteral("創造(&C)"));
    QCOMPARE(form.Button1->geometry(), QRect(672, 128, 57, 25));
    QCOMPARE(form.Button1->parentWidget(), form.ClientArea());
    QCOMPARE(form.DefaultButton(), form.Button1);
    QCOMPARE(form.GroupBox1->title(), QStringLiteral("状態表示"));
    QCOMPARE(form.GroupBox1->geometry(), QRect(600, 0, 129, 121));
    QCOMPARE(form.EditGen->geometry(), QRect(16, 32, 97, 20));
    QCOMPARE(form.EditNum->geometry(), QRect(16, 80, 97, 20));
    for (TLabeledEdit* edit : {form.EditGen, form.EditNum}) {
      QCOMPARE(edit->parentWidget(), form.GroupBox1);
      QVERIFY(edit->isReadOnly());
      QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
      QCOMPARE(edit->EditLabel()->x(), 16);
      QVERIFY(edit->EditLabel()->geometry().bottom() < edit->y());
    }
    QCOMPARE(form.EditGen->EditLabel()->text(), QStringLiteral("世代数"));
    QCOMPARE(form.EditNum->EditLabel()->text(), QStringLiteral("個体数"));
    // The whole board and the controls fit in the client area from its top-left corner.
    QVERIFY(form.ClientArea()->width() >= 729);
    QVERIFY(form.ClientArea()->height() >= 525);
    QCOMPARE(form.pos(), QPoint(189, 135));
  }

  void theMenusAreThoseOfTheWindowDefinition() {
    TMainForm form;
    // The window's three menus in their order, and the edit menu between the first two.
    const QList<QAction*> top = form.MainMenu1->actions();
    QCOMPARE(top.size(), 4);
    QCOMPARE(top[0]->text(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(top[1]->text(), QStringLiteral("編集(&E)"));
    QCOMPARE(top[2]->text(), QStringLiteral("実行(&R)"));
    QCOMPARE(top[3]->text(), QStringLiteral("ツール(&T)"));

    struct TItem {
      QAction* Action;
      const char* Caption;
      QKeySequence Shortcut;
      bool Enabled;
    };
    const TItem items[] = {
        {form.Open1, "開く", QKeySequence(QStringLiteral("Ctrl+O")), false},
        {form.Save1, "保存", QKeySequence(QStringLiteral("Ctrl+S")), false},
        {form.Exit1, "終了(&X)", QKeySequence(), false},
        {form.N2, "開始", QKeySequence(Qt::Key_F5), true},
        {form.N3, "停止", QKeySequence(Qt::Key_F4), true},
        {form.C2, "設定(&C)", QKeySequence(), true},
    };
    for (const TItem& item : items) {
      QCOMPARE(item.Action->text(), QString::fromUtf8(item.Caption));
      QCOMPARE(item.Action->shortcut(), item.Shortcut);
      QCOMPARE(item.Action->isEnabled(), item.Enabled);
    }
    const QList<QAction*> file = form.File1->actions();
    QCOMPARE(file.size(), 4);
    QVERIFY(file[2]->isSeparator());
    QCOMPARE(form.R1->actions().mid(0, 2), (QList<QAction*>{form.N2, form.N3}));
    QCOMPARE(form.C1->actions().first(), form.C2);
  }

  // The content is laid out in pixels, so the window can be neither resized nor maximised.
  void theFrameIsFixedAroundTheClientArea() {
    TMainForm form;
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(ShowAndActivate(form));
    const QSize size = form.size();
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    // A window system that maximises it anyway gets it back at its size.
    form.showMaximized();
    QTRY_VERIFY(!form.isMaximized());
    QCOMPARE(form.size(), size);
    QCOMPARE(form.ClientArea()->size(), QSize(733, 526));
  }

  // The screen of the offscreen platform is 800 px wide, too narrow for the window at x 189:
  // it moves left just enough, and keeps its top.
  void theWindowMovesJustEnoughToFitTheScreen() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    const QRect free = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    QVERIFY(free.contains(frame));
    const int right = 189 + frame.width() - 1;
    QCOMPARE(frame.left(), right <= free.right() ? 189 : free.right() - frame.width() + 1);
    QCOMPARE(frame.top(), 135);
  }

  // The ring is drawn in the window's colour; a new palette must not make it show.
  void theRingTakesANewPaletteAtOnce() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    const QColor face(40, 120, 80);
    changed.setColor(QPalette::Window, face);
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();  // the widgets hear of it through the event loop
    const QImage image = form.ClientArea()->grab().toImage();
    QApplication::setPalette(original);
    // Inside the ▼ of (0, 0), a ring triangle, and beside it on the background.
    const TPixelPoint ring = GlyphTopLeft(lyDown, 0, 0);
    QCOMPARE(image.pixelColor(ring.X + 10, ring.Y + 6), face);
    QCOMPARE(image.pixelColor(2, 2), face);
  }

  void aTickStepsDrawsAtOnceAndCountsOne() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    TBoardPaints paints(form.EditGen);
    form.ClientArea()->installEventFilter(&paints);
    for (int tick = 1; tick <= 3; ++tick) {
      TBoard expected = TMainForm::Board;
      StepGeneration(expected, TRuleBounds{});
      const int paintsBefore = paints.Paints;
      form.Timer1Timer();
      QCOMPARE(paints.Paints, paintsBefore + 1);  // drawn before the handler returns
      QCOMPARE(BoardDifference(TMainForm::Board, expected), std::string());
      QCOMPARE(form.EditGen->text(), QString::number(tick));
      // Step, then draw, then count: the paint showed the new board under the old count.
      QCOMPARE(BoardDifference(paints.LastBoard, expected), std::string());
      QCOMPARE(paints.LastCount, QString::number(tick - 1));
    }
  }

  void f5RunsTheGenerationsAndF4FreezesThem() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    form.Timer1->SetInterval(20);
    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    QVERIFY(form.Timer1->Enabled());
    QTRY_VERIFY(form.EditGen->text().toInt() >= 3);
    QTest::keyClick(form.windowHandle(), Qt::Key_F4);
    QVERIFY(!form.Timer1->Enabled());
    const QString count = form.EditGen->text();
    const TBoard frozen = TMainForm::Board;
    QTest::qWait(100);
    QCOMPARE(form.EditGen->text(), count);
    QCOMPARE(BoardDifference(TMainForm::Board, frozen), std::string());

    // Stop twice changes nothing; start resumes from the same board and count.
    QTest::keyClick(form.windowHandle(), Qt::Key_F4);
    QVERIFY(!form.Timer1->Enabled());
    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    QTRY_VERIFY(form.EditGen->text().toInt() > count.toInt());
  }

  void startWhileRunningKeepsThePeriod() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    form.Timer1->SetInterval(1000);
    form.N2->trigger();
    QTest::qWait(300);
    form.N2->trigger();
    QVERIFY(form.Timer1->RemainingTime() <= 750);
    form.N3->trigger();
  }

  void createReplacesThePopulationAndLeavesCountAndTimer() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    form.Timer1Timer();
    form.Timer1Timer();
    QVERIFY(CountNewborn(TMainForm::Board) > 0);
    form.N2->trigger();
    const TBoard before = TMainForm::Board;
    TBoardPaints paints;
    form.ClientArea()->installEventFilter(&paints);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(paints.Paints, 1);
    // Fill, then draw: the paint showed the new population.
    QCOMPARE(BoardDifference(paints.LastBoard, TMainForm::Board), std::string());
    QVERIFY(!BoardDifference(TMainForm::Board, before).empty());
    QCOMPARE(InvariantViolation(TMainForm::Board), std::string());
    QCOMPARE(CountNewborn(TMainForm::Board), 0);
    const int alive = CountLiving(TMainForm::Board);
    QVERIFY2(alive > 650 && alive < 920, qPrintable(QString::number(alive)));  // one in two
    QCOMPARE(form.EditGen->text(), QStringLiteral("2"));
    QVERIFY(form.Timer1->Enabled());
    form.N3->trigger();
  }

  void enterPressesCreateWhateverHasTheFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("Create button") << "Button1";
    QTest::newRow("generation box") << "EditGen";
    QTest::newRow("population box") << "EditNum";
  }
  void enterPressesCreateWhateverHasTheFocus() {
    QFETCH(QString, focus);
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    auto* target = form.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Return, keypad Enter, and the caption's mnemonic Alt+C.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_C, Qt::AltModifier}};
    for (const auto& [key, modifiers] : presses) {
      form.Timer1Timer();  // leaves newborns, which a Create replaces
      QVERIFY(CountNewborn(TMainForm::Board) > 0);
      QTest::keyClick(form.windowHandle(), key, modifiers);
      // A mnemonic presses the button the way a click looks, a moment later.
      QTRY_COMPARE(CountNewborn(TMainForm::Board), 0);
    }
    QCOMPARE(QApplication::focusWidget(), target);
  }

  // Alt+R opens 実行 and Esc closes it; Enter then presses 創造, not the menu again.
  void enterAfterEscFromTheRunMenuPressesCreate() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(form.R1->isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!form.R1->isVisible());
    form.Timer1Timer();  // leaves newborns, which a Create replaces
    QVERIFY(CountNewborn(TMainForm::Board) > 0);
    QTRY_VERIFY(!form.MainMenu1->hasFocus());
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QCOMPARE(CountNewborn(TMainForm::Board), 0);
    QVERIFY(!form.R1->isVisible());
  }

  void theDisabledItemsAndTheirShortcutsDoNothing() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    int triggered = 0;
    for (QAction* item : {form.Open1, form.Save1, form.Exit1}) {
      connect(item, &QAction::triggered, [&] { ++triggered; });
    }
    const TBoard before = TMainForm::Board;
    QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(triggered, 0);
    QVERIFY(form.isVisible());
    QCOMPARE(BoardDifference(TMainForm::Board, before), std::string());
    QCOMPARE(form.EditGen->text(), QStringLiteral("0"));
  }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
