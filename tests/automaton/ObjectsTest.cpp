#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "automaton/board/LivingPattern.h"
#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/census/Census.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/CloseGroups.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/objects/Separation.h"
#include "tests/support/TestBoards.h"

#include "tests/support/GridPatterns.h"

namespace {

using grid_patterns::Joined;
using grid_patterns::Moved;

// Objects found by running our own rules on small random soups, each in the phase and
// orientation that its code decodes to.
struct TFixture {
  const char* Name;
  TRuleBounds Rule;
  TGridPattern Cells;
  TObjectKind Kind;
  int Period;
  int Dx;
  int Dy;
  int MinCells;
  int MaxCells;
};

const TFixture Fixtures[] = {
    {"still life of six",
     {2, 4, 2, 4},
     {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}},
     okStill,
     1,
     0,
     0,
     6,
     6},
    {"period 2 of three", {2, 4, 2, 4}, {{1, 0}, {3, 0}, {2, 1}}, okOscillator, 2, 0, 0, 3, 3},
    {"period 4 of four to six",
     {1, 2, 2, 3},
     {{0, 0}, {1, 0}, {0, 2}, {1, 2}},
     okOscillator,
     4,
     0,
     0,
     4,
     6},
    {"period 12", {1, 3, 2, 3}, {{0, 0}, {1, 1}, {2, 1}, {1, 2}}, okOscillator, 12, 0, 0, 4, 8},
    {"period 3 with a stator",
     {1, 4, 3, 5},
     {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 2}, {3, 2}},
     okOscillator,
     3,
     0,
     0,
     6,
     9},
    {"period 5",
     {1, 4, 3, 5},
     {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}, {3, 2}, {3, 3}},
     okOscillator,
     5,
     0,
     0,
     7,
     12},
    {"period 4 spread out",
     {0, 1, 2, 3},
     {{0, 0}, {2, 0}, {4, 0}, {1, 2}, {3, 2}},
     okOscillator,
     4,
     0,
     0,
     5,
     12},
    {"spaceship of four",
     {2, 3, 2, 3},
     {{1, 0}, {3, 0}, {0, 1}, {3, 2}},
     okSpaceship,
     2,
     -1,
     -1,
     4,
     4},
    {"spaceship of five to seven",
     {0, 1, 2, 3},
     {{2, 0}, {3, 0}, {0, 1}, {1, 2}, {3, 2}},
     okSpaceship,
     2,
     -1,
     1,
     5,
     7},
    {"spaceship along its row",
     {0, 1, 2, 3},
     {{1, 0}, {0, 1}, {1, 2}, {2, 2}},
     okSpaceship,
     2,
     -2,
     0,
     4,
     4},
    {"lone cell dies", {2, 4, 2, 4}, {{5, 5}}, okDies, 0, 0, 0, 0, 0},
};

class ObjectFixture : public testing::TestWithParam<TFixture> {};

TEST_P(ObjectFixture, IsClassifiedAsFound) {
  const TFixture& f = GetParam();
  const TObjectClass c = ClassifyObject(f.Cells, f.Rule);
  EXPECT_EQ(c.Kind, f.Kind);
  EXPECT_EQ(c.Period, f.Period);
  EXPECT_EQ(c.Dx, f.Dx);
  EXPECT_EQ(c.Dy, f.Dy);
  EXPECT_EQ(c.MinCells, f.MinCells);
  EXPECT_EQ(c.MaxCells, f.MaxCells);
  EXPECT_EQ(c.SettlesAfter, f.Kind == okDies ? 1 : 0);
  if (f.Kind == okDies) {
    EXPECT_EQ(c.Code, "");
    return;
  }
  // The code names this object: it decodes to one of its phases, moved.
  const auto decoded = DecodeObjectCode(c.Code);
  ASSERT_TRUE(decoded.has_value()) << c.Code;
  EXPECT_EQ(decoded->Kind, f.Kind);
  EXPECT_EQ(decoded->Period, f.Period);
  EXPECT_EQ(ClassifyObject(decoded->Cells, f.Rule).Code, c.Code);
  // Heat and rotor against the phases counted here.
  std::vector<TGridPattern> phases;
  TFreePlane plane(f.Cells);
  for (int phase = 0; phase <= f.Period; ++phase) {
    phases.push_back(plane.Cells());
    plane.Step(CountRule(f.Rule));
  }
  int changes = 0;
  TGridPattern everAlive;
  for (int phase = 0; phase < f.Period; ++phase) {
    TGridPattern changed;
    const TGridPattern& a = phases[static_cast<std::size_t>(phase)];
    const TGridPattern& b = phases[static_cast<std::size_t>(phase) + 1];
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                  std::back_inserter(changed));
    changes += static_cast<int>(changed.size());
    everAlive = Joined(everAlive, a);
  }
  EXPECT_DOUBLE_EQ(c.Heat, static_cast<double>(changes) / f.Period);
  if (f.Kind == okOscillator || f.Kind == okStill) {
    EXPECT_EQ(c.RotorCells + c.StatorCells, static_cast<int>(everAlive.size()));
    EXPECT_EQ(c.RotorCells == 0, f.Kind == okStill);
  }
  EXPECT_EQ(phases.back(), Moved(phases.front(), f.Dx, f.Dy));
}

// Every one of the 12 images of an object, on the free plane and on the board in a few places
// away from the ring, gives the same code and class.
TEST_P(ObjectFixture, EveryImageAnywhereHasTheSameCode) {
  const TFixture& f = GetParam();
  if (f.Kind == okDies) {
    return;
  }
  const TObjectClass expected = ClassifyObject(f.Cells, f.Rule);
  const TGridCell places[] = {
      {20, 10}, {31, 13}, {25, 15}};  // moves that keep each triangle's orientation
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    TGridPattern image = Transform(f.Cells, symmetry);
    Normalise(image);
    for (const TGridCell& place : places) {
      const TGridPattern cells = Moved(image, place.X, place.Y);
      const auto objects = FindObjects(BoardWithCells(cells), f.Rule);
      ASSERT_EQ(objects.size(), 1u) << "symmetry " << symmetry;
      const TObjectClass& c = objects.front().Class;
      EXPECT_EQ(objects.front().Cells, cells);
      EXPECT_EQ(c.Code, expected.Code) << "symmetry " << symmetry;
      EXPECT_EQ(c.Kind, expected.Kind);
      EXPECT_EQ(c.Period, expected.Period);
      EXPECT_EQ(c.Heat, expected.Heat);
      EXPECT_EQ(std::abs(c.Dx) + std::abs(c.Dy), std::abs(expected.Dx) + std::abs(expected.Dy));
      // A spaceship flies into the ring sooner or later.
      EXPECT_EQ(objects.front().ByWall, f.Kind == okSpaceship) << "symmetry " << symmetry;
    }
  }
}

// Every phase of an object's cycle, on the board, is that one object with its code: in phases
// where its cells lie apart, the board's other phases, or the runs apart, hold it together.
TEST_P(ObjectFixture, EveryPhaseOnTheBoardIsOneObject) {
  const TFixture& f = GetParam();
  if (f.Kind == okDies) {
    return;
  }
  const std::string code = ClassifyObject(f.Cells, f.Rule).Code;
  TBoard board = BoardWithCells(Moved(f.Cells, 26, 12));
  for (int phase = 0; phase < f.Period; ++phase) {
    const auto objects = FindObjects(board, f.Rule);
    ASSERT_EQ(objects.size(), 1u) << "phase " << phase;
    EXPECT_EQ(objects.front().Class.Code, code) << "phase " << phase;
    EXPECT_EQ(objects.front().Cells, LivingCells(board));
    StepGeneration(board, f.Rule);
  }
}

INSTANTIATE_TEST_SUITE_P(Found, ObjectFixture, testing::ValuesIn(Fixtures),
                         [](const testing::TestParamInfo<TFixture>& param) {
                           std::string name;
                           for (const char* c = param.param.Name; *c != '\0'; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

const TFixture& Named(std::string_view name) {
  for (const TFixture& f : Fixtures) {
    if (f.Name == name) {
      return f;
    }
  }
  throw std::logic_error("no fixture " + std::string(name));
}

// The board's own period: steps until its living pattern comes back.
int BoardPeriod(const TBoard& start, const TRuleBounds& rule, int generations) {
  TBoard board = start;
  for (int generation = 1; generation <= generations; ++generation) {
    StepGeneration(board, rule);
    if (SameLivingPattern(CurrentPlanes(board), CurrentPlanes(start))) {
      return generation;
    }
  }
  return 0;
}

TEST(FindObjects, SeparateOscillatorsGiveTheBoardItsPeriod) {
  const TFixture& three = Named("period 3 with a stator");
  const TFixture& five = Named("period 5");
  const TRuleBounds rule = three.Rule;
  const TGridPattern four{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 2}, {1, 2}, {3, 2}};
  const TGridPattern cells =
      Joined(Joined(Moved(three.Cells, 4, 4), Moved(five.Cells, 30, 6)), Moved(four, 14, 18));
  const TBoard board = BoardWithCells(cells);
  const auto objects = FindObjects(board, rule);
  ASSERT_EQ(objects.size(), 3u);
  int period = 1;
  for (const TBoardObject& object : objects) {
    EXPECT_EQ(object.Class.Kind, okOscillator);
    period = std::lcm(period, object.Class.Period);
  }
  EXPECT_EQ(period, 60);
  EXPECT_EQ(BoardPeriod(board, rule, 1000), period);
}

// Two copies of an object side by side at growing distances: whenever they are found as one
// object their joint run must differ from their runs apart, and whenever they are found as two
// it must not, over two periods of each. Both must happen within the range.
TEST(FindObjects, ObjectsThatActOnEachOtherAreOne) {
  for (const char* name : {"period 3 with a stator", "period 2 of three", "spaceship of four"}) {
    const TFixture& f = Named(name);
    bool sawOne = false;
    bool sawTwo = false;
    for (int gap = 0; gap <= 12; gap += 2) {
      const TGridPattern left = Moved(f.Cells, 20, 12);
      const TGridPattern right = Moved(f.Cells, 24 + gap, 12);
      const TGridPattern both = Joined(left, right);
      const auto objects = FindObjects(BoardWithCells(both), f.Rule);
      TFreePlane together(both);
      TFreePlane a(left);
      TFreePlane b(right);
      bool apart = true;
      for (int generation = 0; generation < 4 * f.Period && apart; ++generation) {
        together.Step(CountRule(f.Rule));
        a.Step(CountRule(f.Rule));
        b.Step(CountRule(f.Rule));
        apart = together.Cells() == Joined(a.Cells(), b.Cells()) &&
                together.Population() == a.Population() + b.Population();
      }
      ASSERT_FALSE(objects.empty());
      EXPECT_EQ(objects.size(), apart ? 2u : 1u) << name << ", gap " << gap;
      sawOne = sawOne || objects.size() == 1;
      sawTwo = sawTwo || objects.size() == 2;
    }
    EXPECT_TRUE(sawOne) << name;
    EXPECT_TRUE(sawTwo) << name;
  }
}

// A settled board's objects hold every living cell once, in the order of their top-left cells.
TEST(FindObjects, ObjectsAddUpToTheLivingCells) {
  const TRuleBounds rules[] = {{2, 4, 2, 4}, {0, 1, 2, 6}, {1, 4, 3, 5}, {2, 3, 2, 3}};
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    for (const TRuleBounds& rule : rules) {
      TBoard board = SteppedBoard(seed);
      for (int generation = 0; generation < 120; ++generation) {
        StepGeneration(board, rule);
      }
      const auto objects = FindObjects(board, rule);
      TGridPattern all;
      for (std::size_t at = 0; at < objects.size(); ++at) {
        ASSERT_FALSE(objects[at].Cells.empty());
        ASSERT_TRUE(std::is_sorted(objects[at].Cells.begin(), objects[at].Cells.end()));
        if (at > 0) {
          EXPECT_LT(objects[at - 1].Cells.front(), objects[at].Cells.front());
        }
        all.insert(all.end(), objects[at].Cells.begin(), objects[at].Cells.end());
      }
      const std::size_t held = all.size();
      std::sort(all.begin(), all.end());
      EXPECT_EQ(all, LivingCells(board)) << "seed " << seed;
      EXPECT_EQ(held, all.size());
    }
  }
}

// An object is by the wall when, alone on the board, StepGeneration gives other cells than the
// free plane within its cycle; both are run here to say which.
bool BoardDiffersFromPlane(const TGridPattern& cells, const TRuleBounds& rule, int generations) {
  TBoard board = BoardWithCells(cells);
  TFreePlane plane(cells);
  for (int generation = 1; generation <= generations; ++generation) {
    StepGeneration(board, rule);
    plane.Step(CountRule(rule));
    if (LivingCells(board) != plane.Cells()) {
      return true;
    }
  }
  return false;
}

TEST(FindObjects, ObjectsStoppedByTheRingAreByTheWall) {
  const TFixture& ship = Named("spaceship of four");  // moves by (-1, -1) every 2 generations
  const TFixture& four = Named("period 4 of four to six");
  const TFixture& twelve = Named("period 12");
  struct TCase {
    const TFixture& Fixture;
    TGridCell Place;
    bool ByWall;
  } cases[] = {// a spaceship reaches the ring wherever it starts
               {ship, {30, 14}, true},   {ship, {0, 0}, true},  {ship, {50, 24}, true},
               {four, {0, 0}, true},     {four, {2, 0}, false}, {twelve, {26, 0}, true},
               {twelve, {26, 24}, false}};
  for (const TCase& c : cases) {
    const TGridPattern cells = Moved(c.Fixture.Cells, c.Place.X, c.Place.Y);
    const auto objects = FindObjects(BoardWithCells(cells), c.Fixture.Rule);
    ASSERT_EQ(objects.size(), 1u) << c.Fixture.Name;
    const TObjectClass& found = objects.front().Class;
    EXPECT_EQ(found.Code, ClassifyObject(c.Fixture.Cells, c.Fixture.Rule).Code);
    const int followed =
        found.Kind == okSpaceship ? TObjectLimits{}.Generations : found.SettlesAfter + found.Period;
    EXPECT_EQ(BoardDiffersFromPlane(cells, c.Fixture.Rule, followed), c.ByWall)
        << c.Fixture.Name << " at " << c.Place.X << ", " << c.Place.Y;
    EXPECT_EQ(objects.front().ByWall, c.ByWall)
        << c.Fixture.Name << " at " << c.Place.X << ", " << c.Place.Y;
  }
}

TEST(Objects, RulesWithBirthsOnZeroMakeNoObjects) {
  const struct {
    int EmptyLower, EmptyUpper;
    bool Makes;
  } cases[] = {{0, 1, false}, {-5, 3, false}, {INT_MIN, INT_MAX, false},
               {0, 0, true},  {-1, 0, true},  {1, 7, true},
               {2, 4, true}};
  for (const auto& c : cases) {
    const TRuleBounds rule{2, 4, c.EmptyLower, c.EmptyUpper};
    EXPECT_EQ(RuleMakesObjects(rule), c.Makes) << c.EmptyLower << " " << c.EmptyUpper;
    if (!c.Makes) {
      EXPECT_TRUE(FindObjects(SteppedBoard(1), rule).empty());
      EXPECT_EQ(ClassifyObject({{0, 0}}, rule).Kind, okGrows);
    }
  }
}

TEST(Objects, BoundsEndEveryRun) {
  // Every empty cell by a living one is born and nothing dies: past the cells or the extent.
  const TRuleBounds grows{0, 7, 1, 7};
  EXPECT_EQ(ClassifyObject({{0, 0}}, grows, {1000, 50, 1000}).Kind, okGrows);
  EXPECT_EQ(ClassifyObject({{0, 0}}, grows, {1000, 100000, 30}).Kind, okGrows);
  // A period of 12 is not seen within 11 generations, and is within 12.
  const TFixture& twelve = Named("period 12");
  EXPECT_EQ(ClassifyObject(twelve.Cells, twelve.Rule, {11, 4096, 1024}).Kind, okNoRepeat);
  EXPECT_EQ(ClassifyObject(twelve.Cells, twelve.Rule, {12, 4096, 1024}).Kind, okOscillator);
  // A grower on the board is one object, by the wall, found within the bounds.
  const auto objects = FindObjects(BoardWithCells({{28, 14}}), grows, {200, 400, 200});
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects.front().Class.Kind, okGrows);
  EXPECT_TRUE(objects.front().ByWall);
}

// An object that reaches its cycle after some generations is classified by that cycle.
TEST(Objects, SettlingObjectsAreClassifiedByTheirCycle) {
  const TFixture& still = Named("still life of six");
  // A soup found to settle into the still life after one generation.
  const TGridPattern soup{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 2}};
  const TObjectClass c = ClassifyObject(soup, still.Rule);
  EXPECT_EQ(c.Kind, okStill);
  EXPECT_EQ(c.SettlesAfter, 1);
  EXPECT_EQ(c.Code, ClassifyObject(still.Cells, still.Rule).Code);
}

// The groups of cells the slow way: from each cell not yet grouped, every cell reached by one
// or two neighbour steps from a cell of the group, over and over.
std::vector<TGridPattern> ReferenceGroups(const TGridPattern& cells) {
  std::set<TGridCell> left(cells.begin(), cells.end());
  std::vector<TGridPattern> groups;
  while (!left.empty()) {
    std::set<TGridCell> group{*left.begin()};
    std::vector<TGridCell> todo{*left.begin()};
    left.erase(left.begin());
    while (!todo.empty()) {
      const TGridCell cell = todo.back();
      todo.pop_back();
      for (const TGridCell& first : GridNeighbours(cell)) {
        std::vector<TGridCell> reached{first};
        for (const TGridCell& second : GridNeighbours(first)) {
          reached.push_back(second);
        }
        for (const TGridCell& near : reached) {
          if (left.erase(near) > 0) {
            group.insert(near);
            todo.push_back(near);
          }
        }
      }
    }
    groups.emplace_back(group.begin(), group.end());
  }
  return groups;
}

// Patterns of every density, some spread so far that their box dwarfs them, across word edges
// and negative coordinates, given sorted and shuffled: each group sorted, in the order of
// their first cells.
TEST(CloseGroups, AreTheCellsWithinTwoStepsOfEachOther) {
  std::mt19937 engine(5);
  const struct {
    int Width, Height, Density;  // one cell in Density alive
    int Spread;                  // cells are moved this far apart, every few
  } cases[] = {{20, 10, 2, 0},    {40, 20, 6, 0},      {130, 8, 12, 0}, {30, 30, 25, 0},
               {16, 16, 3, 5000}, {16, 16, 8, 100000}, {1, 1, 1, 0}};
  for (const auto& c : cases) {
    for (int round = 0; round < 5; ++round) {
      TGridPattern cells;
      for (int y = -c.Height / 2; y < c.Height - c.Height / 2; ++y) {
        for (int x = -70; x < c.Width - 70; ++x) {
          if (static_cast<int>(engine() % static_cast<unsigned>(c.Density)) == 0) {
            const int far = c.Spread * static_cast<int>(engine() % 3);
            cells.push_back({x + 2 * far, y + far / 2 * 2});
          }
        }
      }
      std::sort(cells.begin(), cells.end());
      cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
      const std::vector<TGridPattern> expected = ReferenceGroups(cells);
      EXPECT_EQ(CloseGroups(cells), expected) << c.Width << "x" << c.Height << " " << round;
      std::shuffle(cells.begin(), cells.end(), engine);
      EXPECT_EQ(CloseGroups(cells), expected) << c.Width << "x" << c.Height << " " << round;
    }
  }
  EXPECT_TRUE(CloseGroups({}).empty());
  // Two cells two columns apart share a neighbour; a ▲ reaches four columns along by its tip.
  EXPECT_EQ(CloseGroups({{0, 0}, {2, 0}}).size(), 1u);
  EXPECT_EQ(CloseGroups({{1, 0}, {5, 0}}).size(), 1u);
  EXPECT_EQ(CloseGroups({{0, 0}, {5, 0}}).size(), 2u);
}

void ExpectSameClass(const TObjectClass& a, const TObjectClass& b, const std::string& what) {
  EXPECT_EQ(a.Kind, b.Kind) << what;
  EXPECT_EQ(a.Period, b.Period) << what;
  EXPECT_EQ(a.Dx, b.Dx) << what;
  EXPECT_EQ(a.Dy, b.Dy) << what;
  EXPECT_EQ(a.MinCells, b.MinCells) << what;
  EXPECT_EQ(a.MaxCells, b.MaxCells) << what;
  EXPECT_EQ(a.Heat, b.Heat) << what;
  EXPECT_EQ(a.RotorCells, b.RotorCells) << what;
  EXPECT_EQ(a.StatorCells, b.StatorCells) << what;
  EXPECT_EQ(a.SettlesAfter, b.SettlesAfter) << what;
  EXPECT_EQ(a.Code, b.Code) << what;
}

// The planes of `generations` + 1 generations of the cells.
std::vector<TFreePlane> PlanesOf(const TGridPattern& cells, const TRuleBounds& rule,
                                 int generations) {
  std::vector<TFreePlane> planes{TFreePlane(cells)};
  for (int generation = 0; generation < generations; ++generation) {
    planes.push_back(planes.back());
    planes.back().Step(CountRule(rule));
  }
  return planes;
}

// Every object in place, and patterns of several of them, run through a whole number of their
// cycles: taken from the planes of that run, the class and the objects are what classifying
// the cells from scratch gives, also when the run is two or three cycles long and when the
// bounds end it early.
TEST(ClassifyCycle, GivesWhatClassifyingTheCellsGives) {
  for (const TFixture& fixture : Fixtures) {
    if (fixture.Kind != okStill && fixture.Kind != okOscillator) {
      continue;
    }
    const struct {
      int Cycles;
      TObjectLimits Limits;
    } cases[] = {{1, {}},
                 {2, {}},
                 {3, {}},
                 {2, {fixture.Period - 1, 4096, 1024}},
                 {1, {fixture.Period, 4096, 1024}},
                 {1, {1000, fixture.MaxCells - 1, 1024}},
                 {1, {1000, 4096, 2}}};
    for (const auto& c : cases) {
      const std::string what = std::string(fixture.Name) + " × " + std::to_string(c.Cycles) +
                               " within " + std::to_string(c.Limits.Generations) + ", " +
                               std::to_string(c.Limits.Cells) + ", " +
                               std::to_string(c.Limits.Extent);
      const auto cycle = PlanesOf(fixture.Cells, fixture.Rule, c.Cycles * fixture.Period);
      ExpectSameClass(ClassifyCycle(cycle, fixture.Rule, c.Limits),
                      ClassifyObject(fixture.Cells, fixture.Rule, c.Limits), what);
    }
  }
  // A pattern not back in place is classified from its start.
  const TFixture& soup = Named("still life of six");
  const TGridPattern settles{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 2}};
  ExpectSameClass(ClassifyCycle(PlanesOf(settles, soup.Rule, 2), soup.Rule),
                  ClassifyObject(settles, soup.Rule), "settling");
}

TEST(FindCycleObjects, FindsWhatFindPlaneObjectsFinds) {
  const TFixture& six = Named("still life of six");
  const TFixture& two = Named("period 2 of three");
  const TFixture& four = Named("period 4 of four to six");
  struct TCase {
    const char* Name;
    TRuleBounds Rule;
    TGridPattern Cells;
    int Period;  // 0: the cells are run until they are back in place
  };
  const TCase cases[] = {
      {"one still life", six.Rule, six.Cells, 1},
      {"one oscillator, twice round", two.Rule, two.Cells, 4},
      {"two apart", six.Rule, Joined(six.Cells, Moved(two.Cells, 20, 6)), 2},
      {"three apart", four.Rule,
       Joined(Joined(four.Cells, Moved(four.Cells, 30, 0)), Moved(four.Cells, 0, 20)), 4},
      {"three close", four.Rule,
       Joined(Joined(four.Cells, Moved(four.Cells, 8, 0)), Moved(four.Cells, 0, 4)), 0},
  };
  std::vector<TCase> all(std::begin(cases), std::end(cases));
  int compared = 0;
  // Soups settled on the free plane, taken once they are back in place.
  for (std::uint64_t soup = 0; soup < 6; ++soup) {
    all.push_back({"soup", {2, 4, 3, 5}, CensusSoup(3, soup, 2), 0});
  }
  for (TCase& c : all) {
    if (c.Period == 0) {
      TFreePlane plane(c.Cells);
      for (int generation = 0; generation < 400; ++generation) {
        plane.Step(CountRule(c.Rule));
      }
      c.Cells = plane.Cells();
      for (c.Period = 1; c.Period <= 120; ++c.Period) {
        plane.Step(CountRule(c.Rule));
        if (plane.Cells() == c.Cells) {
          break;
        }
      }
      if (c.Period > 120 || c.Cells.empty()) {
        continue;
      }
    }
    const int period = c.Period;
    const auto cycle = PlanesOf(c.Cells, c.Rule, period);
    const auto expected = FindPlaneObjects(c.Cells, c.Rule, {}, period);
    const auto found = FindCycleObjects(cycle, c.Rule, {});
    ASSERT_EQ(found.size(), expected.size()) << c.Name;
    for (std::size_t at = 0; at < found.size(); ++at) {
      EXPECT_EQ(found[at].Cells, expected[at].Cells) << c.Name << " " << at;
      ExpectSameClass(found[at].Class, expected[at].Class, c.Name);
    }
    ++compared;
  }
  EXPECT_GE(compared, 8);
}

}  // namespace
