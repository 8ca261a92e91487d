#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "BoardChecks.h"
#include "Daruzive.h"
#include "LabeledEdit.h"
#include "ReferenceStep.h"
#include "Timer.h"

namespace {

using board_checks::CountInterior;
using board_checks::InvariantViolation;

int Living(const TBoard& board) {
  return CountInterior(board.CurDown, csAlive) + CountInterior(board.CurUp, csAlive) +
         CountInterior(board.CurDown, csNewborn) + CountInterior(board.CurUp, csNewborn);
}

int Newborn(const TBoard& board) {
  return CountInterior(board.CurDown, csNewborn) + CountInterior(board.CurUp, csNewborn);
}

bool SameBoard(const TBoard& a, const TBoard& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool ShowAndActivate(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// Counts the paints of the client area that cover the whole board, as they are delivered.
class TBoardPaints : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint &&
        static_cast<QPaintEvent*>(event)->region().contains(QRect(0, 0, 600, 525))) {
      ++Count;
    }
    return false;
  }
};

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithASeededBoardAndEverythingStopped() {
    TMainForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("ライフゲーム"));
    QCOMPARE(InvariantViolation(TMainForm::Board), std::string());
    QCOMPARE(Newborn(TMainForm::Board), 0);
    const int alive = Living(TMainForm::Board);
    QVERIFY2(alive > 370 && alive < 680, qPrintable(QString::number(alive)));  // about 1568 / 3
    QCOMPARE(form.EditGen->Text(), QStringLiteral("0"));
    QCOMPARE(form.EditNum->Text(), QString::number(alive));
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
    const QList<QAction*> top = form.MainMenu1->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->text(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(top[1]->text(), QStringLiteral("実行(&R)"));
    QCOMPARE(top[2]->text(), QStringLiteral("ツール(&T)"));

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
    QCOMPARE(form.C1->actions(), (QList<QAction*>{form.C2}));
  }

  void aTickStepsDrawsAtOnceAndCountsOne() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    TBoardPaints paints;
    form.ClientArea()->installEventFilter(&paints);
    for (int tick = 1; tick <= 3; ++tick) {
      TBoard expected = TMainForm::Board;
      ReferenceStep(expected, TRuleBounds{});
      const int paintsBefore = paints.Count;
      form.Timer1Timer();
      QCOMPARE(paints.Count, paintsBefore + 1);  // drawn before the handler returns
      QVERIFY(SameBoard(TMainForm::Board, expected));
      QCOMPARE(form.EditGen->Text(), QString::number(tick));
    }
  }

  void f5RunsTheGenerationsAndF4FreezesThem() {
    TMainForm form;
    QVERIFY(ShowAndActivate(form));
    form.Timer1->SetInterval(20);
    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    QVERIFY(form.Timer1->Enabled());
    QTRY_VERIFY(form.EditGen->Text().toInt() >= 3);
    QTest::keyClick(form.windowHandle(), Qt::Key_F4);
    QVERIFY(!form.Timer1->Enabled());
    const QString count = form.EditGen->Text();
    const TBoard frozen = TMainForm::Board;
    QTest::qWait(100);
    QCOMPARE(form.EditGen->Text(), count);
    QVERIFY(SameBoard(TMainForm::Board, frozen));

    // Stop twice changes nothing; start resumes from the same board and count.
    QTest::keyClick(form.windowHandle(), Qt::Key_F4);
    QVERIFY(!form.Timer1->Enabled());
    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    QTRY_VERIFY(form.EditGen->Text().toInt() > count.toInt());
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
    QVERIFY(Newborn(TMainForm::Board) > 0);
    form.N2->trigger();
    const TBoard before = TMainForm::Board;
    TBoardPaints paints;
    form.ClientArea()->installEventFilter(&paints);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(paints.Count, 1);
    QVERIFY(!SameBoard(TMainForm::Board, before));
    QCOMPARE(InvariantViolation(TMainForm::Board), std::string());
    QCOMPARE(Newborn(TMainForm::Board), 0);
    const int alive = Living(TMainForm::Board);
    QVERIFY2(alive > 650 && alive < 920, qPrintable(QString::number(alive)));  // one in two
    QCOMPARE(form.EditGen->Text(), QStringLiteral("2"));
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
      QVERIFY(Newborn(TMainForm::Board) > 0);
      QTest::keyClick(form.windowHandle(), key, modifiers);
      // A mnemonic presses the button the way a click looks, a moment later.
      QTRY_COMPARE(Newborn(TMainForm::Board), 0);
    }
    QCOMPARE(QApplication::focusWidget(), target);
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
    QVERIFY(SameBoard(TMainForm::Board, before));
    QCOMPARE(form.EditGen->Text(), QStringLiteral("0"));
  }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
