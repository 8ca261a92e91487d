/*
 * Computes a pattern's symmetric images without mapping each cell through TSymmetryMap. Each
 * symmetry is reduced once to the image of one cell and of three moves. Each normalised cell is
 * stored as its orientation plus counts of (2, 0) and (1, 1) steps, so an image costs a few
 * multiply-adds per cell. MakeFamilies groups the symmetries into families whose members differ
 * from a root only by axis negations and an offset, so RelativeBox can derive a member's box from
 * the root's. ImageFamilies builds those families once and hands out the same array afterwards.
 */
#include "automaton/grid/ObjectImages.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

namespace {

// A symmetry's linear part, as the images of the moves it is built from, and where it takes
// the cell (0, 0).
struct TSymmetryParts {
  // The image of the ▼ (0, 0); the other three fields are differences measured from it.
  TGridCell Down;
  TGridCell UpShift;   // the image of (1, 0) less that of (0, 0)
  TGridCell Across;    // of the move (2, 0)
  TGridCell Diagonal;  // of the move (1, 1)
};

TSymmetryParts PartsOf(int symmetry) {
  // Relies on the map being affine on the lattice, so that one cell and three moves fix the image
  // of every cell.
  const TSymmetryMap map(symmetry);
  const TGridCell down = map({0, 0});
  const TGridCell up = map({1, 0});
  const TGridCell across = map({2, 0});
  const TGridCell diagonal = map({1, 1});
  return {down,
          {up.X - down.X, up.Y - down.Y},
          {across.X - down.X, across.Y - down.Y},
          {diagonal.X - down.X, diagonal.Y - down.Y}};
}

// Whether b's linear part is a's with x negated (flipX) and y negated (flipY).
bool Relates(const TSymmetryParts& a, const TSymmetryParts& b, bool flipX, bool flipY) {
  // Compares only the linear parts; where (0, 0) lands is left to the offset.
  const auto same = [&](TGridCell u, TGridCell v) {
    return v.X == (flipX ? -u.X : u.X) && v.Y == (flipY ? -u.Y : u.Y);
  };
  return same(a.UpShift, b.UpShift) && same(a.Across, b.Across) && same(a.Diagonal, b.Diagonal);
}

std::array<TImageFamily, 3> MakeFamilies() {
  std::array<TSymmetryParts, SymmetryCount> parts;
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    parts[static_cast<std::size_t>(symmetry)] = PartsOf(symmetry);
  }
  std::array<bool, SymmetryCount> placed{};
  std::array<TImageFamily, 3> families;
  std::size_t family = 0;
  // Each root claims the four symmetries its flips lead to, so an already placed symmetry starts
  // no family. A fourth root, or a flip with no matching symmetry, throws.
  for (int root = 0; root < SymmetryCount; ++root) {
    if (placed[static_cast<std::size_t>(root)]) {
      continue;
    }
    if (family == families.size()) {
      throw std::logic_error("more than three families of images");
    }
    const TSymmetryParts& r = parts[static_cast<std::size_t>(root)];
    families[family].Root = root;
    std::size_t member = 0;
    constexpr std::array<std::pair<bool, bool>, 4> flips{
        {{false, false}, {true, false}, {false, true}, {true, true}}};
    for (const auto& flip : flips) {
      const bool flipX = flip.first;
      const bool flipY = flip.second;
      const auto found = std::find_if(parts.begin(), parts.end(), [&](const TSymmetryParts& p) {
        return Relates(r, p, flipX, flipY);
      });
      if (found == parts.end()) {
        throw std::logic_error("an image without its mirror");
      }
      const auto symmetry = static_cast<int>(found - parts.begin());
      placed[static_cast<std::size_t>(symmetry)] = true;
      // The cell (0, 0) goes to r.Down under the root and to found->Down under the member.
      const TGridCell offset{found->Down.X - (flipX ? -r.Down.X : r.Down.X),
                             found->Down.Y - (flipY ? -r.Down.Y : r.Down.Y)};
      // For every cell, member image = flipped root image + offset. For example, r.Down (3, 1)
      // under FlipX, with found->Down (5, 1), gives offset (8, 0).
      families[family].Members[member++] = {symmetry, flipX, flipY, offset};
    }
    ++family;
  }
  return families;
}

}  // namespace

TGridCell NormalisingMove(const TGridBox& box) {
  // For a box from (5, 2), 5 + 2 is odd, so the move is (−4, −2) and the leftmost cell lands on x
  // = 1. From (4, 2) the move is also (−4, −2), landing on x = 0. Either way the move's even sum
  // keeps orientations.
  return {-box.MinX + ((box.MinX + box.MinY) % 2 != 0 ? 1 : 0), -box.MinY};
}

TPatternImages::TPatternImages(TGridPattern pattern) : Normalised(std::move(pattern)) {
  const TGridBox box = BoxOf(Normalised);
  const TGridCell move = NormalisingMove(box);
  NormalisedBox = {box.MinX + move.X, box.MinY + move.Y, box.MaxX + move.X, box.MaxY + move.Y};
  Along.resize(Normalised.size());
  Row.resize(Normalised.size());
  Up.resize(Normalised.size());
  for (std::size_t at = 0; at < Normalised.size(); ++at) {
    TGridCell& cell = Normalised[at];
    cell = {cell.X + move.X, cell.Y + move.Y};
    // For example, (3, 2) is a ▲ with along 0 and row 2, being (1, 0) + 2 × (1, 1).
    const int up = IsUpTriangle(cell) ? 1 : 0;
    Along[at] = (cell.X - up - cell.Y) / 2;  // exact: x − y has the parity of up
    Row[at] = cell.Y;
    Up[at] = up;
  }
}

TGridBox TPatternImages::Image(int symmetry, TGridPattern& image) const {
  // The images TSymmetryMap gives, from its images of two cells and two moves.
  const TSymmetryParts parts = PartsOf(symmetry);
  // Resizes the caller's buffer instead of building a new vector, so a reused vector keeps its
  // capacity.
  image.resize(Along.size());
  int left = INT_MAX;
  int top = INT_MAX;
  int right = INT_MIN;
  int bottom = INT_MIN;
  for (std::size_t at = 0; at < image.size(); ++at) {
    const int along = Along[at];
    const int row = Row[at];
    const int up = Up[at];
    // The cell's decomposition pushed through the symmetry: Down, plus UpShift for a ▲, plus along
    // and row times the images of their moves.
    const int x =
        parts.Down.X + up * parts.UpShift.X + along * parts.Across.X + row * parts.Diagonal.X;
    const int y =
        parts.Down.Y + up * parts.UpShift.Y + along * parts.Across.Y + row * parts.Diagonal.Y;
    image[at] = {x, y};
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  // With no cells the INT_MAX and INT_MIN bounds mean nothing, so the default empty box is
  // returned.
  return image.empty() ? TGridBox{} : TGridBox{left, top, right, bottom};
}

const std::array<TImageFamily, 3>& ImageFamilies() {
  // Built on the first call and shared by every later one.
  static const std::array<TImageFamily, 3> families = MakeFamilies();
  return families;
}

TGridBox RelativeBox(const TImageRelative& member, const TGridBox& root) {
  // Negating an axis swaps its ends. Root MinX 0 and MaxX 4 under FlipX, with Offset.X 6, give 2
  // to 6.
  const int minX = member.FlipX ? -root.MaxX : root.MinX;
  const int maxX = member.FlipX ? -root.MinX : root.MaxX;
  const int minY = member.FlipY ? -root.MaxY : root.MinY;
  const int maxY = member.FlipY ? -root.MinY : root.MaxY;
  return {minX + member.Offset.X, minY + member.Offset.Y, maxX + member.Offset.X,
          maxY + member.Offset.Y};
}
