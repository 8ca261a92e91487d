#pragma once

#include <algorithm>
#include <cstdint>

#include "automaton/kernels/CountRule.h"

// Range, default and step of one setting as the settings window offers it. Values read while
// a field is being typed into may lie outside the range; the automaton uses them as they are.
struct TSettingRange {
  int Min;
  int Max;
  int Default;
  int Increment = 1;
};

inline constexpr TSettingRange LiveLowerRange{0, 6, 2};
inline constexpr TSettingRange LiveUpperRange{0, 6, 4};
inline constexpr TSettingRange EmptyLowerRange{0, 6, 2};
inline constexpr TSettingRange EmptyUpperRange{0, 6, 4};
inline constexpr TSettingRange DensityRange{1, 10, 2};
inline constexpr TSettingRange IntervalRange{100, 2000, 300, 100};

// Live-count bounds of the rule: a live cell stays when LiveLower <= live < LiveUpper,
// an empty cell is born when EmptyLower <= live < EmptyUpper.
struct TRuleBounds {
  int LiveLower = LiveLowerRange.Default;
  int LiveUpper = LiveUpperRange.Default;
  int EmptyLower = EmptyLowerRange.Default;
  int EmptyUpper = EmptyUpperRange.Default;

  friend bool operator==(const TRuleBounds&, const TRuleBounds&) = default;
};

// The live-neighbour counts 0–6 that lower <= n < upper admits, First to Last; none when
// First > Last. In 64 bits, so that bounds over the whole int range cannot overflow.
struct TCountRange {
  std::int64_t First;
  std::int64_t Last;
  bool Empty() const { return First > Last; }
};

constexpr TCountRange AdmittedCounts(int lower, int upper) {
  constexpr std::int64_t MostLive = 6;
  return {std::max<std::int64_t>(lower, 0),
          std::min<std::int64_t>(std::int64_t{upper} - 1, MostLive)};
}

// The bounds as the word-wide steps take them (CountRule.h).
constexpr TCountRule CountRule(const TRuleBounds& bounds) {
  const auto pin = [](int bound) { return std::clamp(bound, 0, 7); };
  return {pin(bounds.LiveLower), pin(bounds.LiveUpper), pin(bounds.EmptyLower),
          pin(bounds.EmptyUpper)};
}

// Everything the user tunes: the rule, the fill density (one in Density) and the tick period
// in milliseconds.
struct TRuleSettings {
  TRuleBounds Bounds;
  int Density = DensityRange.Default;
  int Interval = IntervalRange.Default;
};
