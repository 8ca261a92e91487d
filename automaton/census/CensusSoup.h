#pragma once

#include <cstdint>

#include "automaton/census/SoupSymmetry.h"
#include "automaton/grid/GridCell.h"

struct TCensusOptions;

// A soup is a patch of SoupSide × SoupSide index pairs: the grid cells 0 ≤ x < 2 × SoupSide,
// 0 ≤ y < SoupSide, each alive with chance one in Density, made symmetric by its symmetry.
inline constexpr int SoupSide = 16;

// Soup `soup` of the census with this seed: fixed by the two numbers, the density and the
// symmetry alone, on every machine and however the soups are shared among threads. A symmetric
// soup is the C1 soup of the same number made symmetric (MadeSymmetric).
TGridPattern CensusSoup(std::uint64_t seed, std::uint64_t soup, int density,
                        TSoupSymmetry symmetry = ssC1);
TGridPattern CensusSoup(const TCensusOptions& options, std::uint64_t soup);
