#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/Fate.h"
#include "automaton/board/RuleSettings.h"

// What became of one board's living pattern, run from state 0 (the start) for at most G
// generations. Dies out at Generation, the first state with nothing living; still or periodic
// from Generation, the state that the first repeat equals, with Period the distance between
// them (1 for still); fkUnknown when no state up to G repeats an earlier one, with Generation G.
// Living counts the living triangles of the last state looked at.
struct TRunFate {
  TFateKind Kind = fkUnknown;
  int Period = 0;
  int Generation = 0;
  int Living = 0;
};

inline constexpr int LivingTriangles = 2 * InteriorSide * InteriorSide;

// The fate of one board's current planes under one rule; generations below 0 count as 0.
TRunFate RunFate(const TBoard& start, const TRuleBounds& rule, int generations);
