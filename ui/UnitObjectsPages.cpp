// The objects window's frame: its pages, its size and place, and its keys.

#include "ui/UnitObjects.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <utility>

#include "platform/EventHandler.h"
#include "ui/CensusPage.h"
#include "ui/CensusRows.h"
#include "ui/ColumnFit.h"
#include "ui/KeepOnScreen.h"
#ifdef TRILIFE_SEARCH_PAGE
#include "ui/SearchPage.h"
#include "ui/SearchRows.h"
#endif

std::optional<int> TFormObjects::ChosenRow(const QTableView& table) {
  const QModelIndexList rows = table.selectionModel()->selectedRows();
  return rows.isEmpty() ? std::nullopt : std::optional<int>(rows.front().row());
}

void TFormObjects::MakePages(TCensusBook& censuses) {
  TabSheet2 = new TCensusPage(nullptr, censuses);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet2, QStringLiteral("図鑑"));
  connect(TabSheet2, &TCensusPage::PlaceWanted, this, &TFormObjects::PlaceWanted);
  std::vector<QTableView*> lists{ListView1, TabSheet2->ListView2};
  Fits.push_back(
      new TColumnFit(*TabSheet2->ListView2,
                     {TCensusRows::coPeriod, TCensusRows::coMotion, TCensusRows::coCells,
                      TCensusRows::coCount, TCensusRows::coShare},
                     [this](int added) { WidenPage(*TabSheet2, *TabSheet2->ListView2, added); }));
  TabSheet3 = nullptr;
#ifdef TRILIFE_SEARCH_PAGE
  TabSheet3 =
      new TSearchPage(nullptr, [this] { return RuleSource ? RuleSource() : TRuleBounds{}; });
  TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
  PageControl1->addTab(TabSheet3, QStringLiteral("探索"));
  connect(TabSheet3, &TSearchPage::PlaceWanted, this, &TFormObjects::PlaceWanted);
  lists.push_back(TabSheet3->ListView3);
  Fits.push_back(new TColumnFit(
      *TabSheet3->ListView3,
      {TSearchRows::coPeriod, TSearchRows::coMotion, TSearchRows::coCells, TSearchRows::coRange},
      [this](int added) { WidenPage(*TabSheet3, *TabSheet3->ListView3, added); }));
#endif
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this] { RunGuarded([this] { PageShown(); }); });

  // Tab and Shift+Tab leave a list for the next control, as everywhere else in the window.
  for (QTableView* list : lists) {
    list->setTabKeyNavigation(false);
  }
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any control, as in a browser.
  const auto turn = [this](const QKeySequence& keys, int by) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, by] { TurnPage(by); });
  };
  turn(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
  turn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
  turn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
  // A field's own copy comes first: it takes Ctrl+C while it has the focus.
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] { RunGuarded([this] { CopyChosen(); }); });
}

QSize TFormObjects::PagesSize() const {
  // Every page, not only the one shown, so that turning a page never resizes the window.
  // A page laid out at fixed places counts by its minimum, not its hint.
  return PageControl1->sizeHint().expandedTo(PageControl1->minimumSizeHint());
}

void TFormObjects::Place(QSize size) {
  const QWidget* main = parentWidget();
  if (main == nullptr) {
    resize(size);
    KeepOnScreen(*this);
    return;
  }
  const QPoint at = FrameOf(*this).topLeft();
  if (!Placed || at != *Placed) {
    Home = at;  // moved by the user, or never placed: where it is now is its place
  }
  // A screen too low for the pages gives them a vertical scroll bar: the window is wider by
  // it, where the screen allows, so that they need no horizontal one as well.
  if (const QScreen* screen = ScreenOf(*main)) {
    const QMargins frame = FrameMargins(*this);
    if (size.height() + frame.top() + frame.bottom() > screen->availableGeometry().height()) {
      size.rwidth() += ScrollBox1->verticalScrollBar()->sizeHint().width();
    }
  }
  Placed = PlaceOff(*this, Home, size, *main);
}

void TFormObjects::Grow() {
  const QSize need = PagesSize();
  if (isVisible() && (need.width() > width() || need.height() > height())) {
    Place(size().expandedTo(need));
  }
}

void TFormObjects::WidenPage(QWidget& page, QTableView& table, int added) {
  // A page laid out at fixed places widens by what its list needs.
  table.resize(table.width() + added, table.height());
  page.setFixedWidth(page.width() + added);
  Grow();
}

void TFormObjects::TurnPage(int by) {
  const int pages = PageControl1->count();
  PageControl1->setCurrentIndex((PageControl1->currentIndex() + by + pages) % pages);
}

void TFormObjects::CopyChosen() {
  QWidget* page = PageControl1->currentWidget();
  if (page == TabSheet1) {
    if (const std::optional<int> row = ChosenRow(*ListView1)) {
      CopyRow(*row);
    }
  } else if (page == TabSheet2) {
    if (const std::optional<int> row = ChosenRow(*TabSheet2->ListView2)) {
      TabSheet2->CopyRow(*row);
    }
  }
#ifdef TRILIFE_SEARCH_PAGE
  else if (page == TabSheet3) {
    if (const std::optional<int> row = ChosenRow(*TabSheet3->ListView3)) {
      TabSheet3->CopyRow(*row);
    }
  }
#endif
}

void TFormObjects::SetCensusSettings(const TRuleBounds& rule, int density) {
  TabSheet2->SetSettings(rule, density);
#ifdef TRILIFE_SEARCH_PAGE
  TabSheet3->ShowRule(rule);
#endif
}

void TFormObjects::SetRuleSource(std::function<TRuleBounds()> rule) {
  RuleSource = std::move(rule);
}

void TFormObjects::keyPressEvent(QKeyEvent* event) {
  // As in the settings window and the atlas, Esc closes it; a census or a search goes on.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFormObjects::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Place(Sized ? size() : PagesSize());
  Sized = true;
  emit BoardWanted();
}

void TFormObjects::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  StopListing();
}
