#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"

// Runs a census on a thread of its own, so that whoever shows it never copies the census, which
// grows with every distinct object, nor waits while it is summarised. The thread runs the soups
// as a line of short TCensusRuns (chunks), each lasting about `period` or four times what a
// summary costs; it adds each chunk's census, moved out of it, to the whole and summarises the
// whole while the next chunk runs. So the whole is never copied, and the summary follows it
// chunk by chunk.
class TCensusWatch {
 public:
  // Carries `start` (a census of these options, empty for a new one) on to the soup before
  // `end`, on `threads` threads, summarised to `rows` rows.
  TCensusWatch(const TCensusOptions& options, TCensus start, std::uint64_t end, int threads,
               std::size_t rows, std::chrono::milliseconds period);
  ~TCensusWatch();  // stops the soups at once; what was counted is dropped

  TCensusWatch(const TCensusWatch&) = delete;
  TCensusWatch& operator=(const TCensusWatch&) = delete;

  // The newest summary, once; nothing when none has come since.
  std::optional<TCensusSummary> TakeSummary();
  // The soups finished, those of `start` included, whether counted yet or not: for progress.
  std::uint64_t SoupsDone() const;
  // Stops the soups within a moment and returns once the whole is kept: the soups from the
  // first up to the first one not finished.
  void Cancel();
  // Returns once every soup is counted, or the watch was cancelled, and the whole is kept.
  void WaitFinished();
  bool Finished() const;
  // Once finished: the whole census and its summary, moved out.
  std::pair<TCensus, TCensusSummary> TakeWhole();

 private:
  void Work(const std::stop_token& stop);
  // A run of the soups first … first + count − 1 as the chunk; none for no soups.
  void StartChunk(std::uint64_t first, std::uint64_t count);
  // Waits until the chunk is done or the watch is cancelled, and takes the chunk's census.
  TCensus FinishChunk(const std::stop_token& stop);

  TCensusOptions Options;
  std::uint64_t End;
  int Threads;
  std::size_t Rows;
  std::chrono::milliseconds Period;
  mutable std::mutex Lock;
  std::condition_variable_any Changed;
  bool Cancelled = false;
  bool Done = false;
  std::optional<TCensusSummary> Newest;
  TCensus Whole;                          // the thread's own until Done
  std::atomic<std::uint64_t> Counted{0};  // the soups of Whole
  std::unique_ptr<TCensusRun> Chunk;      // the run of the next soups; set under Lock
  TCensusSummary WholeSummary;
  std::jthread Thread;  // last, so that it stops before the rest goes
};
