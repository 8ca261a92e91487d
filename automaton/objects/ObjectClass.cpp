#include "automaton/objects/ObjectClass.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "automaton/objects/ObjectCode.h"

namespace {

// A corner of a pattern chosen so that moving it back keeps every triangle's orientation: two
// patterns seen from their corners are the same exactly when one is the other moved by some
// (dx, dy) with dx + dy even.
TGridCell CornerOf(const TFreePlane& plane) {
  const TGridBox& box = plane.Box();
  return {box.MinX - ((box.MinX + box.MinY) & 1), box.MinY};
}

TGridPattern CellsFrom(const TFreePlane& plane, TGridCell corner) {
  TGridPattern cells = plane.Cells();
  for (TGridCell& cell : cells) {
    cell.X -= corner.X;
    cell.Y -= corner.Y;
  }
  return cells;
}

TFreePlane PlaneAfter(const TGridPattern& cells, const TCountRule& rule, int generations) {
  TFreePlane plane(cells);
  TFreePlane next;
  for (int generation = 0; generation < generations; ++generation) {
    plane.StepInto(next, rule);
    std::swap(plane, next);
  }
  return plane;
}

// How a pattern's run alone ended: in a cycle from Start with Period and a shift of (Dx, Dy)
// per period, or dead at Start, or past a bound.
struct TRunEnd {
  TObjectKind Kind = okNoRepeat;
  int Start = 0;
  int Period = 0;
  int Dx = 0;
  int Dy = 0;
};

// Steps the pattern until a generation has the shape of an earlier one, looked up by hash.
// Only hashes are kept; a match is confirmed by running again to the earlier generation, which
// happens once unless two shapes share a hash, so memory stays small for long runs.
TRunEnd FollowAlone(const TGridPattern& cells, const TCountRule& rule,
                    const TObjectLimits& limits) {
  TFreePlane plane(cells);
  TFreePlane next;
  std::unordered_multimap<std::uint64_t, int> seen;
  std::vector<TGridCell> corners;
  for (int generation = 0;; ++generation) {
    if (plane.Population() == 0) {
      return {okDies, generation};
    }
    if (PastLimits(plane, limits)) {
      return {okGrows, generation};
    }
    const TGridCell corner = CornerOf(plane);
    const std::uint64_t hash = plane.HashFrom(corner);
    const auto [first, last] = seen.equal_range(hash);
    for (auto match = first; match != last; ++match) {
      const int start = match->second;
      const TGridCell then = corners[static_cast<std::size_t>(start)];
      if (CellsFrom(PlaneAfter(cells, rule, start), then) != CellsFrom(plane, corner)) {
        continue;
      }
      const int dx = corner.X - then.X;
      const int dy = corner.Y - then.Y;
      const int period = generation - start;
      const TObjectKind kind = dx != 0 || dy != 0 ? okSpaceship
                               : period == 1      ? okStill
                                                  : okOscillator;
      return {kind, start, period, dx, dy};
    }
    if (generation >= limits.Generations) {
      return {okNoRepeat, generation};
    }
    seen.emplace(hash, generation);
    corners.push_back(corner);
    plane.StepInto(next, rule);
    std::swap(plane, next);
  }
}

// Fills in what a cycle's planes tell (planes[0 … period], the last the first phase again,
// moved for a spaceship): the cells over the cycle, its heat, rotor and stator (stator: alive
// in every phase; rotor: alive in some but not all), and the code. The counts are taken word
// by word; only the code needs the phases' cells.
void DescribePlanes(const std::vector<TFreePlane>& planes, TObjectKind kind, int period,
                    TObjectClass& result) {
  const auto phases = static_cast<std::size_t>(period);
  int changes = 0;
  for (std::size_t phase = 0; phase < phases; ++phase) {
    changes += DifferingCells(planes[phase], planes[phase + 1]);
  }
  result.Heat = static_cast<double>(changes) / period;
  result.MinCells = result.MaxCells = planes.front().Population();
  for (std::size_t phase = 0; phase < phases; ++phase) {
    result.MinCells = std::min(result.MinCells, planes[phase].Population());
    result.MaxCells = std::max(result.MaxCells, planes[phase].Population());
  }
  const std::span<const TFreePlane> cycle(planes.data(), phases);
  if (kind != okSpaceship) {
    const int every = CellsInEvery(cycle);
    result.StatorCells += every;
    result.RotorCells += CountInAny(cycle) - every;
  }
  // The lists are not kept on the thread from one object to the next: a vector kept in
  // thread_local storage is freed wrongly at a thread's end in the Windows build.
  std::vector<TGridPattern> cells(kind == okStill ? 1 : phases);
  for (std::size_t phase = 0; phase < cells.size(); ++phase) {
    cycle[phase].CellsInto(cells[phase]);
  }
  result.Code = ObjectCode(kind, cells);
}

void DescribeCycle(const TGridPattern& cells, const TCountRule& rule, const TRunEnd& end,
                   TObjectClass& result) {
  DescribePlanes(PlanesOfRun(PlaneAfter(cells, rule, end.Start), rule, end.Period), end.Kind,
                 end.Period, result);
}

}  // namespace

bool PastLimits(const TFreePlane& plane, const TObjectLimits& limits) {
  return plane.Population() > limits.Cells || plane.Box().Width() > limits.Extent ||
         plane.Box().Height() > limits.Extent;
}

bool RuleMakesObjects(const TRuleBounds& rule) {
  return !(rule.EmptyLower <= 0 && rule.EmptyUpper > 0);
}

// A pattern back in place after the cycle's length first comes back after its least period,
// from generation 0 on: FollowAlone would meet nothing sooner, neither in place nor moved, as
// a pattern that moved could never come back. The bounds are looked at generation by
// generation as there.
TObjectClass ClassifyCycle(const std::vector<TFreePlane>& cycle, const TRuleBounds& rule,
                           const TObjectLimits& limits) {
  TObjectClass result;
  if (!RuleMakesObjects(rule)) {
    result.Kind = okGrows;
    return result;
  }
  if (cycle.empty() || cycle.front().Population() == 0) {
    result.Kind = okDies;
    return result;
  }
  int period = 0;
  for (std::size_t generation = 0; generation < cycle.size() && period == 0; ++generation) {
    if (PastLimits(cycle[generation], limits)) {
      result.Kind = okGrows;
      return result;
    }
    if (generation > 0 && SameCells(cycle[generation], cycle.front())) {
      period = static_cast<int>(generation);
    } else if (static_cast<int>(generation) >= limits.Generations) {
      result.Kind = okNoRepeat;
      return result;
    }
  }
  if (period == 0) {
    // Not a cycle as given: classified from the start.
    return ClassifyObject(cycle.front().Cells(), rule, limits);
  }
  result.Kind = period == 1 ? okStill : okOscillator;
  result.Period = period;
  DescribePlanes(cycle, result.Kind, period, result);
  return result;
}

TObjectClass ClassifyObject(const TGridPattern& cells, const TRuleBounds& rule,
                            const TObjectLimits& limits) {
  TObjectClass result;
  if (!RuleMakesObjects(rule)) {
    result.Kind = okGrows;  // empty space itself fills
    return result;
  }
  const TCountRule pack = CountRule(rule);
  const TRunEnd end = FollowAlone(cells, pack, limits);
  result.Kind = end.Kind;
  if (end.Kind == okDies) {
    result.SettlesAfter = end.Start;
  }
  if (!HasCycle(end.Kind)) {
    return result;
  }
  result.Period = end.Period;
  result.Dx = end.Dx;
  result.Dy = end.Dy;
  result.SettlesAfter = end.Start;
  DescribeCycle(cells, pack, end, result);
  return result;
}
