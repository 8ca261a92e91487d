#pragma once

#include <QPixmap>
#include <string>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/GridCell.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/rle/Rle.h"

// An object as both pages of the objects window give it out: drawn small in a row, and put on
// the clipboard alone.

// Its cells in the board's colours, ObjectDrawingWidth × ObjectDrawingHeight.
QPixmap ObjectPixmap(const TGridPattern& cells);

// The cells alone as RLE with the rule, named in the comment by their kind and code (none for
// an empty code), so that a paste puts them at the board's centre the same way up. The rule is
// written in the notation the board was last copied in, so that objects copied next open in the
// same program as the board.
void CopyObjectRle(const TGridPattern& cells, TObjectKind kind, const std::string& code,
                   const TRuleBounds& rule);

// The notation of the objects' copies from now on: 編集 › コピー chooses rnNeighbourhood (as at
// start-up), its B/S item rnTriangular.
void SetObjectCopyNotation(TRuleNotation notation);
