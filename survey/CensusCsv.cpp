#include "survey/CensusCsv.h"

#include "survey/CsvNumber.h"
#include "survey/ObjectsCsv.h"

std::string CensusCsvRow(const std::string& code, const TCensusObject& object) {
  std::string row = code + ',' + std::string(ObjectKindName(object.Kind));
  for (const int value : {object.Period, object.Dx, object.Dy, object.Cells}) {
    row += ',' + CsvNumber(value);
  }
  return row + ',' + CsvNumber(object.Count);
}

void WriteCensusCsv(std::ostream& out, const TCensus& census) {
  out << CensusCsvHeader << '\n';
  for (const auto& [code, object] : CensusByCount(census)) {
    out << CensusCsvRow(code, object) << '\n';
  }
  out << ",exploded,,,,," << CsvNumber(census.Exploded) << '\n';
  out << ",unresolved,,,,," << CsvNumber(census.Unresolved) << '\n';
  out << ",settled,,,,," << CsvNumber(census.Settled) << '\n';
}
