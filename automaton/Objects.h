#pragma once

#include <string>
#include <vector>

#include "automaton/Board.h"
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
  int StatorCells = 0;  // its cells that stay alive throughout
  // Generations before the cycle begins: 0 for an object in its cycle as it stands. An object
  // not yet in its cycle is classified by the cycle it reaches.
  int SettlesAfter = 0;
  std::string Code;  // for a still life, an oscillator and a spaceship; empty otherwise
};

// Rules that give births on zero live neighbours fill empty space itself: no separate objects.
bool RuleMakesObjects(const TRuleBounds& rule);

// Follows `cells` alone on the free plane under `rule`, which must make objects.
TObjectClass ClassifyObject(const TGridPattern& cells, const TRuleBounds& rule,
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
// their top-left cells, and together holding every living cell once. The rule must make
// objects.
std::vector<TBoardObject> FindObjects(const TBoard& board, const TRuleBounds& rule,
                                      const TObjectLimits& limits = {});
