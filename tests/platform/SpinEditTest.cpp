// A spin box's value: read from its text, brought into range on leaving, stepped, written.

#include "tests/platform/SpinEditFixture.h"

// Each private slot is a Qt Test function; the ones with a _data partner run once per row that
// partner adds, and init and cleanup wrap every run.
class TSpinEditTest : public QObject, protected TSpinEditFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls init before every test function and before every data row, so each row starts
  // from a fresh fixture built by SetUp and shares no field text, range or focus with the row
  // before.
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void spinTextValue_data();
  void spinTextValue();

  void leaveField_data();
  void leaveField();

  void menuBarThenAnotherField_data();
  void menuBarThenAnotherField();

  void stepping_data();
  void stepping();

  void setValue_data();
  void setValue();
  void rangeSettersKeepTheText();
  void rangeStaysNonEmpty();
  void sizeHintFitsTheRange();
};

// Each row reads `text` with `minValue` as the fallback. The minimum is used only when the text is
// no integer at all, never as a clamp: "0" with a minimum of 5 reads 0, while "1.5" with a minimum
// of 3 reads 3.
void TSpinEditTest::spinTextValue_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("expected");

  QTest::newRow("zero") << "0" << 5 << 0;
  QTest::newRow("digits") << "1234" << 0 << 1234;
  QTest::newRow("plus sign") << "+4" << 0 << 4;
  QTest::newRow("minus sign") << "-17" << 0 << -17;
  QTest::newRow("minus zero") << "-0" << 5 << 0;
  QTest::newRow("leading zeros") << "007" << 0 << 7;
  QTest::newRow("signed leading zeros") << "-007" << 0 << -7;
  // Leading zeros do not count towards the size of the number: 60 zeros and then 42 still read 42.
  QTest::newRow("many leading zeros") << QString(60, u'0') + "42" << 0 << 42;
  QTest::newRow("INT_MAX") << "2147483647" << 0 << INT_MAX;
  QTest::newRow("INT_MAX with plus") << "+2147483647" << 0 << INT_MAX;
  QTest::newRow("INT_MIN") << "-2147483648" << 0 << INT_MIN;
  // Padding before the magnitude does not turn the lowest int into an overflow: "-0002147483648"
  // is exactly INT_MIN.
  QTest::newRow("INT_MIN zero-padded") << "-0002147483648" << 0 << INT_MIN;

  // An integer past 32 bits stands for the end of the range on its side, so that bringing it
  // into range gives the bound the user reached for.
  QTest::newRow("INT_MAX + 1") << "2147483648" << 3 << INT_MAX;
  // Rows past 32 bits use a minimum of 3, so a result of INT_MAX or INT_MIN shows that the text
  // was read as an out-of-range number and not as "no number".
  QTest::newRow("INT_MAX + 1 with plus") << "+2147483648" << 3 << INT_MAX;
  QTest::newRow("INT_MIN - 1") << "-2147483649" << 3 << INT_MIN;
  QTest::newRow("eleven digits") << "99999999999" << 3 << INT_MAX;
  QTest::newRow("eleven digits negative") << "-99999999999" << 3 << INT_MIN;
  QTest::newRow("past 64 bits") << "18446744073709551617" << 3 << INT_MAX;
  QTest::newRow("past 64 bits negative") << "-18446744073709551617" << 3 << INT_MIN;
  QTest::newRow("very long") << QString(5000, u'9') << 3 << INT_MAX;
  QTest::newRow("very long negative") << "-" + QString(5000, u'9') << 3 << INT_MIN;
  // The 32-bit limit is judged after the leading zeros: 40 zeros followed by 2^32 still reads
  // INT_MAX.
  QTest::newRow("zero-padded past 32 bits") << QString(40, u'0') + "4294967296" << 3 << INT_MAX;

  // Full-width digits and signs, as an input method gives them, are the ASCII ones.
  QTest::newRow("fullwidth digit") << QString::fromUtf16(u"\uFF15") << 3 << 5;
  QTest::newRow("fullwidth number") << QString::fromUtf16(u"\uFF11\uFF15\uFF10\uFF10") << 3 << 1500;
  QTest::newRow("fullwidth minus") << QString::fromUtf16(u"\uFF0D\uFF11\uFF12") << 3 << -12;
  QTest::newRow("fullwidth plus") << QString::fromUtf16(u"\uFF0B\uFF19") << 3 << 9;
  QTest::newRow("fullwidth zero and nine") << QString::fromUtf16(u"\uFF10\uFF19") << 3 << 9;
  QTest::newRow("mixed widths") << QString::fromUtf16(u"1\uFF15") << 3 << 15;
  // Twelve full-width nines read as 999999999999, which is past 32 bits, so they give INT_MAX just
  // as ASCII digits would.
  QTest::newRow("fullwidth past 32 bits") << QString(12, QChar(0xFF19)) << 3 << INT_MAX;

  // From here on every text is no integer, so each row expects its own minValue back, negative or
  // extreme minimums included.
  QTest::newRow("empty") << "" << 3 << 3;
  QTest::newRow("minus alone") << "-" << 3 << 3;
  QTest::newRow("plus alone") << "+" << -3 << -3;
  QTest::newRow("fullwidth minus alone") << QString::fromUtf16(u"\uFF0D") << 3 << 3;
  QTest::newRow("two signs") << "+-4" << 3 << 3;
  QTest::newRow("double minus") << "--4" << 3 << 3;
  QTest::newRow("double plus") << "++4" << 3 << 3;
  QTest::newRow("trailing sign") << "4-" << 3 << 3;
  QTest::newRow("sign inside") << "1-2" << 3 << 3;
  QTest::newRow("decimal") << "1.5" << 3 << 3;
  QTest::newRow("decimal comma") << "1,5" << 3 << 3;
  QTest::newRow("fullwidth decimal") << QString::fromUtf16(u"\uFF11\uFF0E\uFF15") << 3 << 3;
  QTest::newRow("point alone") << "." << 3 << 3;
  QTest::newRow("trailing point") << "4." << 3 << 3;
  QTest::newRow("decimal past 32 bits") << "99999999999.5" << 3 << 3;
  // The fallback minimum is returned exactly, even at the ends of the int range.
  QTest::newRow("min is INT_MIN") << "x" << INT_MIN << INT_MIN;
  QTest::newRow("min is INT_MAX") << "" << INT_MAX << INT_MAX;
  QTest::newRow("leading space") << " 5" << 3 << 3;
  QTest::newRow("trailing space") << "5 " << 3 << 3;
  QTest::newRow("space after sign") << "- 5" << 3 << 3;
  QTest::newRow("hex") << "0x10" << 3 << 3;
  QTest::newRow("exponent") << "1e3" << 3 << 3;
  QTest::newRow("letters") << "a1b" << 3 << 3;
  // U+FF10 to U+FF19 are the full-width digits, so U+FF0F and U+FF1A sit just outside them and
  // must not read as digits.
  QTest::newRow("digit before the fullwidth range") << QString(QChar(0xFF0F)) << 3 << 3;
  QTest::newRow("digit after the fullwidth range") << QString(QChar(0xFF1A)) << 3 << 3;
  QTest::newRow("Arabic-Indic digit") << QString::fromUtf16(u"\u0663") << 3 << 3;
  // Only '-', '+' and their full-width forms are signs; U+2212 MINUS SIGN makes the text no
  // number.
  QTest::newRow("minus sign U+2212") << QString::fromUtf16(u"\u22125") << 3 << 3;
  // The explicit length of 3 keeps the NUL inside the string, so "1", NUL, "2" must not read as 1
  // or 12.
  QTest::newRow("NUL inside") << QString::fromLatin1("1\0002", 3) << 3 << 3;
  QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1" << 3 << 3;
}

// SpinTextValue is the reader that the field's Value and its stepping are expected to share; this
// checks it apart from any widget.
void TSpinEditTest::spinTextValue() {
  QFETCH(QString, text);
  QFETCH(int, minValue);
  QFETCH(int, expected);
  QCOMPARE(SpinTextValue(text, minValue), expected);
}

namespace {

// One typed text with two outcomes: leaveField_data picks Clamped or Kept for each way of leaving,
// according to that way's Clamps flag.
struct TTypedCase {
  // Row-name prefix; it is joined with the way's name in every leaveField row.
  const char* Name;
  // What is typed into the first field; typing filters it, so "a1b" reaches the field as "1".
  QString Typed;
  // Text and value once brought into range, and while kept as typed.
  QString Clamped;
  // A text that is no number reads as the minimum 0, so "1.5" and "-" both clamp to "0"; "007"
  // reads 7, which is above 6, so it clamps to "6".
  int ClampedValue;
  // Kept shows the filtered text unchanged, leading zeros and plus sign included.
  QString Kept;
  // KeptValue is what Value reads from the kept text: INT_MAX for "2147483648", and 0, the
  // minimum, for "1.5" or "-".
  int KeptValue;
};

// The fields cover 0 … 6.
const TTypedCase TypedCases[] = {
    {"empty", "", "0", 0, "", 0},
    {"minus", "-", "0", 0, "-", 0},
    {"plus four", "+4", "4", 4, "+4", 4},
    {"leading zeros", "007", "6", 6, "007", 7},
    {"decimal", "1.5", "0", 0, "1.5", 0},
    {"above the maximum", "9", "6", 6, "9", 9},
    {"INT_MIN", "-2147483648", "0", 0, "-2147483648", INT_MIN},
    {"INT_MAX + 1", "2147483648", "6", 6, "2147483648", INT_MAX},
    {"eleven digits below", "-99999999999", "0", 0, "-99999999999", INT_MIN},
    {"letters", "a1b", "1", 1, "1", 1},
};

// Moves the focus out of the dialog's first field as `how` says.
void Leave(TSpinDialog* dialog, QWidget* other, TLeaveBy how) {
  // QVERIFY and QTRY_* inside this void helper return only from Leave, which is why leaveField
  // checks QTest::currentTestFailed right after calling it.
  switch (how) {
    case lbTab:
      Key(dialog, Qt::Key_Tab);
      break;
    case lbBacktab:
      Key(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case lbClick:
      // Clicking Ok both moves the focus, giving MouseFocusReason, and clicks the button, so the
      // "click on a button" row expects one Ok click.
      Click(dialog->Ok);
      break;
    case lbShortcut:
      // Alt+S is a label mnemonic here; the row expects ShortcutFocusReason, so it must land on
      // another widget of the same window.
      Key(dialog, Qt::Key_S, Qt::AltModifier);
      break;
    case lbClearFocus:
      // clearFocus gives the field a focus-out with OtherFocusReason and leaves no widget in the
      // window focused.
      dialog->First->clearFocus();
      break;
    case lbOtherWindow:
      // Activating another window gives ActiveWindowFocusReason; the second check makes sure the
      // focus really went into that window before the test goes on.
      QVERIFY(ShowActive(other));
      QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == other);
      break;
    case lbHideWindow:
      dialog->hide();
      // Window activation changes arrive asynchronously, so QTRY_VERIFY polls until the dialog is
      // no longer active.
      QTRY_VERIFY(!dialog->isActiveWindow());
      break;
    case lbPopup: {
      // Parenting the menu to the dialog ties its lifetime to the dialog's, so the fixture's
      // teardown removes it too.
      auto* menu = new QMenu(dialog);
      menu->addAction("Step");
      menu->popup(dialog->First->mapToGlobal(QPoint(0, 0)));
      // The field's focus-out with PopupFocusReason is only certain once the menu is the active
      // popup, so the test waits for that.
      QTRY_COMPARE(QApplication::activePopupWidget(), menu);
      break;
    }
    case lbEnter:
      // Return presses the dialog's default button without moving the focus, so this way expects
      // no focus-out at all and one Ok click.
      Key(dialog, Qt::Key_Return);
      break;
    case lbKeypadEnter:
      Key(dialog, Qt::Key_Enter, Qt::KeypadModifier);
      break;
  }
}

}  // namespace

// Every typed case is paired with every way of leaving: 10 cases times 10 ways give 100 rows.
void TSpinEditTest::leaveField_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<TLeaveBy>("how");
  QTest::addColumn<Qt::FocusReason>("reason");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("okClicks");

  // The reason is the one the field's focus-out carries, NoFocusReason for none at all.
  const struct {
    const char* Name;
    TLeaveBy How;
    Qt::FocusReason Reason;
    // True where the focus moves to another widget of the same window; those ways must bring the
    // text into range.
    bool Clamps;
    // How many times Ok's clicked signal must fire: once for a click on it and once for each form
    // of Enter.
    int OkClicks;
  } ways[] = {
      {"Tab", lbTab, Qt::TabFocusReason, true, 0},
      {"click on a button", lbClick, Qt::MouseFocusReason, true, 1},
      {"other window", lbOtherWindow, Qt::ActiveWindowFocusReason, false, 0},
      {"Enter", lbEnter, Qt::NoFocusReason, false, 1},
      {"Backtab", lbBacktab, Qt::BacktabFocusReason, true, 0},
      {"label mnemonic", lbShortcut, Qt::ShortcutFocusReason, true, 0},
      {"clearFocus", lbClearFocus, Qt::OtherFocusReason, true, 0},
      {"window hidden", lbHideWindow, Qt::ActiveWindowFocusReason, false, 0},
      {"popup menu", lbPopup, Qt::PopupFocusReason, false, 0},
      {"keypad Enter", lbKeypadEnter, Qt::NoFocusReason, false, 1},
  };
  // The row picks the clamped or the kept text and value as a pair, so text and value always come
  // from the same outcome.
  for (const TTypedCase& c : TypedCases) {
    for (const auto& way : ways) {
      QTest::addRow("%s, %s", c.Name, way.Name)
          << c.Typed << way.How << way.Reason << (way.Clamps ? c.Clamped : c.Kept)
          << (way.Clamps ? c.ClampedValue : c.KeptValue) << way.OkClicks;
    }
  }
}

// A typed value is brought into range when the focus moves to another widget of the window,
// and is kept, visible and read as typed, when another window takes over, a popup opens or
// Enter presses the default button.
void TSpinEditTest::leaveField() {
  QFETCH(QString, typed);
  QFETCH(TLeaveBy, how);
  QFETCH(Qt::FocusReason, reason);
  QFETCH(QString, shown);
  QFETCH(int, value);
  QFETCH(int, okClicks);

  // The spy is created before typing, so any click of Ok that typing itself caused would also be
  // counted and make the row fail.
  QSignalSpy okClicked(Dialog->Ok, &QPushButton::clicked);
  QVERIFY(TypeIntoFirst(typed));
  // The recorder starts after typing, so only the focus-outs caused by Leave are recorded.
  TFocusOutRecorder focusOuts(Dialog->First);
  Leave(Dialog.get(), Other.get(), how);
  // A failed check inside Leave only returned from Leave; stopping here keeps the later checks
  // from piling up failures on top of it.
  if (QTest::currentTestFailed()) {
    return;
  }

  // NoFocusReason marks a way that must cause no focus-out, so the expected list is empty; every
  // other way must cause exactly one.
  const QList<Qt::FocusReason> expectedFocusOuts =
      reason == Qt::NoFocusReason ? QList<Qt::FocusReason>{} : QList{reason};
  QCOMPARE(focusOuts.Reasons, expectedFocusOuts);
  if (reason == Qt::NoFocusReason) {
    // Enter leaves the field as it was: focused, and with the cursor where the typing left it.
    QCOMPARE(QApplication::focusWidget(), Dialog->First);
    // The cursor is checked on the spin box's inner line edit: it must sit after the last
    // character, with nothing selected.
    const auto* edit = Dialog->First->findChild<QLineEdit*>();
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), edit->text().size());
  }
  QCOMPARE(okClicked.count(), okClicks);
  QCOMPARE(Dialog->First->text(), shown);
  QCOMPARE(Dialog->First->Value(), value);
}

// ---------------------------------------------------------------------------------------------

void TSpinEditTest::menuBarThenAnotherField_data() {
  // Each row is a list of steps run after Alt has moved the focus to the menu bar, with the text
  // and the focus-out reasons expected at the end.
  QTest::addColumn<QStringList>("then");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QList<Qt::FocusReason>>("focusOuts");

  const Qt::FocusReason menuBar = Qt::MenuBarFocusReason;
  // Clicking the second field takes the focus from the menu bar to another widget of the window,
  // so the typed 9 clamps to 6; the field records no second focus-out.
  QTest::newRow("click on the second field") << QStringList{"click"} << "6" << QList{menuBar};
  QTest::newRow("another window") << QStringList{"other window"} << "9" << QList{menuBar};
  QTest::newRow("another window, back, click")
      << QStringList{"other window", "back", "click"} << "6" << QList{menuBar};
  // Escape gives the focus back to the field, so nothing clamps; only a later Tab does, with a
  // second focus-out.
  QTest::newRow("Escape back to the field") << QStringList{"escape"} << "9" << QList{menuBar};
  QTest::newRow("Escape, then Tab")
      << QStringList{"escape", "tab"} << "6" << QList{menuBar, Qt::TabFocusReason};
}

// Alt moves the focus to the menu bar, with no clamp and no later focus-out of the field; the
// clamp comes when the focus moves on from the menu bar to another widget of the window.
void TSpinEditTest::menuBarThenAnotherField() {
  QFETCH(QStringList, then);
  QFETCH(QString, shown);
  QFETCH(QList<Qt::FocusReason>, focusOuts);

  // 9 is above the field's maximum of 6, so a clamp would show as "6".
  QVERIFY(TypeIntoFirst("9"));
  TFocusOutRecorder recorder(Dialog->First);
  // A lone Alt press and release is expected to give the focus to the menu bar.
  Key(Dialog.get(), Qt::Key_Alt);
  QCOMPARE(QApplication::focusWidget(), Dialog->Menu);
  QCOMPARE(recorder.Reasons, QList{Qt::MenuBarFocusReason});
  QCOMPARE(Dialog->First->text(), "9");

  // Steps run in order: "back" only makes sense after "other window", and "tab" after "escape".
  for (const QString& step : then) {
    if (step == "click") {
      Click(Dialog->Second);
      QCOMPARE(QApplication::focusWidget(), Dialog->Second);
    } else if (step == "other window") {
      QVERIFY(ShowActive(Other.get()));
      QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == Other.get());
      QCOMPARE(Dialog->First->text(), "9");
    } else if (step == "back") {
      QVERIFY(ShowActive(Dialog.get()));
      QCOMPARE(Dialog->First->text(), "9");
    } else if (step == "escape") {
      Key(Dialog.get(), Qt::Key_Escape);
      QCOMPARE(QApplication::focusWidget(), Dialog->First);
    } else if (step == "tab") {
      Key(Dialog.get(), Qt::Key_Tab);
    } else {
      // An unknown step string in a data row fails the row instead of being skipped.
      QFAIL("unknown step");
    }
  }
  QCOMPARE(Dialog->First->text(), shown);
  // The full list of reasons is compared, so an extra focus-out, such as one clamping while the
  // menu bar has the focus, fails the row.
  QCOMPARE(recorder.Reasons, focusOuts);
}

// ---------------------------------------------------------------------------------------------

void TSpinEditTest::stepping_data() {
  // All rows check only the text shown after stepping; the value is the one read from the typed
  // text and then clamped.
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("maxValue");
  QTest::addColumn<int>("increment");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<TStepBy>("how");
  // The argument of stepBy for sbCall, the number of presses otherwise.
  QTest::addColumn<int>("steps");
  QTest::addColumn<QString>("shown");

  QTest::newRow("Up in range") << 100 << 2000 << 100 << "300" << sbUpKey << 1 << "400";
  QTest::newRow("Down in range") << 100 << 2000 << 100 << "300" << sbDownKey << 1 << "200";
  // A page step is ten increments here: 300 + 10 × 100 = 1300, and PageDown gives 300 − 1000 =
  // −700, clamped to 100.
  QTest::newRow("PageUp") << 100 << 2000 << 100 << "300" << sbPageUpKey << 1 << "1300";
  QTest::newRow("PageDown clamps") << 100 << 2000 << 100 << "300" << sbPageDownKey << 1 << "100";
  QTest::newRow("Up to the maximum") << 100 << 2000 << 100 << "1950" << sbUpKey << 1 << "2000";
  QTest::newRow("Up at the maximum") << 100 << 2000 << 100 << "2000" << sbUpKey << 1 << "2000";
  QTest::newRow("Down at the minimum") << 100 << 2000 << 100 << "100" << sbDownKey << 1 << "100";
  // "-" is no number and reads as the minimum 100, so one step up gives 200.
  QTest::newRow("Up from no number") << 100 << 2000 << 100 << "-" << sbUpKey << 1 << "200";
  QTest::newRow("up button") << 100 << 2000 << 100 << "300" << sbUpButton << 1 << "400";
  QTest::newRow("down button") << 100 << 2000 << 100 << "300" << sbDownButton << 1 << "200";

  // From outside the range either direction lands on the nearer bound, the nearest value the
  // field can hold, and the next press steps from there.
  QTest::newRow("Up above the range") << 0 << 6 << 1 << "9" << sbUpKey << 1 << "6";
  QTest::newRow("Down above the range") << 0 << 6 << 1 << "9" << sbDownKey << 1 << "6";
  // The first press brings 9 down to 6, the nearer bound, and the second steps down from there to
  // 5.
  QTest::newRow("Down twice above the range") << 0 << 6 << 1 << "9" << sbDownKey << 2 << "5";
  QTest::newRow("Up twice below the range") << 100 << 2000 << 100 << "0" << sbUpKey << 2 << "200";
  // The first click lands on 6, the maximum; there the up arrow is disabled, so the second click
  // leaves 6.
  QTest::newRow("up button twice above the range") << 0 << 6 << 1 << "9" << sbUpButton << 2 << "6";
  QTest::newRow("Up below the range") << 100 << 2000 << 100 << "0" << sbUpKey << 1 << "100";
  QTest::newRow("Down below the range") << 100 << 2000 << 100 << "0" << sbDownKey << 1 << "100";
  QTest::newRow("PageUp above the range")
      << 100 << 2000 << 100 << "5000" << sbPageUpKey << 1 << "2000";
  QTest::newRow("PageDown above the range")
      << 100 << 2000 << 100 << "5000" << sbPageDownKey << 1 << "2000";
  QTest::newRow("PageUp below the range")
      << 100 << 2000 << 100 << "-5" << sbPageUpKey << 1 << "100";
  QTest::newRow("up button above the range")
      << 100 << 2000 << 100 << "5000" << sbUpButton << 1 << "2000";
  QTest::newRow("down button above the range")
      << 100 << 2000 << 100 << "5000" << sbDownButton << 1 << "2000";
  QTest::newRow("up button below the range")
      << 100 << 2000 << 100 << "0" << sbUpButton << 1 << "100";
  QTest::newRow("down button below the range")
      << 100 << 2000 << 100 << "0" << sbDownButton << 1 << "100";
  QTest::newRow("Up past 32 bits") << 0 << 6 << 1 << "99999999999" << sbUpKey << 1 << "6";
  QTest::newRow("Down past 32 bits") << 0 << 6 << 1 << "99999999999" << sbDownKey << 1 << "6";
  QTest::newRow("Up past 32 bits below")
      << 100 << 2000 << 100 << "-99999999999" << sbUpKey << 1 << "100";
  // 99999999999 reads as INT_MAX, which is inside the full int range, so one step down gives
  // 2147483646.
  QTest::newRow("Down past 32 bits, full range")
      << INT_MIN << INT_MAX << 1 << "99999999999" << sbDownKey << 1 << "2147483646";

  // stepBy itself computes from the value read and clamps; from outside the range any number
  // of steps either way lands on the nearer bound.
  QTest::newRow("stepBy up above the range") << 0 << 6 << 1 << "9" << sbCall << 1 << "6";
  QTest::newRow("stepBy down above the range") << 0 << 6 << 1 << "9" << sbCall << -3 << "6";
  QTest::newRow("stepBy down below the range")
      << 100 << 2000 << 100 << "0" << sbCall << -1 << "100";
  // From 0 below a range of 100 to 2000, even three steps up land on the bound: 100, not 400.
  QTest::newRow("stepBy up below the range") << 100 << 2000 << 100 << "0" << sbCall << 3 << "100";
  // Inside the range the steps add up: 300 + 7 × 100 = 1000.
  QTest::newRow("stepBy many") << 100 << 2000 << 100 << "300" << sbCall << 7 << "1000";
  QTest::newRow("stepBy up from INT_MAX")
      << INT_MIN << INT_MAX << 1 << "2147483647" << sbCall << 1 << "2147483647";
  QTest::newRow("stepBy down from INT_MIN")
      << INT_MIN << INT_MAX << 1 << "-2147483648" << sbCall << -1 << "-2147483648";
  QTest::newRow("stepBy up from INT_MAX, small range")
      << 100 << 2000 << 100 << "2147483647" << sbCall << 1 << "2000";
  QTest::newRow("stepBy down from INT_MIN, small range")
      << 100 << 2000 << 100 << "-2147483648" << sbCall << -1 << "100";
  // 1000000 × 3000 = 3e9 does not fit in an int, so the step has to be worked out wider and then
  // clamped to INT_MAX.
  QTest::newRow("product past 32 bits up")
      << INT_MIN << INT_MAX << 1000000 << "0" << sbCall << 3000 << "2147483647";
  QTest::newRow("product past 32 bits down")
      << INT_MIN << INT_MAX << 1000000 << "0" << sbCall << -3000 << "-2147483648";
  // INT_MAX × INT_MAX is about 2^62 and still fits in 64 bits, together with the start value; the
  // result clamps to INT_MAX.
  QTest::newRow("largest product up")
      << INT_MIN << INT_MAX << INT_MAX << "2147483647" << sbCall << INT_MAX << "2147483647";
  QTest::newRow("largest product down")
      << INT_MIN << INT_MAX << INT_MAX << "-2147483648" << sbCall << INT_MIN << "-2147483648";
}

// Stepping starts from the value read, computes without overflow and clamps. Inside the range
// an arrow is enabled only in its own direction; outside it both bring the value into range.
void TSpinEditTest::stepping() {
  QFETCH(int, minValue);
  QFETCH(int, maxValue);
  QFETCH(int, increment);
  QFETCH(QString, typed);
  QFETCH(TStepBy, how);
  QFETCH(int, steps);
  QFETCH(QString, shown);

  // The range and increment are set before typing, so the typed text is read against them when
  // stepping.
  TSpinEdit* field = Dialog->First;
  field->SetMinValue(minValue);
  field->SetMaxValue(maxValue);
  field->SetIncrement(increment);
  QVERIFY(TypeIntoFirst(typed));
  // Confirms the typed text reached the field unchanged, so the stepping starts from exactly that
  // text.
  QCOMPARE(field->text(), typed);

  if (how == sbCall) {
    // stepBy is the QAbstractSpinBox entry point that keys and arrow buttons also go through;
    // calling it straight checks counts that no press gives.
    field->stepBy(steps);
  } else {
    for (int press = 0; press < steps; ++press) {
      switch (how) {
        case sbUpKey:
          Key(Dialog.get(), Qt::Key_Up);
          break;
        case sbDownKey:
          Key(Dialog.get(), Qt::Key_Down);
          break;
        case sbPageUpKey:
          Key(Dialog.get(), Qt::Key_PageUp);
          break;
        case sbPageDownKey:
          Key(Dialog.get(), Qt::Key_PageDown);
          break;
        case sbUpButton:
          // Clicks the centre of the up arrow's sub-control as the style lays it out.
          Click(field, ButtonCentre(field, QStyle::SC_SpinBoxUp));
          break;
        case sbDownButton:
          Click(field, ButtonCentre(field, QStyle::SC_SpinBoxDown));
          break;
        case sbCall:
          break;
      }
    }
  }
  QCOMPARE(field->text(), shown);
}

// ---------------------------------------------------------------------------------------------

void TSpinEditTest::setValue_data() {
  // Each row sets the value on a field whose range is −5 to 6 and expects the text written for it.
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("shown");

  QTest::newRow("inside") << 3 << "3";
  QTest::newRow("minimum") << -5 << "-5";
  QTest::newRow("maximum") << 6 << "6";
  QTest::newRow("above") << 7 << "6";
  QTest::newRow("below") << -6 << "-5";
  QTest::newRow("INT_MAX") << INT_MAX << "6";
  QTest::newRow("INT_MIN") << INT_MIN << "-5";
}

// SetValue clamps and writes the decimal text, over whatever was typed.
void TSpinEditTest::setValue() {
  QFETCH(int, value);
  QFETCH(QString, shown);

  TSpinEdit* field = Dialog->First;
  field->SetMinValue(-5);
  // The field first holds "1.5", which is no number, so the row checks that SetValue writes over
  // any typed text.
  QVERIFY(TypeIntoFirst("1.5"));
  field->SetValue(value);
  QCOMPARE(field->text(), shown);
  // The value read back must match the text shown, so "6" for INT_MAX reads 6.
  QCOMPARE(field->Value(), shown.toInt());
}

// The window sets the range before the value: a range setter leaves the text as it is, and the
// new range applies when the field is next brought into range.
void TSpinEditTest::rangeSettersKeepTheText() {
  // "50" is outside the range set next, so its survival shows that the range setters left the text
  // alone.
  TSpinEdit* field = Dialog->First;
  QVERIFY(TypeIntoFirst("50"));

  // Setting the minimum first keeps the range non-empty at every step: 100 to 6 is widened to 100
  // to 100, then the maximum becomes 2000.
  field->SetMinValue(100);
  field->SetMaxValue(2000);
  QCOMPARE(field->text(), "50");
  QCOMPARE(field->Value(), 50);

  // Tab moves the focus to another widget of the window, which brings 50 up to the new minimum
  // 100.
  Key(Dialog.get(), Qt::Key_Tab);
  QCOMPARE(field->text(), "100");

  // A text that is no number reads as the minimum in force.
  Dialog->Second->clear();
  // The field has just been cleared, so Value reads the new minimum 4 without any focus change.
  Dialog->Second->SetMinValue(4);
  QCOMPARE(Dialog->Second->Value(), 4);
}

// A field that is not part of the dialog: a minimum above the maximum raises the maximum with it,
// and a maximum below the minimum lowers the minimum, so the range is never empty.
void TSpinEditTest::rangeStaysNonEmpty() {
  TSpinEdit field;
  field.SetMinValue(10);
  field.SetMaxValue(20);
  field.SetMinValue(30);
  QCOMPARE(field.MinValue(), 30);
  QCOMPARE(field.MaxValue(), 30);
  field.SetMaxValue(-3);
  QCOMPARE(field.MinValue(), -3);
  QCOMPARE(field.MaxValue(), -3);
  // With the range down to −3 to −3, any value clamps to −3.
  field.SetValue(5);
  QCOMPARE(field.text(), "-3");
}

// The base class sizes the field for a text it cannot know; ours has room for the widest value.
void TSpinEditTest::sizeHintFitsTheRange() {
  // The width checked is that of the widest value in the range, "-2000000000", measured in the
  // field's own font.
  TSpinEdit field;
  field.SetMinValue(-2000000000);
  QVERIFY(field.sizeHint().width() > field.fontMetrics().horizontalAdvance("-2000000000"));
}

// QTEST_MAIN supplies main, which creates the QApplication and runs each test function, row by
// row.
QTEST_MAIN(TSpinEditTest)
#include "SpinEditTest.moc"
