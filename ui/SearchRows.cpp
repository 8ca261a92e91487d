/*
 * A table model over the search results, held in Shown in arrival order: the page appends each
 * poll's batch and clears it when a new search starts. One static column table gives both the
 * header titles and the widths, which the page also uses to size its list. data answers display,
 * icon, tooltip and alignment per column. Drawings are cached by object code in a mutable hash, so
 * each code is drawn only once however often the view repaints.
 */
#include "ui/SearchRows.h"

#include <iterator>
#include <optional>

#include "automaton/objects/ObjectCode.h"
#include "ui/ObjectShare.h"
#include "ui/ObjectTexts.h"
#include "ui/SearchTexts.h"
#include "view/ObjectDrawing.h"

namespace {

struct TColumnSpec {
  // cppcheck-suppress unusedStructMember ; read through ColumnWidth and headerData
  const char* Title;
  int Width;
};

// Entries follow the TColumn order, so Columns[coKind] is the kind column. The button column has
// no title and no text; the page fills it with widgets.
constexpr TColumnSpec Columns[TSearchRows::ColumnCount] = {
    {"図", ObjectDrawingWidth + 8},
    {"種類・符号", 124},
    {"周期", 40},
    {"移動", 64},
    {"セル数", 52},
    {"規則", 116},
    {"", 148},
};

}  // namespace

// column must lie in 0 .. ColumnCount - 1.
int TSearchRows::ColumnWidth(int column) {
  return Columns[column].Width;
}

TSearchRows::TSearchRows(QObject* parent) : QAbstractTableModel(parent) {}

// An empty batch returns early, so no insert is ever announced for zero rows. With 3 rows shown
// and 2 appended, rows 3 to 4 are announced and the results are moved in.
void TSearchRows::Append(std::vector<TSearchResult> results) {
  if (results.empty()) {
    return;
  }
  const int before = static_cast<int>(Shown.size());
  beginInsertRows({}, before, before + static_cast<int>(results.size()) - 1);
  Shown.insert(Shown.end(), std::make_move_iterator(results.begin()),
               std::make_move_iterator(results.end()));
  endInsertRows();
}

// Only the rows are reset. The drawing cache is kept, and a later result with the same code reuses
// its picture.
void TSearchRows::Clear() {
  beginResetModel();
  Shown.clear();
  endResetModel();
}

int TSearchRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Shown.size());
}

int TSearchRows::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSearchRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(Shown.size())) {
    return {};
  }
  const TSearchResult& result = Shown[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return Text(result, index.column());
    case Qt::DecorationRole:
      return index.column() == coDrawing ? QVariant(Drawing(result)) : QVariant();
    case Qt::ToolTipRole:
      // The range column's tooltip lists the rules; every other column except the buttons shows
      // the object's tooltip.
      if (index.column() == coRange) {
        return RuleRangeTip(result.Range);
      }
      return index.column() == coButtons ? QVariant() : QVariant(ObjectTip(result.Class));
    case Qt::TextAlignmentRole:
      // The kind and rule-range columns are left-aligned; the numeric and other columns are
      // right-aligned.
      return index.column() == coKind || index.column() == coRange
                 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                 : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TSearchRows::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ColumnCount) {
    return {};
  }
  return QString::fromUtf8(Columns[section].Title);
}

QString TSearchRows::Text(const TSearchResult& result, int column) const {
  const TObjectClass& object = result.Class;
  switch (column) {
    case coKind:
      return CensusKindText(object.Kind, object.Code);
    case coPeriod:
      return ObjectPeriodText(object);
    case coMotion:
      return ObjectMotionText(object);
    case coCells:
      return QString::number(object.MinCells);
    case coRange:
      return RuleRangeText(result.Range);
    default:
      return {};
  }
}

QPixmap TSearchRows::Drawing(const TSearchResult& result) const {
  const QString key = QString::fromStdString(result.Class.Code);
  // A cached picture is returned without decoding the code again.
  if (const auto found = Drawings.constFind(key); found != Drawings.constEnd()) {
    return *found;
  }
  // Drawn as its code reads, the orientation that 盤に置く and コピー give.
  const std::optional<TDecodedObject> object = DecodeObjectCode(result.Class.Code);
  QPixmap pixmap = ObjectPixmap(object ? object->Cells : result.Cells);
  Drawings.insert(key, pixmap);
  return pixmap;
}
