#pragma once

#include <array>
#include <charconv>
#include <string>

// A number as CSV text, the same on every platform and in every locale: std::to_chars with the
// given format (none for integers, e.g. std::chars_format::fixed and a precision for reals).
template <typename... TFormat>
std::string CsvNumber(auto value, TFormat... format) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format...);
  return std::string(text.data(), result.ptr);
}
