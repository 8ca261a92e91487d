#include <QTest>

#include "automaton/PopulationHistory.h"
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
