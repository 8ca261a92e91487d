#pragma once

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/board/Step.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/grid/GridCell.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "tests/support/TestBoards.h"

// Patterns of the RLE grid on the board and back, for tests that run them with StepGeneration.
namespace grid_patterns {

inline constexpr int GridWidth = 2 * InteriorSide;
inline constexpr int GridHeight = InteriorSide;

inline TCellState& StateAt(TBoard& board, TGridCell cell) {
  const TCellRef at = RleCellAt(cell.X, cell.Y);
  return (at.Layer == lyUp ? board.CurUp : board.CurDown)[CellIndex(at.Col, at.Row)];
}

// The pattern after `generations` generations on the board.
inline TGridPattern Stepped(const TGridPattern& pattern, const TRuleBounds& rule, int generations) {
  TBoard board = BoardWithCells(pattern);
  for (int g = 0; g < generations; ++g) {
    StepGeneration(board, rule);
  }
  return LivingCells(board);
}

inline TGridPattern Moved(TGridPattern pattern, TGridCell by) {
  for (TGridCell& cell : pattern) {
    cell.X += by.X;
    cell.Y += by.Y;
  }
  return pattern;
}

inline TGridPattern Moved(TGridPattern pattern, int dx, int dy) {
  return Moved(std::move(pattern), TGridCell{dx, dy});
}

// The cells of both patterns, sorted, each once.
inline TGridPattern Joined(TGridPattern a, const TGridPattern& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  return a;
}

// Up to `cells` distinct cells, each in the box x in [0, width), y in [0, height).
inline TGridPattern RandomPattern(std::mt19937& random, int cells, int width, int height) {
  TGridPattern pattern;
  for (int i = 0; i < cells; ++i) {
    pattern.push_back({static_cast<int>(random() % static_cast<unsigned>(width)),
                       static_cast<int>(random() % static_cast<unsigned>(height))});
  }
  std::sort(pattern.begin(), pattern.end());
  pattern.erase(std::unique(pattern.begin(), pattern.end()), pattern.end());
  return pattern;
}

// A symmetric image, normalised: the form in which patterns are compared up to translation.
inline TGridPattern NormalisedImage(const TGridPattern& pattern, int symmetry) {
  TGridPattern image = Transform(pattern, symmetry);
  Normalise(image);
  return image;
}

}  // namespace grid_patterns
