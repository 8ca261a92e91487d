#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/GridCell.h"

// What an object does alone on the free plane.
enum TObjectKind {
  okStill,       // a still life: the same cells every generation
  okOscillator,  // the same cells again after Period generations, in place
  okSpaceship,   // the same cells again after Period generations, moved by (Dx, Dy)
  okDies,        // nothing lives after some generations
  okGrows,       // passes the bound of cells or extent
  okNoRepeat,    // none of these within the bound of generations
};

// The canonical code of an object whose cycle is `phases` (one pattern for a still life, the
// Period patterns of one cycle in order otherwise): the least encoding over every symmetric
// image and every phase, behind the prefix "xs<cells>_", "xp<period>_" or "xq<period>_". The
// encoding is written down in ObjectCode.cpp's opening comment and in the README.
std::string ObjectCode(TObjectKind kind, const std::vector<TGridPattern>& phases);

struct TDecodedObject {
  TObjectKind Kind = okStill;
  int Period = 1;
  TGridPattern Cells;  // the canonical phase and orientation, normalised as Normalise leaves it
};

// The object a code names, or nothing when the text is not a code.
std::optional<TDecodedObject> DecodeObjectCode(std::string_view code);
