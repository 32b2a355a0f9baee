/*
 * Checks how a surface owns, resizes and exports its pixels. Small pictures are built from rows of
 * colour letters and read back the same way, so a whole surface is compared at once. Reads and
 * writes past the edges, and byte buffers that are too short or of a refused pixel size, are
 * checked for leaving the rest of the picture alone.
 */
#include <gtest/gtest.h>

#include "platform/draw/surface.h"
#include "tests/platform/draw/pixel_rows.h"

using Rows = std::vector<std::string>;

TEST(Surface, StartsEmptyOrBlackAtItsSize) {
  const Surface empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.GetPixel(0, 0), kInvalidColour);

  const Surface sized(3, 2);
  EXPECT_FALSE(sized.Empty());
  EXPECT_EQ(RowsOf(sized), (Rows{"kkk", "kkk"}));
  const Surface compatible = Surface::CompatibleWith(sized, 2, 1);
  EXPECT_EQ(RowsOf(compatible), (Rows{"kk"}));

  // A picture large enough to ask for large pages is black to its last pixel too.
  const Surface large(3375, 3750);
  int black = 0;
  for (int y = 0; y < large.Height(); y += 7)
    for (int x = 0; x < large.Width(); x += 5) black += large.GetPixel(x, y) == 0;
  // The loops sample every seventh row and fifth column: rows 0 to 3745 make 536, columns 0 to
  // 3370 make 675. Neither reaches the last row or column, so the far corner is read on its own
  // below.
  EXPECT_EQ(black, ((3750 + 6) / 7) * (3375 / 5));
  EXPECT_EQ(large.GetPixel(3374, 3749), 0);
}

TEST(Surface, CopiesAreIndependentAndMovesHandThePictureOver) {
  Surface original = SurfaceFromRows({"rg"});
  Surface copy = original;
  copy.SetPixel(0, 0, ColourOfLetter('b'));
  EXPECT_EQ(RowsOf(original), (Rows{"rg"}));

  Surface assigned;
  assigned = original;
  original.SetPixel(1, 0, ColourOfLetter('y'));
  EXPECT_EQ(RowsOf(assigned), (Rows{"rg"}));

  Surface moved = std::move(original);
  EXPECT_EQ(RowsOf(moved), (Rows{"ry"}));
  original = copy;  // a moved-from surface can be given a new picture
  EXPECT_EQ(RowsOf(original), (Rows{"bg"}));
}

TEST(Surface, ResizeKeepsTheTopLeftAndCreateStartsAfresh) {
  Surface surface = SurfaceFromRows({"rgb", "ycm"});
  surface.Resize(4, 1);
  EXPECT_EQ(RowsOf(surface), (Rows{"rgbk"}));
  // Growing back to two rows gives black, not the old "yc": what a smaller size cut off is gone.
  surface.Resize(2, 2);
  EXPECT_EQ(RowsOf(surface), (Rows{"rg", "kk"}));
  surface.Create(1, 1);
  EXPECT_EQ(RowsOf(surface), (Rows{"k"}));
}

TEST(Surface, PixelsOutsideAreIgnoredWhenSetAndInvalidWhenRead) {
  Surface surface = SurfaceFromRows({"ww"});
  // The first pair names the type for the braces after it. The picture is 2 by 1, so each point
  // lies just one step outside, and writing black on white would show a stray write.
  for (const auto& [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 1}}) {
    surface.SetPixel(x, y, 0);
    EXPECT_EQ(surface.GetPixel(x, y), kInvalidColour);
  }
  EXPECT_EQ(RowsOf(surface), (Rows{"ww"}));
}

TEST(Surface, BitmapBitsAreRowsFromTheTopInBlueGreenRedOrder) {
  Surface surface(2, 2);
  surface.SetPixel(1, 0, RGB(10, 20, 30));
  surface.SetPixel(0, 1, RGB(40, 50, 60));
  const BitmapDescription description = surface.Description();
  EXPECT_EQ(description.width_bytes, 8);
  EXPECT_EQ(description.bits_per_pixel, 32);

  struct Case {
    int bytes_per_pixel;
    std::vector<uint8_t> expected;
  };
  // Rows follow each other without padding: at 3 bytes a pixel, the second row starts at byte 6.
  // The fourth byte of a 4-byte pixel is 0.
  const Case cases[] = {
      {4, {0, 0, 0, 0, 30, 20, 10, 0, 60, 50, 40, 0, 0, 0, 0, 0}},
      {3, {0, 0, 0, 30, 20, 10, 60, 50, 40, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes_per_pixel);
    std::vector<uint8_t> bits = surface.GetBitmapBits(c.bytes_per_pixel);
    EXPECT_EQ(bits, c.expected);
    // Change the last pixel's red and write the bits back.
    bits[3 * c.bytes_per_pixel + 2] = 99;
    // Writing into a copy keeps the surface unchanged for the next case.
    Surface copy = surface;
    EXPECT_TRUE(copy.SetBitmapBits(bits, c.bytes_per_pixel));
    EXPECT_EQ(copy.GetPixel(1, 1), RGB(99, 0, 0));
    EXPECT_EQ(copy.GetPixel(1, 0), RGB(10, 20, 30));
  }
  EXPECT_TRUE(surface.GetBitmapBits(2).empty());
  EXPECT_FALSE(surface.SetBitmapBits({1, 2}, 2));
}

TEST(Surface, ShortBitmapBitsFillOnlyThePixelsTheyCover) {
  Surface surface = SurfaceFromRows({"ww", "ww"});
  // Seven bytes at 3 a pixel make two whole pixels, red and green. The odd byte left over changes
  // nothing, so the second row stays white, and the call still succeeds.
  EXPECT_TRUE(surface.SetBitmapBits({0, 0, 255, 0, 255, 0, 0}, 3));
  EXPECT_EQ(RowsOf(surface), (Rows{"rg", "ww"}));
}
