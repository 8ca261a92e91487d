#pragma once

#include <array>
#include <cstdint>

#include "automaton/board/LivingPattern.h"
#include "automaton/grid/BoardGrid.h"

// The living pattern in the RLE grid (BoardGrid.h), one word a row with bit x for cell x, and
// where it lies: its leftmost column and top row, both 0 when nothing lives. Two patterns have
// the same shape when one is the other moved by a translation that keeps every triangle's
// orientation (dx + dy even), so that the same rule runs both alike.
struct TLivingShape {
  std::array<std::uint64_t, BoardGridHeight> Rows{};
  int Left = 0;
  int Top = 0;
  int Height = 0;  // from the top row to the bottom one; 0 when nothing lives
};

static_assert(BoardGridWidth <= 64, "a grid row must fit one word");

TLivingShape LivingShapeOf(const TCurrentPlanes& planes);

// Equal for patterns of one shape wherever they lie, so that it finds the candidates for a
// moved repeat; SameShape decides.
std::uint64_t ShapeHash(const TLivingShape& shape);

// Equal for equal living patterns, from a ShapeHash and the place.
std::uint64_t PlacedHash(const TLivingShape& shape, std::uint64_t shapeHash);

bool SameShape(const TLivingShape& a, const TLivingShape& b);

// Whether `later` is `earlier` moved by (dx, dy); with dx = dy = 0, whether they are equal.
bool IsMovedBy(const TLivingShape& earlier, const TLivingShape& later, int dx, int dy);
