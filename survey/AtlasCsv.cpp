#include "survey/AtlasCsv.h"

#include <array>
#include <charconv>

namespace {

template <typename... TFormat>
std::string Number(auto value, TFormat... format) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format...);
  return std::string(text.data(), result.ptr);
}

}  // namespace

std::string AtlasCsvRow(const TRuleSummary& summary) {
  const TRuleBounds& rule = summary.Rule;
  std::string row;
  for (int value :
       {rule.LiveLower, rule.LiveUpper, rule.EmptyLower, rule.EmptyUpper, summary.DiesOut,
        summary.Still, summary.Periodic, summary.NoRepeat, summary.CommonPeriod}) {
    row += Number(value) + ",";
  }
  if (summary.MedianGeneration != NoMedian) {
    row += Number(summary.MedianGeneration);
  }
  row += ',';
  row += Number(summary.MeanLiving, std::chars_format::fixed, 4);
  return row;
}

void WriteAtlasCsv(std::ostream& out, std::span<const TRuleSummary> atlas) {
  out << AtlasCsvHeader << '\n';
  for (const TRuleSummary& summary : atlas) {
    out << AtlasCsvRow(summary) << '\n';
  }
}
