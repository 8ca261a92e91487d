#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectClass.h"

// A set of live-neighbour counts 0 … 6, bit n for the count n.
using TCountSet = std::uint8_t;

// The interval rules under which an object runs the same evolution over its period: what its
// cells meet decides it. An alive cell that meets n live neighbours and stays alive needs n in
// the survival counts; one that dies needs n outside them; likewise an empty cell beside the
// object and the birth counts. Count 0 is always barred from births, since a rule that gives
// births on zero makes no objects.
struct TRuleRange {
  TCountSet SurviveNeeded = 0;
  TCountSet SurviveBarred = 0;
  TCountSet BirthNeeded = 0;
  TCountSet BirthBarred = 1;

  friend bool operator==(const TRuleRange&, const TRuleRange&) = default;

  // Whether the rule's count sets (AdmittedCounts of its bounds) hold every needed count and no
  // barred one.
  bool Admits(const TRuleBounds& rule) const;
  // The distinct rules it admits among the bounds of the settings (each 0 … 6), one per pair of
  // count sets, as IntervalRule writes them, survival sets first.
  std::vector<TRuleBounds> Rules() const;
  // "S12!04/B2!13": counts needed, then after "!" those barred, for survival and births; "-"
  // for an empty needed set; counts that no interval of the settings can hold or must hold are
  // written as they were met.
  std::string Text() const;
};

// The count set of a rule's bounds: the counts n with lower <= n < upper.
TCountSet CountSet(int lower, int upper);

// The canonical bounds of a pair of count sets, each an interval or empty (written 0,0):
// lower = first count, upper = last count + 1.
TRuleBounds IntervalRule(TCountSet survive, TCountSet birth);

// The rule range of the cycle `phases` (generation 0 … P − 1 of an object of period P, each
// phase's cells as they stand on the free plane, in place; the phase after the last is the
// first moved by the object's motion, which the counts do not depend on) stepped under `rule`.
// Every phase is stepped once to see which cells live on.
TRuleRange RuleRangeOf(const std::vector<TGridPattern>& phases, const TRuleBounds& rule);

// The rule range of an object with a cycle as ClassifyObject found it (`found`, a still life, an
// oscillator or a spaceship): its cells are stepped into the cycle and through one period.
TRuleRange ObjectRuleRange(const TGridPattern& cells, const TRuleBounds& rule,
                           const TObjectClass& found);
