#pragma once

#include "view/ScreenGeometry.h"

// Where a window whose frame is `frame` should stand on a screen whose free area is
// `available`: where it is when it fits, otherwise moved just enough to fit. A window larger
// than the area on one axis keeps its top-left corner (where its menu and title are) in it.
TPixelRect FitOnScreen(const TPixelRect& frame, const TPixelRect& available);

// Where a window whose frame is `frame` should stand so as not to cover `anchor`: right of it,
// else left, below or above, top or left edges aligned with it, on the first side where it
// fits whole in `available`. Where no side has room, each is fitted on the screen as
// FitOnScreen does, and of those, in order of their room, the first that leaves `avoid` (the
// square just clicked) uncovered; else the one with the most room.
TPixelRect PlaceBeside(const TPixelRect& frame, const TPixelRect& anchor,
                       const TPixelRect& available, const TPixelRect& avoid = {0, 0, 0, 0});

// Where a window that belongs with its frame's top-left at `home`, and whose frame is `size`,
// should stand beside `anchor` (the window whose content it points at): no larger than the
// free area `available`, at home when it fits on the screen there clear of the anchor; else
// moved just onto the screen, and beside the anchor as PlaceBeside puts it when it would then
// cover the anchor.
TPixelRect PlaceOffAnchor(TPixelPoint home, TPixelPoint size, const TPixelRect& anchor,
                          const TPixelRect& available);

// Where a tip of `size` goes beside `anchor`, 4 px off it: below and to the right, or above
// and to the right where that would cover `pointer` (a tip shown under the mouse pointer is
// hidden at once, as the pointer leaves the window under it).
TPixelPoint PlaceTip(const TPixelRect& anchor, TPixelPoint size, TPixelPoint pointer);
