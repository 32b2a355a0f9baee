#pragma once
// Hex geometry of the map view: the one pixel grid every picture of the map is laid out on. Each hex
// owns a cell of hex_width x hex_height pixels whose top-left corner is its pixel origin; columns lie
// column_step apart and every even column half a row lower, so the cells of neighbouring columns overlap
// where the slanted sides of two hexes meet.

#include <cstdint>
#include <string>

// Pixels per column on the strategic picture (set with the strategic map).
extern float zoom_column_step;
// Pixels per row on the strategic picture.
extern float zoom_row_step;
// Width read last from a bitmap file's header.
extern int32_t bitmap_width;
// Height read last from a bitmap file's header.
extern int32_t bitmap_height;

// px, py := the pixel origin of hex (x, y) at normal scale; any column and row give a position.
void HexToPixel(int16_t x, int16_t y, int32_t& px, int32_t& py);
// px, py := the pixel origin of hex (x, y) on the strategic picture.
void HexToPixelZoomed(int16_t x, int16_t y, int32_t& px, int32_t& py);
// x, y := the hex whose box holds the map pixel (px, py) (the view's scroll already added), clamped to
// the map: a rectangle test of column strips and row boxes, not an exact hexagon test.
void PixelToHex(int32_t px, int32_t py, int16_t& x, int16_t& y);
// Re-creates `hex_pixel` for the loaded map and fills in every hex's pixel origin.
void BuildHexPixelTable();
// Reads the header of the bitmap file at `path` into bitmap_width and bitmap_height and sets
// dialog_kind to the number of whole tile rows of the picture (its height \ hex_height). A missing or
// short file leaves both sizes and the row count 0 and returns a message naming the file; else "".
std::string ReadBitmapSize(const std::string& path);
