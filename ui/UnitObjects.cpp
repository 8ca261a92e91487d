#include "ui/UnitObjects.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

#include "automaton/objects/ObjectClass.h"
#include "platform/EventHandler.h"
#include "platform/PlaceControl.h"
#include "platform/WindowFont.h"
#include "ui/CensusPage.h"
#include "ui/KeepOnScreen.h"
#include "ui/ObjectShare.h"
#include "ui/ObjectTexts.h"
#include "view/ObjectDrawing.h"

namespace {

enum TColumn { coDrawing, coKind, coPeriod, coMotion, coCells, coHeat, coCount, coByWall };

struct TColumnSpec {
  // cppcheck-suppress unusedStructMember ; read in the constructor, which cppcheck misses
  const char* Title;
  int Width;
};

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

constexpr int ListHeight = 24 + 10 * (ObjectDrawingHeight + 4);

// Pictures of objects no longer on the board are dropped past this many.
constexpr int MaxDrawings = 256;

int ListWidth() {
  const int width =
      std::accumulate(std::begin(Columns), std::end(Columns), 0,
                      [](int sum, const TColumnSpec& column) { return sum + column.Width; });
  return width + 2 + 18;  // the frame, and room for the scroll bar
}

TGridPattern AllCells(const TObjectTally& tally) {
  TGridPattern cells;
  for (const TGridPattern& instance : tally.Instances) {
    cells.insert(cells.end(), instance.begin(), instance.end());
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

}  // namespace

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

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setDocumentMode(true);  // no frame: the pages keep the window's margins
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new TCensusPage(nullptr, censuses);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));

  const int width = ListWidth();
  Label1 = PlaceControl<QLabel>(TabSheet1, "Label1", {8, 8, width, 16});
  // Ten rows show at once; the window is as high as the main window, beside which it stands.
  ListView1 = PlaceControl<QTableWidget>(TabSheet1, "ListView1", {8, 28, width, ListHeight});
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
  ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->viewport()->setMouseTracking(true);
  ListView1->viewport()->installEventFilter(this);

  Label2 =
      PlaceControl<QLabel>(TabSheet1, "Label2", {8, 28 + ListHeight + 4, width, 40},
                           QStringLiteral("行にポインタを置くと、盤面のその物体を囲みます。\n"
                                          "右クリックで、その物体ひとつを RLE でコピーします。"));
  TabSheet1->setFixedSize(width + 16, 28 + ListHeight + 4 + 40 + 8);
  PageControl1->addTab(TabSheet1, QStringLiteral("盤面"));
  PageControl1->addTab(TabSheet2, QStringLiteral("図鑑"));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    FitPage();
    PageShown();
  });
  connect(TabSheet2, &TCensusPage::PlaceWanted, this, &TFormObjects::PlaceWanted);
  FitPage();
  move(mainWindow ? mainWindow->pos() + QPoint(60, 60) : QPoint(0, 0));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copy1 = PopupMenu1->addAction(QStringLiteral("コピー(&C)"));
  Copy1->setObjectName(QStringLiteral("Copy1"));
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

void TFormObjects::FitPage() {
  const QSize page = PageControl1->currentWidget()->size();
  const int bar = PageControl1->tabBar()->sizeHint().height();
  PageControl1->setGeometry(0, 0, page.width(), page.height() + bar);
  setFixedSize(page.width(), page.height() + bar);
  if (isVisible()) {
    KeepOnScreen(*this);
  }
}

void TFormObjects::SetCensusSettings(const TRuleBounds& rule, int density) {
  TabSheet2->SetSettings(rule, density);
}

void TFormObjects::SetBoard(const TBoard& board, const TRuleBounds& rule) {
  if (!ListsBoard()) {
    return;
  }
  RequestedRule = rule;
  if (!RuleMakesObjects(rule)) {
    Search.Drop();
    Requested = Shown = 0;
    ShownRule = rule;
    Rows.clear();
    ShowRows();
    return;
  }
  Requested = Search.Search(board, rule);
  if (Shown == 0) {
    Label1->setText(QStringLiteral("探しています…"));
  }
}

void TFormObjects::TakeResult() {
  std::optional<TObjectSearchResult> result = Search.TakeResult();
  if (!result || result->Serial != Requested) {
    return;
  }
  Shown = result->Serial;
  ShownRule = RequestedRule;
  Rows = std::move(result->Tallies);
  ShowRows();
}

void TFormObjects::ShowRows() {
  if (!RuleMakesObjects(ShownRule)) {
    Label1->setText(NoObjectsText());
  } else {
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
  if (Drawings.size() > MaxDrawings) {
    Drawings.clear();
  }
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
    if (!item) {
      item = new QTableWidgetItem;
      item->setTextAlignment(column == coKind ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
      ListView1->setItem(row, column, item);
    }
    item->setText(texts[column]);
    item->setToolTip(tip);
  }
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
  Pointer = at;
  const std::optional<int> row = at ? RowAt(*at) : std::nullopt;
  SetOutline(row ? AllCells(Rows[static_cast<std::size_t>(*row)]) : TGridPattern{});
}

void TFormObjects::SetOutline(const TGridPattern& cells) {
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
  CopyObjectRle(tally.Instances.front(), tally.Class.Kind, tally.Class.Code, ShownRule);
}

void TFormObjects::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepOnScreen(*this);
  emit BoardWanted();
}

void TFormObjects::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  StopListing();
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
  Pointer.reset();
  SetOutline({});
}
