#pragma once

#include <functional>
#include <string>
#include <vector>

#include "automaton/Board.h"
#include "automaton/FreePlane.h"
#include "automaton/GridCell.h"
#include "automaton/ObjectCode.h"
#include "automaton/RuleSettings.h"

// The bounds within which an object is followed alone on the free plane; past them it is
// okGrows (cells or extent) or okNoRepeat (generations).
struct TObjectLimits {
  int Generations = 1000;
  int Cells = 4096;
  int Extent = 1024;  // the largest width or height of its bounding box, in grid units
};

// What an object does alone on the free plane.
struct TObjectClass {
  TObjectKind Kind = okNoRepeat;
  int Period = 0;  // 1 for a still life, P for an oscillator or a spaceship, 0 otherwise
  int Dx = 0;      // a spaceship's displacement per period, in grid units (Dx + Dy even)
  int Dy = 0;
  int MinCells = 0;  // the fewest and most living cells over the cycle
  int MaxCells = 0;
  double Heat = 0;      // the mean number of cells that change per generation over the cycle
  int RotorCells = 0;   // an oscillator's cells that change within the cycle
  int StatorCells = 0;  // its cells that stay alive throughout; a still life's every cell
  // Generations before the cycle begins: 0 for an object in its cycle as it stands. An object
  // not yet in its cycle is classified by the cycle it reaches. For okDies, the first
  // generation with nothing living.
  int SettlesAfter = 0;
  std::string Code;  // for a still life, an oscillator and a spaceship; empty otherwise
};

// Rules that give births on zero live neighbours fill empty space itself: no separate objects.
bool RuleMakesObjects(const TRuleBounds& rule);

// Follows `cells` alone on the free plane under `rule` until a generation has the cells of an
// earlier one, in place or moved. Under a rule that does not make objects, okGrows: empty
// space itself fills.
TObjectClass ClassifyObject(const TGridPattern& cells, const TRuleBounds& rule,
                            const TObjectLimits& limits = {});

// The cells split into groups of cells that lie within two neighbour steps of each other,
// directly or through other cells of the group: two cells further apart share no neighbour, so
// neither can change the other's next generation. Each group sorted, the groups in the order of
// their first cells; the cells anywhere on the free plane.
std::vector<TGridPattern> CloseGroups(const TGridPattern& cells);

// One object of a pattern on the free plane.
struct TPlaneObject {
  TGridPattern Cells;  // its living cells as the pattern stands
  TObjectClass Class;
};

// What classifies a part: ClassifyObject under the rule and limits unless a caller (a census
// with a cache) gives its own, which must answer as ClassifyObject does.
using TObjectClassifier = std::function<TObjectClass(const TGridPattern& cells)>;

// Splits a pattern on the free plane into objects and classifies each one, as FindObjects does
// for a board: in the order of their top-left cells, and together holding every cell once.
// When `period` > 0 the pattern is taken to come back after that many generations, and cells
// are grouped over every phase. Nothing under a rule that does not make objects.
std::vector<TPlaneObject> FindPlaneObjects(const TGridPattern& cells, const TRuleBounds& rule,
                                           const TObjectLimits& limits = {}, int period = 0,
                                           const TObjectClassifier& classify = {});

// FindPlaneObjects for the pattern cycle.front() with the period cycle.size() − 1, from the
// planes of that cycle: cycle[g] is generation g, and the last is the first again, in place.
// When the whole pattern is one group, its class is `whole()` (by default ClassifyCycle) and
// no part is run again.
std::vector<TPlaneObject> FindCycleObjects(const std::vector<TFreePlane>& cycle,
                                           const TRuleBounds& rule, const TObjectLimits& limits,
                                           const TObjectClassifier& classify = {},
                                           const std::function<TObjectClass()>& whole = {});

// What ClassifyObject gives for the cells of cycle.front(), taken from the planes of a cycle
// in place that they run through (as FindCycleObjects takes them) with no generation stepped
// again.
TObjectClass ClassifyCycle(const std::vector<TFreePlane>& cycle, const TRuleBounds& rule,
                           const TObjectLimits& limits = {});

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
