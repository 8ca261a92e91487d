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
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "automaton/BitCount.h"
#include "automaton/ObjectImages.h"
#include "automaton/TriangleSymmetry.h"

namespace {

constexpr int StripRows = 5;
constexpr int LongestZeroRun = 35;
constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuv";

// One strip's digits, ending on its last nonzero one, with its runs of zeros shortened.
void AppendStrip(std::vector<std::uint8_t>::const_iterator first,
                 std::vector<std::uint8_t>::const_iterator last, std::string& out) {
  int zeros = 0;
  for (; first != last; ++first) {
    const std::uint8_t digit = *first;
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

// Follows an encoding, strip by strip as it is written, against a rival of the same length (or
// none): it gives way at the first strip that puts it after the rival, and once ahead of the
// rival it stays ahead, being no longer.
class TRivalCheck {
 public:
  explicit TRivalCheck(const std::string* rival) : Rival(rival) {}

  bool GivesWay(const std::string& out) {
    if (Rival == nullptr) {
      return false;
    }
    const int order =
        out.compare(Compared, out.size() - Compared, *Rival, Compared, out.size() - Compared);
    Rival = order < 0 ? nullptr : Rival;
    Compared = out.size();
    return order > 0;
  }

 private:
  const std::string* Rival;
  std::size_t Compared = 0;  // the characters found equal to the rival's so far
};

// Writes the encodings of patterns already normalised and not empty, their cells in any order:
// they are bucketed by strip, so that no image needs sorting, in buffers kept from one pattern
// to the next.
class TEncoder {
 public:
  // The encoding of the cells moved by `move`, which must normalise them and bring them within
  // x ≤ farthest.X and y ≤ farthest.Y; false, with `out` cut short, as soon as it is longer
  // than `longest`, or, when `rival` is an encoding of that length, as soon as it follows it
  // in the order of the characters.
  bool Encode(const TGridPattern& cells, TGridCell move, TGridCell farthest, std::size_t longest,
              std::string& out, const std::string* rival = nullptr);

 private:
  std::vector<std::size_t> StripStart;
  std::vector<std::size_t> Next;
  std::vector<TGridCell> ByStrip;
  std::vector<std::uint8_t> Digits;
  TGridPattern Moved;
};

bool TEncoder::Encode(const TGridPattern& cells, TGridCell move, TGridCell farthest,
                      std::size_t longest, std::string& out, const std::string* rival) {
  out.clear();
  TRivalCheck againstRival(rival);
  const std::size_t strips = static_cast<unsigned>(farthest.Y) / StripRows + 1;
  const std::size_t columns = static_cast<std::size_t>(farthest.X) + 1;
  // A table of every strip's digits when it is not much larger than the cells; otherwise the
  // cells bucketed by strip and one strip's digits at a time, so that memory follows the cells.
  const bool whole = strips * columns <= 64 * cells.size() + 4096;
  if (whole) {
    Digits.assign(strips * columns, 0);
    for (const TGridCell cell : cells) {
      const auto y = static_cast<unsigned>(cell.Y + move.Y);
      Digits[y / StripRows * columns + static_cast<unsigned>(cell.X + move.X)] |=
          static_cast<std::uint8_t>(1u << (y % StripRows));
    }
  } else {
    Moved.resize(cells.size());
    std::transform(cells.begin(), cells.end(), Moved.begin(), [move](TGridCell cell) {
      return TGridCell{cell.X + move.X, cell.Y + move.Y};
    });
    StripStart.assign(strips + 1, 0);
    for (const TGridCell cell : Moved) {
      ++StripStart[static_cast<unsigned>(cell.Y) / StripRows + 1];
    }
    for (std::size_t strip = 0; strip < strips; ++strip) {
      StripStart[strip + 1] += StripStart[strip];
    }
    ByStrip.resize(Moved.size());
    Next.assign(StripStart.begin(), StripStart.end() - 1);
    for (const TGridCell cell : Moved) {
      ByStrip[Next[static_cast<unsigned>(cell.Y) / StripRows]++] = cell;
    }
    Digits.assign(columns, 0);
  }
  for (std::size_t strip = 0; strip < strips; ++strip) {
    if (strip > 0) {
      out += 'z';
    }
    auto first = Digits.begin();
    std::size_t width = columns;
    if (whole) {
      first += static_cast<std::ptrdiff_t>(strip * columns);
    } else {
      width = 0;
      for (std::size_t at = StripStart[strip]; at < StripStart[strip + 1]; ++at) {
        const auto x = static_cast<std::size_t>(ByStrip[at].X);
        Digits[x] |=
            static_cast<std::uint8_t>(1u << (static_cast<unsigned>(ByStrip[at].Y) % StripRows));
        width = std::max(width, x + 1);
      }
    }
    AppendStrip(first, first + static_cast<std::ptrdiff_t>(width), out);
    if (!whole) {
      std::fill_n(Digits.begin(), width, std::uint8_t{0});
    }
    if (out.size() > longest || againstRival.GivesWay(out)) {
      return false;
    }
  }
  return true;
}

std::string Encode(const TGridPattern& cells) {
  TGridCell farthest{0, 0};
  for (const TGridCell cell : cells) {
    farthest = {std::max(farthest.X, cell.X), std::max(farthest.Y, cell.Y)};
  }
  TEncoder encoder;
  std::string out;
  encoder.Encode(cells, {0, 0}, farthest, std::string::npos, out);
  return out;
}

// The characters of a run of zeros inside a strip, as AppendStrip writes it.
std::size_t ZeroRunLength(int zeros) {
  if (zeros <= LongestZeroRun) {
    // Without a branch on the run, which is no help in guessing the next one.
    return static_cast<std::size_t>(zeros > 0) + static_cast<std::size_t>(zeros >= 4);
  }
  std::size_t length = 0;
  while (zeros >= 4) {
    length += 2;
    zeros -= std::min(zeros, LongestZeroRun);
  }
  return length + (zeros > 0 ? 1 : 0);
}

// The columns of one strip of an image that hold a cell, as a mask of bits from the image's
// leftmost column: the length of the strip's encoding, read from the left or from the right,
// is the digits, the runs of zeros between them, and the run before the first.
struct TStripColumns {
  int Digits = 0;
  int First = 0;
  int Last = -1;
  std::size_t Inner = 0;  // the characters of the runs between the digits

  static TStripColumns Of(const std::uint64_t* words, std::size_t count) {
    TStripColumns strip;
    std::size_t lastWord = 0;
    bool any = false;
    for (std::size_t word = 0; word < count; ++word) {
      if (words[word] == 0) {
        continue;
      }
      if (!any) {
        strip.First = static_cast<int>(64 * word) + std::countr_zero(words[word]);
        any = true;
      }
      strip.Digits += BitCount(words[word]);
      lastWord = word;
    }
    if (!any) {
      return strip;
    }
    strip.Last = static_cast<int>(64 * lastWord) + 63 - std::countl_zero(words[lastWord]);
    strip.Inner = HasLongGap(words, strip.First, strip.Last) ? InnerOneByOne(words, lastWord)
                                                             : InnerAtOnce(words, lastWord);
    return strip;
  }

  // Whether a run of zeros between the digits may be longer than LongestZeroRun: a run that
  // long holds a whole aligned block of 16 columns.
  static bool HasLongGap(const std::uint64_t* words, int first, int last) {
    for (int block = first / 16 + 1; 16 * block + 15 < last; ++block) {
      if ((words[block / 4] >> (16 * (block % 4)) & 0xffff) == 0) {
        return true;
      }
    }
    return false;
  }

  // Each run of zeros starts just after a digit; one of four or more has four zeros from its
  // start. The columns past the last digit are no run.
  static std::size_t InnerAtOnce(const std::uint64_t* words, std::size_t lastWord) {
    std::size_t inner = 0;
    for (std::size_t word = 0; word <= lastWord; ++word) {
      const std::uint64_t digits = words[word];
      const std::uint64_t after = digits << 1 | (word > 0 ? words[word - 1] >> 63 : 0);
      const std::uint64_t next = word < lastWord ? words[word + 1] : 0;
      const std::uint64_t zeros = ~digits;
      const std::uint64_t four = zeros & (zeros >> 1 | ~next << 63) & (zeros >> 2 | ~next << 62) &
                                 (zeros >> 3 | ~next << 61);
      std::uint64_t starts = zeros & after;
      if (word == lastWord) {
        starts &= ~std::uint64_t{0} >> std::countl_zero(digits);  // up to the last digit
      }
      inner += static_cast<std::size_t>(BitCount(starts) + BitCount(starts & four));
    }
    return inner;
  }

  static std::size_t InnerOneByOne(const std::uint64_t* words, std::size_t lastWord) {
    std::size_t inner = 0;
    int previous = -1;
    for (std::size_t word = 0; word <= lastWord; ++word) {
      for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
        const int column = static_cast<int>(64 * word) + std::countr_zero(bits);
        if (previous >= 0) {
          inner += ZeroRunLength(column - previous - 1);
        }
        previous = column;
      }
    }
    return inner;
  }

  // `shift` is the column of the image's leftmost cell once normalised, 0 or 1.
  std::size_t Length(bool fromRight, int width, int shift) const {
    if (Digits == 0) {
      return 0;
    }
    const int before = (fromRight ? width - 1 - Last : First) + shift;
    return static_cast<std::size_t>(Digits) + Inner + ZeroRunLength(before);
  }
};

// One family's root image laid out in bit rows, from which the lengths of its four members'
// encodings are counted and the encodings written: a member reads the same rows mirrored, a
// strip's columns read from either end and its rows grouped from the top or from the bottom.
class TRootRows {
 public:
  // Lays out the image unless its box is far larger than its cells; false then.
  bool Lay(const TGridPattern& cells, const TGridBox& box, const TImageFamily& family);
  // Adds the length of each member's encoding to `lengths`, by symmetry.
  void AddLengths(std::array<std::size_t, SymmetryCount>& lengths);
  // As TEncoder::Encode, for member `member` of the family.
  bool Encode(std::size_t member, std::size_t longest, const std::string* rival, std::string& out);

 private:
  const std::uint64_t* RowBits(int row) const {
    return &Bits[static_cast<std::size_t>(row) * Words];
  }

  const TImageFamily* Family = nullptr;
  int Width = 0;
  int Height = 0;
  std::size_t Words = 0;
  std::vector<std::uint64_t> Bits;  // Height rows of Words words, from the box's corner
  std::array<int, 4> Shifts{};      // each member's column of its leftmost cell, 0 or 1
  std::vector<std::uint64_t> Strip;
  std::vector<std::uint8_t> Digits;
};

bool TRootRows::Lay(const TGridPattern& cells, const TGridBox& box, const TImageFamily& family) {
  Family = &family;
  Width = box.Width();
  Height = box.Height();
  Words = static_cast<std::size_t>(Width + 63) / 64;
  if (static_cast<std::size_t>(Height) * Words > 4 * cells.size() + 4096) {
    return false;
  }
  Bits.assign(static_cast<std::size_t>(Height) * Words, 0);
  for (const TGridCell cell : cells) {
    const auto column = static_cast<unsigned>(cell.X - box.MinX);
    Bits[static_cast<std::size_t>(cell.Y - box.MinY) * Words + column / 64] |= std::uint64_t{1}
                                                                               << (column % 64);
  }
  for (std::size_t member = 0; member < family.Members.size(); ++member) {
    const TGridBox memberBox = RelativeBox(family.Members[member], box);
    Shifts[member] = NormalisingMove(memberBox).X + memberBox.MinX;
  }
  return true;
}

void TRootRows::AddLengths(std::array<std::size_t, SymmetryCount>& lengths) {
  const int strips = (Height - 1) / StripRows + 1;
  for (const TImageRelative& member : Family->Members) {
    lengths[static_cast<std::size_t>(member.Symmetry)] = static_cast<std::size_t>(strips - 1);
  }
  for (const bool fromBottom : {false, true}) {
    for (int strip = 0; strip < strips; ++strip) {
      Strip.assign(Words, 0);
      for (int row = strip * StripRows; row < std::min(Height, (strip + 1) * StripRows); ++row) {
        const std::uint64_t* bits = RowBits(fromBottom ? Height - 1 - row : row);
        for (std::size_t word = 0; word < Words; ++word) {
          Strip[word] |= bits[word];
        }
      }
      const TStripColumns columns = TStripColumns::Of(Strip.data(), Words);
      for (std::size_t member = 0; member < Family->Members.size(); ++member) {
        const TImageRelative& relative = Family->Members[member];
        if (relative.FlipY == fromBottom) {
          lengths[static_cast<std::size_t>(relative.Symmetry)] +=
              columns.Length(relative.FlipX, Width, Shifts[member]);
        }
      }
    }
  }
}

bool TRootRows::Encode(std::size_t member, std::size_t longest, const std::string* rival,
                       std::string& out) {
  const TImageRelative& relative = Family->Members[member];
  const int shift = Shifts[member];
  out.clear();
  TRivalCheck againstRival(rival);
  for (int strip = 0; strip * StripRows < Height; ++strip) {
    if (strip > 0) {
      out += 'z';
    }
    Digits.assign(static_cast<std::size_t>(Width) + static_cast<std::size_t>(shift), 0);
    for (int bit = 0; bit < StripRows && strip * StripRows + bit < Height; ++bit) {
      const int row = strip * StripRows + bit;
      const std::uint64_t* bits = RowBits(relative.FlipY ? Height - 1 - row : row);
      for (std::size_t word = 0; word < Words; ++word) {
        for (std::uint64_t set = bits[word]; set != 0; set &= set - 1) {
          const int column = static_cast<int>(64 * word) + std::countr_zero(set);
          const int x = (relative.FlipX ? Width - 1 - column : column) + shift;
          Digits[static_cast<std::size_t>(x)] |= static_cast<std::uint8_t>(1u << bit);
        }
      }
    }
    AppendStrip(Digits.begin(), Digits.end(), out);
    if (out.size() > longest || againstRival.GivesWay(out)) {
      return false;
    }
  }
  return true;
}

// One pattern's images as the least encoding needs them: each family's root laid out in bit
// rows, or, for a family whose box is far larger than the cells, nothing laid out and its
// images written out in full.
struct TPatternLayout {
  std::array<TRootRows, 3> Roots;
  std::array<bool, 3> Laid{};
  std::array<std::size_t, SymmetryCount> Lengths{};
};

void LayOut(const TPatternImages& images, TPatternLayout& layout, TGridPattern& image,
            TEncoder& encoder, std::string& written) {
  const auto& families = ImageFamilies();
  for (std::size_t at = 0; at < families.size(); ++at) {
    const TImageFamily& family = families[at];
    // The root of the first family is the pattern itself, with nothing to work out.
    const bool itself = family.Root == 0;
    const TGridBox box = itself ? images.Box() : images.Image(family.Root, image);
    layout.Laid[at] = layout.Roots[at].Lay(itself ? images.Cells() : image, box, family);
    if (layout.Laid[at]) {
      layout.Roots[at].AddLengths(layout.Lengths);
      continue;
    }
    for (const TImageRelative& member : family.Members) {
      const TGridBox memberBox = images.Image(member.Symmetry, image);
      const TGridCell move = NormalisingMove(memberBox);
      encoder.Encode(image, move, {memberBox.MaxX + move.X, memberBox.MaxY + move.Y},
                     std::string::npos, written);
      layout.Lengths[static_cast<std::size_t>(member.Symmetry)] = written.size();
    }
  }
}

// The least encoding over the 12 images of every pattern, none of them empty: the shortest,
// and of those the first in the order of the characters. The lengths are counted first, and
// only the images of the least length are written, each giving way at the first strip that
// puts it after the best so far.
std::string LeastEncoding(const std::vector<TGridPattern>& patterns, std::size_t count) {
  std::vector<TPatternImages> images;
  images.reserve(count);
  std::vector<TPatternLayout> layouts(count);
  TEncoder encoder;
  TGridPattern image;
  std::string encoding;
  std::size_t shortest = std::string::npos;
  for (std::size_t at = 0; at < count; ++at) {
    images.emplace_back(patterns[at]);
    LayOut(images.back(), layouts[at], image, encoder, encoding);
    const auto& lengths = layouts[at].Lengths;
    shortest = std::min(shortest, *std::min_element(lengths.begin(), lengths.end()));
  }
  std::string best;
  const auto& families = ImageFamilies();
  for (std::size_t at = 0; at < count; ++at) {
    TPatternLayout& layout = layouts[at];
    for (std::size_t family = 0; family < families.size(); ++family) {
      for (std::size_t member = 0; member < families[family].Members.size(); ++member) {
        const int symmetry = families[family].Members[member].Symmetry;
        if (layout.Lengths[static_cast<std::size_t>(symmetry)] != shortest) {
          continue;
        }
        const std::string* rival = best.empty() ? nullptr : &best;
        bool written = false;
        if (layout.Laid[family]) {
          written = layout.Roots[family].Encode(member, shortest, rival, encoding);
        } else {
          const TGridBox box = images[at].Image(symmetry, image);
          const TGridCell move = NormalisingMove(box);
          written = encoder.Encode(image, move, {box.MaxX + move.X, box.MaxY + move.Y}, shortest,
                                   encoding, rival);
        }
        if (written && (best.empty() || encoding < best)) {
          best.swap(encoding);
        }
      }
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
  for (std::size_t phase = 0; phase < phaseCount; ++phase) {
    if (phases[phase].empty()) {
      return {};
    }
  }
  const std::string best = LeastEncoding(phases, phaseCount);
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
      LeastEncoding({*cells}, 1) != code) {
    return std::nullopt;
  }
  object.Cells = std::move(*cells);
  return object;
}
