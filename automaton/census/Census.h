#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"

// A census runs many random soups of a rule on the free plane until each settles into objects
// that no longer act on each other, and counts those objects by their codes.

// A soup is a patch of SoupSide × SoupSide index pairs: the grid cells 0 ≤ x < 2 × SoupSide,
// 0 ≤ y < SoupSide, each alive with chance one in Density.
inline constexpr int SoupSide = 16;

struct TCensusOptions {
  TRuleBounds Rule;
  std::uint64_t Seed = 1;
  int Density = 2;         // one triangle in Density alive, 1 … 10
  int Generations = 2000;  // G: a soup not settled by then is unresolved
};

// Soup `soup` of the census with this seed: fixed by the two numbers and the density alone, on
// every machine and however the soups are shared among threads.
TGridPattern CensusSoup(std::uint64_t seed, std::uint64_t soup, int density);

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

// Runs one soup's cells under the options' rule and generations; the rule must make objects.
// Stops early, unresolved, when `stop` is requested.
TSoupRun RunSoup(const TGridPattern& soup, const TCensusOptions& options,
                 const std::stop_token& stop = {});

// One distinct object of a census.
struct TCensusObject {
  TObjectKind Kind = okStill;
  int Period = 1;
  int Dx = 0;  // per period, in grid units, for a spaceship
  int Dy = 0;
  int Cells = 0;  // the fewest living cells over its cycle
  std::uint64_t Count = 0;

  friend bool operator==(const TCensusObject&, const TCensusObject&) = default;
};

// How the soups of a census ended.
struct TSoupCounts {
  std::uint64_t Settled = 0;
  std::uint64_t Exploded = 0;
  std::uint64_t Unresolved = 0;

  std::uint64_t Soups() const { return Settled + Exploded + Unresolved; }
  friend bool operator==(const TSoupCounts&, const TSoupCounts&) = default;
};

struct TCensus : TSoupCounts {
  std::map<std::string, TCensusObject> Objects;  // by code

  std::uint64_t ObjectCount() const;
  // Adds the counts of a census of other soups: censuses of disjoint soup ranges add up to
  // the census of their union.
  void Add(const TCensus& other);
  void Add(const TSoupRun& soup);

  friend bool operator==(const TCensus&, const TCensus&) = default;
};

// The order of a census's objects: the most numerous first, then by code.
inline bool ComesFirst(const std::string& code, const TCensusObject& object,
                       const std::string& otherCode, const TCensusObject& other) {
  return object.Count != other.Count ? object.Count > other.Count : code < otherCode;
}

// The objects of a census in that order.
std::vector<std::pair<std::string, TCensusObject>> CensusByCount(const TCensus& census);

// Soups first … first + count − 1 on the calling thread. When `stop` is requested it returns
// soon with the soups finished so far.
TCensus CensusRange(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
                    const std::stop_token& stop = {});

// A census of soups first … first + count − 1 on threads of its own (0: every core), started by
// the constructor; the rule must make objects (RuleMakesObjects). Soups are handed out in small
// batches in index order and every soup is counted once, so the finished census is the same on
// any number of threads. The readers are safe to call from any other thread while it runs.
class TCensusRun {
 public:
  TCensusRun(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
             int threads = 0);
  ~TCensusRun();  // cancels and waits for the threads

  TCensusRun(const TCensusRun&) = delete;
  TCensusRun& operator=(const TCensusRun&) = delete;

  // Stops the threads and returns once they have stopped, within 50 ms; the soups finished
  // stay counted.
  void Cancel();
  void Wait();  // returns once every soup is done

  std::uint64_t SoupsDone() const;
  bool Finished() const;   // done, or cancelled, with every thread stopped
  TCensus Result() const;  // the soups finished so far

 private:
  void Work(const std::stop_token& stop);

  TCensusOptions Options;
  std::uint64_t First;
  std::uint64_t Count;
  std::atomic<std::uint64_t> NextBatch{0};
  std::atomic<std::uint64_t> Done{0};
  std::atomic<int> Working{0};
  mutable std::mutex Lock;
  TCensus Counted;                    // under Lock
  std::vector<std::jthread> Threads;  // last, so that they stop before the rest goes
};
