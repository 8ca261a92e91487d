#pragma once

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/session/ObjectSearch.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTableWidget;
class TCensusBook;
class TCensusPage;
class TColumnFit;
class TSearchPage;

// The objects window. Its first page, 盤面, lists the objects of the board as it stands: a row
// per distinct object with its drawing, kind, period, motion, cells, heat, count and whether it
// lies by the wall. The objects are found on a thread of the window's own, and only the newest
// board's are shown. Hovering over a row, or choosing it, asks for its objects to be outlined
// on the board; its menu, or Ctrl+C, copies one of them as RLE. Its second page, 図鑑, is the
// census of the rule (TCensusPage), kept in the session's book; its third, 探索, a search for
// ships and oscillators (TSearchPage), where the search engine is built.
//
// The window opens beside the main window where the screen has room, as large as its largest
// page needs and no larger than the screen, which scrolls what does not fit; it can be
// resized, and it grows, off the main window, when a column must widen to show its figures.
class TFormObjects : public QWidget {
  Q_OBJECT

 public:
  TFormObjects(QWidget* mainWindow, TCensusBook& censuses);
  ~TFormObjects() override;

  // The board to list, with the rule it runs under; it is copied. Does nothing while the
  // window is hidden or shows another page: showing the list asks for the board again.
  void SetBoard(const TBoard& board, const TRuleBounds& rule);
  // The rule and density now in the settings window, for the 図鑑 and 探索 pages, hidden or
  // not.
  void SetCensusSettings(const TRuleBounds& rule, int density);
  // How the 探索 page reads the rule in the settings window when a search starts.
  void SetRuleSource(std::function<TRuleBounds()> rule);

  // Whether the objects of the last board given are still being found.
  bool Searching() const { return Shown != Requested; }
  const std::vector<TObjectTally>& Tallies() const { return Rows; }
  // コピー: the first object of a row alone, as RLE with the rule, on the clipboard.
  void CopyRow(int row);
  // The size that shows every page whole, without scrolling.
  QSize PagesSize() const;
  // The row under a point of the list's viewport, if any.
  std::optional<int> RowAt(QPoint viewportPoint) const;

  QScrollArea* ScrollBox1;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;      // 盤面
  TCensusPage* TabSheet2;  // 図鑑
  TSearchPage* TabSheet3;  // 探索; none where the search engine is not built
  QLabel* Label1;
  QTableWidget* ListView1;
  QLabel* Label2;
  QMenu* PopupMenu1;
  QAction* Copy1;

 signals:
  // The cells to outline on the board; none when the pointer has left the rows and none is
  // chosen.
  void OutlineChanged(const TGridPattern& cells);
  // Showing the window asks for the board, since a hidden one kept none.
  void BoardWanted();
  // 盤に置く on the 図鑑 or 探索 page: these cells alone at the board's centre.
  void PlaceWanted(const TGridPattern& cells);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The 図鑑 and 探索 pages, and the keys that work on every page.
  void MakePages(TCensusBook& censuses);
  // The row chosen in a list, with a click or the arrow keys.
  static std::optional<int> ChosenRow(const QTableView& table);
  // Sized and placed: at the place it had (or was moved to by the user), unless it would cover
  // the main window or leave the screen there.
  void Place(QSize size);
  // A column widened: the window grows where it no longer shows every page whole.
  void Grow();
  void WidenPage(QWidget& page, QTableView& table, int added);
  // Ctrl+Tab and Ctrl+Shift+Tab: the next or the previous page, round.
  void TurnPage(int by);
  // Ctrl+C: the chosen row's object of the page shown.
  void CopyChosen();
  // Whether the board's list is on the screen, and so follows the board.
  bool ListsBoard() const;
  // Another page is shown: the list asks for the board, or stops following it.
  void PageShown();
  void StopListing();
  void TakeResult();
  void ShowRows();
  void ShowRow(int row, const TObjectTally& tally);
  QPixmap Drawing(const TObjectTally& tally);
  // The pointer is over this point of the viewport, or has left it; the outline is the row's
  // under it, or else the chosen row's.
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
  std::function<TRuleBounds()> RuleSource;
  std::vector<TColumnFit*> Fits;  // the lists' columns, which the tables own
  bool Sized = false;             // given its size on its first showing
  QPoint Home;                    // the frame's top-left where it belongs
  std::optional<QPoint> Placed;   // where Place last put it
};
