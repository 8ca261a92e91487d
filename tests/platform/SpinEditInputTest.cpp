// Text entering a spin box: typed, from an input method, pasted.

#include "tests/platform/SpinEditFixture.h"

class TSpinEditInputTest : public QObject, protected TSpinEditFixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void typing_data();
  void typing();
  void paste_data();
  void paste();
};

void TSpinEditInputTest::typing_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<TEnterBy>("how");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("entered");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("value");

  const auto row = [](const char* name, const QLocale& locale, TEnterBy how, const char* start,
                      const QString& entered, const char* shown, int value) {
    QTest::newRow(name) << locale << how << QString(start) << entered << QString(shown) << value;
  };
  const QLocale c = QLocale::c();
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  row("digits", c, ebKeys, "", "1234", "1234", 1234);
  row("letters dropped", c, ebKeys, "", "a1b2c", "12", 12);
  row("spaces dropped", c, ebKeys, "", " 4 ", "4", 4);
  row("signs and points kept", c, ebKeys, "", "-+.,5", "-+.,5", 0);
  row("a letter over a selection changes nothing", c, ebKeys, "12", "x", "12", 12);
  row("a digit over a selection replaces it", c, ebKeys, "12", "3", "3", 3);

  // The same characters are taken in every locale, and a decimal is never an integer: a dropped
  // separator would turn 1.5 into 15.
  row("full stop kept in C", c, ebKeys, "", "1.5", "1.5", 0);
  row("comma kept in C", c, ebKeys, "", "1,5", "1,5", 0);
  row("full stop kept in German", german, ebKeys, "", "1.5", "1.5", 0);
  row("comma kept in German", german, ebKeys, "", "1,5", "1,5", 0);
  row("full stop kept in Arabic", arabic, ebKeys, "", "1.5", "1.5", 0);
  row("Arabic decimal separator dropped", arabic, ebKeys, "", QString::fromUtf16(u"1\u066B5"), "15",
      15);
  row("German digits are ASCII", german, ebKeys, "", "1500", "1500", 1500);

  // Full-width digits, signs and points become ASCII as they come in.
  const QString fullwidth1500 = QString::fromUtf16(u"\uFF11\uFF15\uFF10\uFF10");
  row("fullwidth keys", japanese, ebKeys, "", fullwidth1500, "1500", 1500);
  row("fullwidth signs", c, ebKeys, "", QString::fromUtf16(u"\uFF0D\uFF0B\uFF17"), "-+7", 0);
  row("fullwidth minus", c, ebKeys, "", QString::fromUtf16(u"\uFF0D\uFF17"), "-7", -7);
  row("fullwidth points", c, ebKeys, "", QString::fromUtf16(u"\uFF11\uFF0E\uFF0C"), "1.,", 0);
  row("fullwidth digit over a selection", c, ebKeys, "12", QString::fromUtf16(u"\uFF13"), "3", 3);
  row("kana over a selection changes nothing", c, ebKeys, "12", QString::fromUtf16(u"\u3042"), "12",
      12);
  row("Arabic-Indic digit dropped", c, ebKeys, "", QString::fromUtf16(u"\u06631"), "1", 1);
  row("input method commit", japanese, ebCommit, "", fullwidth1500, "1500", 1500);
  row("input method commit over a selection", japanese, ebCommit, "300", fullwidth1500, "1500",
      1500);
  row("input method composition", japanese, ebComposition, "", fullwidth1500, "1500", 1500);
  row("input method commit with kana dropped", japanese, ebCommit, "",
      QString::fromUtf16(u"\uFF11\u3042\uFF15"), "15", 15);
  row("input method kana over a selection changes nothing", japanese, ebCommit, "12",
      QString::fromUtf16(u"\u3042\u3044"), "12", 12);
}

// What comes in is filtered as it comes: digits, signs and the two decimal separators are kept,
// full-width ones as ASCII, and whatever else is dropped; a key or a commit with nothing to
// keep leaves the field as it was. The start text is selected first.
void TSpinEditInputTest::typing() {
  QFETCH(QLocale, locale);
  QFETCH(TEnterBy, how);
  QFETCH(QString, start);
  QFETCH(QString, entered);
  QFETCH(QString, shown);
  QFETCH(int, value);

  QLocale::setDefault(locale);
  Dialog->First->setLocale(locale);
  Dialog->First->SetMaxValue(INT_MAX);
  QVERIFY(TypeIntoFirst(start));
  Dialog->First->selectAll();
  switch (how) {
    case ebKeys:
      Type(Dialog.get(), entered);
      break;
    case ebCommit:
    case ebComposition:
      InputMethod(entered, how == ebComposition);
      break;
  }
  QCOMPARE(Dialog->First->text(), shown);
  QCOMPARE(Dialog->First->Value(), value);
}

void TSpinEditInputTest::paste_data() {
  QTest::addColumn<TPasteBy>("how");
  QTest::addColumn<QString>("start");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("typedAfter");
  QTest::addColumn<QString>("shown");

  // `selected` characters from `cursor` on are selected when the paste comes.
  const struct {
    const char* Name;
    const char* Start;
    int Cursor;
    int Selected;
    QString Pasted;
    const char* TypedAfter;
    const char* Shown;
  } cases[] = {
      {"foreign characters dropped", "", 0, 0, "1a2", "", "12"},
      {"spaces dropped", "", 0, 0, "  -7 \n", "", "-7"},
      {"nothing admitted", "5", 1, 0, "abc", "", "5"},
      {"nothing admitted over a selection", "15", 0, 2, "abc", "", "15"},
      {"nothing admitted over a selection, then a digit", "15", 0, 2, "abc", "9", "9"},
      {"over a selection", "300", 0, 3, "x1500", "", "1500"},
      {"fullwidth digits", "", 0, 0, QString::fromUtf16(u"\uFF11\uFF15\uFF10\uFF10"), "", "1500"},
      {"fullwidth signed over a selection", "300", 0, 3, QString::fromUtf16(u"\uFF0D\uFF11\uFF12"),
       "", "-12"},
      {"other digits dropped", "", 0, 0, QString::fromUtf16(u"\uFF11\u06632"), "", "12"},
      {"decimal separators kept", "", 0, 0, "1.5,0", "", "1.5,0"},
      // The cursor stays after what was kept of the paste: the digit typed next lands there.
      {"into the middle", "16", 1, 0, "x2y", "9", "1296"},
  };
  const struct {
    const char* Name;
    TPasteBy How;
  } ways[] = {
      {"Ctrl+V", pbCtrlV}, {"Shift+Insert", pbShiftInsert}, {"context menu", pbContextMenu}};
  for (const auto& c : cases) {
    for (const auto& way : ways) {
      QTest::addRow("%s, %s", c.Name, way.Name)
          << way.How << QString(c.Start) << c.Cursor << c.Selected << c.Pasted
          << QString(c.TypedAfter) << QString(c.Shown);
    }
  }
}

// What is pasted keeps its admitted characters, in place, and the cursor follows them; a paste
// with nothing to keep leaves the field as it was, selection and all.
void TSpinEditInputTest::paste() {
  QFETCH(TPasteBy, how);
  QFETCH(QString, start);
  QFETCH(int, cursor);
  QFETCH(int, selected);
  QFETCH(QString, pasted);
  QFETCH(QString, typedAfter);
  QFETCH(QString, shown);

  Dialog->First->SetMaxValue(INT_MAX);
  QVERIFY(TypeIntoFirst(start));
  Key(Dialog.get(), Qt::Key_Home);
  for (int i = 0; i < cursor; ++i) {
    Key(Dialog.get(), Qt::Key_Right);
  }
  for (int i = 0; i < selected; ++i) {
    Key(Dialog.get(), Qt::Key_Right, Qt::ShiftModifier);
  }
  QApplication::clipboard()->setText(pasted);
  if (QApplication::clipboard()->text() != pasted) {
    QSKIP("The clipboard does not work on this platform");
  }
  switch (how) {
    case pbCtrlV:
      Key(Dialog.get(), Qt::Key_V, Qt::ControlModifier);
      break;
    case pbShiftInsert:
      Key(Dialog.get(), Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case pbContextMenu: {
      // The menu runs its own loop: its Paste is chosen by its mnemonic once it is open.
      bool chosen = false;
      QTimer::singleShot(0, [&chosen] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          QTest::keyClick(menu, Qt::Key_P);
          chosen = true;
        }
      });
      const QPoint inside(2, 2);
      QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, inside,
                                  Dialog->First->mapToGlobal(inside));
      QApplication::sendEvent(Dialog->First, &menuEvent);
      QVERIFY(chosen);
      QCOMPARE(QApplication::activePopupWidget(), nullptr);
      break;
    }
  }
  Type(Dialog.get(), typedAfter);
  QCOMPARE(Dialog->First->text(), shown);
}

QTEST_MAIN(TSpinEditInputTest)
#include "SpinEditInputTest.moc"
