#pragma once

#include <cstdint>

#include "Board.h"
#include "RandomSource.h"
#include "Seeding.h"
#include "Step.h"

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
