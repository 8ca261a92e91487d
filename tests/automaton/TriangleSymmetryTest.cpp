#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>

#include "automaton/grid/TriangleSymmetry.h"
#include "tests/support/GridPatterns.h"

namespace {

using grid_patterns::Moved;
using grid_patterns::NormalisedImage;
using grid_patterns::RandomPattern;

// The six triangles of the other orientation that touch a cell: the two beside it, the one
// across its base and the one at its apex, and the two beyond its base corners.
std::set<TGridCell> Neighbours(TGridCell cell) {
  const int beyondBase = IsUpTriangle(cell) ? 1 : -1;
  return {{cell.X - 1, cell.Y},
          {cell.X + 1, cell.Y},
          {cell.X, cell.Y - 1},
          {cell.X, cell.Y + 1},
          {cell.X - 2, cell.Y + beyondBase},
          {cell.X + 2, cell.Y + beyondBase}};
}

std::string Text(const TGridPattern& pattern) {
  std::string text;
  for (const TGridCell cell : pattern) {
    text += " (" + std::to_string(cell.X) + "," + std::to_string(cell.Y) + ")";
  }
  return text;
}

TEST(TriangleSymmetry, KeepsTheNeighboursAndTurnsAboutTheVertex) {
  // The six triangles that meet at the vertex (½, 0), which every symmetry keeps.
  const std::set<TGridCell> aroundVertex{{0, -1}, {1, -1}, {2, -1}, {0, 0}, {1, 0}, {2, 0}};
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    for (int y = -9; y <= 9; ++y) {
      for (int x = -12; x <= 12; ++x) {
        const TGridCell cell{x, y};
        const TGridCell image = Transform(cell, symmetry);
        std::set<TGridCell> neighbourImages;
        for (const TGridCell neighbour : Neighbours(cell)) {
          neighbourImages.insert(Transform(neighbour, symmetry));
        }
        ASSERT_EQ(neighbourImages, Neighbours(image))
            << "symmetry " << symmetry << " cell " << x << "," << y;
        // A turn by 60° makes a ▲ of a ▼; the mirror keeps them.
        ASSERT_EQ(IsUpTriangle(image), IsUpTriangle(cell) != (symmetry % 2 == 1))
            << "symmetry " << symmetry << " cell " << x << "," << y;
      }
    }
    std::set<TGridCell> vertexImages;
    for (const TGridCell cell : aroundVertex) {
      vertexImages.insert(Transform(cell, symmetry));
    }
    EXPECT_EQ(vertexImages, aroundVertex) << "symmetry " << symmetry;
  }
}

TEST(TriangleSymmetry, IsTurnsOfSixtyDegreesAfterAMirror) {
  const TGridCell mirrored = Transform(TGridCell{5, 2}, 6);
  EXPECT_EQ(mirrored, (TGridCell{-3, 2})) << "the mirror is x → 2 − x";
  for (int y = -6; y <= 6; ++y) {
    for (int x = -8; x <= 8; ++x) {
      const TGridCell cell{x, y};
      TGridCell turned = cell;
      for (int turns = 1; turns <= 6; ++turns) {
        turned = Transform(turned, 1);
        ASSERT_EQ(turned, Transform(cell, turns % 6)) << x << "," << y << " turns " << turns;
        ASSERT_EQ(Transform(Transform(cell, 6), turns % 6), Transform(cell, 6 + turns % 6))
            << x << "," << y << " turns " << turns;
      }
      ASSERT_EQ(Transform(Transform(cell, 6), 6), cell);
      ASSERT_EQ(Transform(cell, 6) == cell, x == 1) << "only the column x = 1 stays";
    }
  }
}

// The map's moves must match the cell-by-cell turns everywhere, far from the origin and at
// negative coordinates too, where a rounding slip would show.
TEST(TSymmetryMap, GivesTheImagesThatTransformGives) {
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    const TSymmetryMap map(symmetry);
    for (const int y : {-100001, -37, -2, -1, 0, 1, 2, 5, 64, 99999}) {
      for (int x = -70; x <= 70; ++x) {
        for (const int far : {0, -1000000, 1000000}) {
          const TGridCell cell{x + far, y};
          ASSERT_EQ(map(cell), Transform(cell, symmetry))
              << cell.X << "," << y << " by " << symmetry;
        }
      }
    }
  }
}

TEST(TriangleSymmetry, TwelveDistinctImagesClosedUnderComposition) {
  // Four cells with no symmetry of their own: a row of three with a fourth off one end.
  const TGridPattern lopsided{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
  std::set<TGridPattern> images;
  for (int s = 0; s < SymmetryCount; ++s) {
    const TGridPattern image = Transform(lopsided, s);
    EXPECT_TRUE(std::is_sorted(image.begin(), image.end())) << "symmetry " << s;
    images.insert(NormalisedImage(lopsided, s));
  }
  ASSERT_EQ(images.size(), std::size_t{SymmetryCount});
  EXPECT_EQ(Transform(lopsided, 0), lopsided);
  for (int s = 0; s < SymmetryCount; ++s) {
    for (int t = 0; t < SymmetryCount; ++t) {
      EXPECT_TRUE(images.contains(NormalisedImage(Transform(lopsided, s), t)))
          << "symmetry " << t << " after " << s;
    }
  }
}

TEST(Normalise, MovesToTheTopLeftKeepingOrientation) {
  struct {
    TGridPattern Pattern;
    TGridPattern Expected;
  } const cases[] = {
      {{{3, 0}}, {{1, 0}}},  // a ▲ alone cannot stand at x = 0 in row 0
      {{{4, 0}}, {{0, 0}}},  // a ▼ can
      {{{-7, -3}, {-5, -2}}, {{0, 0}, {2, 1}}},
      {{{10, 5}, {9, 6}, {12, 6}}, {{1, 0}, {0, 1}, {3, 1}}},
      {{{2, 9}, {0, 10}}, {{3, 0}, {1, 1}}},  // the leftmost cell is not in the top row
  };
  for (const auto& c : cases) {
    TGridPattern pattern = c.Pattern;
    Normalise(pattern);
    EXPECT_EQ(pattern, c.Expected) << Text(c.Pattern);
  }

  std::mt19937 random(19);
  for (int trial = 0; trial < 200; ++trial) {
    const TGridCell offset{static_cast<int>(random() % 41) - 20,
                           static_cast<int>(random() % 41) - 20};
    const TGridPattern original =
        Moved(RandomPattern(random, 1 + static_cast<int>(random() % 8), 9, 5), offset);
    TGridPattern pattern = original;
    const TGridCell by = Normalise(pattern);
    ASSERT_EQ((by.X + by.Y) % 2, 0) << Text(original);
    ASSERT_EQ(pattern, Moved(original, by)) << Text(original);
    int top = INT_MAX;
    int left = INT_MAX;
    for (const TGridCell cell : pattern) {
      top = std::min(top, cell.Y);
      left = std::min(left, cell.X);
    }
    ASSERT_EQ(top, 0) << Text(original);
    ASSERT_TRUE(left == 0 || left == 1) << Text(original);
    ASSERT_EQ(Normalise(pattern), (TGridCell{0, 0})) << "a normalised pattern stays";
  }

  TGridPattern empty;
  EXPECT_EQ(Normalise(empty), (TGridCell{0, 0}));
  EXPECT_TRUE(empty.empty());
}

// The rule looks at the six neighbours without telling them apart, so every symmetry of the
// tiling carries a pattern's future onto its image's. Patterns start near the middle of the
// board and stop before they could reach the ring, which would break the symmetry.
TEST(TriangleSymmetry, SteppingAnImageGivesTheImageOfTheStep) {
  constexpr int Generations = 5;
  constexpr TGridCell ImageTopLeft{20, 8};  // an even sum: the translation keeps orientation
  constexpr int Trials = 150;
  std::mt19937 random(2024);
  int stillLiving = 0;
  for (int trial = 0; trial < Trials; ++trial) {
    // Births from one live neighbour or more, or none at all; lower bounds mostly low, so that
    // many patterns live on.
    TRuleBounds rule{static_cast<int>(random() % 4), static_cast<int>(random() % 8),
                     1 + static_cast<int>(random() % 4), static_cast<int>(random() % 8)};
    if (trial % 5 == 0) {
      rule.EmptyLower = 0;
      rule.EmptyUpper = 0;
    }
    // A box of 9 × 5 turns into at most 13 columns and 8 rows, and five generations add at
    // most 10 columns and 5 rows on each side.
    const TGridPattern pattern =
        Moved(RandomPattern(random, 4 + static_cast<int>(random() % 12), 9, 5), ImageTopLeft);
    for (int s = 0; s < SymmetryCount; ++s) {
      TGridPattern image = Transform(pattern, s);
      const TGridCell normalising = Normalise(image);
      const TGridCell by{normalising.X + ImageTopLeft.X, normalising.Y + ImageTopLeft.Y};
      TBoard board = BoardWithCells(pattern);
      TBoard imageBoard = BoardWithCells(Moved(image, ImageTopLeft));
      for (int generation = 1; generation <= Generations; ++generation) {
        StepGeneration(board, rule);
        StepGeneration(imageBoard, rule);
        const TGridPattern future = LivingCells(board);
        ASSERT_EQ(LivingCells(imageBoard), Moved(Transform(future, s), by))
            << "symmetry " << s << ", generation " << generation << ", rule " << rule.LiveLower
            << " " << rule.LiveUpper << " " << rule.EmptyLower << " " << rule.EmptyUpper
            << ", pattern" << Text(pattern);
        if (s == 0 && generation == Generations && !future.empty()) {
          ++stillLiving;
        }
      }
    }
  }
  EXPECT_GT(stillLiving, Trials / 3) << "too few patterns lived to show anything";
}

}  // namespace
