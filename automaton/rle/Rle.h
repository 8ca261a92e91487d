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

// The family of rules this program runs, as other programs spell it: the range and states
// first, the neighbourhood last, and between them the counts that survive and those that give
// births. A rule may end in RlePlaneSuffix(), the bounded plane of our grid.
inline constexpr std::string_view RleRuleStart = "R2,C2";
inline constexpr std::string_view RleNeighbourhood = "N@055880L";
inline constexpr std::string_view RleRuleFamily = "R2,C2,S<counts>,B<counts>,N@055880L";
static_assert(RleRuleFamily.starts_with(RleRuleStart) && RleRuleFamily.ends_with(RleNeighbourhood));

// ":P56,28": the bounded plane of the board's grid, as a rule string's suffix.
std::string RlePlaneSuffix();

// The rule string of the bounds: "R2,C2,S2-3,B2-3,N@055880L:P56,28" for the defaults. S lists
// the live-neighbour counts n in 0–6 with LiveLower <= n < LiveUpper, B those with
// EmptyLower <= n < EmptyUpper, each as "lo-hi", a single "n", or nothing when no count is
// allowed; bounds outside 0–6 give the counts they allow.
std::string RuleString(const TRuleBounds& bounds);

// The whole grid as RLE: a "#C <comment>" line (longer comments go on as more "#C" lines, and
// line breaks in it become spaces), the header "x = 56, y = 28, rule = <RuleString>", runs of
// b and o with $ between rows (dead cells at the end of a row and empty rows at the end are
// left out), ! at the end, lines of at most RleMaxLine characters. Newborn cells are written
// as o: the next generation ages them first, so nothing is lost.
std::string WriteRle(const TBoard& board, const TRuleBounds& bounds, std::string_view comment);

// A pattern of grid cells alone, as RLE that ReadRle places at the grid's centre: the comment
// as WriteRle writes it, then "#CXRLE Pos=X,Y", the header "x = W, y = H, rule = …" of the
// pattern's bounding box and its rows. The reader would centre a W × H pattern by itself, but
// a move by an odd dx + dy turns every triangle over, so the position is written, moved by
// one half-width (or row) from the centre where that keeps each triangle's orientation. For a
// pattern that fits the grid (W ≤ 56, H ≤ 28); an empty one is written as "x = 0, y = 0".
std::string WritePatternRle(const TGridPattern& cells, const TRuleBounds& bounds,
                            std::string_view comment);

// Every reason a text is refused.
enum TRleErrorKind {
  reTooLong,      // longer than RleMaxText
  reNoHeader,     // no "x = …" header line after the comments: not RLE
  reBadHeader,    // a header line that is not "x = W, y = H" with an optional ", rule = R"
  reTooLarge,     // a pattern wider than BoardGridWidth or taller than BoardGridHeight
  reBadPosition,  // a "#CXRLE Pos=" that is not two integers
  reOutsideGrid,  // a pattern that "#CXRLE Pos=" places partly or wholly off the grid
  reOtherRule,    // a rule not of the form RleRuleFamily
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
// The rule is our family, letters in either case, spaces allowed around its commas:
// "R2,C2" (or C0), an optional "M0", "S<counts>,B<counts>,N@055880L", an optional ":P56,28".
// Counts are a list of "n", "lo-hi" or "lo..hi" separated by commas, or nothing. They map to
// the bounds in one way: counts lo to hi, which must form one range within 0–5, give the
// bounds lo and hi + 1; no counts give 0 and 0. A count of 6 would need a bound of 7 and is
// refused, as are gaps.
std::variant<TRlePattern, TRleError> ReadRle(std::string_view text);

// An English sentence for a reason, for the command line; the window has its own texts.
std::string_view RleErrorText(TRleErrorKind kind);
