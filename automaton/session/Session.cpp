#include "automaton/session/Session.h"

#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/grid/GridCentre.h"
#include "automaton/objects/BoardObjects.h"

TSession::TSession(TBoard& board, TPopulationHistory& plot)
    : Board(board), Plot(plot), History(board) {
  History.FillPlot(Plot);
}

TSessionView TSession::Generation(const TRuleBounds& rule) {
  CloseOffStroke();
  StepGeneration(Board, rule);
  History.RecordGeneration(Board, rule);
  Plot.Record(History.Population());
  return Changed(+1);
}

TSessionView TSession::Create(TRandomSource& random, int density) {
  CloseOffStroke();
  SeedByDensity(Board, random, density);
  Edited();
  return Changed(0);
}

TSessionView TSession::Clear() {
  CloseOffStroke();
  ClearInterior(Board);
  Edited();
  return Changed(0);
}

TSessionView TSession::Paste(const TRlePattern& pattern) {
  CloseOffStroke();
  CopyPlaneInterior(pattern.Board.CurDown, Board.CurDown);
  CopyPlaneInterior(pattern.Board.CurUp, Board.CurUp);
  Edited();
  return Changed(0);
}

TSessionView TSession::Place(const TGridPattern& cells) {
  CloseOffStroke();
  const TBoard placed = BoardWithCells(CentredOnGrid(cells));
  CopyPlaneInterior(placed.CurDown, Board.CurDown);
  CopyPlaneInterior(placed.CurUp, Board.CurUp);
  Edited();
  return Changed(0);
}

TSessionView TSession::Undo() {
  CloseOffStroke();
  if (!History.CanUndo()) {
    return View();
  }
  // The ring of the plot has lost its oldest points to the generations being undone; the
  // history still has them.
  const bool generation = History.Undo(Board) == ckGeneration;
  if (generation) {
    History.FillPlot(Plot);
  }
  return Changed(generation ? -1 : 0);
}

TSessionView TSession::Redo() {
  CloseOffStroke();
  if (!History.CanRedo()) {
    return View();
  }
  const bool generation = History.Redo(Board) == ckGeneration;
  if (generation) {
    Plot.Record(History.Population());
  }
  return Changed(generation ? +1 : 0);
}

TSessionView TSession::BeginStroke() {
  CloseOffStroke();
  return View();
}

TSessionView TSession::StrokeChanged() {
  StrokePainted = true;
  return Changed(0);
}

TSessionView TSession::EndStroke() {
  CloseOffStroke();
  return View();
}

TSessionView TSession::View() const {
  TSessionView view;
  if (StrokePainted) {
    // As the history will have it once the stroke is closed off: an edit, which can be
    // undone, leaves nothing to redo and starts the search for a repeat again.
    view.Population = CountPopulation(Board);
    view.Fate = view.Population.Living == 0 ? TFate{fkDiesOut, 0, 0} : TFate{};
    view.CanUndo = true;
    view.CanRedo = false;
  } else {
    // Otherwise the board is the history's current state, counted when it was recorded.
    view.Population = History.Population();
    view.Fate = History.Fate();
    view.CanUndo = History.CanUndo();
    view.CanRedo = History.CanRedo();
  }
  return view;
}

void TSession::CloseOffStroke() {
  if (StrokePainted) {
    Edited();
  }
}

void TSession::Edited() {
  History.RecordEdit(Board);
  StrokePainted = false;
}

TSessionView TSession::Changed(int countChange) const {
  TSessionView view = View();
  view.BoardChanged = true;
  view.CountChange = countChange;
  return view;
}
