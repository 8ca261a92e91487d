#include "ui/ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>

TColumnFit::TColumnFit(QTableView& table, std::vector<int> columns,
                       std::function<void(int)> widened)
    : QObject(&table), Table(table), Columns(std::move(columns)), Widened(std::move(widened)) {
  QAbstractItemModel* model = Table.model();
  const auto soon = [this] { FitSoon(); };
  connect(model, &QAbstractItemModel::rowsInserted, this, soon);
  connect(model, &QAbstractItemModel::dataChanged, this, soon);
  connect(model, &QAbstractItemModel::modelReset, this, soon);
  connect(model, &QAbstractItemModel::layoutChanged, this, soon);
  connect(Table.verticalScrollBar(), &QScrollBar::valueChanged, this, soon);
  Table.installEventFilter(this);
  // The rows on the screen only: a census lists hundreds, and the fit follows the scroll.
  Table.horizontalHeader()->setResizeContentsPrecision(0);
}

bool TColumnFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Table && event->type() == QEvent::Show) {
    FitSoon();
  }
  return QObject::eventFilter(watched, event);
}

void TColumnFit::FitSoon() {
  if (Pending) {
    return;
  }
  Pending = true;
  QTimer::singleShot(0, this, [this] {
    Pending = false;
    Fit();
  });
}

void TColumnFit::Fit() {
  // A hidden table measures every row: it is fitted when it is shown instead.
  if (!Table.isVisible()) {
    return;
  }
  int added = 0;
  for (const int column : Columns) {
    // Through the base class, where it is public: the table's own measures its rows.
    const QAbstractItemView& view = Table;
    const int widest =
        std::max(view.sizeHintForColumn(column), Table.horizontalHeader()->sectionSizeHint(column));
    const int width = Table.columnWidth(column);
    if (widest > width) {
      Table.setColumnWidth(column, widest);
      added += widest - width;
    }
  }
  if (added > 0 && Widened) {
    Widened(added);
  }
}

int TColumnFit::TableWidth() const {
  int width = 0;
  for (int column = 0; column < Table.model()->columnCount(); ++column) {
    width += Table.columnWidth(column);
  }
  return width + 2 * Table.frameWidth() +
         Table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Table);
}
