// Feeds arbitrary pixels, over the whole int range, to InteriorCellAt and checks each answer
// against the tiling worked out here in 64 bits.
//
// Input: any number of pixels, each an int32 x and an int32 y, little-endian; a last partial
// pixel is padded with zeros.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "automaton/board/Board.h"
#include "automaton/board/IndexGeometry.h"
#include "view/HitTest.h"
#include "view/ScreenGeometry.h"

namespace {

constexpr std::int64_t TriangleWidth = 2 * HalfWidth;  // neighbours of a row are half of it apart
constexpr std::int64_t BandHeight = RowPitch;
constexpr std::int64_t FirstBandTop = DownGlyphTop + 3;  // where the ink of row 0's ▼ begins

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return value % divisor < 0 ? quotient - 1 : quotient;
}

// Whether the centre of pixel (x, y) lies inside the triangle spanning x from
// 10 × position to 10 × position + 20 in the band starting at bandTop. In half pixels, the
// centre is (2x + 1, 2y + 1) and the axis at 20 × position + 20; at a distance d below the
// apex the triangle is d × 20 / 17 wide.
bool Inside(bool pointsUp, std::int64_t position, std::int64_t bandTop, std::int64_t x,
            std::int64_t y) {
  const std::int64_t fromAxis = 2 * x + 1 - TriangleWidth * (position + 1);
  const std::int64_t across = fromAxis < 0 ? -fromAxis : fromAxis;
  const std::int64_t below = 2 * (y - bandTop) + 1;
  const std::int64_t fromApex = pointsUp ? below : 2 * BandHeight - below;
  return across * BandHeight < fromApex * (TriangleWidth / 2);
}

[[noreturn]] void Fail(int x, int y, const std::string& what) {
  std::fprintf(stderr, "InteriorCellAt(%d, %d): %s\n", x, y, what.c_str());
  std::abort();
}

std::string CellText(const std::optional<TCellRef>& cell) {
  if (!cell) {
    return "nothing";
  }
  return std::string(cell->Layer == lyDown ? "down" : "up") + " (" + std::to_string(cell->Col) +
         ", " + std::to_string(cell->Row) + ")";
}

// The interior triangle under a pixel, found from the drawing's own layout: in band `row` the
// triangle at half-width position p is the one whose glyph HalfWidthPosition puts there.
std::optional<TCellRef> ExpectedCell(int x, int y) {
  const std::int64_t row = FloorDiv(std::int64_t{y} - FirstBandTop, BandHeight);
  if (row < 0 || row >= BoardSize) {
    return std::nullopt;
  }
  const std::int64_t bandTop = FirstBandTop + BandHeight * row;
  // Only the triangles at positions right - 1 and right span the pixel's column.
  const std::int64_t right = FloorDiv(x, TriangleWidth / 2);
  if (right < -1 || right > std::int64_t{2} * BoardSize) {
    return std::nullopt;
  }
  std::optional<TCellRef> found;
  int claims = 0;
  for (std::int64_t position : {right - 1, right}) {
    const int col = static_cast<int>(FloorDiv(position, 2));
    const int r = static_cast<int>(row);
    const TLayer layer = HalfWidthPosition(lyDown, col, r) == position ? lyDown : lyUp;
    if (HalfWidthPosition(layer, col, r) != position) {
      Fail(x, y, "no triangle sits at half-width position " + std::to_string(position));
    }
    if (Inside(layer == lyUp, position, bandTop, x, y)) {
      ++claims;
      found = TCellRef{layer, col, r};
    }
  }
  // The tiling has no gaps and no overlaps: exactly one triangle holds every pixel.
  if (claims != 1) {
    Fail(x, y, std::to_string(claims) + " triangles hold the pixel");
  }
  if (!IsInterior(found->Col, found->Row)) {
    return std::nullopt;
  }
  return found;
}

int ReadInt32(const std::uint8_t* data, std::size_t size, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    word |= std::uint32_t{at + i < size ? data[at + i] : std::uint8_t{0}} << (8 * i);
  }
  return static_cast<int>(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at < size; at += 8) {
    const int x = ReadInt32(data, size, at);
    const int y = ReadInt32(data, size, at + 4);
    const std::optional<TCellRef> got = InteriorCellAt(x, y);
    const std::optional<TCellRef> expected = ExpectedCell(x, y);
    if (got != expected) {
      Fail(x, y, "gave " + CellText(got) + ", expected " + CellText(expected));
    }
  }
  return 0;
}
