#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <variant>

#include "automaton/grid/GridCentre.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/rle/Rle.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "tests/support/BothWindows.h"
#include "ui/Daruzive.h"
#include "ui/ObjectTexts.h"
#include "ui/SearchPage.h"
#include "ui/SearchRows.h"
#include "ui/SearchTexts.h"
#include "ui/UnitObjects.h"

namespace {

// Its spaceship of period 2, xq2_2105, flies one step along a row every period.
constexpr TRuleBounds ShipRule{0, 1, 2, 3};

// The windows with the objects window open on its 探索 page, the settings holding a rule.
struct TSearchWindows : TWindows {
  TSearchPage* Page = nullptr;

  bool Open(const TRuleBounds& rule) {
    if (!ShowBoth()) {
      return false;
    }
    Config.SetBounds(rule);
    Main.C4->trigger();
    if (!Main.Objects() || !QTest::qWaitForWindowExposed(Main.Objects())) {
      return false;
    }
    Page = Main.Objects()->TabSheet3;
    if (!Page) {
      return false;
    }
    Main.Objects()->PageControl1->setCurrentWidget(Page);
    return Main.Objects()->PageControl1->tabText(2) == QStringLiteral("探索");
  }

  // The fields, then 開始.
  void Start(int period, int dx, int dy, int width, int height) {
    Page->SpinEdit2->SetValue(period);
    Page->SpinEdit3->SetValue(dx);
    Page->SpinEdit4->SetValue(dy);
    Page->SpinEdit5->SetValue(width);
    Page->SpinEdit6->SetValue(height);
    QTest::mouseClick(Page->Button3, Qt::LeftButton);
  }

  bool Finished() {
    return QTest::qWaitFor([this] { return !Page->Running(); }, 60000);
  }

  QString Text(int row, int column) const {
    const QAbstractItemModel* rows = Page->ListView3->model();
    return rows->data(rows->index(row, column)).toString();
  }
};

// The living cells a code names, where the board's centre puts them.
TGridPattern Centred(const std::string& code) {
  const std::optional<TDecodedObject> object = DecodeObjectCode(code);
  return object ? CentredOnGrid(object->Cells) : TGridPattern{};
}

// A pattern as it stands after a symmetry, moved back to the grid's corner.
TGridPattern Normalised(TGridPattern cells, int symmetry = 0) {
  cells = Transform(cells, symmetry);
  Normalise(cells);
  return cells;
}

}  // namespace

class SearchTest : public QObject {
  Q_OBJECT

 private slots:
  // A search for the ships of period 2 that move (2, 0) finds the rule's c/2 ship under the
  // rule in the settings, each row as the 図鑑 page writes it with the rules it works in, and
  // proves there are no more in the box. 盤に置く puts it alone at the board's centre, one
  // change that Ctrl+Z takes back; コピー and Ctrl+C put it on the clipboard with the rule.
  void aSearchFindsTheKnownShip() {
    TSearchWindows w;
    QVERIFY(w.Open(ShipRule));
    QCOMPARE(w.Page->Label13->text(), SearchNotStartedText());
    QCOMPARE(w.Page->Label7->text(), SearchRuleText(ShipRule));
    w.Start(2, 2, 0, 8, 6);
    QVERIFY(w.Page->Running());
    QVERIFY(!w.Page->Button3->isEnabled() && w.Page->Button4->isEnabled());
    QVERIFY(w.Finished());
    QCOMPARE(w.Page->State().Outcome, soNone);
    QCOMPARE(w.Page->Label13->text(), SearchStateText(w.Page->State()));

    const std::vector<TSearchResult>& rows = w.Page->Rows();
    QVERIFY(!rows.empty());
    QCOMPARE(w.Page->ListView3->model()->rowCount(), static_cast<int>(rows.size()));
    int ship = -1;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const TSearchResult& result = rows[row];
      const int r = static_cast<int>(row);
      QVERIFY(result.Rule == ShipRule);
      QCOMPARE(result.Class.Kind, okSpaceship);
      QCOMPARE(result.Class.Period, 2);
      QVERIFY(result.Range.Admits(ShipRule));
      QCOMPARE(w.Text(r, TSearchRows::coKind), CensusKindText(okSpaceship, result.Class.Code));
      QCOMPARE(w.Text(r, TSearchRows::coMotion), ObjectMotionText(result.Class));
      QCOMPARE(w.Text(r, TSearchRows::coCells), QString::number(result.Class.MinCells));
      QCOMPARE(w.Text(r, TSearchRows::coRange), RuleRangeText(result.Range));
      if (result.Class.Code == "xq2_2105") {
        ship = r;
      }
    }
    QVERIFY(ship >= 0);
    QCOMPARE(w.Text(ship, TSearchRows::coMotion).right(3), QStringLiteral("c/2"));

    const TGridPattern before = LivingCells(TMainForm::Board);
    QVERIFY(w.Page->PlaceButton(ship));
    QTest::mouseClick(w.Page->PlaceButton(ship), Qt::LeftButton);
    QCOMPARE(LivingCells(TMainForm::Board), Centred("xq2_2105"));
    QVERIFY(ShowAndActivate(w.Main));
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(LivingCells(TMainForm::Board), before);

    QTest::mouseClick(w.Page->CopyButton(ship), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    const QByteArray text = copied.toUtf8();
    const auto read =
        ReadRle(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY2(std::holds_alternative<TRlePattern>(read), text.constData());
    QVERIFY(std::get<TRlePattern>(read).Bounds == ShipRule);
    QCOMPARE(LivingCells(std::get<TRlePattern>(read).Board), Centred("xq2_2105"));
    QGuiApplication::clipboard()->setText(QStringLiteral("none"));
    QVERIFY(ShowAndActivate(*w.Main.Objects()));
    w.Page->ListView3->selectRow(ship);
    QTest::keyClick(w.Main.Objects()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }

  // The symmetries offered are those that keep the motion; a symmetric search lists only
  // patterns that the symmetry takes to themselves. A box too small for anything says none.
  void symmetryAndNone() {
    TSearchWindows w;
    QVERIFY(w.Open({2, 4, 2, 4}));
    w.Page->SpinEdit3->SetValue(2);
    w.Page->SpinEdit4->SetValue(0);
    QComboBox* symmetry = w.Page->ComboBox1;
    QVERIFY(symmetry->count() > 1);
    QCOMPARE(symmetry->itemText(0), QStringLiteral("なし"));
    for (int item = 1; item < symmetry->count(); ++item) {
      QVERIFY(SymmetryKeepsMotion(symmetry->itemData(item).toInt(), 2, 0));
    }
    w.Page->SpinEdit3->SetValue(0);
    QVERIFY(symmetry->count() > 4);
    const int mirror = symmetry->findText(QStringLiteral("鏡映 軸 90°"));
    QVERIFY(mirror > 0);
    symmetry->setCurrentIndex(mirror);
    const int chosen = symmetry->currentData().toInt();
    w.Start(1, 0, 0, 6, 4);
    QCOMPARE(w.Page->Query(w.Bounds()).Symmetry, chosen);
    QVERIFY(w.Finished());
    QVERIFY(!w.Page->Rows().empty());
    for (const TSearchResult& result : w.Page->Rows()) {
      QCOMPARE(result.Class.Kind, okStill);
      QVERIFY(Normalised(result.Cells, chosen) == Normalised(result.Cells));
    }

    symmetry->setCurrentIndex(0);
    w.Start(2, 2, 0, 2, 2);
    QVERIFY(w.Finished());
    QCOMPARE(w.Page->State().Outcome, soNone);
    QVERIFY(w.Page->Rows().empty());
    QCOMPARE(w.Page->Label13->text(), SearchStateText(w.Page->State()));

    // A motion that would turn the triangles over is not searched.
    w.Page->SpinEdit3->SetValue(1);
    QVERIFY(!w.Page->Button3->isEnabled());
    QCOMPARE(w.Page->Label13->text(), SearchOddMotionText());
  }

  // 中止 stops a long search at once, keeping what it found; the board's ticks come while the
  // solver runs.
  void stopStopsTheSolverWhileTheTicksGoOn() {
    TSearchWindows w;
    QVERIFY(w.Open({2, 3, 2, 3}));
    w.Main.Timer1->SetInterval(100);
    w.Start(6, 2, 0, 40, 30);
    QVERIFY(w.Page->Running());
    const qlonglong count = w.Count();
    w.Main.N2Click();
    QVERIFY(QTest::qWaitFor([&] { return w.Count() >= count + 3; }, 10000));
    QVERIFY(w.Page->Running());
    QTest::mouseClick(w.Page->Button4, Qt::LeftButton);
    QVERIFY(!w.Page->Button4->isEnabled());
    // At once, though the page only sees it at its next poll; the bound is for a slow machine.
    QVERIFY(QTest::qWaitFor([&] { return !w.Page->Running(); }, 5000));
    w.Main.N3Click();
    QCOMPARE(w.Page->State().Outcome, soCancelled);
    QCOMPARE(w.Page->Label13->text(), SearchStateText(w.Page->State()));
    QVERIFY(w.Page->Button3->isEnabled() && !w.Page->Button4->isEnabled());
  }

  // A rule with births on zero has no objects: one line, and 開始 does nothing.
  void aRuleWithBirthsOnZeroSearchesNothing() {
    TSearchWindows w;
    QVERIFY(w.Open({2, 4, 0, 3}));
    QCOMPARE(w.Page->Label13->text(), NoObjectsText());
    QVERIFY(!w.Page->Button3->isEnabled());
    w.Page->Button3Click();
    QVERIFY(!w.Page->Running());
    w.Config.SetBounds(ShipRule);
    QVERIFY(w.Page->Button3->isEnabled());
    QCOMPARE(w.Page->Label7->text(), SearchRuleText(ShipRule));
  }
};

QTEST_MAIN(SearchTest)
#include "SearchTest.moc"
