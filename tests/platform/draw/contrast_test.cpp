// How well two colours read against each other, and the nearest shade of a colour that reads on a
// background: what the windows' colours are measured and mended by.
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/colour.h"
#include "platform/draw/contrast.h"

namespace {

TEST(Contrast, RatiosRunFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(255, 255, 255), RGB(0, 0, 0)), 21.0) << "either way round";
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(128, 0, 0), RGB(128, 0, 0)), 1.0);
  // Green weighs most, blue least: pure green on black reads far better than pure blue.
  EXPECT_GT(ContrastRatio(RGB(0, 255, 0), 0), 15.0);
  EXPECT_LT(ContrastRatio(RGB(0, 0, 255), 0), 3.0);
  // Olive on dark red, as a list of countries once was: under 3:1.
  EXPECT_NEAR(ContrastRatio(RGB(128, 128, 0), RGB(128, 0, 0)), 2.6, 0.05);
}

// A colour that reads keeps; one that does not moves to the nearest shade that reads, lighter on a dark
// background and darker on a light one, keeping its hue (its parts move together towards white or black).
TEST(Contrast, TheNearestReadableShadeKeepsTheHueAndGoesNoFurtherThanItMust) {
  struct Case {
    const char* name;
    int32_t colour, background;
    bool lighter;  // the shade is lighter (else darker, or the colour itself where it reads)
  };
  const std::vector<Case> cases = {
      {"olive on dark red", RGB(128, 128, 0), RGB(128, 0, 0), true},
      {"dark yellow on light grey", RGB(192, 192, 0), RGB(224, 224, 224), false},
      {"dark grey on dark green", RGB(64, 64, 64), RGB(13, 40, 13), true},
      {"light grey on the window face", RGB(190, 190, 190), RGB(239, 239, 239), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t shade = ReadableShade(c.colour, c.background);
    EXPECT_GE(ContrastRatio(shade, c.background), kLeastTextContrast);
    EXPECT_EQ(RedOf(shade) > RedOf(c.colour), c.lighter);
    // No further than it must: just over the line.
    EXPECT_LT(ContrastRatio(shade, c.background), kLeastTextContrast + 0.25);
    // The same hue: parts that were equal stay equal.
    EXPECT_EQ(RedOf(shade), GreenOf(shade));
  }
  EXPECT_EQ(ReadableShade(RGB(255, 255, 0), 0), RGB(255, 255, 0)) << "yellow on black reads as it is";
}

}  // namespace
