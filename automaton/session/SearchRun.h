#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "automaton/search/Search.h"

// A search for ships and oscillators run on a thread of its own, so that whoever starts it
// never waits for the solver: the results are kept as they are verified, to be taken from any
// thread, and Cancel makes the solver stop at once. After `limit` results it stops by itself,
// so that a box full of still lifes does not fill the memory.
class TSearchRun {
 public:
  TSearchRun(TSearchQuery query, std::size_t limit);
  ~TSearchRun();  // cancels, and waits for the thread

  TSearchRun(const TSearchRun&) = delete;
  TSearchRun& operator=(const TSearchRun&) = delete;

  const TSearchQuery& Query() const { return Asked; }
  // Stops the solver; the results verified so far stay.
  void Cancel();
  // Returns once the search has ended.
  void Wait();
  bool Finished() const { return Done.load(); }
  // The results verified so far, from the `first` on.
  std::vector<TSearchResult> ResultsFrom(std::size_t first) const;
  std::size_t ResultCount() const;
  // Seconds since the search began, or that it took once it has ended.
  double Seconds() const;
  // Once finished: how it ended; whether it stopped at the limit; what the engine refused or
  // found wrong, "" for nothing.
  TSearchOutcome Outcome() const;
  bool Limited() const;
  std::string Error() const;

 private:
  void Work();

  TSearchQuery Asked;
  std::size_t Limit;
  std::chrono::steady_clock::time_point Began;
  std::atomic<bool> Cancelled{false};
  std::atomic<bool> Done{false};
  mutable std::mutex Lock;
  std::vector<TSearchResult> Results;
  TSearchOutcome Ended = soCancelled;
  bool ReachedLimit = false;
  double Took = 0;
  std::string Failure;
  std::jthread Thread;  // last, so that it ends before the rest goes
};
