#include "automaton/objects/PseudoObjects.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/objects/PseudoCuts.h"

namespace {

// The phases of the cells' cycle, or nothing when the cells do not come back after `period`
// generations moved by (dx, dy).
std::vector<TGridPattern> CyclePhases(const TGridPattern& cells, const TCountRule& rule, int period,
                                      int dx, int dy) {
  std::vector<TGridPattern> phases;
  TFreePlane plane(cells);
  for (int phase = 0; phase < period; ++phase) {
    phases.push_back(plane.Cells());
    plane.Step(rule);
  }
  TGridPattern back = plane.Cells();
  MoveCells(back, {-dx, -dy});
  if (back != phases.front()) {
    phases.clear();
  }
  return phases;
}

// The finest parts found for patterns of one object, each a cycle of `Period` moved by
// (Dx, Dy): every way to cut a pattern in two (up to MostCuts) is followed down, and the one
// that ends in the most parts is kept, the first of them on a tie.
class TFinestParts {
 public:
  TFinestParts(const TCountRule& rule, const TObjectClass& c) : Rule(rule), Class(c) {}

  std::vector<TGridPattern> Of(const TGridPattern& cells) {
    if (const auto known = Known.find(cells); known != Known.end()) {
      return known->second;
    }
    std::vector<TGridPattern> best{cells};
    const std::vector<TGridPattern> phases =
        CyclePhases(cells, Rule, Class.Period, Class.Dx, Class.Dy);
    std::vector<TTwoCuts> cuts;
    if (!phases.empty()) {
      FindTwoCuts(phases, Rule, Class.Dx, Class.Dy, Budget, MostCuts, cuts);
    }
    for (const TTwoCuts& cut : cuts) {
      std::vector<TGridPattern> parts = Of(cut.first);
      const std::vector<TGridPattern> second = Of(cut.second);
      parts.insert(parts.end(), second.begin(), second.end());
      if (parts.size() > best.size()) {
        best = std::move(parts);
      }
    }
    Known.emplace(cells, best);
    return best;
  }

 private:
  static constexpr std::size_t MostCuts = 8;

  TCountRule Rule;
  const TObjectClass& Class;
  long Budget = PseudoBudget;
  std::map<TGridPattern, std::vector<TGridPattern>> Known;
};

// Where the cells stand relative to the phase and orientation that their code decodes to: the
// cells are Transform(that phase after `Phase` generations, Symmetry) moved by Offset.
struct TPlacing {
  int Phase = 0;
  int Symmetry = 0;
  // cppcheck-suppress unusedStructMember ; read through the optional, which cppcheck misses
  TGridCell Offset;
};

std::optional<TPlacing> PlacingOf(const TGridPattern& cells, const TGridPattern& canonical,
                                  const TCountRule& rule, int period) {
  TFreePlane plane(canonical);
  for (int phase = 0; phase < period; ++phase) {
    const TGridPattern now = plane.Cells();
    for (int symmetry = 0; symmetry < SymmetryCount && now.size() == cells.size(); ++symmetry) {
      const TGridPattern image = Transform(now, symmetry);
      const TGridCell offset{cells.front().X - image.front().X, cells.front().Y - image.front().Y};
      if (std::equal(image.begin(), image.end(), cells.begin(), [&](TGridCell a, TGridCell b) {
            return a.X + offset.X == b.X && a.Y + offset.Y == b.Y;
          })) {
        return TPlacing{phase, symmetry, offset};
      }
    }
    plane.Step(rule);
  }
  return std::nullopt;
}

}  // namespace

// The parts are found for the object as its code decodes, and moved from there to where it
// stands, so that an object gives the same parts in every place, phase and orientation.
std::vector<TGridPattern> SplitPseudoObject(const TGridPattern& cells, const TCountRule& rule,
                                            const TObjectClass& c) {
  const bool inCycle = HasCycle(c.Kind) && c.SettlesAfter == 0 && c.Period > 0;
  if (!inCycle || cells.empty() || static_cast<long>(cells.size()) * c.Period > PseudoLargest) {
    return {cells};
  }
  // Most objects do not cut in two: one search where they stand says so, and they would cut in
  // no other place, phase or orientation either, unless the search ran out.
  const std::vector<TGridPattern> phases = CyclePhases(cells, rule, c.Period, c.Dx, c.Dy);
  if (phases.empty()) {
    return {cells};
  }
  long budget = PseudoBudget;
  std::vector<TTwoCuts> cuts;
  FindTwoCuts(phases, rule, c.Dx, c.Dy, budget, 1, cuts);
  if (cuts.empty() && budget >= 0) {
    return {cells};
  }
  const std::optional<TDecodedObject> decoded = DecodeObjectCode(c.Code);
  const std::optional<TPlacing> placing =
      decoded ? PlacingOf(cells, decoded->Cells, rule, c.Period) : std::nullopt;
  if (!placing) {
    return TFinestParts(rule, c).Of(cells);  // no code to start from: the cells as they stand
  }
  // The code's phase moves as the object does in its own orientation.
  TObjectClass canonical = c;
  TFreePlane after(decoded->Cells);
  for (int phase = 0; phase < c.Period; ++phase) {
    after.Step(rule);
  }
  canonical.Dx = after.Cells().front().X - decoded->Cells.front().X;
  canonical.Dy = after.Cells().front().Y - decoded->Cells.front().Y;
  // The canonical phase's parts run on alone to the cells' phase, as they do together.
  std::vector<TGridPattern> parts = TFinestParts(rule, canonical).Of(decoded->Cells);
  for (TGridPattern& part : parts) {
    TFreePlane plane(part);
    for (int phase = 0; phase < placing->Phase; ++phase) {
      plane.Step(rule);
    }
    part = Transform(plane.Cells(), placing->Symmetry);
    MoveCells(part, placing->Offset);
  }
  std::sort(parts.begin(), parts.end(),
            [](const TGridPattern& a, const TGridPattern& b) { return a.front() < b.front(); });
  return parts;
}
