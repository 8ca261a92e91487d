#include <gtest/gtest.h>

#include <chrono>

#include "automaton/census/CensusSummary.h"
#include "automaton/session/CensusWatch.h"

namespace {

// Its soups settle into dozens of kinds of objects.
TCensusOptions ManyObjects() {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  return options;
}

}  // namespace

// The summary's rows are the first of CensusByCount, ties by code included, and its counts
// are the census's whole.
TEST(CensusSummary, IsTheHeadOfTheCensusByCount) {
  TCensus census;
  census.Settled = 7;
  census.Exploded = 2;
  census.Unresolved = 1;
  census.Objects.Add("xs6_0333", {okStill, 1, 0, 0, 6, 5, {}});
  census.Objects.Add("xs4_33", {okStill, 1, 0, 0, 4, 9, {}});
  census.Objects.Add("xp2_0121", {okOscillator, 2, 0, 0, 3, 5, {}});
  census.Objects.Add("xq2_254", {okSpaceship, 2, 1, -1, 4, 1, {}});
  const auto byCount = CensusByCount(census);
  for (const std::size_t rows : {0u, 1u, 2u, 3u, 4u, 10u}) {
    SCOPED_TRACE(rows);
    const TCensusSummary summary = SummariseCensus(census, rows);
    ASSERT_EQ(summary.Top.size(), std::min<std::size_t>(rows, 4));
    EXPECT_TRUE(std::equal(summary.Top.begin(), summary.Top.end(), byCount.begin()));
    EXPECT_EQ(summary.Soups(), 10u);
    EXPECT_EQ(summary.Objects, 20u);
    EXPECT_EQ(summary.Distinct, 4u);
  }
}

// The watch ends with the summary of the run's whole census; stopped, of the soups the run
// counted from the first.
TEST(CensusWatch, KeepsTheWholeCensusOnceTheRunEnds) {
  {
    TCensusRun run(ManyObjects(), 0, 60, 1);
    TCensusWatch watch(run, 5, std::chrono::milliseconds(10));
    watch.WaitFinished();
    EXPECT_TRUE(watch.Finished());
    EXPECT_EQ(watch.FinalSummary(), SummariseCensus(CensusRange(ManyObjects(), 0, 60), 5));
  }
  {
    TCensusRun run(ManyObjects(), 0, 1'000'000, 1);
    TCensusWatch watch(run, 5, std::chrono::hours(1));
    run.Cancel();
    watch.Wake();
    watch.WaitFinished();
    const TCensus census = run.TakeResult();
    EXPECT_EQ(census, CensusRange(ManyObjects(), 0, census.Soups()));
    EXPECT_EQ(watch.FinalSummary(), SummariseCensus(census, 5));
    EXPECT_LT(census.Soups(), 1'000'000u);
  }
}
