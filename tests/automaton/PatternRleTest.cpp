#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "automaton/grid/GridCentre.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/rle/Rle.h"

namespace {

struct TPatternCase {
  const char* Name;
  TGridPattern Cells;
};

TGridPattern WholeRow(int y) {
  TGridPattern cells;
  for (int x = 0; x < BoardGridWidth; ++x) {
    cells.push_back({x, y});
  }
  return cells;
}

std::vector<TPatternCase> PatternCases() {
  std::vector<TPatternCase> cases = {
      {"a ▼ that centres as it is", {{0, 0}}},
      {"a ▲ that the centring alone would turn over", {{1, 0}}},
      {"a pair in the bottom-right corner", {{54, 27}, {55, 27}}},
      {"two rows apart, odd width", {{10, 4}, {11, 4}, {12, 4}, {10, 6}}},
      {"a whole row: no room to the side, so it moves up", WholeRow(3)},
      {"the grid's two far corners", {{0, 0}, {55, 27}}},
      {"a whole column pair", {}},
  };
  for (int y = 0; y < BoardGridHeight; ++y) {
    cases.back().Cells.push_back({31, y});
    cases.back().Cells.push_back({32, y});
  }
  return cases;
}

TGridPattern Moved(const TGridPattern& cells, int dx, int dy) {
  TGridPattern moved;
  for (const TGridCell& cell : cells) {
    moved.push_back({cell.X + dx, cell.Y + dy});
  }
  return moved;
}

}  // namespace

// Pasted back, a pattern lands at the grid's centre (within one step of where the reader
// centres a box of its size), moved by a translation that keeps every triangle's orientation.
TEST(WritePatternRle, PastesBackAtTheCentreTheSameWayUp) {
  const TRuleBounds bounds{0, 1, 2, 3};
  for (const TPatternCase& pattern : PatternCases()) {
    SCOPED_TRACE(pattern.Name);
    const std::string text = WritePatternRle(pattern.Cells, bounds, "trilife, 振動子");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), std::size_t{RleMaxLine}) << line;
    }
    const auto read = ReadRle(text);
    ASSERT_TRUE(std::holds_alternative<TRlePattern>(read)) << text;
    const TRlePattern& pasted = std::get<TRlePattern>(read);
    ASSERT_TRUE(pasted.Bounds.has_value());
    EXPECT_EQ(*pasted.Bounds, bounds);

    const TGridPattern cells = LivingCells(pasted.Board);
    ASSERT_EQ(cells.size(), pattern.Cells.size()) << text;
    const int dx = cells.front().X - pattern.Cells.front().X;
    const int dy = cells.front().Y - pattern.Cells.front().Y;
    EXPECT_EQ((dx + dy) % 2, 0) << "the triangles were turned over";
    EXPECT_EQ(cells, Moved(pattern.Cells, dx, dy)) << text;

    const auto [left, right] = std::minmax_element(
        cells.begin(), cells.end(), [](TGridCell a, TGridCell b) { return a.X < b.X; });
    const int width = right->X - left->X + 1;
    const int height = cells.back().Y - cells.front().Y + 1;
    const int offCentre = std::abs(left->X - (BoardGridWidth / 2 - width / 2)) +
                          std::abs(cells.front().Y - (BoardGridHeight / 2 - height / 2));
    EXPECT_LE(offCentre, 1) << text;
  }
}

// The board's own centring (placing an object) puts a pattern where its RLE pastes back, also
// one that lies off the grid, as a code reads back.
TEST(CentredOnGrid, IsWhereAWrittenPatternPastesBack) {
  std::vector<TPatternCase> cases = PatternCases();
  cases.push_back({"a pair off the grid", {{-7, -5}, {-6, -5}}});
  for (const TPatternCase& pattern : cases) {
    SCOPED_TRACE(pattern.Name);
    const auto read = ReadRle(WritePatternRle(pattern.Cells, TRuleBounds{}, ""));
    ASSERT_TRUE(std::holds_alternative<TRlePattern>(read));
    EXPECT_EQ(CentredOnGrid(pattern.Cells), LivingCells(std::get<TRlePattern>(read).Board));
  }
}

// Other programs read "#CXRLE" only as the first line, and the browser viewer puts every box's
// top-left on a ▼ whatever the line says: so the line comes first, and the box starts on a ▼,
// where a reader that ignores the position runs the pattern the same way up as well.
TEST(WritePatternRle, StartsWithThePositionAndABoxOnADownTriangle) {
  std::vector<TPatternCase> cases = PatternCases();
  // No room for a column before it: an empty row goes first.
  cases.push_back({"a ▲ at the left of a pattern as wide as the grid", {{0, 1}, {55, 2}}});
  cases.push_back({"a ▲ top-left two rows down", {{5, 2}, {4, 3}, {8, 4}}});
  for (const TPatternCase& pattern : cases) {
    for (const TRuleNotation notation : {rnNeighbourhood, rnTriangular}) {
      SCOPED_TRACE(pattern.Name);
      const std::string text = WritePatternRle(pattern.Cells, TRuleBounds{}, "a comment", notation);
      ASSERT_TRUE(text.starts_with("#CXRLE Pos=")) << text;
      int x = 0;
      int y = 0;
      ASSERT_EQ(std::sscanf(text.c_str(), "#CXRLE Pos=%d,%d\n", &x, &y), 2) << text;
      EXPECT_EQ((x + BoardGridWidth / 2 + y + BoardGridHeight / 2) % 2, 0)
          << "the box starts on a ▲\n"
          << text;

      // Read as the viewer reads it: the box's top-left on the ▼ at (0, 0).
      std::string viewer = text;
      viewer.replace(0, viewer.find('\n'), "#CXRLE Pos=-28,-14");
      const auto read = ReadRle(viewer);
      ASSERT_TRUE(std::holds_alternative<TRlePattern>(read)) << viewer;
      const TGridPattern cells = LivingCells(std::get<TRlePattern>(read).Board);
      ASSERT_EQ(cells.size(), pattern.Cells.size()) << viewer;
      const int dx = cells.front().X - pattern.Cells.front().X;
      const int dy = cells.front().Y - pattern.Cells.front().Y;
      EXPECT_EQ((dx + dy) % 2, 0) << "the triangles were turned over\n" << viewer;
      EXPECT_EQ(cells, Moved(pattern.Cells, dx, dy)) << viewer;
    }
  }
}

TEST(WritePatternRle, WritesTheBoxAndItsRunsCompactly) {
  EXPECT_EQ(WritePatternRle({{12, 8}, {13, 8}, {14, 8}, {12, 10}}, TRuleBounds{}, "a hook"),
            "#CXRLE Pos=-1,-1\n"
            "#C a hook\n"
            "x = 3, y = 3, rule = R2,C2,S2-3,B2-3,N@055880L:P56,28\n"
            "3o2$o!\n");
  // Centred as the reader would, the ▲ at (1, 0) would become the ▼ at (28, 14); one step
  // to the left it stays a ▲, and the box takes the ▼ before it.
  EXPECT_EQ(WritePatternRle({{1, 0}}, TRuleBounds{}, "one"),
            "#CXRLE Pos=-2,0\n#C one\nx = 2, y = 1, rule = R2,C2,S2-3,B2-3,N@055880L:P56,28\n"
            "bo!\n");
  EXPECT_EQ(WritePatternRle({{1, 0}, {1, 1}}, TRuleBounds{2, 4, 2, 3}, "two", rnTriangular),
            "#CXRLE Pos=-1,-1\n#C two\nx = 2, y = 2, rule = B2/S23LI:P56,28\nbo$bo!\n");
  const std::string empty = WritePatternRle({}, TRuleBounds{}, "none");
  EXPECT_NE(empty.find("x = 0, y = 0, rule = "), std::string::npos) << empty;
  const auto read = ReadRle(empty);
  ASSERT_TRUE(std::holds_alternative<TRlePattern>(read));
  EXPECT_TRUE(LivingCells(std::get<TRlePattern>(read).Board).empty());
}
