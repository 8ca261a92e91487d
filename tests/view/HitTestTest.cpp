/*
 * Tests InteriorCellAt, the board's pixel-to-cell hit test. It is checked against hand-picked
 * pixels around one ▲ and at the board's edges, and against the glyph centre of every cell.
 * Results are compared as optional TCellRef, and Describe prints both sides on failure. Pixels on
 * the ring of border cells or outside the board, including extreme int coordinates, must give no
 * cell.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "view/BoardView.h"
#include "view/HitTest.h"

namespace {

std::optional<TCellRef> Cell(TLayer layer, int col, int row) {
  return TCellRef{layer, col, row};
}

std::string Describe(const std::optional<TCellRef>& cell) {
  if (!cell) {
    return "none";
  }
  return std::string(cell->Layer == lyDown ? "▼" : "▲") + " (" + std::to_string(cell->Col) + ", " +
         std::to_string(cell->Row) + ")";
}

// Around the ▲ of (5, 4): its band is y 81 … 97, its axis x 110, its apex at the top.
TEST(HitTest, PointsNearTheEdgesLandInTheTriangleUnderThem) {
  const struct {
    const char* Name;
    int X;
    int Y;
    // Empty when the pixel must hit no interior cell.
    std::optional<TCellRef> Expected;
  } cases[] = {
      {"▲ just under its apex", 110, 82, Cell(lyUp, 5, 4)},
      {"▲ apex pixel, right half", 110, 81, Cell(lyDown, 5, 4)},
      {"▲ a pixel inside its base", 110, 97, Cell(lyUp, 5, 4)},
      {"▼ below that base, next row", 110, 98, Cell(lyDown, 5, 5)},
      {"▲ a pixel inside its left edge", 104, 90, Cell(lyUp, 5, 4)},
      {"▼ a pixel outside the left edge", 103, 90, Cell(lyDown, 4, 4)},
      {"▲ a pixel inside its right edge", 115, 90, Cell(lyUp, 5, 4)},
      {"▼ a pixel outside the right edge", 116, 90, Cell(lyDown, 5, 4)},
      {"▼ of an odd row just above its apex", 110, 113, Cell(lyDown, 5, 5)},
      {"its apex pixel, right half: the ▲ beside", 110, 114, Cell(lyUp, 5, 5)},
      {"first interior ▼", 30, 31, Cell(lyDown, 1, 1)},
      {"first interior ▲", 40, 45, Cell(lyUp, 1, 1)},
      {"last interior ▲", 570, 500, Cell(lyUp, 28, 28)},
      {"ring, left column", 10, 105, std::nullopt},
      {"ring, top row", 100, 20, std::nullopt},
      {"ring, bottom row", 300, 510, std::nullopt},
      {"ring, right column", 590, 300, std::nullopt},
      {"above the board", 100, 5, std::nullopt},
      {"left of the board", -3, 100, std::nullopt},
      {"right of the board", 700, 100, std::nullopt},
      {"below the board", 300, 600, std::nullopt},
      {"lowest int y", 300, INT_MIN, std::nullopt},
      {"highest int x", INT_MAX, 300, std::nullopt},
      {"far right, just above", 1073741820, -5, std::nullopt},
      {"both extremes", INT_MIN, INT_MAX, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<TCellRef> found = InteriorCellAt(c.X, c.Y);
    EXPECT_TRUE(found == c.Expected)
        << c.Name << ": " << Describe(found) << " instead of " << Describe(c.Expected);
  }
}

TEST(HitTest, TheCentreOfEveryGlyphFindsItsOwnCell) {
  // Every cell of the 30 × 30 board in both layers, ring included: ring cells have a drawn glyph,
  // but their centres must hit nothing.
  for (int col = 0; col < BoardSize; ++col) {
    for (int row = 0; row < BoardSize; ++row) {
      for (TLayer layer : {lyDown, lyUp}) {
        const TPixelPoint corner = GlyphTopLeft(layer, col, row);
        // The glyph's ink is 16 px wide; its centroid lies 8 (▼) or 12 (▲) px down.
        const std::optional<TCellRef> found =
            InteriorCellAt(corner.X + 10, corner.Y + (layer == lyDown ? 8 : 12));
        const std::optional<TCellRef> expected =
            IsInterior(col, row) ? Cell(layer, col, row) : std::nullopt;
        EXPECT_TRUE(found == expected) << Describe(found) << " instead of " << Describe(expected);
      }
    }
  }
}

}  // namespace
