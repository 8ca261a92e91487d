#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "automaton/census/CensusSummary.h"
#include "automaton/session/CensusWatch.h"
#include "tests/support/CensusRuns.h"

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

// The watch runs its census in chunks and ends with one run's census of the soups, moved out,
// and its summary; carried on from a census, with the census of the whole range; cancelled,
// with the soups from the first.
TEST(CensusWatch, KeepsTheWholeCensusOnceTheRunEnds) {
  const TCensus whole = CensusRange(ManyObjects(), 0, 300);
  {
    TCensusWatch watch(ManyObjects(), TCensus{}, 300, 2, 5, std::chrono::milliseconds(1));
    watch.WaitFinished();
    EXPECT_TRUE(watch.Finished());
    EXPECT_EQ(watch.SoupsDone(), 300u);
    const auto [census, summary] = watch.TakeWhole();
    EXPECT_EQ(census, whole);
    EXPECT_EQ(summary, SummariseCensus(whole, 5));
  }
  {
    TCensusWatch watch(ManyObjects(), CensusRange(ManyObjects(), 0, 70), 300, 3, 5,
                       std::chrono::milliseconds(1));
    EXPECT_GE(watch.SoupsDone(), 70u);
    watch.WaitFinished();
    EXPECT_EQ(watch.TakeWhole().first, whole);
  }
  {
    TCensusWatch watch(ManyObjects(), TCensus{}, 1'000'000, 2, 5, std::chrono::milliseconds(1));
    while (!watch.TakeSummary()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    watch.Cancel();
    EXPECT_TRUE(watch.Finished());
    const auto [census, summary] = watch.TakeWhole();
    EXPECT_GT(census.Soups(), 0u);
    EXPECT_LT(census.Soups(), 1'000'000u);
    EXPECT_EQ(watch.SoupsDone(), census.Soups());
    EXPECT_EQ(census, CensusRange(ManyObjects(), 0, census.Soups()));
    EXPECT_EQ(summary, SummariseCensus(census, 5));
  }
}
