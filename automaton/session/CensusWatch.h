#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"

// Follows a census run on a thread of its own, so that whoever shows it never copies the whole
// census, which grows with every distinct object: the thread takes the run's result now and
// then and keeps its summary, and once the run has finished, the whole census. It takes the
// result no more often than every `period`, nor than four times the time taking it costs, so
// that it leaves the run's threads their lock.
class TCensusWatch {
 public:
  TCensusWatch(const TCensusRun& run, std::size_t rows, std::chrono::milliseconds period);
  ~TCensusWatch();  // stops the thread; the run must outlive the watch

  TCensusWatch(const TCensusWatch&) = delete;
  TCensusWatch& operator=(const TCensusWatch&) = delete;

  // The newest summary, once; nothing when none has come since.
  std::optional<TCensusSummary> TakeSummary();
  // Looks at the run again now, as after a Cancel.
  void Wake();
  // Returns once the run has finished and its whole census is kept.
  void WaitFinished();
  bool Finished() const;
  // Once finished: the whole census and its summary, moved out.
  std::pair<TCensus, TCensusSummary> TakeWhole();

 private:
  void Work(const std::stop_token& stop);

  const TCensusRun& Run;
  std::size_t Rows;
  std::chrono::milliseconds Period;
  mutable std::mutex Lock;
  std::condition_variable_any Changed;
  bool Woken = false;
  bool Done = false;
  std::optional<TCensusSummary> Newest;
  TCensus Whole;
  TCensusSummary WholeSummary;
  std::jthread Thread;  // last, so that it stops before the rest goes
};
