#pragma once

#include <QMessageBox>
#include <QPointer>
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
#include "automaton/session/CensusDesk.h"

class QComboBox;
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

// The objects window's 図鑑 page: the census of the rule and density now in the settings window,
// run on threads of its own while the main window's ticks go on. Its rows fill in as soups
// finish, the most numerous object first; each row's buttons put its first sample soup or its
// object alone on the board, or copy it as RLE. A finished or stopped census goes into the
// session's book, and coming back to its rule shows it again. The page shows the census of
// the settings at once, also while another census runs, whose progress it still shows.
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

  // The rule and density now in the settings window; the page shows their census at once.
  void SetSettings(const TRuleBounds& rule, int density);
  // 開始: a census of the settings, unless one runs or the rule has no objects; when the book
  // has one already, it asks first whether to replace it.
  void Button1Click();
  void Button2Click();  // 中止: stops the census within a moment; what is counted stays
  void Button3Click();  // 続行: carries a stopped census on from its last soup
  void Button4Click();  // 削除: the census shown goes from the book
  bool Running() const { return Desk.Running(); }

  // What the page shows: the census's options, its summary (empty when none) and its rows,
  // in order.
  const TRuleBounds& ShownRule() const { return Shown.Options.Rule; }
  const TCensusOptions& ShownOptions() const { return Shown.Options; }
  const TCensusSummary& ShownSummary() const { return Shown.Summary; }
  const std::vector<std::pair<std::string, TCensusObject>>& Rows() const;
  // The buttons of a row, 見本, 盤に置く and コピー; only a row that has been on the screen has
  // them.
  QPushButton* SampleButton(int row) const;
  QPushButton* PlaceButton(int row) const;
  QPushButton* CopyButton(int row) const;
  // 見本, 盤に置く and コピー of a row.
  void SampleRow(int row);
  void PlaceRow(int row);
  void CopyRow(int row) const;
  // The question 開始 asks before it replaces a census, while it is open.
  QMessageBox* ReplaceQuestion() const { return Question.data(); }

  QLabel* Label3;
  QLabel* Label7;
  QComboBox* ComboBox1;  // the soups' symmetry
  QLabel* Label4;
  TSpinEdit* SpinEdit1;
  QPushButton* Button1;
  QPushButton* Button3;
  QPushButton* Button2;
  QPushButton* Button4;
  QProgressBar* ProgressBar1;
  QLabel* Label5;
  QTableView* ListView2;
  QLabel* Label6;

 signals:
  // 盤に置く and 見本: these cells, to stand alone at the board's centre.
  void PlaceWanted(const TGridPattern& cells);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Takes what the census has counted so far, and notices its end.
  void Poll();
  void Started(bool started);
  // The census of the settings, running, from the book, or none.
  void ShowCurrent();
  void ShowProgress();
  void AddVisibleButtons();
  void AddButtons(int row);
  TGridPattern CellsOf(int row) const;

  TCensusDesk Desk;
  TCensusOptions Current;  // what 開始 would take
  TCensusView Shown;
  TCensusRows* Model;
  QPointer<QMessageBox> Question;
  QTimer Poller;
};
