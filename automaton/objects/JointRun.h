#pragma once

#include <cstdint>
#include <vector>

#include "automaton/objects/FreePlane.h"

// The parts of a pattern run alone beside the whole pattern's joint run.

// True when the parts' planes, laid over each other, hold exactly the joint plane's cells and
// no cell twice; `laid` is storage reused from one call to the next.
bool JointIsUnion(const TFreePlane& joint, const std::vector<TFreePlane>& parts,
                  std::vector<std::uint64_t>& laid);

// The parts that acted on each other in the generation where the joint run first differs from
// theirs: for every cell that differs (or that two parts hold at once), the parts that had a
// cell in its neighbourhood or on it the generation before (`before`). Each set lists part
// indices.
std::vector<std::vector<int>> PartsThatMet(const TFreePlane& joint,
                                           const std::vector<TFreePlane>& parts,
                                           const std::vector<TFreePlane>& before);
