#include <gtest/gtest.h>

#include <climits>

#include "view/AtlasGeometry.h"

namespace {

class AtlasSquares : public testing::TestWithParam<int> {};

// At every square size, every pixel of every square leads back to it; rows are the live
// pairs, columns the empty ones, and gaps and the outside hold no square.
TEST_P(AtlasSquares, EachSquareIsFoundUnderItsPixelsAndNowhereElse) {
  const TAtlasGeometry geometry{GetParam()};
  const int side = geometry.Square;
  for (int index = 0; index < AtlasSide * AtlasSide; ++index) {
    const TPixelRect square = geometry.SquareRect(index);
    ASSERT_EQ(square.Width, side);
    for (int dx = 0; dx < side; ++dx) {
      for (int dy = 0; dy < side; ++dy) {
        ASSERT_EQ(geometry.SquareAt(square.Left + dx, square.Top + dy), index)
            << index << " at " << dx << ", " << dy;
      }
    }
  }
  // Index 8 is row 0, column 8: the second block of columns, past one gap.
  EXPECT_EQ(geometry.SquareRect(8).Left, AtlasLeft + 8 * side + AtlasGap);
  EXPECT_EQ(geometry.SquareRect(AtlasSide).Top, AtlasTop + side);
  EXPECT_EQ(geometry.MapSide(), 49 * side + 6 * AtlasGap);

  const struct {
    int X;
    int Y;
  } empty[] = {{AtlasLeft - 1, AtlasTop},
               {AtlasLeft, AtlasTop - 1},
               {AtlasLeft + AtlasBlock * side, AtlasTop},  // the first gap
               {AtlasLeft, AtlasTop + AtlasBlock * side + 1},
               {AtlasLeft + geometry.MapSide(), AtlasTop},
               {AtlasLeft, AtlasTop + geometry.MapSide()},
               {INT_MIN, INT_MAX},
               {INT_MAX, INT_MIN}};
  for (const auto& at : empty) {
    EXPECT_EQ(geometry.SquareAt(at.X, at.Y), std::nullopt) << at.X << ", " << at.Y;
  }
}

// The labels stand over their squares, and the legend stays within the map's width, on as
// many rows as it needs, the map's height growing with them.
TEST_P(AtlasSquares, LabelsAndLegendStayWithTheSquares) {
  const TAtlasGeometry geometry{GetParam()};
  for (int line = 0; line < AtlasSide; ++line) {
    EXPECT_EQ(geometry.ColumnDigit(line).Left, geometry.SquareRect(line).Left);
    EXPECT_EQ(geometry.RowDigit(line).Top, geometry.SquareRect(line * AtlasSide).Top);
    EXPECT_LE(geometry.RowDigit(line).Left + geometry.RowDigit(line).Width, AtlasLeft);
  }
  EXPECT_EQ(geometry.ColumnBlockLabel(3).Left, geometry.SquareRect(21).Left);
  EXPECT_LE(geometry.DigitPixels(), geometry.Square + 2);

  const std::vector<int> widths = {24, 24, 24, 72, 36};
  const std::vector<TAtlasGeometry::TLegendEntry> legend = geometry.Legend(widths);
  ASSERT_EQ(legend.size(), widths.size());
  const int mapBottom = AtlasTop + geometry.MapSide();
  for (const TAtlasGeometry::TLegendEntry& entry : legend) {
    EXPECT_GT(entry.Swatch.Top, mapBottom);
    EXPECT_LE(entry.Text.Left + entry.Text.Width, geometry.Width());
    EXPECT_LE(entry.Text.Top + entry.Text.Height, geometry.Height(widths));
  }
}

INSTANTIATE_TEST_SUITE_P(FromLargestToSmallest, AtlasSquares,
                         testing::Range(AtlasSmallestSquare, AtlasLargestSquare + 1));

TEST(AtlasLegend, FlowsOntoASecondRowOnlyWhenTheMapIsNarrow) {
  const std::vector<int> widths = {24, 24, 24, 72, 36};
  const auto rows = [&](int square) {
    const std::vector<TAtlasGeometry::TLegendEntry> legend = TAtlasGeometry{square}.Legend(widths);
    return (legend.back().Text.Top - legend.front().Text.Top) / AtlasLegendLine + 1;
  };
  EXPECT_EQ(rows(AtlasLargestSquare), 1);
  EXPECT_EQ(rows(AtlasSmallestSquare), 2);
  EXPECT_EQ(TAtlasGeometry{5}.Height(widths) - TAtlasGeometry{5}.MapSide(),
            TAtlasGeometry{9}.Height(widths) - TAtlasGeometry{9}.MapSide() + AtlasLegendLine);
}

// The cursor moves a square at a time and stops at the edges, never wrapping to another row.
TEST(AtlasCursor, StepsStopAtTheEdges) {
  const struct {
    int From;
    int Columns;
    int Rows;
    int To;
  } steps[] = {{0, 1, 0, 1},         {0, -1, 0, 0},   {0, 0, -1, 0},           {0, 0, 1, 49},
               {48, 1, 0, 48},       {49, -1, 0, 49}, {2400, 0, 1, 2400},      {2400, 1, 0, 2400},
               {2400, -1, -1, 2350}, {6, 1, 0, 7},    {2400, 0, -1, 2400 - 49}};
  for (const auto& step : steps) {
    EXPECT_EQ(TAtlasGeometry::Step(step.From, step.Columns, step.Rows), step.To)
        << step.From << " by " << step.Columns << ", " << step.Rows;
  }
}

// The window: the map, the note and the controls' row under one another, 8 px apart and
// inside, the buttons at the right.
TEST(AtlasWindow, TheControlsStandUnderTheMap) {
  const TAtlasWindowLayout layout = AtlasWindowLayout(507, 527, 32);
  EXPECT_EQ(layout.Map, (TPixelRect{8, 8, 507, 527}));
  EXPECT_EQ(layout.Note, (TPixelRect{8, 543, 507, 32}));
  EXPECT_EQ(layout.Progress, (TPixelRect{8, 583, 345, 25}));
  EXPECT_EQ(layout.StopButton, (TPixelRect{361, 583, 73, 25}));
  EXPECT_EQ(layout.RestartButton, (TPixelRect{442, 583, 73, 25}));
  EXPECT_EQ(layout.Width, 523);
  EXPECT_EQ(layout.Height, 616);
}

// The squares shrink a pixel at a time until the window fits, and no further than the
// smallest size. The window here is 100 px plus 50 px a square each way.
TEST(AtlasWindow, TheLargestSquareThatFitsIsChosen) {
  const auto size = [](int square) { return TPixelPoint{100 + 50 * square, 100 + 50 * square}; };
  const struct {
    TPixelRect Available;
    int Square;
  } screens[] = {
      {{0, 0, 1920, 1080}, 9}, {{0, 0, 550, 550}, 9}, {{0, 0, 549, 1080}, 8},
      {{0, 0, 1080, 420}, 6},  {{0, 0, 350, 350}, 5}, {{0, 0, 100, 100}, 5},
      {{0, 0, 0, 0}, 5},
  };
  for (const auto& screen : screens) {
    EXPECT_EQ(AtlasSquareToFit(screen.Available, size), screen.Square)
        << screen.Available.Width << " × " << screen.Available.Height;
  }
}

}  // namespace
