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
    TRuleBounds bounds;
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
    if (!ReadCounts(bounds.LiveLower, bounds.LiveUpper)) {
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("b")) {
      return Fail(reOtherRule);
    }
    if (!ReadCounts(bounds.EmptyLower, bounds.EmptyUpper)) {
      return false;
    }
    if (!Cursor.TakeWordInAnyCase("n@055880l")) {
      return Fail(reOtherRule);
    }
    Cursor.SkipBlanks();
    if (Cursor.Take(':') && !ReadPlaneSize()) {
      return false;
    }
    Cursor.SkipBlanks();
    if (!Cursor.AtLineEnd()) {
      return Fail(reOtherRule);
    }
    Bounds = bounds;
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
    if (counts == 0) {
      if (!RuleComma()) {
        return false;
      }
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

std::string RuleString(const TRuleBounds& bounds) {
  return std::string(RleRuleStart) + ",S" + CountList(bounds.LiveLower, bounds.LiveUpper) + ",B" +
         CountList(bounds.EmptyLower, bounds.EmptyUpper) + "," + std::string(RleNeighbourhood) +
         RlePlaneSuffix();
}

std::variant<TRuleBounds, TRleError> ReadRleRule(TTextCursor& cursor) {
  return TRuleReader(cursor).Read();
}
