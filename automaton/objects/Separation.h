#pragma once

#include <functional>
#include <vector>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/ObjectClass.h"

// One object of a pattern on the free plane.
struct TPlaneObject {
  TGridPattern Cells;  // its living cells as the pattern stands
  TObjectClass Class;
};

// What classifies a part: ClassifyObject under the rule and limits unless a caller (a census
// with a cache) gives its own, which must answer as ClassifyObject does.
using TObjectClassifier = std::function<TObjectClass(const TGridPattern& cells)>;

// What splits an object in its cycle into the parts it is a pseudo-object of:
// SplitPseudoObject under the rule unless a caller (a census with a cache) gives its own, which
// must answer as SplitPseudoObject does.
using TObjectSplitter =
    std::function<std::vector<TGridPattern>(const TGridPattern& cells, const TObjectClass& c)>;

// Splits a pattern on the free plane into objects and classifies each one, as FindObjects does
// for a board: in the order of their top-left cells, and together holding every cell once.
// When `period` > 0 the pattern is taken to come back after that many generations, and cells
// are grouped over every phase. A pseudo-object is its parts (PseudoObjects.h). Nothing under
// a rule that does not make objects.
std::vector<TPlaneObject> FindPlaneObjects(const TGridPattern& cells, const TRuleBounds& rule,
                                           const TObjectLimits& limits = {}, int period = 0,
                                           const TObjectClassifier& classify = {},
                                           const TObjectSplitter& split = {});

// FindPlaneObjects for the pattern cycle.front() with the period cycle.size() − 1, from the
// planes of that cycle: cycle[g] is generation g, and the last is the first again, in place.
// When the whole pattern is one group, its class is `whole()` (by default ClassifyCycle) and
// no part is run again.
std::vector<TPlaneObject> FindCycleObjects(const std::vector<TFreePlane>& cycle,
                                           const TRuleBounds& rule, const TObjectLimits& limits,
                                           const TObjectClassifier& classify = {},
                                           const std::function<TObjectClass()>& whole = {},
                                           const TObjectSplitter& split = {});

// The living cells split into objects as FindPlaneObjects splits them, grouped over `phases`
// (every cell living in some phase of the pattern's cycle of `period`, or the living cells
// themselves), each group keeping the cells that live now, groups that act on each other
// joined, pseudo-objects split into their parts, in the order of their top-left cells. `whole`,
// when given, is the class of the whole pattern when it is one group.
std::vector<TPlaneObject> SplitIntoObjects(const TGridPattern& living, const TGridPattern& phases,
                                           const TRuleBounds& rule, int period,
                                           const TObjectLimits& limits,
                                           const TObjectClassifier& classify,
                                           const std::function<TObjectClass()>& whole = {},
                                           const TObjectSplitter& split = {});
