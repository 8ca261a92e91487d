/*
 * Runs RunSearch on a thread started by the constructor and shares the Cancelled flag with the
 * engine, so both Cancel and the result limit stop it. The Result callback appends each result
 * under Lock, and the readers take copies under the same lock. When the engine returns, the
 * outcome, error text and elapsed time are written once under Lock, and Done is set last.
 */
#include "automaton/session/SearchRun.h"

#include <exception>
#include <utility>

TSearchRun::TSearchRun(TSearchQuery query, std::size_t limit)
    : Asked(std::move(query)),
      Limit(limit),
      Began(std::chrono::steady_clock::now()),
      Thread([this] { Work(); }) {}

// This only raises the flag; the jthread member is destroyed first among the members and joins the
// thread while the rest still exist.
TSearchRun::~TSearchRun() {
  Cancel();
}

void TSearchRun::Cancel() {
  Cancelled.store(true);
}

void TSearchRun::Wait() {
  if (Thread.joinable()) {
    Thread.join();
  }
}

std::vector<TSearchResult> TSearchRun::ResultsFrom(std::size_t first) const {
  const std::lock_guard guard(Lock);
  if (first >= Results.size()) {
    return {};
  }
  return {Results.begin() + static_cast<std::ptrdiff_t>(first), Results.end()};
}

std::size_t TSearchRun::ResultCount() const {
  const std::lock_guard guard(Lock);
  return Results.size();
}

double TSearchRun::Seconds() const {
  const std::lock_guard guard(Lock);
  if (Done.load()) {
    return Took;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
}

TSearchOutcome TSearchRun::Outcome() const {
  const std::lock_guard guard(Lock);
  return Ended;
}

bool TSearchRun::Limited() const {
  const std::lock_guard guard(Lock);
  return ReachedLimit;
}

std::string TSearchRun::Error() const {
  const std::lock_guard guard(Lock);
  return Failure;
}

void TSearchRun::Work() {
  TSearchCallbacks callbacks;
  callbacks.Result = [this](const TSearchResult& result) {
    const std::lock_guard guard(Lock);
    Results.push_back(result);
    // The limit raises the same flag as Cancel, so the engine stops as if cancelled, and
    // ReachedLimit tells the two apart.
    if (Results.size() >= Limit) {
      ReachedLimit = true;
      Cancelled.store(true);
    }
  };
  // If the engine throws, the outcome stays soCancelled and the message goes into Failure.
  TSearchOutcome outcome = soCancelled;
  std::string failure;
  try {
    outcome = RunSearch(Asked, callbacks, &Cancelled).Outcome;
  } catch (const std::exception& error) {
    // A query the engine refuses, or a fault it found in its own answer: told, not a result.
    failure = error.what();
  }
  const std::lock_guard guard(Lock);
  Ended = outcome;
  Failure = std::move(failure);
  // Took is written under the lock before Done is set, so Seconds returns the frozen time from the
  // moment Finished turns true.
  Took = std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
  Done.store(true);
}
