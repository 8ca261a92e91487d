#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>

#include "automaton/board/Seeding.h"
#include "automaton/history/LivingShape.h"
#include "tests/support/Spaceships.h"

namespace {

TLivingShape ShapeOf(const TGridPattern& cells) {
  TBoard board{};
  ClearInterior(board);
  SetCells(board, cells);
  return LivingShapeOf(CurrentPlanes(board));
}

TEST(LivingShape, HoldsEachRowOfTheGridAndWhereThePatternLies) {
  const TLivingShape shape = ShapeOf({{7, 5}, {4, 6}, {9, 6}, {6, 8}});
  EXPECT_EQ(shape.Left, 4);
  EXPECT_EQ(shape.Top, 5);
  EXPECT_EQ(shape.Height, 4);
  for (int y = 0; y < BoardGridHeight; ++y) {
    const std::uint64_t expected = y == 5   ? 1u << 7
                                   : y == 6 ? (1u << 4 | 1u << 9)
                                   : y == 8 ? 1u << 6
                                            : 0u;
    EXPECT_EQ(shape.Rows[static_cast<std::size_t>(y)], expected) << "row " << y;
  }

  // The corners of the grid, a newborn among them.
  TBoard board{};
  ClearInterior(board);
  SetCells(board, {{0, 0}, {55, 27}});
  board.CurUp[CellIndex(InteriorLast, InteriorLast)] = csNewborn;
  const TLivingShape corners = LivingShapeOf(CurrentPlanes(board));
  EXPECT_EQ(corners.Left, 0);
  EXPECT_EQ(corners.Top, 0);
  EXPECT_EQ(corners.Height, BoardGridHeight);
  EXPECT_EQ(corners.Rows[0], 1u);
  EXPECT_EQ(corners.Rows[BoardGridHeight - 1], std::uint64_t{1} << 55 | std::uint64_t{1} << 54);

  ClearInterior(board);
  const TLivingShape empty = LivingShapeOf(CurrentPlanes(board));
  EXPECT_EQ(empty.Height, 0);
  EXPECT_EQ(empty.Left, 0);
  EXPECT_EQ(empty.Top, 0);
}

// A pattern moved by a step that keeps every triangle's orientation has its shape and shape
// hash; one step across or down turns every triangle over and is another shape, although the
// cells lie alike.
TEST(LivingShape, IsKeptByTheMovesThatKeepEveryTrianglesOrientation) {
  const TGridPattern cells = PeriodFiveShip().Cells;
  const TLivingShape shape = ShapeOf(cells);
  const struct {
    int Dx;
    int Dy;
    bool Same;
  } moves[] = {{0, 0, true},    {2, 0, true},  {1, 1, true},  {-1, 1, true}, {-20, 14, true},
               {21, -11, true}, {1, 0, false}, {0, 1, false}, {-3, 0, false}};
  for (const auto& move : moves) {
    SCOPED_TRACE(std::to_string(move.Dx) + ", " + std::to_string(move.Dy));
    const TLivingShape moved = ShapeOf(Moved(cells, move.Dx, move.Dy));
    EXPECT_EQ(SameShape(shape, moved), move.Same);
    EXPECT_EQ(IsMovedBy(shape, moved, move.Dx, move.Dy), move.Same);
    EXPECT_FALSE(IsMovedBy(shape, moved, move.Dx + 2, move.Dy));
    if (move.Same) {
      EXPECT_EQ(ShapeHash(moved), ShapeHash(shape));
      EXPECT_EQ(PlacedHash(moved, ShapeHash(moved)) == PlacedHash(shape, ShapeHash(shape)),
                move.Dx == 0 && move.Dy == 0);
    }
  }

  // One cell more, or one cell fewer, is another shape.
  TGridPattern more = cells;
  more.push_back({40, 20});
  EXPECT_FALSE(SameShape(shape, ShapeOf(more)));
  EXPECT_FALSE(SameShape(ShapeOf(more), shape));
  TGridPattern fewer(cells.begin() + 1, cells.end());
  EXPECT_FALSE(SameShape(shape, ShapeOf(fewer)));
  EXPECT_TRUE(SameShape(ShapeOf({}), ShapeOf({})));
  EXPECT_FALSE(SameShape(shape, ShapeOf({})));
}

// Every single triangle toggled on a seeded board gives a pattern of its own, and all 1,568 and
// the board itself hash differently where they lie, so that the hash tells every cell apart.
TEST(LivingShape, OneToggledTriangleChangesTheShapeAndItsHash) {
  TBoard board{};
  TRandomSource random;
  random.Seed(4);
  SeedByDensity(board, random, 3);
  const TLivingShape shape = LivingShapeOf(CurrentPlanes(board));
  std::set<std::uint64_t> hashes{PlacedHash(shape, ShapeHash(shape))};
  for (const bool up : {false, true}) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        TBoard toggled = board;
        TCellState& cell = (up ? toggled.CurUp : toggled.CurDown)[CellIndex(col, row)];
        cell = cell == csEmpty ? csAlive : csEmpty;
        const TLivingShape changed = LivingShapeOf(CurrentPlanes(toggled));
        ASSERT_FALSE(IsMovedBy(shape, changed, 0, 0)) << up << " " << col << " " << row;
        hashes.insert(PlacedHash(changed, ShapeHash(changed)));
      }
    }
  }
  EXPECT_EQ(hashes.size(), std::size_t{2 * InteriorSide * InteriorSide + 1});
}

}  // namespace
