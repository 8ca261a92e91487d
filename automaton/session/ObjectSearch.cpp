/*
 * Finds and tallies a board's objects on one worker thread, keeping only the newest board's
 * result. Search stores a copy of the board under a fresh serial in a one-slot waiting job and
 * wakes the worker. The worker takes the job, works on it outside the lock, and keeps the result
 * only if its serial still equals Newest. A later Search or a Drop raises Newest, so a result
 * already under way is thrown away.
 */
#include "automaton/session/ObjectSearch.h"

#include <utility>

#include "automaton/objects/BoardObjects.h"

TObjectSearch::TObjectSearch(std::function<void()> ready)
    : Ready(std::move(ready)), Thread([this](const std::stop_token& stop) { Work(stop); }) {}

TObjectSearch::~TObjectSearch() {
  Thread.request_stop();
  Wake.notify_all();
}

std::uint64_t TObjectSearch::Search(const TBoard& board, const TRuleBounds& rule) {
  std::uint64_t serial = 0;
  {
    const std::lock_guard guard(Lock);
    serial = ++Newest;
    Waiting = TJob{serial, board, rule};
    Result.reset();
  }
  Wake.notify_all();
  return serial;
}

void TObjectSearch::Drop() {
  const std::lock_guard guard(Lock);
  ++Newest;  // whatever is under way now has a serial that is no longer the newest
  Waiting.reset();
  Result.reset();
}

std::optional<TObjectSearchResult> TObjectSearch::TakeResult() {
  const std::lock_guard guard(Lock);
  return std::exchange(Result, std::nullopt);
}

void TObjectSearch::Work(const std::stop_token& stop) {
  while (true) {
    std::optional<TJob> job;
    {
      std::unique_lock guard(Lock);
      // The wait returns false when a stop is requested and no job is waiting, which ends the
      // thread; the destructor's request_stop and notify_all bring this about.
      if (!Wake.wait(guard, stop, [this] { return Waiting.has_value(); })) {
        return;
      }
      job = std::exchange(Waiting, std::nullopt);
    }
    TObjectSearchResult found{job->Serial, TallyObjects(FindObjects(job->Board, job->Rule))};
    {
      const std::lock_guard guard(Lock);
      // The serial checked here is the one Search or Drop bumped while the lock was free, so a
      // replaced board's result never reaches Result or Ready.
      if (found.Serial != Newest) {
        continue;
      }
      Result = std::move(found);
    }
    if (Ready) {
      Ready();
    }
  }
}
