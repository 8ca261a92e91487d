/*
 * Builds a list summary of a census: it copies the soup counts and totals, then partially sorts
 * the record places by ComesFirst, so that only the first `rows` are ordered and only those are
 * unpacked.
 */
#include "automaton/census/CensusSummary.h"

#include <algorithm>
#include <numeric>

TCensusSummary SummariseCensus(const TCensus& census, std::size_t rows) {
  TCensusSummary summary;
  static_cast<TSoupCounts&>(summary) = census;
  summary.Distinct = census.Objects.size();
  summary.Objects = census.ObjectCount();
  std::vector<std::size_t> places(census.Objects.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  const auto before = [&](std::size_t a, std::size_t b) { return ComesFirst(census, a, b); };
  // When rows is 0 or the census is empty, kept is 0 and Top stays empty.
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
