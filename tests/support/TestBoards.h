#pragma once

#include <cstdint>

#include "automaton/Board.h"
#include "automaton/RandomSource.h"
#include "automaton/Seeding.h"
#include "automaton/Step.h"

// The ring, and an empty interior: a board to draw a pattern on.
inline TBoard EmptyBoard() {
  TBoard board{};
  ClearInterior(board);
  return board;
}

// A board as the running program shows it: the ring, and an interior seeded one in three
// from a fixed seed and stepped once under the default rule, so that it holds empty, live
// and newborn cells.
inline TBoard SteppedBoard(std::uint32_t seed) {
  TBoard board{};
  TRandomSource random;
  random.Seed(seed);
  SeedByDensity(board, random, 3);
  StepGeneration(board, TRuleBounds{});
  return board;
}
