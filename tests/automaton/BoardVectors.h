#pragma once

#include <string>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"

// A board before and after a number of generations under given bounds, read from the text
// files in tests/data (one line a row, one character a column; '=' border, '.' empty,
// 'o' alive, '+' newborn).
struct TBoardVector {
  std::string Name;
  TRuleBounds Bounds;
  int Generations = 0;
  TBoard Start{};
  TBoard End{};  // only the current planes are filled
};

// Throws std::runtime_error with the file and line when the text is malformed.
TBoardVector ReadBoardVector(const std::string& path);

char CellSymbol(TCellState state);
