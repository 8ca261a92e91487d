#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/Fate.h"
#include "automaton/board/Population.h"
#include "automaton/board/RandomSource.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/history/BoardHistory.h"
#include "automaton/history/PopulationHistory.h"
#include "automaton/rle/Rle.h"

// What a window must show after a change of the session.
struct TSessionView {
  // The board was written: it must be drawn again and the windows that follow it told.
  bool BoardChanged = false;
  // What the generation count moves by: +1 for a generation done or redone, −1 for one
  // undone, 0 for anything else.
  int CountChange = 0;
  TPopulation Population;
  TFate Fate;
  bool CanUndo = false;
  bool CanRedo = false;
};

// Every change of the board as the main window makes it, each one step of undo: the board
// (which the session does not own), its undo history, and the population of the generations
// that lead to it, which the plot draws. The generation count is not kept here; every change
// says what it adds to it.
//
// A mouse stroke is painted onto the board by its caller, who tells the session when it
// begins, changes the board and ends. What it painted becomes a step of undo when it ends, or
// as soon as another change comes first, so that a generation during a stroke is a step of its
// own between two parts of the stroke.
class TSession {
 public:
  // The board as it stands is the start-up board: the first state of the undo history and the
  // first point of `plot`, which is emptied first.
  TSession(TBoard& board, TPopulationHistory& plot);

  // One StepGeneration with `rule`.
  TSessionView Generation(const TRuleBounds& rule);
  // SeedByDensity: Create.
  TSessionView Create(TRandomSource& random, int density);
  // ClearInterior.
  TSessionView Clear();
  // The pattern's interior replaces the board's; its rule is for the caller to apply.
  TSessionView Paste(const TRlePattern& pattern);
  // The cells alone on the board, at its centre (CentredOnGrid), as one change.
  TSessionView Place(const TGridPattern& cells);

  // Undo stops at the oldest state kept and redo at the newest; either brings back the board
  // as it was saved, its fate and the plot of the generations that lead to it.
  TSessionView Undo();
  TSessionView Redo();

  // The press, before it paints: a stroke whose release never came is closed off first.
  TSessionView BeginStroke();
  // The stroke under way has just painted the board.
  TSessionView StrokeChanged();
  // The release.
  TSessionView EndStroke();

  // The figures as they stand, with nothing changed.
  TSessionView View() const;

 private:
  // What a stroke painted since it began or was last closed off becomes a step of undo.
  void CloseOffStroke();
  void Edited();
  TSessionView Changed(int countChange) const;

  TBoard& Board;
  TPopulationHistory& Plot;
  TBoardHistory History;
  // A stroke has painted the board since the history last recorded it.
  bool StrokePainted = false;
};
