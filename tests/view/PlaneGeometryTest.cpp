#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "automaton/grid/BoardGrid.h"
#include "view/HitTest.h"
#include "view/PlaneGeometry.h"

namespace {

// Whether p lies inside the triangle of corners a, b, c, by the signs of three cross products,
// allowing for rounding in the last bits of its area: a test of its own, independent of how
// CellAtPixel finds the triangle.
bool Inside(TPointF p, const std::array<TPointF, 3>& corners) {
  const double area = std::abs((corners[1].X - corners[0].X) * (corners[2].Y - corners[0].Y) -
                               (corners[1].Y - corners[0].Y) * (corners[2].X - corners[0].X));
  const double slack = 1e-6 * area;
  int positive = 0;
  int negative = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const TPointF a = corners[k];
    const TPointF b = corners[(k + 1) % 3];
    const double cross = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
    positive += cross > -slack ? 1 : 0;
    negative += cross < slack ? 1 : 0;
  }
  return positive == 3 || negative == 3;
}

// At scale 1 with the grid where the board has it, every pixel of the board's interior falls
// in the triangle the board's own hit test gives.
TEST(PlaneGeometry, AtScaleOneTheHitTestIsTheBoards) {
  const TPlaneGeometry geometry{1, {double(BoardGridOrigin.X), double(BoardGridOrigin.Y)}};
  int checked = 0;
  for (int y = 0; y < ClientHeight; ++y) {
    for (int x = 0; x < BoardWidth; ++x) {
      const std::optional<TCellRef> board = InteriorCellAt(x, y);
      if (!board) {
        continue;
      }
      const TGridCell expected{RleX(board->Layer, board->Col, board->Row), RleY(board->Row)};
      ASSERT_EQ(CellAtPixel(geometry, x, y), expected) << "pixel " << x << ", " << y;
      ++checked;
    }
  }
  // The interior: 56 × 28 triangles of 170 px each.
  EXPECT_EQ(checked, BoardGridWidth * BoardGridHeight * HalfWidth * RowPitch);
}

// At every scale and at origins off the pixel grid, the triangle found holds the pixel's
// centre, and the triangles share the pixels out as their areas say.
TEST(PlaneGeometry, EveryPixelLiesInTheTriangleFoundAtEveryScale) {
  for (double scale : {MinPlaneScale, 1.0 / 16, 0.3, 1.0, 2.5, MaxPlaneScale}) {
    const TPlaneGeometry geometry{scale, {-123456.25, 98765.75}};
    std::map<std::pair<int, int>, int> pixels;
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 300; ++x) {
        const TGridCell cell = CellAtPixel(geometry, x, y);
        const auto corners =
            TriangleCorners(cell, PlaneHalfWidth(geometry), PlaneRowHeight(geometry));
        std::array<TPointF, 3> shifted{};
        for (std::size_t k = 0; k < 3; ++k) {
          shifted[k] = {corners[k].X + geometry.Origin.X, corners[k].Y + geometry.Origin.Y};
        }
        ASSERT_TRUE(Inside({x + 0.5, y + 0.5}, shifted))
            << "scale " << scale << " pixel " << x << ", " << y;
        ++pixels[{cell.X, cell.Y}];
      }
    }
    if (scale >= 1) {
      // A triangle well inside the square gets about its area in pixels.
      const TGridCell middle = CellAtPixel(geometry, 150, 150);
      const double area = PlaneHalfWidth(geometry) * PlaneRowHeight(geometry);
      const int count = pixels[{middle.X, middle.Y}];
      EXPECT_NEAR(count, area, 4 * (PlaneHalfWidth(geometry) + 2)) << scale;
    }
  }
}

TEST(PlaneGeometry, ZoomKeepsThePointUnderThePointerAndStaysInRange) {
  const struct {
    double Start;
    double Factor;
    double Expected;
  } cases[] = {{1, 2, 2},
               {1, 0.5, 0.5},
               {MaxPlaneScale, 2, MaxPlaneScale},
               {MinPlaneScale, 0.5, MinPlaneScale},
               {0.25, std::sqrt(2.0), 0.25 * std::sqrt(2.0)}};
  for (const auto& c : cases) {
    TPlaneGeometry geometry{c.Start, {37.5, -12}};
    const TPointF pointer{211, 143};
    const TPointF before = GridOfPixel(geometry, pointer);
    const TGridCell cellBefore = CellAtPixel(geometry, 211, 143);
    ZoomAbout(geometry, c.Factor, pointer);
    EXPECT_DOUBLE_EQ(geometry.Scale, c.Expected);
    const TPointF after = GridOfPixel(geometry, pointer);
    EXPECT_NEAR(after.X, before.X, 1e-9);
    EXPECT_NEAR(after.Y, before.Y, 1e-9);
    EXPECT_EQ(CellAtPixel(geometry, 211, 143), cellBefore) << c.Start << " × " << c.Factor;
  }
}

// Panning by a translation of the tiling (a triangle's width across, or half of it and a row
// down) moves the cells under the pixels by the translation in the grid.
TEST(PlaneGeometry, PanMovesTheCellsUnderThePixels) {
  for (double scale : {0.125, 1.0, 4.0}) {
    TPlaneGeometry geometry{scale, {3, 5}};
    const TGridCell before = CellAtPixel(geometry, 100, 100);
    Pan(geometry, 2 * PlaneHalfWidth(geometry), 0);
    EXPECT_EQ(CellAtPixel(geometry, 100, 100), (TGridCell{before.X - 2, before.Y})) << scale;
    Pan(geometry, PlaneHalfWidth(geometry), PlaneRowHeight(geometry));
    EXPECT_EQ(CellAtPixel(geometry, 100, 100), (TGridCell{before.X - 3, before.Y - 1})) << scale;
  }
}

TEST(PlaneGeometry, FitShowsTheWholeBoxAtTheLargestScaleThatFits) {
  const struct {
    const char* Name;
    TGridBox Box;
    double Scale;
  } cases[] = {
      {"one cell", {0, 0, 0, 0}, MaxPlaneScale},
      {"a ship far away", {1000000, -2000000, 1000003, -1999997}, 4},
      {"the board", {0, 0, 55, 27}, 0.5},
      {"a wide soup", {-2000, 0, 2000, 10}, 1.0 / 128},
      {"past the smallest scale", {-(1 << 24), -(1 << 24), 1 << 24, 1 << 24}, MinPlaneScale},
  };
  constexpr int Width = 600;
  constexpr int Height = 480;
  for (const auto& c : cases) {
    const TPlaneGeometry geometry = FitBox(c.Box, Width, Height);
    EXPECT_DOUBLE_EQ(geometry.Scale, c.Scale) << c.Name;
    const bool tooLarge = c.Box.Width() > (1 << 20);
    EXPECT_EQ(BoxInView(geometry, c.Box, Width, Height, FitMargin), !tooLarge) << c.Name;
    if (!tooLarge && c.Scale < MaxPlaneScale) {
      TPlaneGeometry larger = geometry;
      ZoomAbout(larger, 2, {Width / 2.0, Height / 2.0});
      EXPECT_FALSE(BoxInView(larger, c.Box, Width, Height, FitMargin)) << c.Name;
    }
    // As much room left of the box as right of it, above as below.
    const TPointF topLeft = PixelOfGrid(geometry, {double(c.Box.MinX), double(c.Box.MinY)});
    const TPointF bottomRight = PixelOfGrid(geometry, {c.Box.MaxX + 2.0, c.Box.MaxY + 1.0});
    EXPECT_NEAR(topLeft.X, Width - bottomRight.X, 1e-6) << c.Name;
    EXPECT_NEAR(topLeft.Y, Height - bottomRight.Y, 1e-6) << c.Name;
  }
}

}  // namespace
