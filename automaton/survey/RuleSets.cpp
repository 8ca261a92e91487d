/*
 * Maps the four rule bounds to a single base-7 index and back. A bound outside 0 … 6 gets -1.
 */
#include "automaton/survey/RuleSets.h"

namespace {

bool IsBoundValue(int bound) {
  return bound >= 0 && bound < BoundValues;
}

}  // namespace

int RuleSetIndex(const TRuleBounds& rule) {
  if (!IsBoundValue(rule.LiveLower) || !IsBoundValue(rule.LiveUpper) ||
      !IsBoundValue(rule.EmptyLower) || !IsBoundValue(rule.EmptyUpper)) {
    return -1;
  }
  return ((rule.LiveLower * BoundValues + rule.LiveUpper) * BoundValues + rule.EmptyLower) *
             BoundValues +
         rule.EmptyUpper;
}

TRuleBounds RuleSetAt(int index) {
  // For example, index 400 = 1·343 + 1·49 + 1·7 + 1 gives bounds {1, 1, 1, 1}, and RuleSetIndex
  // turns them back into ((1·7 + 1)·7 + 1)·7 + 1 = 400. The index's range is not checked here.
  return {index / (BoundValues * BoundValues * BoundValues),
          index / (BoundValues * BoundValues) % BoundValues, index / BoundValues % BoundValues,
          index % BoundValues};
}
