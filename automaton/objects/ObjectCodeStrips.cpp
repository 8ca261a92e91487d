// Encodings written strip by strip (the encoding is described in ObjectCodeWrite.cpp).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "automaton/objects/ObjectCodeEncoding.h"

// One strip's digits, ending on its last nonzero one, with its runs of zeros shortened.
void AppendStrip(std::vector<std::uint8_t>::const_iterator first,
                 std::vector<std::uint8_t>::const_iterator last, std::string& out) {
  // Counts the zero digits since the last nonzero one; they are written only when a nonzero digit
  // follows, so the strip always ends on its last nonzero digit and an all-zero strip adds
  // nothing.
  int zeros = 0;
  for (; first != last; ++first) {
    const std::uint8_t digit = *first;
    if (digit == 0) {
      ++zeros;
      continue;
    }
    // A run longer than LongestZeroRun is split into pieces of 35 first. For example, 40 zeros
    // give "yv" (35, digit 31) and then "y1" (5), while 37 zeros give "yv" and then "w".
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

bool TEncoder::Encode(const TGridPattern& cells, TGridCell move, TGridCell farthest,
                      std::size_t longest, std::string& out, const std::string* rival) {
  out.clear();
  TRivalCheck againstRival(rival);
  // For example, farthest.Y = 7 gives 7 / 5 + 1 = 2 strips, rows 0–4 and 5–9.
  const std::size_t strips = static_cast<unsigned>(farthest.Y) / StripRows + 1;
  const std::size_t columns = static_cast<std::size_t>(farthest.X) + 1;
  // A table of every strip's digits when it is not much larger than the cells; otherwise the
  // cells bucketed by strip and one strip's digits at a time, so that memory follows the cells.
  const bool whole = strips * columns <= 64 * cells.size() + 4096;
  // In the whole table, strip s takes the digits s × columns to s × columns + columns − 1, and a
  // cell sets bit y % 5 of its column.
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
    // A counting sort by strip: counts are stored one slot ahead, prefix sums turn them into each
    // strip's start in ByStrip, and Next is each strip's write cursor.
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
    // Here Digits holds only one strip, and it is cleared back up to `width` after each strip.
    Digits.assign(columns, 0);
  }
  for (std::size_t strip = 0; strip < strips; ++strip) {
    // A 'z' comes before every strip but the first, so empty strips in between still show as
    // consecutive 'z's.
    if (strip > 0) {
      out += 'z';
    }
    auto first = Digits.begin();
    // The whole table passes every column, since AppendStrip drops trailing zeros anyway; a
    // bucketed strip stops at its rightmost cell.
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
    // The check runs after each strip, so a false return leaves `out` holding the strips written
    // so far.
    if (out.size() > longest || againstRival.GivesWay(out)) {
      return false;
    }
  }
  return true;
}

// The cells must already be normalised: farthest starts at {0, 0} and takes the largest X and Y.
// The longest allowed length is npos and there is no rival, so Encode never stops early.
std::string EncodeCells(const TGridPattern& cells) {
  TGridCell farthest{0, 0};
  for (const TGridCell cell : cells) {
    farthest = {std::max(farthest.X, cell.X), std::max(farthest.Y, cell.Y)};
  }
  TEncoder encoder;
  std::string out;
  encoder.Encode(cells, {0, 0}, farthest, std::string::npos, out);
  return out;
}
