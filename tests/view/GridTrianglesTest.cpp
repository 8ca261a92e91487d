#include <QTest>
#include <algorithm>
#include <cmath>

#include "automaton/RleGrid.h"
#include "tests/support/RecordingCanvas.h"
#include "view/GridTriangles.h"
#include "view/HitTest.h"
#include "view/ObjectDrawing.h"

Q_DECLARE_METATYPE(TGridPattern)

namespace {

// The grid cell whose triangle holds a pixel of the board, by the hit test of the glyphs.
std::optional<TGridCell> GridCellAt(double x, double y) {
  const std::optional<TCellRef> cell =
      InteriorCellAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
  if (!cell) {
    return std::nullopt;
  }
  const TGridCell grid{RleX(cell->Layer, cell->Col, cell->Row), RleY(cell->Row)};
  return grid;
}

bool Holds(const TGridPattern& cells, std::optional<TGridCell> cell) {
  return cell && std::find(cells.begin(), cells.end(), *cell) != cells.end();
}

void AddPatterns() {
  QTest::addColumn<TGridPattern>("cells");
  QTest::addColumn<int>("segments");
  QTest::newRow("a ▼") << TGridPattern{{10, 4}} << 3;
  QTest::newRow("a ▲") << TGridPattern{{11, 4}} << 3;
  QTest::newRow("▼▲ side by side") << TGridPattern{{10, 4}, {11, 4}} << 4;
  QTest::newRow("▲ over ▼, base to base") << TGridPattern{{11, 4}, {11, 5}} << 4;
  QTest::newRow("six in two rows")
      << TGridPattern{{9, 4}, {10, 4}, {11, 4}, {9, 5}, {10, 5}, {11, 5}} << 6;
  QTest::newRow("touching at a corner") << TGridPattern{{10, 4}, {12, 4}} << 6;
  QTest::newRow("at the grid's corners") << TGridPattern{{0, 0}, {55, 27}} << 6;
}

}  // namespace

class GridTrianglesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each edge of the outline parts a cell of the pattern from one that is not, as the glyphs
  // on the board lie: just inside its middle is the pattern, just outside is not.
  void theOutlineRunsBetweenThePatternAndTheRest_data() { AddPatterns(); }
  void theOutlineRunsBetweenThePatternAndTheRest() {
    QFETCH(TGridPattern, cells);
    QFETCH(int, segments);
    const std::vector<TPixelSegment> outline = OutlineSegments(cells);
    QCOMPARE(static_cast<int>(outline.size()), segments);
    for (const TPixelSegment& segment : outline) {
      const double dx = segment.To.X - segment.From.X;
      const double dy = segment.To.Y - segment.From.Y;
      const double length = std::hypot(dx, dy);
      QVERIFY(std::abs(length - 2 * HalfWidth) < 0.5 ||
              std::abs(length - std::hypot(HalfWidth, RowPitch)) < 0.5);
      const double midX = (segment.From.X + segment.To.X) / 2.0 + 0.5;
      const double midY = (segment.From.Y + segment.To.Y) / 2.0 + 0.5;
      const double normalX = -dy / length * 3;
      const double normalY = dx / length * 3;
      const bool first = Holds(cells, GridCellAt(midX + normalX, midY + normalY));
      const bool second = Holds(cells, GridCellAt(midX - normalX, midY - normalY));
      QVERIFY2(first != second, qPrintable(QStringLiteral("(%1, %2)–(%3, %4)")
                                               .arg(segment.From.X)
                                               .arg(segment.From.Y)
                                               .arg(segment.To.X)
                                               .arg(segment.To.Y)));
    }
    // And the middle of each cell's triangle is that cell.
    for (const TGridCell& cell : cells) {
      const auto corners = TriangleCorners(cell, HalfWidth, RowPitch);
      const double x = BoardGridOrigin.X + (corners[0].X + corners[1].X + corners[2].X) / 3;
      const double y = BoardGridOrigin.Y + (corners[0].Y + corners[1].Y + corners[2].Y) / 3;
      QCOMPARE(GridCellAt(x, y), std::optional<TGridCell>(cell));
    }
  }

  void theOutlineIsDrawnInBlackLeavingTheFontColour() {
    TRecordingCanvas canvas;
    canvas.SetFontColor(clRed);
    DrawOutline({{10, 4}, {11, 4}}, canvas);
    const std::vector<TPixelSegment> outline = OutlineSegments({{10, 4}, {11, 4}});
    QCOMPARE(canvas.Calls.size(), 1 + outline.size());
    for (std::size_t line = 0; line < outline.size(); ++line) {
      const TCanvasCall& call = canvas.Calls[line + 1];
      QCOMPARE(call.Kind, TCanvasCall::ckLineOut);
      QCOMPARE(call.Color, clBlack);
      QVERIFY(call.Value >= 2);
      QCOMPARE((TPixelSegment{{call.X, call.Y}, {call.ToX, call.ToY}}), outline[line]);
    }
    QCOMPARE(canvas.FontColor(), clRed);
    canvas.Calls.clear();
    DrawOutline({}, canvas);
    QVERIFY(canvas.Calls.empty());
  }

  // The drawing holds the pattern's box of triangles, the right ones living and each the way
  // up it is on the board, inside the drawing and no larger than half the board's.
  void theDrawingShowsTheBoxOfTrianglesInTheDrawing_data() {
    QTest::addColumn<TGridPattern>("cells");
    QTest::addColumn<int>("triangles");
    QTest::newRow("one ▲") << TGridPattern{{3, 0}} << 1;
    QTest::newRow("two ▼ a row apart") << TGridPattern{{2, 0}, {5, 1}} << 8;
    QTest::newRow("a whole row of the grid") << [] {
      TGridPattern row;
      for (int x = 0; x < 56; ++x) {
        row.push_back({x, 7});
      }
      return row;
    }() << 56;
    QTest::newRow("tall") << TGridPattern{{0, 0}, {0, 9}} << 10;
  }
  void theDrawingShowsTheBoxOfTrianglesInTheDrawing() {
    QFETCH(TGridPattern, cells);
    QFETCH(int, triangles);
    const std::vector<TDrawnTriangle> drawing = ObjectDrawing(cells);
    QCOMPARE(static_cast<int>(drawing.size()), triangles);
    int living = 0;
    for (const TDrawnTriangle& triangle : drawing) {
      living += triangle.Living ? 1 : 0;
      for (const TPointF& corner : triangle.Corners) {
        QVERIFY(corner.X >= -1e-9 && corner.X <= ObjectDrawingWidth + 1e-9);
        QVERIFY(corner.Y >= -1e-9 && corner.Y <= ObjectDrawingHeight + 1e-9);
      }
      const double base = triangle.Corners[2].X - triangle.Corners[1].X;
      QVERIFY(std::abs(base) <= 2 * ObjectDrawingMaxHalfWidth + 1e-9);
    }
    QCOMPARE(living, static_cast<int>(cells.size()));
    // The first triangle is the box's top-left cell: pointing up exactly when that cell is a ▲.
    const TDrawnTriangle& first = drawing.front();
    const TGridCell topLeft{std::min_element(cells.begin(), cells.end(),
                                             [](TGridCell a, TGridCell b) { return a.X < b.X; })
                                ->X,
                            cells.front().Y};
    QCOMPARE(first.Corners[0].Y < first.Corners[1].Y, IsUpTriangle(topLeft));
  }

  void theArrowPointsWhereTheDisplacementGoesOnTheScreen() {
    const struct {
      int Dx, Dy, Octant;
    } cases[] = {
        {2, 0, 0},  {1, -1, 1}, {0, -2, 2}, {-1, -1, 3}, {-2, 0, 4},
        {-1, 1, 5}, {0, 2, 6},  {1, 1, 7},  {3, 1, 7},   {0, 0, 0},
    };
    for (const auto& move : cases) {
      QCOMPARE(ScreenOctant(move.Dx, move.Dy), move.Octant);
    }
  }
};

QTEST_GUILESS_MAIN(GridTrianglesTest)
#include "GridTrianglesTest.moc"
