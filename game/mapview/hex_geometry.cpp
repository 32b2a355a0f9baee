#include "game/mapview/hex_geometry.h"

#include "game/data/hex_info_file.h"
#include "game/data/tables.h"

// STAND-IN: the map view's geometry fills the table through HexToPixel; until then the same origins
// are computed here: columns column_step apart, every even column half a row lower.
void BuildHexPixelTable() {
  hex_pixel.Redim(map_max_x, map_max_y, 1);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      hex_pixel(x, y, 0) = x * column_step;
      hex_pixel(x, y, 1) = y * row_step + (x % 2 == 0 ? row_step / 2 : 0);
    }
}
