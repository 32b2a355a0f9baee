#pragma once
// Drawing one hex of the map into the back buffers, layer by layer: terrain tile, contours, wrecks,
// control flags and objectives, railways, then what the side to move may see of the units there (the
// stacks with their icons and strength counter, leader marks, the partly seen air stack), the selection
// frame and the status mark. Every picture is cut from a sheet loaded at start-up and laid over the
// buffer through a mask, so each hex changes only the pixels of its own shapes.

#include <cstdint>

#include "game/mapview/map_view.h"

// What `PrintHex` draws the terrain tile into.
namespace HexTarget {
enum : int16_t {
  normal = 0,  // the normal buffer: light where the side to move sees the hex, dark elsewhere
  range = 1,   // the movement-range view, drawn as PrintRangeHex draws it
};
}

// Draws hex (x, y): for the normal target the tile into the normal buffer, contours and wrecks into both
// buffers, every other layer into draw_dc; for the range target the hex of the movement-range view
// (PrintRangeHex); any other target draws no tile, the rest as for the normal one. A hex off the map
// draws nothing.
void PrintHex(int16_t x, int16_t y, int16_t z);

// Draws hex (x, y) of the movement-range view, every layer into the movement-range buffer (contours and
// wrecks into both): the tile by reach, an aircraft that has fired counting its whole move rate on the
// way out; ground held by a nation not allied with the current unit flagged; objective flags also on a
// destroyed hex; no leader or status marks; the frame on the current unit's hex even while the computer
// plays. A hex off the map draws nothing.
void PrintRangeHex(int16_t x, int16_t y);
// Column `column` of the marker sheet, masked onto `target` with the hex cell's top-left at (px, py);
// nothing for a column past the sheet. Column 7 is the blue hex marker.
void DrawHexMarker(Surface& target, int px, int py, int column);
inline constexpr int kBlueHexMarker = 7;

// Draws every hex of `range`, columns in the outer loop, with its tile into the buffer of target z;
// draw_dc is set to that buffer first.
void DrawHexes(const HexRange& range, int16_t z);

// A rectangle of the back buffers in pixels, its right and bottom edges excluded.
struct BufferArea {
  int left = 0;    // first column of pixels
  int top = 0;     // first row of pixels
  int right = 0;   // the column of pixels past the last
  int bottom = 0;  // the row of pixels past the last
};
// Where drawing a hex may paint, relative to its cell's top-left corner: the cell, the icon cell, the air
// icons raised over a ground stack and the flag at its offset.
BufferArea HexPaintArea();
// Draws into the buffer shown (nothing when neither is) every hex of `range` whose paint reaches into
// `within`, each as the full redraw draws it, columns in the outer loop: the one drawing of the view
// that the full redraw and every partial redraw share, so that both show one picture.
void DrawViewHexes(const HexRange& range, const BufferArea& within);
// Draws `area` of the buffer shown exactly as a full redraw of the view draws it: the area cleared to
// black, then every visible hex whose paint reaches into it, in the full redraw's order; what those hexes
// paint beyond the area is put back as it was.
void RedrawViewArea(BufferArea area);

// What the side to move sees of hex (x, y) in a sight layer: 0 unseen, 1 seen, 2 in sight but its
// units hidden by hindering terrain (layer 1 what the side sees now, layer 0 the move executor's copy).
uint8_t SightOfHex(int layer, int16_t x, int16_t y);
// What a hex shows of its units.
enum class UnitView {
  kNothing,        // the drawing stops before the units: no stack, frame or mark
  kStacks,         // the stacks with counters and marks, then the leader marks
  kPartlySeenAir,  // the air stack as a silhouette with a plain counter; ground units hidden
  kFramesOnly,     // no unit layer, but the selection frame and the status mark
};
// The sight gate: what a hex shows by its sight values (now and the copy), the computer flag of the
// side to move and whether its air and (visible) ground stacks hold units.
UnitView UnitViewOfHex(int seen_now, int seen_copy, int computer, bool has_air, bool has_ground);
