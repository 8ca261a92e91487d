#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/objects/ObjectCode.h"
#include "tests/support/CensusRuns.h"
#include "tests/support/GridPatterns.h"
#include "tests/support/PlainStep.h"

// The census checked against answers found without it: cell counts stepped cell by cell,
// sums written by hand, and the true fate of a ship that leaves too close to what it leaves.

namespace {

using grid_patterns::Joined;
using grid_patterns::Moved;

std::vector<std::pair<std::string, TCensusObject>>::const_iterator FindCode(
    const std::vector<std::pair<std::string, TCensusObject>>& objects, const std::string& code) {
  return std::find_if(objects.begin(), objects.end(),
                      [&](const auto& object) { return object.first == code; });
}

struct TCellsCase {
  TRuleBounds Rule;
  int Density;
  const char* Known;  // an object known by hand to be among the soups' objects, or none
  int KnownCells;
};

// An object's cells are its fewest over the cycle: each object is decoded and stepped cell by
// cell through its period, which must bring it back, moved by its displacement. Both rules'
// soups leave objects whose count changes over the cycle, such as the ship xq2_2105 of
// 0, 1, 2, 3, four cells in one phase and eight in the other.
TEST(TCensusObject, CellsAreTheFewestOfTheCycleSteppedCellByCell) {
  for (const TCellsCase& c :
       {TCellsCase{{0, 1, 2, 3}, 10, "xq2_2105", 4}, TCellsCase{{2, 4, 3, 5}, 3, nullptr, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << c.Rule.LiveLower << c.Rule.LiveUpper << c.Rule.EmptyLower << c.Rule.EmptyUpper);
    TCensusOptions options;
    options.Rule = c.Rule;
    options.Density = c.Density;
    const auto objects = CensusByCount(CensusRange(options, 0, 200));
    int changing = 0;  // objects whose fewest and most cells differ
    for (const auto& [code, object] : objects) {
      SCOPED_TRACE(code);
      const auto decoded = DecodeObjectCode(code);
      ASSERT_TRUE(decoded);
      ASSERT_EQ(decoded->Period, object.Period);
      TGridPattern phase = decoded->Cells;
      auto fewest = phase.size();
      auto most = phase.size();
      for (int generation = 1; generation < object.Period; ++generation) {
        phase = PlainStep(phase, c.Rule);
        fewest = std::min(fewest, phase.size());
        most = std::max(most, phase.size());
      }
      EXPECT_EQ(PlainStep(phase, c.Rule), Moved(decoded->Cells, object.Dx, object.Dy));
      EXPECT_EQ(object.Cells, static_cast<int>(fewest));
      changing += fewest != most ? 1 : 0;
    }
    EXPECT_GT(changing, 0) << "no object here tells the fewest cells from the most";
    if (c.Known != nullptr) {
      const auto known = FindCode(objects, c.Known);
      ASSERT_NE(known, objects.end());
      EXPECT_EQ(known->second.Cells, c.KnownCells);
    }
  }
}

TObjectClass Found(TObjectKind kind, int period, int fewest, int most, const char* code) {
  TObjectClass c;
  c.Kind = kind;
  c.Period = period;
  c.MinCells = fewest;
  c.MaxCells = most;
  c.Code = code;
  return c;
}

const TSoupRun Exploded{seExploded, {}};
const TSoupRun Unresolved{seUnresolved, {}};

// The runs as the soups first, first + 1, …
TCensus CensusOf(const std::vector<TSoupRun>& runs, std::uint64_t first = 0) {
  TCensus census;
  census.First = first;
  for (const TSoupRun& run : runs) {
    census.Add(run);
  }
  return census;
}

struct TSumCase {
  const char* Name;
  std::vector<TSoupRun> First;
  std::vector<TSoupRun> Second;
  std::uint64_t Settled, Exploded, Unresolved;
  std::vector<std::pair<std::string, std::uint64_t>> Counts;  // by count, then by code
};

// Two censuses of soups that exploded, stayed unresolved and settled, mixed in several ways, added:
// the sums are written out by hand, and an object keeps the kind, period and cells it came with.
TEST(TCensus, SumsOfCensusesCountEveryEndAndEveryObject) {
  const TObjectClass six = Found(okStill, 1, 6, 6, "xs6_0333");
  const TObjectClass blinker = Found(okOscillator, 2, 3, 3, "xp2_0121");
  const TObjectClass ship = Found(okSpaceship, 2, 4, 8, "xq2_2105");
  const TSoupRun sixAndBlinker{seSettled, {six, blinker, six}};
  const TSoupRun sixAndShip{seSettled, {ship, six}};
  const std::vector<TSumCase> cases{
      {"every end on both sides",
       {sixAndBlinker, Exploded, Unresolved, Exploded},
       {Exploded, sixAndShip, Unresolved, Unresolved, Exploded, Exploded},
       2,
       5,
       3,
       {{"xs6_0333", 3}, {"xp2_0121", 1}, {"xq2_2105", 1}}},
      {"none settled, onto an empty census", {}, {Exploded, Unresolved, Exploded}, 0, 2, 1, {}},
      {"an empty census added",
       {Exploded, sixAndShip, Unresolved},
       {},
       1,
       1,
       1,
       {{"xq2_2105", 1}, {"xs6_0333", 1}}},
      {"none settled, onto objects",
       {sixAndBlinker},
       {Unresolved, Exploded, Exploded, Exploded},
       1,
       3,
       1,
       {{"xs6_0333", 2}, {"xp2_0121", 1}}},
  };
  for (const TSumCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCensus sum = CensusOf(c.First);
    sum.Add(CensusOf(c.Second, sum.End()));  // the range that follows
    EXPECT_EQ(sum.Settled, c.Settled);
    EXPECT_EQ(sum.Exploded, c.Exploded);
    EXPECT_EQ(sum.Unresolved, c.Unresolved);
    const auto objects = CensusByCount(sum);
    std::vector<std::pair<std::string, std::uint64_t>> counts;
    counts.reserve(objects.size());
    for (const auto& [code, object] : objects) {
      counts.emplace_back(code, object.Count);
    }
    EXPECT_EQ(counts, c.Counts);
    if (const auto found = FindCode(objects, "xq2_2105"); found != objects.end()) {
      const TCensusObject& added = found->second;
      EXPECT_EQ(added.Kind, okSpaceship);
      EXPECT_EQ(added.Period, 2);
      EXPECT_EQ(added.Cells, 4);
    }
  }
}

struct TLeavingCase {
  const char* Name;
  TRuleBounds Rule;
  TGridPattern Ship;    // one phase
  TGridCell Flight;     // the ship alone, two generations later, is these cells moved this far
  TGridPattern Beside;  // the object just beyond whose box the ship starts
  TGridPattern Far;     // a still life far off, all that is left in the end
  const char* FarCode;
};

// A ship that starts just beyond the box of an object, flying further out on that side, still
// meets it: the two destroy each other. A still life far off opens a gap wide enough that the
// settler looks for ships from the first generation; the ship must not be counted as flown off
// then. What truly becomes of the soup is found by stepping it cell by cell.
TEST(RunSoup, AShipJustBeyondAnObjectIsNotYetClearOfIt) {
  const TGridPattern six{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};  // xs6_0333
  const std::vector<TLeavingCase> cases{
      {"beside a still life, flying down and left",
       {2, 4, 2, 3},
       {{40, 35}, {37, 36}, {38, 37}, {40, 37}},
       {-1, 1},
       Moved(six, 40, 40),
       Moved(six, 80, 40),
       "xs6_0333"},
      {"beside an oscillator of period 4, flying up and left",
       {0, 1, 2, 3},
       {{37, 44}, {39, 44}, {36, 45}, {39, 46}},
       {-1, -1},
       {{40, 40}, {42, 40}, {42, 42}},  // xp4_105
       {{80, 40}},                      // one cell with no neighbours stays
       "xs1_1"},
  };
  for (const TLeavingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(PlainSteps(c.Ship, c.Rule, 2), Moved(c.Ship, c.Flight));
    const TGridBox ship = BoxOf(c.Ship);
    const TGridBox beside = BoxOf(c.Beside);
    ASSERT_TRUE(c.Flight.X < 0 ? ship.MaxX < beside.MinX : ship.MinX > beside.MaxX);
    const TGridPattern soup = Joined(Joined(c.Ship, c.Beside), c.Far);
    const TGridPattern end = PlainSteps(soup, c.Rule, 200);
    ASSERT_EQ(end, c.Far);
    ASSERT_EQ(PlainStep(end, c.Rule), end);
    TCensusOptions options;
    options.Rule = c.Rule;
    const TSoupRun run = RunSoup(soup, options);
    EXPECT_EQ(run.End, seSettled);
    std::vector<std::string> codes;
    for (const TObjectClass& object : run.Objects) {
      codes.emplace_back(object.Code);
    }
    EXPECT_EQ(codes, std::vector<std::string>{c.FarCode});
  }
}

}  // namespace
