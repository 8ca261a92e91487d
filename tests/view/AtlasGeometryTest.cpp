#include <QTest>
#include <climits>

#include "view/AtlasGeometry.h"

class AtlasGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  // Every pixel of every square leads back to it; rows are the live pairs, columns the empty.
  void eachSquareIsFoundUnderItsPixels() {
    for (int index = 0; index < AtlasSide * AtlasSide; ++index) {
      const TPixelRect square = AtlasSquareRect(index);
      for (int dx = 0; dx < square.Width; ++dx) {
        for (int dy = 0; dy < square.Height; ++dy) {
          QCOMPARE(AtlasSquareAt(square.Left + dx, square.Top + dy), std::optional<int>(index));
        }
      }
    }
    // Index 8 is row 0, column 8: the second block of columns, past one gap.
    QCOMPARE(AtlasSquareRect(8).Left, AtlasLeft + 8 * AtlasSquare + AtlasGap);
    QCOMPARE(AtlasSquareRect(AtlasSide).Top, AtlasTop + AtlasSquare);
  }

  void gapsAndTheOutsideHoldNoSquare_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("left of the map") << AtlasLeft - 1 << AtlasTop;
    QTest::newRow("above the map") << AtlasLeft << AtlasTop - 1;
    QTest::newRow("in the first gap") << AtlasLeft + AtlasBlock * AtlasSquare << AtlasTop;
    QTest::newRow("in a row gap") << AtlasLeft << AtlasTop + AtlasBlock * AtlasSquare + 1;
    QTest::newRow("past the last square") << AtlasLeft + AtlasMapSide << AtlasTop;
    QTest::newRow("far off") << INT_MIN << INT_MAX;
  }
  void gapsAndTheOutsideHoldNoSquare() {
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(AtlasSquareAt(x, y), std::optional<int>());
  }
};

QTEST_APPLESS_MAIN(AtlasGeometryTest)
#include "AtlasGeometryTest.moc"
