#pragma once
// The map editor's hex geometry: flat-topped hexes in columns, every even column half a row lower.
// The pixel origin of a hex, the hex under a map pixel, neighbours, distances, and the table of
// every hex's pixel origin that drawing reads instead of computing.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Pixel sizes, set once at start-up from \data\hex_info.txt (defaults in brackets).
extern int16_t ed_hex_width;     // width of a hex cell and of one tile of the sheet (60)
extern int16_t ed_hex_height;    // height of a hex cell and of one tile (50)
extern int16_t ed_hex_top_edge;  // length of the flat top and bottom edge (30)
extern int16_t ed_point_offset;  // width of each pointed side: Int((width - top edge) / 2) (15)
extern int16_t ed_column_step;   // across from one column to the next: top edge + point offset (45)
extern int16_t ed_row_step;      // down from one row to the next: the cell's height (50)
// Where a hex's flag sits inside its cell, from \flags.xy (20 and 30).
extern uint8_t ed_flag_offset_x;
extern uint8_t ed_flag_offset_y;

// Pixel origin of every hex: (column, row, 0) its x and (column, row, 1) its y in map pixels.
extern VbTable<int32_t> ed_hex_pixel;

// Sets the geometry from a cell size and top edge (the two derived steps follow).
void SetHexGeometry(int hex_width, int hex_height, int top_edge);
// The pixel origin of a hex's cell in map pixel space; any column and row give a result.
void HexToPixel(int16_t column, int16_t row, int32_t& x, int32_t& y);
// Re-dimensions ed_hex_pixel to the current map size and fills every entry.
void BuildHexPixelTable();
// The hex whose column strip and row band hold a map pixel, always inside the map (Form1.pixel_hex).
void pixel_hex(int px, int py, int16_t& column, int16_t& row);
// The step from a hex to its neighbour toward HexDirection 1 (SE), 2 (S), 3 (SW), 4 (NW), 5 (N), 6 (NE):
// kNeighbourSteps[0] for a hex of an even column, [1] for an odd one (every even column sits half a row
// lower). The floods over the whole map step with it instead of calling StepToNeighbourHex.
struct NeighbourStep {
  int dx, dy;
};
inline constexpr NeighbourStep kNeighbourSteps[2][6] = {
    {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}},
    {{1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}},
};
// Moves (x, y) to its neighbour toward HexDirection `direction` (1 SE .. 6 NE); any other value
// leaves it. Not clamped: callers test the result against the map before reading its cells.
void StepToNeighbourHex(int16_t& x, int16_t& y, int16_t direction);
// The distance in hexes between two hexes.
void DistanceInHexes(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t& distance);
// True when the hex lies on the map.
bool HexOnMap(int x, int y);
