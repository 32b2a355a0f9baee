#include "game/mapview/hex_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "tests/support/bitmap_file_bytes.h"
#include "tests/support/temporary_folder.h"

namespace {

// The 54 header bytes of a bitmap file of width x height pixels (no pixels follow).
std::string BitmapHeader(int width, int height) {
  std::vector<uint8_t> bytes = {'B', 'M'};
  for (int value : {54 + 3 * width * height, 0, 54, 40, width, height}) PutLittleEndian32(bytes, value);
  PutLittleEndian16(bytes, 1);
  PutLittleEndian16(bytes, 24);
  for (int k = 0; k < 6; ++k) PutLittleEndian32(bytes, 0);
  return std::string(bytes.begin(), bytes.end());
}

// The default cell (60 x 50, top edge 30) on a map of columns x rows hexes.
class HexGeometry : public testing::Test {
 protected:
  void SetUp() override { UseGeometry(60, 50, 30, 7, 6); }
  void TearDown() override {
    UseGeometry(60, 50, 30, 1, 1);
    hex_pixel.Erase();
  }
  static void UseGeometry(int width, int height, int top_edge, int columns, int rows) {
    hex_width = width;
    hex_height = height;
    hex_top_edge = top_edge;
    column_step = top_edge + (width - top_edge) / 2;
    row_step = height;
    map_max_x = static_cast<int16_t>(columns - 1);
    map_max_y = static_cast<int16_t>(rows - 1);
  }
  static std::pair<int, int> Pixel(int x, int y) {
    int32_t px = 0, py = 0;
    HexToPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    return {px, py};
  }
  static std::pair<int, int> Hex(int px, int py) {
    int16_t x = -9, y = -9;
    PixelToHex(px, py, x, y);
    return {x, y};
  }
};

// Every picture of the map is laid out on these origins: even columns half a row lower.
TEST_F(HexGeometry, HexOriginsLieOnTheColumnGrid) {
  EXPECT_EQ(Pixel(0, 0), std::make_pair(0, 25));
  EXPECT_EQ(Pixel(1, 0), std::make_pair(45, 0));
  EXPECT_EQ(Pixel(2, 3), std::make_pair(90, 175));
  EXPECT_EQ(Pixel(3, 3), std::make_pair(135, 150));
  // Off-map hexes have their would-be places.
  EXPECT_EQ(Pixel(-1, -1), std::make_pair(-45, -50));
  EXPECT_EQ(Pixel(-2, 0), std::make_pair(-90, 25));
}

// A click is turned into a hex by column strips and row boxes, truncating toward zero, and clamped to
// the map: no pixel anywhere gives a hex off the map.
TEST_F(HexGeometry, PixelsFallInColumnStripsAndRowBoxesClampedToTheMap) {
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{100, 30}, {2, 0}}, {{100, 20}, {2, 0}}, {{50, 10}, {1, 0}},   {{140, 260}, {3, 5}},
      {{-30, 10}, {0, 0}}, {{-500, -500}, {0, 0}}, {{5000, 40}, {6, 0}}, {{40, 5000}, {0, 5}},
      {{5000, 5000}, {6, 5}},
  };
  for (const auto& [pixel, hex] : cases) EXPECT_EQ(Hex(pixel.first, pixel.second), hex) << pixel.first << "," << pixel.second;
}

// Every hex of a small map comes back from every pixel of its box: the origin, the box's corners and
// its centre.
TEST_F(HexGeometry, EveryHexComesBackFromThePixelsOfItsBox) {
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      const auto [px, py] = Pixel(x, y);
      for (const auto& [dx, dy] : {std::pair{0, 0}, {column_step - 1, 0}, {0, row_step - 1},
                                   {column_step - 1, row_step - 1}, {column_step / 2, row_step / 2}})
        EXPECT_EQ(Hex(px + dx, py + dy), std::make_pair(x, y)) << x << "," << y << " +" << dx << "," << dy;
    }
}

// An odd row step puts even columns 25 pixels lower and takes the same 25 off again; a wider cell gives
// a wider column step.
TEST_F(HexGeometry, OtherCellSizesKeepPixelsAndHexesTogether) {
  UseGeometry(64, 51, 32, 7, 6);
  EXPECT_EQ(column_step, 48);
  EXPECT_EQ(Pixel(2, 1), std::make_pair(96, 76));
  EXPECT_EQ(Hex(96, 76), std::make_pair(2, 1));
  EXPECT_EQ(Hex(96, 75), std::make_pair(2, 0));
}

// The pixel table holds every hex's origin; a one-hex map holds one entry.
TEST_F(HexGeometry, ThePixelTableHoldsEveryOrigin) {
  BuildHexPixelTable();
  EXPECT_EQ(hex_pixel.Upper(1), 6);
  EXPECT_EQ(hex_pixel.Upper(2), 5);
  EXPECT_EQ(std::make_pair(hex_pixel(3, 3, 0), hex_pixel(3, 3, 1)), Pixel(3, 3));
  UseGeometry(60, 50, 30, 1, 1);
  BuildHexPixelTable();
  EXPECT_EQ(hex_pixel.size(), 2u);
  EXPECT_EQ(hex_pixel(0, 0, 1), 25);
}

// On the strategic picture the steps are fractions, rounded half to even.
TEST_F(HexGeometry, StrategicPictureOriginsRoundHalfToEven) {
  zoom_column_step = 2.5f;
  zoom_row_step = 2.0f;
  int32_t px = 0, py = 0;
  HexToPixelZoomed(3, 0, px, py);
  EXPECT_EQ(px, 8);
  HexToPixelZoomed(5, 2, px, py);
  EXPECT_EQ(px, 12);
  EXPECT_EQ(py, 4);
  HexToPixelZoomed(4, 2, px, py);
  EXPECT_EQ(py, 5);
}

// The outline toggle counts the tile rows of a sheet from its header; a missing or damaged sheet is
// named and counts none.
TEST_F(HexGeometry, BitmapHeaderGivesSizeAndTileRows) {
  TemporaryFolder folder;
  const std::string sheet = folder.Path() + "/sheet.bmp";
  folder.Write("sheet.bmp", BitmapHeader(960, 175));
  EXPECT_EQ(ReadBitmapSize(sheet), "");
  EXPECT_EQ(bitmap_width, 960);
  EXPECT_EQ(bitmap_height, 175);
  EXPECT_EQ(dialog_kind, 3);
  folder.Write("sheet.bmp", "BM short");
  EXPECT_NE(ReadBitmapSize(sheet).find("sheet.bmp"), std::string::npos);
  EXPECT_EQ(dialog_kind, 0);
  EXPECT_NE(ReadBitmapSize(folder.Path() + "/none.bmp").find("not found"), std::string::npos);
  EXPECT_EQ(bitmap_width, 0);
}

}  // namespace
