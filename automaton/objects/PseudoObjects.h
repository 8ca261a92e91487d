#pragma once

#include <vector>

#include "automaton/grid/GridCell.h"
#include "automaton/kernels/CountRule.h"
#include "automaton/objects/ObjectClass.h"

// A pseudo-object: a still life, oscillator or spaceship made of parts that each, run alone, do
// exactly what they do together (still lifes that stay, oscillators that keep their phases), so
// that it is counted as those parts. A strict object has parts that need each other.
//
// Every living cell of every phase of the cycle is given to one part, a cell that lives on from
// one phase to the next staying in its part, so that each part's phases step into its own next
// phases alone. An object can often be cut in more than one way: every cut in two (up to eight
// of a part) is followed down to parts that cut no further, and the cut that ends in the most
// parts is kept. The parts are found for the phase and orientation that the object's code
// decodes to, so that an object gives the same parts wherever and however it stands.
//
// The work is bounded: an object of more than PseudoLargest cells over its phases (cells ×
// period) is left whole, and the search gives up, leaving what it has not split whole, after
// PseudoBudget cells coloured in all for one object. Both lie far above the pseudo-objects that
// soups leave.
inline constexpr int PseudoLargest = 4096;
inline constexpr long PseudoBudget = 20000;

// The parts of `cells`, an object in its cycle with the class `c` (a still life, an oscillator
// or a spaceship with SettlesAfter 0), each sorted, in the order of their first cells: the
// cells themselves when it is strict, when it has no cycle, or past the bounds.
std::vector<TGridPattern> SplitPseudoObject(const TGridPattern& cells, const TCountRule& rule,
                                            const TObjectClass& c);
