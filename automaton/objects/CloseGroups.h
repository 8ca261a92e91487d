#pragma once

#include <vector>

#include "automaton/grid/GridCell.h"

// The cells split into groups of cells that lie within two neighbour steps of each other,
// directly or through other cells of the group: two cells further apart share no neighbour, so
// neither can change the other's next generation. Each group sorted, the groups in the order of
// their first cells; the cells anywhere on the free plane.
std::vector<TGridPattern> CloseGroups(const TGridPattern& cells);
