#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "automaton/grid/BoardGrid.h"
#include "tests/support/RecordingCanvas.h"
#include "view/GridTriangles.h"
#include "view/HitTest.h"
#include "view/ObjectDrawing.h"

namespace {

// The grid cell whose triangle holds a pixel of the board, by the hit test of the glyphs.
std::optional<TGridCell> GridCellAt(double x, double y) {
  const std::optional<TCellRef> cell =
      InteriorCellAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
  if (!cell) {
    return std::nullopt;
  }
  return TGridCell{RleX(cell->Layer, cell->Col, cell->Row), RleY(cell->Row)};
}

bool Holds(const TGridPattern& cells, std::optional<TGridCell> cell) {
  return cell && std::find(cells.begin(), cells.end(), *cell) != cells.end();
}

struct TOutlineCase {
  const char* Name;
  TGridPattern Cells;
  int Segments;
};

struct TDrawingCase {
  const char* Name;
  TGridPattern Cells;
  int Triangles;
};

TGridPattern WholeRow(int y) {
  TGridPattern row;
  for (int x = 0; x < 56; ++x) {
    row.push_back({x, y});
  }
  return row;
}

}  // namespace

// Each edge of the outline parts a cell of the pattern from one that is not, as the glyphs on
// the board lie: just inside its middle is the pattern, just outside is not.
TEST(GridTriangles, TheOutlineRunsBetweenThePatternAndTheRest) {
  const TOutlineCase cases[] = {
      {"a ▼", {{10, 4}}, 3},
      {"a ▲", {{11, 4}}, 3},
      {"▼▲ side by side", {{10, 4}, {11, 4}}, 4},
      {"▲ over ▼, base to base", {{11, 4}, {11, 5}}, 4},
      {"six in two rows", {{9, 4}, {10, 4}, {11, 4}, {9, 5}, {10, 5}, {11, 5}}, 6},
      {"touching at a corner", {{10, 4}, {12, 4}}, 6},
      {"at the grid's corners", {{0, 0}, {55, 27}}, 6},
  };
  for (const TOutlineCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TPixelSegment> outline = OutlineSegments(c.Cells);
    EXPECT_EQ(static_cast<int>(outline.size()), c.Segments);
    for (const TPixelSegment& segment : outline) {
      const double dx = segment.To.X - segment.From.X;
      const double dy = segment.To.Y - segment.From.Y;
      const double length = std::hypot(dx, dy);
      EXPECT_TRUE(std::abs(length - 2 * HalfWidth) < 0.5 ||
                  std::abs(length - std::hypot(HalfWidth, RowPitch)) < 0.5)
          << length;
      const double midX = (segment.From.X + segment.To.X) / 2.0 + 0.5;
      const double midY = (segment.From.Y + segment.To.Y) / 2.0 + 0.5;
      const double normalX = -dy / length * 3;
      const double normalY = dx / length * 3;
      const bool first = Holds(c.Cells, GridCellAt(midX + normalX, midY + normalY));
      const bool second = Holds(c.Cells, GridCellAt(midX - normalX, midY - normalY));
      EXPECT_NE(first, second) << "(" << segment.From.X << ", " << segment.From.Y << ")–("
                               << segment.To.X << ", " << segment.To.Y << ")";
    }
    // And the middle of each cell's triangle is that cell.
    for (const TGridCell& cell : c.Cells) {
      const auto corners = TriangleCorners(cell, HalfWidth, RowPitch);
      const double x = BoardGridOrigin.X + (corners[0].X + corners[1].X + corners[2].X) / 3;
      const double y = BoardGridOrigin.Y + (corners[0].Y + corners[1].Y + corners[2].Y) / 3;
      EXPECT_EQ(GridCellAt(x, y), std::optional<TGridCell>(cell));
    }
  }
}

TEST(GridTriangles, TheOutlineIsDrawnInBlackLeavingTheFontColour) {
  TRecordingCanvas canvas;
  canvas.SetFontColor(clRed);
  DrawOutline({{10, 4}, {11, 4}}, canvas);
  const std::vector<TPixelSegment> outline = OutlineSegments({{10, 4}, {11, 4}});
  ASSERT_EQ(canvas.Calls.size(), 1 + outline.size());
  for (std::size_t line = 0; line < outline.size(); ++line) {
    const TCanvasCall& call = canvas.Calls[line + 1];
    EXPECT_EQ(call.Kind, TCanvasCall::ckLineOut);
    EXPECT_EQ(call.Color, clBlack);
    EXPECT_GE(call.Value, 2);
    EXPECT_EQ((TPixelSegment{{call.X, call.Y}, {call.ToX, call.ToY}}), outline[line]);
  }
  EXPECT_EQ(canvas.FontColor(), clRed);
  canvas.Calls.clear();
  DrawOutline({}, canvas);
  EXPECT_TRUE(canvas.Calls.empty());
}

// The drawing holds the pattern's box of triangles, the right ones living and each the way up
// it is on the board, inside the drawing and no larger than half the board's.
TEST(ObjectDrawing, ShowsTheBoxOfTrianglesInTheDrawing) {
  const TDrawingCase cases[] = {
      {"one ▲", {{3, 0}}, 1},
      {"two ▼ a row apart", {{2, 0}, {5, 1}}, 8},
      {"a whole row of the grid", WholeRow(7), 56},
      {"tall", {{0, 0}, {0, 9}}, 10},
  };
  for (const TDrawingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TDrawnTriangle> drawing = ObjectDrawing(c.Cells);
    ASSERT_EQ(static_cast<int>(drawing.size()), c.Triangles);
    int living = 0;
    for (const TDrawnTriangle& triangle : drawing) {
      living += triangle.Living ? 1 : 0;
      for (const TPointF& corner : triangle.Corners) {
        EXPECT_TRUE(corner.X >= -1e-9 && corner.X <= ObjectDrawingWidth + 1e-9);
        EXPECT_TRUE(corner.Y >= -1e-9 && corner.Y <= ObjectDrawingHeight + 1e-9);
      }
      const double base = triangle.Corners[2].X - triangle.Corners[1].X;
      EXPECT_LE(std::abs(base), 2 * ObjectDrawingMaxHalfWidth + 1e-9);
    }
    EXPECT_EQ(living, static_cast<int>(c.Cells.size()));
    // The first triangle is the box's top-left cell: pointing up exactly when that cell is a ▲.
    const TDrawnTriangle& first = drawing.front();
    const TGridCell topLeft{std::min_element(c.Cells.begin(), c.Cells.end(),
                                             [](TGridCell a, TGridCell b) { return a.X < b.X; })
                                ->X,
                            c.Cells.front().Y};
    EXPECT_EQ(first.Corners[0].Y < first.Corners[1].Y, IsUpTriangle(topLeft));
  }
}
