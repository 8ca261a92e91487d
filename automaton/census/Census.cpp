#include "automaton/census/Census.h"

#include <algorithm>
#include <chrono>

#include "automaton/census/SoupSettle.h"
#include "automaton/kernels/Cores.h"

namespace {

// Soups a thread takes at a time: few enough that the threads end together, enough that they
// seldom wait for the lock.
constexpr std::uint64_t BatchSoups = 8;

}  // namespace

TSoupRun RunSoup(const TGridPattern& soup, const TCensusOptions& options,
                 const std::stop_token& stop) {
  TFreeSoupPlane plane;
  TObjectClassCache cache = SoupClassCache(options.Rule);
  return SettleSoup(plane, soup, options, cache, stop);
}

std::uint64_t TCensus::ObjectCount() const {
  std::uint64_t count = 0;
  for (const auto& [code, object] : Objects) {
    count += object.Count;
  }
  return count;
}

void TCensus::Add(const TCensus& other) {
  Settled += other.Settled;
  Exploded += other.Exploded;
  Unresolved += other.Unresolved;
  for (const auto& [code, object] : other.Objects) {
    const auto [place, isNew] = Objects.emplace(code, object);
    if (!isNew) {
      place->second.Count += object.Count;
    }
  }
}

void TCensus::Add(const TSoupRun& soup) {
  switch (soup.End) {
    case seSettled:
      ++Settled;
      break;
    case seExploded:
      ++Exploded;
      return;
    case seUnresolved:
      ++Unresolved;
      return;
  }
  for (const TObjectClass& c : soup.Objects) {
    TCensusObject& object = Objects[c.Code];
    if (object.Count == 0) {
      object = {c.Kind, c.Period, c.Dx, c.Dy, c.MinCells, 0};
    }
    ++object.Count;
  }
}

std::vector<std::pair<std::string, TCensusObject>> CensusByCount(const TCensus& census) {
  std::vector<std::pair<std::string, TCensusObject>> objects(census.Objects.begin(),
                                                             census.Objects.end());
  std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
    return ComesFirst(a.first, a.second, b.first, b.second);
  });
  return objects;
}

TCensus CensusRange(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
                    const std::stop_token& stop) {
  TCensus census;
  TFreeSoupPlane plane;
  TObjectClassCache cache = SoupClassCache(options.Rule);
  for (std::uint64_t soup = first; soup - first < count; ++soup) {
    const TSoupRun run =
        SettleSoup(plane, CensusSoup(options.Seed, soup, options.Density), options, cache, stop);
    if (stop.stop_requested()) {
      break;  // this soup was cut short
    }
    census.Add(run);
  }
  return census;
}

TCensusRun::TCensusRun(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
                       int threads)
    : Options(options), First(first), Count(count) {
  const int workers = ThreadsFor(threads);
  Working = workers;
  for (int thread = 0; thread < workers; ++thread) {
    Threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

TCensusRun::~TCensusRun() {
  Cancel();
}

void TCensusRun::Cancel() {
  for (std::jthread& thread : Threads) {
    thread.request_stop();
  }
  Wait();
}

void TCensusRun::Wait() {
  for (std::jthread& thread : Threads) {
    if (thread.joinable()) {
      thread.join();
    }
  }
}

std::uint64_t TCensusRun::SoupsDone() const {
  return Done.load();
}

bool TCensusRun::Finished() const {
  return Working.load() == 0;
}

TCensus TCensusRun::Result() const {
  const std::lock_guard<std::mutex> hold(Lock);
  return Counted;
}

// Soups are counted one at a time, so that the soups finished before a cancel stay counted
// and the progress moves soup by soup.
void TCensusRun::Work(const std::stop_token& stop) {
  TFreeSoupPlane plane;
  TObjectClassCache cache = SoupClassCache(Options.Rule);
  const std::uint64_t batches = (Count + BatchSoups - 1) / BatchSoups;
  for (std::uint64_t batch = NextBatch++; batch < batches && !stop.stop_requested();
       batch = NextBatch++) {
    const std::uint64_t end = std::min(Count, (batch + 1) * BatchSoups);
    for (std::uint64_t at = batch * BatchSoups; at < end; ++at) {
      const TSoupRun run = SettleSoup(plane, CensusSoup(Options.Seed, First + at, Options.Density),
                                      Options, cache, stop);
      if (stop.stop_requested()) {
        break;
      }
      {
        const std::lock_guard<std::mutex> hold(Lock);
        Counted.Add(run);
      }
      ++Done;
    }
  }
  --Working;
}
