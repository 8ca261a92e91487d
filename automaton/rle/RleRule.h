#pragma once

#include <variant>

#include "automaton/rle/Rle.h"
#include "automaton/rle/TextCursor.h"

// Why and where a reader of RLE text stopped. Each step of a reader returns false once the
// text is refused, so a step notes the refusal and ends in one: `return Refusal.At(…)`.
class TRleRefusal {
 public:
  explicit TRleRefusal(TRleErrorKind unread) : Error{unread, 1, 1} {}

  bool At(TTextPlace place, TRleErrorKind kind) {
    Error = {kind, place.Line, place.Column};
    return false;
  }
  bool Take(const TRleError& error) {
    Error = error;
    return false;
  }
  const TRleError& Reason() const { return Error; }

 private:
  TRleError Error;
};

// Reads the rule of an RLE header, from the cursor to the end of its line (the line break is
// left unread), as ReadRle describes it.
std::variant<TRuleBounds, TRleError> ReadRleRule(TTextCursor& cursor);
