/*
 * Checks ScaleFor against a fixed table: each value gets an exact top and step, the top is never
 * below the value, and it spans at most four steps.
 */
#include <gtest/gtest.h>

#include "view/PlotScale.h"

namespace {

TEST(PlotScale, IsARoundTopOfAtMostFourRoundSteps) {
  struct {
    const char* Name;
    int Value;
    int Top;
    int Step;
  } const cases[] = {
      {"nothing", 0, 1, 1},
      {"three", 3, 3, 1},
      {"seven", 7, 8, 2},
      {"a hundred", 100, 100, 50},
      {"start-up, about a third", 523, 600, 200},
      {"just over eight hundred", 807, 1000, 500},
      {"a full board", 1568, 2000, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPlotScale scale = ScaleFor(c.Value);
    EXPECT_EQ(scale.Top, c.Top);
    EXPECT_EQ(scale.Step, c.Step);
    EXPECT_GE(scale.Top, c.Value);
    // Integer division, so for a full board 2000 / 500 = 4 sits exactly at the limit.
    EXPECT_LE(scale.Top / scale.Step, 4);
  }
}

}  // namespace
