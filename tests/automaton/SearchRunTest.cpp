#include <gtest/gtest.h>

#include <algorithm>

#include "automaton/session/SearchRun.h"

namespace {

// Every still life of the default rule in a small box.
TSearchQuery StillLifes() {
  TSearchQuery query;
  query.Rule = {2, 4, 2, 4};
  query.Period = 1;
  query.Width = 6;
  query.Height = 4;
  query.ConnectedOnly = true;
  query.All = true;
  return query;
}

// A run on its thread gives what the search gives when called directly: the same objects in
// the same order and the same end; stopped at its limit, it says so and keeps what it had.
TEST(SearchRun, ItGivesWhatTheSearchGives) {
  const TSearchReport direct = RunSearch(StillLifes());
  ASSERT_GE(direct.Results.size(), 2u);
  TSearchRun run(StillLifes(), 1000);
  run.Wait();
  ASSERT_TRUE(run.Finished());
  EXPECT_EQ(run.Outcome(), direct.Outcome);
  EXPECT_EQ(run.Error(), "");
  EXPECT_FALSE(run.Limited());
  const std::vector<TSearchResult> results = run.ResultsFrom(0);
  ASSERT_EQ(results.size(), direct.Results.size());
  for (std::size_t index = 0; index < results.size(); ++index) {
    EXPECT_EQ(results[index].Class.Code, direct.Results[index].Class.Code);
  }
  EXPECT_EQ(run.ResultsFrom(1).size(), results.size() - 1);
  EXPECT_TRUE(run.ResultsFrom(results.size()).empty());

  TSearchRun limited(StillLifes(), 1);
  limited.Wait();
  EXPECT_TRUE(limited.Limited());
  EXPECT_EQ(limited.ResultCount(), 1u);
  EXPECT_EQ(limited.Outcome(), soCancelled);
}

// Cancel stops a search that would run for long; a query the engine refuses ends the run with
// its reason and no result, not with a crash of the thread.
TEST(SearchRun, ItStopsWhenCancelledAndTellsARefusal) {
  TSearchQuery slow;
  slow.Rule = {2, 3, 2, 3};
  slow.Period = 6;
  slow.Dx = 2;
  slow.Width = 40;
  slow.Height = 30;
  slow.All = true;
  TSearchRun run(slow, 1000);
  EXPECT_FALSE(run.Finished());
  run.Cancel();
  run.Wait();
  EXPECT_TRUE(run.Finished());
  EXPECT_EQ(run.Outcome(), soCancelled);
  EXPECT_EQ(run.Error(), "");

  TSearchQuery odd = StillLifes();
  odd.Period = 2;
  odd.Dx = 1;
  TSearchRun refused(odd, 1000);
  refused.Wait();
  EXPECT_NE(refused.Error(), "");
  EXPECT_EQ(refused.ResultCount(), 0u);
}

}  // namespace
