#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "automaton/census/Census.h"

// What a list shows of a census: how its soups ended and its most numerous objects, small
// however many objects the census holds.
struct TCensusSummary : TSoupCounts {
  std::uint64_t Objects = 0;  // every object counted, the whole that shares are of
  std::size_t Distinct = 0;   // distinct codes
  std::vector<std::pair<std::string, TCensusObject>> Top;  // the first of CensusByCount

  friend bool operator==(const TCensusSummary&, const TCensusSummary&) = default;
};

// The soups' counts and the `rows` most numerous objects, in CensusByCount's order, at the cost
// of one pass and a partial sort.
TCensusSummary SummariseCensus(const TCensus& census, std::size_t rows);
