/*
 * Tests the tally of found objects and the background object search. ShipSpeed reduces a ship's
 * displacement per period to a fraction. TallyObjects groups board objects into rows, by code or,
 * for codeless objects, by cells equal under orientation-keeping moves, and gives each row its
 * instances, wall count and drawing. TObjectSearch works on boards handed to it and keeps only the
 * newest board's result, which it hands out once. Seeded, settled boards supply realistic mixes of
 * objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "automaton/board/RandomSource.h"
#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/objects/ObjectTally.h"
#include "automaton/session/ObjectSearch.h"

#include "tests/support/GridPatterns.h"

namespace {

using grid_patterns::Moved;

// Builds an object by hand so that tally rows can be checked without running FindObjects; byWall
// is false unless given.
TBoardObject Object(TObjectKind kind, std::string code, TGridPattern cells, bool byWall = false) {
  TBoardObject object;
  object.Cells = std::move(cells);
  object.Class.Kind = kind;
  object.Class.Code = std::move(code);
  object.ByWall = byWall;
  return object;
}

// A board of the rule 0, 2, 3, 4 run into its cycle: many still lifes and oscillators of
// periods 2 and 3.
constexpr TRuleBounds Settling{0, 2, 3, 4};

TBoard SettledBoard(std::uint32_t seed, int generations = 300) {
  TRandomSource random;
  random.Seed(seed);
  TBoard board{};
  SeedByDensity(board, random, 3);
  for (int generation = 0; generation < generations; ++generation) {
    StepGeneration(board, Settling);
  }
  return board;
}

// Polls every 10 ms, up to 3000 times, because the search delivers its result asynchronously;
// gives nothing if no result came.
std::optional<TObjectSearchResult> WaitForResult(TObjectSearch& search) {
  for (int tries = 0; tries < 3000; ++tries) {
    if (std::optional<TObjectSearchResult> result = search.TakeResult()) {
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

}  // namespace

TEST(ShipSpeed, CountsStepsOfTheSameOrientationPerPeriodReduced) {
  // Expected values are steps of the same orientation over the period, reduced: (2, 0) is one step
  // in 2, (4, 0) is two in 4 and so 1/2, (3, 1) is two in 5, and no move is 0/1.
  const struct {
    int Dx, Dy, Period;
    TShipSpeed Expected;
  } cases[] = {
      {2, 0, 2, {1, 2}},  {-2, 0, 4, {1, 4}},  {1, 1, 4, {1, 4}},  {-1, 1, 2, {1, 2}},
      {1, -1, 3, {1, 3}}, {4, 0, 4, {1, 2}},   {3, 1, 5, {2, 5}},  {0, 2, 6, {1, 3}},
      {0, -2, 2, {1, 1}}, {-3, -1, 2, {1, 1}}, {6, 2, 12, {1, 3}}, {0, 0, 3, {0, 1}},
  };
  for (const auto& ship : cases) {
    SCOPED_TRACE(testing::Message() << "(" << ship.Dx << ", " << ship.Dy << ") / " << ship.Period);
    EXPECT_EQ(ShipSpeed(ship.Dx, ship.Dy, ship.Period), ship.Expected);
  }
}

// Objects with one code are one row wherever they lie, and codeless ones are one row when
// their cells are the same moved without turning a triangle over.
TEST(TallyObjects, OneRowPerDistinctObjectInOrderOfKindAndNumber) {
  const TGridPattern block = {{10, 4}, {11, 4}, {10, 5}, {11, 5}};
  const std::string still = ObjectCode(okStill, {block});
  ASSERT_FALSE(still.empty());
  const TGridPattern spark = {{3, 3}, {5, 3}};
  const std::vector<TBoardObject> objects = {
      Object(okDies, "", spark),
      Object(okStill, still, block),
      Object(okDies, "", Moved(spark, 7, 9)),  // the same, moved the same way up
      Object(okDies, "", Moved(spark, 1, 0)),  // two ▲ instead of two ▼: another object
      Object(okStill, still, Moved(block, 30, 20), true),
      Object(okGrows, "", {{40, 2}}),
  };
  // Four rows: both blocks together by their code, the two ▼ sparks, the lone ▲ spark, and the
  // grower.
  const std::vector<TObjectTally> rows = TallyObjects(objects);
  ASSERT_EQ(rows.size(), 4u);

  EXPECT_EQ(rows[0].Key, still);
  EXPECT_EQ(rows[0].Instances, (std::vector<TGridPattern>{block, Moved(block, 30, 20)}));
  EXPECT_EQ(rows[0].ByWall, 1);
  // A coded row is drawn from its decoded code rather than from one of its instances.
  EXPECT_EQ(rows[0].Drawing, DecodeObjectCode(still)->Cells);

  EXPECT_EQ(rows[1].Class.Kind, okDies);  // the pair of ▼ twice comes before the ▲ once
  EXPECT_EQ(rows[1].Instances, (std::vector<TGridPattern>{spark, Moved(spark, 7, 9)}));
  // A codeless row is drawn as its first instance, normalised.
  TGridPattern normalised = spark;
  Normalise(normalised);
  EXPECT_EQ(rows[1].Drawing, normalised);
  EXPECT_EQ(rows[1].ByWall, 0);
  EXPECT_EQ(rows[2].Instances, (std::vector<TGridPattern>{Moved(spark, 1, 0)}));
  EXPECT_NE(rows[1].Key, rows[2].Key);
  EXPECT_EQ(rows[3].Class.Kind, okGrows);
}

TEST(TallyObjects, ASettledBoardIsTalliedWholeAndByCode) {
  const std::vector<TBoardObject> objects = FindObjects(SettledBoard(1), Settling);
  const std::vector<TObjectTally> rows = TallyObjects(objects);
  std::size_t instances = 0;
  std::set<std::string> keys;
  // Each key is unique and the instances add up to the objects, so no object is lost or counted
  // twice.
  for (const TObjectTally& row : rows) {
    instances += row.Instances.size();
    EXPECT_TRUE(keys.insert(row.Key).second) << row.Key;
  }
  EXPECT_EQ(instances, objects.size());
  EXPECT_GT(rows.size(), 2u);
  for (const TBoardObject& object : objects) {
    if (object.Class.Code.empty()) {
      continue;
    }
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const TObjectTally& r) {
      return r.Key == object.Class.Code;
    });
    ASSERT_NE(row, rows.end()) << object.Class.Code;
    EXPECT_NE(std::find(row->Instances.begin(), row->Instances.end(), object.Cells),
              row->Instances.end());
  }
}

// The search gives what FindObjects finds, for the newest board only: boards handed in while
// it works replace each other, and a replaced board's result never comes.
TEST(ObjectSearch, GivesTheNewestBoardsObjectsOnly) {
  // Counts calls of the callback handed to the search; at least one must have come by the time the
  // result is taken.
  std::atomic<int> ready{0};
  TObjectSearch search([&] { ++ready; });
  const TBoard boards[] = {SettledBoard(1), SettledBoard(2), SettledBoard(3), SettledBoard(4)};
  std::uint64_t serial = 0;
  for (const TBoard& board : boards) {
    // The boards are handed in back to back; the serial returned for the last is 4, and only that
    // serial's result may come.
    serial = search.Search(board, Settling);
  }
  EXPECT_EQ(serial, 4u);
  const std::optional<TObjectSearchResult> result = WaitForResult(search);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->Serial, 4u);
  const std::vector<TObjectTally> expected = TallyObjects(FindObjects(boards[3], Settling));
  ASSERT_EQ(result->Tallies.size(), expected.size());
  for (std::size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(result->Tallies[row].Key, expected[row].Key);
    EXPECT_EQ(result->Tallies[row].Instances, expected[row].Instances);
  }
  EXPECT_GE(ready.load(), 1);
  // Taking a result empties it, so a second call straight after gives nothing.
  EXPECT_FALSE(search.TakeResult().has_value()) << "a result is taken once";

  // A board dropped before its result is taken gives none; the next one does.
  search.Search(boards[0], Settling);
  // Dropping discards the pending board, so the result awaited next must carry the serial of the
  // board handed in after it.
  search.Drop();
  const std::uint64_t next = search.Search(boards[1], Settling);
  const std::optional<TObjectSearchResult> after = WaitForResult(search);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->Serial, next);
}
