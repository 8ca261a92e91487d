#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "automaton/session/CensusDesk.h"
#include "tests/support/CensusRuns.h"

namespace {

// Its soups settle into dozens of kinds of objects.
TCensusOptions ManyObjects() {
  TCensusOptions options;
  options.Rule = {2, 4, 3, 5};
  return options;
}

constexpr std::size_t Rows = 50;

struct TDesk {
  TCensusBook Book;
  TCensusDesk Desk{Book, 2, Rows, std::chrono::milliseconds(5)};

  // Polls until the census that runs has finished.
  void RunOut() {
    while (Desk.Running()) {
      Desk.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Polls until the census that runs has finished this many soups.
  void RunTo(std::uint64_t soups) {
    while (Desk.Running() && Desk.RunCounted() < soups) {
      Desk.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

}  // namespace

// A finished census goes into the book whole, with the summary the page lists; started again,
// it takes the place of the first at once, not once the new one ends.
TEST(CensusDesk, KeepsAFinishedCensusAndReplacesItWhenStartedAgain) {
  TDesk d;
  const TCensusOptions options = ManyObjects();
  EXPECT_FALSE(d.Desk.View(options).Taken);
  ASSERT_TRUE(d.Desk.Start(options, 40));
  EXPECT_FALSE(d.Desk.Start(options, 40));  // one at a time
  const TCensusView running = d.Desk.View(options);
  EXPECT_TRUE(running.Taken && running.Running);
  EXPECT_EQ(running.Asked, 40u);
  d.RunOut();

  const TCensus expected = CensusRange(options, 0, 40);
  const TCensusEntry* kept = d.Book.Find(CensusKeyOf(options));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Census, expected);
  EXPECT_EQ(kept->Summary, SummariseCensus(expected, Rows));
  const TCensusView view = d.Desk.View(options);
  EXPECT_TRUE(view.Taken && !view.Running && !view.CanContinue());
  EXPECT_EQ(view.Counted, 40u);
  EXPECT_EQ(view.Summary, kept->Summary);

  ASSERT_TRUE(d.Desk.Start(options, 1'000'000));
  EXPECT_EQ(d.Book.Find(CensusKeyOf(options)), nullptr);
  d.Desk.Stop();
  EXPECT_EQ(d.Book.Size(), 1u);
  EXPECT_EQ(d.Book.Find(CensusKeyOf(options))->SoupsAsked, 1'000'000u);
}

// 中止 keeps the soups from the first on, and 続行 counts on from there: stopped twice and
// carried on to the end, the census is that of one run over every soup. While it is carried
// on, the book holds no copy of it.
TEST(CensusDesk, AStoppedCensusCarriedOnIsOneRunOverItsSoups) {
  TDesk d;
  const TCensusOptions options = ManyObjects();
  constexpr std::uint64_t Soups = 400;
  EXPECT_FALSE(d.Desk.Continue(options));  // nothing to carry on
  ASSERT_TRUE(d.Desk.Start(options, Soups));
  std::uint64_t counted = 0;
  for (const std::uint64_t stop : {10u, 60u}) {
    SCOPED_TRACE(stop);
    d.RunTo(stop);
    d.Desk.Stop();
    const TCensusEntry* stopped = d.Book.Find(CensusKeyOf(options));
    ASSERT_NE(stopped, nullptr);
    ASSERT_TRUE(stopped->Stopped());
    // Soups finished after one still in flight are not yet a range from the first, so the
    // census kept may be shorter than the soups done; it never loses what it had.
    EXPECT_GE(stopped->Census.Soups(), counted);
    counted = stopped->Census.Soups();
    EXPECT_EQ(stopped->Census, CensusRange(options, 0, counted));
    EXPECT_EQ(stopped->Summary, SummariseCensus(stopped->Census, Rows));
    EXPECT_TRUE(d.Desk.View(options).CanContinue());

    ASSERT_TRUE(d.Desk.Continue(options));
    EXPECT_EQ(d.Book.Size(), 0u);
    const TCensusView view = d.Desk.View(options);
    EXPECT_TRUE(view.Running);
    EXPECT_GE(view.Counted, counted);
    EXPECT_EQ(view.Asked, Soups);
  }
  d.RunOut();
  const TCensusEntry* whole = d.Book.Find(CensusKeyOf(options));
  ASSERT_NE(whole, nullptr);
  EXPECT_FALSE(whole->Stopped());
  EXPECT_EQ(whole->Census, CensusRange(options, 0, Soups));
  EXPECT_EQ(whole->Summary, SummariseCensus(whole->Census, Rows));
  EXPECT_FALSE(d.Desk.Continue(options));  // nothing left to count
}

// Other options, another density or symmetry among them, see the book's census of theirs while
// one runs; 削除 takes one out, but not the census that runs.
TEST(CensusDesk, ShowsEachCensusApartAndRemovesOnlyOneThatIsNotRunning) {
  TDesk d;
  const TCensusOptions options = ManyObjects();
  TCensusOptions sparse = options;
  sparse.Density = 10;
  TCensusOptions mirrored = options;
  mirrored.Symmetry = ssD2e;
  ASSERT_TRUE(d.Desk.Start(sparse, 20));
  d.RunOut();
  ASSERT_TRUE(d.Desk.Start(options, 1'000'000));

  const TCensusView running = d.Desk.View(options);
  EXPECT_TRUE(running.Running);
  const TCensusView other = d.Desk.View(sparse);
  EXPECT_TRUE(other.Taken);
  EXPECT_FALSE(other.Running);
  EXPECT_EQ(other.Options.Density, 10);
  EXPECT_EQ(other.Counted, 20u);
  EXPECT_FALSE(d.Desk.View(mirrored).Taken);
  EXPECT_EQ(d.Desk.RunningOptions().Density, options.Density);
  EXPECT_EQ(d.Desk.RunAsked(), 1'000'000u);

  d.Desk.Remove(options);
  EXPECT_TRUE(d.Desk.View(options).Running);
  d.Desk.Remove(sparse);
  EXPECT_FALSE(d.Desk.View(sparse).Taken);
  d.Desk.Stop();
  EXPECT_EQ(d.Book.Size(), 1u);
  d.Desk.Remove(options);
  EXPECT_EQ(d.Book.Size(), 0u);
  EXPECT_FALSE(d.Desk.View(options).Taken);
}

// A rule with births on zero has no objects, so no census starts.
TEST(CensusDesk, TakesNoCensusOfARuleWithoutObjects) {
  TDesk d;
  TCensusOptions options = ManyObjects();
  options.Rule = {2, 4, 0, 3};
  EXPECT_FALSE(d.Desk.Start(options, 10));
  EXPECT_FALSE(d.Desk.Running());
  EXPECT_FALSE(d.Desk.Start(ManyObjects(), 0));
}
