#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "automaton/rle/RleRule.h"

namespace {

// The live counts 0–6 that lower <= n < upper allows, as S or B lists write them.
std::string CountList(int lower, int upper) {
  const TCountRange counts = AdmittedCounts(lower, upper);
  if (counts.Empty()) {
    return {};
  }
  if (counts.First == counts.Last) {
    return std::to_string(counts.First);
  }
  return std::to_string(counts.First) + "-" + std::to_string(counts.Last);
}

// The same counts, a digit each, as the triangular notation writes them: "23" for 2 and 3.
std::string CountDigits(int lower, int upper) {
  const TCountRange counts = AdmittedCounts(lower, upper);
  std::string digits;
  for (std::int64_t n = counts.First; n <= counts.Last; ++n) {
    digits += static_cast<char>('0' + n);
  }
  return digits;
}

constexpr int LargestReadCount = 5;  // a count of 6 would need an upper bound of 7

// Reads one rule; each step returns false once the rule is refused.
class TRuleReader {
 public:
  explicit TRuleReader(TTextCursor& cursor) : Cursor(cursor) {}

  std::variant<TRuleBounds, TRleError> Read() {
    if (ReadRule()) {
      return Bounds;
    }
    return Refusal.Reason();
  }

 private:
  bool Fail(TRleErrorKind kind) { return Refusal.At(Cursor.Where(), kind); }
  bool FailAt(TTextPlace place, TRleErrorKind kind) { return Refusal.At(place, kind); }

  // A comma, with blanks around it, between the fields of the rule.
  bool RuleComma() {
    if (!Cursor.TakeSeparated(',')) {
      return Fail(reOtherRule);
    }
    return true;
  }

  bool ReadRule() {
    if (TTextCursor::Lower(Cursor.Peek()) == 'b') {
      return ReadTriangularRule() && ReadRuleEnd();
    }
    return ReadNeighbourhoodRule() && ReadRuleEnd();
  }

  // "R2,C2,S<counts>,B<counts>,N@055880L".
  bool ReadNeighbourhoodRule() {
    if (!Cursor.TakeWordInAnyCase("r2")) {
      return Fail(reOtherRule);
    }
    if (!RuleComma()) {
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("c2") && !Cursor.TakeWordInAnyCase("c0")) {
      return Fail(reOtherRule);
    }
    if (!RuleComma()) {
      return false;
    }
    if (Cursor.TakeWordInAnyCase("m0") && !RuleComma()) {  // the centre is not counted
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("s")) {
      return Fail(reOtherRule);
    }
    if (!ReadCounts(Bounds.LiveLower, Bounds.LiveUpper)) {
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("b")) {
      return Fail(reOtherRule);
    }
    if (!ReadCounts(Bounds.EmptyLower, Bounds.EmptyUpper)) {
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("n@055880l")) {
      return Fail(reOtherRule);
    }
    return true;
  }

  // "B<digits>/S<digits>LI", the triangular notation's name of the same six cells.
  bool ReadTriangularRule() {
    if (!Cursor.TakeWordInAnyCase("b") || !ReadDigits(Bounds.EmptyLower, Bounds.EmptyUpper)) {
      return false;
    }
    if (!Cursor.Take('/') || !Cursor.TakeWordInAnyCase("s")) {
      return Fail(reOtherRule);
    }
    if (!ReadDigits(Bounds.LiveLower, Bounds.LiveUpper)) {
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("li")) {
      return Fail(reOtherRule);
    }
    return true;
  }

  // The optional bounded plane and the end of the line.
  bool ReadRuleEnd() {
    Cursor.SkipBlanks();
    if (Cursor.Take(':') && !ReadPlaneSize()) {
      return false;
    }
    Cursor.SkipBlanks();
    if (!Cursor.AtLineEnd()) {
      return Fail(reOtherRule);
    }
    return true;
  }

  // The size of the bounded plane after ":P": only our grid's.
  bool ReadPlaneSize() {
    Cursor.SkipBlanks();
    if (!Cursor.TakeWordInAnyCase("p")) {
      return Fail(reOtherRule);
    }
    const TTextPlace widthAt = Cursor.Where();
    if (Cursor.Number() != BoardGridWidth) {
      return FailAt(widthAt, reOtherRule);
    }
    if (!RuleComma()) {
      return false;
    }
    const TTextPlace heightAt = Cursor.Where();
    if (Cursor.Number() != BoardGridHeight) {
      return FailAt(heightAt, reOtherRule);
    }
    return true;
  }

  // The counts after S or B, and the comma that ends them: "n", "lo-hi" or "lo..hi" items
  // separated by commas, or none.
  bool ReadCounts(int& lower, int& upper) {
    const TTextPlace listAt = Cursor.Where();
    Cursor.SkipBlanks();
    unsigned counts = 0;  // bit n for a count of n
    while (TTextCursor::IsDigit(Cursor.Peek())) {
      const TTextPlace itemAt = Cursor.Where();
      const int lo = *Cursor.Number();
      int hi = lo;
      if (Cursor.Take('-') || Cursor.TakeWord("..")) {
        const std::optional<int> end = Cursor.Number();
        if (!end) {
          return Fail(reOtherRule);
        }
        hi = *end;
      }
      if (hi < lo || hi > LargestReadCount) {
        return FailAt(itemAt, reRuleCounts);
      }
      counts |= ((2u << hi) - 1) & ~((1u << lo) - 1);
      if (!RuleComma()) {
        return false;
      }
    }
    if (counts == 0 && !RuleComma()) {
      return false;
    }
    return CountsToBounds(counts, listAt, lower, upper);
  }

  // The digits after B or S of the triangular notation, each a count, or none.
  bool ReadDigits(int& lower, int& upper) {
    const TTextPlace listAt = Cursor.Where();
    unsigned counts = 0;
    while (TTextCursor::IsDigit(Cursor.Peek())) {
      const int count = Cursor.Peek() - '0';
      if (count > LargestReadCount) {
        return Fail(reRuleCounts);
      }
      counts |= 1u << count;
      Cursor.Next();
    }
    return CountsToBounds(counts, listAt, lower, upper);
  }

  // Bit n of `counts` for a count of n: one range lo to hi gives the bounds lo and hi + 1, none
  // gives 0 and 0, and a gap is refused where the list began.
  bool CountsToBounds(unsigned counts, TTextPlace listAt, int& lower, int& upper) {
    if (counts == 0) {
      lower = 0;
      upper = 0;
      return true;
    }
    const int lo = std::countr_zero(counts);
    const int hi = std::bit_width(counts) - 1;
    if (std::popcount(counts) != hi - lo + 1) {
      return FailAt(listAt, reRuleCounts);
    }
    lower = lo;
    upper = hi + 1;
    return true;
  }

  TTextCursor& Cursor;
  TRuleBounds Bounds;
  TRleRefusal Refusal{reOtherRule};
};

}  // namespace

std::string RlePlaneSuffix() {
  return ":P" + std::to_string(BoardGridWidth) + "," + std::to_string(BoardGridHeight);
}

std::string RuleString(const TRuleBounds& bounds, TRuleNotation notation) {
  if (notation == rnTriangular) {
    std::string rule = "B";
    rule += CountDigits(bounds.EmptyLower, bounds.EmptyUpper);
    rule += "/S";
    rule += CountDigits(bounds.LiveLower, bounds.LiveUpper);
    rule += RleTriangularSuffix;
    rule += RlePlaneSuffix();
    return rule;
  }
  return std::string(RleRuleStart) + ",S" + CountList(bounds.LiveLower, bounds.LiveUpper) + ",B" +
         CountList(bounds.EmptyLower, bounds.EmptyUpper) + "," + std::string(RleNeighbourhood) +
         RlePlaneSuffix();
}

std::variant<TRuleBounds, TRleError> ReadRleRule(TTextCursor& cursor) {
  return TRuleReader(cursor).Read();
}
