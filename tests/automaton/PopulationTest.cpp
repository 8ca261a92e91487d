/*
 * Tests that CountPopulation counts only the current down and up planes inside the board, and that
 * density-1 seeding fills the whole grid.
 */
#include <gtest/gtest.h>

#include "automaton/board/Population.h"
#include "automaton/board/Seeding.h"

namespace {

TEST(Population, CountsLivingAndNewbornInTheInteriorOnly) {
  TBoard board{};
  ClearInterior(board);
  board.CurDown[CellIndex(1, 1)] = csAlive;
  board.CurUp[CellIndex(1, 1)] = csNewborn;
  board.CurUp[CellIndex(28, 28)] = csAlive;
  board.CurDown[CellIndex(0, 5)] = csAlive;     // ring: not a triangle of the board
  board.NextDown[CellIndex(3, 3)] = csNewborn;  // next planes: not the current generation
  board.CurDown[CellIndex(5, 5)] = static_cast<TCellState>(37);
  const TPopulation population = CountPopulation(board);
  // The three are the two alive cells and the newborn one, so a newborn counts as living too.
  // State 37 adds to neither count.
  EXPECT_EQ(population.Living, 3);
  EXPECT_EQ(population.Newborn, 1);
}

TEST(Population, AFullAndAnEmptyBoard) {
  TBoard board{};
  TRandomSource random;
  SeedByDensity(board, random, 1);
  // 1568 is 56 by 28, the triangles of the whole grid.
  EXPECT_EQ(CountPopulation(board).Living, 1568);
  ClearInterior(board);
  EXPECT_EQ(CountPopulation(board).Living, 0);
}

}  // namespace
