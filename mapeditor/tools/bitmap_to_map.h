#pragma once
// The bitmap-to-map conversion's rules: a picture of W x H pixels stands for a map of columns 0..W and
// rows 0..H, pixel (x, y) for hex (x + 1, y + 1); a click on a colour gives every hex of that colour the
// terrain (and a tile) of the current tile and repaints its pixels in the terrain's colour.

#include <cstdint>
#include <functional>

#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/pixel_buffer.h"

// The colour (0x00BBGGRR) the conversion paints a hex of terrain kind `kind` with: the terrain table's
// red, green and blue, each taken as a byte; black for a kind the table does not have.
int32_t ConversionTerrainColour(int kind);
// True when the converted marks, the picture's pixels and the open map still belong to one conversion
// (marks (0..W, 0..H) for W x H pixels, a map of columns 0..W and rows 0..H), so every pixel's hex is
// on the map.
bool ConversionFitsMap(const PixelBuffer& pixels, const ConvertedPixels& converted);
// The colour conversion click at pixel (px, py) of a conversion that fits the map, with t the terrain of
// current_tile: a pixel converted before gets t and its colour again (its hex keeps its tile); a pixel
// already of t's colour changes nothing; any other colour is painted wherever it is in the picture,
// column by column (`column_done`(x) after each column): its pixels take t's colour, their hexes
// terrain t and current_tile (a random tile of t drawn first for each hex, unless t is 0, 1 or 5), and
// their marks 1. Hexsides, levels and control stay. Returns the number of pixels painted.
int RecolourClick(PixelBuffer& pixels, ConvertedPixels& converted, int px, int py,
                  const std::function<void(int)>& column_done);
// Centres the main map on hex (x, y), redraws it and marks the hex until the next redraw.
void CentreMainMapOnHex(int16_t x, int16_t y);
