#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <variant>

#include "automaton/rle/Rle.h"
#include "platform/LabeledEdit.h"
#include "platform/SpinEdit.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "tests/support/WindowBoard.h"
#include "ui/Daruzive.h"
#include "ui/ObjectShare.h"
#include "ui/UnitConfig.h"

namespace {

using board_checks::BoardDifference;

QString Clipboard() {
  return QGuiApplication::clipboard()->text();
}

void SetClipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

// Both boards hold the same living triangles, and `pasted` only csAlive for them.
bool SameLivingAsPasted(const TBoard& original, const TBoard& pasted) {
  for (TLayer layer : {lyDown, lyUp}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        const TCellRef cell{layer, col, row};
        const TCellState expected = IsLiving(CellAt(original, cell)) ? csAlive : csEmpty;
        if (CellAt(pasted, cell) != expected) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

class ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl+C writes the whole board with the bounds as they stand now; Ctrl+V of that text
  // after the board has changed gives it back, newborns as alive, as one step of undo.
  void aCopiedBoardPastesBackTheSame() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    w.Main.Timer1Timer();  // newborns, which the text writes as living
    w.Config.SpinEdit1->SetValue(1);
    w.Config.SpinEdit2->SetValue(5);
    const TBoard copied = TMainForm::Board;
    QTest::keyClick(w.Keys(), Qt::Key_C, Qt::ControlModifier);
    const QString text = Clipboard();
    // The place first, where other programs read it.
    QVERIFY2(text.startsWith(QStringLiteral("#CXRLE Pos=-28,-14\n#C trilife ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(", generation 1\n")));
    QVERIFY(
        text.contains(QStringLiteral("x = 56, y = 28, rule = R2,C2,S1-4,B2-3,N@055880L:P56,28")));
    QVERIFY(board_checks::SameCurrentPlanes(TMainForm::Board, copied));  // copying changes nothing

    QTest::keyClick(w.Keys(), Qt::Key_Return);  // Create: another board
    w.Config.SpinEdit1->SetValue(2);
    QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(SameLivingAsPasted(copied, TMainForm::Board));
    QCOMPARE(board_checks::InvariantViolation(TMainForm::Board), std::string());
    QVERIFY(w.Bounds() == (TRuleBounds{1, 5, 2, 4}));  // the text's rule is in the fields
    QCOMPARE(w.Main.EditNum->text(), QString::number(board_checks::CountLiving(copied)));

    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!SameLivingAsPasted(copied, TMainForm::Board));
  }

  // 編集's second copy writes the rule as the browser viewer reads it, and pastes back the same;
  // the objects' copies follow the notation of the board's last copy.
  void theSecondCopyWritesTheViewersNotation() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    const QList<QAction*> items = w.Main.E1->actions();
    QCOMPARE(items.indexOf(w.Main.E6), items.indexOf(w.Main.E4) + 1);
    QCOMPARE(w.Main.E6->text(), QStringLiteral("B/S 表記でコピー"));
    w.Config.SpinEdit1->SetValue(1);
    w.Config.SpinEdit2->SetValue(5);
    const TBoard copied = TMainForm::Board;
    QTest::keyClick(w.Keys(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString text = Clipboard();
    QVERIFY2(text.startsWith(QStringLiteral("#CXRLE Pos=-28,-14\n#C trilife ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nx = 56, y = 28, rule = B23/S1234LI:P56,28\n")),
             qPrintable(text));

    QTest::keyClick(w.Keys(), Qt::Key_Return);
    w.Config.SpinEdit1->SetValue(2);
    QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(SameLivingAsPasted(copied, TMainForm::Board));
    QVERIFY(w.Bounds() == (TRuleBounds{1, 5, 2, 4}));

    const TGridPattern one = {{1, 0}};
    CopyObjectRle(one, okStill, "xs1_1", w.Bounds());
    QVERIFY2(Clipboard().contains(QStringLiteral("rule = B23/S1234LI:P56,28\n")),
             qPrintable(Clipboard()));
    QTest::keyClick(w.Keys(), Qt::Key_C, Qt::ControlModifier);
    CopyObjectRle(one, okStill, "xs1_1", w.Bounds());
    QVERIFY2(Clipboard().contains(QStringLiteral("rule = R2,C2,S1-4,B2-3,N@055880L:P56,28\n")),
             qPrintable(Clipboard()));
  }

  // A pattern from another program: smaller, centred, its rule written into the bounds.
  void aSmallPatternIsCentredAndItsRuleTaken() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    SetClipboard(
        QStringLiteral("#N from elsewhere\nx = 2, y = 1, rule = R2,C2,S3,B2..4,"
                       "N@055880L\n2o!\n"));
    QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(board_checks::CountLiving(TMainForm::Board), 2);
    // The top-left at grid x 27, y 14 (interior row 15, odd): the ▲ of column 14 and the ▼
    // of column 15.
    QCOMPARE(int{CellAt(TMainForm::Board, {lyUp, 14, 15})}, int{csAlive});
    QCOMPARE(int{CellAt(TMainForm::Board, {lyDown, 15, 15})}, int{csAlive});
    QVERIFY(w.Bounds() == (TRuleBounds{3, 4, 2, 5}));
  }

  // Refused text changes neither the board nor the bounds, and one box says why and where.
  void aRefusedPasteChangesNothingAndSaysWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");
    QTest::newRow("not RLE") << "hello"
                             << "RLE ではありません";
    QTest::newRow("another family") << "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!"
                                    << "R2,C2,S<counts>,B<counts>,N@055880L";
    QTest::newRow("the viewer's outer six") << "x = 1, y = 1, rule = B2/S23LO\no!"
                                            << "B<digits>/S<digits>LI";
    QTest::newRow("hexagonal") << "x = 1, y = 1, rule = B2/S34H\no!"
                               << "このプログラムでは動かない規則です";
    QTest::newRow("too large") << "x = 57, y = 1\n57o!"
                               << "56 × 28 より大きい";
    QTest::newRow("an unknown character") << "x = 3, y = 1\nozo!"
                                          << "(2 行 2 文字目で";
    QTest::newRow("placed off the grid") << "#CXRLE Pos=27,0\nx = 2, y = 1\n2o!"
                                         << "盤面の 56 × 28 からはみ出します";
    QTest::newRow("a count too large") << "x = 1, y = 1\n1000001o!"
                                       << "繰り返しの数が大きすぎます (1,000,000 まで)";
    QTest::newRow("too long") << QString(int(RleMaxText) + 1, QLatin1Char('b'))
                              << "長すぎます (1 MB まで)";
  }
  void aRefusedPasteChangesNothingAndSaysWhy() {
    QFETCH(QString, text);
    QFETCH(QString, says);
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    w.Config.SpinEdit4->SetValue(5);
    const TBoard before = TMainForm::Board;
    const TRuleBounds bounds = w.Bounds();
    SetClipboard(text);
    QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(BoardDifference(TMainForm::Board, before), std::string());
    QVERIFY(w.Bounds() == bounds);
    QVERIFY(!w.Main.E2->isEnabled());  // nothing to undo
    const QList<QMessageBox*> boxes =
        w.Main.findChildren<QMessageBox*>(QStringLiteral("PasteRefused"));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first()->text().contains(says), qPrintable(boxes.first()->text()));
    QVERIFY(boxes.first()->text().contains(QStringLiteral(" 行 ")));
    // It blocks nothing: the board takes the next key, and a second refusal uses the same box.
    QVERIFY(!boxes.first()->isModal());
    QTest::keyClick(w.Keys(), Qt::Key_F6);
    QCOMPARE(w.Count(), 1);
    QTest::keyClick(w.Keys(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.Main.findChildren<QMessageBox*>(QStringLiteral("PasteRefused")).size(), 1);
    boxes.first()->close();
  }

  // In the settings window Ctrl+C copies the field's text, not the board.
  void ctrlCInTheSettingsWindowCopiesTheField() {
    TWindows w;
    QVERIFY(ShowAndActivate(w.Main));
    SetClipboard(QStringLiteral("before"));
    w.Main.C2->trigger();
    QVERIFY(QTest::qWaitFor([&] { return w.Config.isActiveWindow(); }));
    w.Config.SpinEdit2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Config.SpinEdit2));
    w.Config.SpinEdit2->selectAll();
    QTest::keyClick(w.Config.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("4"));
  }
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
