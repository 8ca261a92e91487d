#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "automaton/board/IndexGeometry.h"
#include "automaton/board/Neighbourhood.h"
#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"
#include "automaton/survey/BoardPack.h"
#include "tests/automaton/BoardVectors.h"
#include "tests/automaton/OnEveryPath.h"
#include "tests/support/TestBoards.h"

namespace {

class StepPackAndDigestOnEveryPath : public TOnEveryPath {};
INSTANTIATE_ON_EVERY_PATH(StepPackAndDigestOnEveryPath);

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

// The lane of a board, packed on its own, for comparing patterns.
TPackState Packed(const TBoard& board, int lane) {
  TPackState pack;
  PackLane(pack, lane, board);
  return pack;
}

TPackState Stepped(const TPackState& pack, const TRuleBounds& rule) {
  TPackState next;
  TPackDigest digest;
  StepPackAndDigest(pack, next, CountRule(rule), digest);
  return next;
}

// The engine counts its neighbours with shifts of its own. One living triangle at a time, in
// every interior place of both layers, under a rule that gives life to any triangle with a
// live neighbour: the triangles that come alive must be exactly those whose neighbourhood,
// from the table that NeighbourSum reads, holds the one that lived.
TEST_P(StepPackAndDigestOnEveryPath, CountsTheNeighboursThatTheNeighbourTableGives) {
  const TRuleBounds anyNeighbour{1, 7, 1, 7};
  for (TLayer probeLayer : {lyDown, lyUp}) {
    // A ▲ is decided by the ▼ around it, a ▼ by the ▲ around it.
    const TNeighbourhood deciding = probeLayer == lyDown ? DownAroundUp : UpAroundDown;
    for (int first = 0; first < InteriorSide * InteriorSide; first += PackLanes) {
      TPackState pack;
      for (int lane = 0; lane < PackLanes; ++lane) {
        const int probe = first + lane < InteriorSide * InteriorSide ? first + lane : first;
        TBoard board = EmptyBoard();
        TPlane& plane = probeLayer == lyDown ? board.CurDown : board.CurUp;
        plane[CellIndex(InteriorFirst + probe / InteriorSide,
                        InteriorFirst + probe % InteriorSide)] = csAlive;
        PackLane(pack, lane, board);
      }
      const TPackState next = Stepped(pack, anyNeighbour);
      for (int lane = 0; lane < PackLanes; ++lane) {
        const int probe = first + lane < InteriorSide * InteriorSide ? first + lane : first;
        const int probeCol = InteriorFirst + probe / InteriorSide;
        const int probeRow = InteriorFirst + probe % InteriorSide;
        const auto at = static_cast<std::size_t>(lane);
        for (int row = InteriorFirst; row <= InteriorLast; ++row) {
          const auto r = static_cast<std::size_t>(row);
          const std::uint32_t own = probeLayer == lyDown ? next.Down[r][at] : next.Up[r][at];
          ASSERT_EQ(own, 0u) << "a lone triangle has no live neighbour and dies";
          const std::uint32_t other = probeLayer == lyDown ? next.Up[r][at] : next.Down[r][at];
          for (int col = InteriorFirst; col <= InteriorLast; ++col) {
            bool touches = false;
            for (const TNeighbourOffset& offset : NeighbourOffsets(deciding, row)) {
              touches |= col + offset.Col == probeCol && row + offset.Row == probeRow;
            }
            ASSERT_EQ((other >> col & 1u) != 0, touches)
                << "probe " << probeCol << ", " << probeRow << " in layer " << probeLayer
                << ": the other layer's triangle at " << col << ", " << row;
          }
        }
      }
    }
  }
}

// Sixteen different boards in the lanes of one pack, under rules with bounds from far below 0 to
// far above 6: every lane must give the living pattern that StepGeneration gives its board, with
// the digest and without.
TEST_P(StepPackAndDigestOnEveryPath, GivesEveryLaneThePatternThatStepGenerationGives) {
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
      const TPackState next = Stepped(pack, rule);
      TPackState stepOnly;
      StepPack(pack, stepOnly, CountRule(rule));
      for (int lane = 0; lane < PackLanes; ++lane) {
        TBoard& board = boards[static_cast<std::size_t>(lane)];
        StepGeneration(board, rule);
        ASSERT_TRUE(SameLane(next, Packed(board, lane), lane))
            << "rule " << Describe(rule) << ", lane " << lane << ", generation " << generation;
        ASSERT_TRUE(SameLane(stepOnly, next, lane))
            << "StepPack, rule " << Describe(rule) << ", lane " << lane;
      }
      pack = next;
    }
  }
}

TEST_P(StepPackAndDigestOnEveryPath, MatchesTheSharedBoardVectors) {
  for (const char* name : {"default-1.txt", "default-25.txt", "out-of-range.txt", "s1-5-b3-5.txt",
                           "wide-bounds.txt"}) {
    const TBoardVector vector = ReadBoardVector(std::string(TRILIFE_TEST_DATA_DIR) + "/" + name);
    ASSERT_GT(vector.Generations, 0);
    const int lane = 11;  // any lane but the first
    TPackState pack = Packed(vector.Start, lane);
    for (int generation = 0; generation < vector.Generations; ++generation) {
      pack = Stepped(pack, vector.Bounds);
    }
    EXPECT_TRUE(SameLane(pack, Packed(vector.End, lane), lane)) << name;
  }
}

// The fate search compares states by their digests, however each state was reached: the digest
// of a step must be that of the state it gives, and equal patterns in any lanes hash alike.
TEST_P(StepPackAndDigestOnEveryPath, DigestsTheStateItGives) {
  TPackState pack;
  TRandomSource random;
  random.Seed(3);
  for (int lane = 0; lane < PackLanes - 1; ++lane) {
    TBoard board{};
    FillStart(board, random);
    PackLane(pack, lane, board);
  }
  const TRuleBounds rule{1, 3, 2, 3};  // the last lane stays empty
  TPackState digested;
  TPackDigest digest;
  StepPackAndDigest(pack, digested, CountRule(rule), digest);
  const TPackDigest again = DigestPack(digested);
  EXPECT_EQ(digest.Hash, again.Hash);
  for (int lane = 0; lane < PackLanes - 1; ++lane) {
    ASSERT_GT(LaneLiving(digested, lane), 0) << lane;
  }
  EXPECT_EQ(digest.Hash[PackLanes - 1], 0u) << "an empty lane hashes to 0";

  // Lane 2's pattern copied into two other lanes.
  TPackState copies;
  for (std::size_t row = 0; row < BoardSize; ++row) {
    for (const std::size_t lane : {0, 9}) {
      copies.Down[row][lane] = digested.Down[row][2];
      copies.Up[row][lane] = digested.Up[row][2];
    }
  }
  const TPackDigest copied = DigestPack(copies);
  EXPECT_EQ(copied.Hash[0], digest.Hash[2]);
  EXPECT_EQ(copied.Hash[9], digest.Hash[2]);
}

}  // namespace
