#pragma once

#include <QPointer>
#include <QtGlobal>
#include <memory>

#include "automaton/board/Board.h"
#include "automaton/board/RandomSource.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/history/PopulationHistory.h"
#include "automaton/rle/Rle.h"
#include "automaton/session/CensusBook.h"
#include "automaton/session/Session.h"
#include "platform/Form.h"
#include "view/BoardEditing.h"

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPushButton;
class TFormAtlas;
class TFormConfig;
class TFormObjects;
class TLabeledEdit;
class TPopulationPlot;
class TTimer;

// The main window: the board, the run control and the generation count. Each tick of Timer1
// runs one generation with the bounds read from the settings window at that moment, redraws
// the board and counts the generation in EditGen, whose text is the only record of the count.
// EditNum and the plot below the Create button show the population and the board's fate; a
// click on a triangle toggles it, and a drag paints the state that click gave. Every change of
// the board (a generation, Create, a stroke, clearing, a paste) is one step of undo.
class TMainForm : public TForm {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);

  // The settings window, made after this one; until it is set the defaults stand in.
  void SetFormConfig(TFormConfig* config);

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
  void C3Click();  // ルール地図
  void C4Click();  // 物体
  void E2Click();  // 元に戻す
  void E3Click();  // やり直し
  void E4Click();  // コピー
  void E6Click();  // B/S 表記でコピー
  void E5Click();  // 貼り付け

  const TPopulationHistory& History() const { return PopulationHistory; }
  TFormAtlas* Atlas() const { return FormAtlas; }
  TFormObjects* Objects() const { return FormObjects; }
  // The censuses of this session, which the objects window takes and the atlas tells of.
  const TCensusBook& Censuses() const { return CensusBook; }

  // Outlines these grid cells over the board until others are given; none for no outline.
  void SetOutline(std::vector<TGridCell> cells);
  // 盤に置く: the cells alone at the board's centre, one step of undo.
  void PlaceObject(const TGridPattern& cells);
  const TGridPattern& Outline() const { return OutlineCells; }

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
  QMenu* E1;
  QAction* E2;
  QAction* E3;
  QAction* N6;
  QAction* E4;
  QAction* E6;
  QAction* E5;
  QMenu* R1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QMenu* C1;
  QAction* C2;
  QAction* C3;
  QAction* C4;
  TPopulationPlot* Plot;

 signals:
  // After every change of the board, once it is drawn and its figures shown.
  void BoardChanged();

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
  // The one place that shows what the session did: the board drawn, the count, the
  // population, the plot, the fate and which of undo and redo there is to do.
  void ShowSession(const TSessionView& view);
  void ShowPasteRefusal(const QString& reason);
  // The board on the clipboard with its rule in that notation, which the objects' copies follow.
  void CopyBoard(TRuleNotation notation);

  // The rule atlas puts a rule into the settings window and shows it.
  void ChooseRule(const TRuleBounds& rule);

  TFormConfig* FormConfig = nullptr;
  TFormAtlas* FormAtlas = nullptr;       // made when first opened
  TFormObjects* FormObjects = nullptr;   // made when first opened
  TGridPattern OutlineCells;             // drawn over the board, for the objects window
  TCensusBook CensusBook;                // for the session, in memory only
  QPointer<QMessageBox> PasteRefusal;    // while it is open
  TPopulationHistory PopulationHistory;  // the session fills it, the plot draws it
  std::unique_ptr<TSession> Session;
  TBoardStroke Stroke;
};
