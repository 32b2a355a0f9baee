#pragma once
// The pictures the map view is drawn from and its back buffer: every visible hex, with a margin, is
// drawn into the buffer layer by layer (black hex, tile, outline, flags and objective marks, road and
// railway pieces, markers), and the buffer is copied into the map picture.

#include <cstdint>

#include "platform/draw/surface.h"

// The hex mask: ANDed onto the buffer to black out a hex's shape before its tile is painted.
extern Surface blackhex_dc;
// The hex outline picture and its mask.
extern Surface hexp_dc;
extern Surface hexm_dc;
// The marker frames, one hex cell each (5 primary objective, 8 oil resource; the highlight marker at
// x = 420), and their masks.
extern Surface fx2_dc;
extern Surface fx2m_dc;
// Road side pieces toward HexDirection d at x = (d - 1) x ed_hex_width, and their masks.
extern Surface roads_dc;
extern Surface roadsm_dc;
// Railway side pieces, laid out as the road pieces, and their masks.
extern Surface rr_dc;
extern Surface rrm_dc;
// The back buffer: buffer pixel (0, 0) is map pixel (ed_column_step x (ed_view_left - 1),
// ed_row_step x (ed_view_top - 1)).
extern Surface ed_buffer_dc;
extern int32_t ed_buffer_width;
extern int32_t ed_buffer_height;

// Where the highlight marker lies on the marker strip, whatever the cell width.
inline constexpr int kHighlightMarkerX = 420;

// Blacks out the hex shape at (x, y) of `target` and paints tile `tile` of the tile sheet into it; a
// tile off the sheet (a map made with a larger one) leaves the hex black. Touching the sheet loads the
// tile sheet window, hidden.
void PaintHexTile(Surface& target, int x, int y, int tile);
// Loads the nine pictures from the bmp folder; the nations' flag strips are built among them. A
// missing mask lets everything beneath show and a missing picture adds nothing.
void LoadEditorBitmaps();
// Makes the back buffer for the view's size, draws the visible hexes into it and shows it.
void CreateBackBuffer();
// Makes the back buffer (black) for the view's size as it is now, without drawing.
void SizeBackBuffer();
// Releases every picture and the back buffer, when the editor closes.
void DeleteEditorBitmaps();
