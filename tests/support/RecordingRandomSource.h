#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "automaton/board/RandomSource.h"

// A random source that lists every call. Draws come from `Script` when it is set (given the
// draw's index and range), otherwise from the real engine.
class TRecordingRandomSource : public TRandomSource {
 public:
  std::function<int(std::size_t index, int n)> Script;
  std::vector<int> DrawRanges;
  int ClockSeedings = 0;
  std::size_t DrawsBeforeFirstSeeding = 0;

  void SeedFromClock() override {
    if (ClockSeedings++ == 0) {
      DrawsBeforeFirstSeeding = DrawRanges.size();
    }
    TRandomSource::SeedFromClock();
  }

  int Draw(int n) override {
    const std::size_t index = DrawRanges.size();
    DrawRanges.push_back(n);
    return Script ? Script(index, n) : TRandomSource::Draw(n);
  }
};
