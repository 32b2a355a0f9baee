// The main map window's procedures of the map view that draw: preparing the view for a map, the full
// redraw, the copy to the map picture, drawing one hex, and the one-step scrolls that shift a buffer
// instead of redrawing it.

#include <algorithm>
#include <cstdlib>

#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/mapview/markers.h"
#include "game/mapview/strategic_view_window.h"
#include "platform/draw/blit.h"

void MainMapWindow::LoadMapGraphics() {
  SizeBackBuffers();
  Picture1->Cls();
  view_top = 1;
  view_left = 1;
  BitBlt(map_buffer_dc, 0, 0, buffer_width, buffer_height, map_buffer_dc, 0, 0, BLACKNESS);
  DrawHexes(VisibleHexRange(), HexTarget::normal);
  Picture2->Move(Picture2->Left(), Picture2->Top(), std::max<int>(map_max_x, 1), std::max<int>(map_max_y, 1));
  LoadStrategicMap();
  SetViewSize(Picture1->ScaleWidth(), Picture1->ScaleHeight());
  SetScrollRange(*HScroll1, HorizontalScrollMax(), view_left);
  SetScrollRange(*VScroll1, VerticalScrollMax(), view_top);
  if (hex_outlines_on == -1) ShowHexOutlines();
  BlitPic1();
}

void MainMapWindow::RedrawBuffers() {
  // A unit index that no longer exists must not reach the hex layers.
  if (cur_unit < 0 || cur_unit > unit_count) cur_unit = 0;
  if (Surface* shown = ShownBuffer()) {
    BitBlt(*shown, 0, 0, buffer_width, buffer_height, *shown, 0, 0, BLACKNESS);
    DrawHexes(VisibleHexRange(), show_range_buffer == -1 ? HexTarget::range : HexTarget::normal);
  }
  BlitPic1();
  Label9->Refresh();
}

void MainMapWindow::BlitPic1() {
  if (const Surface* shown = ShownBuffer())
    BitBlt(Picture1->Image(), 0, 0, view_width_px, view_height_px, *shown, column_step, row_step, SRCCOPY);
  Picture1->Refresh();
  // The open strategic view follows the main map.
  if (strategic_view_open == -1 && Form18.Loaded()) Form18->Blit18();
}

void MainMapWindow::Print_hex(int16_t x, int16_t y, int16_t z) { PrintHex(x, y, z); }

void MainMapWindow::Print_Hex2(int16_t x, int16_t y) { PrintRangeHex(x, y); }

namespace {

// Draws the hexes of `range` that came into view into the buffer shown.
void DrawExposedHexes(MainMapWindow& window, const HexRange& range) {
  if (show_range_buffer == 0) {
    DrawHexes(range, HexTarget::normal);
    return;
  }
  for (int x = range.first_column; x <= range.last_column; ++x)
    for (int y = range.first_row; y <= range.last_row; ++y)
      window.Print_Hex2(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Shifts the buffer shown by (dx, dy) pixels and draws the hexes that came into view; nothing when
// neither buffer is shown.
void ShiftAndDraw(MainMapWindow& window, int dx, int dy, const HexRange& exposed) {
  Surface* shown = ShownBuffer();
  if (shown == nullptr) return;
  const int width = buffer_width - std::abs(dx), height = buffer_height - std::abs(dy);
  BitBlt(*shown, std::max(dx, 0), std::max(dy, 0), width, height, *shown, std::max(-dx, 0), std::max(-dy, 0),
         SRCCOPY);
  DrawExposedHexes(window, exposed);
}

}  // namespace

// A step whose new column or row lies past the map's edge uncovers a strip that no hex covers, which the
// shift would leave showing the picture's old edge: that step redraws the view whole.
void MainMapWindow::ScrollLeft() {
  if (view_left - 1 < 0) return RedrawBuffers();
  HexRange column = VisibleHexRange();
  column.last_column = column.first_column = view_left - 1;
  ShiftAndDraw(*this, column_step, 0, column);
}

void MainMapWindow::ScrollRight() {
  if (view_left + view_columns + 1 > map_max_x) return RedrawBuffers();
  HexRange column = VisibleHexRange();
  column.first_column = column.last_column = view_left + view_columns + 1;
  ShiftAndDraw(*this, -column_step, 0, column);
}

void MainMapWindow::ScrollUp() {
  if (view_top - 1 < 0) return RedrawBuffers();
  HexRange row = VisibleHexRange();
  row.last_row = row.first_row = view_top - 1;
  ShiftAndDraw(*this, 0, row_step, row);
}

void MainMapWindow::ScrollDown() {
  if (view_top + view_rows + 1 > map_max_y) return RedrawBuffers();
  HexRange row = VisibleHexRange();
  row.first_row = row.last_row = view_top + view_rows + 1;
  ShiftAndDraw(*this, 0, -row_step, row);
}
