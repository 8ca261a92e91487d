/*
 * Tests the rule survey: how rule bounds map to atlas positions, how start boards come from a
 * seed, and what RunSurvey and the background TSurveyRun report. The survey's atlas is checked
 * against summaries rebuilt serially from RunFate and SummariseRule on the same start boards, so
 * the parallel path must agree with the one-board-at-a-time path. Other tests check that thread
 * count does not change results, that progress counts only rise, and that cancelling keeps exactly
 * the finished results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "automaton/survey/Survey.h"
#include "tests/automaton/OnEveryPath.h"
#include "tests/support/BoardChecks.h"

namespace {

// An empty subclass, so the TEST_P below runs once for each parameter that the
// INSTANTIATE_ON_EVERY_PATH macro supplies.
class RunSurveyOnEveryPath : public TOnEveryPath {};
INSTANTIATE_ON_EVERY_PATH(RunSurveyOnEveryPath);

// Flattens a summary to one string, so whole summaries compare in a single EXPECT_EQ and a
// mismatch prints readably.
std::string Describe(const TRuleSummary& s) {
  return std::to_string(s.Rule.LiveLower) + std::to_string(s.Rule.LiveUpper) +
         std::to_string(s.Rule.EmptyLower) + std::to_string(s.Rule.EmptyUpper) + ": " +
         std::to_string(s.DiesOut) + " " + std::to_string(s.Still) + " " +
         std::to_string(s.Periodic) + " " + std::to_string(s.NoRepeat) + " period " +
         std::to_string(s.CommonPeriod) + " median " + std::to_string(s.MedianGeneration) +
         " living " + std::to_string(s.MeanLiving);
}

std::vector<std::string> Atlas(const TSurveyOptions& options) {
  std::vector<std::string> atlas;
  for (const TRuleSummary& summary : RunSurvey(options)) {
    atlas.push_back(Describe(summary));
  }
  return atlas;
}

// The index reads the bounds as base-7 digits, LiveLower first: {2, 4, 2, 4} gives 2·343 + 4·49 +
// 2·7 + 4 = 900, and {6, 6, 6, 6} gives 2400, the last index.
TEST(RuleSets, IndexInTheAtlasOrder) {
  EXPECT_EQ(RuleSetIndex({0, 0, 0, 0}), 0);
  EXPECT_EQ(RuleSetIndex({0, 0, 0, 1}), 1);
  EXPECT_EQ(RuleSetIndex({0, 0, 1, 0}), 7);
  EXPECT_EQ(RuleSetIndex({0, 1, 0, 0}), 49);
  EXPECT_EQ(RuleSetIndex({2, 4, 2, 4}), 900);
  EXPECT_EQ(RuleSetIndex({6, 6, 6, 6}), RuleSetCount - 1);
  // A bound outside 0 to 6 has no place in the atlas.
  for (const TRuleBounds outside :
       {TRuleBounds{7, 0, 0, 0}, TRuleBounds{0, -1, 0, 0}, TRuleBounds{0, 0, 0, 7}}) {
    EXPECT_EQ(RuleSetIndex(outside), -1);
  }
  // RuleSetAt must invert the index over the whole range.
  for (int index = 0; index < RuleSetCount; ++index) {
    ASSERT_EQ(RuleSetIndex(RuleSetAt(index)), index);
  }
}

TEST(SurveyStartBoard, IsTheStartUpFillFromItsOwnSeed) {
  const TBoard first = SurveyStartBoard(5, 0);
  EXPECT_EQ(board_checks::InvariantViolation(first), "");
  const int alive = board_checks::CountInterior(first.CurDown, csAlive) +
                    board_checks::CountInterior(first.CurUp, csAlive);
  EXPECT_GT(alive, 370);  // one in three of 1568, eight deviations either side
  EXPECT_LT(alive, 680);
  // The same seed and board number rebuild the same plane, and changing either gives another.
  EXPECT_EQ(SurveyStartBoard(5, 0).CurDown, first.CurDown);
  EXPECT_NE(SurveyStartBoard(5, 1).CurDown, first.CurDown);
  EXPECT_NE(SurveyStartBoard(6, 0).CurDown, first.CurDown);
}

// Twenty boards fill a pack and part of another: each rule set's summary must be that of its
// boards' fates taken one by one.
TEST_P(RunSurveyOnEveryPath, SummarisesTheFatesOfTheStartBoards) {
  const TSurveyOptions options{3, 20, 40, 2};
  const std::vector<TRuleSummary> atlas = RunSurvey(options);
  ASSERT_EQ(atlas.size(), std::size_t{RuleSetCount});
  // Index 1234 decodes to {3, 4, 1, 2} and 1717 to {5, 0, 0, 2}, so these samples reach different
  // digits of the atlas.
  for (int index : {0, 900, 1234, 1717, RuleSetCount - 1}) {
    const TRuleBounds rule = RuleSetAt(index);
    std::vector<TRunFate> fates;
    fates.reserve(static_cast<std::size_t>(options.Boards));
    for (int board = 0; board < options.Boards; ++board) {
      fates.push_back(RunFate(SurveyStartBoard(options.Seed, board), rule, options.Generations));
    }
    EXPECT_EQ(Describe(atlas[static_cast<std::size_t>(index)]),
              Describe(SummariseRule(rule, fates)))
        << index;
  }
}

TEST(RunSurvey, GivesTheSameAtlasOnOneThreadOrTwoAndFromTheSameSeed) {
  const std::vector<std::string> one = Atlas({11, 5, 60, 1});
  EXPECT_EQ(Atlas({11, 5, 60, 2}), one);
  // The two-thread run is repeated to catch results that vary from run to run, not only from
  // thread count.
  EXPECT_EQ(Atlas({11, 5, 60, 2}), one);
  EXPECT_NE(Atlas({12, 5, 60, 2}), one);
}

// The command's progress line: counts that never go back, the last of them every rule set.
TEST(RunSurvey, ReportsItsProgressUpToEveryRuleSet) {
  std::vector<int> reported;
  const std::vector<TRuleSummary> atlas =
      RunSurvey({2, 3, 200, 1}, [&](int done) { reported.push_back(done); });
  ASSERT_EQ(atlas.size(), std::size_t{RuleSetCount});
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), RuleSetCount);
}

TEST(TSurveyRun, FillsInTheResultsItFinishes) {
  // The constructor starts the survey, and Wait blocks until it ends.
  TSurveyRun run({1, 2, 30, 2});
  run.Wait();
  EXPECT_TRUE(run.Finished());
  EXPECT_EQ(run.RuleSetsDone(), RuleSetCount);
  ASSERT_TRUE(run.Result(900).has_value());
  // Index 900 is {2, 4, 2, 4}, so its LiveUpper is 4.
  EXPECT_EQ(run.Result(900)->Rule.LiveUpper, 4);
  // Indices outside 0 to RuleSetCount − 1 give no result rather than failing.
  EXPECT_FALSE(run.Result(-1).has_value());
  EXPECT_FALSE(run.Result(RuleSetCount).has_value());
}

// Cancelled early in a long survey, the run stops and keeps only the rule sets it finished.
// How long the cancel took is written into the test's output, not asserted.
TEST(TSurveyRun, CancelStopsTheThreads) {
  // 64 boards of 5000 generations keep the run busy well past the 50 ms sleep, so Cancel meets
  // unfinished work.
  TSurveyRun run({1, 64, 5000, 2});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto before = std::chrono::steady_clock::now();
  run.Cancel();
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_TRUE(run.Finished());
  const int done = run.RuleSetsDone();
  EXPECT_LT(done, RuleSetCount);
  EXPECT_FALSE(run.Result(RuleSetCount - 1).has_value());
  // Every finished rule set must have a result, and no unfinished one may.
  int results = 0;
  for (int index = 0; index < RuleSetCount; ++index) {
    results += run.Result(index).has_value() ? 1 : 0;
  }
  EXPECT_EQ(results, done);
  RecordProperty(
      "cancel_microseconds",
      static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
}

}  // namespace
