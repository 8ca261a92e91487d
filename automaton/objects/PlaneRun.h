#pragma once

#include <cstdint>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/FreePlane.h"

// A pattern run on the unbounded plane, as the plane window shows it: the generation, the
// plane before the last step (so that the newly born can be told) and an undo history of its
// own. Edits and runs are remembered by the caller calling Remember first, once for a whole
// stroke or a whole run.
class TPlaneRun {
 public:
  const TFreePlane& Now() const { return Now_; }
  const TFreePlane& Before() const { return Before_; }
  std::int64_t Generation() const { return Generation_; }

  // Keeps the pattern and its generation for Undo; forgets what Redo would bring back.
  void Remember();
  // A new pattern at generation 0, remembered first.
  void Replace(const TGridPattern& cells);
  // One cell set alive or empty, with nothing remembered: the edit's stroke is.
  void SetCell(TGridCell cell, bool alive);
  // `generations` steps under the rule; a rule that fills empty space (births on zero live
  // neighbours) cannot run on an unbounded plane and steps nothing: false.
  bool Step(const TRuleBounds& rule, int generations);

  bool CanUndo() const { return !Undone.empty(); }
  bool CanRedo() const { return !Redone.empty(); }
  void Undo();
  void Redo();

 private:
  struct TState {
    TGridPattern Cells;
    std::int64_t Generation = 0;
  };
  TState Current() const;
  void Restore(const TState& state);

  // Enough to take back a session's edits; the oldest go first.
  static constexpr std::size_t Depth = 200;

  TFreePlane Now_;
  TFreePlane Before_;
  TFreePlane Next;
  std::int64_t Generation_ = 0;
  std::vector<TState> Undone;
  std::vector<TState> Redone;
};
