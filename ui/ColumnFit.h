#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QTableView;

// Keeps the listed columns of a table as wide as the widest figure they show (the header's
// title, the rows' texts and pictures, and any widget placed in a cell), whenever its rows
// change, it scrolls or it is shown. A column only ever widens, so that a list whose rows come
// and go does not jump; `widened` then runs with the pixels added in all, for whoever must make
// room for them.
class TColumnFit : public QObject {
 public:
  TColumnFit(QTableView& table, std::vector<int> columns, std::function<void(int)> widened);

  // Fits the columns now.
  void Fit();
  // The width of every column together, with the table's frame and its vertical scroll bar.
  int TableWidth() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A fit once the events that changed the rows are done, however many there were.
  void FitSoon();

  QTableView& Table;
  std::vector<int> Columns;
  std::function<void(int)> Widened;
  bool Pending = false;
};
