#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <variant>

#include "automaton/census/Census.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/ObjectTally.h"
#include "automaton/rle/Rle.h"
#include "platform/SpinEdit.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "ui/CensusPage.h"
#include "ui/CensusRows.h"
#include "ui/Daruzive.h"
#include "ui/ObjectTexts.h"
#include "ui/UnitConfig.h"
#include "ui/UnitObjects.h"
#include "view/GridTriangles.h"

namespace {

// Still lifes, oscillators of periods 4 and 12, and a spaceship going left along the bottom.
constexpr TRuleBounds FixtureRule{0, 1, 2, 3};

QString Fixture(const char* name = "objects-0-1-2-3.rle") {
  std::ifstream in(std::string(TRILIFE_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return QString::fromStdString(text.str());
}

// The main window and the settings shown, the fixture pasted in with its rule, and the objects
// window opened from ツール › 物体 and done with its first list.
struct TObjectWindows : TWindows {
  TFormObjects* Objects = nullptr;

  bool Open(const QString& board = Fixture(), const TRuleBounds& rule = FixtureRule) {
    if (!ShowAndActivate(Main)) {
      return false;
    }
    QGuiApplication::clipboard()->setText(board);
    Main.E5Click();
    if (!(Bounds() == rule)) {
      return false;
    }
    Main.C4->trigger();
    Objects = Main.Objects();
    return Objects && QTest::qWaitForWindowExposed(Objects) && Settled();
  }

  bool Settled() {
    return QTest::qWaitFor([this] { return !Objects->Searching(); }, 20000);
  }

  // The first row of this kind holding this many objects, or −1.
  int RowOf(TObjectKind kind, std::size_t count = 1) const {
    const std::vector<TObjectTally>& rows = Objects->Tallies();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const TObjectTally& row) {
      return row.Class.Kind == kind && row.Instances.size() == count;
    });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
  }

  const TObjectTally& Row(int row) const {
    return Objects->Tallies().at(static_cast<std::size_t>(row));
  }

  QPoint RowCentre(int row) const {
    QTableWidget* list = Objects->ListView1;
    return {list->columnViewportPosition(1) + 10,
            list->rowViewportPosition(row) + list->rowHeight(row) / 2};
  }

  void MovePointer(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, Objects->ListView1->viewport()->mapToGlobal(at),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Objects->ListView1->viewport(), &move);
  }

  void LeaveList() {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Objects->ListView1->viewport(), &leave);
  }
};

TGridPattern AllCells(const TObjectTally& row) {
  TGridPattern cells;
  for (const TGridPattern& instance : row.Instances) {
    cells.insert(cells.end(), instance.begin(), instance.end());
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The list shows exactly the tally of the objects FindObjects finds on the board now.
void CompareWithFindObjects(const TObjectWindows& w) {
  const std::vector<TObjectTally> expected =
      TallyObjects(FindObjects(TMainForm::Board, w.Bounds()));
  const std::vector<TObjectTally>& shown = w.Objects->Tallies();
  QCOMPARE(shown.size(), expected.size());
  QCOMPARE(w.Objects->ListView1->rowCount(), static_cast<int>(expected.size()));
  for (std::size_t row = 0; row < expected.size(); ++row) {
    QCOMPARE(shown[row].Key, expected[row].Key);
    QVERIFY(shown[row].Instances == expected[row].Instances);
    QCOMPARE(shown[row].ByWall, expected[row].ByWall);
    const TObjectClass& object = expected[row].Class;
    const auto text = [&](int column) {
      return w.Objects->ListView1->item(static_cast<int>(row), column)->text();
    };
    QCOMPARE(text(1), ObjectKindText(object.Kind));
    QCOMPARE(text(2), ObjectPeriodText(object));
    QCOMPARE(text(3), ObjectMotionText(object));
    QCOMPARE(text(4), ObjectCellsText(object));
    QCOMPARE(text(5), ObjectHeatText(object));
    QCOMPARE(text(6), QString::number(expected[row].Instances.size()));
  }
}

// The command's word for each kind in its CSV.
QString CsvKind(TObjectKind kind) {
  switch (kind) {
    case okStill:
      return QStringLiteral("still");
    case okOscillator:
      return QStringLiteral("oscillator");
    case okSpaceship:
      return QStringLiteral("spaceship");
    case okDies:
      return QStringLiteral("dies");
    case okGrows:
      return QStringLiteral("grows");
    case okNoRepeat:
      break;
  }
  return QStringLiteral("no_repeat");
}

// What trilife-survey --objects prints for the board as 編集 › コピー copies it, one line an
// object, header left out.
QStringList CommandRows(TMainForm& main, const TRuleBounds& rule) {
  main.E4Click();
  QProcess survey;
  survey.start(QStringLiteral(TRILIFE_SURVEY),
               {QStringLiteral("--objects"), QStringLiteral("--rule"),
                QStringLiteral("%1,%2,%3,%4")
                    .arg(rule.LiveLower)
                    .arg(rule.LiveUpper)
                    .arg(rule.EmptyLower)
                    .arg(rule.EmptyUpper)});
  if (!survey.waitForStarted(10000)) {
    return {};
  }
  survey.write(QGuiApplication::clipboard()->text().toUtf8());
  survey.closeWriteChannel();
  if (!survey.waitForFinished(60000) || survey.exitCode() != 0) {
    return {};
  }
  QStringList lines = QString::fromUtf8(survey.readAllStandardOutput())
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lines.isEmpty() ||
      lines.takeFirst() !=
          QStringLiteral("code,kind,period,dx,dy,min_cells,max_cells,heat,x,y,by_wall,rules,speed,"
                         "box_width,box_height,mod,volatility,strict_volatility,cell_periods")) {
    return {};
  }
  return lines;
}

// Whether a list shows a cell's text whole: its column is as wide as the text and the item's
// margins, and the column lies inside the list's viewport.
bool ShowsWhole(const QTableView& list, int row, int column) {
  const QString text = list.model()->index(row, column).data().toString();
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int needed = list.fontMetrics().horizontalAdvance(text) + 2 * margin;
  return list.columnWidth(column) >= needed &&
         list.columnViewportPosition(column) + list.columnWidth(column) <= list.viewport()->width();
}

}  // namespace

class ObjectsTest : public QObject {
  Q_OBJECT

 private slots:
  // ツール › 物体 opens the window after ルール地図, and its rows are the board's objects:
  // the fixture's still lifes, oscillators and spaceship, counted by code.
  void theListIsTheBoardsObjects() {
    TObjectWindows w;
    QVERIFY(w.Open());
    QCOMPARE(w.Main.C1->actions(),
             (QList<QAction*>{w.Main.C2, w.Main.C3, w.Main.C4, w.Main.C5}));
    QCOMPARE(w.Main.C4->text(), QStringLiteral("物体(&O)"));
    QCOMPARE(w.Objects->windowTitle(), QStringLiteral("物体"));
    CompareWithFindObjects(w);

    const int ship = w.RowOf(okSpaceship);
    const int oscillator = w.RowOf(okOscillator, 2);
    QVERIFY(ship >= 0 && oscillator >= 0 && w.RowOf(okStill) >= 0);
    QCOMPARE(w.Objects->ListView1->item(ship, 1)->text(), QStringLiteral("宇宙船"));
    QCOMPARE(w.Objects->ListView1->item(ship, 3)->text(), QStringLiteral("← c/2"));
    QCOMPARE(w.Objects->ListView1->item(oscillator, 1)->text(), QStringLiteral("振動子"));
    QCOMPARE(w.Objects->ListView1->item(oscillator, 6)->text(), QStringLiteral("2"));
    QCOMPARE(w.Objects->Label1->text(),
             ObjectCountText(static_cast<int>(w.Objects->Tallies().size()), 9));
  }

  // Every line the command prints for the same board is an object of a row: the row's code,
  // kind, period and cells, its top-left cell one of the row's, and as many lines as the row
  // counts, those by the wall among them.
  void theListMatchesTheCommand() {
    TObjectWindows w;
    QVERIFY(w.Open());
    for (int generation = 0; generation < 2; ++generation) {
      const QStringList lines = CommandRows(w.Main, w.Bounds());
      QVERIFY(!lines.isEmpty());
      const std::vector<TObjectTally>& rows = w.Objects->Tallies();
      std::vector<int> seen(rows.size(), 0);
      std::vector<int> byWall(rows.size(), 0);
      for (const QString& line : lines) {
        const QStringList field = line.split(QLatin1Char(','));
        QCOMPARE(field.size(), 19);
        const TGridCell topLeft{field[8].toInt(), field[9].toInt()};
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TObjectTally& r) {
          return std::any_of(r.Instances.begin(), r.Instances.end(),
                             [&](const TGridPattern& cells) { return cells.front() == topLeft; });
        });
        QVERIFY2(row != rows.end(), qPrintable(line));
        const TObjectClass& object = row->Class;
        QCOMPARE(field[0], QString::fromStdString(object.Code));
        QCOMPARE(field[1], CsvKind(object.Kind));
        QCOMPARE(field[2].toInt(), object.Period);
        QCOMPARE(field[5].toInt(), object.MinCells);
        QCOMPARE(field[6].toInt(), object.MaxCells);
        QCOMPARE(field[7],
                 HasCycle(object.Kind) ? QString::number(object.Heat, 'f', 3) : QString());
        const auto index = static_cast<std::size_t>(row - rows.begin());
        ++seen[index];
        byWall[index] += field[10] == QStringLiteral("1") ? 1 : 0;
      }
      for (std::size_t row = 0; row < rows.size(); ++row) {
        QCOMPARE(seen[row], static_cast<int>(rows[row].Instances.size()));
        QCOMPARE(byWall[row], rows[row].ByWall);
      }
      w.Main.N4Click();
      QVERIFY(w.Settled());
    }
  }

  // After one generation the spaceship's row holds its cells one step further on.
  void theListFollowsAGeneration() {
    TObjectWindows w;
    QVERIFY(w.Open());
    const int ship = w.RowOf(okSpaceship);
    QVERIFY(ship >= 0);
    const TGridPattern before = w.Objects->Tallies()[static_cast<std::size_t>(ship)].Instances[0];
    w.Main.N4Click();
    QVERIFY(w.Objects->Searching() || w.Objects->Tallies().empty() ||
            w.Objects->Tallies()[static_cast<std::size_t>(ship)].Instances[0] == before);
    QVERIFY(w.Settled());
    CompareWithFindObjects(w);
    const int moved = w.RowOf(okSpaceship);
    QVERIFY(moved >= 0);
    QVERIFY(w.Objects->Tallies()[static_cast<std::size_t>(moved)].Instances[0] != before);
  }

  // Hovering over a row outlines all of its objects on the board, in black lines over the
  // glyphs; leaving the list takes the outline away and the board is drawn as before.
  void hoveringARowOutlinesItsObjects() {
    TObjectWindows w;
    QVERIFY(w.Open());
    const int row = w.RowOf(okOscillator, 2);
    QVERIFY(row >= 0);
    const TGridPattern expected = AllCells(w.Objects->Tallies()[static_cast<std::size_t>(row)]);
    QCOMPARE(w.Objects->Tallies()[static_cast<std::size_t>(row)].Instances.size(), 2u);

    const QImage plain = w.Main.ClientArea()->grab().toImage();
    w.MovePointer(w.RowCentre(row));
    QVERIFY(w.Main.Outline() == expected);
    const QImage outlined = w.Main.ClientArea()->grab().toImage();
    for (const TPixelSegment& segment : OutlineSegments(expected)) {
      const QPoint middle((segment.From.X + segment.To.X) / 2, (segment.From.Y + segment.To.Y) / 2);
      QCOMPARE(outlined.pixelColor(middle), QColor(Qt::black));
      QVERIFY(plain.pixelColor(middle) != QColor(Qt::black));
    }

    // Another row outlines its own objects.
    const int still = w.RowOf(okStill);
    w.MovePointer(w.RowCentre(still));
    QVERIFY(w.Main.Outline() == AllCells(w.Objects->Tallies()[static_cast<std::size_t>(still)]));

    w.LeaveList();
    QVERIFY(w.Main.Outline().empty());
    QCOMPARE(w.Main.ClientArea()->grab().toImage(), plain);

    // Hidden, the window outlines nothing.
    w.MovePointer(w.RowCentre(row));
    QVERIFY(!w.Main.Outline().empty());
    w.Objects->hide();
    QVERIFY(w.Main.Outline().empty());
  }

  // The columns are as wide as their widest figure: a large oscillator's cells on the first
  // page, a count of seven digits on the 図鑑 page; the window can be resized, and its list
  // with it.
  void everyFigureShowsWhole() {
    TObjectWindows w;
    QVERIFY(w.Open(Fixture("objects-wide-2-5-3-4.rle"), {2, 5, 3, 4}));
    QTableWidget* list = w.Objects->ListView1;
    QVERIFY(list->rowCount() > 0);
    QVERIFY(ObjectCellsText(w.Row(0).Class).size() >= 9);
    for (int row = 0; row < list->rowCount(); ++row) {
      for (int column = 1; column < list->columnCount(); ++column) {
        QTRY_VERIFY2(ShowsWhole(*list, row, column), qPrintable(list->item(row, column)->text()));
      }
    }

    w.Objects->PageControl1->setCurrentIndex(1);
    TCensusPage* page = w.Objects->TabSheet2;
    auto* rows = dynamic_cast<TCensusRows*>(page->ListView2->model());
    QVERIFY(rows);
    rows->SetRows({{"xs6_0333", TCensusObject{okStill, 1, 0, 0, 6, 1409731, {}}}}, 1409731);
    for (int column = TCensusRows::coPeriod; column < TCensusRows::coButtons; ++column) {
      QTRY_VERIFY2(ShowsWhole(*page->ListView2, 0, column),
                   qPrintable(rows->index(0, column).data().toString()));
    }
    QVERIFY(page->rect().contains(page->ListView2->geometry()));

    w.Objects->PageControl1->setCurrentIndex(0);
    QVERIFY(w.Objects->minimumWidth() < w.Objects->maximumWidth());
    w.Objects->resize(w.Objects->PagesSize());
    QTRY_COMPARE(w.Objects->ScrollBox1->widget()->size(), w.Objects->PagesSize());
    const int height = list->height();
    w.Objects->resize(w.Objects->size() + QSize(40, 120));
    QTRY_COMPARE(list->height(), height + 120);
  }

  // From the keyboard: the arrow keys choose a row, outlined on the board as a hovered one
  // is, and Ctrl+C copies its object; Tab and Shift+Tab leave the list; Ctrl+Tab and
  // Ctrl+Shift+Tab turn the pages from any control; Esc closes the window.
  void theKeysWorkTheWindow() {
    TObjectWindows w;
    QVERIFY(w.Open());
    QVERIFY(ShowAndActivate(*w.Objects));
    QWindow* keys = w.Objects->windowHandle();
    QTableWidget* list = w.Objects->ListView1;
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Down);
    const QModelIndexList chosen = list->selectionModel()->selectedRows();
    QCOMPARE(chosen.size(), 1);
    const int row = chosen.front().row();
    QVERIFY(!w.Main.Outline().empty());
    QVERIFY(w.Main.Outline() == AllCells(w.Row(row)));
    // The pointer over another row outlines that one, and leaving gives the chosen one back.
    const int other = row == 0 ? 1 : 0;
    w.MovePointer(w.RowCentre(other));
    QVERIFY(w.Main.Outline() == AllCells(w.Row(other)));
    w.LeaveList();
    QVERIFY(w.Main.Outline() == AllCells(w.Row(row)));

    QGuiApplication::clipboard()->setText(QStringLiteral("none"));
    QTest::keyClick(keys, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied != QStringLiteral("none"));
    w.Objects->CopyRow(row);
    QCOMPARE(copied, QGuiApplication::clipboard()->text());

    QTest::keyClick(keys, Qt::Key_Tab);
    QVERIFY(!list->hasFocus());
    list->setFocus();
    QTest::keyClick(keys, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!list->hasFocus());
    QCOMPARE(list->selectionModel()->selectedRows(), chosen);

    QTabWidget* pages = w.Objects->PageControl1;
    const int count = pages->count();
    QVERIFY(count >= 2);
    list->setFocus();
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 1);
    w.Objects->TabSheet2->SpinEdit1->setFocus();
    QTRY_VERIFY(w.Objects->TabSheet2->SpinEdit1->hasFocus());
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 2 % count);
    QTest::keyClick(keys, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 1);
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 0);

    pages->setCurrentIndex(1);
    w.Objects->TabSheet2->SpinEdit1->setFocus();
    QTRY_VERIFY(w.Objects->TabSheet2->SpinEdit1->hasFocus());
    QTest::keyClick(keys, Qt::Key_Escape);
    QVERIFY(!w.Objects->isVisible());
    QVERIFY(w.Main.Outline().empty());
  }

  // A row with no cycle (two triangles side by side, which die under the fixture's rule) shows
  // its kind but no period, motion, cells or heat, which would look like figures of a cycle.
  void aRowWithNoCycleShowsNoFigures() {
    TObjectWindows w;
    QVERIFY(w.Open());
    QGuiApplication::clipboard()->setText(QStringLiteral("x = 2, y = 1\n2o!\n"));
    w.Main.E5Click();
    QVERIFY(w.Settled());
    const int row = w.RowOf(okDies);
    QVERIFY(row >= 0);
    QCOMPARE(w.Objects->ListView1->item(row, 1)->text(), QStringLiteral("消滅"));
    for (int column = 2; column <= 5; ++column) {
      QCOMPARE(w.Objects->ListView1->item(row, column)->text(), QString());
    }
    QCOMPARE(w.Objects->ListView1->item(row, 6)->text(), QStringLiteral("1"));
  }

  // A rule that gives births on zero neighbours has no separate objects: one line, no rows.
  void aRuleWithBirthsOnZeroListsNothing() {
    TObjectWindows w;
    QVERIFY(w.Open());
    QVERIFY(w.Objects->ListView1->rowCount() > 0);
    w.Config.SetBounds({2, 4, 0, 3});
    QCOMPARE(w.Objects->Label1->text(), NoObjectsText());
    QCOMPARE(w.Objects->ListView1->rowCount(), 0);
    QVERIFY(!w.Objects->Searching());
    w.Main.N4Click();
    QCOMPARE(w.Objects->ListView1->rowCount(), 0);
    w.Config.SetBounds(FixtureRule);
    QVERIFY(w.Settled());
    QVERIFY(w.Objects->ListView1->rowCount() > 0);
  }

  // コピー in a row's menu copies its first object alone with the rule; pasted back, it
  // stands at the board's centre, each triangle the same way up, and is the same object.
  void aCopiedObjectPastesBackAtTheCentre() {
    TObjectWindows w;
    QVERIFY(w.Open());
    const int row = w.RowOf(okSpaceship);
    QVERIFY(row >= 0);
    const TGridPattern ship = w.Objects->Tallies()[static_cast<std::size_t>(row)].Instances[0];
    emit w.Objects->ListView1->customContextMenuRequested(w.RowCentre(row));
    QVERIFY(w.Objects->PopupMenu1->isVisible());
    QCOMPARE(w.Objects->PopupMenu1->actions(), QList<QAction*>{w.Objects->Copy1});
    QCOMPARE(w.Objects->Copy1->text(), QStringLiteral("コピー(&C)"));
    w.Objects->Copy1->trigger();
    w.Objects->PopupMenu1->close();

    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const auto read =
        ReadRle(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY2(std::holds_alternative<TRlePattern>(read), text.constData());
    const TRlePattern& pasted = std::get<TRlePattern>(read);
    QVERIFY(pasted.Bounds && *pasted.Bounds == FixtureRule);
    const TGridPattern cells = LivingCells(pasted.Board);
    QCOMPARE(cells.size(), ship.size());
    const int dx = cells[0].X - ship[0].X;
    const int dy = cells[0].Y - ship[0].Y;
    QCOMPARE((dx + dy) % 2, 0);
    for (std::size_t cell = 0; cell < ship.size(); ++cell) {
      QCOMPARE(cells[cell], (TGridCell{ship[cell].X + dx, ship[cell].Y + dy}));
    }
    QVERIFY(std::abs(cells[0].Y - BoardGridHeight / 2) <= 2);
    QVERIFY(std::abs(cells[0].X - BoardGridWidth / 2) <= 3);
    const std::vector<TBoardObject> found = FindObjects(pasted.Board, FixtureRule);
    QCOMPARE(found.size(), 1u);
    QCOMPARE(found[0].Class.Code, w.Row(row).Key);
  }
};

QTEST_MAIN(ObjectsTest)
#include "ObjectsTest.moc"
