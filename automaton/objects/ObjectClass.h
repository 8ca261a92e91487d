#pragma once

#include <string>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectKind.h"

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

// True when the plane has more cells than the limits allow, or spans more than their extent.
bool PastLimits(const TFreePlane& plane, const TObjectLimits& limits);

// Rules that give births on zero live neighbours fill empty space itself: no separate objects.
bool RuleMakesObjects(const TRuleBounds& rule);

// Follows `cells` alone on the free plane under `rule` until a generation has the cells of an
// earlier one, in place or moved. Under a rule that does not make objects, okGrows: empty
// space itself fills.
TObjectClass ClassifyObject(const TGridPattern& cells, const TRuleBounds& rule,
                            const TObjectLimits& limits = {});

// What ClassifyObject gives for the cells of cycle.front(), taken from the planes of a cycle
// in place that they run through (as FindCycleObjects takes them) with no generation stepped
// again.
TObjectClass ClassifyCycle(const std::vector<TFreePlane>& cycle, const TRuleBounds& rule,
                           const TObjectLimits& limits = {});
