#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"
#include "automaton/grid/GridCell.h"
#include "automaton/session/CensusBook.h"
#include "automaton/session/CensusWatch.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class TCensusRows;
class TSpinEdit;

// How many soups a census takes, as the page's field offers it.
inline constexpr TSettingRange CensusSoupsRange{1, 1'000'000, 10'000, 1'000};
// The most numerous objects the list shows: a rule whose soups leave a different object each
// would otherwise give it thousands of rows, each with its buttons.
inline constexpr std::size_t CensusListRows = 500;

// The objects window's 図鑑 page: a census of the rule and density now in the settings window, run
// on threads of its own while the main window's ticks go on. Its rows fill in as soups finish, the
// most numerous object first; each row's buttons put its object alone on the board or copy it as
// RLE. A finished or stopped census goes into the session's book, and coming back to its rule shows
// it again.
class TCensusPage : public QWidget {
  Q_OBJECT

 public:
  TCensusPage(QWidget* parent, TCensusBook& book);
  ~TCensusPage() override;

  // Every core but one, which the main window's ticks keep.
  static int CensusThreads();
  // The census that 開始 takes: the rule, soups filled at one in `density` (brought into
  // DensityRange), and the census's own seed and generations.
  static TCensusOptions CensusOptions(const TRuleBounds& rule, int density);

  // The rule and density now in the settings window; the page shows the rule's census unless
  // one is running.
  void SetSettings(const TRuleBounds& rule, int density);
  void Button1Click();  // 開始: a census of the rule, unless one runs or it has no objects
  void Button2Click();  // 中止: stops the census within a moment; what is counted stays
  bool Running() const { return Run != nullptr; }

  // What the page shows: the census's options, its summary (empty when none) and its rows,
  // in order.
  const TRuleBounds& ShownRule() const { return ShownOptions_.Rule; }
  const TCensusOptions& ShownOptions() const { return ShownOptions_; }
  const TCensusSummary& ShownSummary() const { return ShownSummary_; }
  const std::vector<std::pair<std::string, TCensusObject>>& Rows() const;
  // The buttons of a row, 盤に置く and コピー; only a row that has been on the screen has them.
  QPushButton* PlaceButton(int row) const;
  QPushButton* CopyButton(int row) const;
  // 盤に置く and コピー of a row.
  void PlaceRow(int row);
  void CopyRow(int row) const;

  QLabel* Label3;
  QLabel* Label4;
  TSpinEdit* SpinEdit1;
  QPushButton* Button1;
  QPushButton* Button2;
  QProgressBar* ProgressBar1;
  QLabel* Label5;
  QTableView* ListView2;
  QLabel* Label6;

 signals:
  // 盤に置く: the object's cells, to stand alone at the board's centre.
  void PlaceWanted(const TGridPattern& cells);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Takes what the census has counted so far, and notices its end.
  void Poll();
  // The finished (or stopped) census goes into the book.
  void Finish();
  // The census of the rule in the settings window, from the book, or none.
  void ShowCurrentRule();
  void ShowCensus(const TCensusOptions& options, std::uint64_t asked, const TCensusSummary& summary,
                  bool taken);
  void AddVisibleButtons();
  void AddButtons(int row);
  TGridPattern CellsOf(int row) const;

  TCensusBook& Book;
  TCensusOptions Current;  // what 開始 would take
  std::unique_ptr<TCensusRun> Run;
  std::unique_ptr<TCensusWatch> Watch;  // after Run, so that it stops first
  TCensusEntry RunAsked;                // the options and soups of the census that runs
  TCensusOptions ShownOptions_;
  TCensusSummary ShownSummary_;
  TCensusRows* Model;
  QTimer Poller;
};
