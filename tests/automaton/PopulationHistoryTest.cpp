/*
 * Tests a fixed-capacity history of (living, newborn) points. Once more than Capacity points are
 * recorded, the oldest drop out and At(0) is the oldest point kept. MostLiving is the largest
 * Living among the points kept, and zero when the history is empty.
 */
#include <gtest/gtest.h>

#include "automaton/history/PopulationHistory.h"

namespace {

TEST(PopulationHistory, KeepsTheLastGenerationsOldestFirst) {
  TPopulationHistory history;
  EXPECT_EQ(history.Size(), 0);
  EXPECT_EQ(history.MostLiving(), 0);
  // Recording 25 past capacity makes the ring wrap, so index 0 no longer falls on the first slot
  // written.
  const int total = TPopulationHistory::Capacity + 25;
  for (int generation = 0; generation < total; ++generation) {
    history.Record({generation, generation % 7});
  }
  ASSERT_EQ(history.Size(), TPopulationHistory::Capacity);
  EXPECT_EQ(history.At(0).Living, 25);  // the first 25 have dropped out
  EXPECT_EQ(history.At(history.Size() - 1).Living, total - 1);
  EXPECT_EQ(history.At(history.Size() - 1).Newborn, (total - 1) % 7);
  EXPECT_EQ(history.MostLiving(), total - 1);

  // Emptied while the ring has wrapped, it fills again from its first point.
  history.Clear();
  EXPECT_EQ(history.Size(), 0);
  EXPECT_EQ(history.MostLiving(), 0);
  history.Record({7, 1});
  history.Record({8, 2});
  ASSERT_EQ(history.Size(), 2);
  EXPECT_EQ(history.At(0).Living, 7);
  EXPECT_EQ(history.At(1).Newborn, 2);
}

TEST(PopulationHistory, TheMostLivingIsTakenOverWhatIsStillKept) {
  TPopulationHistory history;
  // Capacity later points push out the 5000 point, so the maximum must fall to 100 rather than
  // stay at a stored peak.
  history.Record({5000, 0});
  for (int i = 0; i < TPopulationHistory::Capacity; ++i) {
    history.Record({100, 3});
  }
  EXPECT_EQ(history.MostLiving(), 100);
}

}  // namespace
