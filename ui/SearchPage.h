#pragma once

#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/search/Search.h"
#include "ui/SearchTexts.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class TSearchRows;
class TSearchRun;
class TSpinEdit;

// The page lists at most this many results; the search stops when it has them.
inline constexpr std::size_t SearchListRows = 100;

// The objects window's 探索 page: a search for the ships or oscillators of a period, a motion
// and a box, under the rule in the settings window when 開始 is pressed. The solver runs on a
// thread of its own while the main window's ticks go on; its rows fill in as it verifies them,
// and each row's buttons put its object alone on the board or copy it as RLE. 中止 stops the
// solver at once.
class TSearchPage : public QWidget {
  Q_OBJECT

 public:
  // `rule` reads the settings window's bounds at the moment of use.
  TSearchPage(QWidget* parent, std::function<TRuleBounds()> rule);
  ~TSearchPage() override;

  // The question the fields ask, under this rule: every distinct connected object.
  TSearchQuery Query(const TRuleBounds& rule) const;
  // The rule now in the settings window, shown above the fields while no search runs.
  void ShowRule(const TRuleBounds& rule);
  void Button3Click();  // 開始: a search under the rule now, unless one runs
  void Button4Click();  // 中止: the solver stops at once; what it found stays
  bool Running() const { return Run != nullptr; }

  const std::vector<TSearchResult>& Rows() const;
  const TSearchState& State() const { return Shown; }
  QPushButton* PlaceButton(int row) const;
  QPushButton* CopyButton(int row) const;
  void PlaceRow(int row);
  void CopyRow(int row) const;

  QLabel* Label7;
  QLabel* Label8;
  TSpinEdit* SpinEdit2;  // period
  QLabel* Label9;
  TSpinEdit* SpinEdit3;  // motion, x and y
  TSpinEdit* SpinEdit4;
  QLabel* Label10;
  TSpinEdit* SpinEdit5;  // box, width and height
  QLabel* Label11;
  TSpinEdit* SpinEdit6;
  QLabel* Label12;
  QComboBox* ComboBox1;  // symmetry
  QPushButton* Button3;
  QPushButton* Button4;
  QLabel* Label13;
  QTableView* ListView3;
  QLabel* Label14;

 signals:
  // 盤に置く: the object's cells, to stand alone at the board's centre.
  void PlaceWanted(const TGridPattern& cells);

 private:
  // The symmetries that keep the motion in the fields, the one chosen kept where it can be.
  void OfferSymmetries();
  void ShowFields();
  // Takes the results verified since the last poll, and notices the end.
  void Poll();
  void ShowState();
  void AddButtons(int row);
  TGridPattern CellsOf(int row) const;

  std::function<TRuleBounds()> RuleNow;
  TRuleBounds Rule{};  // shown above the fields
  std::unique_ptr<TSearchRun> Run;
  TSearchState Shown;
  bool Started = false;  // a search has been started on this page
  TSearchRows* Model;
  QTimer Poller;
};
