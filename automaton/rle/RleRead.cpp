/*
 * Reads RLE text into a board, or refuses it with the kind and place of the first problem. A
 * TReader walks the text once with a TTextCursor: comment lines, then the header, then placement
 * on the grid, then the runs of cells. The header's rule field goes to ReadRleRule on the same
 * cursor, so reading picks up where the rule ends. Each step records a failure in TRleRefusal and
 * returns false, which stops the chain. RleErrorText turns each refusal kind into a sentence;
 * those that quote the grid's or the reader's limits are built once.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "automaton/board/Board.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/rle/Rle.h"
#include "automaton/rle/RleRule.h"
#include "automaton/rle/TextCursor.h"

namespace {

// Reads one text front to back; each step returns false once the text is refused.
class TReader {
 public:
  // The interior is cleared before reading because SetAlive only ever writes csAlive: every cell
  // the runs do not mark stays empty.
  explicit TReader(std::string_view text) : Cursor(text) { ClearInterior(Pattern.Board); }

  std::variant<TRlePattern, TRleError> Read() {
    // The order matters: Place needs the width and height from the header and the position from
    // the comments, and ReadRuns needs Left and Top from Place.
    if (ReadComments() && ReadHeader() && Place() && ReadRuns()) {
      return Pattern;
    }
    return Refusal.Reason();
  }

 private:
  bool Fail(TRleErrorKind kind) { return Refusal.At(Cursor.Where(), kind); }
  bool FailAt(TTextPlace place, TRleErrorKind kind) { return Refusal.At(place, kind); }

  // Blank lines and "#" lines, up to the header.
  bool ReadComments() {
    while (true) {
      Cursor.SkipBlanks();
      if (Cursor.AtEnd()) {
        // The text ran out before any line that does not start with "#", so there is no header.
        return Fail(reNoHeader);
      }
      if (Cursor.AtLineEnd()) {
        Cursor.Next();
        continue;
      }
      if (Cursor.Peek() != '#') {
        return true;
      }
      // Only a line starting with "#CXRLE" has its words read; the rest of any "#" line is skipped
      // by SkipLine.
      if (Cursor.TakeWord("#CXRLE") && !ReadExtendedComment()) {
        return false;
      }
      Cursor.SkipLine();
    }
  }

  // The words of a "#CXRLE" line: "Pos=X,Y" places the pattern; the others ("Gen=") do not
  // matter here.
  bool ReadExtendedComment() {
    while (true) {
      Cursor.SkipBlanks();
      if (Cursor.AtLineEnd()) {
        return true;
      }
      const TTextPlace wordAt = Cursor.Where();
      if (!Cursor.TakeWord("Pos")) {
        // An unknown word such as "Gen=5" is skipped up to the next blank or the line end.
        while (!Cursor.AtLineEnd() && !TTextCursor::IsBlank(Cursor.Peek())) {
          Cursor.Next();
        }
        continue;
      }
      // The place of "Pos" is kept so that reOutsideGrid, found later in Place, points at this
      // word rather than where reading stopped.
      PositionAt = wordAt;
      Cursor.SkipBlanks();
      if (!Cursor.Take('=')) {
        return Fail(reBadPosition);
      }
      Cursor.SkipBlanks();
      const std::optional<int> x = Cursor.SignedNumber();
      Cursor.SkipBlanks();
      if (!x || !Cursor.Take(',')) {
        return Fail(reBadPosition);
      }
      Cursor.SkipBlanks();
      const std::optional<int> y = Cursor.SignedNumber();
      // The y value must end at a blank or the line end, so "Pos=1,2x" is refused. A later "Pos"
      // on the line overwrites an earlier one.
      if (!y || !(Cursor.AtLineEnd() || TTextCursor::IsBlank(Cursor.Peek()))) {
        return Fail(reBadPosition);
      }
      Position = {*x, *y};
    }
  }

  std::optional<int> HeaderNumber(std::string_view key, TTextPlace& at) {
    if (!Cursor.TakeWord(key) || !Cursor.TakeSeparated('=')) {
      return std::nullopt;
    }
    at = Cursor.Where();
    return Cursor.Number();
  }

  bool ReadHeader() {
    // ReadComments has already skipped the leading blanks, so the header's first character must be
    // 'x'.
    if (Cursor.Peek() != 'x') {
      return Fail(reNoHeader);
    }
    const std::optional<int> width = HeaderNumber("x", WidthAt);
    if (!width || !Cursor.TakeSeparated(',')) {
      return Fail(reBadHeader);
    }
    const std::optional<int> height = HeaderNumber("y", HeightAt);
    if (!height) {
      return Fail(reBadHeader);
    }
    Width = *width;
    Height = *height;
    Cursor.SkipBlanks();
    if (Cursor.Take(',')) {
      Cursor.SkipBlanks();
      if (!Cursor.TakeWord("rule") || !Cursor.TakeSeparated('=')) {
        return Fail(reBadHeader);
      }
      // Reading the rule advances the shared cursor and ends at the line end on success.
      const auto rule = ReadRleRule(Cursor);
      if (const auto* error = std::get_if<TRleError>(&rule)) {
        // The rule reader's own error is adopted, with its place.
        return Refusal.Take(*error);
      }
      Pattern.Bounds = std::get<TRuleBounds>(rule);
    }
    Cursor.SkipBlanks();
    if (!Cursor.AtLineEnd()) {
      return Fail(reBadHeader);
    }
    // Steps past the line end so that the runs start on the next line.
    Cursor.Next();
    return true;
  }

  bool Place() {
    if (Width > BoardGridWidth) {
      return FailAt(WidthAt, reTooLarge);
    }
    if (Height > BoardGridHeight) {
      return FailAt(HeightAt, reTooLarge);
    }
    if (!Position) {
      // The pattern is centred: with W = 5, Left = 28 − 2 = 26; with W = 56, Left = 0.
      Left = BoardGridWidth / 2 - Width / 2;
      Top = BoardGridHeight / 2 - Height / 2;
      return true;
    }
    // Saturated positions stay far inside the int range once the centre is added.
    Left = Position->first + BoardGridWidth / 2;
    Top = Position->second + BoardGridHeight / 2;
    // A box fits only when Left is between 0 and BoardGridWidth − Width. For example, Pos=0,0 with
    // W = 30 gives Left 28 > 26, which is refused.
    if (Left < 0 || Left > BoardGridWidth - Width || Top < 0 || Top > BoardGridHeight - Height) {
      return FailAt(PositionAt, reOutsideGrid);
    }
    return true;
  }

  void SetAlive(int x, int y) {
    // The box coordinate is shifted by the pattern's top-left. RleCellAt then gives the layer,
    // which picks the current plane, and the column and row for its index.
    const TCellRef cell = RleCellAt(Left + x, Top + y);
    TPlane& plane = cell.Layer == lyDown ? Pattern.Board.CurDown : Pattern.Board.CurUp;
    plane[CellIndex(cell.Col, cell.Row)] = csAlive;
  }

  bool ReadRuns() {
    int x = 0;
    int y = 0;  // Height once the rows run out, so that it cannot grow without bound
    while (true) {
      Cursor.SkipWhiteSpace();
      const TTextPlace tokenAt = Cursor.Where();
      int count = 1;
      if (TTextCursor::IsDigit(Cursor.Peek())) {
        // A digit is at the cursor, so Number is expected to yield a value here.
        count = *Cursor.Number();
        if (count == 0) {
          return FailAt(tokenAt, reZeroCount);
        }
        if (count > RleMaxCount) {
          return FailAt(tokenAt, reCountTooLarge);
        }
        Cursor.SkipWhiteSpace();
      }
      if (Cursor.AtEnd()) {
        // A count left at the end of the text with nothing after it is ignored.
        return true;  // the ! may be missing
      }
      switch (Cursor.Peek()) {
        case 'b':
        case '.':
        case 'o':
        case 'A': {
          // Dead runs count toward the width too. For example, with Width 5 and x = 3, a count of
          // 3 is refused because 3 > 2.
          if (y >= Height) {
            return FailAt(tokenAt, reTooManyRows);
          }
          if (count > Width - x) {
            return FailAt(tokenAt, reTooManyColumns);
          }
          if (Cursor.Peek() == 'o' || Cursor.Peek() == 'A') {
            for (int i = 0; i < count; ++i) {
              SetAlive(x + i, y);
            }
          }
          x += count;
          break;
        }
        case '$':
          // The clamp lets trailing "$" runs pass: "3$" at y = 26 with Height 28 gives 28. Any
          // later cell is then refused as reTooManyRows.
          y = std::min(y + count, Height);
          x = 0;
          break;
        case '!':
          return true;  // whatever follows is not read
        default:
          return Fail(reUnknownCharacter);
      }
      // Moves past the character just handled.
      Cursor.Next();
    }
  }

  TTextCursor Cursor;
  TRlePattern Pattern;
  TRleRefusal Refusal{reNoHeader};
  int Width = 0;
  int Height = 0;
  TTextPlace WidthAt;
  TTextPlace HeightAt;
  std::optional<std::pair<int, int>> Position;  // from "#CXRLE Pos=", relative to the centre
  TTextPlace PositionAt;
  int Left = 0;  // the grid cell of the pattern's top-left
  int Top = 0;
};

}  // namespace

std::variant<TRlePattern, TRleError> ReadRle(std::string_view text) {
  if (text.size() > RleMaxText) {
    return TRleError{reTooLong, 1, 1};
  }
  return TReader(text).Read();
}

namespace {

// A message made once from the grid's and the reader's bounds, kept for the program's run.
template <typename Make>
std::string_view Once(Make make) {
  // Each lambda has its own type, so each message has its own static string. It is built on first
  // use and outlives every returned view.
  static const std::string text = make();
  return text;
}

std::string GridSize() {
  return std::to_string(BoardGridWidth) + " × " + std::to_string(BoardGridHeight);
}

// 1048576 as "1,048,576".
std::string Thousands(std::size_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    // A comma goes before a digit when the digits after it number a multiple of three: "1048576"
    // gets a comma before "048" and before "576".
    if (at > 0 && (digits.size() - at) % 3 == 0) {
      grouped += ',';
    }
    grouped += digits[at];
  }
  return grouped;
}

}  // namespace

std::string_view RleErrorText(TRleErrorKind kind) {
  switch (kind) {
    case reTooLong:
      return Once([] {
        // RleMaxText >> 20 turns the byte limit into whole MiB, which gives 1 for 1 << 20.
        return "The text is longer than " + std::to_string(RleMaxText >> 20) + " MiB (" +
               Thousands(RleMaxText) + " bytes).";
      });
    case reNoHeader:
      return "This is not RLE: there is no header line \"x = ..., y = ...\" after the comments.";
    case reBadHeader:
      return "The header line is not \"x = W, y = H\" with an optional \", rule = R\".";
    case reTooLarge:
      return Once([] { return "The pattern is larger than " + GridSize() + " cells."; });
    case reBadPosition:
      return "The Pos= of the #CXRLE line is not two integers \"X,Y\".";
    case reOutsideGrid:
      return Once([] {
        return "The #CXRLE position puts the pattern partly or wholly outside the " + GridSize() +
               " grid.";
      });
    case reOtherRule:
      return Once([] {
        return "The rule is not one this program runs; it runs the rules " +
               std::string(RleRuleFamily) + " and " + std::string(RleTriangularFamily) +
               ", with or without " + RlePlaneSuffix() + ".";
      });
    case reRuleCounts:
      return "The S or B counts are not one range within 0 to 5, the only lists the rule's "
             "bounds can express.";
    case reUnknownCharacter:
      return "The pattern holds a character other than b, o, ., A, $, !, a digit or white space.";
    case reZeroCount:
      return "A run count is 0.";
    case reCountTooLarge:
      return Once([] { return "A run count is larger than " + Thousands(RleMaxCount) + "."; });
    case reTooManyColumns:
      return "A row holds more cells than the header's width.";
    case reTooManyRows:
      return "The pattern has more rows than the header's height.";
  }
  // Reached only for a value outside the listed kinds.
  return "The text cannot be read.";
}
