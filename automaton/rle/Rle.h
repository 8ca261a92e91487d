#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/grid/BoardGrid.h"
#include "automaton/grid/GridCell.h"

// The board as RLE, the plain pattern text that general-purpose life programs read and write,
// on the grid of BoardGrid.h.
inline constexpr std::size_t RleMaxText = 1 << 20;  // longer text is refused unread
inline constexpr int RleMaxCount = 1'000'000;       // a larger run count is refused
inline constexpr int RleMaxLine = 70;               // the longest line WriteRle writes

// The families of rules this program runs, as other programs spell them. The first: the range
// and states first, the neighbourhood last, and between them the counts that survive and those
// that give births. The second, the triangular notation: the counts that give births, then
// those that survive, and the suffix of these six neighbours. A rule may end in
// RlePlaneSuffix(), the bounded plane of our grid.
inline constexpr std::string_view RleRuleStart = "R2,C2";
inline constexpr std::string_view RleNeighbourhood = "N@055880L";
inline constexpr std::string_view RleRuleFamily = "R2,C2,S<counts>,B<counts>,N@055880L";
static_assert(RleRuleFamily.starts_with(RleRuleStart) && RleRuleFamily.ends_with(RleNeighbourhood));
inline constexpr std::string_view RleTriangularSuffix = "LI";
inline constexpr std::string_view RleTriangularFamily = "B<digits>/S<digits>LI";
static_assert(RleTriangularFamily.ends_with(RleTriangularSuffix));

// ":P56,28": the bounded plane of the board's grid, as a rule string's suffix.
std::string RlePlaneSuffix();

// How a rule string names our rule. The general-purpose program that runs this neighbourhood reads
// rnNeighbourhood as we do; the community's browser viewer reads its hex on the opposite
// triangles, as another rule, and runs our rule only as rnTriangular, which the other program
// does not know.
enum TRuleNotation {
  rnNeighbourhood,  // "R2,C2,S2-3,B2-3,N@055880L:P56,28": the six cells as a custom neighbourhood
  rnTriangular,     // "B23/S23LI:P56,28": the viewer's own notation for this neighbourhood
};

// The rule string of the bounds. rnNeighbourhood: "R2,C2,S2-3,B2-3,N@055880L:P56,28" for the
// defaults; S lists the live-neighbour counts n in 0–6 with LiveLower <= n < LiveUpper, B those
// with EmptyLower <= n < EmptyUpper, each as "lo-hi", a single "n", or nothing when no count is
// allowed. rnTriangular: "B23/S23LI:P56,28", every count a digit of its own, births first.
// Bounds outside 0–6 give the counts they allow.
std::string RuleString(const TRuleBounds& bounds, TRuleNotation notation = rnNeighbourhood);

// Every text begins with "#CXRLE Pos=X,Y", which places its box's top-left X columns and Y rows
// from the grid's centre: other programs read that line only as the first one. Then a
// "#C <comment>" line (longer comments go on as more "#C" lines, and line breaks in it become
// spaces), the header "x = W, y = H, rule = <RuleString>", runs of b and o with $ between rows
// (dead cells at the end of a row and empty rows at the end are left out), ! at the end, lines
// of at most RleMaxLine characters. Newborn cells are written as o: the next generation ages
// them first, so nothing is lost.

// The whole grid, "#CXRLE Pos=-28,-14" and "x = 56, y = 28".
std::string WriteRle(const TBoard& board, const TRuleBounds& bounds, std::string_view comment,
                     TRuleNotation notation = rnNeighbourhood);

// A pattern of grid cells alone, placed where ReadRle puts it at the grid's centre: the reader
// would centre a W × H pattern by itself, but a move by an odd dx + dy turns every triangle
// over, so it stands one half-width (or row) from the centre where that keeps each triangle's
// orientation. The box starts on a ▼ (x + y even), with an empty column first (or, where the
// pattern stands at the grid's left edge, an empty row) when the pattern's top-left is a ▲: a
// program that puts every box's top-left on a ▼ then runs it the same way up. For a pattern that
// fits the grid (W ≤ 56, H ≤ 28); an empty one is written as "x = 0, y = 0".
std::string WritePatternRle(const TGridPattern& cells, const TRuleBounds& bounds,
                            std::string_view comment, TRuleNotation notation = rnNeighbourhood);

// Every reason a text is refused.
enum TRleErrorKind {
  reTooLong,      // longer than RleMaxText
  reNoHeader,     // no "x = …" header line after the comments: not RLE
  reBadHeader,    // a header line that is not "x = W, y = H" with an optional ", rule = R"
  reTooLarge,     // a pattern wider than BoardGridWidth or taller than BoardGridHeight
  reBadPosition,  // a "#CXRLE Pos=" that is not two integers
  reOutsideGrid,  // a pattern that "#CXRLE Pos=" places partly or wholly off the grid
  reOtherRule,    // a rule of neither family
  reRuleCounts,   // S or B counts that the bounds cannot express (see ReadRle)
  reUnknownCharacter,
  reZeroCount,       // a run count of 0
  reCountTooLarge,   // a run count above RleMaxCount
  reTooManyColumns,  // a row longer than the header's width
  reTooManyRows,     // cells below the header's height
};

struct TRleError {
  TRleErrorKind Kind;
  int Line;    // 1-based, where reading stopped
  int Column;  // 1-based, in characters (UTF-8 code points)
};

struct TRlePattern {
  TBoard Board{};  // current planes only: ring csBorder, interior csEmpty or csAlive
  std::optional<TRuleBounds> Bounds;  // when the text gives a rule
};

// Reads RLE text as other programs write it, or refuses it whole:
// - before the header, blank lines and "#" lines; "#CXRLE Pos=X,Y" places the pattern's
//   top-left at x = X + 28, y = Y + 14; without it a W × H pattern is centred, its top-left
//   at x = 28 − ⌊W/2⌋, y = 14 − ⌊H/2⌋, so the whole grid (56 × 28) lands where it was;
// - the header "x = W, y = H", with or without ", rule = R", spaces around = and , allowed;
// - runs of b or . (dead) and o or A (alive), $ ending rows, a count before any of them, white
//   space and line breaks anywhere between them, ! or the end of the text ending the pattern.
// The rule is of either family, letters in either case, with an optional ":P56,28": "R2,C2" (or
// C0), an optional "M0", "S<counts>,B<counts>,N@055880L", spaces allowed around its commas,
// where counts are a list of "n", "lo-hi" or "lo..hi" separated by commas, or nothing; or
// "B<digits>/S<digits>LI", a digit for each count. Counts map to the bounds in one way: counts lo
// to hi, which must form one range within 0–5, give the bounds lo and hi + 1; no counts give 0
// and 0. A count of 6 would need a bound of 7 and is refused, as are gaps.
std::variant<TRlePattern, TRleError> ReadRle(std::string_view text);

// An English sentence for a reason, for the command line; the window has its own texts.
std::string_view RleErrorText(TRleErrorKind kind);
