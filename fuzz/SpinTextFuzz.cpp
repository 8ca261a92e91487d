// Feeds arbitrary text to SpinTextValue and checks it against a plain parse written here.
//
// Input: four bytes of minValue (little-endian; missing bytes are 0), then the text. The text
// bytes are read twice: as UTF-8, and as UTF-16 code units (little-endian pairs, a trailing
// odd byte dropped), which reaches lone surrogates, NULs and every other unit a QString holds.

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "SpinEdit.h"

namespace {

// The integer a text stands for: an optional '+' or '-', then one or more of '0' … '9' and
// nothing else, within the 32-bit range, read unit by unit.
std::optional<int> ReferenceParse(std::u16string_view text) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
    negative = text[at] == u'-';
    ++at;
  }
  if (at == text.size()) {
    return std::nullopt;
  }
  // One past the largest magnitude any int has; stopping there keeps the sum in 64 bits.
  constexpr std::int64_t Beyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (unit < u'0' || unit > u'9') {
      return std::nullopt;
    }
    magnitude = std::min(Beyond, magnitude * 10 + (unit - u'0'));
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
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
