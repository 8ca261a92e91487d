#pragma once

#include <algorithm>
#include <thread>

// How many threads a run takes: `requested` when it is positive, otherwise every core.
inline int ThreadsFor(int requested) {
  if (requested > 0) {
    return requested;
  }
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Every core but one, and at least one: a run in the background of the windows, which leaves a
// core for the ticks and the drawing.
inline int EveryCoreButOne() {
  return std::max(1, ThreadsFor(0) - 1);
}
