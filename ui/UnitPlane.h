#pragma once

#include <QWidget>
#include <functional>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/PlaneRun.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TPeriodMap;
class TPlaneCanvas;
class TTimer;

// The unbounded plane, 平面: a pattern run without the board's wall under the rule of the
// settings window, read at every step as the board reads it. It has its own undo and redo
// (Ctrl+Z, Ctrl+Y), copies and pastes RLE (Ctrl+C, Ctrl+V), and tells what the pattern is
// once it repeats (識別). Esc closes it; the pattern stays.
class TFormPlane : public QWidget {
  Q_OBJECT

 public:
  // `rule` gives the settings window's rule at the moment of each step; `board` the living
  // cells of the main window's board, for 盤から.
  TFormPlane(QWidget* mainWindow, std::function<TRuleBounds()> rule,
             std::function<TGridPattern()> board);
  ~TFormPlane() override;

  // Shows the window with `cells` at generation 0, fitted into view: for the rows of other
  // windows that open their object here. The pattern before it can be undone back to.
  void OpenWith(const TGridPattern& cells);

  void StartClick();     // 開始
  void StopClick();      // 停止
  void StepClick();      // 1世代
  void FitClick();       // 全体
  void BoardClick();     // 盤から
  void IdentifyClick();  // 識別
  void Undo();
  void Redo();
  void CopyRle();
  void PasteRle();

  const TPlaneRun& Run() const { return Plane; }
  bool Running() const;
  // Generations stepped by one tick: 2^k of the step box.
  int GenerationsPerStep() const;

  TPlaneCanvas* View;
  QPushButton* StartButton;
  QPushButton* StopButton;
  QPushButton* StepButton;
  QPushButton* FitButton;
  QCheckBox* FollowBox;
  QSpinBox* SpeedEdit;  // generations per second (ticks, each of a step)
  QSpinBox* PowerEdit;  // k of 2^k generations a tick
  QPushButton* BoardButton;
  QPushButton* IdentifyButton;
  QLabel* GenLabel;
  QLabel* PopLabel;
  QLabel* BoxLabel;
  QLabel* IdentityLabel;
  QLabel* MessageLabel;
  TPeriodMap* PeriodMap;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Tick();
  void Edit(TGridCell cell, bool first);
  void ShowPattern();
  void ShowState();
  void SetSpeed();
  // Steps the plane, or stops with a word why when the rule fills empty space.
  bool Advance(int generations);
  void FitToScreen();

  std::function<TRuleBounds()> Rule;
  std::function<TGridPattern()> Board;
  TPlaneRun Plane;
  TTimer* Ticker;
  bool PaintAlive = true;  // what a drag paints: the state its first click gave
  bool Fitted = false;
};
