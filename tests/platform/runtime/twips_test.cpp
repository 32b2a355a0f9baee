/*
 * Converts between twips and pixels at 15 to 1, rounding to the nearest pixel: 22 gives 1 and 23
 * gives 2.
 */
#include "platform/runtime/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, FifteenTwipsMakeAPixel) {
  const int cases[][2] = {{0, 0}, {15, 1}, {9000, 600}, {22, 1}, {23, 2}, {-15, -1}, {7, 0}, {8, 1}};
  for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c[0]), c[1]) << c[0];
  EXPECT_EQ(PixelsToTwips(640), 9600);
  EXPECT_GT(ScreenWidthPixels(), 0);
  EXPECT_EQ(ScreenHeightTwips(), ScreenHeightPixels() * kTwipsPerPixel);
}

}  // namespace
