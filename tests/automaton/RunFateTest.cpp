#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "automaton/board/IndexGeometry.h"
#include "automaton/board/Seeding.h"
#include "automaton/history/BoardHistory.h"
#include "automaton/survey/PackFateSearch.h"
#include "automaton/survey/RunFate.h"
#include "tests/automaton/OnEveryPath.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/ReferenceFate.h"
#include "tests/support/TestBoards.h"

namespace {

class TPackFateSearchOnEveryPath : public TOnEveryPath {};
INSTANTIATE_ON_EVERY_PATH(TPackFateSearchOnEveryPath);

std::string Describe(const TRunFate& fate) {
  return "kind " + std::to_string(fate.Kind) + " period " + std::to_string(fate.Period) +
         " generation " + std::to_string(fate.Generation) + " living " +
         std::to_string(fate.Living);
}

// The fate as the window's undo history decides it: the first state, generation by generation,
// whose fate it knows.
TRunFate HistoryFate(TBoard board, const TRuleBounds& rule, int generations) {
  TBoardHistory history(board);
  for (int n = 0;; ++n) {
    const TFate fate = history.Fate();
    const int living = board_checks::CountLiving(board);
    if (fate.Kind == fkDiesOut) {
      return {fkDiesOut, 0, n, 0};
    }
    if (fate.Kind != fkUnknown) {
      return {fate.Kind, fate.Period, n - fate.CycleStartsAgo, living};
    }
    if (n >= generations) {
      return {fkUnknown, 0, n, living};
    }
    StepGeneration(board, rule);
    history.RecordGeneration(board, rule);
  }
}

constexpr TRuleBounds Defaults{};
constexpr TRuleBounds AllStayNoneBorn{0, 7, 7, 7};
constexpr TRuleBounds AllStayBornByAny{0, 7, 1, 7};

// The kind, period and generation as expected; all of the fate, the living count too, as the
// plain way finds it.
TEST(RunFate, HandBuiltBoards) {
  const struct {
    const char* Name;
    std::vector<TCellRef> Living;
    TRuleBounds Rule;
    int Generations;
    TFateKind Kind;
    int Period, Generation;
  } cases[] = {
      {"empty from the start", {}, Defaults, 10, fkDiesOut, 0, 0},
      {"a lone triangle dies", {{lyDown, 10, 10}}, Defaults, 10, fkDiesOut, 0, 1},
      {"nothing changes", {{lyDown, 4, 4}, {lyUp, 20, 7}}, AllStayNoneBorn, 10, fkStill, 1, 0},
      // Found by running the default rule: a ▲ and the two ▼ of its row beside it.
      {"blinks",
       {{lyDown, 10, 12}, {lyDown, 11, 12}, {lyUp, 10, 12}},
       Defaults,
       10,
       fkPeriodic,
       2,
       1},
      // Grows by a ring of triangles every generation for longer than it may run.
      {"no repeat within 4", {{lyDown, 14, 14}}, AllStayBornByAny, 4, fkUnknown, 0, 4},
      {"no generations at all", {{lyUp, 3, 3}}, Defaults, 0, fkUnknown, 0, 0},
  };
  for (const auto& c : cases) {
    const TBoard board = BoardWith(c.Living);
    const TRunFate fate = RunFate(board, c.Rule, c.Generations);
    EXPECT_EQ(fate.Kind, c.Kind) << c.Name;
    EXPECT_EQ(fate.Period, c.Period) << c.Name;
    EXPECT_EQ(fate.Generation, c.Generation) << c.Name;
    EXPECT_EQ(Describe(fate), Describe(ReferenceFate(board, c.Rule, c.Generations))) << c.Name;
  }
  EXPECT_EQ(RunFate(BoardWith({{lyDown, 4, 4}, {lyUp, 20, 7}}), AllStayNoneBorn, 10).Living, 2);
}

TEST(RunFate, TheGrowingBoardFillsAndThenStandsStill) {
  const TRunFate fate = RunFate(BoardWith({{lyDown, 14, 14}}), AllStayBornByAny, 200);
  EXPECT_EQ(fate.Kind, fkStill);
  EXPECT_EQ(fate.Living, LivingTriangles);
  EXPECT_GT(fate.Generation, 4);
}

// Sixteen boards at a time, which reach their fates at different generations, under random
// rules: every lane's fate is the one found the plain way, and the one the undo history finds.
// Between them the trials meet every kind of fate, long periods included.
TEST_P(TPackFateSearchOnEveryPath, FindsTheFatesThatTheFullListOfStatesGives) {
  std::mt19937 engine(99);
  const int generations = 120;
  TPackFateSearch search(generations);
  std::vector<int> kinds(4);
  int longestPeriod = 0;
  for (int trial = 0; trial < 12; ++trial) {
    const auto bound = [&] { return static_cast<int>(engine() % 7); };
    const TRuleBounds rule{bound(), bound(), bound(), bound()};
    std::array<TBoard, PackLanes> boards;
    TPackState pack;
    TRandomSource random;
    random.Seed(static_cast<std::uint32_t>(trial));
    for (int lane = 0; lane < PackLanes; ++lane) {
      TBoard& board = boards[static_cast<std::size_t>(lane)];
      board = TBoard{};
      FillStart(board, random);
      PackLane(pack, lane, board);
    }
    std::array<TRunFate, PackLanes> fates;
    ASSERT_TRUE(search.Run(pack, PackLanes, rule, fates));
    for (int lane = 0; lane < PackLanes; ++lane) {
      const TRunFate& fate = fates[static_cast<std::size_t>(lane)];
      EXPECT_EQ(Describe(fate),
                Describe(ReferenceFate(boards[static_cast<std::size_t>(lane)], rule, generations)))
          << "trial " << trial << " lane " << lane;
      EXPECT_EQ(Describe(fate),
                Describe(HistoryFate(boards[static_cast<std::size_t>(lane)], rule, generations)))
          << "trial " << trial << " lane " << lane << ", by the history";
      ++kinds[static_cast<std::size_t>(fate.Kind)];
      longestPeriod = std::max(longestPeriod, fate.Period);
    }
  }
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_GT(kinds[static_cast<std::size_t>(kind)], 0) << "no fate of kind " << kind;
  }
  EXPECT_GT(longestPeriod, 2);
}

// The search looks for repeats only now and then, and traces a repeat found late back to its
// first one. Right at the limit it must still tell them apart: a board whose first repeat is at
// generation R has its fate with R generations and none with R − 1.
TEST_P(TPackFateSearchOnEveryPath, FindsARepeatJustWithinTheLimitAndNotBeyond) {
  TRandomSource random;
  random.Seed(17);
  std::array<TBoard, PackLanes> boards;
  TPackState pack;
  for (int lane = 0; lane < PackLanes; ++lane) {
    TBoard& board = boards[static_cast<std::size_t>(lane)];
    board = TBoard{};
    FillStart(board, random);
    PackLane(pack, lane, board);
  }
  int checked = 0;
  for (const TRuleBounds rule : {TRuleBounds{1, 3, 2, 3}, TRuleBounds{2, 3, 2, 3},
                                 TRuleBounds{1, 4, 3, 4}, TRuleBounds{2, 5, 3, 4}}) {
    for (int lane = 0; lane < PackLanes; ++lane) {
      const TBoard& board = boards[static_cast<std::size_t>(lane)];
      const TRunFate fate = ReferenceFate(board, rule, 400);
      if (fate.Kind != fkStill && fate.Kind != fkPeriodic) {
        continue;
      }
      const int repeat = fate.Generation + fate.Period;
      for (const int generations : {repeat - 1, repeat}) {
        TPackFateSearch search(generations);
        std::array<TRunFate, PackLanes> fates;
        ASSERT_TRUE(search.Run(pack, PackLanes, rule, fates));
        EXPECT_EQ(Describe(fates[static_cast<std::size_t>(lane)]),
                  Describe(ReferenceFate(board, rule, generations)))
            << "lane " << lane << ", " << generations << " generations";
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 8);
}

TEST_P(TPackFateSearchOnEveryPath, StopsWhenAskedAndCanRunAgain) {
  TPackFateSearch search(500);
  TPackState pack;
  PackLane(pack, 0, BoardWith({{lyDown, 14, 14}}));
  std::array<TRunFate, PackLanes> fates;
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(search.Run(pack, 1, AllStayBornByAny, fates, stop.get_token()));
  ASSERT_TRUE(search.Run(pack, 1, AllStayBornByAny, fates));
  EXPECT_EQ(fates[0].Kind, fkStill);
}

}  // namespace
