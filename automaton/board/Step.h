#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/Neighbourhood.h"
#include "automaton/board/RuleSettings.h"

// Sum of the six state bytes of a neighbourhood in the current planes; col and row must be
// interior. With the usual states it is 10 × live + empty.
int NeighbourSum(const TBoard& board, TNeighbourhood variant, int col, int row);

// The rule for one cell: a live cell stays when 10 × LiveLower <= sum < 10 × LiveUpper, an
// empty cell is born when 10 × EmptyLower <= sum < 10 × EmptyUpper; anything else, and any
// other state, gives csEmpty. Bounds are used as given, over the whole int range.
TCellState ApplyRule(TCellState state, int sum, const TRuleBounds& bounds);

// One generation: newborns of the interior age to alive; every interior ▲ is decided by
// the ▼ around it and every interior ▼ by the ▲ around it, into the next planes; then the
// interior of the next planes is copied back. The rings are never written.
void StepGeneration(TBoard& board, const TRuleBounds& bounds);
