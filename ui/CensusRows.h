#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "automaton/census/Census.h"

// The rows of the 図鑑 page's list: one per object of a census, as CensusByCount orders them,
// with its drawing, kind and code, period, motion, cells, count and share of all objects. Its
// texts and drawings are made only for the rows the list shows, when it shows them, so that a
// census of thousands of objects costs a poll no more than a screenful.
class TCensusRows : public QAbstractTableModel {
 public:
  enum TColumn { coDrawing, coKind, coPeriod, coMotion, coCells, coCount, coShare, coButtons };
  static constexpr int ColumnCount = coButtons + 1;
  static int ColumnWidth(int column);

  explicit TCensusRows(QObject* parent = nullptr);

  // The rows now, and the objects counted in all, which their shares are of. Rows past the old
  // count are inserted and those no longer there removed; the rest are told to show again.
  void SetRows(std::vector<std::pair<std::string, TCensusObject>> rows, std::uint64_t total);
  const std::vector<std::pair<std::string, TCensusObject>>& Rows() const { return Shown; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Text(int row, int column) const;
  QPixmap Drawing(const std::string& code) const;

  std::vector<std::pair<std::string, TCensusObject>> Shown;
  std::uint64_t Total = 0;
  mutable QHash<QString, QPixmap> Drawings;  // by code
};
