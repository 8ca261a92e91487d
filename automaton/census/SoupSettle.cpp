#include "automaton/census/SoupSettle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "automaton/board/SplitMix.h"
#include "automaton/objects/CloseGroups.h"
#include "automaton/objects/ObjectClassCache.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/objects/Separation.h"

namespace {

// Soups settle into objects whose periods are small; a whole pattern that comes back after
// more generations than this is taken as not settling.
constexpr int MaxWholePeriod = 120;
constexpr int HistoryLength = 128;   // generations of populations and hashes kept, ≥ the above
constexpr int HashAfterRepeats = 4;  // generations in a row with a population seen before

// A group is far enough from the rest that nothing the rest does soon can reach it.
constexpr int EscapeRows = 8;
constexpr int EscapeColumns = 16;
constexpr int LargestShip = 128;  // cells; a larger group flying off is left to explode
constexpr int GapsEvery = 8;      // generations between looks at the gaps
constexpr int GapGrowth = 8;      // the gap must grow by this much before another look
constexpr int StopEvery = 8;      // generations between looks at the stop token

// A population periodic for this long, with no cycle in place, means spaceships flying that
// the gaps did not show (a lone one, say): looked for once, then again after as long again.
constexpr int ShipLookAfter = 48;

// The bounds that objects are classified within: larger than any cycle a settled soup has.
constexpr TObjectLimits CensusLimits{256, ExplodedCells, ExplodedExtent};

// The longest run of clear bits between set ones.
int LongestInnerRun(const std::vector<bool>& set) {
  int longest = 0;
  int run = -1;  // -1 until the first set bit
  for (const bool bit : set) {
    if (bit) {
      longest = std::max(longest, run);
      run = 0;
    } else if (run >= 0) {
      ++run;
    }
  }
  return longest;
}

TGridBox Joined(const TGridBox& a, const TGridBox& b) {
  if (a.Empty()) {
    return b;
  }
  if (b.Empty()) {
    return a;
  }
  return {std::min(a.MinX, b.MinX), std::min(a.MinY, b.MinY), std::max(a.MaxX, b.MaxX),
          std::max(a.MaxY, b.MaxY)};
}

// A spaceship flies away from the rest for ever when it is beyond the rest's box by a margin on
// one side and moves further out on that side.
bool FliesAway(const TGridBox& ship, const TGridBox& rest, const TObjectClass& c) {
  if (rest.Empty()) {
    return true;
  }
  return (ship.MinX > rest.MaxX + EscapeColumns && c.Dx > 0) ||
         (ship.MaxX < rest.MinX - EscapeColumns && c.Dx < 0) ||
         (ship.MinY > rest.MaxY + EscapeRows && c.Dy > 0) ||
         (ship.MaxY < rest.MinY - EscapeRows && c.Dy < 0);
}

class TSoupSettler {
 public:
  TSoupSettler(TSoupPlane& plane, const TCensusOptions& options, TObjectClassCache& cache)
      : Plane(plane), Options(options), Rule(CountRule(options.Rule)), Cache(cache) {}

  TSoupRun Run(const TGridPattern& soup, const std::stop_token& stop);

 private:
  std::optional<TSoupEnd> Look(int generation);
  std::optional<TSoupEnd> TrySettling(int period);
  bool TakeShips(bool fleets);
  bool TakeFleet(const TGridPattern& cells, const std::vector<TGridPattern>& groups);
  void ForgetHistory();
  void NameShipsByCode();

  TSoupPlane& Plane;
  const TCensusOptions& Options;
  TCountRule Rule;
  TObjectClassCache& Cache;
  TSoupRun Result;
  // The populations, each kept twice, at (−generation) mod HistoryLength and HistoryLength
  // further: the generations before one lie in order from its place on, with no wrapping.
  std::array<int, std::size_t{2} * HistoryLength> Populations{};
  std::array<std::uint64_t, HistoryLength> Hashes{};
  std::array<int, HistoryLength> HashedAt{};  // the generation whose hash is kept, or −1
  std::array<int, MaxWholePeriod + 1> PopulationRepeats{};  // by period: generations in a row
  int HistoryStart = 0;  // the first generation kept since the plane last changed by hand
  TPlaneGaps LookedAt;   // the gaps when ships were last looked for
  int NextShipLook = ShipLookAfter;
};

void TSoupSettler::ForgetHistory() {
  PopulationRepeats.fill(0);
  NextShipLook = ShipLookAfter;
}

// A cycle in place, shown by a hash and confirmed by running it again, is either objects apart
// in their cycles (settled) or something that is no object within the limits (unresolved).
std::optional<TSoupEnd> TSoupSettler::TrySettling(int period) {
  // The planes of the confirming run are the cycle that the objects are found and classified
  // from, so no generation of it is stepped twice.
  const std::vector<TFreePlane> cycle = PlanesOfRun(Plane.FreePlane(), Rule, period);
  if (!SameCells(cycle.back(), cycle.front())) {
    return std::nullopt;  // two patterns shared a hash
  }
  const auto objects = FindCycleObjects(
      cycle, Options.Rule, CensusLimits,
      [&](const TGridPattern& part) { return Cache.Classify(part); },
      [&] { return Cache.ClassifyCycle(cycle); });
  for (const TPlaneObject& object : objects) {
    const TObjectClass& c = object.Class;
    if (!HasCycle(c.Kind) || c.Kind == okSpaceship || c.SettlesAfter != 0 ||
        period % c.Period != 0) {
      return seUnresolved;
    }
  }
  for (const TPlaneObject& object : objects) {
    Result.Objects.push_back(object.Class);
  }
  return seSettled;
}

// Takes off the plane every group that is a spaceship in its cycle flying away from the rest,
// and counts it, or with `fleets` a fleet that is all there is; true when it took one.
bool TSoupSettler::TakeShips(bool fleets) {
  const TGridPattern cells = Plane.Cells();
  const std::vector<TGridPattern> groups = CloseGroups(cells);
  std::vector<TGridBox> boxes;
  boxes.reserve(groups.size());
  std::transform(groups.begin(), groups.end(), std::back_inserter(boxes), BoxOf);
  // The box of every group but one is the box of those before it joined to those after it.
  std::vector<TGridBox> after(groups.size() + 1);
  for (std::size_t at = groups.size(); at-- > 0;) {
    after[at] = Joined(boxes[at], after[at + 1]);
  }
  std::vector<bool> taken(groups.size(), false);
  bool took = false;
  TGridBox before;
  for (std::size_t at = 0; at < groups.size(); ++at) {
    const TGridBox rest = Joined(before, after[at + 1]);
    before = Joined(before, boxes[at]);
    if (static_cast<int>(groups[at].size()) > LargestShip) {
      continue;
    }
    const TGridBox& box = boxes[at];
    const bool apart = rest.Empty() || box.MinX > rest.MaxX + EscapeColumns ||
                       box.MaxX < rest.MinX - EscapeColumns || box.MinY > rest.MaxY + EscapeRows ||
                       box.MaxY < rest.MinY - EscapeRows;
    if (!apart) {
      continue;
    }
    const TObjectClass c = Cache.Classify(groups[at]);
    if (c.Kind == okSpaceship && c.SettlesAfter == 0 && FliesAway(box, rest, c)) {
      Result.Objects.push_back(c);
      taken[at] = true;
      took = true;
    }
  }
  if (!took) {
    return fleets && TakeFleet(cells, groups);
  }
  TGridPattern left;
  for (std::size_t at = 0; at < groups.size(); ++at) {
    if (!taken[at]) {
      left.insert(left.end(), groups[at].begin(), groups[at].end());
    }
  }
  std::sort(left.begin(), left.end());
  Plane.Reset(left);
  ForgetHistory();
  return true;
}

// Spaceships side by side with one velocity never fly apart: when they are all that is left
// and do not act on one another, they are counted as the objects they make and taken off.
bool TSoupSettler::TakeFleet(const TGridPattern& cells, const std::vector<TGridPattern>& groups) {
  if (groups.size() < 2) {
    return false;
  }
  std::optional<TObjectClass> lead;
  for (const TGridPattern& group : groups) {
    if (static_cast<int>(group.size()) > LargestShip) {
      return false;
    }
    const TObjectClass c = Cache.Classify(group);
    if (c.Kind != okSpaceship || c.SettlesAfter != 0) {
      return false;
    }
    if (lead && (c.Dx * lead->Period != lead->Dx * c.Period ||
                 c.Dy * lead->Period != lead->Dy * c.Period)) {
      return false;
    }
    lead = lead ? lead : c;
  }
  const auto objects =
      FindPlaneObjects(cells, Options.Rule, CensusLimits, 0,
                       [&](const TGridPattern& part) { return Cache.Classify(part); });
  const bool allShips = std::all_of(objects.begin(), objects.end(), [](const TPlaneObject& o) {
    return o.Class.Kind == okSpaceship && o.Class.SettlesAfter == 0;
  });
  if (!allShips) {
    return false;
  }
  for (const TPlaneObject& object : objects) {
    Result.Objects.push_back(object.Class);
  }
  Plane.Reset({});
  ForgetHistory();
  return true;
}

// What the plane shows at this generation, before it is stepped: an end, or nothing yet.
std::optional<TSoupEnd> TSoupSettler::Look(int generation) {
  const int population = Plane.Population();
  const TGridBox box = Plane.Box();
  if (population > ExplodedCells || box.Width() > ExplodedExtent || box.Height() > ExplodedExtent) {
    return seExploded;
  }
  const int kept = std::min(generation - HistoryStart, MaxWholePeriod);
  const auto place =
      static_cast<std::size_t>((HistoryLength - generation % HistoryLength) % HistoryLength);
  // Populations[place + period] is the population `period` generations ago; this loop runs
  // every generation, so it is kept free of branches.
  int longestRepeat = 0;
  for (int period = 1; period <= kept; ++period) {
    int& repeats = PopulationRepeats[static_cast<std::size_t>(period)];
    repeats = Populations[place + static_cast<std::size_t>(period)] == population ? repeats + 1 : 0;
    longestRepeat = std::max(longestRepeat, repeats);
  }
  int repeatingPeriod = 0;
  for (int period = 1; period <= kept && longestRepeat >= 2 + ShipLookAfter; ++period) {
    if (PopulationRepeats[static_cast<std::size_t>(period)] >= 2 * period + ShipLookAfter) {
      repeatingPeriod = period;
      break;
    }
  }
  // The cells are hashed only while the population repeats: a pattern back in place has a
  // repeating population, and hashing every generation would cost as much as the step.
  const auto now = static_cast<std::size_t>(generation % HistoryLength);
  Populations[place] = Populations[place + HistoryLength] = population;
  HashedAt[now] = -1;
  if (longestRepeat >= HashAfterRepeats) {
    const std::uint64_t hash = Plane.PlacedHash();
    // Only the periods whose population repeats can have the cells back, so they are looked
    // at first.
    for (int period = 1; period <= kept; ++period) {
      if (PopulationRepeats[static_cast<std::size_t>(period)] == 0) {
        continue;
      }
      const auto then = static_cast<std::size_t>((generation - period) % HistoryLength);
      if (HashedAt[then] == generation - period && Hashes[then] == hash) {
        if (const auto end = TrySettling(period)) {
          return end;
        }
      }
    }
    Hashes[now] = hash;
    HashedAt[now] = generation;
  }
  if (generation >= Options.Generations) {
    return seUnresolved;
  }
  // A population that repeats with nothing back in place is what flying ships give: then a
  // fleet is looked for too, which the gaps alone would not pay for.
  bool look = false;
  bool repeating = false;
  if (repeatingPeriod > 0 && PopulationRepeats[static_cast<std::size_t>(repeatingPeriod)] >=
                                 NextShipLook + 2 * repeatingPeriod) {
    look = repeating = true;
    NextShipLook *= 2;
  }
  if (generation % GapsEvery == 0) {
    const TPlaneGaps gaps = Plane.Gaps();
    LookedAt.Rows = std::min(LookedAt.Rows, gaps.Rows);
    LookedAt.Columns = std::min(LookedAt.Columns, gaps.Columns);
    if ((gaps.Rows > EscapeRows && gaps.Rows >= LookedAt.Rows + GapGrowth) ||
        (gaps.Columns > EscapeColumns && gaps.Columns >= LookedAt.Columns + 2 * GapGrowth)) {
      look = true;
      LookedAt = gaps;
    }
  }
  if (look && TakeShips(repeating)) {
    HistoryStart = generation + 1;
    LookedAt = Plane.Gaps();
  }
  return std::nullopt;
}

// Every spaceship is counted with the displacement of its code's own phase, so that one code
// has one displacement however the ships flew.
void TSoupSettler::NameShipsByCode() {
  for (TObjectClass& c : Result.Objects) {
    if (c.Kind != okSpaceship) {
      continue;
    }
    if (const auto decoded = DecodeObjectCode(c.Code)) {
      const TObjectClass named = Cache.Classify(decoded->Cells);
      c.Dx = named.Dx;
      c.Dy = named.Dy;
    }
  }
}

TSoupRun TSoupSettler::Run(const TGridPattern& soup, const std::stop_token& stop) {
  Plane.Reset(soup);
  for (int generation = 0;; ++generation) {
    if (generation % StopEvery == 0 && stop.stop_requested()) {
      return {};
    }
    if (const auto end = Look(generation)) {
      Result.End = *end;
      break;
    }
    Plane.Step(Rule);
  }
  if (Result.End != seSettled) {
    Result.Objects.clear();
  }
  NameShipsByCode();
  return std::move(Result);
}

}  // namespace

TPlaneGaps TSoupPlane::Gaps() const {
  const TGridPattern cells = Cells();
  const TGridBox box = Box();
  if (box.Empty()) {
    return {};
  }
  std::vector<bool> rows(static_cast<std::size_t>(box.Height()), false);
  std::vector<bool> columns(static_cast<std::size_t>(box.Width()), false);
  for (const TGridCell& cell : cells) {
    rows[static_cast<std::size_t>(cell.Y - box.MinY)] = true;
    columns[static_cast<std::size_t>(cell.X - box.MinX)] = true;
  }
  return {LongestInnerRun(rows), LongestInnerRun(columns)};
}

void TFreeSoupPlane::Reset(const TGridPattern& cells) {
  Plane = TFreePlane(cells);
}

void TFreeSoupPlane::Step(const TCountRule& rule) {
  Plane.StepInto(Next, rule);
  std::swap(Plane, Next);
}

std::uint64_t TFreeSoupPlane::PlacedHash() const {
  const TGridBox& box = Plane.Box();
  if (box.Empty()) {
    return 0;
  }
  // A corner on a whole word reads the words as they stand; the corner itself gives the place.
  const TGridCell corner{box.MinX & ~63, box.MinY};
  const auto place = static_cast<std::uint64_t>(static_cast<std::uint32_t>(corner.X)) << 32 |
                     static_cast<std::uint32_t>(corner.Y);
  return SplitMixFinalise(Plane.HashFrom(corner) + place * GoldenGamma);
}

TPlaneGaps TFreeSoupPlane::Gaps() const {
  return Plane.LongestEmptyRuns();
}

TObjectClassCache SoupClassCache(const TRuleBounds& rule) {
  return {rule, CensusLimits};
}

TSoupRun SettleSoup(TSoupPlane& plane, const TGridPattern& soup, const TCensusOptions& options,
                    TObjectClassCache& cache, const std::stop_token& stop) {
  return TSoupSettler(plane, options, cache).Run(soup, stop);
}
