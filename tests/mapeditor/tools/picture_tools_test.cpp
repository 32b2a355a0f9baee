/*
 * Runs the picture tools on pictures small enough to work out by hand. The colour rules take a
 * PixelBuffer built by PixelsOf and are compared through ColoursOf, which leaves out the fourth
 * byte of a pixel, so tests that care about that byte read it separately. The sector tests go
 * through real files: a Surface is cut into a temporary folder, then the names are listed and
 * single pieces loaded back.
 */
#include <gtest/gtest.h>

#include "mapeditor/tools/picture_tools.h"
#include "platform/runtime/file_system.h"
#include "tests/mapeditor/tools/pixel_fixtures.h"
#include "tests/support/temporary_folder.h"

using Colours = std::vector<std::vector<int32_t>>;

// One step off black in a single channel, as in RGB(1, 0, 0), already counts as not black. The
// fourth byte must stay at its 9.
TEST(SpriteMask, PureBlackTurnsWhiteAndEverythingElseBlack) {
  const int32_t white = RGB(255, 255, 255);
  PixelBuffer pixels = PixelsOf({{0, RGB(1, 0, 0), RGB(0, 0, 1)}, {white, RGB(40, 80, 120), 0}}, 9);
  MakeSpriteMaskRule(pixels);
  EXPECT_EQ(ColoursOf(pixels), (Colours{{white, 0, 0}, {0, 0, white}}));
  EXPECT_EQ(pixels(3, 0, 0), 9);
}

// A 5 x 3 picture: blocks start at columns 0, 2, 4 and rows 0, 2; the result fills columns 0..2 and
// rows 0..1 and the rest turns black.
TEST(ShrinkImage, BlocksOfTwoByTwoAreAveragedIntoTheTopLeftQuarter) {
  auto grey = [](int v) { return RGB(v, v, v); };
  const PixelBuffer pixels = PixelsOf({
      {grey(1), grey(2), grey(10), grey(20), grey(7)},
      {grey(3), grey(4), grey(30), grey(40), grey(9)},
      {grey(2), grey(3), grey(100), grey(101), grey(200)},
  }, 5);
  const PixelBuffer shrunk = ShrinkToHalfRule(pixels);
  ASSERT_EQ(shrunk.width, 5);
  ASSERT_EQ(shrunk.height, 3);
  // (1+2+3+4)/4 = 2.5 -> 2; (10+20+30+40)/4 = 25; (7+9)/2 = 8; (2+3)/2 = 2.5 -> 2;
  // (100+101)/2 = 100.5 -> 100; 200 alone.
  EXPECT_EQ(ColoursOf(shrunk), (Colours{{grey(2), grey(25), grey(8), 0, 0},
                                        {grey(2), grey(100), grey(200), 0, 0},
                                        {0, 0, 0, 0, 0}}));
  // The filled part does not inherit the source's fourth byte either: 5 goes in, 0 comes out.
  EXPECT_EQ(shrunk(3, 0, 0), 0);
  // Halves go to the even neighbour: a two-pixel block of 2 and 3 gives 2, of 1 and 2 gives 2.
  EXPECT_EQ(ShrinkToHalfRule(PixelsOf({{grey(1)}, {grey(2)}})).ColourAt(0, 0), grey(2));
  EXPECT_EQ(ShrinkToHalfRule(PixelsOf({{grey(2)}, {grey(3)}})).ColourAt(0, 0), grey(2));
}

TEST(ReplaceColour, EveryPixelOfExactlyTheOldColourTakesTheNewOne) {
  const int32_t old_colour = RGB(10, 20, 30), new_colour = RGB(200, 0, 5);
  // The two near misses differ by one step in one channel each, blue 31 and red 11, and must stay.
  PixelBuffer pixels = PixelsOf({{old_colour, RGB(10, 20, 31)}, {RGB(11, 20, 30), old_colour}});
  ReplaceColourRule(pixels, old_colour, new_colour);
  EXPECT_EQ(ColoursOf(pixels), (Colours{{new_colour, RGB(10, 20, 31)}, {RGB(11, 20, 30), new_colour}}));
  const PixelBuffer before = pixels;
  ReplaceColourRule(pixels, new_colour, new_colour);
  EXPECT_EQ(pixels.bytes, before.bytes);
}

// The digit count follows the highest piece number, so 99 still fits two digits and 100 needs
// three. A name is the column and then the row, each padded to its own width: column 1 and row 7
// at widths 3 and 2 give 00107.
TEST(Sectors, NumbersKeepTwoDigitsUntilAPictureNeedsMore) {
  EXPECT_EQ(SectorNumberDigits(0), 2);
  EXPECT_EQ(SectorNumberDigits(99), 2);
  EXPECT_EQ(SectorNumberDigits(100), 3);
  EXPECT_EQ(SectorPieceName(1, 0, 2, 2), "0100.bmp");
  EXPECT_EQ(SectorPieceName(100, 7, 3, 2), "10007.bmp");
  EXPECT_EQ(SectorPieceName(1, 7, 3, 2), "00107.bmp");
}

// 650 x 350: pieces at x = 0, 300, 600 and y = 0, 300; the pixels beyond the picture are black.
TEST(Sectors, APictureIsCutIntoPiecesOfThreeHundredSquare) {
  TemporaryFolder folder;
  Surface picture(650, 350);
  picture.Clear(RGB(0, 128, 0));
  // The picture's last pixel falls in column piece 2 and row piece 1, at 649 - 600 = 49 and 349 -
  // 300 = 49.
  picture.SetPixel(649, 349, RGB(255, 0, 0));
  ASSERT_EQ(SaveSectorPieces(picture, folder.Path()), "");
  EXPECT_EQ(ListFiles(folder.Path()), (std::vector<std::string>{"0000.bmp", "0001.bmp", "0100.bmp",
                                                                "0101.bmp", "0200.bmp", "0201.bmp"}));
  Surface corner;
  ASSERT_TRUE(corner.Load(folder.File("0201.bmp")));
  EXPECT_EQ(corner.Width(), 300);
  EXPECT_EQ(corner.GetPixel(0, 0), RGB(0, 128, 0));
  EXPECT_EQ(corner.GetPixel(49, 49), RGB(255, 0, 0));
  EXPECT_EQ(corner.GetPixel(50, 0), 0);
  EXPECT_EQ(corner.GetPixel(0, 50), 0);

  // Exactly 600 x 300 gives the same six names; the last pieces lie wholly outside and are black.
  TemporaryFolder exact;
  ASSERT_EQ(SaveSectorPieces(Surface(600, 300), exact.Path()), "");
  EXPECT_EQ(ListFiles(exact.Path()).size(), 6u);
}

// With more than 100 pieces across, every piece keeps its own file: the 101st does not overwrite the first.
TEST(Sectors, MoreThanAHundredPiecesAcrossEachKeepTheirOwnFile) {
  TemporaryFolder folder;
  // The width is an exact multiple, so one piece beyond the edge is added: columns 0 to 100, which
  // makes 101 pieces and three-digit column numbers.
  Surface picture(100 * kSectorSize, 1);
  picture.SetPixel(0, 0, RGB(255, 255, 255));
  ASSERT_EQ(SaveSectorPieces(picture, folder.Path()), "");
  const std::vector<std::string> names = ListFiles(folder.Path());
  ASSERT_EQ(names.size(), 101u);
  EXPECT_EQ(names.front(), "00000.bmp");
  EXPECT_EQ(names.back(), "10000.bmp");
  // The white pixel shows that the first file still holds the first piece.
  Surface first;
  ASSERT_TRUE(first.Load(folder.File("00000.bmp")));
  EXPECT_EQ(first.GetPixel(0, 0), RGB(255, 255, 255));
}

TEST(Sectors, AFolderThatCannotBeWrittenIsReported) {
  TemporaryFolder folder;
  // The result is the error text, empty on success; it must name the folder that failed.
  const std::string error = SaveSectorPieces(Surface(10, 10), folder.File("missing"));
  EXPECT_NE(error, "");
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}
