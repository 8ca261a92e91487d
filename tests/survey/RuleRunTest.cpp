#include <gtest/gtest.h>

#include "survey/RuleRun.h"

namespace {

// The whole grid, with a ▲ and the two ▼ of its row beside it on grid row 11: it blinks with
// period 2 under the default rule.
constexpr const char* Blinker =
    "#C three triangles\nx = 56, y = 28, rule = R2,C2,S0-5,B1,N@055880L\n11$18b2obo!\n";

// Four triangles that fly right, a half width a generation, under S2-3 B2, and die on the ring.
constexpr const char* Spaceship =
    "#CXRLE Pos=4,-2\nx = 5, y = 3, rule = R2,C2,S2-3,B2,N@055880L\n3bo$o3bo$3bo!\n";

TEST(RunRuleOnText, SaysTheFateUnderTheRuleGiven) {
  const struct {
    const char* Text;
    TRuleBounds Rule;
    int Generations;
    const char* Line;
  } cases[] = {
      {Blinker, {}, 1000, "period 2 from 1"},  // not the text's rule, under which it grows
      {Blinker, {}, 2, "no repeat within 2"},
      {Blinker, {0, 7, 7, 7}, 1000, "still from 0"},
      {"x = 0, y = 0\n!", {}, 1000, "dies out at 0"},
      // The survey's search looks for exact repeats only: no motion, but what the crash leaves.
      {Spaceship, {2, 4, 2, 3}, 15, "no repeat within 15"},
      {Spaceship, {2, 4, 2, 3}, 1000, "dies out at 55"},
  };
  for (const auto& c : cases) {
    const TRuleRun run = RunRuleOnText(c.Text, c.Rule, c.Generations);
    EXPECT_TRUE(run.Read) << c.Line;
    EXPECT_EQ(run.Line, c.Line);
  }
}

TEST(RunRuleOnText, GivesTheReadersReasonAndWhereItStopped) {
  const TRuleRun run = RunRuleOnText("x = 56, y = 28\n3o$obq!\n", {}, 1000);
  EXPECT_FALSE(run.Read);
  EXPECT_EQ(run.Line.rfind("line 2, column 6: ", 0), 0u) << run.Line;
  EXPECT_NE(run.Line.find("character"), std::string::npos) << run.Line;
}

}  // namespace
