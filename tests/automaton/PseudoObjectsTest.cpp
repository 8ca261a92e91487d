#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/CloseGroups.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectClassCache.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/objects/PseudoObjects.h"
#include "automaton/objects/Separation.h"
#include "tests/support/GridPatterns.h"

namespace {

using grid_patterns::Joined;
using grid_patterns::Moved;

TGridPattern Decoded(const std::string& code) {
  const auto decoded = DecodeObjectCode(code);
  return decoded ? decoded->Cells : TGridPattern{};
}

template <class TObjects>
std::vector<std::string> SortedCodes(const TObjects& objects) {
  std::vector<std::string> codes;
  codes.reserve(objects.size());
  for (const auto& object : objects) {
    codes.push_back(object.Class.Code);
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

// True when the parts, each run alone on the free plane, lay together into the whole's run,
// no cell held twice, at every generation up to `generations`.
bool PartsRunAsTheWhole(const TGridPattern& whole, const std::vector<TGridPattern>& parts,
                        const TRuleBounds& rule, int generations) {
  TFreePlane joint(whole);
  std::vector<TFreePlane> alone(parts.begin(), parts.end());
  for (int generation = 0; generation <= generations; ++generation) {
    TGridPattern laid;
    for (const TFreePlane& part : alone) {
      const TGridPattern cells = part.Cells();
      laid.insert(laid.end(), cells.begin(), cells.end());
    }
    std::sort(laid.begin(), laid.end());
    if (std::adjacent_find(laid.begin(), laid.end()) != laid.end() || laid != joint.Cells()) {
      return false;
    }
    joint.Step(CountRule(rule));
    for (TFreePlane& part : alone) {
      part.Step(CountRule(rule));
    }
  }
  return true;
}

constexpr TRuleBounds Hexagons{2, 4, 3, 4};

// Objects found on settled boards of (2, 4, 3, 4): pseudo still lifes and oscillators are
// their parts, found wherever and however they stand, on the board, on the free plane and
// through a census's cache; strict ones, whose parts need each other, stay whole.
TEST(PseudoObjects, AreCountedAsTheirParts) {
  const struct {
    const char* Code;
    std::vector<std::string> Parts;
  } cases[] = {
      {"xs12_gjr3zw11", {"xs6_0333", "xs6_2271"}},  // a hexagon beside another still life
      {"xs12_ooo333", {"xs6_0333", "xs6_0333"}},    // two hexagons one row apart
      {"xs8_0239c4", {"xs4_0132", "xs4_0132"}},     // two still lifes whose cells touch
      // Three blocks, of which two alone make a strict still life: cut into the three.
      {"xs12_066bae", {"xs4_33", "xs4_33", "xs4_33"}},
      {"xp2_8jb3", {"xp2_0121", "xs6_0333"}},         // an oscillator beside a still life
      {"xp2_8i92", {"xp2_0121", "xp2_0121"}},         // two oscillators
      {"xs10_031bcc", {"xs10_031bcc"}},               // strict: each half dies alone
      {"xs14_031bccz33", {"xs10_031bcc", "xs4_33"}},  // strict pair beside a still life
  };
  TObjectClassCache cache(Hexagons, {});
  for (const auto& c : cases) {
    const TGridPattern cells = Decoded(c.Code);
    ASSERT_FALSE(cells.empty()) << c.Code;
    const TObjectClass whole = ClassifyObject(cells, Hexagons);
    ASSERT_EQ(whole.Code, c.Code);
    const std::vector<TGridPattern> parts = SplitPseudoObject(cells, CountRule(Hexagons), whole);
    EXPECT_TRUE(PartsRunAsTheWhole(cells, parts, Hexagons, 2 * whole.Period)) << c.Code;
    for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
      const TGridPattern placed = Moved(grid_patterns::NormalisedImage(cells, symmetry), 24, 10);
      const auto onBoard = FindObjects(BoardWithCells(placed), Hexagons);
      EXPECT_EQ(SortedCodes(onBoard), c.Parts) << c.Code << ", symmetry " << symmetry;
      EXPECT_EQ(SortedCodes(FindPlaneObjects(placed, Hexagons, {}, whole.Period)), c.Parts)
          << c.Code;
      // The cache keeps the parts where the pattern is normalised and gives them back where
      // it stands.
      const std::vector<TGridPattern> cached = cache.Split(placed, whole);
      const std::vector<TGridPattern> direct =
          SplitPseudoObject(placed, CountRule(Hexagons), whole);
      EXPECT_EQ(cached, direct) << c.Code;
      EXPECT_EQ(cache.Split(placed, whole), direct) << c.Code;
    }
  }
}

// Two spaceships flying side by side, taken as one object with one code, are its two parts in
// every orientation: the parts are found for the code's own phase and orientation, which flies
// another way, and moved back.
TEST(PseudoObjects, AFleetIsItsShips) {
  const TRuleBounds rule{0, 1, 2, 3};
  const TGridPattern ship = Decoded("xq2_2105");
  const TGridPattern fleet = Joined(ship, Moved(ship, 12, 0));
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    const TGridPattern image = grid_patterns::NormalisedImage(fleet, symmetry);
    const TObjectClass c = ClassifyObject(image, rule);
    ASSERT_EQ(c.Kind, okSpaceship);
    const std::vector<TGridPattern> parts = SplitPseudoObject(image, CountRule(rule), c);
    ASSERT_EQ(parts.size(), 2u) << "symmetry " << symmetry;
    EXPECT_TRUE(PartsRunAsTheWhole(image, parts, rule, 2 * c.Period)) << "symmetry " << symmetry;
    for (const TGridPattern& part : parts) {
      EXPECT_EQ(ClassifyObject(part, rule).Code, "xq2_2105");
    }
  }
}

// Every split that objects settled from soups give: the parts run alone as they run together.
// And no part that is a still life of up to 12 cells has two parts that are still lifes
// alone, tried over every way of cutting it in two.
TEST(PseudoObjects, SplitExactlyWhereThePartsRunAlone) {
  TCensusOptions options;
  options.Rule = Hexagons;
  int split = 0;
  int whole = 0;
  for (std::uint64_t soup = 0; soup < 40; ++soup) {
    TFreePlane plane(CensusSoup(options.Seed, soup, options.Density));
    for (int generation = 0; generation < 300; ++generation) {
      plane.Step(CountRule(Hexagons));
    }
    for (const TGridPattern& group : CloseGroups(plane.Cells())) {
      const TObjectClass c = ClassifyObject(group, Hexagons);
      if (!HasCycle(c.Kind) || c.SettlesAfter != 0) {
        continue;
      }
      const auto parts = SplitPseudoObject(group, CountRule(Hexagons), c);
      split += parts.size() > 1 ? 1 : 0;
      EXPECT_TRUE(PartsRunAsTheWhole(group, parts, Hexagons, 2 * c.Period));
      for (const TGridPattern& part : parts) {
        const TObjectClass alone = ClassifyObject(part, Hexagons);
        EXPECT_TRUE(HasCycle(alone.Kind) && c.Period % alone.Period == 0) << alone.Code;
        if (c.Kind != okStill || part.size() > 12) {
          continue;
        }
        ++whole;
        const std::size_t n = part.size();
        for (unsigned mask = 1; mask < (1U << (n - 1)); ++mask) {
          TGridPattern a;
          TGridPattern b;
          for (std::size_t at = 0; at < n; ++at) {
            ((mask >> at) & 1U ? a : b).push_back(part[at]);
          }
          TFreePlane first(a);
          TFreePlane second(b);
          first.Step(CountRule(Hexagons));
          second.Step(CountRule(Hexagons));
          EXPECT_FALSE(first.Cells() == a && second.Cells() == b) << alone.Code;
        }
      }
    }
  }
  EXPECT_GT(split, 5);
  EXPECT_GT(whole, 50);
}

// A spaceship a few generations from a still life, flying at it, meets it after the check of
// two periods would have ended: the two are one object, which dies. Flying away, they are
// two, and only the ship reaches the wall.
TEST(ObjectsThatMeet, AreJoinedAlongTheShipsPath) {
  const TRuleBounds rule{0, 1, 2, 3};
  const TGridPattern ship = Decoded("xq2_2105");  // flies by (−1, −1) every two generations
  const TGridPattern still = Decoded("xs3_0121");
  ASSERT_EQ(ClassifyObject(ship, rule).Dx, -1);
  ASSERT_EQ(ClassifyObject(ship, rule).Dy, -1);
  for (int ahead : {5, 8, 12}) {
    const TGridPattern cells = Joined(Moved(ship, 30, 14), Moved(still, 30 - ahead, 14 - ahead));
    const auto objects = FindObjects(BoardWithCells(cells), rule);
    ASSERT_EQ(objects.size(), 1u) << ahead;
    EXPECT_EQ(objects.front().Class.Kind, okDies) << ahead;
    EXPECT_EQ(objects.front().Cells, cells);
  }
  const TGridPattern apart = Joined(Moved(ship, 30, 14), Moved(still, 38, 22));
  const auto objects = FindObjects(BoardWithCells(apart), rule);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(SortedCodes(objects), (std::vector<std::string>{"xq2_2105", "xs3_0121"}));
  for (const TBoardObject& object : objects) {
    EXPECT_EQ(object.ByWall, object.Class.Kind == okSpaceship) << object.Class.Code;
  }
}

// A spaceship one row from the wall, flying into it, is by the wall within a few generations;
// flying away from it, it is not by then, and is once it has crossed the board.
TEST(ObjectsThatMeet, AShipIsByTheWallWhenItReachesIt) {
  const TRuleBounds rule{0, 1, 2, 3};
  const TGridPattern ship = Decoded("xq2_2105");
  int tried = 0;
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    const TGridPattern image = grid_patterns::NormalisedImage(ship, symmetry);
    const TObjectClass c = ClassifyObject(image, rule);
    if (c.Dy == 0) {
      continue;
    }
    // One row between it and the top or the bottom of the board, which it flies into or away
    // from as its Dy says.
    const int height = BoxOf(image).Height();
    for (const bool top : {true, false}) {
      const TGridPattern cells = Moved(image, 26, top ? 1 : BoardGridHeight - 1 - height);
      const bool into = top == (c.Dy < 0);
      const auto soon = FindObjects(BoardWithCells(cells), rule, {8, 4096, 1024});
      ASSERT_EQ(soon.size(), 1u);
      EXPECT_EQ(soon.front().ByWall, into) << "symmetry " << symmetry << (top ? " top" : " bottom");
      const auto later = FindObjects(BoardWithCells(cells), rule);
      ASSERT_EQ(later.size(), 1u);
      EXPECT_TRUE(later.front().ByWall) << "symmetry " << symmetry;
      ++tried;
    }
  }
  EXPECT_GE(tried, 8);
}

}  // namespace
