#pragma once

#include <optional>
#include <string>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectTally.h"

// A cell of a cycle and the generations after which its own state comes back: 1 for a cell
// alive throughout, the cycle's period for one that changes with the whole.
struct TCellPeriod {
  TGridCell Cell;
  int Period = 1;
  friend bool operator==(const TCellPeriod&, const TCellPeriod&) = default;
};

// What a pattern is once it repeats, as life programs' Identify tells it.
struct TIdentity {
  TObjectClass Class;  // kind, period, motion, fewest and most cells, heat, rotor and stator
  TShipSpeed Speed;    // {0, 1} unless it moves
  // Every phase of the cycle as it runs from where the cycle starts, in one box: a spaceship's
  // holds its motion through one period.
  TGridBox Box;
  // The fewest generations after which the cycle's first phase comes back as itself or as one
  // of its turned or mirrored images, possibly moved: the period or a part of it. 0 without a
  // cycle.
  int Mod = 0;
  // The rotor's share of the cells the cycle ever has alive, and the share of cells whose own
  // period is the whole period (none for a still life); for still lifes and oscillators only.
  std::optional<double> Volatility;
  std::optional<double> StrictVolatility;
  // Each cell ever alive in the cycle with its own period, sorted by cell; for still lifes and
  // oscillators only, as a spaceship's cells do not come back in place.
  std::vector<TCellPeriod> CellPeriods;
};

// Classifies the pattern as ClassifyObject does and adds the figures above.
TIdentity Identify(const TGridPattern& cells, const TRuleBounds& rule,
                   const TObjectLimits& limits = {});
// The same for a pattern already classified, without classifying it again.
TIdentity IdentifyClassified(const TGridPattern& cells, const TObjectClass& found,
                             const TRuleBounds& rule);

// A speed as "kc/p" (ShipSpeed): "c" for one step a generation, "c/2", "2c/5"; empty for none.
std::string SpeedText(const TShipSpeed& speed);
