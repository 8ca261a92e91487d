#pragma once

#include "automaton/board/Board.h"
#include "automaton/board/IndexGeometry.h"
#include "platform/Canvas.h"
#include "view/ScreenGeometry.h"

inline constexpr std::string_view DownGlyph = "▼";  // U+25BC
inline constexpr std::string_view UpGlyph = "▲";    // U+25B2

// Once, before the first drawing: clear brush, glyphs of GlyphPoints.
void SetupBoardCanvas(TCanvas& canvas);

// Font colour of a state; any other value leaves the colour as it was.
void SelectCellColor(TCanvas& canvas, TCellState state);

// Draws both current planes, ring included, as 1,800 glyphs over what is already there.
void DrawBoard(const TBoard& board, TCanvas& canvas);
