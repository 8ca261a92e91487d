#pragma once

#include <cstdint>
#include <stop_token>

#include "automaton/census/Census.h"
#include "automaton/census/SoupSettle.h"

// A census's soups run on the calling thread, for tests and benchmarks to hold the threaded
// run against.

// One soup's cells under the options' rule and generations; the rule must make objects. Stops
// early, unresolved, when `stop` is requested.
inline TSoupRun RunSoup(const TGridPattern& soup, const TCensusOptions& options,
                        const std::stop_token& stop = {}) {
  TFreeSoupPlane plane;
  TObjectClassCache cache = SoupClassCache(options.Rule);
  return SettleSoup(plane, soup, options, cache, stop);
}

// Soups first … first + count − 1. When `stop` is requested it returns soon with the soups
// finished so far, a range from `first`.
inline TCensus CensusRange(const TCensusOptions& options, std::uint64_t first, std::uint64_t count,
                           const std::stop_token& stop = {}) {
  TCensus census;
  census.First = first;
  TFreeSoupPlane plane;
  TObjectClassCache cache = SoupClassCache(options.Rule);
  for (std::uint64_t soup = first; soup - first < count; ++soup) {
    const TSoupRun run = SettleSoup(plane, CensusSoup(options, soup), options, cache, stop);
    if (stop.stop_requested()) {
      break;  // this soup was cut short
    }
    census.Add(run);
  }
  return census;
}
