#pragma once

#include "Board.h"
#include "BoardEditing.h"
#include "Form.h"
#include "PopulationHistory.h"
#include "RandomSource.h"
#include "RuleSettings.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class TFormConfig;
class TLabeledEdit;
class TPopulationPlot;
class TTimer;

// The main window: the board, the run control and the generation count. Each tick of Timer1
// runs one generation with the bounds read from the settings window at that moment, redraws
// the board and counts the generation in EditGen, whose text is the only record of the count.
// EditNum and the plot below the Create button show the population; a click on a triangle
// toggles it, and a drag paints the state that click gave.
class TMainForm : public TForm {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);

  // The settings window, made after this one; until it is set the defaults stand in.
  void SetFormConfig(TFormConfig* config) { FormConfig = config; }

  // The one board of the program, in static storage for the whole run.
  static TBoard Board;
  // The one random source; seeded from the clock by the start-up fill.
  static TRandomSource Random;

  void FormCreate();
  void Button1Click();
  void Timer1Timer();
  void N2Click();
  void N3Click();
  void N4Click();
  void N5Click();
  void C2Click();

  const TPopulationHistory& History() const { return PopulationHistory; }

  QPushButton* Button1;
  QGroupBox* GroupBox1;
  TLabeledEdit* EditGen;
  TLabeledEdit* EditNum;
  TTimer* Timer1;

  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* Open1;
  QAction* Save1;
  QAction* N1;
  QAction* Exit1;
  QMenu* R1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QMenu* C1;
  QAction* C2;
  TPopulationPlot* Plot;

 protected:
  void FormPaint() override;
  void FormMouseDown(Qt::MouseButton button, QPoint at) override;
  void FormMouseMove(Qt::MouseButtons held, QPoint at) override;
  void FormMouseUp(Qt::MouseButton button, QPoint at) override;
  void showEvent(QShowEvent* event) override;

 private:
  // All settings as the settings window holds them at this moment.
  TRuleSettings Settings() const;
  void DrawBoardNow();
  // Shows the board's population; after a generation it also goes into the history.
  void ShowPopulation(bool newGeneration);

  TFormConfig* FormConfig = nullptr;
  TPopulationHistory PopulationHistory;
  TBoardStroke Stroke;
};
