#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Walking plain text for the RLE reader: characters, words and numbers, with the line and
// column of the next character for messages.

struct TTextPlace {
  int Line = 1;
  int Column = 1;
};

// Walks the text a byte at a time, keeping the line and the column of the next character.
// A line ends at LF, CR LF or a lone CR.
class TTextCursor {
 public:
  // Numbers saturate here while their digits are read, far above any value a reader accepts.
  static constexpr int NumberCap = 1'000'000'000;

  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

  static bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  explicit TTextCursor(std::string_view text) : Text(text) {
    if (Text.starts_with("\xEF\xBB\xBF")) {  // a UTF-8 byte-order mark is no character
      At = 3;
    }
  }

  bool AtEnd() const { return At >= Text.size(); }
  char Peek() const { return AtEnd() ? '\0' : Text[At]; }
  bool AtLineEnd() const { return AtEnd() || IsLineBreak(Peek()); }
  TTextPlace Where() const { return Place; }

  void Next() {
    if (AtEnd()) {
      return;
    }
    const char c = Text[At++];
    if (c == '\r' && Peek() == '\n') {
      ++At;
    }
    if (IsLineBreak(c)) {
      ++Place.Line;
      Place.Column = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // not a UTF-8 continuation
      ++Place.Column;
    }
  }

  void SkipBlanks() {
    while (IsBlank(Peek())) {
      Next();
    }
  }

  void SkipWhiteSpace() {
    while (IsBlank(Peek()) || IsLineBreak(Peek())) {
      Next();
    }
  }

  // Past the end of this line.
  void SkipLine() {
    while (!AtLineEnd()) {
      Next();
    }
    Next();
  }

  bool Take(char c) {
    if (AtEnd() || Peek() != c) {
      return false;
    }
    Next();
    return true;
  }

  // `c` with the blanks around it.
  bool TakeSeparated(char c) {
    SkipBlanks();
    const bool taken = Take(c);
    SkipBlanks();
    return taken;
  }

  bool TakeWord(std::string_view word) {
    if (!Text.substr(At).starts_with(word)) {
      return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      Next();
    }
    return true;
  }

  // `word` in lower case; the text may have either case.
  bool TakeWordInAnyCase(std::string_view word) {
    const std::string_view rest = Text.substr(At);
    if (rest.size() < word.size() ||
        !std::equal(word.begin(), word.end(), rest.begin(),
                    [](char expected, char given) { return Lower(given) == expected; })) {
      return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      Next();
    }
    return true;
  }

  // One or more digits, saturating at NumberCap.
  std::optional<int> Number() {
    if (!IsDigit(Peek())) {
      return std::nullopt;
    }
    std::int64_t value = 0;
    while (IsDigit(Peek())) {
      value = std::min<std::int64_t>(value * 10 + (Peek() - '0'), NumberCap);
      Next();
    }
    return static_cast<int>(value);
  }

  std::optional<int> SignedNumber() {
    const bool negative = Peek() == '-';
    if (negative || Peek() == '+') {
      Next();
    }
    const std::optional<int> magnitude = Number();
    if (!magnitude) {
      return std::nullopt;
    }
    return negative ? -*magnitude : *magnitude;
  }

 private:
  std::string_view Text;
  std::size_t At = 0;
  TTextPlace Place;
};
