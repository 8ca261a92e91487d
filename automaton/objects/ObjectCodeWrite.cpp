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

#include "automaton/objects/ObjectCode.h"

#include "automaton/objects/ObjectCode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "automaton/grid/ObjectImages.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/kernels/BitCount.h"
#include "automaton/objects/ObjectCodeEncoding.h"

namespace {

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

}  // namespace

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

namespace {

std::string Prefix(TObjectKind kind, int number) {
  const char* letters = kind == okStill ? "xs" : kind == okOscillator ? "xp" : "xq";
  return letters + std::to_string(number) + "_";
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
