/*
 * Builds the symmetry groups a soup can be made with, and applies them to a patch. Each group is
 * found by testing every placed symmetry of the tiling against one of three small centre patterns.
 * The symmetries that take their centre onto itself are kept, then filtered by kind of turn or
 * mirror. MadeSymmetric builds the group first, then walks the region row by row and copies each
 * undecided cell's state onto all of its images.
 */
#include "automaton/census/SoupSymmetry.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <set>

#include "automaton/grid/TriangleSymmetry.h"

namespace {

// Indexed by TSoupSymmetry, so the order must match the enum's; SoupSymmetryNamed turns a position
// back into a value.
constexpr std::array<std::string_view, SoupSymmetryCount> Names{
    "C1",   "C2_v", "C2_e", "C3_v",  "C3_t",  "C6_v", "D2_e",
    "D2_t", "D4_v", "D4_e", "D6_ve", "D6_vt", "D6_t", "D12_v"};

// The centres, near the middle of the 32 × 16 patch, each as the cells around it that every
// symmetry about it takes to themselves: the six triangles at a vertex, the two at a
// horizontal edge, the one triangle.
const TGridPattern Vertex{{14, 7}, {15, 7}, {16, 7}, {14, 8}, {15, 8}, {16, 8}};
const TGridPattern Edge{{16, 7}, {16, 8}};
const TGridPattern Triangle{{16, 7}};

// Sorted so that the result can be compared with a sorted pattern as a set, whatever order the
// symmetry leaves the cells in.
TGridPattern Placed(const TGridPattern& cells, const TPlacedSymmetry& symmetry) {
  TGridPattern image;
  image.reserve(cells.size());
  std::transform(cells.begin(), cells.end(), std::back_inserter(image), symmetry);
  std::sort(image.begin(), image.end());
  return image;
}

// Every symmetry of the tiling that keeps `centre` in place.
std::vector<TPlacedSymmetry> Stabiliser(const TGridPattern& centre) {
  std::vector<TPlacedSymmetry> found;
  for (int turn = 0; turn < SymmetryCount; ++turn) {
    const TGridPattern image = Transform(centre, turn);
    // The shift carries the image's first cell back onto the centre's first. A shift whose X + Y
    // is odd would swap ▲ and ▼, so it is rejected before the set test: (1, 0) would take the ▼
    // (0, 0) to the ▲ (1, 0).
    const TPlacedSymmetry placed{
        turn, {centre.front().X - image.front().X, centre.front().Y - image.front().Y}};
    if ((placed.Shift.X + placed.Shift.Y) % 2 == 0 && Placed(centre, placed) == centre) {
      found.push_back(placed);
    }
  }
  return found;
}

bool IsTurn(const TPlacedSymmetry& s) {
  // Treats the lower half of the turn numbers as rotations and the rest as mirrors.
  return s.Turn < SymmetryCount / 2;
}

// A mirror along edges takes a ▲ to a ▼; one across triangles keeps each triangle's way up.
bool MirrorsAlongEdges(const TPlacedSymmetry& s) {
  // (0, 0) is a ▼, so a mirror that makes it a ▲ has its axis along edges.
  return !IsTurn(s) && IsUpTriangle(s({0, 0})) != IsUpTriangle({0, 0});
}

bool Fixes(const TPlacedSymmetry& s, TGridCell cell) {
  return s(cell) == cell;
}

// The centre's stabiliser narrowed to the elements the predicate keeps, in the stabiliser's own
// order.
std::vector<TPlacedSymmetry> Where(const TGridPattern& centre,
                                   const std::function<bool(const TPlacedSymmetry&)>& keep) {
  std::vector<TPlacedSymmetry> group = Stabiliser(centre);
  std::erase_if(group, [&](const TPlacedSymmetry& s) { return !keep(s); });
  return group;
}

// Turns by a multiple of `step` × 60°.
std::function<bool(const TPlacedSymmetry&)> TurnsBy(int step) {
  // Reads Turn as a count of 60° steps. With the turns numbered 0–5, step 3 keeps 0 and 3, step 2
  // keeps 0, 2 and 4, and step 1 keeps every turn.
  return [step](const TPlacedSymmetry& s) { return IsTurn(s) && s.Turn % step == 0; };
}

}  // namespace

std::string_view SoupSymmetryName(TSoupSymmetry symmetry) {
  return Names.at(static_cast<std::size_t>(symmetry));
}

std::optional<TSoupSymmetry> SoupSymmetryNamed(std::string_view name) {
  // A linear search by exact match, so an unknown or differently cased name gives nullopt.
  const auto found = std::find(Names.begin(), Names.end(), name);
  if (found == Names.end()) {
    return std::nullopt;
  }
  return static_cast<TSoupSymmetry>(found - Names.begin());
}

TGridCell TPlacedSymmetry::operator()(TGridCell cell) const {
  const TGridCell image = Transform(cell, Turn);
  return {image.X + Shift.X, image.Y + Shift.Y};
}

std::vector<TPlacedSymmetry> SoupSymmetryGroup(TSoupSymmetry symmetry) {
  // The horizontal mirror through the vertex takes the ▲ above it to the ▼ below; the vertical
  // one keeps the ▼ above it.
  const auto horizontal = [](const TPlacedSymmetry& s) {
    return MirrorsAlongEdges(s) && s({16, 7}) == TGridCell{16, 8};
  };
  const auto vertical = [](const TPlacedSymmetry& s) {
    return !IsTurn(s) && !MirrorsAlongEdges(s) && Fixes(s, {15, 7});
  };
  const auto identity = [](const TPlacedSymmetry& s) { return s.Turn == 0; };
  const auto halfTurn = TurnsBy(3);
  const auto thirdTurn = TurnsBy(2);
  switch (symmetry) {
    case ssC1:
      return {TPlacedSymmetry{}};
    case ssC2v:
      return Where(Vertex, halfTurn);
    case ssC2e:
      return Where(Edge, halfTurn);
    case ssC3v:
      return Where(Vertex, thirdTurn);
    case ssC3t:
      return Where(Triangle, thirdTurn);
    case ssC6v:
      return Where(Vertex, TurnsBy(1));
    case ssD2e:
      return Where(Vertex, [&](const auto& s) { return identity(s) || horizontal(s); });
    case ssD2t:
      return Where(Vertex, [&](const auto& s) { return identity(s) || vertical(s); });
    case ssD4v:
      return Where(Vertex,
                   [&](const auto& s) { return halfTurn(s) || horizontal(s) || vertical(s); });
    case ssD4e:
      return Where(Edge, [](const auto&) { return true; });
    case ssD6ve:
      return Where(Vertex, [&](const auto& s) { return thirdTurn(s) || MirrorsAlongEdges(s); });
    case ssD6vt:
      return Where(Vertex, [&](const auto& s) {
        return thirdTurn(s) || (!IsTurn(s) && !MirrorsAlongEdges(s));
      });
    case ssD6t:
      return Where(Triangle, [](const auto&) { return true; });
    case ssD12v:
      return Where(Vertex, [](const auto&) { return true; });
  }
  // Reached only for a value outside the enum, which falls back to the identity alone.
  return {TPlacedSymmetry{}};
}

TGridPattern MadeSymmetric(const TGridPattern& region, const TGridPattern& patch,
                           TSoupSymmetry symmetry) {
  // C1's group is the identity alone, so the walk below would give the patch back unchanged.
  if (symmetry == ssC1) {
    return patch;
  }
  const std::vector<TPlacedSymmetry> group = SoupSymmetryGroup(symmetry);
  std::set<TGridCell> decided;
  TGridPattern living;
  // The region is sorted, so the first cell of an orbit met here is its first row by row, and it
  // alone decides the orbit. Its images may fall outside the region.
  for (const TGridCell cell : region) {
    if (decided.contains(cell)) {
      continue;
    }
    // `patch` must be sorted for the binary search.
    const bool alive = std::binary_search(patch.begin(), patch.end(), cell);
    for (const TPlacedSymmetry& s : group) {
      const TGridCell image = s(cell);
      // The insert fails for a cell that is already decided, such as one on a mirror's axis that
      // two elements reach. So no cell is pushed twice.
      if (decided.insert(image).second && alive) {
        living.push_back(image);
      }
    }
  }
  // Images arrive orbit by orbit, not in row order, hence the sort.
  std::sort(living.begin(), living.end());
  return living;
}
