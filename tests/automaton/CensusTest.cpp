#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/objects/CloseGroups.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectClassCache.h"
#include "automaton/objects/Separation.h"
#include "automaton/survey/BoardPack.h"
#include "tests/support/GridPatterns.h"
#include "tests/support/Spaceships.h"

namespace {

using grid_patterns::Joined;
using grid_patterns::Moved;

std::multiset<std::string> CodesOf(const TSoupRun& run) {
  std::multiset<std::string> codes;
  for (const TObjectClass& c : run.Objects) {
    codes.insert(c.Code);
  }
  return codes;
}

// The objects of a soup counted the slow way: run on the free plane far past its settling,
// the whole pattern's period found by comparing its cells, and every object classified alone.
// Nothing when the pattern grows large or is not back in place within 120 generations.
std::optional<std::multiset<std::string>> ReferenceCodes(const TGridPattern& soup,
                                                         const TRuleBounds& rule) {
  const TCountRule pack = CountRule(rule);
  TFreePlane plane(soup);
  for (int generation = 0; generation < 1500 && plane.Population() < 5000; ++generation) {
    plane.Step(pack);
  }
  if (plane.Population() >= 5000) {
    return std::nullopt;
  }
  const TGridPattern settled = plane.Cells();
  int period = 0;
  for (int generations = 1; generations <= 120 && period == 0; ++generations) {
    plane.Step(pack);
    period = plane.Cells() == settled ? generations : 0;
  }
  if (period == 0) {
    return std::nullopt;
  }
  std::multiset<std::string> codes;
  for (const TPlaneObject& object : FindPlaneObjects(settled, rule, {}, period)) {
    codes.insert(ClassifyObject(object.Cells, rule).Code);
  }
  return codes;
}

// Small patterns put together by hand: objects apart, objects close enough to meet, a cell
// that dies, and nothing at all; then soups of the census itself.
std::vector<TGridPattern> HandMadeSoups() {
  const TGridPattern six{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};
  const TGridPattern three{{1, 0}, {3, 0}, {2, 1}};
  std::vector<TGridPattern> soups{
      Joined(six, Moved(six, 20, 6)),
      Joined(six, Moved(three, 4, 0)),
      Joined(three, Moved(six, 10, 2)),
      {{5, 5}},
      {},
  };
  for (std::uint64_t soup = 0; soup < 12; ++soup) {
    soups.push_back(CensusSoup(7, soup, 2));
  }
  return soups;
}

TEST(RunSoup, CountsWhatClassifyingEachObjectAloneFinds) {
  for (const TRuleBounds rule :
       {TRuleBounds{2, 4, 3, 5}, TRuleBounds{3, 6, 3, 4}, TRuleBounds{2, 4, 2, 4}}) {
    SCOPED_TRACE(testing::Message()
                 << rule.LiveLower << rule.LiveUpper << rule.EmptyLower << rule.EmptyUpper);
    TCensusOptions options;
    options.Rule = rule;
    TCensus census;
    std::map<std::string, std::uint64_t> expected;
    std::uint64_t settled = 0;
    for (const TGridPattern& soup : HandMadeSoups()) {
      const TSoupRun run = RunSoup(soup, options);
      census.Add(run);
      const auto reference = ReferenceCodes(soup, rule);
      if (!reference) {
        EXPECT_NE(run.End, seSettled);
        continue;
      }
      EXPECT_EQ(run.End, seSettled);
      EXPECT_EQ(CodesOf(run), *reference);
      settled += 1;
      for (const std::string& code : *reference) {
        ++expected[code];
      }
    }
    EXPECT_EQ(census.Settled, settled);
    std::map<std::string, std::uint64_t> counted;
    for (const auto& [code, object] : census.Objects) {
      counted[code] = object.Count;
    }
    EXPECT_EQ(counted, expected);
  }
}

TEST(RunSoup, FindsOscillatorsAndStillLifesOfSettlingRules) {
  // Lest the reference above agree only because both sides see nothing.
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  const TCensus census = CensusRange(options, 0, 40);
  EXPECT_EQ(census.Settled, 40u);
  std::set<TObjectKind> kinds;
  for (const auto& [code, object] : census.Objects) {
    kinds.insert(object.Kind);
    EXPECT_EQ(code.substr(0, 2), object.Kind == okStill ? "xs" : "xp");
  }
  EXPECT_EQ(kinds, (std::set<TObjectKind>{okStill, okOscillator}));
  EXPECT_GT(census.ObjectCount(), 40u);
}

// Ships flying off in three directions are each counted once, and what they leave settles.
TEST(RunSoup, CountsSpaceshipsThatFlyOffAndStillSettles) {
  const TRuleBounds rule{3, 4, 2, 3};
  TCensusOptions options;
  options.Rule = rule;
  const TGridPattern soup = Joined(Joined(RightwardShip().Cells, LeftwardShip().Cells),
                                   Moved(DownwardShip().Cells, 0, 6));
  const TSoupRun run = RunSoup(soup, options);
  ASSERT_EQ(run.End, seSettled);
  ASSERT_EQ(run.Objects.size(), 3u);
  for (const TObjectClass& c : run.Objects) {
    EXPECT_EQ(c.Kind, okSpaceship);
    EXPECT_EQ(c.Period, 2);
    EXPECT_EQ(c.Code, run.Objects.front().Code);
    // One code, one displacement: that of the phase the code names.
    EXPECT_EQ(c.Dx, run.Objects.front().Dx);
    EXPECT_EQ(c.Dy, run.Objects.front().Dy);
  }
  TCensus census;
  census.Add(run);
  ASSERT_EQ(census.Objects.size(), 1u);
  EXPECT_EQ(census.Objects.begin()->second.Count, 3u);
  EXPECT_EQ(census.Objects.begin()->second.Cells, 4);
}

// Ships flying side by side never part, yet each is counted once they are all that is left; a
// pair close enough to meet is not taken for two ships.
TEST(RunSoup, CountsShipsThatFlySideBySide) {
  TCensusOptions options;
  options.Rule = {3, 4, 2, 3};
  const TGridPattern ship = RightwardShip().Cells;
  for (const int apart : {6, 8, 12}) {
    const TSoupRun run = RunSoup(Joined(ship, Moved(ship, 0, apart)), options);
    ASSERT_EQ(run.End, seSettled) << apart;
    ASSERT_EQ(run.Objects.size(), 2u) << apart;
    EXPECT_EQ(run.Objects[0].Code, run.Objects[1].Code);
    EXPECT_EQ(run.Objects[0].Kind, okSpaceship);
  }
  EXPECT_NE(RunSoup(Joined(ship, Moved(ship, 0, 4)), options).End, seSettled);
}

// A random soup of this rule that throws off a ship: the ship is counted with the rest.
TEST(RunSoup, CountsAShipThrownOffByASoup) {
  TCensusOptions options;
  options.Rule = {3, 4, 2, 3};
  options.Density = 10;
  const TGridPattern soup = CensusSoup(1, 5, options.Density);
  const TSoupRun run = RunSoup(soup, options);
  ASSERT_EQ(run.End, seSettled);
  // Far past its settling the plane holds the ship and nothing else that lives.
  const TCountRule pack = CountRule(options.Rule);
  TFreePlane plane(soup);
  for (int generation = 0; generation < 600; ++generation) {
    plane.Step(pack);
  }
  std::multiset<std::string> reference;
  for (const TGridPattern& group : CloseGroups(plane.Cells())) {
    reference.insert(ClassifyObject(group, options.Rule).Code);
  }
  EXPECT_EQ(CodesOf(run), reference);
  EXPECT_EQ(run.Objects.front().Kind, okSpaceship);
}

TEST(RunSoup, ExplodingSoupsAndShortRunsAreNotSettled) {
  TCensusOptions options;
  options.Rule = {3, 4, 2, 3};  // at one in two its soups grow without end
  EXPECT_EQ(CensusRange(options, 0, 10).Exploded, 10u);
  options.Rule = {0, 7, 1, 7};  // births on any living neighbour: a soup fills the plane
  EXPECT_EQ(CensusRange(options, 0, 10).Exploded, 10u);
  options.Rule = {2, 4, 3, 4};
  options.Generations = 3;  // too few to settle in
  const TCensus cut = CensusRange(options, 0, 10);
  EXPECT_EQ(cut.Unresolved, 10u);
  EXPECT_TRUE(cut.Objects.empty());
}

// A remembered answer is the one ClassifyObject gives for the pattern where it stands now: the
// same kind, period, displacement and code, wherever the cells stood when it was first asked
// (moved so that every triangle keeps its orientation).
TEST(TObjectClassCache, AnswersAsClassifyingAloneDoes) {
  const TSpaceship ship = DownwardShip();
  TObjectClassCache cache(ship.Rule, {});
  const TGridPattern big = CensusSoup(2, 0, 1);  // 512 cells: classified anew every time
  for (const TGridPattern& cells :
       {ship.Cells, Moved(ship.Cells, -40, 18), Moved(ship.Cells, 1001, -3), ship.Cells, big}) {
    const TObjectClass remembered = cache.Classify(cells);
    const TObjectClass alone = ClassifyObject(cells, ship.Rule);
    EXPECT_EQ(remembered.Kind, alone.Kind);
    EXPECT_EQ(remembered.Period, alone.Period);
    EXPECT_EQ(remembered.Dx, alone.Dx);
    EXPECT_EQ(remembered.Dy, alone.Dy);
    EXPECT_EQ(remembered.MinCells, alone.MinCells);
    EXPECT_EQ(remembered.Code, alone.Code);
  }
  EXPECT_EQ(cache.Size(), 1u);
}

struct TSoupCase {
  std::uint64_t Seed;
  std::uint64_t Soup;
  int Density;
};

TEST(CensusSoup, IsFixedBySeedSoupAndDensityAndFilledAtThatDensity) {
  const TGridPattern soup = CensusSoup(3, 11, 2);
  EXPECT_EQ(CensusSoup(3, 11, 2), soup);
  for (const TSoupCase other : {TSoupCase{3, 12, 2}, TSoupCase{4, 11, 2}, TSoupCase{3, 11, 3}}) {
    EXPECT_NE(CensusSoup(other.Seed, other.Soup, other.Density), soup);
  }
  for (const TGridCell& cell : soup) {
    EXPECT_TRUE(cell.X >= 0 && cell.X < 2 * SoupSide && cell.Y >= 0 && cell.Y < SoupSide);
  }
  EXPECT_TRUE(std::is_sorted(soup.begin(), soup.end()));
  // One soup is 512 draws; forty of them pin the share to within a few hundredths.
  for (const int density : {1, 2, 3, 10}) {
    double cells = 0;
    for (std::uint64_t at = 0; at < 40; ++at) {
      cells += static_cast<double>(CensusSoup(1, at, density).size());
    }
    EXPECT_NEAR(cells / (40.0 * 2 * SoupSide * SoupSide), 1.0 / density, 0.02) << density;
  }
  // A soup is not the one before it moved by a cell, as streams one step apart would give.
  EXPECT_NE(CensusSoup(1, 1, 2), Moved(CensusSoup(1, 0, 2), 1, 0));
}

TEST(TCensus, RangesAddUpAndThreadsDoNotChangeTheCount) {
  TCensusOptions options;
  options.Rule = {3, 6, 3, 4};
  options.Seed = 9;
  const TCensus whole = CensusRange(options, 100, 60);
  EXPECT_EQ(whole.Soups(), 60u);
  TCensus parts = CensusRange(options, 100, 23);
  parts.Add(CensusRange(options, 123, 37));
  EXPECT_EQ(parts, whole);
  for (const int threads : {1, 2, 3}) {
    TCensusRun run(options, 100, 60, threads);
    run.Wait();
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(run.SoupsDone(), 60u);
    EXPECT_EQ(run.Result(), whole) << threads;
  }
}

TEST(TCensus, ObjectsByCountThenByCode) {
  TCensus census;
  census.Objects["xs4_33"] = {okStill, 1, 0, 0, 4, 5};
  census.Objects["xp2_0121"] = {okOscillator, 2, 0, 0, 3, 9};
  census.Objects["xs6_0333"] = {okStill, 1, 0, 0, 6, 5};
  census.Settled = 3;
  std::vector<std::string> order;
  for (const auto& [code, object] : CensusByCount(census)) {
    order.push_back(code);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"xp2_0121", "xs4_33", "xs6_0333"}));
  EXPECT_EQ(census.ObjectCount(), 19u);
  TCensus twice = census;
  twice.Add(census);
  EXPECT_EQ(twice.Objects["xs4_33"].Count, 10u);
  EXPECT_EQ(twice.Settled, 6u);
  EXPECT_EQ(twice.ObjectCount(), 38u);
}

// Cancelled early in a long census, the run stops and keeps the soups it finished: on one
// thread, exactly the first ones. How long the cancel took goes into the test's output.
TEST(TCensusRun, CancelKeepsTheFinishedSoups) {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  TCensusRun run(options, 0, 1'000'000, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto before = std::chrono::steady_clock::now();
  run.Cancel();
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_TRUE(run.Finished());
  const std::uint64_t done = run.SoupsDone();
  EXPECT_GT(done, 0u);
  EXPECT_LT(done, 1'000'000u);
  EXPECT_EQ(run.Result(), CensusRange(options, 0, done));
  RecordProperty(
      "cancel_microseconds",
      static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
}

TEST(CensusRange, StopsWhenAsked) {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(CensusRange(options, 0, 100, stop.get_token()).Soups(), 0u);
}

}  // namespace
