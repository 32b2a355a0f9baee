#include "game/mapview/map_view.h"

#include <gtest/gtest.h>

#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_geometry.h"
#include "tests/support/drawing_sheets.h"

namespace {

// The default geometry on a 30 x 20 map.
class MapView : public testing::Test {
 protected:
  void SetUp() override {
    drawing_sheets::LoadDrawingSheets();
    map_max_x = 29;
    map_max_y = 19;
    BuildHexPixelTable();
    view_left = view_top = 1;
  }
  void TearDown() override {
    hex_pixel.Erase();
    DeleteBackBuffers();
    view_left = view_top = 1;
    world_sectors = world_sector_max_row = sector_width = sector_height = 0;
  }
};

// The visible counts and the buffers follow the picture: a 900 x 600 picture shows 19 columns and 11
// rows, in buffers of 1005 x 725 pixels.
TEST_F(MapView, PictureSizeGivesTheVisibleCountsAndTheBufferSize) {
  SetViewSize(900, 600);
  EXPECT_EQ(view_columns, 19);
  EXPECT_EQ(view_rows, 11);
  SizeBackBuffers();
  EXPECT_EQ(buffer_width, 1005);
  EXPECT_EQ(buffer_height, 725);
  EXPECT_EQ(map_buffer_dc.Width(), 1005);
  EXPECT_EQ(range_buffer_dc.Height(), 725);
  EXPECT_TRUE(BackBuffersExist());
  DeleteBackBuffers();
  EXPECT_FALSE(BackBuffersExist());
}

// The scroll bars end where the last columns and rows come into view; the horizontal rule subtracts
// one more than the vertical; a map a little wider or higher than the view still gets a maximum of 1,
// and one the view shows whole from its first column or row has nothing to scroll. On a sectored world
// a bar whose end moves the window spans more than a sector, so that a step onto the end lands inside
// it again when the window moves a sector along: a view wider than that reaches past the window's ends,
// as far each way. North-south a world of one band of windows scrolls as a plain map.
TEST_F(MapView, ScrollLimitsFollowTheMapAndTheView) {
  SetViewSize(900, 600);  // 19 columns and 11 rows
  const struct {
    const char* what;
    int max_x, max_y;        // the map, or the world's window of 3 x 3 sectors
    int sectors, band_rows;  // world_sectors (0 a plain map) and the world's sector rows less one
    int width, height;       // the sectors' size
    ScrollRange across, down;
  } cases[] = {
      {"a plain map", 29, 19, 0, 0, 0, 0, {0, 29 - 19 - 1}, {0, 19 - 11}},
      {"a map 60 pixels wider than the view, and lower", 20, 5, 0, 0, 0, 0, {0, 1}, {0, 0}},
      {"a map the view shows whole: 870 x 325 pixels", 18, 5, 0, 0, 0, 0, {0, 0}, {0, 0}},
      {"a map narrower than the view and 25 pixels higher: 870 x 625 pixels", 18, 11, 0, 0, 0, 0, {0, 0}, {0, 1}},
      {"a world of wide sectors", 90, 60, 12, 5, 30, 20, {0, 90 - 19 - 1}, {0, 60 - 11}},
      {"a world of sectors narrower than the view", 24, 15, 12, 5, 8, 5, {-2, 7}, {-1, 5}},
      {"a window narrower than the view", 12, 9, 12, 4, 4, 3, {-6, -1}, {-3, 1}},
      {"a world of one band of windows, which the view shows whole down", 30, 9, 8, 2, 10, 3, {0, 11}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    map_max_x = static_cast<int16_t>(c.max_x);
    map_max_y = static_cast<int16_t>(c.max_y);
    world_sectors = static_cast<int16_t>(c.sectors);
    world_sector_max_row = static_cast<int16_t>(c.band_rows);
    sector_width = static_cast<int16_t>(c.width);
    sector_height = static_cast<int16_t>(c.height);
    const ScrollRange across = HorizontalScrollRange(0), down = VerticalScrollRange(0);
    EXPECT_EQ(across.min, c.across.min);
    EXPECT_EQ(across.max, c.across.max);
    EXPECT_EQ(down.min, c.down.min);
    EXPECT_EQ(down.max, c.down.max);
    if (c.sectors > 1) {
      EXPECT_GT(across.max - across.min, c.width) << "a sector's step lands inside the bar";
    }
  }
}

// A map exactly as large as the view shows whole and has nothing to scroll; a pixel less and it has.
TEST_F(MapView, AMapExactlyAsLargeAsTheViewHasNothingToScroll) {
  map_max_x = 18;
  map_max_y = 5;  // 870 x 325 pixels
  SetViewSize(870, 325);
  EXPECT_EQ(HorizontalScrollRange(0).max, 0);
  EXPECT_EQ(VerticalScrollRange(0).max, 0);
  SetViewSize(869, 324);
  EXPECT_GT(HorizontalScrollRange(0).max, 0);
  EXPECT_GT(VerticalScrollRange(0).max, 0);
}

// A redraw draws the visible window with one column and one row of margin, cut at the map's edges.
TEST_F(MapView, TheRedrawRangeCoversTheViewAndItsMargin) {
  SetViewSize(900, 600);
  view_left = 5;
  view_top = 3;
  const HexRange middle = VisibleHexRange();
  EXPECT_EQ(middle.first_column, 4);
  EXPECT_EQ(middle.last_column, 25);
  EXPECT_EQ(middle.first_row, 2);
  EXPECT_EQ(middle.last_row, 15);
  view_left = 0;
  view_top = 10;
  const HexRange corner = VisibleHexRange();
  EXPECT_EQ(corner.first_column, 0);
  EXPECT_EQ(corner.last_row, 19);
}

// Every pixel the picture shows lies in the cell of a hex of the redraw range: the rows above the
// margin row draw nothing the picture shows.
TEST_F(MapView, TheRedrawRangeDrawsEveryVisiblePixel) {
  SetViewSize(900, 600);
  view_left = 5;
  view_top = 3;
  const HexRange range = VisibleHexRange();
  for (int py = 0; py < view_height_px; py += 7)
    for (int px = 0; px < view_width_px; px += 7) {
      int32_t map_px = 0, map_py = 0;
      PicturePointToMapPixel(px, py, map_px, map_py);
      int16_t x = 0, y = 0;
      PixelToHex(map_px, map_py, x, y);
      EXPECT_TRUE(x >= range.first_column && x <= range.last_column && y >= range.first_row && y <= range.last_row)
          << px << "," << py << " is hex " << x << "," << y;
    }
  // A hex two rows above the first visible one ends above the part of the buffer the picture shows.
  int32_t bx = 0, by = 0;
  HexBufferPosition(6, static_cast<int16_t>(view_top - 2), bx, by);
  EXPECT_LE(by + hex_height, row_step);
}

// A hex lies in the buffer one column and one row further in than on the picture, and a click on the
// picture finds it again.
TEST_F(MapView, BufferPlacesAndPictureClicksAgree) {
  view_left = 5;
  view_top = 3;
  int32_t bx = 0, by = 0;
  HexBufferPosition(6, 4, bx, by);
  EXPECT_EQ(bx, 90);
  EXPECT_EQ(by, 125);
  int32_t map_px = 0, map_py = 0;
  PicturePointToMapPixel(50, 80, map_px, map_py);
  EXPECT_EQ(map_px, 275);
  EXPECT_EQ(map_py, 230);
  int16_t x = 0, y = 0;
  PixelToHex(map_px, map_py, x, y);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 4);
}

}  // namespace
