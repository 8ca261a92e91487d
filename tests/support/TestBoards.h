#pragma once

#include <cstdint>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/CellRef.h"
#include "automaton/board/RandomSource.h"
#include "automaton/board/Seeding.h"
#include "automaton/board/Step.h"

// The ring, and an empty interior: a board to draw a pattern on.
inline TBoard EmptyBoard() {
  TBoard board{};
  ClearInterior(board);
  return board;
}

// The ring, and an empty interior with the given triangles alive.
inline TBoard BoardWith(const std::vector<TCellRef>& alive) {
  TBoard board = EmptyBoard();
  for (const TCellRef& cell : alive) {
    (cell.Layer == lyDown ? board.CurDown : board.CurUp)[CellIndex(cell.Col, cell.Row)] = csAlive;
  }
  return board;
}

// Every plane, ring included, filled with one state, so that a test sees what a fill touches.
inline TBoard BoardFilledWith(TCellState state) {
  TBoard board{};
  for (TPlane* plane : {&board.CurDown, &board.CurUp, &board.NextDown, &board.NextUp}) {
    plane->fill(state);
  }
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
