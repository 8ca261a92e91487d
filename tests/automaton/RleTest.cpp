/*
 * Tests the RLE text form of the triangular board. ReadRle returns either a TRlePattern (a board
 * and optional rule bounds) or a TRleError (a kind, a line and a column). WriteRle writes a
 * position line, comment lines, a header with the rule, and then the cell runs. RuleString writes
 * bounds in a neighbourhood notation or a triangular one. Helpers map the 56×28 grid of (x, y)
 * cells onto the board's down and up layers through RleCellAt, and they compare boards as text
 * pictures so failures show the grid. Fixed tables drive round trips, foreign inputs, rule forms,
 * refusals with their positions, and the length limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "automaton/board/Step.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/rle/Rle.h"
#include "tests/automaton/BoardVectors.h"
#include "tests/support/BoardChecks.h"
#include "tests/support/TestBoards.h"

namespace {

using TGridCells = std::vector<std::pair<int, int>>;  // (x, y) of the live grid cells

// The directory comes from the TRILIFE_TEST_DATA_DIR macro, and the fixture name is appended after
// a slash.
std::string DataPath(const std::string& name) {
  return std::string(TRILIFE_TEST_DATA_DIR) + "/" + name;
}

std::string ReadFile(const std::string& name) {
  // Binary mode keeps any CR bytes, so the fixture comparison with WriteRle's output is byte for
  // byte. A file that cannot be opened reads as an empty string.
  std::ifstream in(DataPath(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a reference into the current plane of the chosen layer, so callers set cells in place.
// col and row are board coordinates, not grid x and y.
TCellState& CellOf(TBoard& board, TLayer layer, int col, int row) {
  return (layer == lyDown ? board.CurDown : board.CurUp)[CellIndex(col, row)];
}

// Turns grid positions into board cells through RleCellAt, the same mapping GridPicture uses. This
// lets expected boards be written as (x, y) lists.
TBoard GridBoard(const TGridCells& cells) {
  std::vector<TCellRef> alive;
  for (const auto& [x, y] : cells) {
    alive.push_back(RleCellAt(x, y));
  }
  return BoardWith(alive);
}

// What a board reads back as: its current planes with newborns alive, the next planes empty.
TBoard AsRead(const TBoard& board) {
  TBoard read{};
  read.CurDown = board.CurDown;
  read.CurUp = board.CurUp;
  // Newborn cells are expected to read back as alive. Every other state is kept as it is.
  for (TPlane* plane : {&read.CurDown, &read.CurUp}) {
    for (TCellState& state : *plane) {
      state = state == csNewborn ? csAlive : state;
    }
  }
  return read;
}

// The grid as 28 lines of 56 cells, 'o' living and '.' not, for readable failures.
std::string GridPicture(const TBoard& board) {
  // Each grid position is looked up through RleCellAt, so the picture follows grid x, y order
  // whichever layer the cell lies in.
  std::string picture;
  for (int y = 0; y < BoardGridHeight; ++y) {
    for (int x = 0; x < BoardGridWidth; ++x) {
      const TCellRef cell = RleCellAt(x, y);
      const TPlane& plane = cell.Layer == lyDown ? board.CurDown : board.CurUp;
      picture += IsLiving(plane[CellIndex(cell.Col, cell.Row)]) ? 'o' : '.';
    }
    picture += '\n';
  }
  return picture;
}

// Gives "<reason> at line:column" for failure messages.
std::string Describe(const TRleError& error) {
  return std::string(RleErrorText(error.Kind)) + " at " + std::to_string(error.Line) + ":" +
         std::to_string(error.Column);
}

// The pattern a text reads as; a refusal fails the test.
TRlePattern Accepted(const std::string& text) {
  auto result = ReadRle(text);
  if (const auto* error = std::get_if<TRleError>(&result)) {
    ADD_FAILURE() << "refused: " << Describe(*error) << "\n" << text;
    // On refusal an empty pattern is returned, so the calling test goes on and reports its other
    // mismatches too.
    return {};
  }
  return std::get<TRlePattern>(result);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each '\n' but keeps any '\r'. A last line without '\n' is still included.
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string Body(const std::string& written) {
  // Finds the "x = " header line after the first newline and returns everything after that line's
  // end, which is the cell runs. For example, "#CXRLE …\n#C c\nx = 56, …\n!\n" gives "!\n".
  const std::size_t header = written.find("\nx = ");
  return written.substr(written.find('\n', header + 1) + 1);
}

// Writes LiveLower, LiveUpper, EmptyLower and EmptyUpper, space-separated, for traces and
// messages.
std::string BoundsText(const TRuleBounds& b) {
  return std::to_string(b.LiveLower) + " " + std::to_string(b.LiveUpper) + " " +
         std::to_string(b.EmptyLower) + " " + std::to_string(b.EmptyUpper);
}

// Both notations, each read back to the same bounds.
TEST(RuleString, WritesTheCountsTheBoundsAllowAndReadsThemBackCanonically) {
  // Each case gives the bounds, the text expected in each notation, and the bounds ReadRle should
  // give back. The bounds act as half-open ranges: {2, 4, 2, 4} allows counts 2 and 3, written
  // S2-3,B2-3 or B23/S23. An empty ReadBack means reading must refuse with reRuleCounts.
  struct {
    TRuleBounds Bounds;
    const char* Expected;
    const char* Triangular;
    std::optional<TRuleBounds> ReadBack;  // none when the counts cannot be read back
  } const cases[] = {
      {{2, 4, 2, 4},
       "R2,C2,S2-3,B2-3,N@055880L:P56,28",
       "B23/S23LI:P56,28",
       TRuleBounds{2, 4, 2, 4}},
      {{0, 0, 0, 0}, "R2,C2,S,B,N@055880L:P56,28", "B/SLI:P56,28", TRuleBounds{0, 0, 0, 0}},
      {{3, 4, 0, 1}, "R2,C2,S3,B0,N@055880L:P56,28", "B0/S3LI:P56,28", TRuleBounds{3, 4, 0, 1}},
      {{0, 6, 1, 6},
       "R2,C2,S0-5,B1-5,N@055880L:P56,28",
       "B12345/S012345LI:P56,28",
       TRuleBounds{0, 6, 1, 6}},
      // Nothing allowed reads back as 0 and 0, however it was written.
      {{4, 2, 3, 3}, "R2,C2,S,B,N@055880L:P56,28", "B/SLI:P56,28", TRuleBounds{0, 0, 0, 0}},
      {{6, 6, 5, 6}, "R2,C2,S,B5,N@055880L:P56,28", "B5/SLI:P56,28", TRuleBounds{0, 0, 5, 6}},
      // Bounds typed beyond 0–6 give the counts they allow; a count of 6 cannot come back.
      {{-3, 2, 1, 7}, "R2,C2,S0-1,B1-6,N@055880L:P56,28", "B123456/S01LI:P56,28", std::nullopt},
      {{INT_MIN, INT_MAX, 7, INT_MAX},
       "R2,C2,S0-6,B,N@055880L:P56,28",
       "B/S0123456LI:P56,28",
       std::nullopt},
      {{6, 7, 0, 0}, "R2,C2,S6,B,N@055880L:P56,28", "B/S6LI:P56,28", std::nullopt},
      {{2, INT_MIN, INT_MAX, 3},
       "R2,C2,S,B,N@055880L:P56,28",
       "B/SLI:P56,28",
       TRuleBounds{0, 0, 0, 0}},
  };
  // Each written rule is read back inside a minimal header with an empty body ("!"), so only the
  // rule decides acceptance.
  for (const auto& c : cases) {
    for (const TRuleNotation notation : {rnNeighbourhood, rnTriangular}) {
      SCOPED_TRACE(BoundsText(c.Bounds));
      const std::string rule = RuleString(c.Bounds, notation);
      EXPECT_EQ(rule, notation == rnNeighbourhood ? c.Expected : c.Triangular);
      const auto result = ReadRle("x = 0, y = 0, rule = " + rule + "\n!");
      if (c.ReadBack) {
        ASSERT_TRUE(std::holds_alternative<TRlePattern>(result));
        const auto& bounds = std::get<TRlePattern>(result).Bounds;
        ASSERT_TRUE(bounds.has_value());
        EXPECT_EQ(*bounds, *c.ReadBack) << BoundsText(*bounds);
      } else {
        ASSERT_TRUE(std::holds_alternative<TRleError>(result));
        EXPECT_EQ(std::get<TRleError>(result).Kind, reRuleCounts);
      }
    }
  }
}

// A named board plus the exact runs expected after the header. When Runs is empty, only the
// read-back board is checked.
struct TRoundTrip {
  std::string Name;
  TBoard Board;
  std::string Runs;  // the written cell runs, when the case pins them
};

std::vector<TRoundTrip> RoundTrips() {
  std::vector<TRoundTrip> trips;
  // An empty board writes nothing but the terminator "!".
  trips.push_back({"empty", EmptyBoard(), "!\n"});
  TBoard full = EmptyBoard();
  for (TPlane* plane : {&full.CurDown, &full.CurUp}) {
    // Fills every interior cell of both layers and makes each third row newborn, which exercises
    // the newborn-to-alive conversion that AsRead models.
    for (int col = InteriorFirst; col <= InteriorLast; ++col) {
      for (int row = InteriorFirst; row <= InteriorLast; ++row) {
        (*plane)[CellIndex(col, row)] = row % 3 == 0 ? csNewborn : csAlive;
      }
    }
  }
  std::string fullRuns;
  for (int y = 0; y < BoardGridHeight; ++y) {
    fullRuns += y + 1 < BoardGridHeight ? "56o$" : "56o!";
    fullRuns += y % 17 == 16 ? "\n" : "";
  }
  trips.push_back({"full", full, fullRuns + "\n"});
  for (const char* name : {"default-1.txt", "default-25.txt", "out-of-range.txt", "s1-5-b3-5.txt",
                           "wide-bounds.txt"}) {
    // The start and end boards of each board-vector fixture are round-tripped without pinning
    // their runs.
    const TBoardVector vector = ReadBoardVector(DataPath(name));
    trips.push_back({std::string(name) + " start", vector.Start, ""});
    trips.push_back({std::string(name) + " end", vector.End, ""});
  }
  // One triangle in each corner of the interior, of each orientation: x = 0 and 55 of rows 0
  // and 27, where the top row begins with a ▼ and the bottom row with a ▲.
  const struct {
    TLayer Layer;
    int Col;
    int Row;
    const char* Runs;
  } corners[] = {
      {lyDown, 1, 1, "o!\n"},       {lyUp, 1, 1, "bo!\n"},          {lyDown, 28, 1, "54bo!\n"},
      {lyUp, 28, 1, "55bo!\n"},     {lyUp, 1, 28, "27$o!\n"},       {lyDown, 1, 28, "27$bo!\n"},
      {lyUp, 28, 28, "27$54bo!\n"}, {lyDown, 28, 28, "27$55bo!\n"},
  };
  // Per the runs, down cell col 1, row 1 is grid (0, 0), written "o!", while up cell 1, 1 is (1,
  // 0), written "bo!". Cells on board row 28 lie on grid row 27, hence the "27$" prefix.
  for (const auto& corner : corners) {
    TBoard board = EmptyBoard();
    CellOf(board, corner.Layer, corner.Col, corner.Row) = csAlive;
    trips.push_back({std::string(corner.Layer == lyDown ? "down " : "up ") +
                         std::to_string(corner.Col) + "," + std::to_string(corner.Row),
                     board, corner.Runs});
  }
  return trips;
}

TEST(Rle, BoardsComeBackFromTheTextWrittenForThem) {
  // Non-default bounds {1, 5, 3, 5} write as S1-4,B3-4, so a rule that read back as the defaults
  // would be caught.
  const TRuleBounds bounds{1, 5, 3, 5};
  for (const TRoundTrip& trip : RoundTrips()) {
    SCOPED_TRACE(trip.Name);
    const std::string text = WriteRle(trip.Board, bounds, "trilife, generation 7");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GE(lines.size(), 3u);
    // The position puts the grid's top-left at -28,-14, half of 56 and 28, so grid x = 28 + p and
    // y = 14 + q.
    EXPECT_EQ(lines[0], "#CXRLE Pos=-28,-14");
    EXPECT_EQ(lines[1], "#C trilife, generation 7");
    EXPECT_EQ(lines[2], "x = 56, y = 28, rule = R2,C2,S1-4,B3-4,N@055880L:P56,28");
    for (const std::string& line : lines) {
      // RleMaxLine applies to every written line, the header and the runs included.
      EXPECT_LE(line.size(), std::size_t{RleMaxLine}) << line;
    }
    if (!trip.Runs.empty()) {
      EXPECT_EQ(Body(text), trip.Runs);
    }

    // The picture gives a readable diff of live cells. BoardDifference against AsRead checks every
    // cell state and that both next planes come back empty.
    const TRlePattern pattern = Accepted(text);
    EXPECT_EQ(GridPicture(pattern.Board), GridPicture(trip.Board));
    EXPECT_EQ(board_checks::BoardDifference(pattern.Board, AsRead(trip.Board)), "");
    ASSERT_TRUE(pattern.Bounds.has_value());
    EXPECT_EQ(*pattern.Bounds, bounds) << BoundsText(*pattern.Bounds);
  }
}

TEST(Rle, CommentsStayOnCommentLinesOfAtMostSeventyCharacters) {
  // The comment holds a LF, a CR LF and 30 three-byte characters, 195 bytes in all. With
  // 70-character lines, 67 bytes are left after "#C ", which forces three lines whose splits must
  // fall between characters.
  std::string comment = "two\nlines\r\nand ";
  for (int i = 0; i < 30; ++i) {
    comment += "三角";  // three bytes each, so lines of 70 bytes would cut them in two
  }
  const std::string text = WriteRle(EmptyBoard(), TRuleBounds{}, comment);
  std::string rejoined;
  int commentLines = 0;
  for (const std::string& line : Lines(text)) {
    if (!line.starts_with("#C ")) {
      continue;
    }
    EXPECT_LE(line.size(), std::size_t{RleMaxLine}) << line;
    // A byte of the form 10xxxxxx is a UTF-8 continuation byte, so no comment line may begin with
    // one after "#C ".
    EXPECT_NE(static_cast<unsigned char>(line[3]) & 0xC0, 0x80) << "starts inside a character";
    rejoined += line.substr(3);
    ++commentLines;
  }
  EXPECT_EQ(commentLines, 3);
  std::string expected = comment;
  for (char& c : expected) {
    // Each CR or LF in the comment becomes one space, so CR LF becomes two spaces. The rejoined
    // lines must equal this, with nothing added at the splits.
    c = c == '\n' || c == '\r' ? ' ' : c;
  }
  EXPECT_EQ(rejoined, expected);
  // The split comment lines must still be accepted by the reader.
  EXPECT_TRUE(std::holds_alternative<TRlePattern>(ReadRle(text)));
}

TEST(Rle, TheSharedFixturesRunAsTheBoardVectorSays) {
  const TBoardVector vector = ReadBoardVector(DataPath("default-25.txt"));
  // The board vector says how many generations separate Start and End, and the RLE fixtures must
  // agree with it.
  ASSERT_EQ(vector.Generations, 25);
  const TRlePattern start = Accepted(ReadFile("default-25-start.rle"));
  const TRlePattern end = Accepted(ReadFile("default-25-end.rle"));
  ASSERT_TRUE(start.Bounds && end.Bounds);
  EXPECT_EQ(*start.Bounds, TRuleBounds{});
  EXPECT_EQ(GridPicture(start.Board), GridPicture(vector.Start));

  TBoard board = start.Board;
  for (int generation = 0; generation < 25; ++generation) {
    // Stepping uses the bounds read from the file, so this also checks that the fixture's rule
    // text reads as the rule the vector was made with.
    StepGeneration(board, *start.Bounds);
  }
  EXPECT_EQ(GridPicture(board), GridPicture(end.Board));
  EXPECT_EQ(GridPicture(board), GridPicture(vector.End));

  const std::string written = WriteRle(board, TRuleBounds{}, "trilife, generation 25");
  // The end fixture holds exactly what WriteRle writes after its two comment lines, from the
  // header through the runs.
  EXPECT_EQ(written,
            "#CXRLE Pos=-28,-14\n#C trilife, generation 25\n" + ReadFile("default-25-end.rle"));
}

// The default rule as the neighbourhood notation writes it, matching the {2, 4, 2, 4} case above.
constexpr const char* Default = "R2,C2,S2-3,B2-3,N@055880L:P56,28";

TGridCells WholeRow(int y) {
  TGridCells cells;
  for (int x = 0; x < BoardGridWidth; ++x) {
    cells.push_back({x, y});
  }
  return cells;
}

// Input text, the live grid cells expected, and the bounds expected, with no bounds when the
// header has no rule.
struct TReading {
  const char* Name;
  std::string Text;
  TGridCells Cells;
  std::optional<TRuleBounds> Bounds;
};

TEST(ReadRle, ReadsWhatOtherProgramsWrite) {
  const std::string header3x3 = std::string("x = 3, y = 3, rule = ") + Default + "\n";
  // Without a position, a pattern's top-left lands at (28 − x / 2, 14 − y / 2) with integer
  // division. For x = y = 3 that is (27, 13), and for x = 5 it is (26, 13).
  const TGridCells glider = {{28, 13}, {29, 14}, {27, 15}, {28, 15}, {29, 15}};  // from 27, 13
  const std::optional<TRuleBounds> none;
  const TRuleBounds defaults{};
  // With #CXRLE Pos=p,q the top-left is (28 + p, 14 + q) instead; for example, Pos=26,12 puts a
  // 2×2 pattern at (54, 26). A count of 1000000 is still accepted here, while 1000001 is refused
  // further down.
  const TReading readings[] = {
      {"comments before the header",
       "#N Glider\n#O someone\n#C two\n#C lines\n" + header3x3 + "bo$2bo$3o!", glider, defaults},
      {"blank lines, blanks and a byte-order mark",
       "\xEF\xBB\xBF\n  \n#C x\n\n" + header3x3 + "bo$2bo$3o!\n", glider, defaults},
      {"CR LF line ends", "#C x\r\nx = 3, y = 3\r\nbo$2bo\r\n$3o!\r\n", glider, none},
      {"lone CR line ends", "#C x\rx = 3, y = 3\rbo$2bo$3o!\r", glider, none},
      {"no rule", "x = 1, y = 1\no!", {{28, 14}}, none},
      {"no spaces",
       "x=2,y=1,rule=R2,C2,S2-3,B2-3,N@055880L:P56,28\n2o!",
       {{27, 14}, {28, 14}},
       defaults},
      {"many spaces",
       "x  =  2 ,  y\t=\t1  ,  rule  =  R2 , C2 , S2-3 , B2-3 , N@055880L : P56 , 28"
       "  \n2o!",
       {{27, 14}, {28, 14}},
       defaults},
      {"an odd size centred",
       "x = 5, y = 3\n5o$$o3bo!",
       {{26, 13}, {27, 13}, {28, 13}, {29, 13}, {30, 13}, {26, 15}, {30, 15}},
       none},
      {"placed by #CXRLE",
       "#CXRLE Pos=-28,-14 Gen=34\nx = 2, y = 2\no$bo!",
       {{0, 0}, {1, 1}},
       none},
      {"placed at the far corner",
       "#CXRLE Gen=3 Pos=26,12\nx = 2, y = 2\no$bo!",
       {{54, 26}, {55, 27}},
       none},
      {"the last #CXRLE counts",
       "#CXRLE Pos=0,0\n#CXRLE Pos = +1 , -2\nx = 1, y = 1\no!",
       {{29, 12}},
       none},
      {"runs split over lines",
       "x = 6, y = 5\n2o\n2b2\no\n\n3$o",  // from 25, 12
       {{25, 12}, {26, 12}, {29, 12}, {30, 12}, {25, 15}},
       none},
      {"$ runs, a trailing $ and no !", "x = 1, y = 4\no3$o$", {{28, 12}, {28, 15}}, none},
      {". and A", "x = 3, y = 1\nA.A!", {{27, 14}, {29, 14}}, none},
      {"a whole row", "x = 56, y = 1\n56o!", WholeRow(14), none},
      {"the largest count", "x = 1, y = 1\no1000000$!", {{28, 14}}, none},
      {"an empty pattern",
       "x = 0, y = 0, rule = R2,C2,S,B,N@055880L\n!",
       {},
       TRuleBounds{0, 0, 0, 0}},
      {"text after !", "x = 1, y = 1\no!zz\n#C later", {{28, 14}}, none},
      {"the browser viewer's own notation, as it writes it",
       "x = 3, y = 3, rule = B2/S23LI:P56,28\nbo$2bo$3o!", glider, TRuleBounds{2, 4, 2, 3}},
  };
  // Each reading must be accepted, hold exactly the expected live cells, keep the board's
  // invariants, leave both next planes empty, and report bounds only when the text gave a rule.
  for (const TReading& reading : readings) {
    SCOPED_TRACE(reading.Name);
    const TRlePattern pattern = Accepted(reading.Text);
    EXPECT_EQ(GridPicture(pattern.Board), GridPicture(GridBoard(reading.Cells)));
    EXPECT_EQ(board_checks::InvariantViolation(pattern.Board), "");
    EXPECT_TRUE(pattern.Board.NextDown == TPlane{} && pattern.Board.NextUp == TPlane{});
    ASSERT_EQ(pattern.Bounds.has_value(), reading.Bounds.has_value());
    if (reading.Bounds) {
      EXPECT_EQ(*pattern.Bounds, *reading.Bounds) << BoundsText(*pattern.Bounds);
    }
  }
}

TEST(ReadRle, ReadsTheRuleInEveryFormOfOurFamily) {
  // Upper bounds are one past the highest count listed, so S1,2-3,4..5 reads as {1, 6}. Repeats
  // and order do not matter. In the triangular notation B2/S3LI gives survival {3, 4} and birth
  // {2, 3}.
  const struct {
    const char* Rule;
    TRuleBounds Bounds;
  } rules[] = {
      {"R2,C2,S2-3,B2-3,N@055880L:P56,28", {2, 4, 2, 4}},
      {"R2,C2,S2-3,B2-3,N@055880L", {2, 4, 2, 4}},
      {"R2,C0,S2..3,B2..3,N@055880L", {2, 4, 2, 4}},
      {"R2,C0,M0,S2..3,B2..3,N@055880L", {2, 4, 2, 4}},
      {"R2,C2,S2,3,B2,3,N@055880L:P56,28", {2, 4, 2, 4}},
      {"r2,c2,s2-3,b2-3,n@055880l:p56,28", {2, 4, 2, 4}},
      {"R2,C2,S1,2-3,4..5,B3,N@055880L", {1, 6, 3, 4}},
      {"R2,C2,S2,2,2-2,B1-1,N@055880L", {2, 3, 1, 2}},
      {"R2,C2,S,B,N@055880L", {0, 0, 0, 0}},
      {"R2,C2,S0-5,B0,N@055880L", {0, 6, 0, 1}},  // births on nothing, copied as it is
      {"R2,C2,S05,B002-003,N@055880L", {5, 6, 2, 4}},
      // The triangular notation: births, then survivals, a digit a count.
      {"B23/S23LI:P56,28", {2, 4, 2, 4}},
      {"B2/S3LI", {3, 4, 2, 3}},
      {"b2/s23li:p56,28", {2, 4, 2, 3}},
      {"B32/S332LI", {2, 4, 2, 4}},
      {"B/S012345LI", {0, 6, 0, 0}},
      {"B0/SLI", {0, 0, 0, 1}},
  };
  for (const auto& r : rules) {
    SCOPED_TRACE(r.Rule);
    // Each rule goes into the header of a 1×1 pattern, and only the bounds are compared.
    const TRlePattern pattern = Accepted(std::string("x = 1, y = 1, rule = ") + r.Rule + "\no!");
    ASSERT_TRUE(pattern.Bounds.has_value());
    EXPECT_EQ(*pattern.Bounds, r.Bounds) << BoundsText(*pattern.Bounds);
  }
}

TEST(ReadRle, RefusesWithTheReasonAndWhereReadingStopped) {
  const std::string r = "x = 3, y = 3, rule = ";  // a rule starts in column 22
  // Lines and columns start at 1 and count characters, not bytes, so "#CXRLE ▲ Pos=x" stops at
  // column 14 although ▲ takes three bytes. Each kind of refusal is paired with the place reading
  // stopped.
  const struct {
    std::string Text;
    TRleErrorKind Kind;
    int Line;
    int Column;
  } refusals[] = {
      {"", reNoHeader, 1, 1},
      {"#C only comments\n\n", reNoHeader, 3, 1},
      {"3o$bo!", reNoHeader, 1, 1},
      {"\n  hello", reNoHeader, 2, 3},
      {"X = 3, Y = 3\no!", reNoHeader, 1, 1},
      {"x = 3 y = 3\n", reBadHeader, 1, 7},
      {"x = , y = 3\n", reBadHeader, 1, 5},
      {"x = -3, y = 3\n", reBadHeader, 1, 5},
      {"x = 3, y = 3, rul = B3/S23\n", reBadHeader, 1, 15},
      {"x = 3, y = 3 and more\n", reBadHeader, 1, 14},
      {"x = 3\no!", reBadHeader, 1, 6},
      {"x = 57, y = 1\n!", reTooLarge, 1, 5},
      {"x = 3, y = 29\n!", reTooLarge, 1, 12},
      {"x = 99999999999999999999999, y = 1\n!", reTooLarge, 1, 5},
      {"#CXRLE Pos=a,1\nx = 1, y = 1\no!", reBadPosition, 1, 12},
      {"#CXRLE Pos=1\nx = 1, y = 1\no!", reBadPosition, 1, 13},
      {"#CXRLE Pos=1,2,3\nx = 1, y = 1\no!", reBadPosition, 1, 15},
      {"#CXRLE ▲ Pos=x\nx = 1, y = 1\no!", reBadPosition, 1, 14},  // columns count characters
      {"#CXRLE Pos=-29,0\nx = 1, y = 1\no!", reOutsideGrid, 1, 8},
      {"#CXRLE Pos=27,0\nx = 2, y = 1\n2o!", reOutsideGrid, 1, 8},
      {"#CXRLE Pos=0,14\nx = 1, y = 1\no!", reOutsideGrid, 1, 8},
      {"#CXRLE Pos=-99999999999999,0\nx = 1, y = 1\no!", reOutsideGrid, 1, 8},
      {r + "B3/S23\n", reOtherRule, 1, 28},  // the square grid's: no LI
      {r + "b2/s23\n", reOtherRule, 1, 28},
      {r + "B2/S23L\n", reOtherRule, 1, 28},  // all twelve neighbours
      {r + "B2/S23LV:P56,28\n", reOtherRule, 1, 28},
      {r + "B23S23LI\n", reOtherRule, 1, 25},
      {r + "B23/S23LI:P60,28\n", reOtherRule, 1, 33},
      {r + "B26/S23LI\n", reRuleCounts, 1, 24},
      {r + "B2/S24LI\n", reRuleCounts, 1, 26},
      {r + "R2,C2,S2-3,B2-3,NH\n", reOtherRule, 1, 38},
      {r + "R2,C2,S2-3,B2-3,NM\n", reOtherRule, 1, 38},
      {r + "R2,C2,S2-3,B2-3,N@055880H\n", reOtherRule, 1, 38},
      {r + "R2,C3,S2-3,B2-3,N@055880L\n", reOtherRule, 1, 25},
      {r + "R2,C2,M1,S2-3,B2-3,N@055880L\n", reOtherRule, 1, 28},
      {r + "R2,C2,S2-3,B2-3,N@055880L:T56,28\n", reOtherRule, 1, 48},
      {r + "R2,C2,S2-3,B2-3,N@055880L:P60,28\n", reOtherRule, 1, 49},
      {r + "R2,C2,S2-3,B2-3,N@055880L extra\n", reOtherRule, 1, 48},
      {r + "R2,C2,S2-,B2-3,N@055880L\n", reOtherRule, 1, 31},
      {r + "\n", reOtherRule, 1, 22},
      {r + "R2,C2,S2,4,B2-3,N@055880L\n", reRuleCounts, 1, 29},
      {r + "R2,C2,S2-3,B2-6,N@055880L\n", reRuleCounts, 1, 34},
      {r + "R2,C2,S3-2,B2-3,N@055880L\n", reRuleCounts, 1, 29},
      {r + "R2,C2,S2-3,B99999999999,N@055880L\n", reRuleCounts, 1, 34},
      {"x = 3, y = 1\nobx!", reUnknownCharacter, 2, 3},
      {"x = 2, y = 1\nAB!", reUnknownCharacter, 2, 2},  // a third state
      {"x = 3, y = 1\no▲o!", reUnknownCharacter, 2, 2},
      {std::string("x = 3, y = 1\no\0o!", 17), reUnknownCharacter, 2, 2},
      {"x = 3, y = 1\n#C late\no!", reUnknownCharacter, 2, 1},
      {"#C a\r\n#C b\r\nx = 1, y = 1\r\n\r\n z!", reUnknownCharacter, 5, 2},
      {"#C a\rx = 1, y = 1\rz", reUnknownCharacter, 3, 1},
      {"x = 3, y = 1\n0o!", reZeroCount, 2, 1},
      {"x = 3, y = 1\no00$!", reZeroCount, 2, 2},
      {"x = 3, y = 1\n1000001b!", reCountTooLarge, 2, 1},
      {"x = 3, y = 1\n99999999999999999999999o!", reCountTooLarge, 2, 1},
      {"x = 3, y = 2\n4o!", reTooManyColumns, 2, 1},
      {"x = 3, y = 1\n2ob2o!", reTooManyColumns, 2, 4},
      {"x = 3, y = 1\no3b!", reTooManyColumns, 2, 2},
      {"x = 0, y = 0\nb!", reTooManyRows, 2, 1},
      {"x = 3, y = 2\no$o$o!", reTooManyRows, 2, 5},
      {"x = 2, y = 1\n$$b!", reTooManyRows, 2, 3},
      {std::string(RleMaxText + 1, ' '), reTooLong, 1, 1},
  };
  for (const auto& refusal : refusals) {
    // The trace is cut to 80 characters because the last case is longer than RleMaxText.
    SCOPED_TRACE(refusal.Text.substr(0, 80));
    const auto result = ReadRle(refusal.Text);
    ASSERT_TRUE(std::holds_alternative<TRleError>(result));
    const TRleError error = std::get<TRleError>(result);
    EXPECT_EQ(error.Kind, refusal.Kind) << Describe(error);
    EXPECT_EQ(error.Line, refusal.Line) << Describe(error);
    EXPECT_EQ(error.Column, refusal.Column) << Describe(error);
  }
}

TEST(ReadRle, ReadsTextUpToTheLimitAndNoLonger) {
  std::string text = "x = 1, y = 1\no!";
  // Padding after "!" up to exactly RleMaxText characters is still accepted, and one character
  // more is refused.
  text.resize(RleMaxText, ' ');
  EXPECT_TRUE(std::holds_alternative<TRlePattern>(ReadRle(text)));
  text += ' ';
  EXPECT_TRUE(std::holds_alternative<TRleError>(ReadRle(text)));
}

TEST(RleErrorText, TheOtherRuleReasonSaysWhichRulesWeRun) {
  // The reOtherRule reason must name both accepted notations and the ":P56,28" suffix.
  const std::string text(RleErrorText(reOtherRule));
  EXPECT_NE(text.find("R2,C2,S<counts>,B<counts>,N@055880L"), std::string::npos) << text;
  EXPECT_NE(text.find("B<digits>/S<digits>LI"), std::string::npos) << text;
  EXPECT_NE(text.find(":P56,28"), std::string::npos) << text;
}

}  // namespace
