// The canonical code of an object, in the census style of the life-pattern community:
//
//   code      = prefix encoding
//   prefix    = "xs" cells "_"      a still life of that many cells
//             | "xp" period "_"     an oscillator, period 2 or more
//             | "xq" period "_"     a spaceship, period 1 or more
//   encoding  = strip { "z" strip }
//
// The numbers are decimal, with no sign and no leading zero. The encoding holds the cells of
// one phase in one orientation, moved by Normalise so that its top row is y = 0 and its
// leftmost cell at x = 0 or 1 (a translation that keeps each triangle's orientation, so the
// leftmost cell is at x = 1 when it could not be moved to 0 without turning a ▲ into a ▼).
// The rows are cut into strips of five, y = 0–4, 5–9, …, and each strip is written column by
// column from x = 0 as one digit per column, 0–9 a–v (0 to 31), whose bit k is the cell
// (x, 5 × strip + k). A strip drops its trailing 0 digits (an empty strip is written as
// nothing), and runs of 0 digits inside it are shortened: "w" for two, "x" for three, and "y"
// with a digit d for 4 + d (4–35); a longer run is written as runs of 35 first. A single 0
// stays "0".
//
// Of the 12 symmetric images of every phase, the code takes the least encoding: the shortest,
// and of those the first in the order of the characters' codes. Since a translation cannot
// change the orientation of a triangle and the encoding keeps x exactly, a code decodes back
// to the very cells of the canonical image.
//
// Example: the still life of the default rule, the six triangles around a vertex, ▲▼▲ over
// ▼▲▼, is "xs6_0333". Its row 0 starts with a ▲, which in row 0 stands at an odd x, so it is
// written from x = 1: an empty column 0, and three columns that hold rows 0 and 1 (1 + 2 = 3).

#include "automaton/ObjectCode.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "automaton/TriangleSymmetry.h"

namespace {

constexpr int StripRows = 5;
constexpr int LongestZeroRun = 35;
constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuv";

// One strip's digits, trailing zeros already dropped, with its runs of zeros shortened.
void AppendStrip(const std::vector<std::uint8_t>& digits, std::string& out) {
  int zeros = 0;
  for (const std::uint8_t digit : digits) {
    if (digit == 0) {
      ++zeros;
      continue;
    }
    while (zeros >= 4) {
      const int run = std::min(zeros, LongestZeroRun);
      out += 'y';
      out += Digits[static_cast<std::size_t>(run - 4)];
      zeros -= run;
    }
    if (zeros == 3) {
      out += 'x';
    } else if (zeros == 2) {
      out += 'w';
    } else if (zeros == 1) {
      out += '0';
    }
    zeros = 0;
    out += Digits[digit];
  }
}

// The encoding of a pattern already normalised, sorted and not empty.
std::string Encode(const TGridPattern& cells) {
  int right = 0;
  for (const TGridCell cell : cells) {
    right = std::max(right, cell.X);
  }
  std::string out;
  std::vector<std::uint8_t> digits;
  digits.reserve(static_cast<std::size_t>(right) + 1);
  auto cell = cells.begin();
  for (int strip = 0; cell != cells.end(); ++strip) {
    if (strip > 0) {
      out += 'z';
    }
    digits.clear();
    // Sorted row by row, so a strip's cells follow one another.
    for (; cell != cells.end() && cell->Y < StripRows * (strip + 1); ++cell) {
      const auto x = static_cast<std::size_t>(cell->X);
      if (digits.size() <= x) {
        digits.resize(x + 1, 0);
      }
      digits[x] |= static_cast<std::uint8_t>(1u << (cell->Y - StripRows * strip));
    }
    AppendStrip(digits, out);
  }
  return out;
}

// Shortest first, then in the order of the characters.
bool Precedes(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The least encoding of the 12 images of one pattern.
std::string LeastEncoding(TGridPattern pattern) {
  Normalise(pattern);  // near the origin first, so that a pattern far out turns without overflow
  std::string best;
  for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
    TGridPattern image = Transform(pattern, symmetry);
    Normalise(image);
    std::string encoding = Encode(image);
    if (symmetry == 0 || Precedes(encoding, best)) {
      best = std::move(encoding);
    }
  }
  return best;
}

std::string Prefix(TObjectKind kind, int number) {
  const char* letters = kind == okStill ? "xs" : kind == okOscillator ? "xp" : "xq";
  return letters + std::to_string(number) + "_";
}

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

std::string ObjectCode(TObjectKind kind, const std::vector<TGridPattern>& phases) {
  const bool moves = kind == okSpaceship;
  if ((kind != okStill && kind != okOscillator && !moves) || phases.empty() ||
      (kind == okOscillator && phases.size() < 2)) {
    return {};
  }
  const std::size_t phaseCount = kind == okStill ? 1 : phases.size();
  std::string best;
  for (std::size_t phase = 0; phase < phaseCount; ++phase) {
    if (phases[phase].empty()) {
      return {};
    }
    std::string encoding = LeastEncoding(phases[phase]);
    if (phase == 0 || Precedes(encoding, best)) {
      best = std::move(encoding);
    }
  }
  const int number =
      kind == okStill ? static_cast<int>(phases.front().size()) : static_cast<int>(phaseCount);
  return Prefix(kind, number) + best;
}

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
  if (Normalise(moved) != TGridCell{0, 0} || Encode(*cells) != code ||
      LeastEncoding(*cells) != code) {
    return std::nullopt;
  }
  object.Cells = std::move(*cells);
  return object;
}
