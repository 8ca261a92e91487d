#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "automaton/board/Step.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/FreePlane.h"
#include "tests/automaton/OnEveryPath.h"
#include "tests/support/GridPatterns.h"

namespace {

class FreePlaneOnEveryPath : public TOnEveryPath {};
INSTANTIATE_ON_EVERY_PATH(FreePlaneOnEveryPath);

std::string Describe(const TRuleBounds& rule) {
  return std::to_string(rule.LiveLower) + "," + std::to_string(rule.LiveUpper) + "," +
         std::to_string(rule.EmptyLower) + "," + std::to_string(rule.EmptyUpper);
}

// A rule with bounds a little beyond 0 … 6 on both sides, births on zero left out: on the free
// plane those would fill the whole unbounded plane.
TRuleBounds RandomRule(std::mt19937& engine) {
  for (;;) {
    const auto bound = [&] { return static_cast<int>(engine() % 10) - 2; };
    const TRuleBounds rule{bound(), bound(), bound(), bound()};
    if (RuleMakesObjects(rule)) {
      return rule;
    }
  }
}

TGridPattern Moved(TGridPattern cells, int dx, int dy) {
  for (TGridCell& cell : cells) {
    cell.X += dx;
    cell.Y += dy;
  }
  return cells;
}

// A random patch in the middle of the board: nothing it gives can reach the ring within
// Generations, since births spread at most two columns and one row per generation.
constexpr int Generations = 9;

TGridPattern RandomPatch(std::mt19937& engine) {
  TGridPattern cells;
  const int density = 1 + static_cast<int>(engine() % 4);
  for (int y = 10; y <= 17; ++y) {
    for (int x = 20; x <= 35; ++x) {
      if (static_cast<int>(engine() % 8) < density) {
        cells.push_back({x, y});
      }
    }
  }
  return cells;
}

// The same patch on the board and on the free plane, there also moved far off in both
// directions across word edges and into negative coordinates (by moves that keep every
// triangle's orientation): every generation must give the same cells on all three.
TEST_P(FreePlaneOnEveryPath, StepsAsTheBoardDoesAwayFromTheRing) {
  std::mt19937 engine(190001);
  const TGridCell moves[] = {{-1000, -40}, {613, 7}, {-37, 1001}};
  for (int trial = 0; trial < 200; ++trial) {
    const TRuleBounds rule = RandomRule(engine);
    const TGridPattern start = RandomPatch(engine);
    const TGridCell move = moves[trial % 3];
    TBoard board = BoardWithCells(start);
    TFreePlane plane(start);
    TFreePlane far(Moved(start, move.X, move.Y));
    for (int generation = 1; generation <= Generations; ++generation) {
      StepGeneration(board, rule);
      plane.Step(CountRule(rule));
      far.Step(CountRule(rule));
      const TGridPattern expected = LivingCells(board);
      ASSERT_EQ(plane.Cells(), expected)
          << "rule " << Describe(rule) << ", trial " << trial << ", generation " << generation;
      ASSERT_EQ(far.Cells(), Moved(expected, move.X, move.Y))
          << "rule " << Describe(rule) << ", trial " << trial << ", generation " << generation;
      ASSERT_EQ(plane.Population(), static_cast<int>(expected.size()));
    }
  }
}

// A pattern that only grows (every empty cell with a live neighbour is born, nothing dies)
// makes the frame refit again and again; its box must stay the cells' box, and the frame keep
// room for the next births on every side.
TEST_P(FreePlaneOnEveryPath, FrameFollowsAGrowingPattern) {
  const TRuleBounds grows{0, 7, 1, 7};
  TFreePlane plane(TGridPattern{{0, 0}});
  for (int generation = 1; generation <= 60; ++generation) {
    plane.Step(CountRule(grows));
    const TGridPattern cells = plane.Cells();
    TGridBox box{cells.front().X, cells.front().Y, cells.front().X, cells.back().Y};
    for (const TGridCell& cell : cells) {
      box.MinX = std::min(box.MinX, cell.X);
      box.MaxX = std::max(box.MaxX, cell.X);
    }
    ASSERT_EQ(plane.Box().MinX, box.MinX) << generation;
    ASSERT_EQ(plane.Box().MaxX, box.MaxX) << generation;
    ASSERT_EQ(plane.Box().MinY, box.MinY) << generation;
    ASSERT_EQ(plane.Box().MaxY, box.MaxY) << generation;
    ASSERT_GE(box.MinX - 64 * plane.FirstWord(), 2) << generation;
    ASSERT_GE(64 * (plane.FirstWord() + plane.Words()) - 1 - box.MaxX, 2) << generation;
    ASSERT_GE(box.MinY - plane.FirstRow(), 1) << generation;
    ASSERT_GE(plane.FirstRow() + plane.Rows() - 1 - box.MaxY, 1) << generation;
  }
  // Up and down 60 rows, and two columns a generation to either side.
  EXPECT_EQ(plane.Box().Height(), 121);
  EXPECT_EQ(plane.Box().Width(), 241);
}

// Soups whose frames are one to ten words wide and 9 to 40 rows tall, the frames that the vector
// loops take across rows and the wider ones they take word by word: every generation must give
// the cells that the baseline gives.
TEST_P(FreePlaneOnEveryPath, StepsFramesOfEveryWidthAsTheBaselineDoes) {
  std::mt19937 engine(5150);
  const TCountRule rule = CountRule({1, 3, 2, 4});
  for (const int width : {20, 60, 100, 150, 200, 300, 450, 600}) {
    for (const int height : {3, 16, 34}) {
      TGridPattern soup;
      for (int y = -height / 2; y < height - height / 2; ++y) {
        for (int x = 10; x < 10 + width; ++x) {
          if (engine() % 3 == 0) {
            soup.push_back({x, y});
          }
        }
      }
      TFreePlane plane(soup);
      TFreePlane baseline(soup);
      for (int generation = 1; generation <= 12; ++generation) {
        plane.Step(rule);
        ASSERT_TRUE(SetVectorPath(vpBaseline));
        baseline.Step(rule);
        ASSERT_TRUE(SetVectorPath(GetParam()));
        ASSERT_EQ(plane.Cells(), baseline.Cells())
            << width << " × " << height << ", " << plane.Words() << " words, generation "
            << generation;
      }
    }
  }
}

TEST(FreePlane, CellsAndComparisons) {
  const TGridPattern cells{{-65, -3}, {-64, -3}, {0, 0}, {63, 0}, {64, 1}};
  const TFreePlane plane(cells);
  EXPECT_EQ(plane.Cells(), cells);
  EXPECT_EQ(plane.Population(), 5);
  EXPECT_TRUE(plane.Alive({-65, -3}));
  EXPECT_FALSE(plane.Alive({-66, -3}));
  EXPECT_TRUE(SameCells(plane, TFreePlane(cells)));
  EXPECT_FALSE(SameCells(plane, TFreePlane(Moved(cells, 2, 0))));
  EXPECT_FALSE(SameCells(plane, TFreePlane(TGridPattern(cells.begin(), cells.end() - 1))));
  EXPECT_TRUE(TFreePlane(TGridPattern{}).Box().Empty());
  // A repeated cell counts once.
  EXPECT_EQ(TFreePlane(TGridPattern{{3, 3}, {3, 3}}).Population(), 1);
}

// Planes whose frames lie apart, overlap in part or match, across word edges and in negative
// coordinates: combined word by word they must give what their cell lists give.
TEST(FreePlane, PlanesCombineAsTheirCells) {
  std::mt19937 engine(11);
  const struct { int Dx, Dy; } moves[] = {{0, 0}, {2, 0}, {60, 2}, {-70, -1}, {200, 40}, {-1, 1}};
  for (int round = 0; round < 20; ++round) {
    std::vector<TFreePlane> planes;
    std::vector<TGridPattern> patterns;
    for (const auto& move : moves) {
      patterns.push_back(Moved(RandomPatch(engine), move.Dx, move.Dy));
      planes.emplace_back(patterns.back());
    }
    if (round % 4 == 0) {
      patterns.emplace_back();
      planes.emplace_back(patterns.back());
    }
    for (std::size_t a = 0; a < planes.size(); ++a) {
      for (std::size_t b = 0; b < planes.size(); ++b) {
        TGridPattern differing;
        std::set_symmetric_difference(patterns[a].begin(), patterns[a].end(), patterns[b].begin(),
                                      patterns[b].end(), std::back_inserter(differing));
        EXPECT_EQ(DifferingCells(planes[a], planes[b]), static_cast<int>(differing.size()))
            << round << ": " << a << " " << b;
      }
    }
    // Every plane beside the first: the first alone, the near ones together, then all.
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}, planes.size()}) {
      std::vector<TFreePlane> some(planes.begin(), planes.begin() + count);
      TGridPattern any = patterns.front();
      TGridPattern every = patterns.front();
      for (std::size_t at = 1; at < count; ++at) {
        TGridPattern joined;
        std::set_union(any.begin(), any.end(), patterns[at].begin(), patterns[at].end(),
                       std::back_inserter(joined));
        any = joined;
        TGridPattern common;
        std::set_intersection(every.begin(), every.end(), patterns[at].begin(), patterns[at].end(),
                              std::back_inserter(common));
        every = common;
      }
      EXPECT_EQ(CellsInAny(some), any) << round << ": " << count;
      EXPECT_EQ(CountInAny(some), static_cast<int>(any.size())) << round << ": " << count;
      EXPECT_EQ(CellsInEvery(some), static_cast<int>(every.size())) << round << ": " << count;
    }
    // The same patch in two phases keeps a common part that the lists agree on.
    const TGridPattern patch = RandomPatch(engine);
    TFreePlane stepped(patch);
    stepped.Step(CountRule(TRuleBounds{2, 4, 3, 5}));
    const std::vector<TFreePlane> phases{TFreePlane(patch), stepped};
    TGridPattern common;
    const TGridPattern after = stepped.Cells();
    std::set_intersection(patch.begin(), patch.end(), after.begin(), after.end(),
                          std::back_inserter(common));
    EXPECT_EQ(CellsInEvery(phases), static_cast<int>(common.size())) << round;
  }
  EXPECT_TRUE(CellsInAny({}).empty());
  EXPECT_EQ(CellsInEvery({}), 0);
}

// The longest run of values missing between the least and the greatest present, the slow way.
int LongestMissingRun(const std::vector<int>& present) {
  std::set<int> values(present.begin(), present.end());
  int longest = 0;
  for (auto at = values.begin(); at != values.end() && std::next(at) != values.end(); ++at) {
    longest = std::max(longest, *std::next(at) - *at - 1);
  }
  return longest;
}

// Clusters far apart in rows, in columns or both, across word edges and in negative
// coordinates, and a plane stepped so that its frame is no longer fitted to its cells.
TEST(FreePlane, LongestEmptyRowsAndColumnsLieBetweenLivingCells) {
  std::mt19937 engine(3);
  const struct { int Dx, Dy; } apart[] = {{0, 0}, {0, 30}, {90, 0}, {-200, -7}, {64, 1}, {2, 100}};
  for (const auto& move : apart) {
    for (int round = 0; round < 5; ++round) {
      TFreePlane plane(
          grid_patterns::Joined(RandomPatch(engine), Moved(RandomPatch(engine), move.Dx, move.Dy)));
      if (round % 2 == 1) {
        plane.Step(CountRule(TRuleBounds{2, 4, 3, 5}));
      }
      std::vector<int> rows;
      std::vector<int> columns;
      for (const TGridCell& cell : plane.Cells()) {
        rows.push_back(cell.Y);
        columns.push_back(cell.X);
      }
      const TPlaneGaps runs = plane.LongestEmptyRuns();
      EXPECT_EQ(runs.Rows, LongestMissingRun(rows)) << move.Dx << "," << move.Dy;
      EXPECT_EQ(runs.Columns, LongestMissingRun(columns)) << move.Dx << "," << move.Dy;
    }
  }
  EXPECT_EQ(TFreePlane(TGridPattern{}).LongestEmptyRuns().Rows, 0);
  EXPECT_EQ(TFreePlane(TGridPattern{{5, -3}}).LongestEmptyRuns().Columns, 0);
  // A frame wider than the buffer on the stack.
  const TFreePlane wide(TGridPattern{{-700, 0}, {-699, 3}, {1500, 1}});
  EXPECT_EQ(wide.LongestEmptyRuns().Columns, 1500 + 699 - 1);
  EXPECT_EQ(wide.LongestEmptyRuns().Rows, 1);
}

}  // namespace
