#pragma once

#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectClass.h"

// One object of a board.
struct TBoardObject {
  TGridPattern Cells;  // its living cells on the board as it stands, in grid coordinates
  TObjectClass Class;
  // It behaves on the board differently from the free plane, because the ring stops a birth;
  // Class is what it does on the free plane.
  bool ByWall = false;
};

// The living cells (alive or newborn) of the board's interior, in grid coordinates.
TGridPattern LivingCells(const TBoard& board);

// The ring and an empty interior with these cells alive; cells off the interior are left out.
TBoard BoardWithCells(const TGridPattern& cells);

// Splits the board's living pattern into objects and classifies each one: in the order of
// their top-left cells, and together holding every living cell once. Cells are grouped where
// they lie within two neighbour steps (over every phase when the board's own pattern recurs
// within limits.Generations), and groups whose runs apart on the free plane differ from their
// joint run are one object. Nothing under a rule that does not make objects.
std::vector<TBoardObject> FindObjects(const TBoard& board, const TRuleBounds& rule,
                                      const TObjectLimits& limits = {});
