#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <variant>

#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"
#include "automaton/grid/GridCentre.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/rle/Rle.h"
#include "automaton/session/CensusBook.h"
#include "automaton/survey/RuleSets.h"
#include "platform/SpinEdit.h"
#include "tests/support/BothWindows.h"
#include "tests/support/CensusRuns.h"
#include "ui/AtlasMap.h"
#include "ui/CensusPage.h"
#include "ui/ObjectTexts.h"
#include "ui/RuleTexts.h"
#include "ui/UnitAtlas.h"
#include "ui/UnitObjects.h"

namespace {

// Its soups settle into dozens of kinds of still lifes and oscillators.
constexpr TRuleBounds ManyObjects{2, 4, 3, 5};
// Makes spaceships; its soups settle only when sparse.
constexpr TRuleBounds ShipRule{3, 4, 2, 3};

// The windows with the objects window open on its 図鑑 page, the settings holding a rule.
struct TCensusWindows : TWindows {
  TCensusPage* Page = nullptr;

  bool Open(const TRuleBounds& rule) {
    if (!ShowBoth()) {
      return false;
    }
    Config.SetBounds(rule);
    Main.C4->trigger();
    if (!Main.Objects() || !QTest::qWaitForWindowExposed(Main.Objects())) {
      return false;
    }
    Main.Objects()->PageControl1->setCurrentIndex(1);
    Page = Main.Objects()->TabSheet2;
    return Main.Objects()->PageControl1->currentWidget() == Page;
  }

  // 開始 with this many soups.
  void Start(int soups) {
    Page->SpinEdit1->SetValue(soups);
    QTest::mouseClick(Page->Button1, Qt::LeftButton);
  }

  bool Finished() {
    return QTest::qWaitFor([this] { return !Page->Running(); }, 60000);
  }

  // A census of this many soups of the rule, run to its end.
  bool Census(int soups) {
    Start(soups);
    return Page->Running() && Finished();
  }

  QVariant Data(int row, int column, int role = Qt::DisplayRole) const {
    const QAbstractItemModel* rows = Page->ListView2->model();
    return rows->data(rows->index(row, column), role);
  }
  QString Text(int row, int column) const { return Data(row, column).toString(); }
  // The book's census of the rule at this density and symmetry.
  const TCensusEntry* Kept(const TRuleBounds& rule, int density = 2,
                           TSoupSymmetry symmetry = ssC1) const {
    return Main.Censuses().Find(CensusKeyOf(rule, density, symmetry));
  }
  // The question 開始 asks before it replaces a census, answered.
  bool Answer(QMessageBox::ButtonRole role) {
    QMessageBox* box = Page->ReplaceQuestion();
    if (!box || !QTest::qWaitForWindowExposed(box)) {
      return false;
    }
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == role) {
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([&] { return !Page->ReplaceQuestion(); });
      }
    }
    return false;
  }
  int RowCount() const { return Page->ListView2->model()->rowCount(); }
};

// The living cells a code names, where the board's centre puts them.
TGridPattern Centred(const std::string& code) {
  const std::optional<TDecodedObject> object = DecodeObjectCode(code);
  return object ? CentredOnGrid(object->Cells) : TGridPattern{};
}

}  // namespace

class CensusTest : public QObject {
  Q_OBJECT

 private slots:
  // The page's census is the engine's census of the same soups, one row per code, most
  // numerous first, every figure as the first page writes it, the shares adding up to 100 %.
  void aCensusFillsTheTable() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    QCOMPARE(w.Main.Objects()->PageControl1->tabText(0), QStringLiteral("盤面"));
    QCOMPARE(w.Main.Objects()->PageControl1->tabText(1), QStringLiteral("図鑑"));
    QCOMPARE(w.Page->SpinEdit1->Value(), 10000);
    QCOMPARE(w.Page->Label5->text(), CensusNotTakenText());
    QVERIFY(w.Census(300));

    const TCensus expected = CensusRange(TCensusPage::CensusOptions(ManyObjects, 2), 0, 300);
    const TCensusEntry* kept = w.Kept(ManyObjects);
    QVERIFY(kept && kept->Census == expected);
    QVERIFY(w.Page->ShownSummary() == SummariseCensus(expected, CensusListRows));
    QVERIFY(w.Page->ShownRule() == ManyObjects);
    QCOMPARE(w.Page->Label5->text(),
             CensusSoupsText(expected.Settled, expected.Exploded, expected.Unresolved, 300));
    QCOMPARE(w.Page->ProgressBar1->value(), 300);

    const auto rows = CensusByCount(expected);
    QVERIFY(w.Page->Rows() == rows);
    QVERIFY(rows.size() > 1);
    QCOMPARE(w.RowCount(), static_cast<int>(rows.size()));
    double shares = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const int r = static_cast<int>(row);
      const auto& [code, object] = rows[row];
      TObjectClass shown;
      shown.Kind = object.Kind;
      shown.Period = object.Period;
      shown.Dx = object.Dx;
      shown.Dy = object.Dy;
      QCOMPARE(w.Text(r, 1), ObjectKindText(object.Kind) + "\n" + QString::fromStdString(code));
      QCOMPARE(w.Text(r, 2), ObjectPeriodText(shown));
      QCOMPARE(w.Text(r, 3), ObjectMotionText(shown));
      QCOMPARE(w.Text(r, 4), QString::number(object.Cells));
      QCOMPARE(w.Text(r, 5), QString::number(object.Count));
      if (row > 0) {
        QVERIFY(object.Count <= rows[row - 1].second.Count);
      }
      QVERIFY(w.Text(r, 6).endsWith(QStringLiteral(" %")));
      shares += w.Text(r, 6).chopped(2).toDouble();
      QVERIFY(!w.Data(r, 0, Qt::DecorationRole).value<QPixmap>().isNull());
    }
    // The rows on the screen have their buttons, also once scrolled to.
    QVERIFY(w.Page->PlaceButton(0) && w.Page->CopyButton(0));
    const int last = w.RowCount() - 1;
    QVERIFY(last > 10 && !w.Page->PlaceButton(last));
    w.Page->ListView2->scrollToBottom();
    QVERIFY(w.Page->PlaceButton(last) && w.Page->CopyButton(last));
    // Each share is rounded to 0.005 %.
    QVERIFY2(std::abs(shares - 100) <= 0.005 * static_cast<double>(rows.size()),
             qPrintable(QString::number(shares)));
  }

  // 盤に置く puts the object alone at the board's centre, as one change that Ctrl+Z takes
  // back; コピー puts the same cells on the clipboard with the rule.
  void placingAnObjectIsOneUndoableChange() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    QVERIFY(w.Census(200));
    QVERIFY(!w.Page->Rows().empty());
    const TGridPattern before = LivingCells(TMainForm::Board);
    const std::string code = w.Page->Rows().front().first;
    QVERIFY(Centred(code) != before);

    QTest::mouseClick(w.Page->PlaceButton(0), Qt::LeftButton);
    QCOMPARE(LivingCells(TMainForm::Board), Centred(code));
    QCOMPARE(w.Main.EditNum->text().toInt(), static_cast<int>(Centred(code).size()));
    QVERIFY(ShowAndActivate(w.Main));
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(LivingCells(TMainForm::Board), before);

    QTest::mouseClick(w.Page->CopyButton(0), Qt::LeftButton);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const auto read =
        ReadRle(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY2(std::holds_alternative<TRlePattern>(read), text.constData());
    QVERIFY(std::get<TRlePattern>(read).Bounds == ManyObjects);
    QCOMPARE(LivingCells(std::get<TRlePattern>(read).Board), Centred(code));
    QVERIFY(text.contains(code.c_str()));
  }

  // 中止 stops the census at once; the soups counted so far stay shown, and in the book.
  void stoppingKeepsWhatWasCounted() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    w.Start(CensusSoupsRange.Max);
    QVERIFY(w.Page->Running());
    QVERIFY(!w.Page->Button1->isEnabled());
    QVERIFY(QTest::qWaitFor([&] { return w.Page->ShownSummary().Soups() > 0; }, 20000));
    QTest::mouseClick(w.Page->Button2, Qt::LeftButton);
    QVERIFY(!w.Page->Running());
    const TCensusEntry* kept = w.Kept(ManyObjects);
    QVERIFY(kept && kept->Stopped());
    QVERIFY(kept->Census.Soups() > 0);
    QCOMPARE(w.Page->ShownSummary().Soups(), kept->Census.Soups());
    QVERIFY(w.Page->ShownSummary() == SummariseCensus(kept->Census, CensusListRows));
    QVERIFY(w.Page->Label5->text().contains(QStringLiteral(" / %1").arg(CensusSoupsRange.Max)));
    QVERIFY(w.Page->Button1->isEnabled());
    QVERIFY(!w.Page->Button2->isEnabled());
  }

  // Another rule shows its own census or none; coming back shows the first again, without
  // running it.
  void comingBackToARuleShowsItsCensus() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    QVERIFY(w.Census(100));
    const TCensusSummary first = w.Page->ShownSummary();
    QVERIFY(w.RowCount() > 0);

    w.Config.SetBounds({2, 4, 2, 4});
    QVERIFY(w.Page->ShownRule() == (TRuleBounds{2, 4, 2, 4}));
    QCOMPARE(w.Page->Label5->text(), CensusNotTakenText());
    QCOMPARE(w.RowCount(), 0);

    w.Config.SetBounds(ManyObjects);
    QVERIFY(!w.Page->Running());
    QVERIFY(w.Page->ShownSummary() == first);
    QCOMPARE(w.RowCount(), static_cast<int>(first.Top.size()));

    // Closed and opened again, the window still has it.
    w.Main.Objects()->hide();
    w.Main.C4->trigger();
    QVERIFY(w.Page->ShownSummary() == first);
  }

  // A change of rule while a census runs shows the new rule's census at once, not when the
  // census ends; the census runs on, and its rule shows it again, still running.
  void aRuleChangeWhileACensusRunsShowsTheNewRuleAtOnce() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    w.Start(CensusSoupsRange.Max);
    QVERIFY(QTest::qWaitFor([&] { return w.Page->ShownSummary().Soups() > 0; }, 20000));
    QVERIFY(w.RowCount() > 0);

    const TRuleBounds other{2, 4, 2, 4};
    w.Config.SetBounds(other);
    QVERIFY(w.Page->ShownRule() == other);
    QCOMPARE(w.Page->Label5->text(), CensusNotTakenText());
    QCOMPARE(w.RowCount(), 0);
    QVERIFY(w.Page->Running());
    QVERIFY(!w.Page->Button1->isEnabled());  // one census at a time
    QVERIFY(w.Page->Button2->isEnabled());
    QCOMPARE(w.Page->ProgressBar1->format(),
             CensusOtherRunText(TCensusPage::CensusOptions(ManyObjects, 2)));

    // So does another density, which is another census.
    w.Config.SetBounds(ManyObjects);
    w.Config.SpinEdit5->SetValue(10);
    QCOMPARE(w.Page->ShownOptions().Density, 10);
    QCOMPARE(w.Page->Label5->text(), CensusNotTakenText());

    w.Config.SpinEdit5->SetValue(2);
    QVERIFY(w.Page->ShownRule() == ManyObjects);
    QCOMPARE(w.Page->ProgressBar1->format(), QStringLiteral("%p%"));
    QVERIFY(w.Page->ShownSummary().Soups() > 0);
    QVERIFY(w.RowCount() > 0);
    QTest::mouseClick(w.Page->Button2, Qt::LeftButton);
    QVERIFY(!w.Page->Running());
  }

  // 見本 puts the first soup that left the row's object on the board, as one change that Ctrl+Z
  // takes back; the help line says that the board's wall may change what it does.
  void aSampleSoupGoesOnTheBoard() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    QVERIFY(w.Census(200));
    QVERIFY(w.Page->Label6->text().contains(QStringLiteral("見本")));
    QVERIFY(w.Page->Label6->text().contains(QStringLiteral("壁")));
    const int row = w.RowCount() - 1;  // a rare object, whose first soup is not soup 0
    w.Page->ListView2->scrollToBottom();
    const std::vector<std::uint64_t>& samples = w.Page->Rows()[row].second.Samples;
    QVERIFY(!samples.empty());
    QVERIFY(w.Page->SampleButton(row)->toolTip().contains(QString::number(samples.front())));
    const TGridPattern soup = CentredOnGrid(CensusSoup(w.Page->ShownOptions(), samples.front()));
    const TGridPattern before = LivingCells(TMainForm::Board);
    QVERIFY(soup != before);

    QTest::mouseClick(w.Page->SampleButton(row), Qt::LeftButton);
    QCOMPARE(LivingCells(TMainForm::Board), soup);
    QVERIFY(ShowAndActivate(w.Main));
    QTest::keyClick(w.Keys(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(LivingCells(TMainForm::Board), before);
  }

  // Each symmetry is a census of its own, of symmetric soups, and the page shows the one
  // chosen.
  void eachSymmetryIsACensusOfItsOwn() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    QCOMPARE(w.Page->ComboBox1->count(), SoupSymmetryCount);
    QCOMPARE(w.Page->ComboBox1->currentText(), QStringLiteral("C1"));
    QVERIFY(w.Census(100));
    const TCensusSummary plain = w.Page->ShownSummary();

    w.Page->ComboBox1->setCurrentIndex(ssD2e);
    QCOMPARE(w.Page->ShownOptions().Symmetry, ssD2e);
    QCOMPARE(w.Page->Label5->text(), CensusNotTakenText());
    QVERIFY(w.Page->Label6->text().contains(QStringLiteral("D2_e")));
    QVERIFY(w.Census(100));
    TCensusOptions mirrored = TCensusPage::CensusOptions(ManyObjects, 2);
    mirrored.Symmetry = ssD2e;
    const TCensusEntry* kept = w.Kept(ManyObjects, 2, ssD2e);
    QVERIFY(kept && kept->Census == CensusRange(mirrored, 0, 100));
    QVERIFY(w.Page->ShownSummary() == kept->Summary);
    QVERIFY(!(kept->Summary == plain));
    // 見本 puts the symmetric soup on the board.
    const std::uint64_t soup = w.Page->Rows().front().second.Samples.front();
    QTest::mouseClick(w.Page->SampleButton(0), Qt::LeftButton);
    QCOMPARE(LivingCells(TMainForm::Board), CentredOnGrid(CensusSoup(mirrored, soup)));

    w.Page->ComboBox1->setCurrentIndex(ssC1);
    QVERIFY(w.Page->ShownSummary() == plain);
    QCOMPARE(w.Main.Censuses().Size(), 2u);
  }

  // 中止 keeps the soups from the first on and 続行 counts on from there, to the census of one
  // run; 開始 asks before it replaces a census, and 削除 takes one out.
  void aStoppedCensusCarriesOnAndIsReplacedOnlyWhenAsked() {
    TCensusWindows w;
    QVERIFY(w.Open(ManyObjects));
    const TCensusOptions options = TCensusPage::CensusOptions(ManyObjects, 2);
    w.Start(CensusSoupsRange.Max);
    QVERIFY(!w.Page->Button3->isEnabled());
    std::uint64_t stopped = 0;
    for (int again = 0; again < 2; ++again) {
      QVERIFY(
          QTest::qWaitFor([&] { return w.Page->ShownSummary().Soups() > stopped + 20; }, 20000));
      QTest::mouseClick(w.Page->Button2, Qt::LeftButton);
      const TCensusEntry* kept = w.Kept(ManyObjects);
      QVERIFY(kept && kept->Stopped());
      QVERIFY(kept->Census.Soups() > stopped);
      stopped = kept->Census.Soups();
      QVERIFY(kept->Census == CensusRange(options, 0, stopped));
      QVERIFY(w.Page->ShownSummary() == SummariseCensus(kept->Census, CensusListRows));
      QVERIFY(w.Page->Button3->isEnabled());
      QVERIFY(w.Page->Button4->isEnabled());
      if (again == 0) {
        QTest::mouseClick(w.Page->Button3, Qt::LeftButton);
        QVERIFY(w.Page->Running());
        QVERIFY(!w.Page->Button4->isEnabled());
        QVERIFY(w.Page->ShownSummary().Soups() >= stopped);
        QCOMPARE(w.Page->ProgressBar1->maximum(), CensusSoupsRange.Max);
      }
    }
    const TCensusSummary whole = w.Page->ShownSummary();

    // Asked, and answered キャンセル, 開始 leaves the census as it was.
    w.Start(50);
    QVERIFY(!w.Page->Running());
    QVERIFY(w.Answer(QMessageBox::RejectRole));
    QVERIFY(!w.Page->Running());
    QVERIFY(w.Page->ShownSummary() == whole);
    // Answered 置き換える, it takes a new census in its place.
    w.Start(50);
    QVERIFY(w.Answer(QMessageBox::AcceptRole));
    QVERIFY(w.Page->Running() && w.Finished());
    QCOMPARE(w.Kept(ManyObjects)->Census.Soups(), 50u);

    QTest::mouseClick(w.Page->Button4, Qt::LeftButton);
    QVERIFY(!w.Kept(ManyObjects));
    QCOMPARE(w.Page->Label5->text(), CensusNotTakenText());
    QCOMPARE(w.RowCount(), 0);
    QVERIFY(!w.Page->Button4->isEnabled());
    w.Start(10);  // with no census there, 開始 asks nothing
    QVERIFY(w.Page->Running() && !w.Page->ReplaceQuestion());
    QVERIFY(w.Finished());
  }

  // A rule with births on zero has no objects: one line, and 開始 does nothing.
  void aRuleWithBirthsOnZeroTakesNoCensus() {
    TCensusWindows w;
    QVERIFY(w.Open({2, 4, 0, 3}));
    QCOMPARE(w.Page->Label5->text(), NoObjectsText());
    QVERIFY(!w.Page->Button1->isEnabled());
    w.Page->Button1Click();
    QVERIFY(!w.Page->Running());
    QCOMPARE(w.RowCount(), 0);
    w.Config.SetBounds(ManyObjects);
    QVERIFY(w.Page->Button1->isEnabled());
  }

  // The atlas's tooltip for a rule with a census adds its commonest object and whether it
  // has spaceships; other rules' tooltips are as they were. The soups are filled as the
  // settings' 発生条件 says.
  void theAtlasTellsOfTheCensus() {
    TCensusWindows w;
    QVERIFY(w.Open(ShipRule));
    w.Config.SpinEdit5->SetValue(10);
    QVERIFY(w.Census(200));
    QCOMPARE(w.Page->ShownOptions().Density, 10);
    const TCensusEntry* kept = w.Kept(ShipRule, 10);
    QVERIFY(kept && kept->Census == CensusRange(TCensusPage::CensusOptions(ShipRule, 10), 0, 200));
    w.Main.C3->trigger();
    TAtlasMap* map = w.Main.Atlas()->Map;
    const QString line = CensusTipLine(NoteOfCensus(kept->Census));
    QVERIFY2(line.startsWith(QStringLiteral("図鑑: 最多は 宇宙船 xq")), qPrintable(line));
    QVERIFY(line.endsWith(QStringLiteral("宇宙船あり")));
    QCOMPARE(map->SquareTip(RuleSetIndex(ShipRule)),
             AtlasTip(ShipRule, map->Result(RuleSetIndex(ShipRule))) + "\n" + line);
    const TRuleBounds other{2, 4, 2, 4};
    QCOMPARE(map->SquareTip(RuleSetIndex(other)),
             AtlasTip(other, map->Result(RuleSetIndex(other))));

    TCensusNote note;
    note.Commonest = "xs6_0333";
    note.Count = 812;
    note.Spaceships = true;
    QCOMPARE(CensusTipLine(note),
             QStringLiteral("図鑑: 最多は 静物 xs6_0333 (812 個)、宇宙船あり"));
    note.Spaceships = false;
    QVERIFY(CensusTipLine(note).endsWith(QStringLiteral("宇宙船なし")));
  }
};

QTEST_MAIN(CensusTest)
#include "CensusTest.moc"
