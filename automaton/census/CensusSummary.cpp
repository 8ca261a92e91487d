#include "automaton/census/CensusSummary.h"

#include <algorithm>
#include <iterator>

TCensusSummary SummariseCensus(const TCensus& census, std::size_t rows) {
  TCensusSummary summary;
  static_cast<TSoupCounts&>(summary) = census;
  summary.Distinct = census.Objects.size();
  std::vector<const std::pair<const std::string, TCensusObject>*> objects;
  objects.reserve(census.Objects.size());
  for (const auto& entry : census.Objects) {
    summary.Objects += entry.second.Count;
    objects.push_back(&entry);
  }
  const auto before = [](const auto* a, const auto* b) {
    return ComesFirst(a->first, a->second, b->first, b->second);
  };
  const std::size_t kept = std::min(rows, objects.size());
  std::partial_sort(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(kept),
                    objects.end(), before);
  summary.Top.reserve(kept);
  std::transform(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(kept),
                 std::back_inserter(summary.Top), [](const auto* entry) { return *entry; });
  return summary;
}
