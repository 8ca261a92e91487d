#include "automaton/Objects.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>

#include "automaton/FreePlane.h"
#include "automaton/LivingPattern.h"
#include "automaton/Rle.h"
#include "automaton/RleGrid.h"
#include "automaton/Seeding.h"
#include "automaton/Step.h"

namespace {

bool PastBounds(const TFreePlane& plane, const TObjectLimits& limits) {
  return plane.Population() > limits.Cells || plane.Box().Width() > limits.Extent ||
         plane.Box().Height() > limits.Extent;
}

bool HasCycle(TObjectKind kind) {
  return kind == okStill || kind == okOscillator || kind == okSpaceship;
}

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

TFreePlane PlaneAfter(const TGridPattern& cells, const TPackRule& rule, int generations) {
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
TRunEnd FollowAlone(const TGridPattern& cells, const TPackRule& rule, const TObjectLimits& limits) {
  TFreePlane plane(cells);
  TFreePlane next;
  std::unordered_multimap<std::uint64_t, int> seen;
  std::vector<TGridCell> corners;
  for (int generation = 0;; ++generation) {
    if (plane.Population() == 0) {
      return {okDies, generation};
    }
    if (PastBounds(plane, limits)) {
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

void DescribeCycle(const TGridPattern& cells, const TPackRule& rule, const TRunEnd& end,
                   TObjectClass& result) {
  DescribePlanes(PlanesOfRun(PlaneAfter(cells, rule, end.Start), rule, end.Period), end.Kind,
                 end.Period, result);
}

// The cells within two neighbour steps of a ▼ (false) or a ▲ (true), as offsets. Translations
// with dx + dy even keep orientation, so these are the same for every cell of one orientation.
std::vector<TGridCell> TwoStepOffsets(bool up) {
  const TGridCell centre{up ? 1 : 0, 0};
  std::set<TGridCell> near;
  for (const TGridCell& first : GridNeighbours(centre)) {
    near.insert(first);
    for (const TGridCell& second : GridNeighbours(first)) {
      near.insert(second);
    }
  }
  near.erase(centre);
  std::vector<TGridCell> offsets(near.size());
  std::transform(near.begin(), near.end(), offsets.begin(), [&](const TGridCell& cell) {
    return TGridCell{cell.X - centre.X, cell.Y - centre.Y};
  });
  return offsets;
}

bool OnGrid(TGridCell cell) {
  return cell.X >= 0 && cell.X < RleWidth && cell.Y >= 0 && cell.Y < RleHeight;
}

int FindRoot(std::vector<int>& parent, int at) {
  while (parent[static_cast<std::size_t>(at)] != at) {
    at = parent[static_cast<std::size_t>(at)] =
        parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(at)])];
  }
  return at;
}

// The cells within two neighbour steps of a ▼ (false) or a ▲ (true) at x = 4, one 9-bit mask
// of x = 0 … 8 for each row from two above to two below.
using TNearRows = std::array<std::uint64_t, 5>;

TNearRows NearRows(bool up) {
  TNearRows rows{};
  for (const TGridCell& offset : TwoStepOffsets(up)) {
    const int row = offset.Y + 2;  // from two rows above
    rows[static_cast<std::size_t>(row)] |= std::uint64_t{1} << (offset.X + 4);
  }
  return rows;
}

// The cells of a sorted pattern, each to be taken once: bit rows over the pattern's box (with
// room for two steps around it, and a word to spare on the right) when the box is not much
// larger than the pattern, a binary search with a mark per cell otherwise.
class TCellsToTake {
 public:
  explicit TCellsToTake(const TGridPattern& sorted) : Sorted(sorted) {
    if (sorted.empty()) {
      return;
    }
    const TGridBox box = BoxOf(sorted);
    FirstRow = box.MinY - 2;
    Rows = box.Height() + 4;
    FirstWord = (box.MinX - 4) >> 6;
    Words = ((box.MaxX + 4) >> 6) - FirstWord + 2;
    const auto area = static_cast<std::int64_t>(Words) * 64 * Rows;
    if (area > static_cast<std::int64_t>(TableCellsPerCell * sorted.size() + 4096)) {
      Taken.assign(sorted.size(), false);
      return;
    }
    Bits.assign(WordIndex(Rows, Words), 0);
    for (const TGridCell& cell : sorted) {
      Bits[Place(cell.Y, cell.X >> 6)] |= std::uint64_t{1} << (cell.X & 63);
    }
  }

  // True when the cell is in the pattern and was not taken before; it is taken now.
  bool Take(TGridCell cell) {
    if (Taken.empty()) {
      std::uint64_t& word = Bits[Place(cell.Y, cell.X >> 6)];
      const std::uint64_t bit = std::uint64_t{1} << (cell.X & 63);
      const bool there = (word & bit) != 0;
      word &= ~bit;
      return there;
    }
    const auto at = std::lower_bound(Sorted.begin(), Sorted.end(), cell);
    if (at == Sorted.end() || *at != cell) {
      return false;
    }
    const auto index = static_cast<std::size_t>(at - Sorted.begin());
    const bool there = !Taken[index];
    Taken[index] = true;
    return there;
  }

  // Takes every cell of the pattern within two neighbour steps of `cell`, one of its cells,
  // and writes them from `into` on; returns the end of what it wrote.
  TGridCell* TakeNear(TGridCell cell, TGridCell* into) {
    static const TNearRows downRows = NearRows(false);
    static const TNearRows upRows = NearRows(true);
    static const std::vector<TGridCell> downOffsets = TwoStepOffsets(false);
    static const std::vector<TGridCell> upOffsets = TwoStepOffsets(true);
    const bool up = IsUpTriangle(cell);
    if (!Taken.empty()) {
      for (const TGridCell& offset : up ? upOffsets : downOffsets) {
        const TGridCell other{cell.X + offset.X, cell.Y + offset.Y};
        if (Take(other)) {
          *into++ = other;
        }
      }
      return into;
    }
    // The nine columns x − 4 … x + 4 lie in one word or run into the next, which the spare
    // word on the right keeps inside the frame.
    const int from = cell.X - 4;
    const int word = from >> 6;
    const int bit = from & 63;
    const TNearRows& rows = up ? upRows : downRows;
    std::uint64_t* words = &Bits[Place(cell.Y - 2, word)];
    for (int dy = 0; dy < 5; ++dy, words += Words) {
      const std::uint64_t mask = rows[static_cast<std::size_t>(dy)];
      const int y = cell.Y + dy - 2;
      std::uint64_t found = words[0] & (mask << bit);
      std::uint64_t next = words[1] & (bit == 0 ? 0 : mask >> (64 - bit));
      words[0] &= ~found;
      words[1] &= ~next;
      for (; found != 0; found &= found - 1) {
        *into++ = {word * 64 + std::countr_zero(found), y};
      }
      for (; next != 0; next &= next - 1) {
        *into++ = {(word + 1) * 64 + std::countr_zero(next), y};
      }
    }
    return into;
  }

 private:
  static constexpr std::size_t TableCellsPerCell = 64;

  std::size_t Place(int y, int word) const {
    return WordIndex(y - FirstRow, Words, word - FirstWord);
  }

  const TGridPattern& Sorted;
  int FirstRow = 0;
  int Rows = 0;
  int FirstWord = 0;
  int Words = 0;
  std::vector<std::uint64_t> Bits;
  std::vector<bool> Taken;  // used instead of Bits for a sparse pattern
};

// The board's own cycle when its living pattern as it stands comes back on the board within
// `generations`: the period and the cells living in any phase. Otherwise period 0 and the
// living cells.
struct TBoardCycle {
  int Period = 0;
  TGridPattern Phases;
};

TBoardCycle BoardCycle(const TBoard& board, const TRuleBounds& rule, int generations) {
  TBoard run = board;
  const TCurrentPlanes start = CurrentPlanes(board);
  TBoard seen = board;  // CurDown and CurUp hold csAlive wherever a phase lived
  for (int generation = 1; generation <= generations; ++generation) {
    StepGeneration(run, rule);
    if (SameLivingPattern(CurrentPlanes(run), start)) {
      return {generation, LivingCells(seen)};
    }
    for (std::size_t at = 0; at < run.CurDown.size(); ++at) {
      seen.CurDown[at] = IsLiving(run.CurDown[at]) ? csAlive : seen.CurDown[at];
      seen.CurUp[at] = IsLiving(run.CurUp[at]) ? csAlive : seen.CurUp[at];
    }
  }
  return {0, LivingCells(board)};
}

struct TPart {
  TGridPattern Cells;
  TObjectClass Class;
  bool Joined = false;  // made of parts joined since it was last classified
};

// How many generations the parts are run apart against their joint run: two full periods of
// the cycle that the whole pattern reaches when its parts keep apart (the least common multiple
// of theirs, and at least two of the board's own period), after the last of them has settled.
// A part with no cycle, and every count, is capped at limits.Generations, so that no board
// runs away.
int CheckGenerations(const std::vector<TPart>& parts, int boardPeriod,
                     const TObjectLimits& limits) {
  const std::int64_t cap = std::max(limits.Generations, 0);
  std::int64_t cycle = 1;
  std::int64_t settled = 0;
  for (const TPart& part : parts) {
    const TObjectClass& c = part.Class;
    if (HasCycle(c.Kind)) {
      cycle = std::min(std::lcm(cycle, std::int64_t{c.Period}), cap + 1);
      settled = std::max<std::int64_t>(settled, c.SettlesAfter);
    } else if (c.Kind == okDies) {
      settled = std::max<std::int64_t>(settled, c.SettlesAfter);
    } else {
      return static_cast<int>(cap);
    }
  }
  const std::int64_t generations = std::max(settled + 2 * cycle, std::int64_t{2} * boardPeriod);
  return static_cast<int>(std::min(generations, cap));
}

// True when the parts' planes, laid over each other, hold exactly the joint plane's cells and
// no cell twice. Frames start on whole words, so this goes word by word.
bool JointIsUnion(const TFreePlane& joint, const std::vector<TFreePlane>& parts,
                  std::vector<std::uint64_t>& laid) {
  laid.assign(WordIndex(joint.Rows(), joint.Words()), 0);
  int population = 0;
  for (const TFreePlane& part : parts) {
    if (part.Population() == 0) {
      continue;
    }
    population += part.Population();
    if (population > joint.Population()) {
      return false;
    }
    for (int y = part.FirstRow(); y < part.FirstRow() + part.Rows(); ++y) {
      for (int word = part.FirstWord(); word < part.FirstWord() + part.Words(); ++word) {
        const std::uint64_t bits = part.Word(y, word);
        if (bits == 0) {
          continue;
        }
        const int row = y - joint.FirstRow();
        const int at = word - joint.FirstWord();
        if (row < 0 || row >= joint.Rows() || at < 0 || at >= joint.Words()) {
          return false;
        }
        std::uint64_t& spot = laid[WordIndex(row, joint.Words(), at)];
        if ((spot & bits) != 0) {
          return false;
        }
        spot |= bits;
      }
    }
  }
  for (int row = 0; row < joint.Rows(); ++row) {
    for (int at = 0; at < joint.Words(); ++at) {
      if (laid[WordIndex(row, joint.Words(), at)] !=
          joint.Word(joint.FirstRow() + row, joint.FirstWord() + at)) {
        return false;
      }
    }
  }
  return true;
}

// The parts that acted on each other in the generation where the joint run first differs from
// theirs: for every cell that differs (or that two parts hold at once), the parts that had a
// cell in its neighbourhood or on it the generation before. Each set lists part indices.
std::vector<std::vector<int>> PartsThatMet(const TFreePlane& joint,
                                           const std::vector<TFreePlane>& parts,
                                           const std::vector<TFreePlane>& before) {
  std::map<TGridCell, int> holders;
  for (const TFreePlane& part : parts) {
    for (const TGridCell& cell : part.Cells()) {
      ++holders[cell];
    }
  }
  std::vector<TGridCell> differing;
  for (const TGridCell& cell : joint.Cells()) {
    if (holders.count(cell) == 0) {
      differing.push_back(cell);
    }
  }
  for (const auto& [cell, count] : holders) {
    if (count > 1 || !joint.Alive(cell)) {
      differing.push_back(cell);
    }
  }
  std::vector<std::vector<int>> met;
  for (const TGridCell& cell : differing) {
    std::vector<int> near;
    for (std::size_t at = 0; at < before.size(); ++at) {
      const auto around = GridNeighbours(cell);
      const bool touches =
          before[at].Alive(cell) || std::any_of(around.begin(), around.end(),
                                                [&](TGridCell n) { return before[at].Alive(n); });
      if (touches) {
        near.push_back(static_cast<int>(at));
      }
    }
    if (near.size() > 1) {
      met.push_back(std::move(near));
    }
  }
  return met;
}

// The parts that `met` names joined into one part each, in the order of their first members;
// Members lists the old parts of each new one, and a joined part is to be classified again.
struct TJoined {
  std::vector<TPart> Parts;
  std::vector<std::vector<std::size_t>> Members;
};

TJoined JoinParts(const std::vector<TPart>& parts, const std::vector<std::vector<int>>& met) {
  std::vector<int> parent(parts.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (const std::vector<int>& together : met) {
    for (const int part : together) {
      parent[static_cast<std::size_t>(FindRoot(parent, part))] = FindRoot(parent, together.front());
    }
  }
  std::map<int, std::size_t> newIndex;
  TJoined joined;
  for (std::size_t at = 0; at < parts.size(); ++at) {
    const int root = FindRoot(parent, static_cast<int>(at));
    const auto [place, isNew] = newIndex.emplace(root, joined.Parts.size());
    if (isNew) {
      joined.Parts.push_back(parts[at]);
      joined.Members.push_back({at});
      continue;
    }
    TPart& into = joined.Parts[place->second];
    into.Cells.insert(into.Cells.end(), parts[at].Cells.begin(), parts[at].Cells.end());
    into.Joined = true;
    joined.Members[place->second].push_back(at);
  }
  for (TPart& part : joined.Parts) {
    std::sort(part.Cells.begin(), part.Cells.end());
  }
  return joined;
}

struct TPassEnd {
  std::vector<TPart> Parts;
  bool Joined = false;   // some parts were joined during the pass
  bool Complete = true;  // the parts' runs apart made up the joint run to the end
};

// One pass of the check: every part runs alone beside the whole pattern's joint run for
// `generations`. Where the two first differ, the parts that met are joined on the spot: the
// joined part is run again from the start beside its members up to the generation before, and
// when its run is theirs laid together all that way, the runs apart still make up the joint
// run at every generation so far and the pass goes on with it. Otherwise the pass ends
// incomplete, to be made again from the start. A run past the bounds ends the pass: nothing
// further can be checked within them.
TPassEnd CheckPass(const TGridPattern& living, std::vector<TPart> parts, const TPackRule& rule,
                   int generations, const TObjectLimits& limits) {
  TPassEnd end;
  TFreePlane joint(living);
  TFreePlane next;
  std::vector<TFreePlane> alone;
  alone.reserve(parts.size());
  std::transform(parts.begin(), parts.end(), std::back_inserter(alone),
                 [](const TPart& part) { return TFreePlane(part.Cells); });
  std::vector<TFreePlane> before(parts.size());
  std::vector<std::uint64_t> laid;
  for (int generation = 1; generation <= generations; ++generation) {
    joint.StepInto(next, rule);
    std::swap(joint, next);
    bool bounded = !PastBounds(joint, limits);
    for (std::size_t at = 0; at < alone.size(); ++at) {
      alone[at].StepInto(before[at], rule);
      std::swap(alone[at], before[at]);
      bounded = bounded && !PastBounds(alone[at], limits);
    }
    if (!bounded) {
      break;
    }
    while (!JointIsUnion(joint, alone, laid)) {
      const auto met = PartsThatMet(joint, alone, before);
      if (met.empty()) {
        break;  // cannot happen while births need a living neighbour; keeps the loop finite
      }
      TJoined joined = JoinParts(parts, met);
      std::vector<TFreePlane> joinedAlone;
      std::vector<TFreePlane> joinedBefore;
      for (std::size_t at = 0; at < joined.Parts.size(); ++at) {
        const std::vector<std::size_t>& members = joined.Members[at];
        if (members.size() == 1) {
          joinedAlone.push_back(std::move(alone[members.front()]));
          joinedBefore.push_back(std::move(before[members.front()]));
          continue;
        }
        TFreePlane run(joined.Parts[at].Cells);
        std::vector<TFreePlane> apart;
        apart.reserve(members.size());
        std::transform(members.begin(), members.end(), std::back_inserter(apart),
                       [&](std::size_t member) { return TFreePlane(parts[member].Cells); });
        for (int again = 1; again < generation; ++again) {
          run.StepInto(next, rule);
          std::swap(run, next);
          for (TFreePlane& member : apart) {
            member.StepInto(next, rule);
            std::swap(member, next);
          }
          if (!JointIsUnion(run, apart, laid)) {
            end.Parts = std::move(joined.Parts);
            end.Joined = true;
            end.Complete = false;
            return end;
          }
        }
        TFreePlane now;
        run.StepInto(now, rule);
        joinedBefore.push_back(std::move(run));
        joinedAlone.push_back(std::move(now));
      }
      parts = std::move(joined.Parts);
      alone = std::move(joinedAlone);
      before = std::move(joinedBefore);
      end.Joined = true;
    }
  }
  end.Parts = std::move(parts);
  return end;
}

// Groups whose runs apart differ from their joint run are joined into one part. A pass that
// joins parts is made again when the joined parts' cycles ask for a longer check, and from the
// start when it could not go on; every such pass joins parts or lengthens the check, so there
// are at most as many as there are parts and lengths up to the cap.
std::vector<TPart> Separate(const TGridPattern& living, std::vector<TPart> parts,
                            const TRuleBounds& rule, int boardPeriod, const TObjectLimits& limits,
                            const TObjectClassifier& classify) {
  const TPackRule pack = PackRule(rule);
  for (TPart& part : parts) {
    part.Class = classify(part.Cells);
  }
  int checked = -1;
  while (parts.size() > 1) {
    const int generations = CheckGenerations(parts, boardPeriod, limits);
    if (generations <= checked) {
      break;
    }
    TPassEnd end = CheckPass(living, std::move(parts), pack, generations, limits);
    parts = std::move(end.Parts);
    for (TPart& part : parts) {
      if (part.Joined) {
        part.Class = classify(part.Cells);
        part.Joined = false;
      }
    }
    if (!end.Joined) {
      break;
    }
    checked = end.Complete ? generations : -1;
  }
  return parts;
}

// The living cells split into objects: grouped over `phases` (every cell living in some phase
// of the pattern's cycle, or the living cells themselves), each group keeping the cells that
// live now, and groups that act on each other joined.
std::vector<TPart> SplitIntoParts(const TGridPattern& living,
                                  const std::vector<TGridPattern>& groups, const TRuleBounds& rule,
                                  int period, const TObjectLimits& limits,
                                  const TObjectClassifier& classify) {
  std::vector<TPart> parts;
  for (const TGridPattern& group : groups) {
    TPart part;
    std::set_intersection(group.begin(), group.end(), living.begin(), living.end(),
                          std::back_inserter(part.Cells));
    if (!part.Cells.empty()) {
      parts.push_back(std::move(part));
    }
  }
  return Separate(living, std::move(parts), rule, period, limits, classify);
}

std::vector<TPart> SplitIntoParts(const TGridPattern& living, const TGridPattern& phases,
                                  const TRuleBounds& rule, int period, const TObjectLimits& limits,
                                  const TObjectClassifier& classify) {
  return SplitIntoParts(living, CloseGroups(phases), rule, period, limits, classify);
}

// Every cell living in some generation of the first `period` from `cells` on the free plane.
TGridPattern PlanePhases(const TGridPattern& cells, const TPackRule& rule, int period) {
  std::vector<TFreePlane> planes = PlanesOfRun(TFreePlane(cells), rule, period - 1);
  return CellsInAny(planes);
}

// Alone on the board an object runs as on the free plane until the free plane has a cell off
// the board's interior: the ring counts as dead, as the plane beyond does, and holds no birth.
// So it is by the wall when that happens within its cycle (or before it dies, or within the
// bound of generations when it has no cycle).
bool ByWall(const TGridPattern& cells, const TObjectClass& c, const TPackRule& rule,
            const TObjectLimits& limits) {
  const int generations = HasCycle(c.Kind)   ? c.SettlesAfter + c.Period
                          : c.Kind == okDies ? c.SettlesAfter
                                             : limits.Generations;
  TFreePlane plane(cells);
  TFreePlane next;
  for (int generation = 1; generation <= generations && plane.Population() > 0; ++generation) {
    plane.StepInto(next, rule);
    std::swap(plane, next);
    const TGridBox& box = plane.Box();
    if (!box.Empty() &&
        (box.MinX < 0 || box.MaxX >= RleWidth || box.MinY < 0 || box.MaxY >= RleHeight)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool RuleMakesObjects(const TRuleBounds& rule) {
  return !(rule.EmptyLower <= 0 && rule.EmptyUpper > 0);
}

// Each group grows from its first cell by taking every cell within two steps of a cell it
// holds, so the groups come in the order of their first cells, and a pattern that is one group
// needs no sorting of its own.
std::vector<TGridPattern> CloseGroups(const TGridPattern& cells) {
  TGridPattern copy;
  if (!std::is_sorted(cells.begin(), cells.end())) {
    copy = cells;
    std::sort(copy.begin(), copy.end());
  }
  const TGridPattern& sorted = copy.empty() ? cells : copy;
  TCellsToTake left(sorted);
  // Every group is grown here in turn, one cell taken at most once in all.
  TGridPattern grown(sorted.size());
  std::vector<TGridPattern> groups;
  for (const TGridCell& first : sorted) {
    if (!left.Take(first)) {
      continue;
    }
    TGridCell* const start = grown.data();
    TGridCell* end = start;
    *end++ = first;
    for (const TGridCell* at = start; at != end; ++at) {
      end = left.TakeNear(*at, end);
    }
    const auto size = static_cast<std::size_t>(end - start);
    if (groups.empty() && size == sorted.size()) {
      groups.push_back(sorted);
      break;
    }
    TGridPattern group(start, end);
    std::sort(group.begin(), group.end());
    groups.push_back(std::move(group));
  }
  return groups;
}

namespace {

// The objects of `living` grouped over `phases`, in the order of their top-left cells; `whole`
// gives the class of the whole pattern when it is one group, and so one object.
std::vector<TPlaneObject> ObjectsOf(const TGridPattern& living, const TGridPattern& phases,
                                    const TRuleBounds& rule, int period,
                                    const TObjectLimits& limits, const TObjectClassifier& classify,
                                    const std::function<TObjectClass()>& whole) {
  std::vector<TPlaneObject> objects;
  const std::vector<TGridPattern> groups = CloseGroups(phases);
  if (whole && groups.size() == 1) {
    objects.push_back({living, whole()});
    return objects;
  }
  std::vector<TPart> parts = SplitIntoParts(living, groups, rule, period, limits, classify);
  objects.reserve(parts.size());
  std::transform(parts.begin(), parts.end(), std::back_inserter(objects), [](TPart& part) {
    return TPlaneObject{std::move(part.Cells), std::move(part.Class)};
  });
  std::sort(objects.begin(), objects.end(), [](const TPlaneObject& a, const TPlaneObject& b) {
    return a.Cells.front() < b.Cells.front();
  });
  return objects;
}

}  // namespace

std::vector<TPlaneObject> FindPlaneObjects(const TGridPattern& cells, const TRuleBounds& rule,
                                           const TObjectLimits& limits, int period,
                                           const TObjectClassifier& classify) {
  if (!RuleMakesObjects(rule) || cells.empty()) {
    return {};
  }
  const TObjectClassifier alone = classify ? classify : [&](const TGridPattern& part) {
    return ClassifyObject(part, rule, limits);
  };
  const TGridPattern phases = period > 1 ? PlanePhases(cells, PackRule(rule), period) : cells;
  return ObjectsOf(cells, phases, rule, period, limits, alone, {});
}

std::vector<TPlaneObject> FindCycleObjects(const std::vector<TFreePlane>& cycle,
                                           const TRuleBounds& rule, const TObjectLimits& limits,
                                           const TObjectClassifier& classify,
                                           const std::function<TObjectClass()>& whole) {
  if (!RuleMakesObjects(rule) || cycle.size() < 2 || cycle.front().Population() == 0) {
    return {};
  }
  const TObjectClassifier alone = classify ? classify : [&](const TGridPattern& part) {
    return ClassifyObject(part, rule, limits);
  };
  const auto wholeClass = whole ? whole : [&] { return ClassifyCycle(cycle, rule, limits); };
  const int period = static_cast<int>(cycle.size()) - 1;
  const TGridPattern phases =
      CellsInAny(std::span<const TFreePlane>(cycle.data(), cycle.size() - 1));
  return ObjectsOf(cycle.front().Cells(), phases, rule, period, limits, alone, wholeClass);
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
    if (PastBounds(cycle[generation], limits)) {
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
  const TPackRule pack = PackRule(rule);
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

TGridPattern LivingCells(const TBoard& board) {
  TGridPattern cells;
  for (int row = InteriorFirst; row <= InteriorLast; ++row) {
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      const int at = CellIndex(col, row);
      if (IsLiving(board.CurDown[at])) {
        cells.push_back({RleX(lyDown, col, row), RleY(row)});
      }
      if (IsLiving(board.CurUp[at])) {
        cells.push_back({RleX(lyUp, col, row), RleY(row)});
      }
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

TBoard BoardWithCells(const TGridPattern& cells) {
  TBoard board{};
  ClearInterior(board);
  for (const TGridCell& cell : cells) {
    if (!OnGrid(cell)) {
      continue;
    }
    const TCellRef at = RleCellAt(cell.X, cell.Y);
    TPlane& plane = at.Layer == lyUp ? board.CurUp : board.CurDown;
    plane[CellIndex(at.Col, at.Row)] = csAlive;
  }
  return board;
}

std::vector<TBoardObject> FindObjects(const TBoard& board, const TRuleBounds& rule,
                                      const TObjectLimits& limits) {
  std::vector<TBoardObject> objects;
  const TGridPattern living = LivingCells(board);
  if (!RuleMakesObjects(rule) || living.empty()) {
    return objects;
  }
  // On an oscillating board the groups come from every phase, so that a rotor whose phases
  // lie apart stays whole; each group keeps the cells that live now.
  const TBoardCycle cycle = BoardCycle(board, rule, limits.Generations);
  const TPackRule pack = PackRule(rule);
  std::vector<TPart> separated =
      SplitIntoParts(living, cycle.Phases, rule, cycle.Period, limits,
                     [&](const TGridPattern& part) { return ClassifyObject(part, rule, limits); });
  for (TPart& part : separated) {
    const bool byWall = ByWall(part.Cells, part.Class, pack, limits);
    objects.push_back({std::move(part.Cells), std::move(part.Class), byWall});
  }
  std::sort(objects.begin(), objects.end(), [](const TBoardObject& a, const TBoardObject& b) {
    return a.Cells.front() < b.Cells.front();
  });
  return objects;
}
