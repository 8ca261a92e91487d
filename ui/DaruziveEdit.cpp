// The main window's changes of the board by hand, and undo and redo of every change.

#include "Daruzive.h"
#include "LabeledEdit.h"
#include "Population.h"
#include "PopulationPlot.h"
#include "RuleTexts.h"

void TMainForm::FormMouseDown(Qt::MouseButton button, QPoint at) {
  if (button == Qt::LeftButton) {
    RecordStroke();
    if (Stroke.Begin(Board, {at.x(), at.y()})) {
      DrawBoardNow();
      ShowPopulation(false);
    }
  }
}

void TMainForm::FormMouseMove(Qt::MouseButtons held, QPoint at) {
  if ((held & Qt::LeftButton) && Stroke.MoveTo(Board, {at.x(), at.y()})) {
    DrawBoardNow();
    ShowPopulation(false);
  }
}

void TMainForm::FormMouseUp(Qt::MouseButton button, QPoint) {
  if (button == Qt::LeftButton && Stroke.End()) {
    BoardEdited();
  }
}

void TMainForm::RecordStroke() {
  if (Stroke.TakeChanged()) {
    BoardEdited();
  }
}

void TMainForm::BoardEdited() {
  BoardHistory->RecordEdit(Board);
  DrawBoardNow();
  ShowPopulation(false);
  ShowHistory();
}

void TMainForm::E2Click() {
  RecordStroke();
  if (!BoardHistory->CanUndo()) {
    return;
  }
  // A running timer would undo the undo at its next tick.
  N3Click();
  const bool generation = BoardHistory->Undo(Board) == ckGeneration;
  DrawBoardNow();
  if (generation) {
    AddToCount(-1);
    PopulationHistory.DropNewest();
  }
  ShowPopulation(false);
  ShowHistory();
}

void TMainForm::E3Click() {
  RecordStroke();
  if (!BoardHistory->CanRedo()) {
    return;
  }
  const bool generation = BoardHistory->Redo(Board) == ckGeneration;
  DrawBoardNow();
  if (generation) {
    AddToCount(1);
  }
  ShowPopulation(generation);
  ShowHistory();
}

void TMainForm::ShowHistory() {
  Plot->SetFate(FateText(BoardHistory->Fate(), EditGen->text().toLongLong()));
  E2->setEnabled(BoardHistory->CanUndo());
  E3->setEnabled(BoardHistory->CanRedo());
}
