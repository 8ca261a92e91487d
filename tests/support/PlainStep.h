#pragma once

#include <algorithm>
#include <set>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"

// One generation on the unbounded grid, cell by cell and written straight from the rule, for
// tests that want an answer the engine's bit rows had no hand in: a live cell with n live
// neighbours stays when LiveLower <= n < LiveUpper, an empty one is born when
// EmptyLower <= n < EmptyUpper. Only cells next to a live one can be born, so the rule must not
// give births on zero live neighbours.
inline TGridPattern PlainStep(const TGridPattern& pattern, const TRuleBounds& rule) {
  const std::set<TGridCell> living(pattern.begin(), pattern.end());
  std::set<TGridCell> candidates = living;
  for (const TGridCell& cell : living) {
    const auto around = GridNeighbours(cell);
    candidates.insert(around.begin(), around.end());
  }
  TGridPattern next;
  for (const TGridCell& cell : candidates) {
    const auto around = GridNeighbours(cell);
    const auto live = std::count_if(around.begin(), around.end(),
                                    [&](TGridCell near) { return living.contains(near); });
    const bool alive = living.contains(cell);
    if (alive ? live >= rule.LiveLower && live < rule.LiveUpper
              : live >= rule.EmptyLower && live < rule.EmptyUpper) {
      next.push_back(cell);
    }
  }
  return next;  // sorted, as the set was
}

inline TGridPattern PlainSteps(TGridPattern pattern, const TRuleBounds& rule, int generations) {
  for (int generation = 0; generation < generations; ++generation) {
    pattern = PlainStep(pattern, rule);
  }
  return pattern;
}
