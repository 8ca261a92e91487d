/*
 * Checks which button Return or keypad Enter presses for each place the focus can be, that a
 * disabled default button stays unpressed, that Enter after Esc from a menu presses the focused
 * button, and that a labeled edit's caption sits above it and follows it. Each slot builds its own
 * TFormFixture, shows and activates it, and waits until the focus has landed. It then sends keys
 * to the window handle, so they pass through the window as real presses do.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "platform/Form.h"
#include "platform/LabeledEdit.h"
#include "tests/support/ShowWindow.h"

namespace {

// A window with a default button and the kinds of control the main window has.
struct TFormFixture {
  TForm Form;
  QPushButton* Default;
  QPushButton* Other;
  TLabeledEdit* ReadOnly;
  int DefaultClicks = 0;
  int OtherClicks = 0;

  TFormFixture() {
    Form.SetClientSize(300, 200);
    // Buttons at y 10 and 40 and the edit at y 100 leave the lower right of the 300 × 200 client
    // area free of controls.
    Default = new QPushButton(QStringLiteral("Default"), Form.ClientArea());
    Default->setGeometry(10, 10, 80, 25);
    Other = new QPushButton(QStringLiteral("Other"), Form.ClientArea());
    Other->setGeometry(10, 40, 80, 25);
    ReadOnly = new TLabeledEdit(Form.ClientArea());
    ReadOnly->setGeometry(10, 100, 97, 20);
    ReadOnly->SetCaption(QStringLiteral("Caption"));
    ReadOnly->setReadOnly(true);
    Form.SetDefaultButton(Default);
    // The lambdas capture this, so the fixture must stay where it was built for as long as the
    // buttons can emit.
    QObject::connect(Default, &QPushButton::clicked, [this] { ++DefaultClicks; });
    QObject::connect(Other, &QPushButton::clicked, [this] { ++OtherClicks; });
  }
};

}  // namespace

class FormTest : public QObject {
  Q_OBJECT

 private slots:
  void enterPressesTheDefaultButtonWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("default button, Return") << "Default" << int{Qt::Key_Return} << 0;
    QTest::newRow("read-only edit, Return") << "ReadOnly" << int{Qt::Key_Return} << 0;
    QTest::newRow("read-only edit, keypad Enter")
        << "ReadOnly" << int{Qt::Key_Enter} << int{Qt::KeypadModifier};
    QTest::newRow("client area, Return") << "Client" << int{Qt::Key_Return} << 0;
    QTest::newRow("client area, Shift+Return")
        << "Client" << int{Qt::Key_Return} << int{Qt::ShiftModifier};
  }
  void enterPressesTheDefaultButtonWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TFormFixture fixture;
    QVERIFY(ShowAndActivate(fixture.Form));
    QWidget* target = focus == "Default"    ? static_cast<QWidget*>(fixture.Default)
                      : focus == "ReadOnly" ? static_cast<QWidget*>(fixture.ReadOnly)
                                            : fixture.Form.ClientArea();
    target->setFocusPolicy(Qt::StrongFocus);  // the client area takes no focus by itself
    target->setFocus();
    // Retried until the focus arrives, so no key is sent while the focus is still elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(fixture.Form.windowHandle(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    // Exactly one click, also when the default button itself has the focus, and the other button
    // stays untouched.
    QCOMPARE(fixture.DefaultClicks, 1);
    QCOMPARE(fixture.OtherClicks, 0);
  }

  // A focused button other than the default takes Return for itself, and the default must not fire
  // as well.
  void enterOnAnotherButtonPressesThatButtonOnly() {
    TFormFixture fixture;
    QVERIFY(ShowAndActivate(fixture.Form));
    fixture.Other->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fixture.Other);
    QTest::keyClick(fixture.Form.windowHandle(), Qt::Key_Return);
    QCOMPARE(fixture.OtherClicks, 1);
    QCOMPARE(fixture.DefaultClicks, 0);
  }

  void aDisabledDefaultButtonIsNotPressed() {
    TFormFixture fixture;
    QVERIFY(ShowAndActivate(fixture.Form));
    fixture.Default->setEnabled(false);
    fixture.ReadOnly->setFocus();
    QTest::keyClick(fixture.Form.windowHandle(), Qt::Key_Return);
    // Ctrl+Return as well, so no modifier gets the disabled button pressed either.
    QTest::keyClick(fixture.Form.windowHandle(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(fixture.DefaultClicks, 0);
  }

  // Alt+R opens a menu and Esc closes it; Enter then presses the default button again rather
  // than opening the menu, also after a click on the client area, and the focus is back on
  // the control that had it.
  void enterAfterEscFromAMenuPressesTheDefaultButton_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("Esc, Enter") << false;
    QTest::newRow("Esc, a click on the client area, Enter") << true;
  }
  void enterAfterEscFromAMenuPressesTheDefaultButton() {
    QFETCH(bool, click);
    TFormFixture fixture;
    // Alt+R opens this menu through its &R mnemonic, and the action's counter shows whether Enter
    // reached the menu.
    QMenu* menu = fixture.Form.menuBar()->addMenu(QStringLiteral("実行(&R)"));
    int triggered = 0;
    connect(menu->addAction(QStringLiteral("開始")), &QAction::triggered, [&] { ++triggered; });
    QVERIFY(ShowAndActivate(fixture.Form));
    fixture.Other->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fixture.Other);
    QWindow* keys = fixture.Form.windowHandle();

    QTest::keyClick(keys, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(keys, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    if (click) {
      // (200, 150) lies right of and below every control, so the click lands on none of them.
      QTest::mouseClick(fixture.Form.ClientArea(), Qt::LeftButton, {}, QPoint(200, 150));
    }
    QTRY_COMPARE(QApplication::focusWidget(), fixture.Other);
    QTest::keyClick(keys, Qt::Key_Return);
    // Gives the menu time to show, were Enter to open it, before its visibility is checked.
    QTest::qWait(50);
    QVERIFY(!menu->isVisible());
    QCOMPARE(triggered, 0);
    QCOMPARE(fixture.OtherClicks, 1);  // the focused button, as Enter always presses
  }

  void theLabelStandsAboveItsEditAndFollowsIt() {
    TFormFixture fixture;
    QVERIFY(ShowAndActivate(fixture.Form));
    QLabel* label = fixture.ReadOnly->EditLabel();
    QCOMPARE(label->text(), QStringLiteral("Caption"));
    QCOMPARE(label->parentWidget(), fixture.ReadOnly->parentWidget());
    QCOMPARE(label->x(), 10);
    // bottom() is the label's last row, so bottom + 1 + 3 is the edit's top with three rows
    // between them: at top 100 the label ends at row 96, and after the move to 150 it ends at row
    // 146.
    QCOMPARE(label->geometry().bottom() + 1 + 3, 100);
    fixture.ReadOnly->move(50, 150);
    QCOMPARE(label->x(), 50);
    QCOMPARE(label->geometry().bottom() + 1 + 3, 150);
    QVERIFY(label->isVisible());
  }
};

// The moc include supplies the Q_OBJECT code of a class declared in this .cpp file.
QTEST_MAIN(FormTest)
#include "FormTest.moc"
