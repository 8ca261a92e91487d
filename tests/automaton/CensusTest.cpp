#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/objects/CloseGroups.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectClassCache.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/objects/Separation.h"
#include "automaton/survey/BoardPack.h"
#include "tests/support/GridPatterns.h"
#include "tests/support/Spaceships.h"
#include "tests/support/CensusRuns.h"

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
    census.Objects.ForEach([&](const std::string& code, const TCensusObject& object) {
      counted[code] = object.Count;
    });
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
  census.Objects.ForEach([&](const std::string& code, const TCensusObject& object) {
    kinds.insert(object.Kind);
    EXPECT_EQ(code.substr(0, 2), object.Kind == okStill ? "xs" : "xp");
  });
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
  EXPECT_EQ(census.Objects.ObjectAt(0).Count, 3u);
  EXPECT_EQ(census.Objects.ObjectAt(0).Cells, 4);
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

// A soup that settles within the bounds of an exploded one is settled, however large what it
// leaves: soup 10 of 0, 3, 2, 3 becomes a pattern of period 2 and 1,109 to 1,117 cells (one
// pseudo-oscillator, counted as its parts).
TEST(RunSoup, SettlesIntoAPatternOfMoreThanAThousandCells) {
  TCensusOptions options;
  options.Rule = {0, 3, 2, 3};
  const TSoupRun run = RunSoup(CensusSoup(1, 10, 2), options);
  ASSERT_EQ(run.End, seSettled);
  int fewest = 0;
  int most = 0;
  for (const TObjectClass& c : run.Objects) {
    EXPECT_EQ(2 % c.Period, 0) << c.Code;
    fewest += c.MinCells;
    most += c.MaxCells;
  }
  EXPECT_LE(fewest, 1109);
  EXPECT_GE(most, 1117);
  EXPECT_GT(fewest, 1024);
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
  census.Objects.Add("xs4_33", {okStill, 1, 0, 0, 4, 5, {}});
  census.Objects.Add("xp2_0121", {okOscillator, 2, 0, 0, 3, 9, {}});
  census.Objects.Add("xs6_0333", {okStill, 1, 0, 0, 6, 5, {}});
  census.Settled = 3;
  std::vector<std::string> order;
  for (const auto& [code, object] : CensusByCount(census)) {
    order.push_back(code);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"xp2_0121", "xs4_33", "xs6_0333"}));
  EXPECT_EQ(census.ObjectCount(), 19u);
  TCensus twice = census;
  TCensus next = census;
  next.First = census.End();
  twice.Add(next);
  EXPECT_EQ(twice.Objects.Find("xs4_33")->Count, 10u);
  EXPECT_EQ(twice.Settled, 6u);
  EXPECT_EQ(twice.ObjectCount(), 38u);
}

// Cancelled early in a long census, the run stops and keeps the longest run of finished soups
// from the first, whatever the threads and however their batches finished; carried on, it
// gives the census of one run. How long the cancel took goes into the test's output.
TEST(TCensusRun, CancelKeepsARangeThatCanBeCarriedOn) {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    TCensusRun run(options, 500, 1'000'000, threads);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto before = std::chrono::steady_clock::now();
    run.Cancel();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_TRUE(run.Finished());
    const TCensus kept = run.TakeResult();
    EXPECT_EQ(kept.First, 500u);
    EXPECT_GT(kept.Soups(), 0u);
    EXPECT_LE(kept.Soups(), run.SoupsDone());
    EXPECT_LT(kept.Soups(), 1'000'000u);
    EXPECT_EQ(kept, CensusRange(options, 500, kept.Soups()));
    RecordProperty(
        "cancel_microseconds_" + std::to_string(threads),
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));

    TCensusRun rest(options, kept, 100, threads);
    rest.Wait();
    EXPECT_EQ(rest.Result(), CensusRange(options, 500, kept.Soups() + 100));
  }
}

// An object's sample soups are the smallest numbers of the soups whose own runs left it, each
// once, and each of them made again leaves it; the same for a symmetric census, and for the
// soups that exploded.
TEST(TCensus, KeepsTheSmallestSoupsThatLeftEachObject) {
  for (const TSoupSymmetry symmetry : {ssC1, ssC3v}) {
    SCOPED_TRACE(std::string(SoupSymmetryName(symmetry)));
    TCensusOptions options;
    options.Rule = {2, 4, 3, 5};
    options.Density = 3;
    options.Symmetry = symmetry;
    const TCensus census = CensusRange(options, 30, 80);
    std::map<std::string, std::vector<std::uint64_t>> expected;
    for (std::uint64_t soup = 30; soup < 110; ++soup) {
      for (const std::string& code : CodesOf(RunSoup(CensusSoup(options, soup), options))) {
        std::vector<std::uint64_t>& soups = expected[code];
        if ((soups.empty() || soups.back() != soup) && soups.size() < SampleSoups) {
          soups.push_back(soup);
        }
      }
    }
    std::size_t full = 0;
    census.Objects.ForEach([&](const std::string& code, const TCensusObject& object) {
      EXPECT_EQ(object.Samples, expected[code]) << code;
      full += object.Samples.size() == SampleSoups ? 1 : 0;
      for (const std::uint64_t soup : object.Samples) {
        EXPECT_TRUE(CodesOf(RunSoup(CensusSoup(options, soup), options)).contains(code));
      }
    });
    EXPECT_EQ(census.Objects.size(), expected.size());
    EXPECT_GT(full, 0u);
  }
  TCensusOptions exploding;
  exploding.Rule = {3, 4, 2, 3};
  const TCensus exploded = CensusRange(exploding, 7, 30);
  EXPECT_EQ(exploded.Exploded, 30u);
  EXPECT_EQ(exploded.ExplodedSamples,
            (std::vector<std::uint64_t>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(TCensus, AddsOnlyRangesThatMeet) {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  TCensus census = CensusRange(options, 10, 5);
  EXPECT_THROW(census.Add(CensusRange(options, 16, 5)), std::invalid_argument);
  EXPECT_THROW(census.Add(CensusRange(options, 12, 5)), std::invalid_argument);
  census.Add(CensusRange(options, 5, 5));  // just before
  census.Add(TCensus{});                   // nothing
  EXPECT_EQ(census, CensusRange(options, 5, 10));
}

// Codes come back as they went in, whatever their characters and length; objects of equal
// codes add up, their samples the smallest of both; the order of adding does not matter.
TEST(TCensusObjects, KeepsCodesCompactlyAndAddsThemUp) {
  const std::vector<std::string> codes{"xs1_1",
                                       "xs6_0333",
                                       "xp2_0121",
                                       "xq2_2105",
                                       "xs4_33",
                                       "xp10_" + std::string(500, 'v'),
                                       "x_0123456789abcdefghijklmnopqrstuvwxyz",
                                       "xs12_w",
                                       "xs12_wx"};
  TCensusObjects objects;
  TCensusObjects backwards;
  for (std::size_t at = 0; at < codes.size(); ++at) {
    objects.Add(codes[at], {okOscillator, 2, 0, 0, 3, at + 1, {at}});
    backwards.Add(codes[codes.size() - 1 - at],
                  {okOscillator, 2, 0, 0, 3, codes.size() - at, {codes.size() - 1 - at}});
  }
  ASSERT_EQ(objects.size(), codes.size());
  for (std::size_t at = 0; at < codes.size(); ++at) {
    EXPECT_EQ(objects.CodeAt(at), codes[at]);
    EXPECT_EQ(objects.Find(codes[at])->Count, at + 1);
  }
  EXPECT_EQ(objects, backwards);
  EXPECT_EQ(objects.Find("xs4_3"), std::nullopt);
  EXPECT_EQ(objects.Find("XS4_33"), std::nullopt);
  EXPECT_THROW(objects.Add("xs4-33", {}), std::invalid_argument);
  EXPECT_THROW(objects.Add("xq9_1", {okSpaceship, 40000, 0, 0, 1, 1, {}}), std::invalid_argument);

  objects.Add("xs4_33", {okStill, 1, 0, 0, 4, 3, {2, 9, 30, 31, 32, 33, 34, 35, 36, 37, 38}});
  EXPECT_EQ(objects.Find("xs4_33")->Count, 8u);
  EXPECT_EQ(objects.Find("xs4_33")->Samples,
            (std::vector<std::uint64_t>{2, 4, 9, 30, 31, 32, 33, 34, 35, 36}));
  EXPECT_NE(objects, backwards);
  EXPECT_EQ(MergedSamples({1, 3, 5}, {3, 4}), (std::vector<std::uint64_t>{1, 3, 4, 5}));
}

TEST(CensusRange, StopsWhenAsked) {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(CensusRange(options, 0, 100, stop.get_token()).Soups(), 0u);
}

}  // namespace
