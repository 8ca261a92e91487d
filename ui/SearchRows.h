#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <vector>

#include "automaton/search/Search.h"

// The rows of the 探索 page's list: one per object found, in the order the search found them,
// with its drawing, kind and code, period, motion, cells and the rules it works in, as the 図鑑
// page writes them.
class TSearchRows : public QAbstractTableModel {
 public:
  enum TColumn { coDrawing, coKind, coPeriod, coMotion, coCells, coRange, coButtons };
  static constexpr int ColumnCount = coButtons + 1;
  static int ColumnWidth(int column);

  explicit TSearchRows(QObject* parent = nullptr);

  // Results after those shown, and none at all.
  void Append(std::vector<TSearchResult> results);
  void Clear();
  const std::vector<TSearchResult>& Rows() const { return Shown; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Text(const TSearchResult& result, int column) const;
  QPixmap Drawing(const TSearchResult& result) const;

  std::vector<TSearchResult> Shown;
  mutable QHash<QString, QPixmap> Drawings;  // by code
};
