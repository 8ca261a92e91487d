/*
 * Builds the 盤面 page of the objects window and keeps its table in step with the boards it is
 * given. SetBoard starts a background search tagged with a serial. The search's callback queues
 * TakeResult onto the window's thread, which accepts only the result matching the latest serial,
 * then rewrites the table in place with pictures cached by object key. Pointer moves, selection
 * changes and refreshes all end in HoverAt, which outlines the row under the pointer or else the
 * chosen row. StopListing drops the search and the outline whenever the list leaves the screen.
 */
#include "ui/UnitObjects.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "automaton/objects/ObjectClass.h"
#include "platform/EventHandler.h"
#include "platform/WindowFont.h"
#include "ui/ColumnFit.h"
#include "ui/ObjectShare.h"
#include "ui/ObjectTexts.h"
#include "view/ObjectDrawing.h"

namespace {

// Indexes both Columns and ShowRow's texts, so all three must keep one order.
enum TColumn { coDrawing, coKind, coPeriod, coMotion, coCells, coHeat, coCount, coByWall };

struct TColumnSpec {
  // cppcheck-suppress unusedStructMember ; read in the constructor, which cppcheck misses
  const char* Title;
  // cppcheck-suppress unusedStructMember ; likewise
  int Width;
};

// The narrowest each column is; those with figures widen to the widest they show.
constexpr TColumnSpec Columns[] = {
    {"図", ObjectDrawingWidth + 8},
    {"種類", 76},
    {"周期", 40},
    {"移動", 64},
    {"セル数", 52},
    {"熱", 40},
    {"個数", 40},
    {"壁際", 52},
};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));

// Ten rows show at once; the window is about as high as the main window, beside which it
// stands.
constexpr int ListHeight = 24 + 10 * (ObjectDrawingHeight + 4);

// Pictures of objects no longer on the board are dropped past this many.
constexpr int MaxDrawings = 256;

// Every instance's cells in one sorted vector, duplicates kept; the same instances in any order
// give the same vector, which SetOutline compares.
TGridPattern AllCells(const TObjectTally& tally) {
  TGridPattern cells;
  for (const TGridPattern& instance : tally.Instances) {
    cells.insert(cells.end(), instance.begin(), instance.end());
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}
}  // namespace

// The callback captures this but only queues a call, so widgets are touched on the window's thread
// alone.
TFormObjects::TFormObjects(QWidget* mainWindow, TCensusBook& censuses)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      Search([this] {
        // On the search's thread: the result is taken on the window's own.
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded([this] { TakeResult(); }); }, Qt::QueuedConnection);
      }) {
  setObjectName(QStringLiteral("FormObjects"));
  setWindowTitle(QStringLiteral("物体"));
  setFont(WindowFont(12));

  // The pages scroll where the screen is too small for them.
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  // The tab widget stretches to the scroll area, and scroll bars appear only when the area is
  // smaller than its minimum.
  ScrollBox1->setWidgetResizable(true);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(ScrollBox1);
  PageControl1 = new QTabWidget;
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setDocumentMode(true);  // no frame: the pages keep the window's margins
  ScrollBox1->setWidget(PageControl1);

  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto* sheet = new QVBoxLayout(TabSheet1);
  sheet->setContentsMargins(8, 8, 8, 8);
  sheet->setSpacing(4);
  Label1 = new QLabel;
  Label1->setObjectName(QStringLiteral("Label1"));
  ListView1 = new QTableWidget;
  ListView1->setObjectName(QStringLiteral("ListView1"));
  Label2 =
      new QLabel(QStringLiteral("行にポインタを置くか行を選ぶと、盤面のその物体を囲みます。\n"
                                "右クリックか Ctrl+C で、その物体ひとつを RLE でコピーします。"));
  Label2->setObjectName(QStringLiteral("Label2"));
  sheet->addWidget(Label1);
  sheet->addWidget(ListView1, 1);
  sheet->addWidget(Label2);

  ListView1->setColumnCount(ColumnCount);
  QStringList titles;
  for (int column = 0; column < ColumnCount; ++column) {
    titles << QString::fromUtf8(Columns[column].Title);
    ListView1->setColumnWidth(column, Columns[column].Width);
  }
  ListView1->setHorizontalHeaderLabels(titles);
  ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView1->verticalHeader()->hide();
  ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView1->verticalHeader()->setDefaultSectionSize(ObjectDrawingHeight + 4);
  ListView1->setIconSize(QSize(ObjectDrawingWidth, ObjectDrawingHeight));
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  // No horizontal scrolling: a column that must widen grows the window through the fits instead.
  ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Tracking makes MouseMove arrive with no button held; the filter sits on the viewport, whose
  // coordinates RowAt expects.
  ListView1->viewport()->setMouseTracking(true);
  ListView1->viewport()->installEventFilter(this);
  // Choosing a row re-runs HoverAt with the last pointer, so the chosen row is outlined while the
  // pointer is off the rows.
  connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { RunGuarded([this] { HoverAt(Pointer); }); });

  // The figures' columns, as wide as their widest figure.
  Fits.push_back(new TColumnFit(
      *ListView1, {coKind, coPeriod, coMotion, coCells, coHeat, coCount, coByWall}, [this](int) {
        // Each widening raises the list's minimum width to the fitted table width, then lets Grow
        // enlarge the window if the pages no longer fit.
        ListView1->setMinimumWidth(Fits.front()->TableWidth());
        Grow();
      }));
  ListView1->setMinimumSize(Fits.front()->TableWidth(), ListHeight);
  PageControl1->addTab(TabSheet1, QStringLiteral("盤面"));
  MakePages(censuses);

  move(mainWindow ? mainWindow->pos() + QPoint(60, 60) : QPoint(0, 0));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copy1 = PopupMenu1->addAction(QStringLiteral("コピー(&C)"));
  Copy1->setObjectName(QStringLiteral("Copy1"));
  // A right-click below the last row or outside the viewport opens no menu; the tally is copied
  // now, so a ShowRows during the menu cannot change what Copy1 copies.
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    const std::optional<int> row = RowAt(at);
    if (!row) {
      return;
    }
    MenuObject = Rows[static_cast<std::size_t>(*row)];
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
  });
  connect(Copy1, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      if (MenuObject) {
        Copy(*MenuObject);
      }
    });
  });
}

TFormObjects::~TFormObjects() = default;

void TFormObjects::SetBoard(const TBoard& board, const TRuleBounds& rule) {
  if (!ListsBoard()) {
    return;
  }
  RequestedRule = rule;
  // Without objects to find, the pending search is dropped and both serials go to 0, so
  // Searching() is false and the empty list shows at once.
  if (!RuleMakesObjects(rule)) {
    Search.Drop();
    Requested = Shown = 0;
    ShownRule = rule;
    Rows.clear();
    ShowRows();
    return;
  }
  Requested = Search.Search(board, rule);
  // Only a list that has shown nothing says it is searching; otherwise older rows stay until their
  // replacement arrives.
  if (Shown == 0) {
    Label1->setText(QStringLiteral("探しています…"));
  }
}

void TFormObjects::TakeResult() {
  std::optional<TObjectSearchResult> result = Search.TakeResult();
  // Stale results are discarded: boards 5 and 6 given in turn leave Requested at 6, so 5's result
  // is ignored and only 6's is shown.
  if (!result || result->Serial != Requested) {
    return;
  }
  Shown = result->Serial;
  // RequestedRule belongs to the serial in Requested, so it is the rule these rows were found
  // under.
  ShownRule = RequestedRule;
  Rows = std::move(result->Tallies);
  ShowRows();
}

void TFormObjects::ShowRows() {
  if (!RuleMakesObjects(ShownRule)) {
    Label1->setText(NoObjectsText());
  } else {
    // Total instances over all rows: rows holding 3 and 4 give ObjectCountText(2, 7).
    const int total =
        std::accumulate(Rows.begin(), Rows.end(), 0, [](int sum, const TObjectTally& tally) {
          return sum + static_cast<int>(tally.Instances.size());
        });
    Label1->setText(ObjectCountText(static_cast<int>(Rows.size()), total));
  }
  // Rows that stay are written over in place, so that an unchanged list does not flicker.
  ListView1->setRowCount(static_cast<int>(Rows.size()));
  for (std::size_t row = 0; row < Rows.size(); ++row) {
    ShowRow(static_cast<int>(row), Rows[row]);
  }
  // The cache is cleared whole once it passes 256 pictures; items keep the pixmaps already set,
  // and later rows fill it again.
  if (Drawings.size() > MaxDrawings) {
    Drawings.clear();
  }
  // The row under the pointer may now hold another object, so the outline is worked out again.
  HoverAt(Pointer);
}

void TFormObjects::ShowRow(int row, const TObjectTally& tally) {
  const TObjectClass& object = tally.Class;
  const int count = static_cast<int>(tally.Instances.size());
  const QString texts[ColumnCount] = {
      QString(),
      ObjectKindText(object.Kind),
      ObjectPeriodText(object),
      ObjectMotionText(object),
      ObjectCellsText(object),
      ObjectHeatText(object),
      QString::number(count),
      ObjectsByWallText(tally.ByWall, count),
  };
  const QString tip = ObjectTip(object);
  for (int column = 0; column < ColumnCount; ++column) {
    QTableWidgetItem* item = ListView1->item(row, column);
    // Items are made only the first time a cell is used; alignment is set then, kinds left and
    // figures right.
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(column == coKind ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
      ListView1->setItem(row, column, item);
    }
    item->setText(texts[column]);
    item->setToolTip(tip);
  }
  // The drawing column's text is empty; its picture goes in as a decoration instead.
  ListView1->item(row, coDrawing)->setData(Qt::DecorationRole, Drawing(tally));
}

QPixmap TFormObjects::Drawing(const TObjectTally& tally) {
  const QString key = QString::fromStdString(tally.Key);
  if (const auto found = Drawings.constFind(key); found != Drawings.constEnd()) {
    return *found;
  }
  QPixmap pixmap = ObjectPixmap(tally.Drawing);
  Drawings.insert(key, pixmap);
  return pixmap;
}

std::optional<int> TFormObjects::RowAt(QPoint viewportPoint) const {
  // rowAt gives -1 below the last row; points outside the viewport's rectangle also count as no
  // row.
  const int row = ListView1->rowAt(viewportPoint.y());
  if (row < 0 || row >= static_cast<int>(Rows.size()) ||
      !ListView1->viewport()->rect().contains(viewportPoint)) {
    return std::nullopt;
  }
  return row;
}

bool TFormObjects::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      HoverAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::Leave) {
      HoverAt(std::nullopt);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFormObjects::HoverAt(std::optional<QPoint> at) {
  // Pointer is kept even off the rows, so later refreshes and selections outline by where it last
  // was.
  Pointer = at;
  std::optional<int> row = at ? RowAt(*at) : std::nullopt;
  if (!row) {
    row = ChosenRow(*ListView1);
  }
  const bool listed = row && *row < static_cast<int>(Rows.size());
  SetOutline(listed ? AllCells(Rows[static_cast<std::size_t>(*row)]) : TGridPattern{});
}

void TFormObjects::SetOutline(const TGridPattern& cells) {
  // The signal goes out only when the cells differ, so moves within one row emit once.
  if (cells != Outlined) {
    Outlined = cells;
    emit OutlineChanged(Outlined);
  }
}

void TFormObjects::CopyRow(int row) {
  if (row >= 0 && row < static_cast<int>(Rows.size())) {
    Copy(Rows[static_cast<std::size_t>(row)]);
  }
}

void TFormObjects::Copy(const TObjectTally& tally) const {
  if (tally.Instances.empty()) {
    return;
  }
  // Only the first instance is copied, under ShownRule, the rule the rows were found under rather
  // than the one last requested.
  CopyObjectRle(tally.Instances.front(), tally.Class.Kind, tally.Class.Code, ShownRule);
}

bool TFormObjects::ListsBoard() const {
  return isVisible() && PageControl1->currentWidget() == TabSheet1;
}

void TFormObjects::PageShown() {
  if (ListsBoard()) {
    emit BoardWanted();
  } else {
    StopListing();
  }
}

void TFormObjects::StopListing() {
  // A list not shown follows nothing: what it showed is out of date once it is shown again,
  // and the census on the other page has the cores to itself.
  Search.Drop();
  Requested = Shown = 0;
  // Pointer and selection are cleared too, so the list shows no stale outline when it comes back.
  Pointer.reset();
  ListView1->clearSelection();
  SetOutline({});
}
