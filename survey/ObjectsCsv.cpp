#include "survey/ObjectsCsv.h"

#include "survey/CsvNumber.h"

std::string_view ObjectKindName(TObjectKind kind) {
  switch (kind) {
    case okStill:
      return "still";
    case okOscillator:
      return "oscillator";
    case okSpaceship:
      return "spaceship";
    case okDies:
      return "dies";
    case okGrows:
      return "grows";
    case okNoRepeat:
      break;
  }
  return "no_repeat";
}

std::string RulesField(const TRuleRange& range) {
  return range.Text() + ' ' + CsvNumber(static_cast<int>(range.Rules().size())) + " rules";
}

std::string ObjectsCsvRow(const TBoardObject& object, const TRuleBounds& rule) {
  const TObjectClass& c = object.Class;
  const TGridCell topLeft = object.Cells.empty() ? TGridCell{} : object.Cells.front();
  std::string row = c.Code + ',' + std::string(ObjectKindName(c.Kind)) + ',';
  if (HasCycle(c.Kind)) {
    for (int value : {c.Period, c.Dx, c.Dy, c.MinCells, c.MaxCells}) {
      row += CsvNumber(value) + ',';
    }
    row += CsvNumber(c.Heat, std::chars_format::fixed, 3) + ',';
  } else {
    row += ",,,,,,";  // no cycle: no period, motion, cells over it or heat
  }
  row += CsvNumber(topLeft.X) + ',' + CsvNumber(topLeft.Y) + ',' + (object.ByWall ? '1' : '0');
  row += ',';
  if (!c.Code.empty()) {
    row += RulesField(ObjectRuleRange(object.Cells, rule, c));
  }
  return row;
}

void WriteObjectsCsv(std::ostream& out, std::span<const TBoardObject> objects,
                     const TRuleBounds& rule) {
  out << ObjectsCsvHeader << '\n';
  for (const TBoardObject& object : objects) {
    out << ObjectsCsvRow(object, rule) << '\n';
  }
}
