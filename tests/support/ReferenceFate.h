#pragma once

#include <vector>

#include "automaton/board/Step.h"
#include "automaton/survey/RunFate.h"

// The fate of a board found the plain way: StepGeneration, with every living pattern kept in a
// list and each new one compared with all those before it.
inline TRunFate ReferenceFate(TBoard board, const TRuleBounds& rule, int generations) {
  std::vector<std::vector<bool>> patterns;
  for (int n = 0;; ++n) {
    std::vector<bool> pattern;
    int living = 0;
    for (const TPlane* plane : {&board.CurDown, &board.CurUp}) {
      for (int col = InteriorFirst; col <= InteriorLast; ++col) {
        for (int row = InteriorFirst; row <= InteriorLast; ++row) {
          pattern.push_back(IsLiving((*plane)[CellIndex(col, row)]));
          living += pattern.back() ? 1 : 0;
        }
      }
    }
    if (living == 0) {
      return {fkDiesOut, 0, n, 0};
    }
    for (int j = 0; j < n; ++j) {
      if (patterns[static_cast<std::size_t>(j)] == pattern) {
        return {n - j == 1 ? fkStill : fkPeriodic, n - j, j, living};
      }
    }
    if (n >= generations) {
      return {fkUnknown, 0, n, living};
    }
    patterns.push_back(pattern);
    StepGeneration(board, rule);
  }
}
