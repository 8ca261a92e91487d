#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "automaton/board/CellState.h"

inline constexpr int BoardSize = 30;
inline constexpr int PlaneCells = BoardSize * BoardSize;

// The interior is everything inside the one-cell border ring.
inline constexpr int InteriorFirst = 1;
inline constexpr int InteriorLast = BoardSize - 2;
inline constexpr int InteriorSide = InteriorLast - InteriorFirst + 1;

// A plane holds one layer of triangles; the row index runs fastest.
using TPlane = std::array<TCellState, PlaneCells>;

constexpr int CellIndex(int col, int row) {
  return col * BoardSize + row;
}

constexpr bool IsInterior(int col, int row) {
  return col >= InteriorFirst && col <= InteriorLast && row >= InteriorFirst && row <= InteriorLast;
}

// Copies the interior of one plane into another; the ring of `to` keeps what it holds.
inline void CopyPlaneInterior(const TPlane& from, TPlane& to) {
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    const auto first = from.begin() + CellIndex(col, InteriorFirst);
    std::copy(first, first + InteriorSide, to.begin() + CellIndex(col, InteriorFirst));
  }
}

// The whole automaton: the current and the next generation of both layers, in this order.
// Value-initialised, every cell is csBorder.
struct TBoard {
  TPlane CurDown{};
  TPlane CurUp{};
  TPlane NextDown{};
  TPlane NextUp{};
};

// Writes csBorder into the ring of both current planes.
void ClearBorder(TBoard& board);

// Empties the interior of both current planes, so that a pattern can be drawn from nothing.
void ClearInterior(TBoard& board);

static_assert(sizeof(TPlane) == std::size_t{PlaneCells});
static_assert(sizeof(TBoard) == 4 * sizeof(TPlane));
static_assert(offsetof(TBoard, CurUp) == 1 * sizeof(TPlane));
static_assert(offsetof(TBoard, NextDown) == 2 * sizeof(TPlane));
static_assert(offsetof(TBoard, NextUp) == 3 * sizeof(TPlane));
