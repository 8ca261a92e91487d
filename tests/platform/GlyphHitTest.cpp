#include <QImage>
#include <QPainter>
#include <QTest>

#include "platform/QtCanvas.h"
#include "platform/WindowFont.h"
#include "view/BoardView.h"
#include "view/HitTest.h"

// The hit test's triangles against the glyphs as Qt really draws them in the window font: a
// Qt test, because only a drawn image shows where the ink falls.
class GlyphHitTest : public QObject {
  Q_OBJECT

 private slots:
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
        QVERIFY2(found == std::optional<TCellRef>(TCellRef{cellLayer, col, row}),
                 qPrintable(QStringLiteral("pixel (%1, %2): %3")
                                .arg(x)
                                .arg(y)
                                .arg(found ? QStringLiteral("(%1, %2, %3)")
                                                 .arg(int{found->Layer})
                                                 .arg(found->Col)
                                                 .arg(found->Row)
                                           : QStringLiteral("none"))));
      }
    }
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
  }
};

QTEST_MAIN(GlyphHitTest)
#include "GlyphHitTest.moc"
