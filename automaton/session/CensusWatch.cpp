#include "automaton/session/CensusWatch.h"

#include <algorithm>

TCensusWatch::TCensusWatch(const TCensusRun& run, std::size_t rows,
                           std::chrono::milliseconds period)
    : Run(run), Rows(rows), Period(period) {
  Thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

TCensusWatch::~TCensusWatch() {
  Thread.request_stop();
  Changed.notify_all();
}

std::optional<TCensusSummary> TCensusWatch::TakeSummary() {
  const std::lock_guard lock(Lock);
  return std::exchange(Newest, std::nullopt);
}

void TCensusWatch::Wake() {
  const std::lock_guard lock(Lock);
  Woken = true;
  Changed.notify_all();
}

void TCensusWatch::WaitFinished() {
  std::unique_lock lock(Lock);
  Changed.wait(lock, [this] { return Done; });
}

bool TCensusWatch::Finished() const {
  const std::lock_guard lock(Lock);
  return Done;
}

void TCensusWatch::Work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const auto start = std::chrono::steady_clock::now();
    // Finished first: a run that has finished has counted everything Result gives.
    const bool finished = Run.Finished();
    // The copy goes before the wait, so that the census is not kept twice in between.
    TCensusSummary summary = SummariseCensus(Run.Result(), Rows);
    const auto cost = std::chrono::steady_clock::now() - start;
    std::unique_lock lock(Lock);
    Newest = summary;
    if (finished) {
      Final = std::move(summary);
      Done = true;
      Changed.notify_all();
      return;
    }
    const auto wait = std::max<std::chrono::steady_clock::duration>(Period, 4 * cost);
    Changed.wait_for(lock, stop, wait, [this] { return Woken; });
    Woken = false;
  }
}
