#pragma once

#include "Board.h"
#include "Form.h"
#include "RandomSource.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class TFormConfig;
class TLabeledEdit;
class TTimer;

// The main window: the board, the run control and the generation count. Each tick of Timer1
// runs one generation with the bounds read from the settings window at that moment, redraws
// the board and counts the generation in EditGen, whose text is the only record of the count.
class TMainForm : public TForm {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);

  // The settings window, made after this one; until it is set the default rule stands in.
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
  void C2Click();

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
  QMenu* C1;
  QAction* C2;

 protected:
  void FormPaint() override;

 private:
  void DrawBoardNow();

  TFormConfig* FormConfig = nullptr;
};
