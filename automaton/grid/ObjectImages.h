#pragma once

#include <array>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "automaton/grid/TriangleSymmetry.h"

// The move that Normalise makes for cells in `box`: the top row to y = 0, the leftmost cell to
// x = 0 or 1, whichever keeps each triangle's orientation.
TGridCell NormalisingMove(const TGridBox& box);

// A pattern's 12 symmetric images, each worked out from the cells' moves along the lattice: a
// multiply-add per cell and coordinate, with no sort.
class TPatternImages {
 public:
  // The pattern is normalised first, so that a pattern far out turns without overflow.
  explicit TPatternImages(TGridPattern pattern);

  // Image `symmetry` of the cells, in the pattern's order and not yet normalised, and its box.
  TGridBox Image(int symmetry, TGridPattern& image) const;

  // Symmetry 0, the pattern itself, as it stands once normalised, and its box.
  const TGridPattern& Cells() const { return Normalised; }
  const TGridBox& Box() const { return NormalisedBox; }

 private:
  TGridPattern Normalised;
  TGridBox NormalisedBox;
  std::vector<int> Along;  // steps of (2, 0) from the cell (0, 0) or (1, 0) of its orientation
  std::vector<int> Row;    // steps of (1, 1)
  std::vector<int> Up;     // 1 for a ▲, 0 for a ▼
};

// The 12 images fall into three families of four that share their rows: a root image, the
// root mirrored left to right, top to bottom, and both (a half turn). A member's cells are
// the root's, x negated when FlipX and y when FlipY, moved by Offset.
struct TImageRelative {
  int Symmetry = 0;
  bool FlipX = false;
  bool FlipY = false;
  TGridCell Offset;
};

struct TImageFamily {
  int Root = 0;
  std::array<TImageRelative, 4> Members;
};

const std::array<TImageFamily, 3>& ImageFamilies();

// A member's box, from the box of its family's root image.
TGridBox RelativeBox(const TImageRelative& member, const TGridBox& root);
