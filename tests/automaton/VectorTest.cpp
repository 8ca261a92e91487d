#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "automaton/board/Step.h"
#include "tests/automaton/BoardVectors.h"
#include "tests/support/BoardChecks.h"

namespace {

std::string Describe(const TPlane& plane, int row) {
  std::string line;
  for (int col = 0; col < BoardSize; ++col) {
    line += CellSymbol(plane[CellIndex(col, row)]);
  }
  return line;
}

class BoardVectorTest : public testing::TestWithParam<std::string> {};

// Boards computed apart from this program (tests/data/README.md says how): after the given
// number of generations every cell of both layers must match, and the next planes hold the
// same interior with untouched rings.
TEST_P(BoardVectorTest, MatchesTheIndependentlyComputedBoard) {
  const TBoardVector vector =
      ReadBoardVector(std::string(TRILIFE_TEST_DATA_DIR) + "/" + GetParam());
  ASSERT_GT(vector.Generations, 0);
  TBoard board = vector.Start;
  for (int generation = 0; generation < vector.Generations; ++generation) {
    StepGeneration(board, vector.Bounds);
  }
  for (int row = 0; row < BoardSize; ++row) {
    EXPECT_EQ(Describe(board.CurDown, row), Describe(vector.End.CurDown, row))
        << "down row " << row;
    EXPECT_EQ(Describe(board.CurUp, row), Describe(vector.End.CurUp, row)) << "up row " << row;
  }
  for (int col = 0; col < BoardSize; ++col) {
    for (int row = 0; row < BoardSize; ++row) {
      const int at = CellIndex(col, row);
      const TCellState down = IsInterior(col, row) ? board.CurDown[at] : csBorder;
      const TCellState up = IsInterior(col, row) ? board.CurUp[at] : csBorder;
      ASSERT_EQ(board.NextDown[at], down) << col << ", " << row;
      ASSERT_EQ(board.NextUp[at], up) << col << ", " << row;
    }
  }
  EXPECT_EQ(board_checks::InvariantViolation(board), "");
}

INSTANTIATE_TEST_SUITE_P(Vectors, BoardVectorTest,
                         testing::Values("default-1.txt", "default-25.txt", "out-of-range.txt",
                                         "s1-5-b3-5.txt", "wide-bounds.txt"),
                         [](const testing::TestParamInfo<std::string>& vector) {
                           std::string name = vector.param.substr(0, vector.param.find('.'));
                           for (char& c : name) {
                             c = c == '-' ? '_' : c;
                           }
                           return name;
                         });

// A good file with one line replaced (or, with no replacement, cut off after it) must be
// refused with that line's number, so that a broken data file points at its fault.
TEST(BoardVectors, AMalformedFileNamesItsLine) {
  std::ifstream good(std::string(TRILIFE_TEST_DATA_DIR) + "/default-1.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(good, line);) {
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 131u);
  const struct {
    const char* What;
    std::size_t Line;  // 1-based
    std::optional<std::string> Replacement;
  } cases[] = {
      {"three bounds", 4, "bounds 2 4 2"},
      {"a word for the count", 5, "generations many"},
      {"no start", 6, "begin"},
      {"a short row", 9, "=...o.oo..o....ooo..o...oo..="},
      {"an unknown cell", 40, "==============x==============="},
      {"a missing plane heading", 101, "upp"},
      {"cut off in the last plane", 120, std::nullopt},
  };
  for (const auto& c : cases) {
    std::vector<std::string> broken(lines.begin(), lines.begin() + static_cast<long>(c.Line));
    if (c.Replacement) {
      broken.back() = *c.Replacement;
      broken.insert(broken.end(), lines.begin() + static_cast<long>(c.Line), lines.end());
    }
    const std::string path = testing::TempDir() + "/malformed-vector.txt";
    {
      std::ofstream out(path);
      for (const std::string& line : broken) {
        out << line << '\n';
      }
    }
    // Cut off after line N, reading stops at the end of the file: line N.
    const std::string where = path + ":" + std::to_string(c.Line) + ":";
    try {
      ReadBoardVector(path);
      ADD_FAILURE() << c.What << ": read without an error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).rfind(where, 0), 0u) << c.What << ": " << error.what();
    }
  }
  EXPECT_THROW(ReadBoardVector(std::string(TRILIFE_TEST_DATA_DIR) + "/no-such-file.txt"),
               std::runtime_error);
}

}  // namespace
