#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include <tuple>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/census/CensusObjects.h"
#include "automaton/census/CensusSoup.h"
#include "automaton/census/SoupSymmetry.h"
#include "automaton/grid/GridCell.h"
#include "automaton/kernels/Workers.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"

// A census runs many random soups of a rule on the free plane until each settles into objects
// that no longer act on each other, and counts those objects by their codes.

struct TCensusOptions {
  TRuleBounds Rule;
  std::uint64_t Seed = 1;
  int Density = 2;         // one triangle in Density alive, 1 … 10
  int Generations = 2000;  // G: a soup not settled by then is unresolved
  TSoupSymmetry Symmetry = ssC1;
};

// What makes two censuses one: the live-neighbour counts the rule admits (bounds that admit the
// same counts are one rule: (2, 7) and (2, 9) both admit 2 to 6), the density and the symmetry.
struct TCensusKey {
  unsigned Stays = 0;  // a bit for each count 0 … 6 at which a live triangle stays
  unsigned Born = 0;   // and an empty one is born
  int Density = 2;
  TSoupSymmetry Symmetry = ssC1;

  friend bool operator==(const TCensusKey&, const TCensusKey&) = default;
  friend bool operator<(const TCensusKey& a, const TCensusKey& b) {
    return std::tie(a.Stays, a.Born, a.Density, a.Symmetry) <
           std::tie(b.Stays, b.Born, b.Density, b.Symmetry);
  }
};

TCensusKey CensusKeyOf(const TRuleBounds& rule, int density, TSoupSymmetry symmetry);
TCensusKey CensusKeyOf(const TCensusOptions& options);

enum TSoupEnd {
  seSettled,     // only still lifes, oscillators and spaceships are left, apart
  seExploded,    // grew past the census's bound of cells or extent
  seUnresolved,  // neither within the generations
};

// One soup's run: how it ended and, when it settled, every object it left (spaceships that
// flew off included), each classified alone on the free plane. A spaceship's displacement is
// that of the phase and orientation its code decodes to, so that one code has one.
struct TSoupRun {
  TSoupEnd End = seUnresolved;
  std::vector<TObjectClass> Objects;
};

// How the soups of a census ended.
struct TSoupCounts {
  std::uint64_t Settled = 0;
  std::uint64_t Exploded = 0;
  std::uint64_t Unresolved = 0;

  std::uint64_t Soups() const { return Settled + Exploded + Unresolved; }
  friend bool operator==(const TSoupCounts&, const TSoupCounts&) = default;
};

// The census of the soups First … First + Soups() − 1, a range with no gap.
struct TCensus : TSoupCounts {
  std::uint64_t First = 0;
  TCensusObjects Objects;  // by code
  // The smallest numbers of the soups that exploded and that stayed unresolved, as an object's
  // sample soups are kept.
  std::vector<std::uint64_t> ExplodedSamples;
  std::vector<std::uint64_t> UnresolvedSamples;

  std::uint64_t End() const { return First + Soups(); }  // the first soup after the range
  std::uint64_t ObjectCount() const;
  // Adds the census of the range just before or just after this one (or of any range when
  // either is empty): the census of the joined range. Throws std::invalid_argument when the
  // ranges do not meet.
  void Add(const TCensus& other);
  // Counts the run of the soup End(), the next one of the range.
  void Add(const TSoupRun& soup);

  friend bool operator==(const TCensus&, const TCensus&) = default;
};

// The order of a census's objects: the most numerous first, then by code.
inline bool ComesFirst(std::uint64_t count, std::string_view code, std::uint64_t otherCount,
                       std::string_view otherCode) {
  return count != otherCount ? count > otherCount : code < otherCode;
}
inline bool ComesFirst(const std::string& code, const TCensusObject& object,
                       const std::string& otherCode, const TCensusObject& other) {
  return ComesFirst(object.Count, code, other.Count, otherCode);
}
// The same for two places in census.Objects.
bool ComesFirst(const TCensus& census, std::size_t at, std::size_t other);

// The objects of a census in that order.
std::vector<std::pair<std::string, TCensusObject>> CensusByCount(const TCensus& census);
// The same as places in census.Objects, for a census too large to copy.
std::vector<std::size_t> CensusOrder(const TCensus& census);

// A census of soups on threads of its own (0: every core), started by the constructor; the rule
// must make objects (RuleMakesObjects). Soups are handed out in small batches in index order,
// and a batch is counted once every batch before it is, so the census is always the longest
// run of finished soups from the first, the same on any number of threads.
// The readers are safe to call from any other thread while it runs.
class TCensusRun {
 public:
  // Soups first … first + count − 1.
  TCensusRun(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
             int threads = 0);
  // Carries on `start` (a census of the same options) with its next `count` soups.
  TCensusRun(const TCensusOptions& options, TCensus start, std::uint64_t count, int threads = 0);
  ~TCensusRun();  // stops at once and waits for the threads

  TCensusRun(const TCensusRun&) = delete;
  TCensusRun& operator=(const TCensusRun&) = delete;

  // Starts no more soups, lets those in flight finish and returns once the threads have
  // stopped, soon after (a soup takes milliseconds): the census keeps the longest run of
  // finished soups from the first.
  void Cancel();
  void Wait();  // returns once every soup is done, or the run was cancelled

  std::uint64_t SoupsDone() const;  // finished, whether counted yet or not: for progress
  bool Finished() const;            // done, or cancelled, with every thread stopped
  TCensus Result() const;           // the longest run of finished soups from the first
  TCensus TakeResult();             // the same moved out, once Finished()

 private:
  void Start(int threads);
  void Work(const std::stop_token& stop);
  void Counts(std::uint64_t batch, std::vector<TSoupRun> runs, bool whole);

  TCensusOptions Options;
  std::uint64_t First;
  std::uint64_t Count;
  std::atomic<std::uint64_t> NextBatch{0};
  std::atomic<std::uint64_t> Done{0};
  std::atomic<bool> Stopping{false};
  mutable std::mutex Lock;
  TCensus Counted;                                         // under Lock, as the following
  std::uint64_t NextCounted = 0;                           // the batch that Counted waits for
  std::map<std::uint64_t, std::vector<TSoupRun>> Waiting;  // finished batches after it
  std::uint64_t CutBatch = UINT64_MAX;  // the first batch cut short, past which nothing counts
  TWorkers Threads;                     // last, so that they stop before the rest goes
};
