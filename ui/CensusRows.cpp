/*
 * Serves a census as a Qt table: SetRows swaps in the ordered (code, object) pairs and the total,
 * and tells views by inserting or removing the rows by which the count differs and marking every
 * kept row changed. Each cell's text, tooltip, alignment and picture are built from the stored
 * pair only when a view asks. Pictures are cached by code in a mutable hash that is emptied once
 * it reaches MaxDrawings. Titles and widths come from one table indexed by TColumn.
 */
#include "ui/CensusRows.h"

#include <optional>

#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"
#include "ui/ObjectShare.h"
#include "ui/ObjectTexts.h"
#include "view/ObjectDrawing.h"

namespace {

// One column's header title and starting width; Columns holds one per TColumn value, in enum
// order.
struct TColumnSpec {
  // cppcheck-suppress unusedStructMember ; read through ColumnWidth and headerData
  const char* Title;
  int Width;
};

// The entries must stay in the order of TColumn, since ColumnWidth and headerData index this by
// column number; the buttons column has no title.
constexpr TColumnSpec Columns[TCensusRows::ColumnCount] = {
    {"図", ObjectDrawingWidth + 8},
    {"種類・符号", 124},
    {"周期", 40},
    {"移動", 64},
    {"セル数", 52},
    {"個数", 56},
    {"割合", 60},
    {"", 200},
};

// Pictures are dropped past this many, before the next is made.
constexpr int MaxDrawings = 1024;

// A census object as the first page's words for an object take it.
TObjectClass ClassOf(const std::string& code, const TCensusObject& object) {
  TObjectClass shown;
  shown.Kind = object.Kind;
  shown.Period = object.Period;
  shown.Dx = object.Dx;
  shown.Dy = object.Dy;
  // A census object has a single cell count, so the shown range is that one number.
  shown.MinCells = shown.MaxCells = object.Cells;
  shown.Code = code;
  return shown;
}

}  // namespace

int TCensusRows::ColumnWidth(int column) {
  // column must be 0 to ColumnCount - 1: it indexes Columns unchecked.
  return Columns[column].Width;
}

TCensusRows::TCensusRows(QObject* parent) : QAbstractTableModel(parent) {}

void TCensusRows::SetRows(std::vector<std::pair<std::string, TCensusObject>> rows,
                          std::uint64_t total) {
  const int before = static_cast<int>(Shown.size());
  const int after = static_cast<int>(rows.size());
  Total = total;
  // E.g. 5 rows to 8: rows 5..7 are inserted, then rows 0..4 reported changed; 8 to 5: rows 5..7
  // removed, rows 0..4 changed.
  if (after > before) {
    beginInsertRows({}, before, after - 1);
    // The vector is swapped between begin and end so that views see the new count only once the
    // rows are there.
    Shown = std::move(rows);
    endInsertRows();
  } else if (after < before) {
    beginRemoveRows({}, after, before - 1);
    Shown = std::move(rows);
    endRemoveRows();
  } else {
    Shown = std::move(rows);
  }
  const int kept = std::min(before, after);
  if (kept > 0) {
    emit dataChanged(index(0, 0), index(kept - 1, ColumnCount - 1));
  }
}

int TCensusRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Shown.size());
}

int TCensusRows::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TCensusRows::data(const QModelIndex& index, int role) const {
  // An index from before a shrink may point past Shown.
  if (!index.isValid() || index.row() >= static_cast<int>(Shown.size())) {
    return {};
  }
  const auto& [code, object] = Shown[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return Text(index.row(), index.column());
    case Qt::DecorationRole:
      return index.column() == coDrawing ? QVariant(Drawing(code)) : QVariant();
    case Qt::ToolTipRole:
      // Every column but the buttons shows the object's tooltip.
      return index.column() == coButtons ? QVariant() : QVariant(ObjectTip(ClassOf(code, object)));
    case Qt::TextAlignmentRole:
      return index.column() == coKind ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                      : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TCensusRows::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ColumnCount) {
    return {};
  }
  return QString::fromUtf8(Columns[section].Title);
}

QString TCensusRows::Text(int row, int column) const {
  const auto& [code, object] = Shown[static_cast<std::size_t>(row)];
  const TObjectClass shown = ClassOf(code, object);
  switch (column) {
    case coKind:
      return CensusKindText(object.Kind, code);
    case coPeriod:
      return ObjectPeriodText(shown);
    case coMotion:
      return ObjectMotionText(shown);
    case coCells:
      return QString::number(object.Cells);
    case coCount:
      return QString::number(object.Count);
    case coShare:
      return CensusShareText(object.Count, Total);
    default:
      return {};
  }
}

QPixmap TCensusRows::Drawing(const std::string& code) const {
  const QString key = QString::fromStdString(code);
  if (const auto found = Drawings.constFind(key); found != Drawings.constEnd()) {
    return *found;
  }
  // The whole cache is dropped at once, so it never holds more than MaxDrawings pictures.
  if (Drawings.size() >= MaxDrawings) {
    Drawings.clear();
  }
  const std::optional<TDecodedObject> object = DecodeObjectCode(code);
  // A code that does not decode is drawn as an empty pattern, and that picture is cached like any
  // other.
  QPixmap pixmap = ObjectPixmap(object ? object->Cells : TGridPattern{});
  Drawings.insert(key, pixmap);
  return pixmap;
}
