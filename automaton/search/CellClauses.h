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
  // The prime implicates of the table, chosen greedily to cover the rows it forbids: about a
  // tenth of the clauses, each shorter, and every one still propagates as the table does.
  ceMinimised,
  // One clause of all eight places for each of the 128 forbidden rows: what the field's own
  // tools write; kept to measure the minimised one against.
  ceRows,
};

std::vector<TCellClause> CellClauses(const TRuleBounds& rule, TCellEncoding encoding);
