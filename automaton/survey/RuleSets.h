#pragma once

#include "automaton/board/RuleSettings.h"

// The rule sets of the survey: every bound 0 … 6, in the order the atlas draws them, live pairs
// by rows and empty pairs by columns:
// index = ((LiveLower × 7 + LiveUpper) × 7 + EmptyLower) × 7 + EmptyUpper.
inline constexpr int BoundValues = 7;
inline constexpr int RuleSetCount = BoundValues * BoundValues * BoundValues * BoundValues;

// The index of a rule whose bounds all lie in 0 … 6, or -1 for any other rule.
int RuleSetIndex(const TRuleBounds& rule);

// The rule at an index in 0 … RuleSetCount - 1.
TRuleBounds RuleSetAt(int index);
