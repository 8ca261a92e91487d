/*
 * Turns the current planes into one bit row per RLE grid row, with the top row, leftmost column
 * and height. It then hashes and compares such shapes so that exact and moved repeats can be
 * found. Rows are shifted to the leftmost column and tagged with parity, so only translations with
 * dx + dy even match.
 */
#include "automaton/history/LivingShape.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "automaton/board/SplitMix.h"
#include "automaton/grid/BoardGrid.h"

namespace {

// A translation keeps a triangle's orientation only when dx + dy is even.
int Parity(const TLivingShape& shape) {
  // Left and Top are never negative, so this is 0 or 1. Equal parities make the displacement
  // between two shapes even.
  return (shape.Left + shape.Top) % 2;
}

std::uint64_t RowOf(const TLivingShape& shape, int i) {
  // Left is the least trailing-zero count over all rows, so the shift drops no living bit and puts
  // the leftmost column at bit 0.
  return shape.Rows[static_cast<std::size_t>(shape.Top) + static_cast<std::size_t>(i)] >>
         shape.Left;
}

}  // namespace

TLivingShape LivingShapeOf(const TCurrentPlanes& planes) {
  TLivingShape shape;
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    for (int row = InteriorFirst; row <= InteriorLast; ++row) {
      const int i = CellIndex(col, row);
      const std::uint64_t down = IsLiving(planes.Down[static_cast<std::size_t>(i)]) ? 1 : 0;
      const std::uint64_t up = IsLiving(planes.Up[static_cast<std::size_t>(i)]) ? 1 : 0;
      shape.Rows[static_cast<std::size_t>(RleY(row))] |=
          down << RleX(lyDown, col, row) | up << RleX(lyUp, col, row);
    }
  }
  int top = BoardGridHeight;
  int bottom = -1;
  int left = BoardGridWidth;
  for (int y = 0; y < BoardGridHeight; ++y) {
    const std::uint64_t row = shape.Rows[static_cast<std::size_t>(y)];
    if (row != 0) {
      top = std::min(top, y);
      bottom = y;
      left = std::min(left, std::countr_zero(row));
    }
  }
  // With nothing living, Left, Top and Height keep their zero defaults.
  if (bottom >= 0) {
    shape.Left = left;
    shape.Top = top;
    shape.Height = bottom - top + 1;
  }
  return shape;
}

std::uint64_t ShapeHash(const TLivingShape& shape) {
  // Height and parity seed the hash, so shapes that differ in them start apart.
  std::uint64_t h =
      static_cast<std::uint64_t>(shape.Height) * 2 + static_cast<std::uint64_t>(Parity(shape));
  for (int i = 0; i < shape.Height; ++i) {
    h = (h ^ RowOf(shape, i)) * GoldenGamma;
    h ^= h >> 32;
  }
  return SplitMixFinalise(h);
}

std::uint64_t PlacedHash(const TLivingShape& shape, std::uint64_t shapeHash) {
  const std::uint64_t place = static_cast<std::uint64_t>(shape.Top) * BoardGridWidth +
                              static_cast<std::uint64_t>(shape.Left) + 1;
  return SplitMixFinalise(shapeHash ^ place * 0xd6e8feb86659fd93u);
}

bool SameShape(const TLivingShape& a, const TLivingShape& b) {
  if (a.Height != b.Height || Parity(a) != Parity(b)) {
    return false;
  }
  for (int i = 0; i < a.Height; ++i) {
    if (RowOf(a, i) != RowOf(b, i)) {
      return false;
    }
  }
  return true;
}

bool IsMovedBy(const TLivingShape& earlier, const TLivingShape& later, int dx, int dy) {
  // The displacement is checked before the row-by-row compare, which costs more.
  return later.Left - earlier.Left == dx && later.Top - earlier.Top == dy &&
         SameShape(earlier, later);
}
