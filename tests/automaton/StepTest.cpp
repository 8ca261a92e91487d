#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

#include "automaton/board/IndexGeometry.h"
#include "automaton/board/Step.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/TestBoards.h"

namespace {

using board_checks::CountInterior;
using board_checks::InvariantViolation;

constexpr TRuleBounds Defaults{};

TEST(ApplyRule, DecidesByTheLiveCountInTheTensDigit) {
  struct {
    TCellState State;
    int Sum;
    TRuleBounds Bounds;
    TCellState Expected;
  } const cases[] = {
      {csAlive, 24, Defaults, csAlive},      // two live, four empty
      {csAlive, 33, Defaults, csAlive},      // three live
      {csAlive, 15, Defaults, csEmpty},      // one live
      {csAlive, 42, Defaults, csEmpty},      // four live: the upper bound is strict
      {csEmpty, 24, Defaults, csNewborn},    //
      {csEmpty, 42, Defaults, csEmpty},      //
      {csAlive, 22, Defaults, csAlive},      // two live, two empty, two border
      {csAlive, 20, Defaults, csAlive},      // two live, four border: exactly 10 × lower
      {csAlive, 19, Defaults, csEmpty},      // impossible with six cells, but below 10 × lower
      {csAlive, 60, {0, 6, 0, 6}, csEmpty},  // six live never below an upper bound of 6
      {csEmpty, 60, {0, 6, 0, 6}, csEmpty},  //
      {csAlive, 56, {0, 6, 0, 6}, csAlive},  // five live
      {csAlive, 0, {0, 1, 0, 1}, csAlive},   // a lower bound of 0 admits a sum of 0
      {csEmpty, 0, {0, 1, 0, 1}, csNewborn},
      {csAlive, 24, {2, 0, 2, 0}, csEmpty},  // an upper bound of 0 admits nothing
      {csAlive, 33, {3, 3, 3, 3}, csEmpty},  // upper not above lower admits nothing
      {csEmpty, 60, {7, 9, 7, 9}, csEmpty},  // a lower bound of 7 admits nothing
      {csAlive, 60, {-3, 7, -3, 7}, csAlive},
      {csAlive, 0, {INT_MIN, INT_MAX, 0, 0}, csAlive},  // 10 × bound must not overflow
      {csAlive, 60, {INT_MIN, INT_MAX, 0, 0}, csAlive},
      {csEmpty, 0, {0, 0, INT_MIN, INT_MAX}, csNewborn},
      {csAlive, 60, {INT_MAX, INT_MAX, 0, 0}, csEmpty},
      {csAlive, 0, {INT_MIN, INT_MIN, 0, 0}, csEmpty},
      {csAlive, 24, {214748365, INT_MAX, 0, 0}, csEmpty},  // 10 × lower just above INT_MAX
      {csAlive, 24, {0, -214748365, 0, 0}, csEmpty},       // 10 × upper just below INT_MIN
      {csBorder, 24, Defaults, csEmpty},                   // any other state gives empty
      {csNewborn, 24, Defaults, csEmpty},
      {static_cast<TCellState>(37), 24, Defaults, csEmpty},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyRule(c.State, c.Sum, c.Bounds), c.Expected)
        << "state " << int{c.State} << " sum " << c.Sum << " bounds " << c.Bounds.LiveLower << " "
        << c.Bounds.LiveUpper << " " << c.Bounds.EmptyLower << " " << c.Bounds.EmptyUpper;
  }
}

// The triangles of the other layer around a triangle, found from the tiling itself: in its
// own row the two beside it; across its base the one under it and the two beyond those
// corners; across its apex the one whose base holds the apex.
std::set<std::pair<int, int>> GeometricNeighbours(TLayer centreLayer, int col, int row) {
  const TLayer other = centreLayer == lyDown ? lyUp : lyDown;
  const int position = HalfWidthPosition(centreLayer, col, row);
  const int baseRow = centreLayer == lyUp ? row + 1 : row - 1;
  const int apexRow = centreLayer == lyUp ? row - 1 : row + 1;
  std::set<std::pair<int, int>> found;
  for (int c = col - 2; c <= col + 2; ++c) {
    if (std::abs(HalfWidthPosition(other, c, row) - position) == 1) {
      found.insert({c, row});
    }
    const int acrossBase = std::abs(HalfWidthPosition(other, c, baseRow) - position);
    if (acrossBase == 0 || acrossBase == 2) {
      found.insert({c, baseRow});
    }
    if (HalfWidthPosition(other, c, apexRow) == position) {
      found.insert({c, apexRow});
    }
  }
  return found;
}

TEST(NeighbourSum, TakesTheSixTrianglesOfTheOtherLayerThatTouchTheCentre) {
  for (TNeighbourhood variant : {DownAroundUp, UpAroundDown}) {
    const TLayer centre = variant == DownAroundUp ? lyUp : lyDown;
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        const auto expected = GeometricNeighbours(centre, col, row);
        ASSERT_EQ(expected.size(), 6u);
        // Probe each cell of the 3 × 3 block around the index on its own.
        std::set<std::pair<int, int>> summed;
        TBoard board{};
        TPlane& probed = variant == DownAroundUp ? board.CurDown : board.CurUp;
        for (int c = col - 1; c <= col + 1; ++c) {
          for (int r = row - 1; r <= row + 1; ++r) {
            probed[CellIndex(c, r)] = csEmpty;
            if (NeighbourSum(board, variant, col, row) == 1) {
              summed.insert({c, r});
            }
            probed[CellIndex(c, r)] = csBorder;
          }
        }
        ASSERT_EQ(summed, expected) << "variant " << variant << " at " << col << ", " << row;
      }
    }
  }
}

TEST(NeighbourSum, AddsTheWeightsOfTheStates) {
  TBoard board = EmptyBoard();
  // Around the ▲ at (5, 4) (even row): ▼ (5, 4), (4, 4), (5, 3), (4, 5), (5, 5), (6, 5).
  board.CurDown[CellIndex(5, 4)] = csAlive;
  board.CurDown[CellIndex(6, 5)] = csAlive;
  board.CurDown[CellIndex(6, 4)] = csAlive;  // beside, but on the other side: not counted
  EXPECT_EQ(NeighbourSum(board, DownAroundUp, 5, 4), 24);
  // Around the ▼ at (1, 1) (odd row): ▲ (1, 1), (0, 1), (1, 0), (0, 0), (2, 0), (1, 2), of
  // which four lie on the ring and add nothing.
  board.CurUp[CellIndex(1, 1)] = csAlive;
  board.CurUp[CellIndex(1, 2)] = csAlive;
  EXPECT_EQ(NeighbourSum(board, UpAroundDown, 1, 1), 20);
}

TEST(StepGeneration, NewbornsCountAsAliveAndCanDieInTheSameGeneration) {
  TBoard board = EmptyBoard();
  board.CurDown[CellIndex(10, 10)] = csNewborn;  // alone: one live neighbour at most
  // Births need exactly one live neighbour, and live cells need one too.
  StepGeneration(board, {1, 2, 1, 2});
  EXPECT_EQ(board.CurDown[CellIndex(10, 10)], csEmpty);  // aged to alive, then no ▲ around it
  // The six ▲ around it each saw one live ▼ and were born.
  EXPECT_EQ(CountInterior(board.CurUp, csNewborn), 6);
  EXPECT_EQ(CountInterior(board.CurDown, csNewborn) + CountInterior(board.CurDown, csAlive), 0);
  // Next generation: the newborn ▲ are alive, and each ▲ around a ▼ counts.
  const int livingUp = CountInterior(board.CurUp, csNewborn);
  StepGeneration(board, {0, 1, 7, 7});  // keep cells with no live neighbour, no births
  EXPECT_EQ(CountInterior(board.CurUp, csAlive), livingUp);
  EXPECT_EQ(CountInterior(board.CurUp, csNewborn), 0);
}

TEST(StepGeneration, AnUpperBoundOfZeroEmptiesTheBoardInOneGeneration) {
  TBoard board = EmptyBoard();
  for (int i = 0; i < 784; i += 3) {
    board.CurDown[CellIndex(1 + i / 28, 1 + i % 28)] = csAlive;
    board.CurUp[CellIndex(1 + i % 28, 1 + i / 28)] = csNewborn;
  }
  StepGeneration(board, {0, 0, 0, 0});
  EXPECT_EQ(CountInterior(board.CurDown, csEmpty) + CountInterior(board.CurUp, csEmpty), 1568);
  EXPECT_EQ(InvariantViolation(board), "");
}

TEST(StepGeneration, NextPlanesHoldTheNewGenerationAndRingsStayUntouched) {
  TBoard board = EmptyBoard();
  board.CurDown[CellIndex(3, 3)] = csAlive;
  StepGeneration(board, {1, 2, 1, 2});
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      ASSERT_EQ(board.NextDown[CellIndex(col, row)], board.CurDown[CellIndex(col, row)]);
      ASSERT_EQ(board.NextUp[CellIndex(col, row)], board.CurUp[CellIndex(col, row)]);
    }
  }
  EXPECT_EQ(InvariantViolation(board), "");
}

int RandomBound(std::mt19937& engine) {
  // Mostly near the usual range, sometimes anywhere in int.
  std::uniform_int_distribution<int> small(-2, 8);
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
  std::uniform_int_distribution<int> pick(0, 3);
  return pick(engine) == 0 ? any(engine) : small(engine);
}

// Random boards, including arbitrary bytes in the interior, and random bounds over the whole
// int range: whatever the interior held, a step leaves only empty, live and newborn cells
// inside rings it never wrote.
TEST(StepGeneration, LeavesTheBoardSoundOnRandomBoardsAndBounds) {
  std::mt19937 engine(20261216);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> state(0, 3);
  constexpr TCellState states[] = {csEmpty, csAlive, csNewborn, csAlive};
  for (int trial = 0; trial < 40; ++trial) {
    TBoard board{};
    const bool anyBytes = trial % 4 == 0;
    for (TPlane* plane : {&board.CurDown, &board.CurUp}) {
      for (int col = InteriorFirst; col <= InteriorLast; ++col) {
        for (int row = InteriorFirst; row <= InteriorLast; ++row) {
          (*plane)[CellIndex(col, row)] = anyBytes
                                              ? static_cast<TCellState>(byte(engine))
                                              : states[static_cast<std::size_t>(state(engine))];
        }
      }
    }
    for (int step = 0; step < 25; ++step) {
      const TRuleBounds bounds{RandomBound(engine), RandomBound(engine), RandomBound(engine),
                               RandomBound(engine)};
      StepGeneration(board, bounds);
      ASSERT_EQ(InvariantViolation(board), "") << "trial " << trial << " step " << step;
    }
  }
}

}  // namespace
