// The motions that the README states, held against the program. The figures are read from the
// README's own text, so a figure changed there is checked as it then stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "automaton/board/Step.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/history/BoardHistory.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/rle/Rle.h"
#include "automaton/survey/RuleSets.h"
#include "tests/support/Spaceships.h"
#include "view/MotionArrow.h"

// A displacement as the README writes it, for the failures.
void PrintTo(const TGridCell& cell, std::ostream* out) {
  *out << "(" << cell.X << ", " << cell.Y << ")";
}

namespace {

std::vector<std::string> ReadmeLines() {
  std::ifstream in(TRILIFE_README);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The README writes a minus as "−" (U+2212).
int Number(std::string text) {
  if (text.starts_with("−")) {
    text.replace(0, std::string("−").size(), "-");
  }
  return std::stoi(text);
}

// Every "(a, b)" of the text, in order.
std::vector<TGridCell> Pairs(const std::string& text) {
  static const std::regex pair(R"(\(((?:−)?\d+), ((?:−)?\d+)\))");
  std::vector<TGridCell> pairs;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator();
       ++it) {
    pairs.push_back({Number((*it)[1]), Number((*it)[2])});
  }
  return pairs;
}

// The first four bounds "LL, LU, EL, EU" of the text.
std::optional<TRuleBounds> RuleIn(const std::string& text) {
  static const std::regex rule(R"((\d), (\d), (\d), (\d))");
  std::smatch match;
  if (!std::regex_search(text, match, rule)) {
    return std::nullopt;
  }
  return TRuleBounds{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                     std::stoi(match[4])};
}

std::vector<std::string> Arrows(const std::string& text) {
  static const std::regex arrow("→|↗|↑|↖|←|↙|↓|↘");
  std::vector<std::string> arrows;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), arrow);
       it != std::sregex_iterator(); ++it) {
    arrows.push_back(it->str());
  }
  return arrows;
}

std::vector<TGridCell> Sorted(std::vector<TGridCell> cells) {
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

// The displacements of the ship's twelve images, as the program classifies them.
std::vector<TGridCell> ImageMotions(const TGridPattern& cells, const TRuleBounds& rule) {
  std::vector<TGridCell> motions;
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    const TObjectClass image = ClassifyObject(Transform(cells, symmetry), rule);
    motions.push_back({image.Dx, image.Dy});
  }
  return Sorted(motions);
}

// A displacement turned by every multiple of 60°: the symmetries' images of the move.
std::vector<TGridCell> Turns(TGridCell by) {
  std::vector<TGridCell> turns;
  for (int symmetry = 0; symmetry < 6; ++symmetry) {
    const TGridCell from = Transform(TGridCell{0, 0}, symmetry);
    const TGridCell to = Transform(by, symmetry);
    turns.push_back({to.X - from.X, to.Y - from.Y});
  }
  return Sorted(turns);
}

// A row of the table of spaceships, split at its bars.
struct TShipRow {
  std::string Ship, Rule, Period, PerPeriod, Arrows;
};

std::vector<TShipRow> ShipTable() {
  std::vector<TShipRow> rows;
  bool inTable = false;
  for (const std::string& line : ReadmeLines()) {
    if (line.starts_with("| Ship | Rule")) {
      inTable = true;
      continue;
    }
    if (!inTable || line.starts_with("|---")) {
      continue;
    }
    if (!line.starts_with("| ")) {
      break;
    }
    std::vector<std::string> cells;
    std::string rest = line.substr(2);
    for (std::size_t bar; (bar = rest.find(" | ")) != std::string::npos;) {
      cells.push_back(rest.substr(0, bar));
      rest = rest.substr(bar + 3);
    }
    cells.push_back(rest.substr(0, rest.rfind(" |")));
    if (cells.size() == 5) {
      rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
    } else {
      ADD_FAILURE() << "a row of the table of spaceships without five cells: " << line;
    }
  }
  return rows;
}

// The indented RLE after the README's line that offers the four-triangle ship to paste.
std::string ShipToPaste() {
  std::string text;
  bool after = false;
  for (const std::string& line : ReadmeLines()) {
    if (line.starts_with("The four-triangle ship, with its rule, to paste")) {
      after = true;
    } else if (after && line.starts_with("    ")) {
      text += line.substr(4) + "\n";
    } else if (after && !text.empty()) {
      break;
    }
  }
  return text;
}

TRlePattern Pasted(const std::string& text) {
  const auto read = ReadRle(text);
  if (const auto* error = std::get_if<TRleError>(&read)) {
    ADD_FAILURE() << RleErrorText(error->Kind) << "\n" << text;
    return {};
  }
  return std::get<TRlePattern>(read);
}

}  // namespace

// Each sentence that says how a coded spaceship moves: in the orientation its code decodes to,
// or up to a turn where it says which way it goes; with its speed where it gives one.
TEST(ReadmeMotions, TheCodedShipsMoveAsStated) {
  static const std::regex code(R"(`(xq\d+_[0-9a-z]+)`)");
  static const std::regex speed("(?:→|↗|↑|↖|←|↙|↓|↘) \\d*c(?:/\\d+)?");
  int checked = 0;
  for (const std::string& line : ReadmeLines()) {
    std::smatch found;
    if (!std::regex_search(line, found, code) || line.find(" moves ") == std::string::npos) {
      continue;
    }
    SCOPED_TRACE(line);
    const std::optional<TRuleBounds> rule = RuleIn(line);
    const std::vector<TGridCell> stated = Pairs(line);
    ASSERT_TRUE(rule.has_value()) << "no rule beside the motion";
    ASSERT_FALSE(stated.empty()) << "no displacement";
    const std::optional<TDecodedObject> ship = DecodeObjectCode(found[1].str());
    ASSERT_TRUE(ship.has_value());
    const TObjectClass moved = ClassifyObject(ship->Cells, *rule);
    ASSERT_EQ(moved.Kind, okSpaceship);
    EXPECT_EQ(moved.Period, ship->Period);
    if (line.find(" when it goes ") != std::string::npos) {
      const std::vector<TGridCell> images = ImageMotions(ship->Cells, *rule);
      EXPECT_NE(std::find(images.begin(), images.end(), stated.front()), images.end());
    } else {
      EXPECT_EQ(stated.front(), (TGridCell{moved.Dx, moved.Dy}));
    }
    std::smatch written;
    if (std::regex_search(line, written, speed)) {
      EXPECT_EQ(written.str(), MotionText(stated.front().X, stated.front().Y, moved.Period));
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the README states no coded ship's motion that this test can read";
}

// The table of spaceships: each row's period, displacements and arrows, for the four-triangle
// ship as the README gives it to paste and for the ship of period five.
TEST(ReadmeMotions, TheTableOfSpaceshipsIsWhatTheShipsDo) {
  const std::vector<TShipRow> rows = ShipTable();
  ASSERT_FALSE(rows.empty());
  for (const TShipRow& row : rows) {
    SCOPED_TRACE(row.Ship);
    const std::optional<TRuleBounds> rule = RuleIn(row.Rule);
    ASSERT_TRUE(rule.has_value());
    TGridPattern cells;
    int fewest = 0;
    int most = 0;
    if (row.Ship.starts_with("4 triangles")) {
      cells = LivingCells(Pasted(ShipToPaste()).Board);
      fewest = most = 4;
    } else if (row.Ship.starts_with("5 to 10 triangles")) {
      cells = PeriodFiveShip().Cells;
      fewest = 5;
      most = 10;
    } else {
      FAIL() << "a ship this test does not know";
    }
    const TObjectClass ship = ClassifyObject(cells, *rule);
    ASSERT_EQ(ship.Kind, okSpaceship);
    EXPECT_EQ(ship.Period, std::stoi(row.Period));
    EXPECT_EQ(ship.MinCells, fewest);
    EXPECT_EQ(ship.MaxCells, most);

    const std::vector<TGridCell> images = ImageMotions(cells, *rule);
    const std::vector<TGridCell> listed = Pairs(row.PerPeriod);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(images, Turns(listed.front()));
    if (listed.size() > 1) {
      EXPECT_EQ(Sorted(listed), images);
    }
    const std::vector<std::string> arrows = Arrows(row.Arrows);
    std::vector<std::string> drawn(images.size());
    std::transform(images.begin(), images.end(), drawn.begin(),
                   [](TGridCell by) { return std::string(MotionArrow(by.X, by.Y)); });
    std::vector<std::string> written = arrows;
    std::sort(written.begin(), written.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(written, drawn);
    for (std::size_t i = 0; i < listed.size() && listed.size() == arrows.size(); ++i) {
      EXPECT_EQ(arrows[i], MotionArrow(listed[i].X, listed[i].Y));
    }
  }
}

// Pasted, the four-triangle ship flies on the board as the fate header follows it: a motion of
// the table's period by one of its displacements.
TEST(ReadmeMotions, TheShipToPasteFliesOnTheBoard) {
  const std::string text = ShipToPaste();
  ASSERT_TRUE(text.starts_with("#CXRLE Pos=")) << text;
  const TRlePattern pasted = Pasted(text);
  ASSERT_TRUE(pasted.Bounds.has_value());
  const std::vector<TShipRow> rows = ShipTable();
  const auto row = std::find_if(rows.begin(), rows.end(), [](const TShipRow& r) {
    return r.Ship.starts_with("4 triangles");
  });
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(pasted.Bounds, RuleIn(row->Rule));

  TBoard board = pasted.Board;
  TBoardHistory history(board);
  for (int generation = 0; generation < 4; ++generation) {
    StepGeneration(board, *pasted.Bounds);
    history.RecordGeneration(board, *pasted.Bounds);
  }
  const TFate fate = history.Fate();
  ASSERT_EQ(fate.Kind, fkMoving);
  EXPECT_EQ(fate.Period, std::stoi(row->Period));
  const std::vector<TGridCell> listed = Pairs(row->PerPeriod);
  EXPECT_NE(std::find(listed.begin(), listed.end(), TGridCell{fate.Dx, fate.Dy}), listed.end());
}

// The rows of the four-triangle ship's rule say for which survival bounds it flies; every pair
// of them is tried.
TEST(ReadmeMotions, TheFourTriangleShipFliesUnderTheSurvivalBoundsStated) {
  const std::vector<TShipRow> rows = ShipTable();
  const auto row = std::find_if(rows.begin(), rows.end(), [](const TShipRow& r) {
    return r.Ship.starts_with("4 triangles");
  });
  ASSERT_NE(row, rows.end());
  static const std::regex births(R"(EmptyLower (\d), EmptyUpper (\d))");
  static const std::regex except(
      R"(flies except when LiveLower is (\d) and LiveUpper is at least (\d))");
  std::smatch birth;
  std::smatch unless;
  ASSERT_TRUE(std::regex_search(row->Rule, birth, births)) << row->Rule;
  ASSERT_TRUE(std::regex_search(row->Rule, unless, except)) << row->Rule;
  const TGridPattern ship = LivingCells(Pasted(ShipToPaste()).Board);
  for (int lower = 0; lower < BoundValues; ++lower) {
    for (int upper = 0; upper < BoundValues; ++upper) {
      const TRuleBounds rule{lower, upper, std::stoi(birth[1]), std::stoi(birth[2])};
      const bool flies = !(lower == std::stoi(unless[1]) && upper >= std::stoi(unless[2]));
      EXPECT_EQ(ClassifyObject(ship, rule).Kind == okSpaceship, flies)
          << "LiveLower " << lower << ", LiveUpper " << upper;
    }
  }
}
