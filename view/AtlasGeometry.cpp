#include "view/AtlasGeometry.h"

#include <cstdint>

namespace {

// The row or column under a pixel coordinate along one axis whose map starts at `origin`, or
// -1 in a gap or off the map. 64 bits: a pointer far outside the window must not overflow.
int LineAt(int pixel, int origin) {
  const std::int64_t coordinate = std::int64_t{pixel} - origin;
  if (coordinate < 0 || coordinate >= AtlasMapSide) {
    return -1;
  }
  constexpr int BlockSpan = AtlasBlock * AtlasSquare + AtlasGap;
  const auto block = static_cast<int>(coordinate / BlockSpan);
  const auto within = static_cast<int>(coordinate % BlockSpan);
  if (within >= AtlasBlock * AtlasSquare) {
    return -1;
  }
  return block * AtlasBlock + within / AtlasSquare;
}

}  // namespace

std::optional<int> AtlasSquareAt(int x, int y) {
  const int column = LineAt(x, AtlasLeft);
  const int row = LineAt(y, AtlasTop);
  if (column < 0 || row < 0) {
    return std::nullopt;
  }
  return row * AtlasSide + column;
}
