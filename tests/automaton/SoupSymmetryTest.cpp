#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "automaton/census/Census.h"
#include "automaton/census/SoupSymmetry.h"
#include "automaton/grid/TriangleSymmetry.h"

namespace {

TGridPattern Image(const TGridPattern& cells, const TPlacedSymmetry& s) {
  TGridPattern image;
  image.reserve(cells.size());
  for (const TGridCell cell : cells) {
    image.push_back(s(cell));
  }
  std::sort(image.begin(), image.end());
  return image;
}

std::vector<TSoupSymmetry> Every() {
  std::vector<TSoupSymmetry> every(SoupSymmetryCount);
  for (int s = 0; s < SoupSymmetryCount; ++s) {
    every[static_cast<std::size_t>(s)] = static_cast<TSoupSymmetry>(s);
  }
  return every;
}

// Cells with no symmetry of their own, so that different maps give different images.
const TGridPattern Probe{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {5, 3}, {9, 4}};

}  // namespace

TEST(SoupSymmetry, NamesReadBack) {
  for (const TSoupSymmetry s : Every()) {
    EXPECT_EQ(SoupSymmetryNamed(SoupSymmetryName(s)), s);
  }
  EXPECT_EQ(SoupSymmetryName(ssC1), "C1");
  EXPECT_EQ(SoupSymmetryName(ssD12v), "D12_v");
  EXPECT_EQ(SoupSymmetryNamed("C4"), std::nullopt);
  EXPECT_EQ(SoupSymmetryNamed("c2_v"), std::nullopt);
}

// Each is a group of the named order about a point: the identity first, closed under
// composition, its turns and mirrors of the kinds its name says.
TEST(SoupSymmetry, GroupsHaveTheirOrderAndAreClosed) {
  struct {
    TSoupSymmetry Symmetry;
    std::size_t Order;
    std::size_t MirrorsAlongEdges;
    std::size_t MirrorsAcross;
  } const cases[] = {
      {ssC1, 1, 0, 0},   {ssC2v, 2, 0, 0},  {ssC2e, 2, 0, 0}, {ssC3v, 3, 0, 0},   {ssC3t, 3, 0, 0},
      {ssC6v, 6, 0, 0},  {ssD2e, 2, 1, 0},  {ssD2t, 2, 0, 1}, {ssD4v, 4, 1, 1},   {ssD4e, 4, 1, 1},
      {ssD6ve, 6, 3, 0}, {ssD6vt, 6, 0, 3}, {ssD6t, 6, 0, 3}, {ssD12v, 12, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SoupSymmetryName(c.Symmetry)));
    const std::vector<TPlacedSymmetry> group = SoupSymmetryGroup(c.Symmetry);
    ASSERT_EQ(group.size(), c.Order);
    EXPECT_EQ(Image(Probe, group.front()), Probe);
    std::set<TGridPattern> images;
    std::size_t alongEdges = 0;
    std::size_t across = 0;
    for (const TPlacedSymmetry& s : group) {
      images.insert(Image(Probe, s));
      if (s.Turn >= SymmetryCount / 2) {
        // A mirror along edges turns a ▲ over; one across triangles keeps it up.
        ++(IsUpTriangle(s({1, 0})) ? across : alongEdges);
      }
    }
    EXPECT_EQ(images.size(), c.Order);
    EXPECT_EQ(alongEdges, c.MirrorsAlongEdges);
    EXPECT_EQ(across, c.MirrorsAcross);
    for (const TPlacedSymmetry& a : group) {
      for (const TPlacedSymmetry& b : group) {
        EXPECT_TRUE(images.contains(Image(Image(Probe, b), a)));
      }
    }
  }
}

// A symmetric soup is its own image under every map of its group and under no other turn or
// mirror about the vertex; each of its cells lives with the soup's chance; and it is made of
// the C1 soup of the same number, which it holds where no two of its cells are one orbit.
TEST(SoupSymmetry, SymmetricSoupsAreSymmetricAndFilledAtTheirDensity) {
  const std::vector<TPlacedSymmetry> everyAboutVertex = SoupSymmetryGroup(ssD12v);
  for (const TSoupSymmetry symmetry : Every()) {
    SCOPED_TRACE(std::string(SoupSymmetryName(symmetry)));
    const std::vector<TPlacedSymmetry> group = SoupSymmetryGroup(symmetry);
    std::set<TGridPattern> groupImages;
    for (const TPlacedSymmetry& s : group) {
      groupImages.insert(Image(Probe, s));
    }
    const bool aboutVertex = std::all_of(group.begin(), group.end(), [&](const TPlacedSymmetry& s) {
      return std::any_of(
          everyAboutVertex.begin(), everyAboutVertex.end(),
          [&](const TPlacedSymmetry& v) { return Image(Probe, v) == Image(Probe, s); });
    });
    for (const int density : {2, 10}) {
      double living = 0;
      double region = 0;
      for (std::uint64_t number = 0; number < 20; ++number) {
        const TGridPattern soup = CensusSoup(5, number, density, symmetry);
        ASSERT_TRUE(std::is_sorted(soup.begin(), soup.end()));
        for (const TPlacedSymmetry& s : group) {
          EXPECT_EQ(Image(soup, s), soup);
        }
        if (aboutVertex && density == 2) {
          for (const TPlacedSymmetry& v : everyAboutVertex) {
            if (!groupImages.contains(Image(Probe, v))) {
              EXPECT_NE(Image(soup, v), soup);
            }
          }
        }
        std::set<TGridCell> cells;
        for (int y = 0; y < SoupSide; ++y) {
          for (int x = 0; x < 2 * SoupSide; ++x) {
            for (const TPlacedSymmetry& s : group) {
              cells.insert(s({x, y}));
            }
          }
        }
        living += static_cast<double>(soup.size());
        region += static_cast<double>(cells.size());
      }
      EXPECT_NEAR(living / region, 1.0 / density, 0.03) << density;
    }
    // Row 0's first cell is the first of its orbit in the patch, so it is as in the C1 soup.
    const TGridPattern plain = CensusSoup(5, 3, 2);
    const TGridPattern made = CensusSoup(5, 3, 2, symmetry);
    EXPECT_EQ(std::binary_search(made.begin(), made.end(), TGridCell{0, 0}),
              std::binary_search(plain.begin(), plain.end(), TGridCell{0, 0}));
    EXPECT_EQ(symmetry == ssC1, made == plain);
  }
}
