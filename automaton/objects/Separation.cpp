#include "automaton/objects/Separation.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <numeric>
#include <span>
#include <utility>

#include "automaton/objects/CloseGroups.h"
#include "automaton/objects/JointRun.h"
#include "automaton/objects/Meeting.h"
#include "automaton/objects/PseudoObjects.h"

namespace {

int FindRoot(std::vector<int>& parent, int at) {
  while (parent[static_cast<std::size_t>(at)] != at) {
    at = parent[static_cast<std::size_t>(at)] =
        parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(at)])];
  }
  return at;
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
  int Checked = 0;       // the generations it followed
};

// For how many generations after this one the parts, each alone in its cycle, may still meet:
// each part's box over its next period, moving as its class says.
int GenerationsUntilApart(const std::vector<TPart>& parts, const std::vector<TFreePlane>& alone,
                          const TCountRule& rule) {
  std::vector<TMovingBox> boxes;
  TFreePlane next;
  for (std::size_t at = 0; at < parts.size(); ++at) {
    const TObjectClass& c = parts[at].Class;
    if (alone[at].Population() == 0 || !HasCycle(c.Kind)) {
      continue;
    }
    TMovingBox moving{alone[at].Box(), c.Dx, c.Dy, c.Period};
    TFreePlane phase = alone[at];
    for (int step = 1; step < c.Period; ++step) {
      phase.StepInto(next, rule);
      std::swap(phase, next);
      moving.Box.Include({phase.Box().MinX, phase.Box().MinY});
      moving.Box.Include({phase.Box().MaxX, phase.Box().MaxY});
    }
    boxes.push_back(moving);
  }
  return GenerationsUntilApart(boxes);
}

// One pass of the check: every part runs alone beside the whole pattern's joint run for
// `generations`, and on from there while two of the parts, in their cycles, may still meet (a
// spaceship flying at another part), up to limits.Generations. Where the two first differ, the
// parts that met are joined on the spot: the joined part is run again from the start beside its
// members up to the generation before, and when its run is theirs laid together all that way, the
// runs apart still make up the joint run at every generation so far and the pass goes on with it.
// Otherwise the pass ends incomplete, to be made again from the start. A run past the bounds ends
// the pass: nothing further can be checked within them.
TPassEnd CheckPass(const TGridPattern& living, std::vector<TPart> parts, const TCountRule& rule,
                   int generations, const TObjectLimits& limits) {
  TPassEnd end;
  const int minimum = generations;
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
    bool bounded = !PastLimits(joint, limits);
    for (std::size_t at = 0; at < alone.size(); ++at) {
      alone[at].StepInto(before[at], rule);
      std::swap(alone[at], before[at]);
      bounded = bounded && !PastLimits(alone[at], limits);
    }
    if (!bounded) {
      break;
    }
    end.Checked = generation;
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
    // The classes of parts joined in this pass are not known yet: the pass is made again.
    if (generation == minimum && !end.Joined) {
      const std::int64_t apart = GenerationsUntilApart(parts, alone, rule);
      generations = static_cast<int>(
          std::min<std::int64_t>(generation + apart, std::max(limits.Generations, minimum)));
    }
  }
  end.Parts = std::move(parts);
  return end;
}

// Groups whose runs apart differ from their joint run are joined into one part. A pass that
// joins parts is made again when the joined parts' cycles ask for a longer check, when it could
// not go on, or when spaceships may meet what the pass did not follow far enough; each such
// pass joins parts, so there are at most as many as there are parts.
std::vector<TPart> Separate(const TGridPattern& living, std::vector<TPart> parts,
                            const TRuleBounds& rule, int boardPeriod, const TObjectLimits& limits,
                            const TObjectClassifier& classify) {
  const TCountRule pack = CountRule(rule);
  for (TPart& part : parts) {
    part.Class = classify(part.Cells);
  }
  int checked = -1;
  while (parts.size() > 1) {
    const int generations = CheckGenerations(parts, boardPeriod, limits);
    const bool moving = std::any_of(parts.begin(), parts.end(), [](const TPart& part) {
      return part.Class.Kind == okSpaceship;
    });
    if (generations <= checked && !moving) {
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
    checked = end.Complete ? end.Checked : -1;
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

// Every cell living in some generation of the first `period` from `cells` on the free plane.
TGridPattern PlanePhases(const TGridPattern& cells, const TCountRule& rule, int period) {
  std::vector<TFreePlane> planes = PlanesOfRun(TFreePlane(cells), rule, period - 1);
  return CellsInAny(planes);
}

// Each object in its cycle split into the parts it is a pseudo-object of, each classified.
std::vector<TPlaneObject> SplitPseudoObjects(std::vector<TPlaneObject> objects,
                                             const TObjectClassifier& classify,
                                             const TObjectSplitter& split) {
  std::vector<TPlaneObject> parts;
  parts.reserve(objects.size());
  for (TPlaneObject& object : objects) {
    const TObjectClass& c = object.Class;
    std::vector<TGridPattern> pieces;
    if (HasCycle(c.Kind) && c.SettlesAfter == 0) {
      pieces = split(object.Cells, c);
    }
    if (pieces.size() < 2) {
      parts.push_back(std::move(object));
      continue;
    }
    for (TGridPattern& piece : pieces) {
      TObjectClass pieceClass = classify(piece);
      parts.push_back({std::move(piece), std::move(pieceClass)});
    }
  }
  return parts;
}

}  // namespace

std::vector<TPlaneObject> SplitIntoObjects(const TGridPattern& living, const TGridPattern& phases,
                                           const TRuleBounds& rule, int period,
                                           const TObjectLimits& limits,
                                           const TObjectClassifier& classify,
                                           const std::function<TObjectClass()>& whole,
                                           const TObjectSplitter& split) {
  const TCountRule count = CountRule(rule);
  const TObjectSplitter splitter =
      split ? split : [&](const TGridPattern& cells, const TObjectClass& c) {
        return SplitPseudoObject(cells, count, c);
      };
  std::vector<TPlaneObject> objects;
  const std::vector<TGridPattern> groups = CloseGroups(phases);
  if (whole && groups.size() == 1) {
    objects.push_back({living, whole()});
  } else {
    std::vector<TPart> parts = SplitIntoParts(living, groups, rule, period, limits, classify);
    objects.reserve(parts.size());
    std::transform(parts.begin(), parts.end(), std::back_inserter(objects), [](TPart& part) {
      return TPlaneObject{std::move(part.Cells), std::move(part.Class)};
    });
  }
  objects = SplitPseudoObjects(std::move(objects), classify, splitter);
  std::sort(objects.begin(), objects.end(), [](const TPlaneObject& a, const TPlaneObject& b) {
    return a.Cells.front() < b.Cells.front();
  });
  return objects;
}

std::vector<TPlaneObject> FindPlaneObjects(const TGridPattern& cells, const TRuleBounds& rule,
                                           const TObjectLimits& limits, int period,
                                           const TObjectClassifier& classify,
                                           const TObjectSplitter& split) {
  if (!RuleMakesObjects(rule) || cells.empty()) {
    return {};
  }
  const TObjectClassifier alone = classify ? classify : [&](const TGridPattern& part) {
    return ClassifyObject(part, rule, limits);
  };
  const TGridPattern phases = period > 1 ? PlanePhases(cells, CountRule(rule), period) : cells;
  return SplitIntoObjects(cells, phases, rule, period, limits, alone, {}, split);
}

std::vector<TPlaneObject> FindCycleObjects(const std::vector<TFreePlane>& cycle,
                                           const TRuleBounds& rule, const TObjectLimits& limits,
                                           const TObjectClassifier& classify,
                                           const std::function<TObjectClass()>& whole,
                                           const TObjectSplitter& split) {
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
  return SplitIntoObjects(cycle.front().Cells(), phases, rule, period, limits, alone, wholeClass,
                          split);
}
