/*
 * Runs a pattern on the free plane, one generation per step, keeping the generation count and
 * bounded undo and redo stacks of whole states. Replace saves the current state before it changes
 * anything. SetCell and Step change the state without saving it.
 */
#include "automaton/objects/PlaneRun.h"

#include <algorithm>
#include <utility>

#include "automaton/objects/ObjectClass.h"

TPlaneRun::TState TPlaneRun::Current() const {
  return {Now_.Cells(), Generation_};
}

void TPlaneRun::Restore(const TState& state) {
  // Before_ is reset to Now_, so right after a restore the previous generation equals the current
  // one.
  Now_ = TFreePlane(state.Cells);
  Before_ = Now_;
  Generation_ = state.Generation;
}

void TPlaneRun::Remember() {
  if (Undone.size() == Depth) {
    // The oldest state is dropped once the stack holds Depth states.
    Undone.erase(Undone.begin());
  }
  Undone.push_back(Current());
  Redone.clear();
}

void TPlaneRun::Replace(const TGridPattern& cells) {
  Remember();
  Restore({cells, 0});
}

void TPlaneRun::SetCell(TGridCell cell, bool alive) {
  if (Now_.Alive(cell) == alive) {
    return;
  }
  TGridPattern cells = Now_.Cells();
  // The new or removed cell is found with lower_bound, so the cells are kept sorted.
  const auto at = std::lower_bound(cells.begin(), cells.end(), cell);
  if (alive) {
    cells.insert(at, cell);
  } else {
    cells.erase(at);
  }
  Restore({cells, Generation_});
}

bool TPlaneRun::Step(const TRuleBounds& rule, int generations) {
  if (!RuleMakesObjects(rule)) {
    return false;
  }
  const TCountRule pack = CountRule(rule);
  for (int generation = 0; generation < generations; ++generation) {
    // Three buffers rotate: Next receives the new generation, Before_ takes the old Now_, and Next
    // keeps the old Before_'s storage for reuse.
    Now_.StepInto(Next, pack);
    std::swap(Before_, Now_);
    std::swap(Now_, Next);
    ++Generation_;
  }
  return true;
}

void TPlaneRun::Undo() {
  if (Undone.empty()) {
    return;
  }
  Redone.push_back(Current());
  Restore(Undone.back());
  Undone.pop_back();
}

void TPlaneRun::Redo() {
  if (Redone.empty()) {
    return;
  }
  Undone.push_back(Current());
  Restore(Redone.back());
  Redone.pop_back();
}
