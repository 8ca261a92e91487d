#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "automaton/kernels/CountRule.h"

// One way to cut an object in two parts: the cells of each in the first phase.
using TTwoCuts = std::pair<TGridPattern, TGridPattern>;

// Up to `most` ways, added to `found`, to cut the object whose cycle is `phases` (phase 0 …
// P − 1; phase P is phase 0 moved by (dx, dy)) in two parts that each, run alone, do exactly
// what they do together: every living cell of every phase is given to one part, a cell that
// lives on into the next phase staying in its part, so that each part's phases step alone into
// its own next phases. Fewer when there are no more, or when `budget`, counted down by one for
// every cell given a part, runs out first.
void FindTwoCuts(const std::vector<TGridPattern>& phases, const TCountRule& rule, int dx, int dy,
                 long& budget, std::size_t most, std::vector<TTwoCuts>& found);
