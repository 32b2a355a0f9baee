// The contrast of screen colours, and the shade a text takes to read against its background.

#include "platform/draw/contrast.h"

#include <gtest/gtest.h>

#include "platform/draw/colour.h"

namespace {

TEST(Contrast, ContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(90, 40, 200), RGB(90, 40, 200)), 1.0);
  EXPECT_NEAR(ContrastRatio(RGB(128, 128, 0), RGB(128, 0, 0)), 2.6, 0.05);
}

// A text that reads keeps its colour; one that does not moves toward black or white, whichever reads
// sooner, just far enough, keeping its hue.
TEST(Contrast, TheNearestReadableShadeMovesTheTextJustFarEnough) {
  const struct Case {
    int32_t text, background;
    bool darker;  // the shade is darker than the text (else lighter)
  } cases[] = {
      {RGB(190, 190, 190), RGB(239, 239, 239), true},  // the toolkit's grey text on its grey face
      {RGB(64, 64, 64), RGB(0, 64, 0), false},         // dark grey on dark green
      {RGB(128, 128, 0), RGB(128, 0, 0), false},       // olive on dark red
      {RGB(255, 150, 150), RGB(255, 255, 255), true},  // pink on white
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.text << " on " << c.background);
    const int32_t shade = ReadableShade(c.text, c.background);
    EXPECT_GE(ContrastRatio(shade, c.background), 3.0);
    EXPECT_EQ(RelativeLuminance(shade) < RelativeLuminance(c.text), c.darker);
    // One step less toward black or white would not read.
    const int32_t step_back = RGB(RedOf(shade) + (c.darker ? 1 : -1), GreenOf(shade) + (c.darker ? 1 : -1),
                                  BlueOf(shade) + (c.darker ? 1 : -1));
    EXPECT_LT(ContrastRatio(step_back, c.background), 3.2) << "no further than it must";
    if (RedOf(c.text) == GreenOf(c.text)) {
      EXPECT_EQ(RedOf(shade), GreenOf(shade)) << "the same hue";
    }
    EXPECT_EQ(ReadableShade(shade, c.background), shade) << "a shade that reads stays";
  }
}

}  // namespace
