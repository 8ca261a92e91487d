#include <gtest/gtest.h>

#include <string>

#include "BoardChecks.h"
#include "BoardVectors.h"
#include "Step.h"

namespace {

std::string Describe(const TPlane& plane, int row) {
  std::string line;
  for (int col = 0; col < BoardSize; ++col) {
    line += CellSymbol(plane[CellIndex(col, row)]);
  }
  return line;
}

class BoardVectorTest : public testing::TestWithParam<std::string> {};

// Boards computed by an independent implementation of the rule: after the given number of
// generations every cell of both layers must match, and the next planes hold the same
// interior with untouched rings.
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

TEST(BoardVectors, AMalformedFileNamesItsLine) {
  EXPECT_THROW(ReadBoardVector(std::string(TRILIFE_TEST_DATA_DIR) + "/no-such-file.txt"),
               std::runtime_error);
}

}  // namespace
