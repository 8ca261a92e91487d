/*
 * Tests the placement helpers on hand-worked {left, top, width, height} rectangles: FitOnScreen
 * moves a window just into an area, PlaceBeside sets it by an anchor or off a given square,
 * PlaceOffAnchor keeps it clear of the main window and shrinks it to the area, and PlaceTip sets a
 * tip away from the pointer.
 */
#include <gtest/gtest.h>

#include <climits>

#include "view/ScreenFit.h"

namespace {

// A 741 × 572 window defined at 189, 135.
TEST(ScreenFit, AWindowMovesJustEnoughToFit) {
  // The window ends at 189 + 741 = 930 and 135 + 572 = 707, hence the exact fit; a 600-high area
  // lifts the top to 600 − 572 = 28.
  const struct {
    const char* Name;
    TPixelRect Available;
    int Left;
    int Top;
  } cases[] = {
      {"fits: stays", {0, 0, 1280, 1024}, 189, 135},
      {"fits exactly", {0, 0, 930, 707}, 189, 135},
      {"too narrow by one", {0, 0, 929, 1024}, 188, 135},
      {"a panel at the top", {0, 200, 1280, 824}, 189, 200},
      {"a panel at the bottom", {0, 0, 1280, 600}, 189, 28},
      {"a second screen to the right", {1280, 0, 1920, 1080}, 1280, 135},
      {"smaller than the window: top-left kept on it", {0, 0, 640, 512}, 0, 0},
      {"far off, no overflow", {INT_MAX - 100, INT_MIN, 100, 100}, INT_MAX - 100, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitOnScreen({189, 135, 741, 572}, c.Available), (TPixelRect{c.Left, c.Top, 741, 572}))
        << c.Name;
  }
}

// A 300 × 400 window put beside a 500 × 600 one at 100, 50.
TEST(ScreenFit, AWindowGoesBesideAnotherOnTheFirstSideWithRoom) {
  const TPixelRect anchor{100, 50, 500, 600};
  // The anchor ends at 600 and 650, where right and below begin. In 800 × 700 the right has most
  // room, 200, so the window is pulled back to 800 − 300 = 500.
  const struct {
    const char* Name;
    TPixelRect Available;
    int Left;
    int Top;
  } cases[] = {
      {"right", {0, 0, 1280, 1024}, 600, 50},
      {"left, when the right has no room", {-400, 0, 1000, 1024}, -200, 50},
      {"below, when neither side has", {0, 0, 700, 1100}, 100, 650},
      {"above, when only it has", {0, -400, 700, 1050}, 100, -350},
      {"no side has room: the one with most, kept on the screen", {0, 0, 800, 700}, 500, 50},
      {"top aligned, but moved up to stay on the screen", {0, 0, 1280, 300}, 600, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceBeside({190, 110, 300, 400}, anchor, c.Available),
              (TPixelRect{c.Left, c.Top, 300, 400}))
        << c.Name;
  }
}

// On an 800 × 600 screen no side of a 476 × 582 atlas has room for a 383 × 181 window: it
// goes where it leaves the square just clicked uncovered.
TEST(ScreenFit, WithoutRoomTheClickedSquareStaysUncovered) {
  // The atlas leaves 223 px right, 101 left, 15 above and 3 below, so the right comes first at 800
  // − 383 = 417. A square at 420, 100 lies under both right and above, leaving below at 600 − 181
  // = 419.
  const TPixelRect screen{0, 0, 800, 600};
  const TPixelRect atlas{101, 15, 476, 582};
  const TPixelRect window{300, 200, 383, 181};
  const struct {
    const char* Name;
    TPixelRect Square;
    int Left;
    int Top;
  } cases[] = {
      {"nothing to avoid: the right, the side with most room", {0, 0, 0, 0}, 417, 15},
      {"a square on the left", {150, 100, 7, 7}, 417, 15},
      {"a square at the top right: above, the side with the next most room",
       {500, 60, 7, 7},
       101,
       0},
      {"a square under the right and above: below", {420, 100, 7, 7}, 101, 419},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceBeside(window, atlas, screen, c.Square), (TPixelRect{c.Left, c.Top, 383, 181}))
        << c.Name;
  }
}

// A window of 700 × 600 that belongs at `home`, beside a 741 × 600 main window at 189, 135.
TEST(ScreenFit, AWindowStaysOffTheMainWindowAndOnTheScreen) {
  // The main window ends at 930 and 735. In a 1400-wide area home is pulled back to 700, onto it;
  // the right has only 470 px, below has 665.
  const TPixelRect main{189, 135, 741, 600};
  const struct {
    const char* Name;
    TPixelPoint Home;
    TPixelPoint Size;
    TPixelRect Available;
    TPixelRect Placed;
  } cases[] = {
      {"clear of it: stays", {1000, 100}, {700, 600}, {0, 0, 1920, 1080}, {1000, 100, 700, 600}},
      {"over it: to its right", {249, 195}, {700, 600}, {0, 0, 1920, 1080}, {930, 135, 700, 600}},
      {"grown past the screen's edge: back onto it, still clear",
       {1300, 100},
       {700, 600},
       {0, 0, 1920, 1080},
       {1220, 100, 700, 600}},
      {"brought onto the screen over it: below it, where only that has room",
       {1000, 100},
       {700, 600},
       {0, 0, 1400, 1400},
       {189, 735, 700, 600}},
      {"larger than the screen: as large as the screen's free area",
       {1000, 100},
       {2000, 1200},
       {0, 40, 1920, 1040},
       {0, 40, 1920, 1040}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceOffAnchor(c.Home, c.Size, main, c.Available), c.Placed) << c.Name;
  }
}

// A 100 × 50 tip beside a 10 × 10 square at 200, 300.
TEST(ScreenFit, ATipGoesBesideItsSquareAwayFromThePointer) {
  // Places sit 4 px off the square: below right at 214, 314, above right at 300 − 4 − 50 = 246. A
  // pointer inside the lower place, right edge 314 excluded, sends the tip above.
  const struct {
    const char* Name;
    TPixelPoint Pointer;
    TPixelPoint Place;
  } cases[] = {
      {"pointer elsewhere: below right", {0, 0}, {214, 314}},
      {"pointer just outside it", {314, 314}, {214, 314}},
      {"pointer below right: above right", {250, 330}, {214, 246}},
      {"pointer right of the square, between the two places", {250, 300}, {214, 314}},
      {"pointer in the lower right place's corner", {214, 363}, {214, 246}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceTip({200, 300, 10, 10}, {100, 50}, c.Pointer), c.Place) << c.Name;
  }
}

}  // namespace
