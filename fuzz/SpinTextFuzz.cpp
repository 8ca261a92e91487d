// Feeds arbitrary text to SpinTextValue and checks it against a reference reached by another
// route: the text is first written out as ASCII by a table of its own, then read by
// std::from_chars into 64 bits, and a number from_chars finds too large is saturated by its
// sign.
//
// Input: four bytes of minValue (little-endian; missing bytes are 0), then the text. The text
// bytes are read twice: as UTF-8, and as UTF-16 code units (little-endian pairs, a trailing
// odd byte dropped), which reaches lone surrogates, NULs and every other unit a QString holds.

#include <QString>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/SpinEdit.h"

namespace {

// The text in ASCII: full-width digits and signs as their ASCII forms, every ASCII unit as it
// is, and any other unit as a byte that no number holds.
std::string AsAscii(std::u16string_view text) {
  constexpr std::u16string_view Fullwidth =
      u"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19\uFF0B\uFF0D";
  constexpr std::string_view Ascii = "0123456789+-";
  constexpr char NoNumber = '\x7f';
  std::string ascii;
  ascii.reserve(text.size());
  for (const char16_t unit : text) {
    const std::size_t at = Fullwidth.find(unit);
    if (at != std::u16string_view::npos) {
      ascii += Ascii[at];
    } else if (unit < 0x80) {
      ascii += static_cast<char>(unit);
    } else {
      ascii += NoNumber;
    }
  }
  return ascii;
}

// The integer an ASCII text stands for: the whole text must be what from_chars reads, after
// one '+' that from_chars itself does not take. Past 64 bits, from_chars says the number is
// out of range and the sign tells which end it lies beyond.
std::optional<int> ReferenceParse(std::u16string_view text) {
  const std::string ascii = AsAscii(text);
  std::string_view number = ascii;
  if (!number.empty() && number.front() == '+') {
    number.remove_prefix(1);
    if (!number.empty() && number.front() == '-') {
      return std::nullopt;
    }
  }
  std::int64_t value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (stop != end || number.empty()) {
    return std::nullopt;
  }
  if (error == std::errc::result_out_of_range) {
    value = number.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
  } else if (error != std::errc{}) {
    return std::nullopt;
  }
  if (value < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  if (value > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(value);
}

void PrintUnits(const QString& text) {
  std::fprintf(stderr, "  text (%lld UTF-16 units):", static_cast<long long>(text.size()));
  for (const QChar unit : text) {
    std::fprintf(stderr, " %04x", unsigned{unit.unicode()});
  }
  std::fprintf(stderr, "\n");
}

void Check(const char* reading, const QString& text, int minValue, std::optional<int> parsed) {
  const int expected = parsed.value_or(minValue);
  const int got = SpinTextValue(text, minValue);
  if (got != expected) {
    std::fprintf(stderr, "SpinTextValue disagrees with the reference parse (%s)\n", reading);
    PrintUnits(text);
    std::fprintf(stderr, "  minValue %d: SpinTextValue gave %d, the reference %d\n", minValue, got,
                 expected);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t minSize = size < 4 ? size : 4;
  std::uint32_t minBits = 0;
  for (std::size_t i = 0; i < minSize; ++i) {
    minBits |= std::uint32_t{data[i]} << (8 * i);
  }
  const auto minValue = static_cast<int>(minBits);
  const std::uint8_t* textBytes = data + minSize;
  const std::size_t textSize = size - minSize;

  // As UTF-8, the way typed and pasted text arrives. The reference reads the decoded units
  // (the decoder drops a leading byte order mark, so the raw bytes are not the text).
  const QString fromUtf8 =
      QString::fromUtf8(reinterpret_cast<const char*>(textBytes), static_cast<qsizetype>(textSize));
  Check("UTF-8", fromUtf8, minValue,
        ReferenceParse(std::u16string_view(reinterpret_cast<const char16_t*>(fromUtf8.utf16()),
                                           static_cast<std::size_t>(fromUtf8.size()))));

  // As UTF-16 code units.
  std::u16string units(textSize / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(textBytes[2 * i] | textBytes[2 * i + 1] << 8);
  }
  // Taken unit by unit: fromUtf16 would read a byte order mark and drop or swap it.
  const QString fromUtf16(reinterpret_cast<const QChar*>(units.data()),
                          static_cast<qsizetype>(units.size()));
  Check("UTF-16", fromUtf16, minValue, ReferenceParse(std::u16string_view(units)));
  return 0;
}
