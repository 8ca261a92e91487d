/*
 * Keys, merges and fills censuses of numbered soups, and runs them on worker threads. Each worker
 * claims batches of BatchSoups soups from a shared counter, settles each soup and hands the batch
 * to Counts. Counts holds finished batches in Waiting until all earlier ones are in, so the census
 * under Lock always covers one unbroken range of soup numbers. Stopping, or the stop token, cuts a
 * batch short, and no batch after the earliest cut one is counted.
 */
#include "automaton/census/Census.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "automaton/census/SoupSettle.h"
#include "automaton/kernels/Cores.h"

namespace {

// Soups a thread takes at a time: few enough that the threads end together, enough that they
// seldom wait for the lock.
constexpr std::uint64_t BatchSoups = 8;

// Sets bit k for each live count k in 0 … 6 with lower <= k < upper: bounds 2 and 4 admit 2 and 3,
// giving 0b1100 = 12. An empty range gives 0.
unsigned CountSet(int lower, int upper) {
  const TCountRange counts = AdmittedCounts(lower, upper);
  unsigned set = 0;
  for (std::int64_t count = counts.First; count <= counts.Last; ++count) {
    set |= 1u << static_cast<unsigned>(count);
  }
  return set;
}

}  // namespace

// Rules that admit the same counts get equal keys, even when their bounds differ beyond 0 … 6, as
// upper bounds of 7 and 100 do.
TCensusKey CensusKeyOf(const TRuleBounds& rule, int density, TSoupSymmetry symmetry) {
  return {CountSet(rule.LiveLower, rule.LiveUpper), CountSet(rule.EmptyLower, rule.EmptyUpper),
          density, symmetry};
}

TCensusKey CensusKeyOf(const TCensusOptions& options) {
  return CensusKeyOf(options.Rule, options.Density, options.Symmetry);
}

std::uint64_t TCensus::ObjectCount() const {
  std::uint64_t count = 0;
  for (std::size_t at = 0; at < Objects.size(); ++at) {
    count += Objects.CountAt(at);
  }
  return count;
}

// The other census must end where this one begins or begin where this one ends. An empty side is
// absorbed, and a gap or overlap throws before anything changes.
void TCensus::Add(const TCensus& other) {
  if (other.Soups() == 0) {
    return;
  }
  if (Soups() != 0 && other.First != End() && other.End() != First) {
    throw std::invalid_argument("censuses of soup ranges that do not meet cannot be added");
  }
  if (Soups() == 0 || other.End() == First) {
    First = other.First;  // the other range comes first
  }
  Settled += other.Settled;
  Exploded += other.Exploded;
  Unresolved += other.Unresolved;
  ExplodedSamples = MergedSamples(ExplodedSamples, other.ExplodedSamples);
  UnresolvedSamples = MergedSamples(UnresolvedSamples, other.UnresolvedSamples);
  other.Objects.ForEach(
      [&](const std::string& code, const TCensusObject& object) { Objects.Add(code, object); });
}

// The soup is numbered End(), read before any tally changes, so soups must be added in order. Only
// settled soups add objects; exploded and unresolved ones each keep at most SampleSoups numbers.
void TCensus::Add(const TSoupRun& soup) {
  const std::uint64_t number = End();
  switch (soup.End) {
    case seSettled:
      ++Settled;
      break;
    case seExploded:
      ++Exploded;
      if (ExplodedSamples.size() < SampleSoups) {
        ExplodedSamples.push_back(number);  // after every soup of the range so far
      }
      return;
    case seUnresolved:
      ++Unresolved;
      if (UnresolvedSamples.size() < SampleSoups) {
        UnresolvedSamples.push_back(number);
      }
      return;
  }
  // Each object class of a settled soup is entered once, carrying this soup's number.
  for (const TObjectClass& c : soup.Objects) {
    Objects.Add(c.Code, {c.Kind, c.Period, c.Dx, c.Dy, c.MinCells, 1, {number}});
  }
}

// Higher counts come first, and ties fall to ascending code, so the order is total and repeatable.
bool ComesFirst(const TCensus& census, std::size_t at, std::size_t other) {
  const std::uint64_t count = census.Objects.CountAt(at);
  const std::uint64_t otherCount = census.Objects.CountAt(other);
  // The codes are unpacked only for equal counts.
  return count != otherCount ? count > otherCount
                             : census.Objects.CodeAt(at) < census.Objects.CodeAt(other);
}

// Indexes are sorted rather than entries, so a code is unpacked only where two counts tie.
std::vector<std::size_t> CensusOrder(const TCensus& census) {
  std::vector<std::size_t> order(census.Objects.size());
  for (std::size_t at = 0; at < order.size(); ++at) {
    order[at] = at;
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return ComesFirst(census, a, b); });
  return order;
}

std::vector<std::pair<std::string, TCensusObject>> CensusByCount(const TCensus& census) {
  const std::vector<std::size_t> order = CensusOrder(census);
  std::vector<std::pair<std::string, TCensusObject>> objects(order.size());
  std::transform(order.begin(), order.end(), objects.begin(), [&](std::size_t at) {
    return std::pair{census.Objects.CodeAt(at), census.Objects.ObjectAt(at)};
  });
  return objects;
}

TCensusRun::TCensusRun(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
                       int threads)
    : Options(options), First(first), Count(count) {
  Counted.First = first;
  Start(threads);
}

// The new soups are numbered from where `start` ends and are added to it.
TCensusRun::TCensusRun(const TCensusOptions& options, TCensus start, std::uint64_t count,
                       int threads)
    : Options(options), First(start.End()), Count(count), Counted(std::move(start)) {
  Start(threads);
}

void TCensusRun::Start(int threads) {
  Threads.Start(ThreadsFor(threads), [this](const std::stop_token& stop) { Work(stop); });
}

TCensusRun::~TCensusRun() {
  Threads.Cancel();
}

// Stopping lets each worker finish the soup in hand and quit at its next check; Wait then blocks
// until all have returned.
void TCensusRun::Cancel() {
  Stopping = true;
  Threads.Wait();
}

void TCensusRun::Wait() {
  Threads.Wait();
}

std::uint64_t TCensusRun::SoupsDone() const {
  return Done.load();
}

bool TCensusRun::Finished() const {
  return Threads.Finished();
}

TCensus TCensusRun::Result() const {
  const std::lock_guard<std::mutex> hold(Lock);
  return Counted;
}

// Waiting first means no Counts call can come after Counted is moved out.
TCensus TCensusRun::TakeResult() {
  Wait();
  const std::lock_guard<std::mutex> hold(Lock);
  return std::move(Counted);
}

// A batch is counted once those before it are, so that the census stays a range; a batch cut
// short is counted as far as it went, and nothing after it.
void TCensusRun::Counts(std::uint64_t batch, std::vector<TSoupRun> runs, bool whole) {
  const std::lock_guard<std::mutex> hold(Lock);
  // A cut batch lowers CutBatch: batches up to and including it are still counted, and none after
  // it, even one that arrives whole.
  if (!whole) {
    CutBatch = std::min(CutBatch, batch);
  }
  Waiting.emplace(batch, std::move(runs));
  // Batches are counted strictly from NextCounted. If batch 2 arrives before batch 1, it waits in
  // Waiting until batch 1 comes, and then both are counted in that one call.
  for (auto next = Waiting.find(NextCounted); next != Waiting.end() && NextCounted <= CutBatch;
       next = Waiting.find(NextCounted)) {
    for (const TSoupRun& run : next->second) {
      Counted.Add(run);
    }
    Waiting.erase(next);
    ++NextCounted;
  }
}

// A soup cut short by the stop token is dropped; one in flight when Cancel comes is finished.
void TCensusRun::Work(const std::stop_token& stop) {
  // The plane and the class cache belong to this worker alone.
  TFreeSoupPlane plane;
  TObjectClassCache cache = SoupClassCache(Options.Rule);
  // Rounds up: a Count of 20 gives three batches, soups 0–7, 8–15 and 16–19.
  const std::uint64_t batches = (Count + BatchSoups - 1) / BatchSoups;
  for (std::uint64_t batch = NextBatch++;
       batch < batches && !stop.stop_requested() && !Stopping.load(); batch = NextBatch++) {
    const std::uint64_t end = std::min(Count, (batch + 1) * BatchSoups);
    std::vector<TSoupRun> runs;
    runs.reserve(BatchSoups);
    bool whole = true;
    for (std::uint64_t at = batch * BatchSoups; at < end; ++at) {
      if (Stopping.load()) {
        whole = false;
        break;
      }
      // Soup numbers are absolute, First + at, so a continued census draws soups after those it
      // already holds.
      TSoupRun run = SettleSoup(plane, CensusSoup(Options, First + at), Options, cache, stop);
      // Checked after SettleSoup, since its result may be incomplete once a stop was requested.
      if (stop.stop_requested()) {
        whole = false;
        break;
      }
      runs.push_back(std::move(run));
      // Done counts finished soups for progress; it can run ahead of the census, which may still
      // be holding the batch in Waiting.
      ++Done;
    }
    // A cut batch is handed on even when it is empty, so that CutBatch learns where counting must
    // end.
    Counts(batch, std::move(runs), whole);
  }
}
