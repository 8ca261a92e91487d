/*
 * Checks that SummariseRule turns the fates of many runs under one rule into a count of each kind,
 * the most common period, the median generation reached and the mean living share. It also checks
 * that MostCommonFate picks the kind with the largest count. The small builders fill a TRunFate's
 * kind, period, generation and living in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "automaton/survey/RuleSummary.h"

namespace {

TRunFate Dies(int generation) {
  return {fkDiesOut, 0, generation, 0};
}
TRunFate Still(int generation, int living) {
  return {fkStill, 1, generation, living};
}
TRunFate Period(int period, int generation, int living) {
  return {fkPeriodic, period, generation, living};
}
// No repeat within the limit: period 0, the generation is how far the run went, and the board may
// still hold life.
TRunFate NoRepeat(int generations, int living) {
  return {fkUnknown, 0, generations, living};
}

TEST(SummariseRule, CountsTheFatesAndTakesTheirFigures) {
  const TRuleBounds rule{1, 5, 2, 3};
  const struct {
    const char* Name;
    std::vector<TRunFate> Fates;
    int DiesOut, Still, Periodic, NoRepeat, CommonPeriod;
    // Median leaves out the runs with no repeat. In the second case the generations 1, 2, 10 and
    // 30 give (2 + 10) / 2 = 6 and the 1000 is ignored, while MeanLiving counts all five runs and
    // divides by 1568, so a full board gives 1.
    double Median, MeanLiving;
  } cases[] = {
      {"odd count: the middle one",
       {Dies(9), Still(3, 784), Period(4, 20, 392)},
       1,
       1,
       1,
       0,
       4,
       9,
       (784 + 392) / 3.0 / 1568},
      {"even count: between the middle two; no repeat is not a generation reached",
       {Dies(1), Dies(2), Still(10, 0), Still(30, 0), NoRepeat(1000, 1568)},
       2,
       2,
       0,
       1,
       0,
       6,
       1568 / 5.0 / 1568},
      {"a tie of periods goes to the shorter",
       {Period(6, 5, 0), Period(2, 5, 0), Period(6, 5, 0), Period(2, 7, 0), Period(3, 1, 0)},
       0,
       0,
       5,
       0,
       2,
       5,
       0},
      {"none reached", {NoRepeat(50, 10), NoRepeat(50, 20)}, 0, 0, 0, 2, 0, NoMedian, 15.0 / 1568},
  };
  for (const auto& c : cases) {
    const TRuleSummary summary = SummariseRule(rule, c.Fates);
    EXPECT_EQ(summary.Rule.EmptyLower, 2) << c.Name;
    EXPECT_EQ(summary.DiesOut, c.DiesOut) << c.Name;
    EXPECT_EQ(summary.Still, c.Still) << c.Name;
    EXPECT_EQ(summary.Periodic, c.Periodic) << c.Name;
    EXPECT_EQ(summary.NoRepeat, c.NoRepeat) << c.Name;
    EXPECT_EQ(summary.CommonPeriod, c.CommonPeriod) << c.Name;
    EXPECT_DOUBLE_EQ(summary.MedianGeneration, c.Median) << c.Name;
    EXPECT_DOUBLE_EQ(summary.MeanLiving, c.MeanLiving) << c.Name;
  }
}

TEST(MostCommonFate, TakesTheLargestCountAndBreaksTiesInCsvOrder) {
  const auto summary = [](int dies, int still, int periodic, int none) {
    TRuleSummary s;
    s.DiesOut = dies;
    s.Still = still;
    s.Periodic = periodic;
    s.NoRepeat = none;
    return s;
  };
  EXPECT_EQ(MostCommonFate(summary(1, 2, 3, 4)), fkUnknown);
  EXPECT_EQ(MostCommonFate(summary(0, 0, 9, 1)), fkPeriodic);
  // A tie goes to the kind that comes first in the order dies out, still, periodic, no repeat.
  EXPECT_EQ(MostCommonFate(summary(4, 4, 4, 4)), fkDiesOut);
  EXPECT_EQ(MostCommonFate(summary(0, 5, 5, 5)), fkStill);
  EXPECT_EQ(MostCommonFate(summary(0, 1, 5, 5)), fkPeriodic);
}

}  // namespace
