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

// Two sums of 0 … 3 added up, as a thermometer. The high bits of the two add up to 0 … 2 and so
// do the low bits: the count is twice the one and once the other, so "either" and "both" of
// each give every word, without the count's three bits first.
template <typename TWord>
static constexpr TSixCount<TWord> AddToThermometer(const TTwoBitSum<TWord>& a,
                                                   const TTwoBitSum<TWord>& b) {
  const TWord highEither = a.High | b.High;
  const TWord highBoth = a.High & b.High;
  const TWord lowEither = a.Low | b.Low;
  const TWord lowBoth = a.Low & b.Low;
  return {{static_cast<TWord>(~TWord{0}), static_cast<TWord>(highEither | lowEither),
           static_cast<TWord>(highEither | lowBoth),
           static_cast<TWord>(highBoth | (highEither & lowEither)),
           static_cast<TWord>(highBoth | (highEither & lowBoth)),
           static_cast<TWord>(highBoth & lowEither), static_cast<TWord>(highBoth & lowBoth),
           TWord{0}}};
}

template <typename TWord>
static constexpr TSixCount<TWord> CountSix(TWord a, TWord b, TWord c, TWord d, TWord e, TWord f) {
  return AddToThermometer(AddThird(AddTwo(a, b), c), AddThird(AddTwo(d, e), f));
}
