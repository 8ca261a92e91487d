#include <QTest>
#include <climits>

#include "view/ScreenFit.h"

Q_DECLARE_METATYPE(TPixelRect)

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  // A 741 × 572 window defined at 189, 135.
  void aWindowMovesJustEnoughToFit_data() {
    QTest::addColumn<TPixelRect>("available");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("fits: stays") << TPixelRect{0, 0, 1280, 1024} << 189 << 135;
    QTest::newRow("fits exactly") << TPixelRect{0, 0, 930, 707} << 189 << 135;
    QTest::newRow("too narrow by one") << TPixelRect{0, 0, 929, 1024} << 188 << 135;
    QTest::newRow("a panel at the top") << TPixelRect{0, 200, 1280, 824} << 189 << 200;
    QTest::newRow("a panel at the bottom") << TPixelRect{0, 0, 1280, 600} << 189 << 28;
    QTest::newRow("a second screen to the right") << TPixelRect{1280, 0, 1920, 1080} << 1280 << 135;
    QTest::newRow("smaller than the window: top-left kept on it")
        << TPixelRect{0, 0, 640, 512} << 0 << 0;
    QTest::newRow("far off, no overflow")
        << TPixelRect{INT_MAX - 100, INT_MIN, 100, 100} << INT_MAX - 100 << INT_MIN;
  }
  void aWindowMovesJustEnoughToFit() {
    QFETCH(TPixelRect, available);
    QFETCH(int, left);
    QFETCH(int, top);
    const TPixelRect fitted = FitOnScreen({189, 135, 741, 572}, available);
    QCOMPARE(fitted.Left, left);
    QCOMPARE(fitted.Top, top);
    QCOMPARE(fitted.Width, 741);
    QCOMPARE(fitted.Height, 572);
  }
};

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
