#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectKind.h"

// The canonical code of an object whose cycle is `phases` (one pattern for a still life, the
// Period patterns of one cycle in order otherwise): the least encoding over every symmetric
// image and every phase, behind the prefix "xs<cells>_", "xp<period>_" or "xq<period>_". The
// same for every symmetric image, translation and phase of the object, and different for
// different objects. Empty for the other kinds, an empty phase, and an oscillator of fewer
// than two phases.
//
// The encoding (written down in full in ObjectCodeWrite.cpp's opening comment and in the README):
// the cells of the image, normalised (Normalise), cut into strips of five rows; each strip
// column by column from x = 0 as one digit 0–9 a–v whose bit k is the cell (x, 5 × strip + k),
// trailing zero digits dropped; strips joined by "z"; runs of zeros inside a strip written "w"
// (two), "x" (three) and "y" with a digit d (4 + d, up to 35). For example "xs6_0333", the six
// triangles around a vertex.
std::string ObjectCode(TObjectKind kind, const std::vector<TGridPattern>& phases);

// Bounds of what DecodeObjectCode takes: the living cells, the spans across the tiling's three
// directions of rows (in rows, the same for every symmetric image), and the cells of a still
// life and the period of the others. Far above the bounds that objects are classified within;
// ObjectCode writes the codes of larger patterns too, but they are not read back.
inline constexpr int ObjectCodeMaxCells = 1 << 16;
inline constexpr int ObjectCodeMaxExtent = 2048;
inline constexpr int ObjectCodeMaxNumber = 1'000'000;

struct TDecodedObject {
  TObjectKind Kind = okStill;
  int Period = 1;
  TGridPattern Cells;  // the canonical phase and orientation, normalised as Normalise leaves it
};

// The object a code names, or nothing when the text is not a code: a code is only the text
// that ObjectCode writes, so a bad prefix, a character out of place, trailing zeros, an image
// not normalised or not the least of its 12, a still life's wrong count of cells and anything
// past the bounds above are refused. Work and memory are bounded by the text's length and those
// bounds.
std::optional<TDecodedObject> DecodeObjectCode(std::string_view code);
