#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/grid/GridCell.h"

// What writing and reading codes share (ObjectCodeWrite.cpp's opening comment gives the
// encoding): its digits and strips, and the one encoding that a code's cells may have.
inline constexpr int StripRows = 5;
inline constexpr int LongestZeroRun = 35;
inline constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuv";

// The encoding of the cells as they stand, not moved or turned: strips of digits, trailing
// zero digits dropped, runs of zeros shortened.
std::string EncodeCells(const TGridPattern& cells);

// The least encoding over every symmetric image of the first `count` patterns (the phases of
// a cycle): the shortest, and of those the first in the order of the characters.
std::string LeastEncoding(const std::vector<TGridPattern>& patterns, std::size_t count);

// One strip's digits, ending on its last nonzero one, with its runs of zeros shortened.
void AppendStrip(std::vector<std::uint8_t>::const_iterator first,
                 std::vector<std::uint8_t>::const_iterator last, std::string& out);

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
