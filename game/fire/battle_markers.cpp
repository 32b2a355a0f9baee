#include "game/fire/battle_markers.h"

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "platform/forms/pump.h"
#include "platform/runtime/random.h"

VbTable<int16_t> map_markers;

namespace {
// The wreck kind that stands for "any of the wreck pictures".
constexpr int kAnyWreck = 240;
// The colours of the four explosion families, brightest first (0x00BBGGRR).
constexpr int32_t kExplosionColours[4][2] = {
    {0x0000FFFF, 0x000080FF}, {0x00FFFFFF, 0x000000FF}, {0x0080FFFF, 0x00004080}, {0x00C0C0C0, 0x00404040}};
}  // namespace

// STAND-IN: the fire results bring the marker list with its own bounds; this body adds the row as the
// fire promises it.
void AddBattleMarker(int16_t kind, int16_t x, int16_t y) {
  if (map_markers.Dimensions() != 2 || map_markers.Upper(1) < 2) map_markers.Redim(2, 0);
  const int count = map_markers(0, 0);
  for (int i = 1; i <= count && i <= map_markers.Upper(2); ++i)
    if (map_markers(1, i) == x && map_markers(2, i) == y && map_markers(0, i) / 10 == kind / 10) return;
  if (kind == kAnyWreck) kind = static_cast<int16_t>(6 * Rnd());
  const int row = count + 1;
  if (row > map_markers.Upper(2)) map_markers.RedimPreserve(2, row);
  map_markers(0, row) = kind;
  map_markers(1, row) = x;
  map_markers(2, row) = y;
  map_markers(0, 0) = static_cast<int16_t>(row);
}

// STAND-IN: the fire results bring their own explosion of type-10 scenarios; this body draws the
// circles the fire promises.
void DrawExplosionEffect(int16_t x, int16_t y) {
  if (hex_pixel.empty() || x < 0 || y < 0 || x > hex_pixel.Upper(1) || y > hex_pixel.Upper(2)) return;
  PictureBox& picture = *Form1->Picture1;
  const int family = static_cast<int>(4 * Rnd() + 1) - 1;
  int32_t px = 0, py = 0;
  HexPicturePosition(x, y, px, py);
  const float cx = static_cast<float>(px + hex_width / 2), cy = static_cast<float>(py + hex_height / 2);
  const int kept_style = picture.FillStyle();
  const int32_t kept_colour = picture.FillColor();
  for (int i = 1; i <= 5; ++i) {
    const int32_t colour = kExplosionColours[family][i % 2];
    picture.SetFillStyle(0);
    picture.SetFillColor(colour);
    picture.Circle(cx, cy, static_cast<float>(3 * i + static_cast<int>(4 * Rnd())), colour);
    picture.Refresh();
    PauseMilliseconds(static_cast<int16_t>(10 * i + 50));
    DoEvents();
  }
  picture.SetFillStyle(kept_style);
  picture.SetFillColor(kept_colour);
  Form1->BlitPic1();
}
