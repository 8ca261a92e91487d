// Reading a code back: only the text that ObjectCode writes is a code (ObjectCodeWrite.cpp).

#include "automaton/objects/ObjectCode.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/ObjectCodeEncoding.h"

namespace {

// A decimal number of 1 to ObjectCodeMaxNumber with no leading zero, and the text after it.
std::optional<int> ReadNumber(std::string_view& text) {
  std::size_t length = 0;
  std::int64_t value = 0;
  while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
    value = value * 10 + (text[length] - '0');
    ++length;
    if (value > ObjectCodeMaxNumber) {
      return std::nullopt;
    }
  }
  if (length == 0 || text[0] == '0') {
    return std::nullopt;
  }
  text.remove_prefix(length);
  return static_cast<int>(value);
}

std::optional<int> DigitValue(char c) {
  const std::size_t at = Digits.find(c);
  return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

// The cells an encoding writes, sorted; nothing when a character is out of place or the cells
// pass the bounds. The bounds on x and y here only keep the numbers and the re-encoding small;
// the bound on the extent is checked on the cells.
std::optional<TGridPattern> ReadCells(std::string_view encoding) {
  constexpr int MostColumns = 4 * ObjectCodeMaxExtent;
  constexpr int MostStrips = 2 * ObjectCodeMaxExtent / StripRows;
  TGridPattern cells;
  int x = 0;
  int strip = 0;
  for (std::size_t at = 0; at < encoding.size(); ++at) {
    const char c = encoding[at];
    if (c == 'z') {
      if (++strip > MostStrips) {
        return std::nullopt;
      }
      x = 0;
      continue;
    }
    if (c == 'w' || c == 'x') {
      x += c == 'w' ? 2 : 3;
    } else if (c == 'y') {
      const auto run = at + 1 < encoding.size() ? DigitValue(encoding[++at]) : std::nullopt;
      if (!run) {
        return std::nullopt;
      }
      x += 4 + *run;
    } else if (const auto digit = DigitValue(c)) {
      for (int bit = 0; bit < StripRows; ++bit) {
        if ((*digit >> bit & 1) != 0) {
          if (cells.size() >= static_cast<std::size_t>(ObjectCodeMaxCells)) {
            return std::nullopt;
          }
          cells.push_back({x, StripRows * strip + bit});
        }
      }
      ++x;
    } else {
      return std::nullopt;
    }
    if (x > MostColumns) {
      return std::nullopt;
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The spans of the cells across the tiling's three directions of rows, in rows: along y, and
// along the two diagonals. Rotations and the mirror only exchange them.
int LargestSpan(const TGridPattern& cells) {
  int least[3] = {INT_MAX, INT_MAX, INT_MAX};
  int most[3] = {INT_MIN, INT_MIN, INT_MIN};
  for (const TGridCell cell : cells) {
    // The centroid's axial values, as the symmetries use them: six per row along each axis.
    const int x6 = 3 * cell.X - 3;
    const int y6 = 6 * cell.Y + (IsUpTriangle(cell) ? 4 : 2);
    const int axes[3] = {y6, -x6 - y6 / 2, x6 - y6 / 2};
    for (int axis = 0; axis < 3; ++axis) {
      least[axis] = std::min(least[axis], axes[axis]);
      most[axis] = std::max(most[axis], axes[axis]);
    }
  }
  int span = 0;
  for (int axis = 0; axis < 3; ++axis) {
    span = std::max(span, most[axis] - least[axis]);
  }
  // Centroids of rows next to each other lie 6 apart (2 between a ▼ and the ▲ over it).
  return span / 6 + 1;
}

}  // namespace

std::optional<TDecodedObject> DecodeObjectCode(std::string_view code) {
  if (code.size() < 2 || code[0] != 'x') {
    return std::nullopt;
  }
  TDecodedObject object;
  switch (code[1]) {
    case 's':
      object.Kind = okStill;
      break;
    case 'p':
      object.Kind = okOscillator;
      break;
    case 'q':
      object.Kind = okSpaceship;
      break;
    default:
      return std::nullopt;
  }
  code.remove_prefix(2);
  const auto number = ReadNumber(code);
  if (!number || !code.starts_with('_')) {
    return std::nullopt;
  }
  code.remove_prefix(1);
  if (object.Kind != okStill) {
    object.Period = *number;
  }
  if (object.Kind == okOscillator && object.Period < 2) {
    return std::nullopt;  // a period of 1 is a still life
  }

  auto cells = ReadCells(code);
  if (!cells || cells->empty() || LargestSpan(*cells) > ObjectCodeMaxExtent) {
    return std::nullopt;
  }
  if (object.Kind == okStill && static_cast<int>(cells->size()) != *number) {
    return std::nullopt;
  }
  // Only the one way of writing the cells is a code: normalised, without trailing zeros or
  // empty strips at the end, with the runs as Encode shortens them, and in the least image.
  TGridPattern moved = *cells;
  if (Normalise(moved) != TGridCell{0, 0} || EncodeCells(*cells) != code ||
      LeastEncoding({*cells}, 1) != code) {
    return std::nullopt;
  }
  object.Cells = std::move(*cells);
  return object;
}
