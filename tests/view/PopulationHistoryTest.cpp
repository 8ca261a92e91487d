/*
 * Qt tests for TPopulationHistory, a ring of at most Capacity samples of living and newborn
 * counts. Recording past Capacity drops the oldest, At counts from the oldest, DropNewest takes
 * back the last record, and MostLiving is the peak over the samples still held.
 */
#include <QTest>

#include "view/PopulationHistory.h"

class PopulationHistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsTheLastGenerationsOldestFirst() {
    TPopulationHistory history;
    QCOMPARE(history.Size(), 0);
    QCOMPARE(history.MostLiving(), 0);
    // Going 25 records past Capacity makes the ring wrap, so the oldest kept sample is no longer
    // the first written.
    const int total = TPopulationHistory::Capacity + 25;
    for (int generation = 0; generation < total; ++generation) {
      history.Record({generation, generation % 7});
    }
    QCOMPARE(history.Size(), TPopulationHistory::Capacity);
    QCOMPARE(history.At(0).Living, 25);  // the first 25 have dropped out
    QCOMPARE(history.At(history.Size() - 1).Living, total - 1);
    QCOMPARE(history.At(history.Size() - 1).Newborn, (total - 1) % 7);
    QCOMPARE(history.MostLiving(), total - 1);
    // Undoing a generation takes it back, also across the ring's wrap; the next one fills in.
    history.DropNewest();
    QCOMPARE(history.Size(), TPopulationHistory::Capacity - 1);
    QCOMPARE(history.At(history.Size() - 1).Living, total - 2);
    // The peak follows the drop down to total − 2, so a sample taken back no longer counts.
    QCOMPARE(history.MostLiving(), total - 2);
    // After the drop Size is Capacity − 1, so this record fills the freed place without pushing
    // out generation 25.
    history.Record({-1, 0});
    QCOMPARE(history.At(0).Living, 25);
    QCOMPARE(history.At(history.Size() - 1).Living, -1);
    history.Clear();
    // DropNewest on an empty history must do nothing: Size stays 0.
    history.DropNewest();
    QCOMPARE(history.Size(), 0);
  }

  void theMostLivingIsTakenOverWhatIsStillKept() {
    TPopulationHistory history;
    // Capacity later records push this 5000 out, so MostLiving must forget it.
    history.Record({5000, 0});
    for (int i = 0; i < TPopulationHistory::Capacity; ++i) {
      history.Record({100, 3});
    }
    QCOMPARE(history.MostLiving(), 100);
  }

  // The same rows as the gtest ScaleFor table, run here through QFETCH.
  void theScaleIsARoundTopOfAtMostFourRoundSteps_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::newRow("nothing") << 0 << 1 << 1;
    QTest::newRow("three") << 3 << 3 << 1;
    QTest::newRow("seven") << 7 << 8 << 2;
    QTest::newRow("a hundred") << 100 << 100 << 50;
    QTest::newRow("start-up, about a third") << 523 << 600 << 200;
    QTest::newRow("just over eight hundred") << 807 << 1000 << 500;
    QTest::newRow("a full board") << 1568 << 2000 << 500;
  }
  void theScaleIsARoundTopOfAtMostFourRoundSteps() {
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, step);
    const TPlotScale scale = ScaleFor(value);
    QCOMPARE(scale.Top, top);
    QCOMPARE(scale.Step, step);
    QVERIFY(scale.Top >= value);
    QVERIFY(scale.Top / scale.Step <= 4);
  }
};

QTEST_MAIN(PopulationHistoryTest)
#include "PopulationHistoryTest.moc"
