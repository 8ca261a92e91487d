/*
 * Adds to an object's classification the figures of its cycle: speed, the box over all phases, the
 * mod and, for still lifes and oscillators, each cell's own period with the volatilities.
 * IdentifyClassified reruns the pattern to where its cycle starts, collects that cycle's planes
 * and hands them to ModOf and DescribeCells.
 */
#include "automaton/objects/Identify.h"

#include <algorithm>
#include <array>
#include <utility>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/FreePlane.h"

namespace {

TGridPattern Normalised(TGridPattern cells) {
  Normalise(cells);
  return cells;
}

// Normalising drops position, so a later phase equal to the first when moved, turned or mirrored
// matches one of its images. The first such generation is the mod; for example, period 4 with
// phase 2 a mirror of phase 0 gives 2, and no match gives the period.
int ModOf(const std::vector<TFreePlane>& phases) {
  std::array<TGridPattern, SymmetryCount> images;
  const TGridPattern first = phases.front().Cells();
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    images[static_cast<std::size_t>(symmetry)] = Normalised(Transform(first, symmetry));
  }
  const int period = static_cast<int>(phases.size()) - 1;
  for (int generation = 1; generation < period; ++generation) {
    const TGridPattern phase = Normalised(phases[static_cast<std::size_t>(generation)].Cells());
    if (std::find(images.begin(), images.end(), phase) != images.end()) {
      return generation;
    }
  }
  return period;
}

// The least divisor q of the period with the cell's state the same q generations on, round
// the cycle.
int OwnPeriod(const std::vector<bool>& states) {
  // Example: period 6 with states on, off, on, off, on, off: q = 1 fails at once and q = 2 holds,
  // so 2. Non-divisors are skipped since the comparison wraps round the cycle.
  const std::size_t period = states.size();
  for (std::size_t q = 1; q < period; ++q) {
    if (period % q != 0) {
      continue;
    }
    bool repeats = true;
    for (std::size_t at = 0; at < period && repeats; ++at) {
      repeats = states[at] == states[(at + q) % period];
    }
    if (repeats) {
      return static_cast<int>(q);
    }
  }
  return static_cast<int>(period);
}

// Only the first period planes are read, the one after repeats the first. A cell is rotor when its
// own period exceeds 1, and strict when it also equals the period, so a still life's strict count
// stays 0.
void DescribeCells(const std::vector<TFreePlane>& phases, int period, TIdentity& identity) {
  const std::span<const TFreePlane> cycle(phases.data(), static_cast<std::size_t>(period));
  int rotor = 0;
  int strict = 0;
  std::vector<bool> states(static_cast<std::size_t>(period));
  for (const TGridCell& cell : CellsInAny(cycle)) {
    for (std::size_t phase = 0; phase < states.size(); ++phase) {
      states[phase] = cycle[phase].Alive(cell);
    }
    const int own = OwnPeriod(states);
    identity.CellPeriods.push_back({cell, own});
    rotor += own > 1 ? 1 : 0;
    strict += own > 1 && own == period ? 1 : 0;
  }
  const auto all = static_cast<double>(identity.CellPeriods.size());
  identity.Volatility = rotor / all;
  identity.StrictVolatility = strict / all;
}

}  // namespace

TIdentity IdentifyClassified(const TGridPattern& cells, const TObjectClass& found,
                             const TRuleBounds& rule) {
  TIdentity identity;
  identity.Class = found;
  if (!HasCycle(found.Kind)) {
    return identity;
  }
  identity.Speed = ShipSpeed(found.Dx, found.Dy, found.Period);
  const TCountRule pack = CountRule(rule);
  // The run to the cycle is short (within the classification's bounds), so it is kept whole.
  const std::vector<TFreePlane> phases = PlanesOfRun(
      PlanesOfRun(TFreePlane(cells), pack, found.SettlesAfter).back(), pack, found.Period);
  // The last plane is the first phase again, moved for a spaceship, so it stays out of the box.
  for (std::size_t phase = 0; phase + 1 < phases.size(); ++phase) {
    const TGridBox& box = phases[phase].Box();
    identity.Box.Include({box.MinX, box.MinY});
    identity.Box.Include({box.MaxX, box.MaxY});
  }
  identity.Mod = ModOf(phases);
  // A spaceship's cells do not come back in place, so CellPeriods stays empty and the volatilities
  // unset.
  if (found.Kind != okSpaceship) {
    DescribeCells(phases, found.Period, identity);
  }
  return identity;
}

TIdentity Identify(const TGridPattern& cells, const TRuleBounds& rule,
                   const TObjectLimits& limits) {
  return IdentifyClassified(cells, ClassifyObject(cells, rule, limits), rule);
}

std::string SpeedText(const TShipSpeed& speed) {
  if (speed.Steps == 0) {
    return {};
  }
  // Steps 1 is written "c", not "1c", and Generations 1 drops the divisor: {2, 5} gives "2c/5".
  std::string text = speed.Steps == 1 ? "c" : std::to_string(speed.Steps) + "c";
  return speed.Generations == 1 ? text : text + '/' + std::to_string(speed.Generations);
}
