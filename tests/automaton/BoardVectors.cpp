/*
 * Reads a board vector file into a TBoardVector and maps cell states to one-character symbols.
 * TLineReader hands out lines with '#' comment lines skipped and turns any mismatch into an
 * exception naming the file and line. ReadBoardVector drives the fixed order of sections (bounds,
 * generations, then start and end boards, each a down plane and an up plane), and ReadPlane with
 * StateOf parses each plane.
 */
#include "tests/automaton/BoardVectors.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

class TLineReader {
 public:
  explicit TLineReader(const std::string& path) : Path(path), In(path) {
    if (!In) {
      throw std::runtime_error("cannot open " + path);
    }
  }

  // Comment lines still count toward Number, so errors give the file's real line; empty lines are
  // returned, not skipped.
  std::string Next() {
    std::string line;
    do {
      if (!std::getline(In, line)) {
        Fail("unexpected end of file");
      }
      ++Number;
    } while (!line.empty() && line[0] == '#');
    return line;
  }

  void Expect(const std::string& word) {
    if (Next() != word) {
      Fail("expected '" + word + "'");
    }
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(Path + ":" + std::to_string(Number) + ": " + what);
  }

 private:
  std::string Path;
  std::ifstream In;
  int Number = 0;
};

// Fail never returns, so the default case needs no return value.
TCellState StateOf(char symbol, TLineReader& reader) {
  switch (symbol) {
    case '=':
      return csBorder;
    case '.':
      return csEmpty;
    case 'o':
      return csAlive;
    case '+':
      return csNewborn;
    default:
      reader.Fail(std::string("unknown cell '") + symbol + "'");
  }
}

void ReadPlane(TLineReader& reader, const std::string& heading, TPlane& plane) {
  reader.Expect(heading);
  for (int row = 0; row < BoardSize; ++row) {
    const std::string line = reader.Next();
    if (line.size() != BoardSize) {
      reader.Fail("a row needs " + std::to_string(BoardSize) + " cells");
    }
    for (int col = 0; col < BoardSize; ++col) {
      // Each line is one row and its characters are columns, so the text reads row by row while
      // the plane is stored column by column.
      plane[CellIndex(col, row)] = StateOf(line[static_cast<std::size_t>(col)], reader);
    }
  }
}

}  // namespace

TBoardVector ReadBoardVector(const std::string& path) {
  TLineReader reader(path);
  TBoardVector vector;
  // With no '/', find_last_of returns npos and npos + 1 wraps to 0, keeping the whole path.
  vector.Name = path.substr(path.find_last_of('/') + 1);

  std::istringstream bounds(reader.Next());
  std::string word;
  TRuleBounds& b = vector.Bounds;
  if (!(bounds >> word >> b.LiveLower >> b.LiveUpper >> b.EmptyLower >> b.EmptyUpper) ||
      word != "bounds") {
    reader.Fail("expected 'bounds' and four integers");
  }
  std::istringstream generations(reader.Next());
  if (!(generations >> word >> vector.Generations) || word != "generations") {
    reader.Fail("expected 'generations' and a count");
  }

  reader.Expect("start");
  ReadPlane(reader, "down", vector.Start.CurDown);
  ReadPlane(reader, "up", vector.Start.CurUp);
  reader.Expect("end");
  ReadPlane(reader, "down", vector.End.CurDown);
  ReadPlane(reader, "up", vector.End.CurUp);
  return vector;
}

char CellSymbol(TCellState state) {
  switch (state) {
    case csBorder:
      return '=';
    case csEmpty:
      return '.';
    case csAlive:
      return 'o';
    case csNewborn:
      return '+';
  }
  return '?';
}
