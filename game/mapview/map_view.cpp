#include "game/mapview/map_view.h"

#include <algorithm>

#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/view_redraws.h"
#include "platform/runtime/numbers.h"

Surface map_buffer_dc;
Surface range_buffer_dc;
Surface* draw_dc = &map_buffer_dc;
int16_t show_range_buffer = 0;
int32_t buffer_width = 0;
int32_t buffer_height = 0;
int16_t range_limit = 0;
int16_t terrain_only = 0;
int16_t display_filter = 0;
int64_t view_hexes_drawn = 0;

int32_t view_width_px = 0;
int32_t view_height_px = 0;
int16_t view_columns = 0;
int16_t view_rows = 0;
int16_t view_left = 1;
int16_t view_top = 1;
int16_t scroll_hold = 0;
int16_t edge_scrolling = 0;
int16_t edge_scroll_margin = 10;

void SetViewSize(int32_t width_px, int32_t height_px) {
  view_width_px = width_px;
  view_height_px = height_px;
  view_columns = ClampToInt16(column_step > 0 ? view_width_px / column_step - 1 : 0);
  view_rows = ClampToInt16(row_step > 0 ? view_height_px / row_step - 1 : 0);
}

int32_t BufferWidthFor(int columns) { return ClampToInt16(hex_width + (columns + 2LL) * column_step); }

int32_t BufferHeightFor(int rows) {
  // Two and a half cells: the half rounds to the even neighbour, as every fraction the game stores.
  return ClampToInt16((rows + 1LL) * row_step + RoundHalfEven(2.5 * hex_height));
}

void SizeBackBuffers() {
  buffer_width = std::max(BufferWidthFor(view_columns), 1);
  buffer_height = std::max(BufferHeightFor(view_rows), 1);
  for (Surface* buffer : {&range_buffer_dc, &map_buffer_dc}) buffer->Create(buffer_width, buffer_height);
}

bool BackBuffersExist() { return !range_buffer_dc.Empty(); }

void DeleteBackBuffers() {
  range_buffer_dc = Surface();
  map_buffer_dc = Surface();
  draw_dc = &map_buffer_dc;
  buffer_width = buffer_height = 0;
}

Surface* ShownBuffer() {
  if (show_range_buffer == -1) return &range_buffer_dc;
  if (show_range_buffer == 0) return &map_buffer_dc;
  return nullptr;
}

int32_t MapPixelWidth() {
  int32_t px = 0, py = 0;
  HexToPixel(map_max_x, 0, px, py);
  return px + hex_width;
}

int32_t MapPixelHeight() {
  // Every other column stands half a row lower: the lower of the last two columns ends the map.
  int32_t lowest = 0;
  for (int x = std::max(map_max_x - 1, 0); x <= map_max_x; ++x) {
    int32_t px = 0, py = 0;
    HexToPixel(static_cast<int16_t>(x), map_max_y, px, py);
    lowest = std::max(lowest, py);
  }
  return lowest + hex_height;
}

int16_t FirstShownPlace(const ScrollRange& range) { return static_cast<int16_t>(std::clamp(1, range.min, range.max)); }

bool WindowMovesAlong(bool horizontal) { return world_sectors > 1 && (horizontal || world_sector_max_row > 2); }

namespace {

// The range of a map scroll bar from `least` to the map's own `greatest` place, along an axis whose
// sectors are `sector_size` hexes long.
ScrollRange BarRange(bool horizontal, int least, int greatest, int sector_size) {
  if (!WindowMovesAlong(horizontal)) {
    // A map the view shows whole from its first column (row) has nothing to scroll to: the step forced
    // onto the bar only hid that column behind the picture's edge and offered nothing else.
    const bool whole = column_step > 0 && row_step > 0 &&
                       (horizontal ? MapPixelWidth() <= view_width_px : MapPixelHeight() <= view_height_px);
    if (whole && least == 0) return {least, least};
    return {least, std::max(greatest, least + 1)};
  }
  // A step onto either end of the bar moves the world's window a sector or two along and keeps the view
  // where it was, which must then lie strictly inside the bar: the bar spans more than one sector. A view
  // too wide for that reaches past the window's ends, as far on each side, where no hex is loaded.
  const int short_by = sector_size + 1 - (greatest - least);
  if (short_by <= 0) return {least, greatest};
  return {least - short_by / 2, greatest + short_by - short_by / 2};
}

}  // namespace

ScrollRange HorizontalScrollRange(int least) {
  return BarRange(true, least, map_max_x - view_columns - 1, sector_width);
}

ScrollRange VerticalScrollRange(int least) { return BarRange(false, least, map_max_y - view_rows, sector_height); }

HexRange VisibleHexRange() { return HexRangeOfView(view_left, view_top); }

HexRange HexRangeOfView(int left, int top) {
  // One row above the first visible row is enough: a hex two rows up ends above the part of the
  // buffer the picture shows (its cell ends at buffer row 0 or half a row, the picture starts a whole
  // row down), units and flags included.
  HexRange range;
  range.first_column = std::max(left - 1, 0);
  range.last_column = std::min(left + view_columns + 1, static_cast<int>(map_max_x));
  range.first_row = std::max(top - 1, 0);
  range.last_row = std::min(top + view_rows + 1, static_cast<int>(map_max_y));
  return range;
}

void HexBufferPosition(int16_t x, int16_t y, int32_t& px, int32_t& py) {
  px = hex_pixel(x, y, 0) - (view_left - 1) * column_step;
  py = hex_pixel(x, y, 1) - (view_top - 1) * row_step;
}

void HexPicturePosition(int16_t x, int16_t y, int32_t& px, int32_t& py) {
  px = hex_pixel(x, y, 0) - view_left * column_step;
  py = hex_pixel(x, y, 1) - view_top * row_step;
}

void PicturePointToMapPixel(int32_t px, int32_t py, int32_t& map_px, int32_t& map_py) {
  map_px = px + view_left * column_step;
  map_py = py + view_top * row_step;
}
