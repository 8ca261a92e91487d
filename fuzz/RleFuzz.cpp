// Feeds arbitrary text to ReadRle and checks that it is read whole or refused whole:
// - a refusal names a reason and a place inside the text;
// - an accepted board is sound (ring csBorder, interior only csEmpty or csAlive, next planes
//   untouched), holds as many live cells as the text's o and A runs give, and its bounds, when
//   the text gives a rule, are canonical and within 0–6;
// - LF and CR LF line ends read the same;
// - what is accepted writes back (WriteRle, in both notations of the rule) to lines of at most
//   70 characters, the place first, that read back to the same board and bounds; its living
//   cells alone (WritePatternRle) in a box that starts on a ▼ and reads back at the centre.
//
// Input: the text itself, any bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/grid/GridCentre.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/rle/Rle.h"
#include "tests/support/BoardChecks.h"

namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view text) {
  std::fprintf(stderr, "RLE check failed: %s\ntext (%zu bytes):\n%.*s\n", what.c_str(), text.size(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

bool IsLineBreak(char c) {
  return c == '\n' || c == '\r';
}

// The lines of a text, counting LF, CR LF and a lone CR as one break each.
int LineCount(std::string_view text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines;
}

// The live cells an accepted text's runs give, read the plain way: the header is the first
// line that is neither blank nor a "#" line, and after it every count before an o or an A adds
// up, until a !.
long LiveCellsInRuns(std::string_view text) {
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (true) {
    std::size_t first = at;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) {
      ++first;
    }
    std::size_t end = first;
    while (end < text.size() && !IsLineBreak(text[end])) {
      ++end;
    }
    const bool header = first < end && text[first] != '#';
    at = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    if (header) {
      break;
    }
  }
  long live = 0;
  long count = 0;
  for (; at < text.size() && text[at] != '!'; ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      count =
          std::min(count * 10 + (c - '0'), long{1} << 40);  // a count ending the text is ignored
    } else if (c == 'o' || c == 'A') {
      live += count == 0 ? 1 : count;
      count = 0;
    } else if (c == 'b' || c == '.' || c == '$') {
      count = 0;
    }
  }
  return live;
}

long LiveCells(const TBoard& board) {
  return board_checks::CountInterior(board.CurDown, csAlive) +
         board_checks::CountInterior(board.CurUp, csAlive);
}

bool SamePattern(const TRlePattern& a, const TRlePattern& b) {
  const bool sameBoard = a.Board.CurDown == b.Board.CurDown && a.Board.CurUp == b.Board.CurUp &&
                         a.Board.NextDown == b.Board.NextDown && a.Board.NextUp == b.Board.NextUp;
  const bool sameBounds =
      a.Bounds.has_value() == b.Bounds.has_value() && (!a.Bounds || *a.Bounds == *b.Bounds);
  return sameBoard && sameBounds;
}

bool SameResult(const std::variant<TRlePattern, TRleError>& a,
                const std::variant<TRlePattern, TRleError>& b) {
  if (a.index() != b.index()) {
    return false;
  }
  if (const auto* pattern = std::get_if<TRlePattern>(&a)) {
    return SamePattern(*pattern, std::get<TRlePattern>(b));
  }
  const TRleError& x = std::get<TRleError>(a);
  const TRleError& y = std::get<TRleError>(b);
  return x.Kind == y.Kind && x.Line == y.Line && x.Column == y.Column;
}

void CheckRefusal(const TRleError& error, std::string_view text) {
  if (error.Kind < reTooLong || error.Kind > reTooManyRows || RleErrorText(error.Kind).empty()) {
    Fail("a refusal of unknown kind " + std::to_string(int{error.Kind}), text);
  }
  if (error.Line < 1 || error.Line > LineCount(text) || error.Column < 1 ||
      static_cast<std::size_t>(error.Column) > text.size() + 1) {
    Fail("a refusal at " + std::to_string(error.Line) + ":" + std::to_string(error.Column) +
             ", outside the text",
         text);
  }
}

void CheckBounds(const TRuleBounds& bounds, std::string_view text) {
  const bool inRange = bounds.LiveLower >= 0 && bounds.LiveUpper <= 6 && bounds.EmptyLower >= 0 &&
                       bounds.EmptyUpper <= 6;
  const bool canonical =
      (bounds.LiveLower < bounds.LiveUpper || (bounds.LiveLower == 0 && bounds.LiveUpper == 0)) &&
      (bounds.EmptyLower < bounds.EmptyUpper || (bounds.EmptyLower == 0 && bounds.EmptyUpper == 0));
  if (!inRange || !canonical) {
    Fail("bounds " + std::to_string(bounds.LiveLower) + " " + std::to_string(bounds.LiveUpper) +
             " " + std::to_string(bounds.EmptyLower) + " " + std::to_string(bounds.EmptyUpper) +
             " are not the one way a rule reads",
         text);
  }
}

// Text written for `board`: lines of at most RleMaxLine characters, the place first, read back
// to the same board and bounds.
void CheckWrittenBack(const std::string& written, const TBoard& board, const TRuleBounds& bounds) {
  if (!written.starts_with("#CXRLE Pos=")) {
    Fail("the text written does not begin with its place", written);
  }
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= written.size(); ++i) {
    if (i == written.size() || written[i] == '\n') {
      if (i - lineStart > std::size_t{RleMaxLine}) {
        Fail("a line of " + std::to_string(i - lineStart) + " characters was written", written);
      }
      lineStart = i + 1;
    }
  }
  const auto reread = ReadRle(written);
  if (const auto* error = std::get_if<TRleError>(&reread)) {
    Fail("the text written back is refused: " + std::string(RleErrorText(error->Kind)) + " at " +
             std::to_string(error->Line) + ":" + std::to_string(error->Column),
         written);
  }
  const TRlePattern& back = std::get<TRlePattern>(reread);
  const std::string difference = board_checks::BoardDifference(back.Board, board);
  if (!difference.empty()) {
    Fail("the text written back reads as another board: " + difference, written);
  }
  if (!back.Bounds || *back.Bounds != bounds) {
    Fail("the text written back reads with other bounds", written);
  }
}

void CheckAccepted(const TRlePattern& pattern, std::string_view text) {
  const std::string violation = board_checks::InvariantViolation(pattern.Board);
  if (!violation.empty()) {
    Fail("the board read is not sound: " + violation, text);
  }
  const int newborn = board_checks::CountInterior(pattern.Board.CurDown, csNewborn) +
                      board_checks::CountInterior(pattern.Board.CurUp, csNewborn);
  if (newborn != 0 || pattern.Board.NextDown != TPlane{} || pattern.Board.NextUp != TPlane{}) {
    Fail("the board read holds newborns or next planes", text);
  }
  if (LiveCells(pattern.Board) != LiveCellsInRuns(text)) {
    Fail("the board holds " + std::to_string(LiveCells(pattern.Board)) + " live cells, the runs " +
             std::to_string(LiveCellsInRuns(text)),
         text);
  }
  if (pattern.Bounds) {
    CheckBounds(*pattern.Bounds, text);
  }

  const TRuleBounds bounds = pattern.Bounds.value_or(TRuleBounds{});
  for (const TRuleNotation notation : {rnNeighbourhood, rnTriangular}) {
    CheckWrittenBack(WriteRle(pattern.Board, bounds, "fuzz_rle", notation), pattern.Board, bounds);
    // The living cells alone: at the grid's centre, in a box that starts on a ▼.
    const TGridPattern cells = LivingCells(pattern.Board);
    const std::string alone = WritePatternRle(cells, bounds, "fuzz_rle", notation);
    int x = 0;
    int y = 0;
    if (std::sscanf(alone.c_str(), "#CXRLE Pos=%d,%d\n", &x, &y) != 2 || (x + y) % 2 != 0) {
      Fail("WritePatternRle's first line is not a place on a ▼", alone);
    }
    CheckWrittenBack(alone, BoardWithCells(CentredOnGrid(cells)), bounds);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = ReadRle(text);
  if (const auto* error = std::get_if<TRleError>(&result)) {
    CheckRefusal(*error, text);
  } else {
    CheckAccepted(std::get<TRlePattern>(result), text);
  }

  // With no CR in it, the text reads the same with CR LF line ends.
  if (text.find('\r') == std::string_view::npos && size <= RleMaxText / 2) {
    std::string crlf;
    crlf.reserve(2 * size);
    for (const char c : text) {
      crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    if (!SameResult(ReadRle(crlf), result)) {
      Fail("the text reads otherwise with CR LF line ends", text);
    }
  }
  return 0;
}
