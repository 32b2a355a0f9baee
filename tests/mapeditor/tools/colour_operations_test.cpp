/*
 * Checks the map editor's per-pixel colour rules on buffers of one or two pixels, mostly by
 * sending one colour through a rule and comparing the packed result.
 */
#include <gtest/gtest.h>

#include "mapeditor/tools/colour_operations.h"
#include "tests/mapeditor/tools/pixel_fixtures.h"

TEST(ColourOperations, OnlyTheStrongestChannelStaysWithTiesToBlueThenGreen) {
  // The ties cover each pairing that matters: red and green at 120 leave green, red and blue at 90
  // leave blue, and three equal channels leave blue.
  const struct {
    int32_t before, after;
  } cases[] = {
      {RGB(200, 100, 50), RGB(200, 0, 0)}, {RGB(10, 200, 150), RGB(0, 200, 0)},
      {RGB(100, 100, 100), RGB(0, 0, 100)}, {RGB(120, 120, 30), RGB(0, 120, 0)},
      {RGB(90, 40, 90), RGB(0, 0, 90)},     {RGB(0, 0, 0), RGB(0, 0, 0)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OnePixelThrough(c.before, KeepStrongestChannelRule), c.after) << std::hex << c.before;
}

TEST(ColourOperations, ReductionRoundsEveryChannelDownToTheStep) {
  auto reduced = [](int32_t colour, int divisor) {
    return OnePixelThrough(colour, [divisor](PixelBuffer& p) { ReduceColoursRule(p, divisor); });
  };
  EXPECT_EQ(reduced(RGB(255, 3, 130), 4), RGB(252, 0, 128));
  // The divisor's sign drops out: 130 / -4 truncates to -32, and -32 * -4 is 128 again.
  EXPECT_EQ(reduced(RGB(255, 3, 130), -4), RGB(252, 0, 128));
  EXPECT_EQ(reduced(RGB(255, 3, 130), 1), RGB(255, 3, 130));
  // A step above 255 leaves no multiple but 0 within a channel's range.
  EXPECT_EQ(reduced(RGB(255, 3, 130), 256), RGB(0, 0, 0));
  EXPECT_EQ(reduced(RGB(255, 3, 130), -32768), RGB(0, 0, 0));
}

TEST(ColourOperations, AZeroReductionValueActsAsFourAndStaysFour) {
  int16_t divisor = 0;
  EXPECT_EQ(EffectiveColourDivisor(divisor), 4);
  // The call also writes the 4 back into its argument, so the caller's variable changes; only zero
  // is replaced, as -3 below shows.
  EXPECT_EQ(divisor, 4);
  divisor = -3;
  EXPECT_EQ(EffectiveColourDivisor(divisor), -3);
}

TEST(ColourOperations, ExtremeContrastThresholdsAt127) {
  // 127 itself already goes to 255, while 126 drops to 0.
  EXPECT_EQ(OnePixelThrough(RGB(126, 127, 255), ExtremeContrastRule), RGB(0, 255, 255));
  EXPECT_EQ(OnePixelThrough(RGB(0, 128, 126), ExtremeContrastRule), RGB(0, 255, 0));
}

// The fourth byte of a pixel is carried along by every operation.
TEST(ColourOperations, TheFourthByteIsNeverTouched) {
  // 77 would expose a rule that reached this byte: steps of 8 would make it 72, and the contrast
  // threshold 0.
  PixelBuffer pixels = PixelsOf({{RGB(10, 20, 30), RGB(200, 1, 1)}}, 77);
  KeepStrongestChannelRule(pixels);
  ReduceColoursRule(pixels, 8);
  ExtremeContrastRule(pixels);
  EXPECT_EQ(pixels(3, 0, 0), 77);
  EXPECT_EQ(pixels(3, 1, 0), 77);
}
