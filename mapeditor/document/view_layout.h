#pragma once
// The main view onto the map: which hexes the map picture shows, and the scroll bar ranges.

#include <cstdint>

// First visible column and row.
extern int32_t ed_view_left;
extern int32_t ed_view_top;
// Visible columns and rows: the picture's width \ ed_column_step - 1 and height \ ed_row_step - 1.
extern int16_t ed_view_columns;
extern int16_t ed_view_rows;
// The map picture's inner size in pixels.
extern int32_t ed_view_width_px;
extern int32_t ed_view_height_px;
// ed_map_max_x - ed_view_columns and ed_map_max_y - ed_view_rows: how far the view can scroll.
extern int16_t scroll_max_col;
extern int16_t scroll_max_row;
// -1 while the view is centred on a hex, so the scroll bars' change handlers only copy the buffer.
extern int16_t scroll_redraw_off;

// Recomputes scroll_max_col and scroll_max_row for the map size and sets the scroll bars' maxima
// (never below 0: a map smaller than the view does not scroll). Values and steps stay.
void UpdateScrollLimits();
// UpdateScrollLimits for a map of another size or a view laid out anew, then the view's origin kept
// within the bars' new ranges and the bars set to it, without their handlers redrawing the view.
void FitScrollBarsToTheMap();
