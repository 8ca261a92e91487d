#include "survey/ObjectsCsv.h"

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

std::string ObjectsCsvRow(const TBoardObject& object) {
  const TObjectClass& c = object.Class;
  const TGridCell topLeft = object.Cells.empty() ? TGridCell{} : object.Cells.front();
  std::string row = c.Code + ',' + std::string(ObjectKindName(c.Kind)) + ',';
  for (int value : {c.Period, c.Dx, c.Dy, c.MinCells, c.MaxCells}) {
    row += Number(value) + ',';
  }
  row += Number(c.Heat, std::chars_format::fixed, 3) + ',';
  row += Number(topLeft.X) + ',' + Number(topLeft.Y) + ',' + (object.ByWall ? '1' : '0');
  return row;
}

void WriteObjectsCsv(std::ostream& out, std::span<const TBoardObject> objects) {
  out << ObjectsCsvHeader << '\n';
  for (const TBoardObject& object : objects) {
    out << ObjectsCsvRow(object) << '\n';
  }
}
