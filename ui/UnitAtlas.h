#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "automaton/board/RuleSettings.h"
#include "automaton/survey/Survey.h"
#include "view/AtlasGeometry.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TAtlasMap;

// The rule atlas: what every one of the 2,401 rule sets does to random boards, surveyed on
// threads of their own while the main window's ticks go on. The squares fill in as their rule
// sets finish; the results stay for the session. A click on a square chooses its rule. The
// squares shrink on a screen too small for the whole window; Esc closes it.
class TFormAtlas : public QWidget {
  Q_OBJECT

 public:
  // The survey's defaults on every core but one, which the main window's ticks keep.
  static TSurveyOptions WindowOptions();

  explicit TFormAtlas(QWidget* mainWindow, const TSurveyOptions& options = WindowOptions());
  ~TFormAtlas() override;

  // A new survey, unless one runs; squares already known stay shown until it redoes them.
  void Start();
  // 中止: stops the survey within a moment; what is done stays.
  void Button1Click();
  // 再開: surveys again what a stop left undone.
  void Button2Click();
  bool Running() const;
  // Where the square last chosen (or under the cursor) is on the screen.
  QRect ChosenSquare() const;

  TAtlasMap* Map;
  QLabel* Label1;
  QProgressBar* ProgressBar1;
  QPushButton* Button1;
  QPushButton* Button2;

 signals:
  void RuleChosen(const TRuleBounds& rule);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The window's controls around squares of a given width.
  TAtlasWindowLayout LayoutFor(int square) const;
  void LayOut(int square);
  // The largest squares with which the window, frame and all, fits the screen's free area.
  void FitToScreen();
  // Takes what the survey has finished into the map, and notices its end.
  void Poll();
  void ShowState();

  TSurveyOptions Options;
  std::unique_ptr<TSurveyRun> Run;
  QTimer Poller;
  int Shown = 0;  // rule sets in the map
};
