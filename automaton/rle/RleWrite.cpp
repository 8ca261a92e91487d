#include <algorithm>
#include <array>

#include "automaton/grid/BoardGrid.h"
#include "automaton/grid/GridCentre.h"
#include "automaton/rle/Rle.h"

namespace {

// Appends tokens, breaking the line before a token that would not fit.
class TLineWriter {
 public:
  explicit TLineWriter(std::string& out) : Out(out) {}

  void Run(int count, char tag) {
    if (count <= 0) {
      return;
    }
    std::string token = count == 1 ? std::string() : std::to_string(count);
    token += tag;
    if (LineLength + token.size() > RleMaxLine) {
      Out += '\n';
      LineLength = 0;
    }
    Out += token;
    LineLength += token.size();
  }

  void EndLine() {
    Out += '\n';
    LineLength = 0;
  }

 private:
  std::string& Out;
  std::size_t LineLength = 0;
};

using TGridRow = std::array<bool, BoardGridWidth>;

TGridRow LivingRow(const TBoard& board, int y) {
  TGridRow living{};
  const int row = y + 1;
  for (int col = InteriorFirst; col <= InteriorLast; ++col) {
    const int at = CellIndex(col, row);
    living[static_cast<std::size_t>(RleX(lyDown, col, row))] = IsLiving(board.CurDown[at]);
    living[static_cast<std::size_t>(RleX(lyUp, col, row))] = IsLiving(board.CurUp[at]);
  }
  return living;
}

// "#C" lines of at most RleMaxLine bytes, never cutting a UTF-8 character in two.
void WriteComment(std::string& out, std::string_view comment) {
  constexpr std::size_t Room = RleMaxLine - 3;
  do {
    std::size_t length = std::min(comment.size(), Room);
    while (length < comment.size() && length > 0 &&
           (static_cast<unsigned char>(comment[length]) & 0xC0) == 0x80) {
      --length;
    }
    std::string line(comment.substr(0, length));
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    out += "#C ";
    out += line;
    out += '\n';
    comment.remove_prefix(length);
  } while (!comment.empty());
}

// What every text begins with: the place of its box's top-left, first, where other programs
// read it; the comment; the header.
void WriteHead(std::string& out, TGridCell topLeft, int width, int height,
               const TRuleBounds& bounds, TRuleNotation notation, std::string_view comment) {
  out += "#CXRLE Pos=" + std::to_string(topLeft.X - BoardGridWidth / 2) + "," +
         std::to_string(topLeft.Y - BoardGridHeight / 2) + "\n";
  WriteComment(out, comment);
  out += "x = " + std::to_string(width) + ", y = " + std::to_string(height) +
         ", rule = " + RuleString(bounds, notation) + "\n";
}

}  // namespace

std::string WriteRle(const TBoard& board, const TRuleBounds& bounds, std::string_view comment,
                     TRuleNotation notation) {
  std::string out;
  out.reserve(4096);
  WriteHead(out, {0, 0}, BoardGridWidth, BoardGridHeight, bounds, notation, comment);

  TLineWriter writer(out);
  int cursorRow = 0;  // the row the runs written so far end on
  for (int y = 0; y < BoardGridHeight; ++y) {
    const TGridRow living = LivingRow(board, y);
    if (std::find(living.begin(), living.end(), true) == living.end()) {
      continue;
    }
    writer.Run(y - cursorRow, '$');
    cursorRow = y;
    int x = 0;
    while (x < BoardGridWidth) {
      const bool alive = living[static_cast<std::size_t>(x)];
      int end = x;
      while (end < BoardGridWidth && living[static_cast<std::size_t>(end)] == alive) {
        ++end;
      }
      if (alive || end < BoardGridWidth) {  // dead cells that end a row are left out
        writer.Run(end - x, alive ? 'o' : 'b');
      }
      x = end;
    }
  }
  writer.Run(1, '!');
  writer.EndLine();
  return out;
}

std::string WritePatternRle(const TGridPattern& cells, const TRuleBounds& bounds,
                            std::string_view comment, TRuleNotation notation) {
  TGridPattern sorted = cells;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

  std::string out;
  if (sorted.empty()) {
    WriteHead(out, {BoardGridWidth / 2, BoardGridHeight / 2}, 0, 0, bounds, notation, comment);
    out += "!\n";
    return out;
  }
  const TGridBox box = BoxOf(sorted);
  // Placed where the board's own centring puts it, every triangle the same way up, and the box
  // widened to start on a ▼. Where the pattern stands at the grid's left edge its top-left is
  // then in an odd row, so there is a row above it.
  const TGridCell placed = CentredTopLeft(sorted);
  int padX = 0;
  int padY = 0;
  if ((placed.X + placed.Y) % 2 != 0) {
    (placed.X > 0 ? padX : padY) = 1;
  }
  WriteHead(out, {placed.X - padX, placed.Y - padY}, box.Width() + padX, box.Height() + padY,
            bounds, notation, comment);
  const int minX = box.MinX - padX;

  // Runs of living cells, each written once the next cell does not continue it.
  TLineWriter writer(out);
  int cursorRow = box.MinY - padY;
  int x = minX;         // where the runs written so far end, in the cursor's row
  int runStart = minX;  // the living run not yet written: runStart to runEnd − 1
  int runEnd = minX;
  const auto writeRun = [&] {
    writer.Run(runStart - x, 'b');
    writer.Run(runEnd - runStart, 'o');
    x = runEnd;
  };
  for (const TGridCell& cell : sorted) {
    if (cell.Y == cursorRow && cell.X == runEnd && runEnd > runStart) {
      ++runEnd;
      continue;
    }
    writeRun();
    if (cell.Y != cursorRow) {
      writer.Run(cell.Y - cursorRow, '$');
      cursorRow = cell.Y;
      x = minX;
    }
    runStart = cell.X;
    runEnd = cell.X + 1;
  }
  writeRun();
  writer.Run(1, '!');
  writer.EndLine();
  return out;
}
