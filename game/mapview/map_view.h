#pragma once
// The map view's state: the two back buffers every hex is drawn into, the buffer shown, and the
// visible window of the map (first visible column and row, visible column and row counts); with the
// arithmetic of that window, shared by the full redraw, the one-step scrolls and the scroll bars.
//
// Buffer layout: a hex (x, y) is drawn into a buffer at its pixel origin less (view_left - 1) columns
// and (view_top - 1) rows, so column view_left - 1 and row view_top - 1 lie in a one-step margin at the
// buffer's left and top; the map picture shows the buffer from (column_step, row_step) onward.

#include <cstdint>

#include "platform/draw/surface.h"

// ---- Back buffers -----------------------------------------------------------------------------------

// The normal buffer: the map as the side to move sees it.
extern Surface map_buffer_dc;
// The movement-range buffer: the reach of a picked-up unit lit, the rest dark.
extern Surface range_buffer_dc;
// The buffer the unit and marker layers of a hex drawing go into; set by every caller of Print_hex.
extern Surface* draw_dc;
// The buffer shown: -1 the movement-range buffer, 0 the normal buffer.
extern int16_t show_range_buffer;
// Width of both buffers in pixels.
extern int32_t buffer_width;
// Height of both buffers in pixels.
extern int32_t buffer_height;
// The range view lights the hexes whose `maze` value lies from 1 to range_limit.
extern int16_t range_limit;
// 1 draws terrain, contours, wrecks, flags and railways only: no units, marks or frames.
extern int16_t terrain_only;
// The unit filter shared by the strategic map's marks and the unit cycling (0 every unit, 100 core
// units, 300 + c units of class c, 320 leaders, 400 air units, 600 one commander's units).
extern int16_t display_filter;

// ---- The visible window ------------------------------------------------------------------------------

// Width of the map picture in pixels.
extern int32_t view_width_px;
// Height of the map picture in pixels.
extern int32_t view_height_px;
// Visible columns counted by the view: view_width_px \ column_step - 1.
extern int16_t view_columns;
// Visible rows counted by the view: view_height_px \ row_step - 1.
extern int16_t view_rows;
// First visible column: the horizontal scroll bar's value.
extern int16_t view_left;
// First visible row: the vertical scroll bar's value.
extern int16_t view_top;
// While -1 the scroll bars' change handlers move view_left and view_top and draw nothing.
extern int16_t scroll_hold;
// -1 while the pointer holds the map scrolling at a screen edge.
extern int16_t edge_scrolling;
// Distance in pixels from the screen edge at which the map scrolls.
extern int16_t edge_scroll_margin;

// The hexes a full redraw draws: columns and rows of the visible window with a one-hex margin, cut
// at the map's edges.
struct HexRange {
  int first_column = 0;  // leftmost column drawn
  int last_column = -1;  // rightmost column drawn
  int first_row = 0;     // top row drawn
  int last_row = -1;     // bottom row drawn
};

// Sets the picture's size in pixels and the visible column and row counts that follow from it.
void SetViewSize(int32_t width_px, int32_t height_px);
// The buffer width for the visible columns: one cell plus view_columns + 2 column steps.
int32_t BufferWidthFor(int view_columns);
// The buffer height for the visible rows: view_rows + 1 row steps plus two and a half cells.
int32_t BufferHeightFor(int view_rows);
// Sizes both buffers for the visible window and clears them to black, creating them the first time.
void SizeBackBuffers();
// True once the back buffers exist (they are made by the first map window of a run).
bool BackBuffersExist();
// Deletes both back buffers, as the start window's Quit does.
void DeleteBackBuffers();
// The buffer shown (by show_range_buffer), or null for any other value.
Surface* ShownBuffer();

// The least and the greatest value of a map scroll bar.
struct ScrollRange {
  int min = 0;  // the bar's minimum
  int max = 1;  // the bar's maximum
};
// The width of the drawn map in pixels, from the left edge of column 0 to the right edge of the last.
int32_t MapPixelWidth();
// The height of the drawn map in pixels, from the top of row 0 to the foot of the lowest last hex.
int32_t MapPixelHeight();
// The first visible column or row a newly shown map starts from within a bar's range: the second, the
// first serving as a margin, unless the range holds no other (a map the view shows whole).
int16_t FirstShownPlace(const ScrollRange& range);
// True when a map scroll bar reaching its end moves the loaded window of a sectored world along:
// east-west (`horizontal`) always, north-south when the world has more than one band of windows.
bool WindowMovesAlong(bool horizontal);
// The horizontal scroll bar's range: from `least` to map_max_x - view_columns - 1, at least 1 more; none
// beyond `least` where the view shows the whole map across from its first column; on a sectored world
// wide enough that a step onto either end can move the window a sector and keep the view inside the bar.
ScrollRange HorizontalScrollRange(int least);
// The vertical scroll bar's range: from `least` to map_max_y - view_rows, as the horizontal one; none
// beyond `least` where the view shows the whole map down from its first row.
ScrollRange VerticalScrollRange(int least);
// The hexes to draw for the current view_left and view_top.
HexRange VisibleHexRange();
// The hexes to draw for a view whose first visible column is `left` and first visible row `top`.
HexRange HexRangeOfView(int left, int top);
// px, py := where hex (x, y) lies in a back buffer for the current view.
void HexBufferPosition(int16_t x, int16_t y, int32_t& px, int32_t& py);
// px, py := where hex (x, y) lies on the map picture for the current view.
void HexPicturePosition(int16_t x, int16_t y, int32_t& px, int32_t& py);
// Map pixel under a point of the map picture: the view's scroll added.
void PicturePointToMapPixel(int32_t px, int32_t py, int32_t& map_px, int32_t& map_py);
