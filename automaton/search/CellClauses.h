#pragma once

#include <vector>

#include "automaton/board/RuleSettings.h"

// The rule for one cell as clauses over eight places: 0 the cell, 1 … 6 its neighbours in the
// order of GridNeighbours, 7 the cell in the next generation. Each clause lists its literals
// as place + 1, negated for a place that must be dead; together they admit exactly the 128
// rows of the rule's table.
using TCellClause = std::vector<int>;
inline constexpr int CellPlaces = 8;

enum TCellEncoding {
  // Prime implicates of the table, chosen greedily until they cover every row it forbids:
  // 41 to 63 clauses of 3 to 8 literals for the rules tried, against 128 of 8. For the
  // period-5 ship of (1, 2, 2, 3) in a 10 × 7 box the solver took 43 s with these and more
  // than 200 s with the rows (one run each on a loaded machine), so the search uses these.
  ceMinimised,
  // One clause of all eight places for each of the 128 forbidden rows: what the field's own
  // tools write; kept to measure the minimised one against.
  ceRows,
};

std::vector<TCellClause> CellClauses(const TRuleBounds& rule, TCellEncoding encoding);
