/*
 * Turns rule summaries into CSV lines in the column order of AtlasCsvHeader: four bounds, five
 * counts, the optional median and the mean, each written by CsvNumber.
 */
#include "survey/AtlasCsv.h"

#include "survey/CsvNumber.h"

std::string AtlasCsvRow(const TRuleSummary& summary) {
  const TRuleBounds& rule = summary.Rule;
  std::string row;
  for (int value :
       {rule.LiveLower, rule.LiveUpper, rule.EmptyLower, rule.EmptyUpper, summary.DiesOut,
        summary.Still, summary.Periodic, summary.NoRepeat, summary.CommonPeriod}) {
    row += CsvNumber(value) + ",";
  }
  // Without a median the field stays empty, but its comma is still written, so every row keeps
  // eleven columns.
  if (summary.MedianGeneration != NoMedian) {
    row += CsvNumber(summary.MedianGeneration);
  }
  row += ',';
  row += CsvNumber(summary.MeanLiving, std::chars_format::fixed, 4);
  return row;
}

void WriteAtlasCsv(std::ostream& out, std::span<const TRuleSummary> atlas) {
  out << AtlasCsvHeader << '\n';
  for (const TRuleSummary& summary : atlas) {
    out << AtlasCsvRow(summary) << '\n';
  }
}
