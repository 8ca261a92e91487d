/*
 * Groups a board's objects into one tally per distinct object and orders the tallies, and turns a
 * spaceship's displacement and period into a reduced speed. Each object's key is its code, or,
 * without one, its kind and normalised cells. A map from key to index appends a tally at a key's
 * first appearance and adds each later instance to it.
 */
#include "automaton/objects/ObjectTally.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/ObjectCode.h"

namespace {

// The cells are taken by value, so Normalise leaves the caller's pattern as it was; the kind
// prefix keeps equal cells of different kinds apart.
std::string CellsKey(TObjectKind kind, TGridPattern cells) {
  Normalise(cells);
  std::string key = std::to_string(static_cast<int>(kind)) + ":";
  for (const TGridCell& cell : cells) {
    key += std::to_string(cell.X) + "," + std::to_string(cell.Y) + ";";
  }
  return key;
}

// Falls back to the object's own normalised cells when the code fails to decode.
TGridPattern DrawingOf(const TBoardObject& object) {
  if (!object.Class.Code.empty()) {
    if (const std::optional<TDecodedObject> decoded = DecodeObjectCode(object.Class.Code)) {
      return decoded->Cells;
    }
  }
  TGridPattern cells = object.Cells;
  Normalise(cells);
  return cells;
}

}  // namespace

std::vector<TObjectTally> TallyObjects(const std::vector<TBoardObject>& objects) {
  std::vector<TObjectTally> tallies;
  std::map<std::string, std::size_t> byKey;
  for (const TBoardObject& object : objects) {
    std::string key =
        object.Class.Code.empty() ? CellsKey(object.Class.Kind, object.Cells) : object.Class.Code;
    // Only a new key creates a tally, so the first object's class and drawing stand for the whole
    // group.
    const auto [at, added] = byKey.try_emplace(key, tallies.size());
    if (added) {
      tallies.push_back({std::move(key), object.Class, DrawingOf(object), {}, 0});
    }
    TObjectTally& tally = tallies[at->second];
    tally.Instances.push_back(object.Cells);
    tally.ByWall += object.ByWall ? 1 : 0;
  }
  // Keys are distinct, so the key comparison settles every tie.
  std::stable_sort(tallies.begin(), tallies.end(),
                   [](const TObjectTally& a, const TObjectTally& b) {
                     if (a.Class.Kind != b.Class.Kind) {
                       return a.Class.Kind < b.Class.Kind;
                     }
                     if (a.Instances.size() != b.Instances.size()) {
                       return a.Instances.size() > b.Instances.size();
                     }
                     return a.Key < b.Key;
                   });
  return tallies;
}

TShipSpeed ShipSpeed(int dx, int dy, int period) {
  // In the steps (2, 0) and (1, 1): dx = 2m + n and dy = n; the third step (−1, 1) is their
  // difference, so the distance is that of axial hexagon coordinates.
  const int n = dy;
  // For example, dx = 3, dy = 1 gives n = 1, m = 1 and steps = (1 + 1 + 2) / 2 = 2; with period 4
  // the gcd is 2, so the result is {1, 2}.
  const int m = (dx - dy) / 2;
  const int steps = (std::abs(m) + std::abs(n) + std::abs(m + n)) / 2;
  if (steps == 0 || period <= 0) {
    return {};
  }
  const int common = std::gcd(steps, period);
  return {steps / common, period / common};
}
