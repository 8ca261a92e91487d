#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "view/PlotGeometry.h"

namespace {

// Widths as a proportional window font gives them, roughly: a space 3 px, other ASCII 6 px,
// everything else (kana, kanji, arrows, "…") 12 px.
int WidthOf(std::string_view text) {
  int width = 0;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == ' ') {
      width += 3;
    } else if (code < 0x80) {
      width += 6;
    } else if ((code & 0xC0) != 0x80) {
      width += 12;  // the first byte of a character
    }
  }
  return width;
}

constexpr int LineWidth = 125;  // a 129-px plot's

TTextLines Lay(std::string_view text) {
  return BreakAtSpaces(text, LineWidth, PlotFateLines, WidthOf);
}

using TLines = std::vector<std::string>;

TEST(PlotFate, LinesBreakOnlyBetweenWordsKeepingAPartInParenthesesTogether) {
  const struct {
    const char* Text;
    TLines Lines;
  } cases[] = {
      {"全滅", {"全滅"}},
      {"静止 (世代 12 から)", {"静止 (世代 12 から)"}},
      {"周期 672 (世代 465 から)", {"周期 672", "(世代 465 から)"}},
      // The part in parentheses is too wide for a line: any space will do.
      {"周期 672 (世代 123456789012 から)", {"周期 672 (世代", "123456789012 から)"}},
      {"宇宙船 周期 2 → (世代 1234 から)", {"宇宙船 周期 2 →", "(世代 1234 から)"}},
      {"(a b) (c d)", {"(a b) (c d)"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const TTextLines laid = Lay(c.Text);
    EXPECT_EQ(laid.Lines, c.Lines) << c.Text;
    EXPECT_FALSE(laid.Shortened) << c.Text;
  }
}

TEST(PlotFate, WhatDoesNotFitEndsInAnEllipsis) {
  const struct {
    const char* Text;
    TLines Lines;
  } cases[] = {
      // The second line full: its words that leave room for "…".
      {"周期 123456789012 (世代 123456789012345678 から)", {"周期 123456789012", "(世代…"}},
      // A word wider than a line of its own is cut there, at a whole character.
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", {"xxxxxxxxxxxxxxxxxx…"}},
      {"周期周期周期周期周期周期周期周期周期周期 2", {"周期周期周期周期周…", "2"}},
  };
  for (const auto& c : cases) {
    const TTextLines laid = Lay(c.Text);
    EXPECT_EQ(laid.Lines, c.Lines) << c.Text;
    EXPECT_TRUE(laid.Shortened) << c.Text;
  }
}

// Every fate the program can give, with periods and generations of any length: each line
// fits, and unless shortened the lines are the text's words in order, none split.
TEST(PlotFate, EveryFateFitsWithAnyNumberOfDigits) {
  std::string number;
  for (int digits = 1; digits <= 19; ++digits) {
    number += static_cast<char>('0' + digits % 10);
    // Each fate's words with `number` put in at every '#'.
    const auto with = [&number](std::string_view pattern) {
      std::string text;
      for (const char c : pattern) {
        if (c == '#') {
          text += number;
        } else {
          text += c;
        }
      }
      return text;
    };
    for (const std::string& text :
         {with("静止 (世代 # から)"), with("周期 # (世代 # から)"), with("周期 2 (世代 # から)"),
          with("宇宙船 周期 # → (世代 # から)")}) {
      const TTextLines laid = Lay(text);
      ASSERT_FALSE(laid.Lines.empty()) << text;
      EXPECT_LE(laid.Lines.size(), std::size_t{PlotFateLines}) << text;
      std::string joined;
      for (const std::string& line : laid.Lines) {
        EXPECT_LE(WidthOf(line), LineWidth) << text;
        joined += (joined.empty() ? "" : " ") + line;
      }
      if (!laid.Shortened) {
        EXPECT_EQ(joined, text);
      } else {
        EXPECT_NE(joined.find("…"), std::string::npos) << text;
      }
    }
  }
  // Up to twelve digits of generation, the program's fates need no shortening.
  EXPECT_FALSE(Lay("周期 123456 (世代 123456789012 から)").Shortened);
}

// The header's lines one under another, the curves under them, the caption under those; the
// newest sample at the right edge and values on the scale from the bottom row up.
TEST(PlotLayout, HeaderCurvesAndCaptionStackUp) {
  EXPECT_EQ(PlotHeaderLine(plFigures, 129), (TPixelRect{2, 0, 125, 15}));
  EXPECT_EQ(PlotHeaderLine(plScale, 129), (TPixelRect{2, 60, 125, 15}));
  EXPECT_EQ(PlotFateArea(129), (TPixelRect{2, 30, 125, 30}));
  const TPixelRect area = PlotCurveArea(129, 345);
  EXPECT_EQ(area, (TPixelRect{2, 81, 125, 243}));
  EXPECT_EQ(PlotCaption(129, 345).Top, area.Top + area.Height + 3);

  EXPECT_DOUBLE_EQ(PlotValueY(area, 0, 600), 323);
  EXPECT_DOUBLE_EQ(PlotValueY(area, 600, 600), 81);
  EXPECT_DOUBLE_EQ(PlotValueY(area, 150, 600), 323 - 242 / 4.0);
  EXPECT_DOUBLE_EQ(PlotSampleX(area, 359, 360, 360), 126);
  EXPECT_DOUBLE_EQ(PlotSampleX(area, 0, 360, 360), 2);
  EXPECT_DOUBLE_EQ(PlotSampleX(area, 9, 10, 360), 126);  // a short history ends at the right
  EXPECT_GT(PlotSampleX(area, 0, 10, 360), 120);
}

}  // namespace
