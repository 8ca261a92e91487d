#include <gtest/gtest.h>

#include <string_view>

#include "view/MotionArrow.h"

namespace {

struct TArrowCase {
  const char* Name;
  int Dx;
  int Dy;
  std::string_view Arrow;
};

}  // namespace

TEST(MotionArrow, IsTheNearestToTheScreenAngle) {
  const TArrowCase cases[] = {
      // Along a row, and straight down or up the screen, whose y runs down.
      {"right", 2, 0, "→"},
      {"left", -2, 0, "←"},
      {"down", 0, 2, "↓"},
      {"up", 0, -2, "↑"},
      // One step each way is 60° off the row, nearer the diagonal than the vertical.
      {"down right, 60°", 1, 1, "↘"},
      {"up right, 60°", 1, -1, "↗"},
      {"up left, 60°", -1, -1, "↖"},
      {"down left, 60°", -1, 1, "↙"},
      {"30° below the row", 3, 1, "↘"},
      {"steep, 79°", 1, -3, "↑"},
      // Either side of 22.5° and 67.5°: rows are √3/2 of a width apart (the glyphs' 17 of 20
      // pixels would give → for 22.7° and ↘ for 67.6°).
      {"22.4°", 21, -5, "→"},
      {"22.7°", 29, -7, "↗"},
      {"67.6° below", 5, 7, "↓"},
      {"114° below", -7, 9, "↙"},
      {"no motion", 0, 0, ""},
  };
  for (const TArrowCase& c : cases) {
    EXPECT_EQ(MotionArrow(c.Dx, c.Dy), c.Arrow) << c.Name;
  }
}

// The arrow and the speed, reduced, with a factor or a period of 1 left out.
TEST(MotionText, GivesTheArrowAndTheSpeed) {
  const struct {
    int Dx;
    int Dy;
    int Period;
    std::string_view Text;
  } cases[] = {
      {-2, 0, 2, "← c/2"}, {2, 0, 5, "→ c/5"},   {4, 0, 5, "→ 2c/5"}, {4, 0, 2, "→ c"},
      {1, 1, 4, "↘ c/4"},  {-2, -2, 6, "↖ c/3"}, {0, 0, 3, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MotionText(c.Dx, c.Dy, c.Period), c.Text)
        << c.Dx << ", " << c.Dy << " / " << c.Period;
  }
}
