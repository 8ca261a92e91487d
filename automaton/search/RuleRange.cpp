/*
 * Derives the interval rules under which an object keeps its evolution. RuleRangeOf steps each
 * phase once on the free plane and files the live-neighbour count met by every cell near the
 * object into one of four count sets, by whether the cell was alive and whether it lives on.
 * ObjectRuleRange first steps an object into its cycle to gather those phases. TRuleRange tests a
 * rule against the sets, pairs the interval count sets to list the admitted rules, and writes the
 * sets as text.
 */
#include "automaton/search/RuleRange.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>

#include "automaton/board/RuleSettings.h"
#include "automaton/objects/FreePlane.h"

namespace {

// The most live neighbours a cell can meet, as GridNeighbours gives six.
constexpr int MostCount = 6;

bool Holds(TCountSet set, int count) {
  return ((set >> count) & 1) != 0;
}

// Every count set that an interval of the settings' bounds admits (lower <= n < upper, both
// bounds 0 … 6), once each.
std::vector<TCountSet> IntervalSets() {
  // Bound pairs with equal count sets collapse to one entry, kept in ascending order of the set's
  // bits.
  std::set<TCountSet> sets;
  for (int lower = LiveLowerRange.Min; lower <= LiveLowerRange.Max; ++lower) {
    for (int upper = LiveUpperRange.Min; upper <= LiveUpperRange.Max; ++upper) {
      sets.insert(CountSet(lower, upper));
    }
  }
  return {sets.begin(), sets.end()};
}

// The counts held, as digits in ascending order: the set 0b0110 gives "12".
std::string Counts(TCountSet set) {
  std::string text;
  for (int count = 0; count <= MostCount; ++count) {
    if (Holds(set, count)) {
      text += static_cast<char>('0' + count);
    }
  }
  return text;
}

std::string Part(char letter, TCountSet needed, TCountSet barred) {
  // For example, Part('B', 0b0100, 0b1010) gives "B2!13"; an empty barred set leaves nothing after
  // "!".
  return letter + (needed == 0 ? std::string("-") : Counts(needed)) + "!" + Counts(barred);
}

}  // namespace

TCountSet CountSet(int lower, int upper) {
  const TCountRange counts = AdmittedCounts(lower, upper);
  TCountSet set = 0;
  for (auto count = counts.First; count <= counts.Last; ++count) {
    set = static_cast<TCountSet>(set | (1u << count));
  }
  return set;
}

TRuleBounds IntervalRule(TCountSet survive, TCountSet birth) {
  const auto bounds = [](TCountSet set, int& lower, int& upper) {
    lower = 0;
    upper = 0;
    if (set != 0) {
      // Lower is the lowest set bit and upper one past the highest: for 0b0110, countr_zero is 1
      // and countl_zero is 29 of 32 bits, so the bounds are 1 and 3.
      lower = std::countr_zero(static_cast<unsigned>(set));
      upper = 32 - std::countl_zero(static_cast<std::uint32_t>(set));
    }
  };
  TRuleBounds rule;
  bounds(survive, rule.LiveLower, rule.LiveUpper);
  bounds(birth, rule.EmptyLower, rule.EmptyUpper);
  return rule;
}

bool TRuleRange::Admits(const TRuleBounds& rule) const {
  const TCountSet survive = CountSet(rule.LiveLower, rule.LiveUpper);
  const TCountSet birth = CountSet(rule.EmptyLower, rule.EmptyUpper);
  // Every needed count must lie in the rule's set and no barred one may, for survival and birth
  // alike.
  return (survive & SurviveNeeded) == SurviveNeeded && (survive & SurviveBarred) == 0 &&
         (birth & BirthNeeded) == BirthNeeded && (birth & BirthBarred) == 0;
}

std::vector<TRuleBounds> TRuleRange::Rules() const {
  std::vector<TRuleBounds> rules;
  const std::vector<TCountSet> sets = IntervalSets();
  // Survival sets form the outer loop, so the rules come grouped by survival set.
  for (const TCountSet survive : sets) {
    for (const TCountSet birth : sets) {
      const TRuleBounds rule = IntervalRule(survive, birth);
      if (Admits(rule)) {
        rules.push_back(rule);
      }
    }
  }
  return rules;
}

std::string TRuleRange::Text() const {
  return Part('S', SurviveNeeded, SurviveBarred) + "/" + Part('B', BirthNeeded, BirthBarred);
}

TRuleRange RuleRangeOf(const std::vector<TGridPattern>& phases, const TRuleBounds& rule) {
  TRuleRange range;
  const TCountRule packRule = CountRule(rule);
  for (const TGridPattern& phase : phases) {
    const TFreePlane plane(phase);
    TFreePlane next;
    plane.StepInto(next, packRule);
    // Each living cell and its six neighbours, once each; cells farther out are empty with no
    // living neighbour and are never visited.
    std::set<TGridCell> seen;
    for (const TGridCell& cell : phase) {
      for (const TGridCell& place : GridNeighbours(cell)) {
        seen.insert(place);
      }
      seen.insert(cell);
    }
    for (const TGridCell& cell : seen) {
      const std::array<TGridCell, 6> around = GridNeighbours(cell);
      const auto count =
          static_cast<int>(std::count_if(around.begin(), around.end(), [&](TGridCell neighbour) {
            return plane.Alive(neighbour);
          }));
      // For example, an empty cell that meets two living neighbours and is born sets bit 2 of
      // BirthNeeded; had it stayed empty, it would set bit 2 of BirthBarred.
      const auto bit = static_cast<TCountSet>(1u << count);
      const bool lives = next.Alive(cell);
      TCountSet& set = plane.Alive(cell) ? (lives ? range.SurviveNeeded : range.SurviveBarred)
                                         : (lives ? range.BirthNeeded : range.BirthBarred);
      set = static_cast<TCountSet>(set | bit);
    }
  }
  return range;
}

TRuleRange ObjectRuleRange(const TGridPattern& cells, const TRuleBounds& rule,
                           const TObjectClass& found) {
  const TCountRule countRule = CountRule(rule);
  TFreePlane plane(cells);
  // SettlesAfter steps bring the cells into the cycle, so the phases gathered below repeat.
  for (int g = 0; g < found.SettlesAfter; ++g) {
    plane.Step(countRule);
  }
  std::vector<TGridPattern> phases;
  // At least one phase is gathered, even for a Period below 1.
  for (int g = 0; g < std::max(found.Period, 1); ++g) {
    phases.push_back(plane.Cells());
    plane.Step(countRule);
  }
  return RuleRangeOf(phases, rule);
}
