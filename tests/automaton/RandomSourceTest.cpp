/*
 * Checks TRandomSource through Seed, SeedFromClock and Draw, with a seeding call always made
 * before any Draw. Draw(n) must give 0 when n ≤ 1 and a value in [0, n) otherwise. One seed must
 * repeat its sequence exactly, and values must spread evenly. Clock seedings taken at distinct
 * moments must give different sequences.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <vector>

#include "automaton/board/RandomSource.h"

namespace {

TEST(RandomSource, EmptyAndNegativeRangesGiveZero) {
  TRandomSource random;
  random.Seed(1);
  // INT_MIN is the most negative range there is, and it must still give 0 like the others.
  for (int n : {0, -1, -10, INT_MIN}) {
    EXPECT_EQ(random.Draw(n), 0) << n;
  }
  EXPECT_EQ(random.Draw(1), 0);
}

TEST(RandomSource, DrawsStayInRange) {
  TRandomSource random;
  random.Seed(7);
  // INT_MAX is the widest range Draw can be asked for. 2000 draws per n give an out-of-range value
  // many chances to appear.
  for (int n : {2, 3, 10, 1000, INT_MAX}) {
    for (int i = 0; i < 2000; ++i) {
      const int drawn = random.Draw(n);
      ASSERT_GE(drawn, 0) << n;
      ASSERT_LT(drawn, n) << n;
    }
  }
}

TEST(RandomSource, AFixedSeedRepeatsItsDraws) {
  TRandomSource first;
  TRandomSource second;
  first.Seed(42);
  second.Seed(42);
  std::vector<int> a;
  std::vector<int> b;
  a.reserve(100);
  b.reserve(100);
  for (int i = 0; i < 100; ++i) {
    a.push_back(first.Draw(1000));
    b.push_back(second.Draw(1000));
  }
  EXPECT_EQ(a, b);
  // Reseeding the same object restarts its sequence, and a neighbouring seed must not reproduce
  // the first one.
  second.Seed(43);
  std::vector<int> c;
  c.reserve(100);
  for (int i = 0; i < 100; ++i) {
    c.push_back(second.Draw(1000));
  }
  EXPECT_NE(a, c);
}

TEST(RandomSource, EveryValueIsAboutEquallyLikely) {
  TRandomSource random;
  random.Seed(2024);
  constexpr int Draws = 60000;
  for (int n : {2, 3, 10}) {
    // Ten counters are enough because the largest n here is 10.
    std::array<int, 10> counts{};
    for (int i = 0; i < Draws; ++i) {
      ++counts[static_cast<std::size_t>(random.Draw(n))];
    }
    // For n = 3 the expected count is 20000, and the 5% tolerance allows 19000 to 21000.
    const double expected = double{Draws} / n;
    for (int value = 0; value < n; ++value) {
      EXPECT_NEAR(counts[static_cast<std::size_t>(value)], expected, expected * 0.05)
          << "value " << value << " of " << n;
    }
  }
}

TEST(RandomSource, ClockSeedingDiffersFromRunToRun) {
  TRandomSource first;
  TRandomSource second;
  first.SeedFromClock();
  // Two runs start at different moments: let the clock move on before the second seeding.
  const auto firstMoment = std::chrono::high_resolution_clock::now();
  // Busy-wait until the clock reports a new value, so the two seedings read different moments.
  while (std::chrono::high_resolution_clock::now() == firstMoment) {
  }
  second.SeedFromClock();
  std::vector<int> a;
  std::vector<int> b;
  for (int i = 0; i < 32; ++i) {
    // With 2^30 possible values and 32 draws each, two different seeds practically never match by
    // chance.
    a.push_back(first.Draw(1 << 30));
    b.push_back(second.Draw(1 << 30));
  }
  EXPECT_NE(a, b);
}

}  // namespace
