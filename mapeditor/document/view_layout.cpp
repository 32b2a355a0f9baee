#include "mapeditor/document/view_layout.h"

#include <algorithm>

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"

int32_t ed_view_left = 0;
int32_t ed_view_top = 0;
int16_t ed_view_columns = 0;
int16_t ed_view_rows = 0;
int32_t ed_view_width_px = 0;
int32_t ed_view_height_px = 0;
int16_t scroll_max_col = 0;
int16_t scroll_max_row = 0;
int16_t scroll_redraw_off = 0;

void UpdateScrollLimits() {
  // A map narrower or lower than the view does not scroll: its maximum is 0, never negative.
  scroll_max_col = static_cast<int16_t>(std::max(0, ed_map_max_x - ed_view_columns));
  scroll_max_row = static_cast<int16_t>(std::max(0, ed_map_max_y - ed_view_rows));
  Form1->HScroll1->SetMax(scroll_max_col);
  Form1->VScroll1->SetMax(scroll_max_row);
}

void FitScrollBarsToTheMap() {
  const int16_t redraw_before = scroll_redraw_off;
  scroll_redraw_off = -1;
  UpdateScrollLimits();
  // An origin past a bar's new maximum (a map narrower than the view cannot start at column 1 and still
  // show its first column) comes back to it, and the bars show the origin.
  ed_view_left = std::min<int32_t>(ed_view_left, Form1->HScroll1->Max());
  ed_view_top = std::min<int32_t>(ed_view_top, Form1->VScroll1->Max());
  Form1->HScroll1->SetValue(ed_view_left);
  Form1->VScroll1->SetValue(ed_view_top);
  scroll_redraw_off = redraw_before;
}
