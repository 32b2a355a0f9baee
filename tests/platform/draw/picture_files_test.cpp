/*
 * Checks how pictures travel to and from disk. Files built byte by byte, or saved by Surface
 * itself, are loaded and compared as rows of letters, or colour part by colour part within a
 * tolerance. A file that cannot be read must make the load return false, leave an error beginning
 * with the path, and keep the picture the surface already held, for which a small "rg" picture is
 * put there first. Many cases change a bitmap at fixed offsets, counted from the file's start,
 * where 54 bytes of headers come before any palette and pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/draw/shapes.h"
#include "platform/draw/surface.h"
#include "tests/platform/draw/pixel_rows.h"
#include "tests/support/bitmap_file_bytes.h"
#include "tests/support/temporary_folder.h"

using Rows = std::vector<std::string>;

namespace {

// Opening for output empties an existing file first, so a shorter picture written over a longer
// one leaves no old bytes at the end. Several tests rely on this to use one path for all their
// cases.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
// vector, so a size check belongs before any indexing.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
}

// The largest difference of any colour part between two same-size surfaces.
int LargestDifference(const Surface& a, const Surface& b) {
  // Red, green and blue are compared apart: a result of 8 means no single part is off by more than
  // 8 of 255. The walk follows the size of a alone, so b must be as large.
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const int32_t p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      largest = std::max({largest, std::abs(RedOf(p) - RedOf(q)),
                          std::abs(GreenOf(p) - GreenOf(q)), std::abs(BlueOf(p) - BlueOf(q))});
    }
  }
  return largest;
}

}  // namespace

// With a palette the pixels are indexes into it; without one they are the colours themselves. The
// 1-bit row 0, 1, 0 over black and white therefore reads "kwk".
TEST(PictureFiles, LoadsBitmapsOfEveryDepth) {
  const int32_t red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255),
                yellow = RGB(255, 255, 0), cyan = RGB(0, 255, 255), magenta = RGB(255, 0, 255),
                white = RGB(255, 255, 255), black = 0;
  struct Case {
    const char* what;
    int bits;
    std::vector<int32_t> palette;
    std::vector<std::vector<int>> pixels;
    Rows expected;
  };
  // A 24-bit row is padded to a multiple of four bytes: two pixels take 6 bytes and 2 of padding.
  // A loader that forgot the padding would read the second row of that case two bytes off.
  const Case cases[] = {
      {"1-bit mask", 1, {black, white}, {{0, 1, 0}, {1, 0, 1}}, {"kwk", "wkw"}},
      {"8-bit palette", 8, {red, green, blue, yellow}, {{0, 1, 2}, {3, 3, 0}}, {"rgb", "yyr"}},
      {"24-bit with padded rows", 24, {}, {{red, green}, {blue, white}}, {"rg", "bw"}},
      {"32-bit", 32, {}, {{cyan, magenta, yellow}}, {"cmy"}},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder / "picture.bmp";
    WriteBytes(path, BmpBytes(c.bits, c.palette, c.pixels));
    Surface surface;
    ASSERT_TRUE(surface.Load(path)) << surface.LastError();
    EXPECT_EQ(RowsOf(surface), c.expected);
  }
}

// The file already holds three other bytes, so saving has to replace it, not merely create it. The
// picture is 5 pixels wide, 15 bytes a row, so the way back also depends on the padding to 16.
TEST(PictureFiles, SavedBitmapIs24BitAndLoadsBackTheSame) {
  TemporaryFolder folder;
  const std::string path = folder / "saved.bmp";
  WriteBytes(path, {'o', 'l', 'd'});
  const Surface picture = SurfaceFromRows({"rgbyc", "mkwrg"});
  ASSERT_TRUE(picture.SaveBmp(path)) << picture.LastError();

  const std::vector<uint8_t> bytes = ReadBytes(path);
  // 54 is the 14-byte file header plus the 40-byte picture header. This stops the test before
  // bytes 28 and 29 are read from a shorter file.
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(bytes[28] | (bytes[29] << 8), 24);  // bits a pixel
  // One entry in the folder means the saved file stands alone, with nothing left over from writing
  // it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1)
      << "the temporary file is left behind";
  Surface loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_EQ(RowsOf(loaded), RowsOf(picture));
}

// A .gif holds at most 256 colours in a table. The first two pictures stay under that and must
// come back exactly, tolerance 0; the third has a different colour at each of its 64 x 64 pixels,
// so its colours must be merged and each part may be off by up to 26.
TEST(PictureFiles, GifKeepsUpTo256ColoursExactlyAndReducesMore) {
  struct Case {
    const char* what;
    int width, height, tolerance;
    // A plain function pointer, so the lambdas in the table can capture nothing and must work from
    // x and y alone.
    int32_t (*colour)(int x, int y);
  };
  const Case cases[] = {
      // Long runs of one colour grow the codes to their widest.
      {"stripes", 300, 200, 0, [](int x, int y) { return (x / 50 + y / 40) % 2 ? RGB(9, 8, 7) : 0; }},
      // Nearly every pair of pixels new: the code table fills and starts afresh many times.
      {"noise of 200 colours", 200, 150, 0,
       [](int x, int y) {
         // Scatters the position with an unsigned product that wraps at 32 bits, keeps its top 8
         // bits and folds them into 0 to 199. Pixel (1, 0) gives 54 and so RGB(54, 201, 162). The
         // red part alone tells the colours apart, so there are at most 200. The cast to unsigned
         // comes before the large factor because signed overflow would be undefined.
         const int i = static_cast<int>((static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u) >> 24) % 200;
         return RGB(i, 255 - i, (i * 3) % 256);
       }},
      {"gradient of 4096 colours", 64, 64, 26,
       [](int x, int y) { return RGB(x * 4, y * 4, (x + y) * 2); }},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) picture.SetPixel(x, y, c.colour(x, y));
    const std::string path = folder / "picture.gif";
    ASSERT_TRUE(picture.SaveGif(path)) << picture.LastError();
    Surface loaded;
    ASSERT_TRUE(loaded.Load(path)) << loaded.LastError();
    // The sizes are settled before the pixels, since the comparison reads both surfaces at the
    // same positions.
    ASSERT_EQ(loaded.Width(), c.width);
    ASSERT_EQ(loaded.Height(), c.height);
    EXPECT_LE(LargestDifference(picture, loaded), c.tolerance);
  }
}

// A .jpg does not keep exact colours, so even one flat colour is allowed to drift by 8 in each
// part.
TEST(PictureFiles, JpgLoadsBackCloseToThePicture) {
  TemporaryFolder folder;
  Surface picture(24, 16);
  FillRect(picture, 0, 0, 24, 16, RGB(200, 40, 90));
  const std::string path = folder / "picture.jpg";
  ASSERT_TRUE(picture.SaveJpg(path)) << picture.LastError();
  Surface loaded;
  ASSERT_TRUE(loaded.Load(path)) << loaded.LastError();
  ASSERT_EQ(loaded.Width(), 24);
  EXPECT_LE(LargestDifference(picture, loaded), 8);
}

// Load and LoadShared must refuse in the same way, so each case runs through both with a fresh
// surface.
TEST(PictureFiles, BadFilesAreRefusedNamingTheFileAndKeepThePicture) {
  TemporaryFolder folder;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string fault;
  };
  // The whole file would be 78 bytes: 54 of headers and two rows of 9 bytes padded to 12. At 30
  // bytes it ends inside the headers.
  std::vector<uint8_t> cut_short = BmpBytes(24, {}, {{0, 0, 0}, {0, 0, 0}});
  cut_short.resize(30);
  const Case cases[] = {
      {"missing", {}, " not found."},
      {"not a picture", {'h', 'e', 'l', 'l', 'o'}, "not a readable picture"},
      {"bitmap cut short", cut_short, "not a readable picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder / (std::string(c.what) + ".bmp");
    // Empty bytes stand for a file that is not there. The path carries the case's name, so no
    // earlier case can have created it.
    if (!c.bytes.empty()) WriteBytes(path, c.bytes);
    for (const bool shared : {false, true}) {
      Surface surface = SurfaceFromRows({"rg"});
      EXPECT_FALSE(shared ? surface.LoadShared(path) : surface.Load(path));
      // Searching backwards from position 0 can match at the very start and nowhere else, so this
      // asks whether the message begins with the path.
      EXPECT_EQ(surface.LastError().rfind(path, 0), 0u) << surface.LastError();
      EXPECT_NE(surface.LastError().find(c.fault), std::string::npos) << surface.LastError();
      EXPECT_EQ(RowsOf(surface), (Rows{"rg"}));
    }
  }
}

// A picture loaded again through LoadShared is the one the file holds now: a file rewritten in place
// (same name, same size) gives its new picture, drawing on one loaded copy leaves the next load as the
// file has it, and pictures loaded in turn each come back as themselves.
TEST(PictureFiles, SharedLoadsGiveTheFileAsItStandsNow) {
  const int32_t red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
  TemporaryFolder folder;
  const std::string first = folder / "first.bmp", second = folder / "second.bmp";
  WriteBytes(first, BmpBytes(24, {}, {{red, green}}));
  WriteBytes(second, BmpBytes(24, {}, {{blue, blue}}));

  Surface a, b;
  ASSERT_TRUE(a.LoadShared(first)) << a.LastError();
  ASSERT_TRUE(b.LoadShared(first)) << b.LastError();
  EXPECT_EQ(RowsOf(a), (Rows{"rg"}));
  // Drawn on after b was loaded: were the pixels shared between surfaces, blue would show up in b
  // or in the next load.
  a.SetPixel(0, 0, blue);
  EXPECT_EQ(RowsOf(b), (Rows{"rg"})) << "drawing on one copy leaves the other";
  Surface c;
  ASSERT_TRUE(c.LoadShared(first));
  EXPECT_EQ(RowsOf(c), (Rows{"rg"})) << "the next load is the file's picture";

  // Going to the second file and back shows that a load depends on its path, not on whichever
  // picture was loaded last.
  ASSERT_TRUE(c.LoadShared(second));
  EXPECT_EQ(RowsOf(c), (Rows{"bb"}));
  ASSERT_TRUE(c.LoadShared(first));
  EXPECT_EQ(RowsOf(c), (Rows{"rg"}));

  // The new file has the same name, length and dimensions as the old one, so none of these can
  // reveal the change.
  WriteBytes(first, BmpBytes(24, {}, {{green, red}}));
  ASSERT_TRUE(c.LoadShared(first));
  EXPECT_EQ(RowsOf(c), (Rows{"gr"})) << "a file rewritten in place loads as it is now";
  // The plain load serves as the yardstick: both ways of loading must agree on the rewritten file.
  Surface plain;
  ASSERT_TRUE(plain.Load(first));
  EXPECT_EQ(RowsOf(plain), RowsOf(c));
}

// A header is checked against the file's length and a sane size before any pixel is made, and a .gif or
// .jpg that stops before its end mark is refused: none of them loads as a black or half-drawn picture.
TEST(PictureFiles, HugeHeadersAndCutFilesAreRefusedBeforeAnyPixelIsMade) {
  TemporaryFolder folder;
  const Surface picture = SurfaceFromRows({"rgb", "gbr", "brg"});
  ASSERT_TRUE(picture.SaveGif(folder / "whole.gif"));
  ASSERT_TRUE(picture.SaveJpg(folder / "whole.jpg"));
  const std::vector<uint8_t> gif = ReadBytes(folder / "whole.gif"), jpg = ReadBytes(folder / "whole.jpg");
  // A bitmap header of the given size over `data_bytes` bytes of pixels.
  auto bitmap = [](int width, int height, size_t data_bytes) {
    // Starts from a valid one-pixel file and overwrites the width at byte 18 and the height at
    // byte 22, lowest byte first: 4000 becomes A0 0F 00 00. The resize then fills with zeros up to
    // the wanted length, so the header claims far more than the file holds.
    std::vector<uint8_t> bytes = BmpBytes(24, {}, {{0}});
    for (int i = 0; i < 4; ++i) {
      bytes[18 + i] = static_cast<uint8_t>(width >> (8 * i));
      bytes[22 + i] = static_cast<uint8_t>(height >> (8 * i));
    }
    bytes.resize(54 + data_bytes);
    return bytes;
  };
  // Takes the bytes by value, so the original stays usable for further cases. The copy does not
  // grow the vector: the new bytes must fit inside it.
  auto with = [](std::vector<uint8_t> bytes, size_t at, std::vector<uint8_t> put) {
    std::copy(put.begin(), put.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
  };
  auto cut = [](std::vector<uint8_t> bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
  };
  // The frame header of a .jpg: its mark, then length, precision, height and width.
  const uint8_t frame_mark[] = {0xFF, 0xC0};
  // The mark takes two bytes, the length two and the precision one, so the height starts at frame
  // + 5, where the huge-frame case writes. If the mark is absent the search ends at jpg.size(),
  // which the check below catches.
  const size_t frame =
      static_cast<size_t>(std::search(jpg.begin(), jpg.end(), std::begin(frame_mark), std::end(frame_mark)) - jpg.begin());
  ASSERT_LT(frame, jpg.size());
  // Two red pixels as run lengths: a run of two of colour 1, then the end-of-picture code.
  const std::vector<uint8_t> run_lengths =
      with(with(BmpBytes(8, {RGB(0, 0, 0), RGB(255, 0, 0)}, {{1, 1}}), 30, {1}), 62, {2, 1, 0, 1});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string fault;
  };
  // The sizes in the messages can be worked out. 4000 pixels take 12000 bytes a row, times 4000
  // rows plus 54 is 48000054. Three pixels take 9 bytes padded to 12, so three rows need 90, and
  // the cut leaves 54 + 12 + 12 + 5 = 83. A single pixel needs 4 bytes with its padding, 58 in
  // all, so even a file lacking just one padding byte is refused.
  const Case cases[] = {
      {"run lengths without their end", cut(run_lengths, 64), "it is cut short before the end of its run-length rows"},
      {"a huge bitmap over a few bytes", bitmap(4000, 4000, 6),
       "its header claims 4000 x 4000 pixels of 24 bits, which need 48000054 bytes, but the file holds only 60"},
      {"a bitmap past the sane size", bitmap(40000, 40000, 6), "pixels, more than a picture may have"},
      {"a bitmap of no width", bitmap(0, 5, 6), "its header claims 0 x 5 pixels, which is no picture"},
      {"a bitmap cut inside its rows", cut(BmpBytes(24, {}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 54 + 12 + 12 + 5),
       "which need 90 bytes, but the file holds only 83"},
      {"a bitmap without the padding of its last row", cut(BmpBytes(24, {}, {{RGB(255, 0, 0)}}), 54 + 3),
       "which need 58 bytes, but the file holds only 57"},
      {"a bitmap cut inside its header", cut(BmpBytes(24, {}, {{1}}), 30), "it is cut short inside its header"},
      {"a gif cut short", cut(gif, gif.size() - 6), "it is cut short"},
      {"a gif of a huge screen", with(gif, 6, {0xFF, 0xFF, 0xFF, 0xFF}), "65535 x 65535 pixels, more than"},
      {"a jpg cut short", cut(jpg, jpg.size() / 2), "it is cut short"},
      {"a jpg of a huge frame", with(jpg, frame + 5, {0xFF, 0xFF, 0xFF, 0xFF}), "65535 x 65535 pixels, more than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases holding .gif and .jpg bytes go under this name too, so the format has to be recognised
    // from the contents, not the extension.
    const std::string path = folder / "damaged.bmp";
    WriteBytes(path, c.bytes);
    Surface surface = SurfaceFromRows({"rg"});
    EXPECT_FALSE(surface.Load(path));
    EXPECT_EQ(surface.LastError().rfind(path + ": not a readable picture: ", 0), 0u) << surface.LastError();
    EXPECT_NE(surface.LastError().find(c.fault), std::string::npos) << surface.LastError();
    EXPECT_EQ(RowsOf(surface), (Rows{"rg"})) << "the picture is kept";
  }

  // What writers commonly do still loads: rows stored top first, a zero offset of the pixels, a .gif
  // without its end mark after a whole picture.
  std::vector<uint8_t> top_first = BmpBytes(24, {}, {{RGB(255, 0, 0)}, {RGB(0, 0, 255)}});
  // A negative height means the first stored row is the top one. The file stores its bottom row,
  // blue, first, so the same bytes now read blue above red.
  top_first[22] = 0xFE, top_first[23] = top_first[24] = top_first[25] = 0xFF;  // height -2
  struct Loadable {
    const char* what;
    std::vector<uint8_t> bytes;
    Rows rows;
  };
  // The .gif here lacks just its last byte, the end mark, after complete picture data and loads;
  // the one refused above lost six bytes and with them part of what comes before the mark.
  const Loadable loadable[] = {
      {"top row first", top_first, {"b", "r"}},
      {"no pixel offset", with(BmpBytes(24, {}, {{RGB(0, 255, 0)}}), 10, {0, 0, 0, 0}), {"g"}},
      {"a gif without its end mark", cut(gif, gif.size() - 1), {"rgb", "gbr", "brg"}},
      {"run lengths", run_lengths, {"rr"}},
  };
  for (const Loadable& c : loadable) {
    SCOPED_TRACE(c.what);
    WriteBytes(folder / "whole.bmp", c.bytes);
    Surface surface;
    ASSERT_TRUE(surface.Load(folder / "whole.bmp")) << surface.LastError();
    EXPECT_EQ(RowsOf(surface), c.rows);
  }
}

// The folder in the path does not exist, so the file cannot be created. A surface without a
// picture must refuse as well, even where the folder can be written.
TEST(PictureFiles, SavingWhereNoFileCanBeWrittenFailsNamingTheFile) {
  TemporaryFolder folder;
  const std::string path = folder / "missing folder/picture.bmp";
  const Surface picture = SurfaceFromRows({"r"});
  EXPECT_FALSE(picture.SaveBmp(path));
  EXPECT_EQ(picture.LastError().rfind(path, 0), 0u) << picture.LastError();
  EXPECT_FALSE(Surface().SaveBmp(folder / "empty.bmp"));
}

// The greys 100 and 200 lie on either side of the dividing line; where exactly it falls between
// them is left open here.
TEST(PictureFiles, MonochromeLoadTurnsDarkToBlackAndLightToWhite) {
  TemporaryFolder folder;
  const std::string path = folder / "greys.bmp";
  WriteBytes(path, BmpBytes(24, {}, {{RGB(100, 100, 100), RGB(200, 200, 200), 0, RGB(255, 255, 255)}}));
  Surface surface;
  ASSERT_TRUE(surface.LoadMonochrome(path));
  EXPECT_EQ(RowsOf(surface), (Rows{"kwkw"}));
}
