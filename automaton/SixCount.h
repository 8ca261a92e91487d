#pragma once

// Six one-bit inputs per bit position added up, as a thermometer: AtLeast[k] has a bit set where
// that position's count is k or more (k = 0 … 7), so that a rule's bound picks its word by
// index. Plain logic on whole words, so that one call counts a word's worth of triangles.
//
// The loops of every instruction set call this, each compiled with its own flags: internal
// linkage gives each its own copy, so that the linker never hands one a copy built for
// another, and the result is a plain struct for the same reason (no member to emit).
template <typename TWord>
struct TSixCount {
  TWord AtLeast[8];
};

// A count of 0 … 7 in three bits.
template <typename TWord>
struct TCountBits {
  TWord Bit0;
  TWord Bit1;
  TWord Bit2;
};

// A sum of 0 … 3 in two bits, the part of a count that one group of inputs gives.
template <typename TWord>
struct TTwoBitSum {
  TWord Low;
  TWord High;
};

template <typename TWord>
static constexpr TTwoBitSum<TWord> AddTwo(TWord a, TWord b) {
  return {static_cast<TWord>(a ^ b), static_cast<TWord>(a & b)};
}

// One more input to a sum of two (never 3, so its carry cannot meet a set high bit).
template <typename TWord>
static constexpr TTwoBitSum<TWord> AddThird(const TTwoBitSum<TWord>& two, TWord c) {
  return {static_cast<TWord>(two.Low ^ c), static_cast<TWord>(two.High | (two.Low & c))};
}

// Two sums of 0 … 3 and one more input.
template <typename TWord>
static constexpr TCountBits<TWord> AddSums(const TTwoBitSum<TWord>& a, const TTwoBitSum<TWord>& b,
                                           TWord c) {
  const TWord lows = a.Low ^ b.Low;
  const TWord carry = (a.Low & b.Low) | (lows & c);
  const TWord highs = a.High ^ b.High;
  return {static_cast<TWord>(lows ^ c), static_cast<TWord>(highs ^ carry),
          static_cast<TWord>((a.High & b.High) | (highs & carry))};
}

template <typename TWord>
static constexpr TSixCount<TWord> Thermometer(const TCountBits<TWord>& count) {
  const TWord bit0 = count.Bit0;
  const TWord bit1 = count.Bit1;
  const TWord bit2 = count.Bit2;
  const TWord twoOrMore = bit1 | bit2;
  return {{static_cast<TWord>(~TWord{0}), static_cast<TWord>(twoOrMore | bit0), twoOrMore,
           static_cast<TWord>(bit2 | (bit1 & bit0)), bit2, static_cast<TWord>(bit2 & (bit1 | bit0)),
           static_cast<TWord>(bit2 & bit1), TWord{0}}};
}

template <typename TWord>
static constexpr TSixCount<TWord> CountSix(TWord a, TWord b, TWord c, TWord d, TWord e, TWord f) {
  const TWord ab = a ^ b;
  const TWord low1 = ab ^ c;
  const TWord high1 = (a & b) | (c & ab);
  const TWord de = d ^ e;
  const TWord low2 = de ^ f;
  const TWord high2 = (d & e) | (f & de);
  const TWord bit0 = low1 ^ low2;
  const TWord carry = low1 & low2;
  const TWord highs = high1 ^ high2;
  const TWord bit1 = highs ^ carry;
  const TWord bit2 = (high1 & high2) | (carry & highs);
  return Thermometer(TCountBits<TWord>{bit0, bit1, bit2});
}
