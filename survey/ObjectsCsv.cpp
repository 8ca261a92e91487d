/*
 * Writes found objects as CSV, one row per object, with fields in ObjectsCsvHeader's order.
 * WriteObjectsCsv identifies each object under the rule and hands it to ObjectsCsvRow, which joins
 * the class's figures, top-left cell, wall flag, rule range and identity fields with commas. Every
 * number goes through CsvNumber, so rows read the same in any locale.
 */
#include "survey/ObjectsCsv.h"

#include <map>

#include "survey/CsvNumber.h"

namespace {

// An absent share is an empty field; a present one has three decimals, so 0.5 becomes 0.500.
std::string Share(const std::optional<double>& share) {
  return share ? CsvNumber(*share, std::chars_format::fixed, 3) : std::string();
}

std::string IdentityFields(const TIdentity& identity) {
  const bool cycle = HasCycle(identity.Class.Kind);
  std::string fields = SpeedText(identity.Speed) + ',';
  // Without a cycle this lone comma leaves both box fields empty: the speed's comma, this one and
  // the one before the mod give "speed,,,mod".
  fields += cycle ? CsvNumber(identity.Box.Width()) + ',' + CsvNumber(identity.Box.Height()) : ",";
  fields += ',' + CsvNumber(identity.Mod) + ',' + Share(identity.Volatility) + ',' +
            Share(identity.StrictVolatility) + ',';
  // A sorted map counts cells per own period, so periods come out ascending: cell periods 2, 1, 1
  // give "1:2;2:1".
  std::map<int, int> periods;
  for (const TCellPeriod& cell : identity.CellPeriods) {
    ++periods[cell.Period];
  }
  const char* separator = "";
  for (const auto& [period, count] : periods) {
    fields += separator + CsvNumber(period) + ':' + CsvNumber(count);
    separator = ";";
  }
  return fields;
}

}  // namespace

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

std::string ObjectsCsvRow(const TBoardObject& object, const TRuleBounds& rule,
                          const TIdentity& identity) {
  const TObjectClass& c = object.Class;
  // An object with no cells takes the default cell as its position instead of reading from an
  // empty list.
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
  // An object without a code gets an empty rules field; the comma before it still keeps the
  // column.
  if (!c.Code.empty()) {
    row += RulesField(ObjectRuleRange(object.Cells, rule, c));
  }
  return row + ',' + IdentityFields(identity);
}

void WriteObjectsCsv(std::ostream& out, std::span<const TBoardObject> objects,
                     const TRuleBounds& rule) {
  out << ObjectsCsvHeader << '\n';
  for (const TBoardObject& object : objects) {
    out << ObjectsCsvRow(object, rule, IdentifyClassified(object.Cells, object.Class, rule))
        << '\n';
  }
}
