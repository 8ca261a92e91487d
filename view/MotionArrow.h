#pragma once

#include <string>
#include <string_view>

// The arrow of a motion's direction on the screen, one of → ↗ ↑ ↖ ← ↙ ↓ ↘ in UTF-8, for a
// displacement (dx, dy) in the RLE grid: a step in x is half a triangle's width, a step in y
// one row down, and rows lie √3/2 of a width apart. The arrow is the one nearest the real
// angle; no displacement of whole steps lies midway between two. Empty for (0, 0).
std::string_view MotionArrow(int dx, int dy);

// A spaceship's motion as the windows write it: its arrow and its speed kc/p (ShipSpeed), k and
// p left out where they are 1, e.g. "← c/2" or "↘ 2c/5", for a displacement (dx, dy) every
// `period` generations. Empty for no displacement.
std::string MotionText(int dx, int dy, int period);
