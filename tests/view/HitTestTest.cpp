#include <QImage>
#include <QPainter>
#include <QTest>
#include <climits>

#include "platform/QtCanvas.h"
#include "platform/WindowFont.h"
#include "view/BoardView.h"
#include "view/HitTest.h"

Q_DECLARE_METATYPE(std::optional<TCellRef>)

namespace {

std::optional<TCellRef> Cell(TLayer layer, int col, int row) {
  return TCellRef{layer, col, row};
}

QString Describe(const std::optional<TCellRef>& cell) {
  if (!cell) {
    return QStringLiteral("none");
  }
  return QStringLiteral("%1 (%2, %3)")
      .arg(cell->Layer == lyDown ? QStringLiteral("▼") : QStringLiteral("▲"))
      .arg(cell->Col)
      .arg(cell->Row);
}

}  // namespace

class HitTestTest : public QObject {
  Q_OBJECT

 private slots:
  // Around the ▲ of (5, 4): its band is y 81 … 97, its axis x 110, its apex at the top.
  void pointsNearTheEdgesLandInTheTriangleUnderThem_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<std::optional<TCellRef>>("expected");
    QTest::newRow("▲ just under its apex") << 110 << 82 << Cell(lyUp, 5, 4);
    QTest::newRow("▲ apex pixel, right half") << 110 << 81 << Cell(lyDown, 5, 4);
    QTest::newRow("▲ a pixel inside its base") << 110 << 97 << Cell(lyUp, 5, 4);
    QTest::newRow("▼ below that base, next row") << 110 << 98 << Cell(lyDown, 5, 5);
    QTest::newRow("▲ a pixel inside its left edge") << 104 << 90 << Cell(lyUp, 5, 4);
    QTest::newRow("▼ a pixel outside the left edge") << 103 << 90 << Cell(lyDown, 4, 4);
    QTest::newRow("▲ a pixel inside its right edge") << 115 << 90 << Cell(lyUp, 5, 4);
    QTest::newRow("▼ a pixel outside the right edge") << 116 << 90 << Cell(lyDown, 5, 4);
    QTest::newRow("▼ of an odd row just above its apex") << 110 << 113 << Cell(lyDown, 5, 5);
    QTest::newRow("its apex pixel, right half: the ▲ beside") << 110 << 114 << Cell(lyUp, 5, 5);
    QTest::newRow("first interior ▼") << 30 << 31 << Cell(lyDown, 1, 1);
    QTest::newRow("first interior ▲") << 40 << 45 << Cell(lyUp, 1, 1);
    QTest::newRow("last interior ▲") << 570 << 500 << Cell(lyUp, 28, 28);
    QTest::newRow("ring, left column") << 10 << 105 << std::optional<TCellRef>{};
    QTest::newRow("ring, top row") << 100 << 20 << std::optional<TCellRef>{};
    QTest::newRow("ring, bottom row") << 300 << 510 << std::optional<TCellRef>{};
    QTest::newRow("ring, right column") << 590 << 300 << std::optional<TCellRef>{};
    QTest::newRow("above the board") << 100 << 5 << std::optional<TCellRef>{};
    QTest::newRow("left of the board") << -3 << 100 << std::optional<TCellRef>{};
    QTest::newRow("right of the board") << 700 << 100 << std::optional<TCellRef>{};
    QTest::newRow("below the board") << 300 << 600 << std::optional<TCellRef>{};
    QTest::newRow("lowest int y") << 300 << INT_MIN << std::optional<TCellRef>{};
    QTest::newRow("highest int x") << INT_MAX << 300 << std::optional<TCellRef>{};
    QTest::newRow("far right, just above") << 1073741820 << -5 << std::optional<TCellRef>{};
    QTest::newRow("both extremes") << INT_MIN << INT_MAX << std::optional<TCellRef>{};
  }
  void pointsNearTheEdgesLandInTheTriangleUnderThem() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(std::optional<TCellRef>, expected);
    const std::optional<TCellRef> found = InteriorCellAt(x, y);
    QVERIFY2(found == expected, qPrintable(Describe(found) + " instead of " + Describe(expected)));
  }

  void theCentreOfEveryGlyphFindsItsOwnCell() {
    for (int col = 0; col < BoardSize; ++col) {
      for (int row = 0; row < BoardSize; ++row) {
        for (TLayer layer : {lyDown, lyUp}) {
          const TPixelPoint corner = GlyphTopLeft(layer, col, row);
          // The glyph's ink is 16 px wide; its centroid lies 8 (▼) or 12 (▲) px down.
          const std::optional<TCellRef> found =
              InteriorCellAt(corner.X + 10, corner.Y + (layer == lyDown ? 8 : 12));
          const std::optional<TCellRef> expected =
              IsInterior(col, row) ? Cell(layer, col, row) : std::nullopt;
          QVERIFY2(found == expected,
                   qPrintable(Describe(found) + " instead of " + Describe(expected)));
        }
      }
    }
  }

  // Draws one glyph as the board does and checks that every pixel it inks solidly lies in the
  // triangle the hit test gives for that cell: the shapes agree with what the user sees.
  void everyInkedPixelOfAGlyphLiesInItsTriangle_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("▼ even row") << int{lyDown} << 7 << 10;
    QTest::newRow("▼ odd row") << int{lyDown} << 7 << 11;
    QTest::newRow("▲ even row") << int{lyUp} << 7 << 10;
    QTest::newRow("▲ odd row") << int{lyUp} << 7 << 11;
  }
  void everyInkedPixelOfAGlyphLiesInItsTriangle() {
    QFETCH(int, layer);
    QFETCH(int, col);
    QFETCH(int, row);
    const auto cellLayer = static_cast<TLayer>(layer);
    QImage image(620, 540, QImage::Format_RGB32);
    image.fill(Qt::white);
    TQtCanvas canvas(WindowFont(12), QPalette());
    SetupBoardCanvas(canvas);
    SelectCellColor(canvas, csAlive);
    QPainter painter(&image);
    canvas.Begin(painter);
    const TPixelPoint corner = GlyphTopLeft(cellLayer, col, row);
    canvas.TextOut(corner.X, corner.Y, cellLayer == lyDown ? DownGlyph : UpGlyph);
    canvas.End();
    painter.end();

    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Red over white: the green channel falls as the coverage rises.
        if (image.pixelColor(x, y).green() > 127) {
          continue;
        }
        ++inked;
        const std::optional<TCellRef> found = InteriorCellAt(x, y);
        QVERIFY2(
            found == Cell(cellLayer, col, row),
            qPrintable(QStringLiteral("pixel (%1, %2): %3").arg(x).arg(y).arg(Describe(found))));
      }
    }
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
  }
};

QTEST_MAIN(HitTestTest)
#include "HitTestTest.moc"
