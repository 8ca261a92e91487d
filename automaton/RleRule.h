#pragma once

#include <variant>

#include "Rle.h"
#include "TextCursor.h"

// Reads the rule of an RLE header, from the cursor to the end of its line (the line break is
// left unread), as ReadRle describes it.
std::variant<TRuleBounds, TRleError> ReadRleRule(TTextCursor& cursor);
