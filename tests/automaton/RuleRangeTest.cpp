/*
 * Tests TRuleRange, which RuleRangeOf builds from one period of an object's generations under its
 * own rule. Admits must agree with brute-force stepping under every interval rule, Rules must list
 * each admitted pair of count sets once, and Text writes the needed and barred counts. Objects
 * come from DecodeObjectCode and evolve on a TFreePlane.
 */
#include "automaton/search/RuleRange.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectCode.h"

namespace {

// An object code, the rule it runs under, and its period in generations.
struct TKnownObject {
  const char* Code;
  TRuleBounds Rule;
  int Period;
};

// Generations 0 … period of the cells under the rule.
std::vector<TGridPattern> Generations(const TGridPattern& cells, const TRuleBounds& rule,
                                      int period) {
  // Returns period + 1 patterns, generations 0 through period. Callers drop the last one when
  // passing a single period to RuleRangeOf.
  std::vector<TGridPattern> run;
  TFreePlane plane(cells);
  for (int g = 0; g <= period; ++g) {
    run.push_back(plane.Cells());
    // The step after the last push is computed but never stored.
    plane.Step(CountRule(rule));
  }
  return run;
}

// The range against stepping: an object's evolution over its period under every interval rule
// is the same as under its own rule exactly when the range admits that rule.
TEST(RuleRange, AdmitsExactlyTheRulesThatRunTheSameEvolution) {
  // For each object, every interval rule is stepped over the full period and its run compared with
  // the own-rule run.
  const TKnownObject objects[] = {{"xq2_2105", {2, 4, 2, 3}, 2},
                                  {"xq5_036a", {1, 2, 2, 3}, 5},
                                  {"xp3_a24p7t82uz322130103", {2, 4, 2, 3}, 3},
                                  {"xs6_0333", {2, 4, 2, 3}, 1}};
  for (const TKnownObject& object : objects) {
    const auto decoded = DecodeObjectCode(object.Code);
    ASSERT_TRUE(decoded) << object.Code;
    const std::vector<TGridPattern> own = Generations(decoded->Cells, object.Rule, object.Period);
    const TRuleRange range = RuleRangeOf({own.begin(), own.end() - 1}, object.Rule);
    // Keyed by count sets rather than bounds, because different bounds can allow the same counts.
    std::set<std::pair<TCountSet, TCountSet>> same;
    for (int ll = 0; ll <= 6; ++ll) {
      for (int lu = 0; lu <= 6; ++lu) {
        // EmptyLower starts at 1, so births on zero neighbours are left out of the sweep. That
        // makes 7 × 7 × 6 × 7 = 2058 rules per object.
        for (int el = 1; el <= 6; ++el) {
          for (int eu = 0; eu <= 6; ++eu) {
            const TRuleBounds rule{ll, lu, el, eu};
            const bool runsTheSame = Generations(decoded->Cells, rule, object.Period) == own;
            EXPECT_EQ(range.Admits(rule), runsTheSame)
                << object.Code << " under " << ll << lu << el << eu;
            if (runsTheSame) {
              same.insert({CountSet(ll, lu), CountSet(el, eu)});
            }
          }
        }
      }
    }
    EXPECT_TRUE(range.Admits(object.Rule));
    // Rules() lists each of those pairs of count sets once.
    std::set<std::pair<TCountSet, TCountSet>> listed;
    for (const TRuleBounds& rule : range.Rules()) {
      EXPECT_TRUE(listed
                      .insert({CountSet(rule.LiveLower, rule.LiveUpper),
                               CountSet(rule.EmptyLower, rule.EmptyUpper)})
                      .second);
    }
    EXPECT_EQ(listed, same) << object.Code;
  }
}

TEST(RuleRange, WritesNeededAndBarredCounts) {
  const auto ship = DecodeObjectCode("xq5_036a");
  ASSERT_TRUE(ship);
  const std::vector<TGridPattern> run = Generations(ship->Cells, {1, 2, 2, 3}, 5);
  // Survival needs 1 and bars 0 and 2, and birth needs 2 and bars 1 and 3. That leaves only the
  // interval pair {1}, {2}, hence one rule.
  const TRuleRange range = RuleRangeOf({run.begin(), run.end() - 1}, {1, 2, 2, 3});
  EXPECT_EQ(range.Text(), "S1!0235/B2!0134");
  EXPECT_EQ(range.Rules().size(), 1u);
  // A default-constructed range writes "-" where there are no needed counts.
  EXPECT_EQ(TRuleRange{}.Text(), "S-!/B-!0");
}

TEST(RuleRange, IntervalRuleGivesBackTheCountSets) {
  // For every lower and upper in 0–6, including empty sets where upper ≤ lower, IntervalRule must
  // give bounds whose count sets equal the input.
  for (int lower = 0; lower <= 6; ++lower) {
    for (int upper = 0; upper <= 6; ++upper) {
      const TCountSet set = CountSet(lower, upper);
      const TRuleBounds rule = IntervalRule(set, set);
      EXPECT_EQ(CountSet(rule.LiveLower, rule.LiveUpper), set);
      EXPECT_EQ(CountSet(rule.EmptyLower, rule.EmptyUpper), set);
    }
  }
}

}  // namespace
