#include "automaton/search/Search.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(Search, Probe) {
  TSearchQuery query;
  query.Rule = {1, 2, 2, 3};
  query.Period = 5;
  query.Dx = 2;
  query.Width = 10;
  query.Height = 7;
  const TSearchReport report = RunSearch(query);
  ASSERT_EQ(report.Outcome, soFound);
  std::printf("%s %.2f s\n", report.Results[0].Class.Code.c_str(), report.Seconds);
}
