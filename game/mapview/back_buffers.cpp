// The main map window's procedures of the map view that draw: preparing the view for a map, the full
// redraw, the copy to the map picture, drawing one hex, and the one-step scrolls that shift a buffer
// instead of redrawing it and show what the full redraw would.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/mapview/markers.h"
#include "game/mapview/strategic_view_window.h"
#include "game/mapview/view_redraws.h"
#include "platform/draw/blit.h"
#include "platform/forms/area_refresh.h"

void MainMapWindow::LoadMapGraphics() {
  // A world's view holds what its window of sectors can.
  PlaceMapPicture(Picture1->Left(), Picture1->Top(), Picture1->Width(), Picture1->Height());
  SetViewSize(Picture1->ScaleWidth(), Picture1->ScaleHeight());
  SizeBackBuffers();
  Picture1->Cls();
  view_left = FirstShownPlace(HorizontalScrollRange(scroll_min));
  view_top = FirstShownPlace(VerticalScrollRange(scroll_min));
  BitBlt(map_buffer_dc, 0, 0, buffer_width, buffer_height, map_buffer_dc, 0, 0, BLACKNESS);
  DrawHexes(VisibleHexRange(), HexTarget::normal);
  Picture2->Move(Picture2->Left(), Picture2->Top(), std::max<int>(map_max_x, 1), std::max<int>(map_max_y, 1));
  LoadStrategicMap();
  SetViewSize(Picture1->ScaleWidth(), Picture1->ScaleHeight());
  SetScrollRange(*HScroll1, HorizontalScrollRange(scroll_min), view_left);
  SetScrollRange(*VScroll1, VerticalScrollRange(scroll_min), view_top);
  if (hex_outlines_on == -1) ShowHexOutlines();
  BlitPic1();
}

void MainMapWindow::RedrawBuffers() {
  // A unit index that no longer exists must not reach the hex layers.
  if (cur_unit < 0 || cur_unit > unit_count) cur_unit = 0;
  if (FullRedrawHeld()) return;
  if (Surface* shown = ShownBuffer()) {
    BitBlt(*shown, 0, 0, buffer_width, buffer_height, *shown, 0, 0, BLACKNESS);
    DrawViewHexes(VisibleHexRange(), {0, 0, buffer_width, buffer_height});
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

namespace {

int full_redraw_holds = 0;
// The buffers whose full redraw a hold kept back.
bool normal_view_held = false, range_view_held = false;

}  // namespace

HeldFullRedraws::HeldFullRedraws() : repaints_held_(InstantMode()) {
  ++full_redraw_holds;
  if (repaints_held_) HoldRepaints();
}

HeldFullRedraws::~HeldFullRedraws() {
  if (repaints_held_) ReleaseRepaints();
  if (--full_redraw_holds > 0) return;
  const bool normal = std::exchange(normal_view_held, false), range = std::exchange(range_view_held, false);
  if (!Form1.Loaded() || (!normal && !range)) return;
  // The redraw keeps a current unit that is out of range out of the hex layers; the game's own value is
  // the game's, kept whatever the picture drew.
  const int16_t shown = show_range_buffer, unit = cur_unit;
  const bool other = shown == 0 ? range : normal;
  if (other && (shown == 0 || shown == -1)) {
    show_range_buffer = shown == 0 ? -1 : 0;
    Form1->RedrawBuffers();
    show_range_buffer = shown;
  }
  Form1->RedrawBuffers();
  cur_unit = unit;
}

namespace {

// True when a full redraw of the buffer shown is held: drawing a part of it first is wasted.
bool ShownRedrawHeld() {
  return full_redraw_holds > 0 && (show_range_buffer == -1 ? range_view_held : normal_view_held);
}

}  // namespace

bool FullRedrawHeld() {
  if (full_redraw_holds == 0 || !InstantMode()) return false;
  (show_range_buffer == -1 ? range_view_held : normal_view_held) = true;
  return true;
}

namespace {

// Draws again, as a full redraw would, the part of the buffer shown that the hexes within `reach`
// columns and rows of hex (x, y) paint, and copies the view to the map picture; nothing when none of
// them is in view.
void RedrawHexesAround(int16_t x, int16_t y, int reach) {
  const HexRange view = VisibleHexRange();
  const int first_column = std::max<int>(x - reach, view.first_column);
  const int last_column = std::min<int>(x + reach, view.last_column);
  const int first_row = std::max<int>(y - reach, view.first_row);
  const int last_row = std::min<int>(y + reach, view.last_row);
  // Out of view a hex paints nothing the full redraw keeps.
  if (first_column > last_column || first_row > last_row) return;
  if (cur_unit < 0 || cur_unit > unit_count) cur_unit = 0;
  if (ShownRedrawHeld()) return;
  const BufferArea paint = HexPaintArea();
  BufferArea area{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int cx = first_column; cx <= last_column; ++cx)
    for (int cy = first_row; cy <= last_row; ++cy) {
      int32_t px = 0, py = 0;
      HexBufferPosition(static_cast<int16_t>(cx), static_cast<int16_t>(cy), px, py);
      area.left = std::min(area.left, px + paint.left), area.top = std::min(area.top, py + paint.top);
      area.right = std::max(area.right, px + paint.right), area.bottom = std::max(area.bottom, py + paint.bottom);
    }
  RedrawViewArea(area);
  Form1->BlitPic1();
  Form1->Label9->Refresh();
}

}  // namespace

void RedrawHex(int16_t x, int16_t y) { RedrawHexesAround(x, y, 0); }

void RedrawHexAndNeighbours(int16_t x, int16_t y) { RedrawHexesAround(x, y, 1); }

void MainMapWindow::Print_hex(int16_t x, int16_t y, int16_t z) { PrintHex(x, y, z); }

void MainMapWindow::Print_Hex2(int16_t x, int16_t y) { PrintRangeHex(x, y); }

namespace {

// Shifts the buffer shown as the view moved by `columns` columns (east when above 0) or `rows` rows
// (south when above 0), one of them 0, then draws anew, as a full redraw draws them, the parts the shift
// left out of date: the strip it uncovered, and the paint of the columns or rows that came into view and
// of those that left it. Hex cells overlap their neighbours, so those reach into the pixels beside them;
// where two overlap the full redraw's order decides which shows.
void StepShownBuffer(int columns, int rows) {
  Surface* shown = ShownBuffer();
  if (shown == nullptr) return;
  const int dx = -columns * column_step, dy = -rows * row_step;
  BitBlt(*shown, std::max(dx, 0), std::max(dy, 0), buffer_width - std::abs(dx), buffer_height - std::abs(dy), *shown,
         std::max(-dx, 0), std::max(-dy, 0), SRCCOPY);

  // The parts, as spans of pixels across the step (columns of pixels for a sideways step, rows else).
  const bool sideways = columns != 0;
  const int length = sideways ? buffer_width : buffer_height, shift = sideways ? dx : dy;
  std::vector<std::pair<int, int>> spans{shift > 0 ? std::pair{0, shift} : std::pair{length + shift, length}};
  const HexRange now = VisibleHexRange(), before = HexRangeOfView(view_left - columns, view_top - rows);
  const BufferArea paint = HexPaintArea();
  const int first =
      sideways ? std::min(now.first_column, before.first_column) : std::min(now.first_row, before.first_row);
  const int last = sideways ? std::max(now.last_column, before.last_column) : std::max(now.last_row, before.last_row);
  for (int line = first; line <= last; ++line) {
    const bool in_now = sideways ? line >= now.first_column && line <= now.last_column
                                 : line >= now.first_row && line <= now.last_row;
    const bool in_before = sideways ? line >= before.first_column && line <= before.last_column
                                    : line >= before.first_row && line <= before.last_row;
    if (in_now == in_before) continue;
    // A column's cells share one left edge; a row's stand half a row lower in the even columns.
    if (sideways) {
      const int px = (line - (view_left - 1)) * column_step;
      spans.emplace_back(px + paint.left, px + paint.right);
    } else {
      const int py = (line - (view_top - 1)) * row_step;
      spans.emplace_back(py + paint.top, py + row_step / 2 + paint.bottom);
    }
  }
  // Overlapping spans are drawn once.
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& span : spans) {
    if (!merged.empty() && span.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  }
  for (const auto& [from, to] : merged)
    RedrawViewArea(sideways ? BufferArea{from, 0, to, buffer_height} : BufferArea{0, from, buffer_width, to});
}

}  // namespace

bool ShiftShownBuffer(int16_t left, int16_t top) {
  const int columns = view_left - left, rows = view_top - top;
  // A move past half the view, or across and down at once, would draw about as many hexes as it keeps.
  if ((columns != 0 && rows != 0) || std::abs(columns) * column_step * 2 >= buffer_width ||
      std::abs(rows) * row_step * 2 >= buffer_height)
    return false;
  if (cur_unit < 0 || cur_unit > unit_count) cur_unit = 0;
  if (ShownRedrawHeld()) return true;
  if (columns != 0 || rows != 0) StepShownBuffer(columns, rows);
  return true;
}

void MainMapWindow::ScrollLeft() { StepShownBuffer(-1, 0); }

void MainMapWindow::ScrollRight() { StepShownBuffer(1, 0); }

void MainMapWindow::ScrollUp() { StepShownBuffer(0, -1); }

void MainMapWindow::ScrollDown() { StepShownBuffer(0, 1); }
