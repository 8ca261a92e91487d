#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"

// Follows a census run on a thread of its own, so that whoever shows it never copies the whole
// census, which grows with every distinct object: the thread takes the run's result now and
// then and keeps its summary, the last once the run has finished. It keeps no census: the
// finished run's own is moved out of it (TCensusRun::TakeResult), so that it is never kept
// twice. It takes the result no more often than every `period`, nor than four times the time
// taking it costs, so that it leaves the run's threads their lock.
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
  // Returns once the run has finished and the summary of its whole census is made.
  void WaitFinished();
  bool Finished() const;
  // Once finished: the summary of the whole census.
  const TCensusSummary& FinalSummary() const { return Final; }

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
  TCensusSummary Final;  // once Done
  std::jthread Thread;   // last, so that it stops before the rest goes
};
