#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/ObjectCode.h"
#include "tests/support/GridPatterns.h"

namespace {

using grid_patterns::Moved;
using grid_patterns::NormalisedImage;
using grid_patterns::RandomPattern;
using grid_patterns::Stepped;

// Translations that keep every triangle's orientation.
constexpr TGridCell Translations[] = {{0, 0}, {3, 1}, {-7, -5}, {1'000'000'000, -400'000'000}};

std::string Text(const TGridPattern& pattern) {
  std::string text;
  for (const TGridCell cell : pattern) {
    text += " (" + std::to_string(cell.X) + "," + std::to_string(cell.Y) + ")";
  }
  return text;
}

// The least normalised image as a list of cells, found without any encoding: two patterns
// are images of one another exactly when these are equal.
TGridPattern LeastImage(const TGridPattern& pattern) {
  TGridPattern least = NormalisedImage(pattern, 0);
  for (int s = 1; s < SymmetryCount; ++s) {
    least = std::min(least, NormalisedImage(pattern, s));
  }
  return least;
}

bool IsNormalisedImageOf(const TGridPattern& cells, const TGridPattern& pattern) {
  for (int s = 0; s < SymmetryCount; ++s) {
    if (cells == NormalisedImage(pattern, s)) {
      return true;
    }
  }
  return false;
}

TEST(ObjectCode, WritesTheCellsOfTheLeastImage) {
  struct {
    TGridPattern Cells;
    std::string Expected;
  } const cases[] = {
      {{{5, 2}}, "xs1_1"},                   // one triangle, at best a ▼ at (0, 0)
      {{{4, 0}, {5, 0}}, "xs2_03"},          // ▼▲ side by side: at best ▲ over ▼ from x = 1
      {{{0, 0}, {1, 0}, {2, 0}}, "xs3_13"},  // ▼▲▼: at best ▼▲ with the ▼ under the ▲
      // The six triangles around a vertex, ▲▼▲ over ▼▲▼, from x = 1 to keep the ▲ first.
      {{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}, "xs6_0333"},
      {{{0, 0}, {0, 6}}, "xs2_1z2"},      // two strips, the second one's row 6 its bit 1
      {{{0, 0}, {6, 0}}, "xs2_1w8"},      // at best along a diagonal: two zeros
      {{{0, 0}, {8, 0}}, "xs2_1xg"},      // three zeros, and bit 4 (16) of the last column
      {{{0, 0}, {10, 0}}, "xs2_1y51"},    // nine zeros, 4 + 5
      {{{0, 0}, {40, 0}}, "xs2_1yvy01"},  // 39 zeros, 35 and then 4
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ObjectCode(okStill, {c.Cells}), c.Expected) << Text(c.Cells);
  }
}

TEST(ObjectCode, EveryImageAnywhereGivesOneCodeThatDecodesToTheImage) {
  std::mt19937 random(7);
  std::vector<TGridPattern> patterns{
      {{0, 0}, {1, 0}, {2, 0}, {2, 1}},          // no symmetry of its own
      {{1, 0}, {0, 1}, {1, 2}, {2, 2}},          // a phase of a spaceship
      {{0, 0}, {1, 0}, {0, 1}, {3, 3}, {4, 7}},  // apart, over two strips
      {{0, 0}, {1, 0}, {1500, 700}},             // far apart: written strip by strip
  };
  for (int trial = 0; trial < 40; ++trial) {
    patterns.push_back(RandomPattern(random, 1 + static_cast<int>(random() % 14), 10, 12));
  }
  for (const TGridPattern& pattern : patterns) {
    const std::string code = ObjectCode(okStill, {pattern});
    const auto decoded = DecodeObjectCode(code);
    ASSERT_TRUE(decoded) << code << " from" << Text(pattern);
    EXPECT_EQ(decoded->Kind, okStill);
    EXPECT_EQ(decoded->Period, 1);
    EXPECT_TRUE(IsNormalisedImageOf(decoded->Cells, pattern))
        << code << " decodes to" << Text(decoded->Cells) << ", from" << Text(pattern);
    EXPECT_EQ(code.substr(0, code.find('_')), "xs" + std::to_string(pattern.size()));
    for (int s = 0; s < SymmetryCount; ++s) {
      for (const TGridCell by : Translations) {
        ASSERT_EQ(ObjectCode(okStill, {Moved(Transform(pattern, s), by)}), code)
            << "symmetry " << s << " moved by " << by.X << "," << by.Y << " of" << Text(pattern);
      }
    }
  }
}

// Every pattern of one to four cells in a box: the codes are equal exactly for the patterns
// that are images of one another, mirror images included.
TEST(ObjectCode, EqualExactlyForImagesOfOneAnother) {
  std::vector<TGridCell> box;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      box.push_back({x, y});
    }
  }
  std::map<std::string, TGridPattern> imageOfCode;
  std::map<TGridPattern, std::string> codeOfImage;
  int mirrorOnly = 0;  // patterns whose mirror image is no turn of them
  for (unsigned subset = 1; subset < (1u << box.size()); ++subset) {
    if (std::popcount(subset) > 4) {
      continue;
    }
    TGridPattern pattern;
    for (std::size_t i = 0; i < box.size(); ++i) {
      if ((subset >> i & 1) != 0) {
        pattern.push_back(box[i]);
      }
    }
    const std::string code = ObjectCode(okStill, {pattern});
    const TGridPattern least = LeastImage(pattern);
    const auto [byCode, newCode] = imageOfCode.emplace(code, least);
    ASSERT_EQ(byCode->second, least)
        << code << " for two different objects, one of them" << Text(pattern);
    const auto [byImage, newImage] = codeOfImage.emplace(least, code);
    ASSERT_EQ(byImage->second, code) << "two codes for one object," << Text(pattern);

    bool turnIsMirror = false;
    for (int s = 0; s < SymmetryCount / 2; ++s) {
      turnIsMirror = turnIsMirror || NormalisedImage(pattern, s) == NormalisedImage(pattern, 6);
    }
    mirrorOnly += turnIsMirror ? 0 : 1;
  }
  EXPECT_GT(mirrorOnly, 0);
  EXPECT_GT(imageOfCode.size(), std::size_t{50});
}

// Phases made by running a pattern on the board, with its period checked first.
struct TCycle {
  const char* Name;
  TRuleBounds Rule;
  TGridPattern Start;  // a phase of the cycle, near the middle of the board
  TObjectKind Kind;
  int Period;
  TGridCell Moves;  // per period
  std::string Code;
};

std::vector<TGridPattern> Phases(const TCycle& cycle) {
  std::vector<TGridPattern> phases{cycle.Start};
  for (int g = 1; g <= cycle.Period; ++g) {
    phases.push_back(Stepped(phases.back(), cycle.Rule, 1));
  }
  EXPECT_EQ(phases.back(), Moved(cycle.Start, cycle.Moves)) << cycle.Name << " is no cycle";
  phases.pop_back();
  TGridPattern first = cycle.Start;
  Normalise(first);
  for (int g = 1; g < cycle.Period; ++g) {
    TGridPattern phase = phases[static_cast<std::size_t>(g)];
    Normalise(phase);
    EXPECT_NE(phase, first) << cycle.Name << " repeats after " << g;
  }
  return phases;
}

TEST(ObjectCode, EveryPhaseOfACycleGivesOneCode) {
  const TCycle cycles[] = {
      {"the default rule's still life",
       {2, 4, 2, 4},
       {{27, 12}, {28, 12}, {29, 12}, {27, 13}, {28, 13}, {29, 13}},
       okStill,
       1,
       {0, 0},
       "xs6_0333"},
      {"period 3",
       {1, 4, 3, 5},
       {{27, 12}, {28, 12}, {29, 12}, {30, 12}, {27, 13}, {28, 13}, {29, 13}, {30, 13}, {28, 14}},
       okOscillator,
       3,
       {0, 0},
       "xp3_3053"},
      {"period 12",
       {0, 2, 2, 5},
       {{28, 12}, {30, 12}, {30, 13}},
       okOscillator,
       12,
       {0, 0},
       "xp12_16"},
      {"spaceship",
       {0, 1, 2, 3},
       {{27, 12}, {29, 12}, {27, 13}, {30, 13}},
       okSpaceship,
       2,
       {1, -1},
       "xq2_254"},
  };
  for (const TCycle& cycle : cycles) {
    const std::vector<TGridPattern> phases = Phases(cycle);
    const std::string code = ObjectCode(cycle.Kind, phases);
    EXPECT_EQ(code, cycle.Code) << cycle.Name;

    const auto decoded = DecodeObjectCode(code);
    ASSERT_TRUE(decoded) << code;
    EXPECT_EQ(decoded->Kind, cycle.Kind);
    EXPECT_EQ(decoded->Period, cycle.Period);
    bool aPhase = false;
    for (const TGridPattern& phase : phases) {
      aPhase = aPhase || IsNormalisedImageOf(decoded->Cells, phase);
    }
    EXPECT_TRUE(aPhase) << code << " decodes to" << Text(decoded->Cells);

    // From any phase, in any image and place.
    for (std::size_t first = 0; first < phases.size(); ++first) {
      for (int s = 0; s < SymmetryCount; ++s) {
        const TGridCell by = Translations[(first + static_cast<std::size_t>(s)) % 4];
        std::vector<TGridPattern> images;
        for (std::size_t g = 0; g < phases.size(); ++g) {
          images.push_back(Moved(Transform(phases[(first + g) % phases.size()], s), by));
        }
        ASSERT_EQ(ObjectCode(cycle.Kind, images), code)
            << cycle.Name << " from phase " << first << ", symmetry " << s;
      }
    }
  }
}

// The encoding of a normalised image, written from the format's description alone.
std::string EncodingByHand(const TGridPattern& image) {
  constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuv";
  int width = 0;
  int height = 0;
  for (const TGridCell cell : image) {
    width = std::max(width, cell.X + 1);
    height = std::max(height, cell.Y + 1);
  }
  std::string out;
  for (int strip = 0; strip * 5 < height; ++strip) {
    out += strip > 0 ? "z" : "";
    std::vector<int> column(static_cast<std::size_t>(width), 0);
    for (const TGridCell cell : image) {
      if (cell.Y / 5 == strip) {
        column[static_cast<std::size_t>(cell.X)] |= 1 << (cell.Y % 5);
      }
    }
    while (!column.empty() && column.back() == 0) {
      column.pop_back();
    }
    int zeros = 0;
    for (const int digit : column) {
      if (digit == 0) {
        ++zeros;
        continue;
      }
      for (; zeros >= 4; zeros -= std::min(zeros, 35)) {
        out += 'y';
        out += digits[static_cast<std::size_t>(std::min(zeros, 35) - 4)];
      }
      out += zeros == 3 ? "x" : zeros == 2 ? "w" : zeros == 1 ? "0" : "";
      zeros = 0;
      out += digits[static_cast<std::size_t>(digit)];
    }
  }
  return out;
}

// The code's images are only worked out in full where their lengths tie, so the least one is
// checked here against every image of every phase written out by hand: wide patterns whose
// strips span several 64-bit words and hold runs of more than 35 zeros, dense ones, and a few
// cells far apart.
TEST(ObjectCode, TheLeastOfEveryImageOfEveryPhaseWrittenOut) {
  std::mt19937 random(11);
  struct {
    int Cells;
    int Width;
    int Height;
  } const shapes[] = {{6, 300, 12},  {30, 200, 40}, {120, 90, 9},
                      {300, 40, 30}, {400, 30, 30}, {4, 3000, 2000}};
  for (const auto& shape : shapes) {
    for (int trial = 0; trial < 12; ++trial) {
      const std::size_t phaseCount = 1 + static_cast<std::size_t>(trial % 3);
      std::vector<TGridPattern> phases;
      std::string least;
      for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        phases.push_back(RandomPattern(random, shape.Cells, shape.Width, shape.Height));
        for (int s = 0; s < SymmetryCount; ++s) {
          const std::string encoding = EncodingByHand(NormalisedImage(phases.back(), s));
          if (least.empty() || encoding.size() < least.size() ||
              (encoding.size() == least.size() && encoding < least)) {
            least = encoding;
          }
        }
      }
      const std::string code = ObjectCode(phaseCount == 1 ? okStill : okSpaceship, phases);
      EXPECT_EQ(code.substr(code.find('_') + 1), least)
          << shape.Cells << " cells in " << shape.Width << " by " << shape.Height << ", "
          << phaseCount << " phases, trial " << trial;
    }
  }
}

TEST(ObjectCode, NoCodeForWhatIsNoStillLifeOscillatorOrSpaceship) {
  const TGridPattern cell{{0, 0}};
  EXPECT_EQ(ObjectCode(okDies, {cell}), "");
  EXPECT_EQ(ObjectCode(okGrows, {cell}), "");
  EXPECT_EQ(ObjectCode(okNoRepeat, {cell}), "");
  EXPECT_EQ(ObjectCode(okStill, {}), "");
  EXPECT_EQ(ObjectCode(okStill, {TGridPattern{}}), "");
  EXPECT_EQ(ObjectCode(okOscillator, {cell}), "") << "one phase is no oscillator";
  EXPECT_EQ(ObjectCode(okOscillator, {cell, TGridPattern{}}), "");
  EXPECT_EQ(ObjectCode(okSpaceship, {cell}), "xq1_1");
}

TEST(DecodeObjectCode, ReadsTheKindPeriodAndCells) {
  struct {
    std::string Code;
    TObjectKind Kind;
    int Period;
    TGridPattern Cells;
  } const cases[] = {
      {"xs1_1", okStill, 1, {{0, 0}}},
      {"xs6_0333", okStill, 1, {{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}},
      {"xs2_1z2", okStill, 1, {{0, 0}, {0, 6}}},
      {"xs2_1xg", okStill, 1, {{0, 0}, {4, 4}}},
      {"xs2_1yvy01", okStill, 1, {{0, 0}, {40, 0}}},
      {"xp2_1xg", okOscillator, 2, {{0, 0}, {4, 4}}},
      {"xq4_1", okSpaceship, 4, {{0, 0}}},
      {"xp1000000_1", okOscillator, 1'000'000, {{0, 0}}},
  };
  for (const auto& c : cases) {
    const auto decoded = DecodeObjectCode(c.Code);
    ASSERT_TRUE(decoded) << c.Code;
    EXPECT_EQ(decoded->Kind, c.Kind) << c.Code;
    EXPECT_EQ(decoded->Period, c.Period) << c.Code;
    EXPECT_EQ(decoded->Cells, c.Cells) << c.Code;
  }
}

TEST(DecodeObjectCode, RefusesWhatIsNotACode) {
  const std::string refused[] = {
      "",
      "x",
      "xs",
      "xs1",
      "xs1_",         // no cells
      "xs_1",         // no number
      "xs01_1",       // a leading zero
      "xs+1_1",       //
      "xs-1_1",       //
      "xs2_1",        // one cell, not two
      "xp1_1",        // a period of 1 is a still life
      "xq0_1",        //
      "xp1000001_1",  // past the largest period
      "xp99999999999999999999_1",
      "xr2_1",      // no such kind
      "XS1_1",      //
      "xs1-1",      //
      "xs1_01",     // a ▲ from x = 1, but the ▼ image "1" is less
      "xs1_001",    // not moved to the left
      "xs1_z1",     // not moved to the top
      "xs1_10",     // a trailing zero digit
      "xs1_1z",     // an empty strip at the end
      "xs2_1xg ",   // a character after the code
      "xs2_10001",  // three zeros written out, not as x
      "xs2_1wwg",   // and not as two runs
      "xs2_1y",     // a run without its length
      "xs2_1yz1",   //
      "xs2_1yw1",   //
      "xs1_A",      // digits are lower case
      "xs1_1\n",
      std::string("xs1_1\0", 6),
      "xs2_1z2z",  // and no strip after the last
      "xs3_13\xE2\x96\xB2",
  };
  for (const std::string& code : refused) {
    EXPECT_FALSE(DecodeObjectCode(code)) << "'" << code << "'";
  }
}

TEST(DecodeObjectCode, StaysWithinItsBounds) {
  // A row of n triangles, ▼ first, spans n / 2 rows along the diagonals.
  const auto row = [](int n) { return "xs" + std::to_string(n) + "_" + std::string(n, '1'); };
  const auto accepted = DecodeObjectCode(row(4000));
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->Cells.size(), std::size_t{4000});
  EXPECT_EQ(ObjectCode(okStill, {accepted->Cells}), row(4000));
  EXPECT_FALSE(DecodeObjectCode(row(4200))) << "past the extent";

  std::string manyCells = "xs65540_";
  manyCells.append(6554, 'v').append(1, 'z').append(6554, 'v');
  EXPECT_FALSE(DecodeObjectCode(manyCells)) << "past the cells";

  std::string longRuns = "xs2_1";
  for (int run = 0; run < 300; ++run) {
    longRuns += "yv";
  }
  EXPECT_FALSE(DecodeObjectCode(longRuns + "1"));
  EXPECT_FALSE(DecodeObjectCode("xs2_1" + std::string(1000, 'z') + "1"));
  EXPECT_FALSE(DecodeObjectCode("xs2_1" + std::string(1'000'000, 'z') + "1"));
}

}  // namespace
