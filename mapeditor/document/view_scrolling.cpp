// The main window's view as the window and the scroll bars move it: the layout when the window is
// maximised, one-column and one-row scrolls of the back buffer, full redraws for longer moves, and
// centring on a hex.

#include <algorithm>
#include <cstdlib>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_drawing.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"

void MapEditorWindow::Form_Resize() {
  // In the normal state the layout made at start-up stays; a maximised window is laid out anew.
  if (ScaleWidth() == 0 || WindowState() == vbNormal || max_tile < 0) return;
  const int16_t redraw_before = scroll_redraw_off;
  scroll_redraw_off = -1;  // the bars' new ranges must not scroll the view while it is being laid out
  LayOutView(true);
  LayOutBoxes();
  // The buffer follows the view, so a larger view is drawn whole; the bars follow the map, and the
  // view starts where they can show it.
  SizeBackBuffer();
  FitScrollBarsToTheMap();
  scroll_redraw_off = redraw_before;
  RedrawBuffers();
  // The tile sheet shown at start-up stands over the view once the view has its place on the screen, and
  // follows a new layout until it is moved or resized.
  if (Form2.Loaded() && Form2->AwaitsPlaceOverMapView()) Form2->PlaceOverMapView();
}

namespace {

// A scroll bar's change: one step forward or back shifts the buffer, a longer move redraws it all (an
// unchanged value does neither); the buffer is then shown. While a hex is being centred the origin is
// the centring's to set, and the handler only shows the buffer.
void FollowScrollBar(MapEditorWindow& window, const ScrollBar& bar, int32_t& origin,
                     void (MapEditorWindow::*step_forward)(), void (MapEditorWindow::*step_back)()) {
  if (scroll_redraw_off == 0) {
    const int value = bar.Value(), old = origin;
    origin = value;
    if (value == old + 1) (window.*step_forward)();
    if (old - value == 1) (window.*step_back)();
    if (std::abs(old - value) > 1) window.RedrawBuffers();
  }
  window.BlitPic1();
}

}  // namespace

void MapEditorWindow::HScroll1_Change() {
  FollowScrollBar(*this, *HScroll1, ed_view_left, &MapEditorWindow::ScrollRight, &MapEditorWindow::ScrollLeft);
}

void MapEditorWindow::VScroll1_Change() {
  FollowScrollBar(*this, *VScroll1, ed_view_top, &MapEditorWindow::ScrollDown, &MapEditorWindow::ScrollUp);
}

void MapEditorWindow::ScrollRight() {
  BitBlt(ed_buffer_dc, 0, 0, ed_buffer_width - ed_column_step, ed_buffer_height, ed_buffer_dc, ed_column_step, 0,
         SRCCOPY);
  const int x = std::min<int>(ed_map_max_x, ed_view_left + ed_view_columns + 1);
  const int last_row = std::min<int>(ed_map_max_y, ed_view_top + ed_view_rows + 1);
  for (int y = ed_view_top; y <= last_row; ++y) Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
}

void MapEditorWindow::ScrollLeft() {
  BitBlt(ed_buffer_dc, ed_column_step, 0, ed_buffer_width - ed_column_step, ed_buffer_height, ed_buffer_dc, 0, 0,
         SRCCOPY);
  const int last_row = std::min<int>(ed_map_max_y, ed_view_top + ed_view_rows + 1);
  for (int y = ed_view_top; y <= last_row; ++y)
    Print_hex(static_cast<int16_t>(ed_view_left), static_cast<int16_t>(y), 1);
}

void MapEditorWindow::ScrollDown() {
  BitBlt(ed_buffer_dc, 0, 0, ed_buffer_width, ed_buffer_height - ed_row_step, ed_buffer_dc, 0, ed_row_step, SRCCOPY);
  const int y = std::min<int>(ed_map_max_y, ed_view_top + ed_view_rows + 1);
  const int last_column = std::min<int>(ed_map_max_x, ed_view_left + ed_view_columns + 1);
  for (int x = ed_view_left; x <= last_column; ++x) Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
}

void MapEditorWindow::ScrollUp() {
  BitBlt(ed_buffer_dc, 0, ed_row_step, ed_buffer_width, ed_buffer_height - ed_row_step, ed_buffer_dc, 0, 0, SRCCOPY);
  const int last_column = std::min<int>(ed_map_max_x, ed_view_left + ed_view_columns + 1);
  for (int x = ed_view_left; x <= last_column; ++x)
    Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(ed_view_top), 1);
}

void MapEditorWindow::Center_Hex(int16_t x, int16_t y) {
  scroll_redraw_off = -1;
  const int centre_x = ed_view_left + ed_view_columns / 2, centre_y = ed_view_top + ed_view_rows / 2;
  if (std::abs(x - centre_x) > ed_view_columns / 4) {
    ed_view_left = std::clamp(x - ed_view_columns / 2, HScroll1->Min(), std::max(HScroll1->Min(), HScroll1->Max()));
    if (HScroll1->Value() != ed_view_left) HScroll1->SetValue(ed_view_left);
  }
  if (std::abs(y - centre_y) > ed_view_rows / 4) {
    ed_view_top = std::clamp(y - ed_view_rows / 2, VScroll1->Min(), std::max(VScroll1->Min(), VScroll1->Max()));
    if (VScroll1->Value() != ed_view_top) VScroll1->SetValue(ed_view_top);
  }
  ed_view_left = HScroll1->Value();
  ed_view_top = VScroll1->Value();
  scroll_redraw_off = 0;
}
