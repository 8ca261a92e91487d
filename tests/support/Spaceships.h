#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/grid/GridCell.h"
#include "tests/support/GridPatterns.h"

// Spaceships of the rules that give births on exactly two live neighbours, found by running
// small random patterns from the board's centre under each such rule until one recurred moved.
// Each recurs moved by (Dx, Dy) in the RLE grid every Period generations, the cells given
// being one phase where it was found.
struct TSpaceship {
  const char* Name;
  TRuleBounds Rule;
  TGridPattern Cells;
  int Period;
  int Dx;
  int Dy;
};

// Four triangles that fly along a row a half width a generation, turned over at every step,
// so that they are the same triangles again only every second generation. It flies with any
// survival bounds but those that keep alive both a cell with no live neighbour and one with one.
inline TSpaceship RightwardShip() {
  return {
      "four cells flying right", {2, 4, 2, 3}, {{35, 12}, {32, 13}, {36, 13}, {35, 14}}, 2, 2, 0};
}

// Its mirror image, and a turned copy that goes one row down every period.
inline TSpaceship LeftwardShip() {
  return {
      "four cells flying left", {2, 4, 2, 3}, {{22, 12}, {21, 13}, {25, 13}, {22, 14}}, 2, -2, 0};
}
inline TSpaceship DownwardShip() {
  return {"four cells flying down and right",
          {2, 4, 2, 3},
          {{29, 15}, {32, 16}, {29, 17}, {31, 17}},
          2,
          1,
          1};
}

// Five to ten cells, through five phases.
inline TSpaceship PeriodFiveShip() {
  return {
      "period 5", {1, 2, 2, 3}, {{28, 12}, {30, 12}, {31, 12}, {32, 12}, {33, 12}, {31, 13}}, 5, 2,
      0};
}

using grid_patterns::Moved;

// The cells set alive, each in 0 ≤ x < 56, 0 ≤ y < 28.
inline void SetCells(TBoard& board, const TGridPattern& cells) {
  for (const TGridCell& cell : cells) {
    const TCellRef at = RleCellAt(cell.X, cell.Y);
    (at.Layer == lyDown ? board.CurDown : board.CurUp)[CellIndex(at.Col, at.Row)] = csAlive;
  }
}
