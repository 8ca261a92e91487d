#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "automaton/kernels/VectorKernels.h"

// The 64-byte build of the loops, made for the tests alone (VectorKernelsWide.cpp).
extern const TVectorKernels WideTestKernels;

namespace {

using TWord32 = std::uint32_t;
using TWord64 = std::uint64_t;

constexpr int PackWords = PackKernelLanes * PackKernelRows;

struct TPackBuffers {
  std::vector<TWord32> Down = std::vector<TWord32>(PackWords);
  std::vector<TWord32> Up = std::vector<TWord32>(PackWords);
};

// Each layer's words at a density of its own, from sparse to nearly full, so that every count
// and every bound of a rule is met somewhere.
TPackBuffers RandomPack(std::mt19937& engine) {
  TPackBuffers pack;
  for (std::vector<TWord32>* layer : {&pack.Down, &pack.Up}) {
    const unsigned density = engine() % 4;
    for (TWord32& word : *layer) {
      TWord32 bits = static_cast<TWord32>(engine());
      for (unsigned thin = 0; thin < density; ++thin) {
        bits &= static_cast<TWord32>(engine());
      }
      word = engine() % 2 == 0 ? bits : ~bits;
    }
  }
  return pack;
}

// Where a row's word of a lane sits in rows of PackKernelLanes words.
std::size_t WordAt(int row, int lane) {
  return static_cast<std::size_t>(row) * PackKernelLanes + static_cast<std::size_t>(lane);
}

TCountRule RandomRule(std::mt19937& engine) {
  const auto bound = [&] { return static_cast<int>(engine() % 8); };
  return {bound(), bound(), bound(), bound()};
}

// One generation of random packs under random rules, with and without the digest: the 64-byte
// loops must give the baseline's words and hashes, the rows that the step leaves alone
// included.
TEST(KernelWidth, TheWideLoopsStepPacksAsTheBaselineDoes) {
  std::mt19937 engine(64);
  for (int trial = 0; trial < 300; ++trial) {
    const TPackBuffers pack = RandomPack(engine);
    const TCountRule rule = RandomRule(engine);
    TPackBuffers wide;
    TPackBuffers base;
    TPackBuffers wideDigested;
    TPackBuffers baseDigested;
    TWord32 wideHash[PackKernelLanes] = {};
    TWord32 baseHash[PackKernelLanes] = {};
    const TPackWords in{pack.Down.data(), pack.Up.data()};
    WideTestKernels.StepPack(in, {wide.Down.data(), wide.Up.data()}, rule);
    BaselineKernels.StepPack(in, {base.Down.data(), base.Up.data()}, rule);
    WideTestKernels.StepPackAndDigest(in, {wideDigested.Down.data(), wideDigested.Up.data()}, rule,
                                      wideHash);
    BaselineKernels.StepPackAndDigest(in, {baseDigested.Down.data(), baseDigested.Up.data()}, rule,
                                      baseHash);
    const auto says = [&] {
      return testing::Message() << "trial " << trial << ", rule " << rule.LiveLower << " "
                                << rule.LiveUpper << " " << rule.EmptyLower << " "
                                << rule.EmptyUpper;
    };
    ASSERT_EQ(wide.Down, base.Down) << says();
    ASSERT_EQ(wide.Up, base.Up) << says();
    ASSERT_EQ(wideDigested.Down, base.Down) << says();
    ASSERT_EQ(wideDigested.Up, base.Up) << says();
    for (int lane = 0; lane < PackKernelLanes; ++lane) {
      ASSERT_EQ(wideHash[lane], baseHash[lane]) << says() << ", lane " << lane;
    }
  }
}

// The scan for earlier states, with targets found in several rows, in one row, or in none, over
// odd and even numbers of rows: both widths must give the last row that holds each lane's
// target.
TEST(KernelWidth, BothWidthsFindTheLatestRowOfEachTarget) {
  std::mt19937 engine(65);
  for (const int count : {0, 1, 2, 7, 40, 41}) {
    std::vector<TWord32> hashes(WordAt(count + 1, 0));
    for (TWord32& hash : hashes) {
      hash = static_cast<TWord32>(engine() % 3);  // few values: most lanes find theirs often
    }
    TWord32* target = hashes.data() + WordAt(count, 0);
    target[3] = 99;  // found nowhere
    if (count >= 2) {
      // Found in the last row only, and in the row before the last only.
      for (int row = 0; row < count; ++row) {
        hashes[WordAt(row, 5)] = row == count - 1 ? 7 : 8;
        hashes[WordAt(row, 6)] = row == count - 2 ? 7 : 8;
      }
      target[5] = target[6] = 7;
    }
    TWord32 wide[PackKernelLanes];
    TWord32 base[PackKernelLanes];
    WideTestKernels.FindLatest(hashes.data(), count, target, wide);
    BaselineKernels.FindLatest(hashes.data(), count, target, base);
    for (int lane = 0; lane < PackKernelLanes; ++lane) {
      TWord32 expected = 0;
      for (int row = 0; row < count; ++row) {
        if (hashes[WordAt(row, lane)] == target[lane]) {
          expected = static_cast<TWord32>(row + 1);
        }
      }
      ASSERT_EQ(base[lane], expected) << count << " rows, lane " << lane;
      ASSERT_EQ(wide[lane], expected) << count << " rows, lane " << lane;
    }
  }
}

// Frames of widths that fill a 64-byte vector of words, overlap it or stay short of it, with
// few and many rows, the small ones copied to the stack and the large ones stepped in place:
// the step and the measure must be the baseline's. A frame's first and last rows are empty, as
// the free plane keeps them.
TEST(KernelWidth, TheWideLoopsStepAndMeasureFramesAsTheBaselineDoes) {
  std::mt19937_64 engine(66);
  for (const int words : {1, 2, 3, 5, 8, 9, 17, 32, 33}) {
    for (const int rows : {1, 2, 3, 7, 12, 40, 130}) {
      for (const bool firstRowOdd : {false, true}) {
        const auto width = static_cast<std::size_t>(words);
        std::vector<TWord64> bits(static_cast<std::size_t>(rows) * width);
        for (std::size_t at = width; at + width < bits.size(); ++at) {
          bits[at] = engine() & engine();
        }
        if (rows > 4) {
          bits[2 * width] = 0;  // a row-word that is empty
        }
        const TFrameWords frame{bits.data(), rows, words, firstRowOdd};
        const TCountRule rule{2, 4, 2, 3};
        std::vector<TWord64> wide(bits.size());
        std::vector<TWord64> base(bits.size());
        WideTestKernels.StepFrame(frame, wide.data(), rule);
        BaselineKernels.StepFrame(frame, base.data(), rule);
        ASSERT_EQ(wide, base) << words << " words, " << rows << " rows, odd " << firstRowOdd;
        const TFrameMeasure wideMeasure = WideTestKernels.MeasureFrame(frame);
        const TFrameMeasure baseMeasure = BaselineKernels.MeasureFrame(frame);
        EXPECT_EQ(wideMeasure.Population, baseMeasure.Population);
        EXPECT_EQ(wideMeasure.FirstRow, baseMeasure.FirstRow);
        EXPECT_EQ(wideMeasure.LastRow, baseMeasure.LastRow);
        EXPECT_EQ(wideMeasure.FirstBit, baseMeasure.FirstBit);
        EXPECT_EQ(wideMeasure.LastBit, baseMeasure.LastBit);
      }
    }
  }
}

}  // namespace
