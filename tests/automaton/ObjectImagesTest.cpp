/*
 * Tests the image helpers that object codes are counted from. ImageFamilies must put each symmetry
 * in exactly one family, and each member's image must be its root's image mirrored on the flagged
 * axes and shifted by its offset. TPatternImages must give, for every symmetry, the Transform of
 * the normalised pattern together with a bounding box and normalising move that match it. Random
 * patterns, some moved far from the origin, drive both checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "automaton/grid/ObjectImages.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "tests/support/GridPatterns.h"

namespace {

using grid_patterns::RandomPattern;

// Images built cell by cell are sorted before they are compared, because the checks compare them
// with Transform's result directly.
TGridPattern Sorted(TGridPattern cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The families are what the codes' lengths are counted from: every symmetry is in exactly one,
// and each member's image is its root's, mirrored as it says and moved by its offset.
TEST(ObjectImages, EachFamilyIsItsRootMirrored) {
  std::set<int> seen;
  for (const TImageFamily& family : ImageFamilies()) {
    for (const TImageRelative& member : family.Members) {
      // insert reports false in .second for a repeat, so a symmetry listed in two families, or
      // twice in one, fails here.
      EXPECT_TRUE(seen.insert(member.Symmetry).second) << member.Symmetry << " twice";
    }
  }
  EXPECT_EQ(seen.size(), std::size_t{SymmetryCount});

  std::mt19937 random(3);
  for (int trial = 0; trial < 20; ++trial) {
    const TGridPattern pattern = RandomPattern(random, 1 + trial * 3, 40, 20);
    for (const TImageFamily& family : ImageFamilies()) {
      const TGridPattern root = Transform(pattern, family.Root);
      for (const TImageRelative& member : family.Members) {
        TGridPattern mirrored;
        for (const TGridCell cell : root) {
          mirrored.push_back({(member.FlipX ? -cell.X : cell.X) + member.Offset.X,
                              (member.FlipY ? -cell.Y : cell.Y) + member.Offset.Y});
        }
        ASSERT_EQ(Sorted(mirrored), Transform(pattern, member.Symmetry))
            << "symmetry " << member.Symmetry << " from root " << family.Root;
        // RelativeBox must derive the member's box from the root's box alone; only the left and
        // bottom edges are checked against the mirrored cells.
        EXPECT_EQ(RelativeBox(member, BoxOf(root)).MinX, BoxOf(mirrored).MinX);
        EXPECT_EQ(RelativeBox(member, BoxOf(root)).MaxY, BoxOf(mirrored).MaxY);
      }
    }
  }
}

// Each image as Transform gives it, of the pattern normalised, with its box; the pattern itself
// normalised as Normalise leaves it.
TEST(ObjectImages, ImagesAreTheTransformsOfThePatternNormalised) {
  std::mt19937 random(5);
  // Offsets far from the origin, one of them negative in x, check that normalising removes any
  // translation before the images are taken.
  for (const TGridCell far : {TGridCell{0, 0}, TGridCell{-3001, 777}, TGridCell{90'000'001, -5}}) {
    TGridPattern pattern = RandomPattern(random, 25, 30, 12);
    for (TGridCell& cell : pattern) {
      cell = {cell.X + far.X, cell.Y + far.Y};
    }
    TGridPattern normalised = pattern;
    Normalise(normalised);
    const TPatternImages images(pattern);
    EXPECT_EQ(images.Cells(), normalised);
    EXPECT_EQ(images.Box().MinY, 0);
    EXPECT_EQ(images.Box().MaxX, BoxOf(normalised).MaxX);
    TGridPattern image;
    for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
      const TGridBox box = images.Image(symmetry, image);
      EXPECT_EQ(Sorted(image), Transform(normalised, symmetry)) << "symmetry " << symmetry;
      EXPECT_EQ(box.MinX, BoxOf(image).MinX);
      EXPECT_EQ(box.MaxX, BoxOf(image).MaxX);
      EXPECT_EQ(box.MinY, BoxOf(image).MinY);
      EXPECT_EQ(box.MaxY, BoxOf(image).MaxY);
      // NormalisingMove, worked out from the box alone, must equal the move that Normalise reports
      // when it is applied to the image itself.
      const TGridCell move = NormalisingMove(box);
      TGridPattern moved = image;
      EXPECT_EQ(Normalise(moved), move);
    }
  }
}

}  // namespace
