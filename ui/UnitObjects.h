#pragma once

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/session/ObjectSearch.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTableWidget;
class TCensusBook;
class TCensusPage;

// The objects window. Its first page, 盤面, lists the objects of the board as it stands: a row
// per distinct object with its drawing, kind, period, motion, cells, heat, count and whether it
// lies by the wall. The objects are found on a thread of the window's own, and only the newest
// board's are shown. Hovering over a row asks for its objects to be outlined on the board; its
// menu copies one of them as RLE. Its second page, 図鑑, is the census of the rule
// (TCensusPage), kept in the session's book. The window is as wide as the page shown needs.
class TFormObjects : public QWidget {
  Q_OBJECT

 public:
  TFormObjects(QWidget* mainWindow, TCensusBook& censuses);
  ~TFormObjects() override;

  // The board to list, with the rule it runs under; it is copied. Does nothing while the
  // window is hidden or shows its 図鑑 page: showing the list asks for the board again.
  void SetBoard(const TBoard& board, const TRuleBounds& rule);
  // The rule and density now in the settings window, for the 図鑑 page, hidden or not.
  void SetCensusSettings(const TRuleBounds& rule, int density);

  // Whether the objects of the last board given are still being found.
  bool Searching() const { return Shown != Requested; }
  const std::vector<TObjectTally>& Tallies() const { return Rows; }
  // コピー: the first object of a row alone, as RLE with the rule, on the clipboard.
  void CopyRow(int row);
  // The row under a point of the list's viewport, if any.
  std::optional<int> RowAt(QPoint viewportPoint) const;

  QTabWidget* PageControl1;
  QWidget* TabSheet1;      // 盤面
  TCensusPage* TabSheet2;  // 図鑑
  QLabel* Label1;
  QTableWidget* ListView1;
  QLabel* Label2;
  QMenu* PopupMenu1;
  QAction* Copy1;

 signals:
  // The cells to outline on the board; none when the pointer has left the rows.
  void OutlineChanged(const TGridPattern& cells);
  // Showing the window asks for the board, since a hidden one kept none.
  void BoardWanted();
  // 盤に置く on the 図鑑 page: these cells alone at the board's centre.
  void PlaceWanted(const TGridPattern& cells);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The window as large as the page shown needs.
  void FitPage();
  // Whether the board's list is on the screen, and so follows the board.
  bool ListsBoard() const;
  // Another page is shown: the list asks for the board, or stops following it.
  void PageShown();
  void StopListing();
  void TakeResult();
  void ShowRows();
  void ShowRow(int row, const TObjectTally& tally);
  QPixmap Drawing(const TObjectTally& tally);
  // The pointer is over this point of the viewport, or has left it.
  void HoverAt(std::optional<QPoint> at);
  void SetOutline(const TGridPattern& cells);
  void Copy(const TObjectTally& tally) const;

  TObjectSearch Search;
  std::uint64_t Requested = 0;  // the serial of the last board given, 0 for none searched
  std::uint64_t Shown = 0;      // the serial of the board whose rows are shown
  TRuleBounds RequestedRule{};
  TRuleBounds ShownRule{};
  std::vector<TObjectTally> Rows;
  QHash<QString, QPixmap> Drawings;  // by key, so that an unchanged row keeps its picture
  std::optional<QPoint> Pointer;     // over the list's viewport
  TGridPattern Outlined;
  std::optional<TObjectTally> MenuObject;  // the row whose menu is open, as it was then
};
