#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "automaton/BoardPack.h"
#include "automaton/Seeding.h"
#include "automaton/Step.h"
#include "tests/automaton/BoardVectors.h"
#include "tests/support/BoardChecks.h"

namespace {

// A random board with newborns among the living, so that the first step's ageing counts.
TBoard RandomBoard(std::mt19937& engine) {
  TBoard board{};
  for (TPlane* plane : {&board.CurDown, &board.CurUp}) {
    const int density = 1 + static_cast<int>(engine() % 6);
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        const bool living = static_cast<int>(engine() % 6) < density;
        (*plane)[CellIndex(col, row)] =
            living ? (engine() % 4 == 0 ? csNewborn : csAlive) : csEmpty;
      }
    }
  }
  return board;
}

std::string Describe(const TRuleBounds& rule) {
  return std::to_string(rule.LiveLower) + " " + std::to_string(rule.LiveUpper) + " " +
         std::to_string(rule.EmptyLower) + " " + std::to_string(rule.EmptyUpper);
}

// Sixteen different boards in the lanes of one pack, under rules with bounds from far below 0 to
// far above 6: every lane must step exactly as StepGeneration steps its board, newborn marks
// and next planes included.
TEST(StepPack, GivesEveryLaneTheBoardThatStepGenerationGives) {
  std::mt19937 engine(20240611);
  const int extremes[] = {INT_MIN, -1, 0, 6, 7, INT_MAX};
  for (int trial = 0; trial < 60; ++trial) {
    const auto bound = [&] {
      return engine() % 8 == 0 ? extremes[engine() % 6] : static_cast<int>(engine() % 12) - 3;
    };
    const TRuleBounds rule{bound(), bound(), bound(), bound()};
    std::array<TBoard, PackLanes> boards;
    TPackState pack;
    for (int lane = 0; lane < PackLanes; ++lane) {
      boards[static_cast<std::size_t>(lane)] = RandomBoard(engine);
      PackLane(pack, lane, boards[static_cast<std::size_t>(lane)]);
    }
    for (int generation = 1; generation <= 12; ++generation) {
      TPackState next;
      StepPack(pack, next, PackRule(rule));
      for (int lane = 0; lane < PackLanes; ++lane) {
        TBoard& board = boards[static_cast<std::size_t>(lane)];
        StepGeneration(board, rule);
        ASSERT_EQ(board_checks::BoardDifference(UnpackLane(pack, next, lane), board), "")
            << "rule " << Describe(rule) << ", lane " << lane << ", generation " << generation;
      }
      pack = next;
    }
  }
}

TEST(StepPack, MatchesTheSharedBoardVectors) {
  for (const char* name : {"default-1.txt", "default-25.txt", "out-of-range.txt", "s1-5-b3-5.txt",
                           "wide-bounds.txt"}) {
    const TBoardVector vector = ReadBoardVector(std::string(TRILIFE_TEST_DATA_DIR) + "/" + name);
    ASSERT_GT(vector.Generations, 0);
    const int lane = 11;  // any lane but the first
    TPackState pack;
    PackLane(pack, lane, vector.Start);
    TPackState next;
    for (int generation = 0; generation < vector.Generations; ++generation) {
      StepPack(pack, next, PackRule(vector.Bounds));
      if (generation + 1 < vector.Generations) {
        pack = next;
      }
    }
    const TBoard board = UnpackLane(pack, next, lane);
    EXPECT_EQ(board.CurDown, vector.End.CurDown) << name;
    EXPECT_EQ(board.CurUp, vector.End.CurUp) << name;
  }
}

// The fate search compares states by their digests, however each state was reached: the digest
// of a step must be that of the state it gives, and equal patterns in any lanes hash alike.
TEST(StepPackAndDigest, DigestsTheStateItGives) {
  TPackState pack;
  TRandomSource random;
  random.Seed(3);
  for (int lane = 0; lane < PackLanes - 1; ++lane) {
    TBoard board{};
    FillStart(board, random);
    PackLane(pack, lane, board);
  }
  const TRuleBounds rule{1, 3, 2, 3};  // the last lane stays empty
  TPackState plain;
  TPackState digested;
  TPackDigest digest;
  StepPack(pack, plain, PackRule(rule));
  StepPackAndDigest(pack, digested, PackRule(rule), digest);
  EXPECT_EQ(plain.Down, digested.Down);
  EXPECT_EQ(plain.Up, digested.Up);
  const TPackDigest again = DigestPack(digested);
  EXPECT_EQ(digest.Hash, again.Hash);
  EXPECT_EQ(digest.Living, again.Living);
  for (int lane = 0; lane < PackLanes; ++lane) {
    const auto at = static_cast<std::size_t>(lane);
    EXPECT_EQ(digest.Living[at] != 0, LaneLiving(digested, lane) > 0) << lane;
  }
  EXPECT_EQ(digest.Living[PackLanes - 1], 0u);

  TPackState copies;
  const TBoard board = UnpackLane(pack, digested, 2);
  PackLane(copies, 0, board);
  PackLane(copies, 9, board);
  const TPackDigest copied = DigestPack(copies);
  EXPECT_EQ(copied.Hash[0], digest.Hash[2]);
  EXPECT_EQ(copied.Hash[9], digest.Hash[2]);
}

}  // namespace
