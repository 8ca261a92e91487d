#include "automaton/census/CensusSummary.h"

#include <algorithm>
#include <numeric>

TCensusSummary SummariseCensus(const TCensus& census, std::size_t rows) {
  TCensusSummary summary;
  summary.Settled = census.Settled;
  summary.Exploded = census.Exploded;
  summary.Unresolved = census.Unresolved;
  summary.Distinct = census.Objects.size();
  summary.Objects = census.ObjectCount();
  // The most numerous first, then by code, as CensusByCount orders them; the codes are looked
  // at only where the counts are equal.
  std::vector<std::size_t> places(census.Objects.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  const auto before = [&](std::size_t a, std::size_t b) {
    const std::uint64_t countA = census.Objects.CountAt(a);
    const std::uint64_t countB = census.Objects.CountAt(b);
    return countA != countB ? countA > countB : census.Objects.CodeAt(a) < census.Objects.CodeAt(b);
  };
  const std::size_t kept = std::min(rows, places.size());
  std::partial_sort(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(kept),
                    places.end(), before);
  summary.Top.reserve(kept);
  for (std::size_t row = 0; row < kept; ++row) {
    summary.Top.emplace_back(census.Objects.CodeAt(places[row]),
                             census.Objects.ObjectAt(places[row]));
  }
  return summary;
}
