#include <QTest>

#include "automaton/history/PopulationHistory.h"
#include "platform/WindowFont.h"
#include "ui/PopulationPlot.h"
#include "view/PlotScale.h"

namespace {

// The rows of a column of the image that hold a colour.
QList<int> RowsOf(const QImage& image, int x, QColor colour) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixelColor(x, y) == colour) {
      rows.append(y);
    }
  }
  return rows;
}

}  // namespace

class PopulationPlotTest : public QObject {
  Q_OBJECT

 private slots:
  // A steady history draws two level lines at their height on the scale, across the width.
  void curvesStandAtTheirValuesOnTheScale() {
    TPopulationHistory history;
    for (int i = 0; i < TPopulationHistory::Capacity; ++i) {
      history.Record({600, 150});  // scale 0 … 600, in steps of 200
    }
    QWidget parent;
    parent.setFont(WindowFont(12));
    TPopulationPlot plot(history, &parent);
    plot.setGeometry(0, 0, 129, 345);
    QCOMPARE(plot.Scale(), (TPlotScale{600, 200}));
    const QImage image = plot.grab().toImage();
    const QRect area = plot.CurveArea();
    const int height = area.height() - 1;
    for (int x : {area.left() + 5, area.center().x(), area.right() - 5}) {
      const QList<int> red = RowsOf(image, x, QColor(255, 0, 0));
      const QList<int> blue = RowsOf(image, x, QColor(0, 0, 255));
      QVERIFY2(!red.isEmpty() && !blue.isEmpty(), qPrintable(QString::number(x)));
      // The living line at the top of the scale, the newborn one a quarter up.
      QVERIFY(std::abs(red.first() - area.bottom() + height) <= 1);
      QVERIFY(std::abs(blue.first() - (area.bottom() - height / 4)) <= 1);
    }
  }

  // The fate has two lines of the header to itself, broken between words only, for any
  // length of period and generation; the tooltip gives it whole.
  void theFateBreaksOnlyBetweenWords_data() {
    QTest::addColumn<QString>("fate");
    QTest::addColumn<bool>("whole");
    QTest::newRow("period") << QStringLiteral("周期 672 (世代 465 から)") << true;
    QTest::newRow("four digits") << QStringLiteral("周期 2 (世代 4651 から)") << true;
    QTest::newRow("long") << QStringLiteral("周期 123456 (世代 123456789 から)") << true;
    QTest::newRow("spaceship") << QStringLiteral("宇宙船 周期 2 → c/2 (世代 46510 から)") << true;
    QTest::newRow("too long") << QStringLiteral(
                                     "宇宙船 周期 1234567890 → 2c/5 (世代 1234567890123456 から)")
                              << false;
  }
  void theFateBreaksOnlyBetweenWords() {
    QFETCH(QString, fate);
    QFETCH(bool, whole);
    TPopulationHistory history;
    QWidget parent;
    parent.setFont(WindowFont(12));
    TPopulationPlot plot(history, &parent);
    plot.setGeometry(0, 0, 129, 345);
    plot.SetFate(fate);
    QCOMPARE(plot.FateLine(), fate);
    QCOMPARE(plot.toolTip(), fate);
    const QStringList lines = plot.FateLayout();
    QVERIFY(!lines.isEmpty() && lines.size() <= 2);
    const QFontMetrics metrics(plot.font());
    for (const QString& line : lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= 125, qPrintable(line));
    }
    if (whole) {
      QCOMPARE(lines.join(QLatin1Char(' ')), fate);
    } else {
      QVERIFY(lines.last().endsWith(QStringLiteral("…")));
    }
    // Drawn: ink on both fate lines where the text has two, and none past its lines.
    const QImage image = plot.grab().toImage();
    const auto inked = [&](int top) {
      for (int y = top; y < top + 15; ++y) {
        for (int x = 2; x < 127; ++x) {
          if (image.pixelColor(x, y).lightness() < 128) {
            return true;
          }
        }
      }
      return false;
    };
    QVERIFY(inked(30));
    QCOMPARE(inked(45), lines.size() == 2);
  }

  // A short history stands at the right edge, the newest generation last.
  void aShortHistoryEndsAtTheRightEdge() {
    TPopulationHistory history;
    for (int i = 0; i < 10; ++i) {
      history.Record({100, 0});
    }
    QWidget parent;
    TPopulationPlot plot(history, &parent);
    plot.setGeometry(0, 0, 129, 345);
    const QImage image = plot.grab().toImage();
    const QRect area = plot.CurveArea();
    QVERIFY(!RowsOf(image, area.right() - 1, QColor(255, 0, 0)).isEmpty());
    QVERIFY(RowsOf(image, area.left() + 5, QColor(255, 0, 0)).isEmpty());
  }
};

QTEST_MAIN(PopulationPlotTest)
#include "PopulationPlotTest.moc"
