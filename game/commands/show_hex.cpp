#include "game/commands/show_hex.h"

#include "game/commands/main_map_window.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"

// STAND-IN: the map command interface shows a hex on both maps; until then the hex is drawn again into
// the buffer shown and the map picture is refreshed.
void ShowHexOnMaps(int16_t x, int16_t y) {
  if (!Form1.Loaded() || !BackBuffersExist()) return;
  Surface* const kept = draw_dc;
  draw_dc = show_range_buffer == -1 ? &range_buffer_dc : &map_buffer_dc;
  PrintHex(x, y, show_range_buffer == -1 ? HexTarget::range : HexTarget::normal);
  draw_dc = kept;
  Form1->BlitPic1();
}
