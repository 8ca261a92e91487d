/*
 * Tests the settings window against the main window through TWindows: its fixed size, place and
 * controls, its tab order, and how its fields act on the running board and timer. Each test builds
 * a fresh TWindows, mostly shows both with ShowBoth, then drives the settings window by focus and
 * key clicks or by triggering main-window actions such as C2. Results are checked against
 * TMainForm::Board, a class-level board that both windows work on, or against Timer1's interval.
 * Board checks copy the board, advance the copy with StepGeneration under the bounds the fields
 * should now hold, then compare it with the board after one Timer1Timer.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "automaton/board/Step.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "ui/Daruzive.h"
#include "ui/UnitConfig.h"

namespace {

// Types into a field through the window, as a user would: focus it, select all, type.
void TypeInto(TSpinEdit* field, const QString& text) {
  // The key events below must land in this field; QTRY_COMPARE waits because focus arrives through
  // the event loop.
  field->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), field);
  field->selectAll();
  // Keys go to the top-level window's handle, as a user's would, so the window's own shortcuts and
  // focus handling take part.
  QWindow* window = field->window()->windowHandle();
  // Delete clears the selection so the typed text replaces the old value rather than joining it.
  QTest::keyClick(window, Qt::Key_Delete);
  for (QChar c : text) {
    // toLatin1 sends one key per character; the tests type only digits and '-'.
    QTest::keyClick(window, c.toLatin1());
  }
}

}  // namespace

class FormConfigTest : public QObject {
  Q_OBJECT

 private slots:
  // Checked before any show. Minimum equal to maximum keeps the size fixed, and a modeless window
  // leaves the main window usable while it is open.
  void theWindowIsAFixedDialogMadeHidden() {
    TWindows windows;
    TFormConfig& config = windows.Config;
    QVERIFY(!config.isVisible());
    QCOMPARE(config.windowTitle(), QStringLiteral("設定"));
    QCOMPARE(config.size(), QSize(381, 160));
    QCOMPARE(config.minimumSize(), config.maximumSize());
    QVERIFY(!(config.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(config.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(config.pos(), QPoint(192, 107));
    QVERIFY(!config.isModal());
  }

  // Shown where it is defined when it fits on the screen, otherwise moved just enough.
  void theWindowIsShownOnTheScreen() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    QCOMPARE(windows.Config.pos(), QPoint(192, 107));
    windows.Config.hide();
    const QRect free = windows.Config.screen()->availableGeometry();
    // At 100 by 50 from the free area's bottom-right corner, a 381 by 160 window cannot fit.
    // Showing it again through C2 must shift it just far enough that its frame's bottom-right
    // meets the free area's bottom-right.
    windows.Config.move(free.right() - 100, free.bottom() - 50);
    windows.Main.C2->trigger();
    QVERIFY(free.contains(windows.Config.frameGeometry()));
    QCOMPARE(windows.Config.frameGeometry().bottomRight(), free.bottomRight());
  }

  void controlsStandWhereTheWindowDefinesThem() {
    TWindows windows;
    TFormConfig& c = windows.Config;
    // Each bounds rectangle is relative to the parent: group boxes sit on the window itself, and
    // labels and fields sit on their group box.
    struct TBox {
      QGroupBox* Box;
      const char* Caption;
      QRect Bounds;
    } const boxes[] = {{c.GroupBox1, "生存条件", {8, 8, 273, 89}},
                       {c.GroupBox2, "発生条件", {8, 104, 129, 49}},
                       {c.GroupBox3, "更新頻度", {152, 104, 129, 49}}};
    for (const TBox& box : boxes) {
      QCOMPARE(box.Box->title(), QString::fromUtf8(box.Caption));
      QCOMPARE(box.Box->geometry(), box.Bounds);
      QCOMPARE(box.Box->parentWidget(), &c);
    }
    struct TText {
      QLabel* Label;
      QWidget* Parent;
      const char* Caption;
      QRect Bounds;
    } const labels[] = {{c.Label1, c.GroupBox1, "既存在セル", {16, 32, 59, 12}},
                        {c.Label2, c.GroupBox1, "非存在セル", {16, 56, 59, 12}},
                        {c.Label3, c.GroupBox1, "これより上で生存", {88, 16, 88, 12}},
                        {c.Label4, c.GroupBox1, "これ以下で生存", {184, 16, 81, 12}},
                        {c.Label5, c.GroupBox2, "１ /", {40, 24, 18, 12}}};
    for (const TText& label : labels) {
      QCOMPARE(label.Label->text(), QString::fromUtf8(label.Caption));
      QCOMPARE(label.Label->geometry(), label.Bounds);
      QCOMPARE(label.Label->parentWidget(), label.Parent);
    }
    struct TField {
      TSpinEdit* Edit;
      QWidget* Parent;
      QRect Bounds;
      // For example, SpinEdit6 holds the interval from 100 to 2000 in steps of 100, starting at
      // 300, the value the cancel test expects the timer to keep.
      int Min, Max, Increment, Value;
    } const fields[] = {{c.SpinEdit1, c.GroupBox1, {88, 32, 81, 21}, 0, 6, 1, 2},
                        {c.SpinEdit2, c.GroupBox1, {184, 32, 81, 21}, 0, 6, 1, 4},
                        {c.SpinEdit3, c.GroupBox1, {88, 56, 81, 21}, 0, 6, 1, 2},
                        {c.SpinEdit4, c.GroupBox1, {184, 56, 81, 21}, 0, 6, 1, 4},
                        {c.SpinEdit5, c.GroupBox2, {64, 20, 57, 21}, 1, 10, 1, 2},
                        {c.SpinEdit6, c.GroupBox3, {56, 20, 65, 21}, 100, 2000, 100, 300}};
    for (const TField& field : fields) {
      QCOMPARE(field.Edit->geometry(), field.Bounds);
      QCOMPARE(field.Edit->parentWidget(), field.Parent);
      QCOMPARE(field.Edit->MinValue(), field.Min);
      QCOMPARE(field.Edit->MaxValue(), field.Max);
      QCOMPARE(field.Edit->Increment(), field.Increment);
      QCOMPARE(field.Edit->Value(), field.Value);
      QCOMPARE(field.Edit->text(), QString::number(field.Value));
    }
    struct TButton {
      QPushButton* Button;
      const char* Caption;
      QRect Bounds;
    } const buttons[] = {{c.Button1, "OK", {296, 16, 73, 25}},
                         {c.Button2, "キャンセル", {296, 48, 73, 25}},
                         {c.Button3, "更新", {296, 80, 73, 25}}};
    for (const TButton& button : buttons) {
      QCOMPARE(button.Button->text(), QString::fromUtf8(button.Caption));
      QCOMPARE(button.Button->geometry(), button.Bounds);
    }
    // Being the default button lets Enter in a field press OK, which
    // okByEnterBringsATypedIntervalIntoRange relies on.
    QVERIFY(c.Button1->isDefault());
    QVERIFY(!c.Button2->isDefault());
  }

  void tabVisitsTheFieldsThenTheButtonsInOrder() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    TFormConfig& c = windows.Config;
    c.SpinEdit1->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), c.SpinEdit1);
    // Tab starts from SpinEdit1, so the list holds each later stop; the last Tab reaches Button3.
    const QList<QWidget*> order = {c.SpinEdit2, c.SpinEdit3, c.SpinEdit4, c.SpinEdit5,
                                   c.SpinEdit6, c.Button1,   c.Button2,   c.Button3};
    for (QWidget* next : order) {
      QTest::keyClick(c.windowHandle(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void settingsShowsTheIntervalInForceAndComesToTheFront() {
    TWindows windows;
    windows.Main.Timer1->SetInterval(700);
    // The field is given a value different from the timer's before showing; ShowBoth must refill
    // it from the timer's 700.
    windows.Config.SpinEdit6->SetValue(1500);  // stale text from an earlier visit
    QVERIFY(windows.ShowBoth());
    QCOMPARE(windows.Config.SpinEdit6->text(), QStringLiteral("700"));
    QVERIFY(windows.Config.isVisible());
    QCOMPARE(QApplication::activeWindow(), &windows.Config);
    QVERIFY(windows.Main.isVisible());
  }

  void aChangedBoundActsOnTheVeryNextGenerationWithoutOk() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    TypeInto(windows.Config.SpinEdit2, QStringLiteral("5"));
    QCOMPARE(windows.Config.SpinEdit2->text(), QStringLiteral("5"));
    TBoard expected = TMainForm::Board;
    // {2, 5, 2, 4} is the starting bounds with the field just typed raised from 4 to 5. One
    // generation must already follow it, with no OK pressed.
    StepGeneration(expected, {2, 5, 2, 4});
    windows.Main.Timer1Timer();
    QCOMPARE(board_checks::BoardDifference(TMainForm::Board, expected), std::string());

    // Cancel keeps it in force.
    QTest::mouseClick(windows.Config.Button2, Qt::LeftButton);
    QVERIFY(!windows.Config.isVisible());
    // The board has moved on one generation, so the expectation is copied again before the next
    // step.
    expected = TMainForm::Board;
    StepGeneration(expected, {2, 5, 2, 4});
    windows.Main.Timer1Timer();
    QCOMPARE(board_checks::BoardDifference(TMainForm::Board, expected), std::string());
  }

  void aTypedValueIsReadAsTypedUntilTheFieldIsLeft() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    // 9 is above the field's maximum of 6, yet it is read as typed while the focus stays in the
    // field.
    TypeInto(windows.Config.SpinEdit1, QStringLiteral("9"));
    QCOMPARE(windows.Config.Settings().Bounds.LiveLower, 9);
    TBoard expected = TMainForm::Board;
    StepGeneration(expected, {9, 4, 2, 4});  // no live cell stays
    windows.Main.Timer1Timer();
    QCOMPARE(board_checks::BoardDifference(TMainForm::Board, expected), std::string());
    // Leaving the field brings the text into range, clamping 9 to the maximum of 6.
    QTest::keyClick(windows.Config.windowHandle(), Qt::Key_Tab);
    QCOMPARE(windows.Config.SpinEdit1->text(), QStringLiteral("6"));
    QCOMPARE(windows.Config.Settings().Bounds.LiveLower, 6);
  }

  void theDensityIsReadAtEachCreate() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    // A density of 1 fills one triangle in one, so after Create no triangle in either layer may be
    // empty.
    TypeInto(windows.Config.SpinEdit5, QStringLiteral("1"));
    windows.Main.Button1Click();
    int empty = 0;
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        empty += TMainForm::Board.CurDown[CellIndex(col, row)] == csEmpty ? 1 : 0;
        empty += TMainForm::Board.CurUp[CellIndex(col, row)] == csEmpty ? 1 : 0;
      }
    }
    QCOMPARE(empty, 0);  // one in one: everything alive
  }

  void cancelLeavesTheIntervalAndTheNextVisitShowsIt() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    // Cancel must drop a typed interval: the timer keeps 300, and C2 refills the field from the
    // timer.
    TypeInto(windows.Config.SpinEdit6, QStringLiteral("1000"));
    QTest::mouseClick(windows.Config.Button2, Qt::LeftButton);
    QVERIFY(!windows.Config.isVisible());
    QCOMPARE(windows.Main.Timer1->Interval(), 300);
    windows.Main.C2->trigger();
    QCOMPARE(windows.Config.SpinEdit6->text(), QStringLiteral("300"));
  }

  void updateChangesTheRunningPeriodAtOnceAndStaysOpen() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    windows.Main.Timer1->SetInterval(1000);
    windows.Main.N2->trigger();
    // The wait lets 300 ms of the 1000 ms period pass. A remaining time above 1900 after Update
    // then shows the timer restarted on the new period at once.
    QTest::qWait(300);
    TypeInto(windows.Config.SpinEdit6, QStringLiteral("2000"));
    QTest::mouseClick(windows.Config.Button3, Qt::LeftButton);
    QCOMPARE(windows.Main.Timer1->Interval(), 2000);
    QVERIFY(windows.Main.Timer1->RemainingTime() > 1900);
    QVERIFY(windows.Config.isVisible());
    windows.Main.N3->trigger();
  }

  void okTakesTheIntervalAndHides() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    TypeInto(windows.Config.SpinEdit6, QStringLiteral("500"));
    QTest::mouseClick(windows.Config.Button1, Qt::LeftButton);
    QCOMPARE(windows.Main.Timer1->Interval(), 500);
    QVERIFY(!windows.Config.isVisible());
  }

  // Enter presses OK without leaving the field, so the typed text is not brought into range
  // by the focus; OK brings it into range itself, so that the timer never gets 0.
  void okByEnterBringsATypedIntervalIntoRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("applied");
    // Out-of-range text is clamped: 0 and a lone '-' become the minimum of 100, and 5000 becomes
    // the maximum of 2000.
    QTest::newRow("zero") << "0" << 100;
    QTest::newRow("too long") << "5000" << 2000;
    QTest::newRow("not a number") << "-" << 100;
    QTest::newRow("in range") << "800" << 800;
  }
  void okByEnterBringsATypedIntervalIntoRange() {
    QFETCH(QString, typed);
    QFETCH(int, applied);
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    TypeInto(windows.Config.SpinEdit6, typed);
    // Return reaches the default OK button while the focus is still in the field, so OK alone must
    // clamp the value.
    QTest::keyClick(windows.Config.windowHandle(), Qt::Key_Return);
    QVERIFY(!windows.Config.isVisible());
    QCOMPARE(windows.Main.Timer1->Interval(), applied);
    QCOMPARE(windows.Config.SpinEdit6->text(), QString::number(applied));
    // Reopening must show the applied value, not the text that was typed.
    windows.Main.C2->trigger();
    QCOMPARE(windows.Config.SpinEdit6->text(), QString::number(applied));
  }

  void escapeAndTheCloseBoxHideWithoutEndingAnything() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    // Escape and the close box only hide the window. The main window stays, and C2 can show the
    // same window again.
    QTest::keyClick(windows.Config.windowHandle(), Qt::Key_Escape);
    QVERIFY(!windows.Config.isVisible());
    windows.Main.C2->trigger();
    QTRY_VERIFY(windows.Config.isActiveWindow());
    windows.Config.close();
    QVERIFY(!windows.Config.isVisible());
    QVERIFY(windows.Main.isVisible());
    windows.Main.C2->trigger();
    QVERIFY(windows.Config.isVisible());
  }

  void startAndStopWorkFromTheSettingsWindow() {
    TWindows windows;
    QVERIFY(windows.ShowBoth());
    windows.Config.SpinEdit3->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), windows.Config.SpinEdit3);
    // The F5 and F4 keys pressed in the settings window reach the main window's timer, yet the
    // settings window stays the active one.
    QTest::keyClick(windows.Config.windowHandle(), Qt::Key_F5);
    QVERIFY(windows.Main.Timer1->Enabled());
    QTest::keyClick(windows.Config.windowHandle(), Qt::Key_F4);
    QVERIFY(!windows.Main.Timer1->Enabled());
    QCOMPARE(QApplication::activeWindow(), &windows.Config);
  }
};

// QTEST_MAIN supplies main(); the moc include is needed because a Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(FormConfigTest)
#include "FormConfigTest.moc"
