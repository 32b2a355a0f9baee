#include <gtest/gtest.h>

#include "mapeditor/tools/pixel_buffer.h"
#include "tests/mapeditor/tools/pixel_fixtures.h"
#include "tests/support/bitmap_file_bytes.h"
#include "tests/support/temporary_folder.h"

// Element (c, x, y) lies at c + B * x + B * W * y: the bitmap's bytes row after row, no gaps.
TEST(PixelBuffer, ChannelVariesFastestThenColumnThenRow) {
  PixelBuffer pixels;
  pixels.ReDim(4, 3, 2);
  ASSERT_EQ(pixels.bytes.size(), 24u);
  pixels(1, 2, 1) = 7;
  EXPECT_EQ(pixels.bytes[1 + 4 * 2 + 4 * 3 * 1], 7);
  pixels.SetColourAt(1, 0, RGB(10, 20, 30));
  EXPECT_EQ(pixels(kBlueChannel, 1, 0), 30);
  EXPECT_EQ(pixels(kGreenChannel, 1, 0), 20);
  EXPECT_EQ(pixels(kRedChannel, 1, 0), 10);
  EXPECT_EQ(pixels.ColourAt(1, 0), RGB(10, 20, 30));
}

TEST(PixelBuffer, ClampToByteKeepsValuesInsideTheByteRange) {
  for (const auto& [value, clamped] : {std::pair{256, 255}, {-1, 0}, {0, 0}, {255, 255}, {100, 100}}) {
    int32_t v = value;
    ClampToByte(v);
    EXPECT_EQ(v, clamped) << value;
  }
}

// Rows of a 24-bit bitmap of odd width are padded to whole words; each row must be taken at its own
// stride, or every row after the first slides and the last one runs past the end of the bits.
TEST(PixelBuffer, PaddedRowsAreReadAndWrittenAtTheirStride) {
  BitmapDescription description;
  description.width = 3;
  description.height = 2;
  description.bits_per_pixel = 24;
  description.width_bytes = 12;  // 9 bytes of pixels, 3 of padding
  const std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE,
                                     10, 11, 12, 13, 14, 15, 16, 17, 18, 0xEE, 0xEE, 0xEE};
  const PixelBuffer pixels = PixelsFromRows(rows, description);
  ASSERT_EQ(pixels.channels, 3);
  EXPECT_EQ(pixels.bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(pixels.ColourAt(0, 1), RGB(12, 11, 10));

  std::vector<uint8_t> written = RowsFromPixels(pixels, 12);
  ASSERT_EQ(written.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % 12 < 9) {
      EXPECT_EQ(written[i], rows[i]) << i;
    }
  }

  // Bits cut short fill only the rows they hold whole.
  const PixelBuffer short_read = PixelsFromRows({rows.begin(), rows.begin() + 20}, description);
  EXPECT_EQ(short_read.ColourAt(2, 0), RGB(9, 8, 7));
  EXPECT_EQ(short_read.ColourAt(0, 1), 0);
}

// A 24-bit file of odd width (padded rows on disk) and an 8-bit palette file of the same colours give
// the same buffer, in the display's format, blue, green and red first.
TEST(PixelBuffer, OddWidthAndPaletteFilesGiveTheSameBuffer) {
  TemporaryFolder folder;
  const int32_t a = RGB(200, 100, 50), b = RGB(1, 2, 3), c = RGB(255, 255, 255);
  const std::string direct = folder.Write("direct.bmp", BmpFileText(24, {}, {{a, b, c}, {c, a, b}}));
  const std::string indexed =
      folder.Write("indexed.bmp", BmpFileText(8, {a, b, c}, {{0, 1, 2}, {2, 0, 1}}));
  Surface first, second;
  ASSERT_TRUE(first.Load(direct));
  ASSERT_TRUE(second.Load(indexed));
  const PixelBuffer from_direct = ReadSurfacePixels(first);
  const PixelBuffer from_indexed = ReadSurfacePixels(second);
  EXPECT_EQ(from_direct.bytes, from_indexed.bytes);
  EXPECT_EQ(from_direct.channels, first.Description().bits_per_pixel / 8);
  EXPECT_EQ(ColoursOf(from_direct), (std::vector<std::vector<int32_t>>{{a, b, c}, {c, a, b}}));

  // Written back in one block, the picture shows the buffer's colours.
  PixelBuffer changed = from_direct;
  changed.SetColourAt(2, 1, RGB(9, 9, 9));
  WriteSurfacePixels(changed, first);
  EXPECT_EQ(first.GetPixel(2, 1), RGB(9, 9, 9));
  EXPECT_EQ(first.GetPixel(0, 1), c);
}
