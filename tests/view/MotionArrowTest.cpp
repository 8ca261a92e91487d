#include <QTest>
#include <string_view>

#include "view/MotionArrow.h"

class MotionArrowTest : public QObject {
  Q_OBJECT

 private slots:
  void theArrowIsTheNearestToTheScreenAngle_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("arrow");
    // Along a row, and straight down or up the screen, whose y runs down.
    QTest::newRow("right") << 2 << 0 << "→";
    QTest::newRow("left") << -2 << 0 << "←";
    QTest::newRow("down") << 0 << 2 << "↓";
    QTest::newRow("up") << 0 << -2 << "↑";
    // One step each way is 60° off the row, nearer the diagonal than the vertical.
    QTest::newRow("down right, 60°") << 1 << 1 << "↘";
    QTest::newRow("up right, 60°") << 1 << -1 << "↗";
    QTest::newRow("up left, 60°") << -1 << -1 << "↖";
    QTest::newRow("down left, 60°") << -1 << 1 << "↙";
    QTest::newRow("30° below the row") << 3 << 1 << "↘";
    QTest::newRow("steep, 79°") << 1 << -3 << "↑";
    // Either side of 22.5° and 67.5°: rows are √3/2 of a width apart (the glyphs' 17 of 20
    // pixels would give → for 22.7° and ↘ for 67.6°).
    QTest::newRow("22.4°") << 21 << -5 << "→";
    QTest::newRow("22.7°") << 29 << -7 << "↗";
    QTest::newRow("67.6° below") << 5 << 7 << "↓";
    QTest::newRow("114° below") << -7 << 9 << "↙";
    QTest::newRow("no motion") << 0 << 0 << "";
  }
  void theArrowIsTheNearestToTheScreenAngle() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, arrow);
    const std::string_view got = MotionArrow(dx, dy);
    QCOMPARE(QString::fromUtf8(got.data(), static_cast<qsizetype>(got.size())), arrow);
  }
};

QTEST_APPLESS_MAIN(MotionArrowTest)
#include "MotionArrowTest.moc"
