/*
 * Turns a click on a picture's pixel into terrain and tiles on the open map. The caller checks
 * first that picture, marks and map match in size, because the recolouring indexes all three
 * without bounds checks of its own. Hex indices are one higher than pixel indices, so column 0 and
 * row 0 stay unpainted here.
 */
#include "mapeditor/tools/bitmap_to_map.h"

#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "platform/draw/colour.h"

namespace {

// Clear, sea and city hexes keep the one tile chosen; other kinds draw a random tile of their kind.
bool DrawsRandomTiles(int kind) { return kind > 1 && kind != 5; }

}  // namespace

int32_t ConversionTerrainColour(int kind) {
  if (kind < 0 || kind > ed_terrain_max || kind > ed_terrain_colours.Upper(2)) return 0;
  // The table's rows run blue, green, red, hence the descending indices.
  return RGB(static_cast<uint8_t>(ed_terrain_colours(2, kind)), static_cast<uint8_t>(ed_terrain_colours(1, kind)),
             static_cast<uint8_t>(ed_terrain_colours(0, kind)));
}

// For 200 x 100 pixels the marks must be 201 x 101 and the map must end at (200, 100), the hex of
// pixel (199, 99).
bool ConversionFitsMap(const PixelBuffer& pixels, const ConvertedPixels& converted) {
  return pixels.HasColourChannels() && converted.width == pixels.width + 1 && converted.height == pixels.height + 1 &&
         ed_map_max_x == pixels.width && ed_map_max_y == pixels.height &&
         ed_terrain_map.Upper(1) == pixels.width && ed_terrain_map.Upper(2) == pixels.height;
}

int RecolourClick(PixelBuffer& pixels, ConvertedPixels& converted, int px, int py,
                  const std::function<void(int)>& column_done) {
  // Fixed before the loop, since randomtile may change current_tile while one click paints a
  // single terrain.
  const int kind = TerrainOfTile(current_tile);
  const int32_t terrain_colour = ConversionTerrainColour(kind);
  if (converted(px, py) == 1) {
    ed_terrain_map(px + 1, py + 1, 0) = static_cast<uint8_t>(kind);
    pixels.SetColourAt(px, py, terrain_colour);
    return 1;
  }
  const int32_t clicked = pixels.ColourAt(px, py);
  if (clicked == terrain_colour) return 0;
  int painted = 0;
  // The clicked colour's bytes are compared in place, down each column: most pixels of a large
  // picture are of another colour, and a click may look at millions of them.
  const uint8_t red = static_cast<uint8_t>(RedOf(clicked)), green = static_cast<uint8_t>(GreenOf(clicked)),
                blue = static_cast<uint8_t>(BlueOf(clicked));
  const size_t channels = static_cast<size_t>(pixels.channels), row_bytes = channels * static_cast<size_t>(pixels.width);
  for (int x = 0; x < pixels.width; ++x) {
    // Starts at row 0 of column x; with 3 channels and width 100, row_bytes steps 300 bytes to the
    // next row.
    const uint8_t* pixel = pixels.bytes.data() + channels * static_cast<size_t>(x);
    for (int y = 0; y < pixels.height; ++y, pixel += row_bytes) {
      if (pixel[kRedChannel] != red || pixel[kGreenChannel] != green || pixel[kBlueChannel] != blue) continue;
      pixels.SetColourAt(x, y, terrain_colour);
      ed_terrain_map(x + 1, y + 1, 0) = static_cast<uint8_t>(kind);
      if (DrawsRandomTiles(kind)) randomtile();
      ed_tile_map(x + 1, y + 1) = current_tile;
      converted(x, y) = 1;
      ++painted;
    }
    if (column_done) column_done(x);
  }
  return painted;
}

void CentreMainMapOnHex(int16_t x, int16_t y) {
  if (!HexOnMap(x, y)) return;
  // Centring moves only the view's origin, so the redraw must follow; the mark comes last because
  // a redraw wipes it.
  Form1->Center_Hex(x, y);
  Form1->RedrawBuffers();
  Form1->BlueHex(x, y);
}
