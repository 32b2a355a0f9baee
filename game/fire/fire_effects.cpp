/*
 * Turns hexes into places on the main map picture and draws the traces of fire there. Both drawing
 * functions check their hexes against hex_pixel first and draw nothing when one lies outside it.
 * HexCentreOnPicture makes no such check, so its callers must.
 */
#include "game/fire/fire_effects.h"

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "platform/draw/colour.h"
#include "platform/forms/pump.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

// The dimension test comes first, so the bounds are read only from a table of the expected shape.
bool HexHasPixels(int16_t x, int16_t y) {
  return hex_pixel.Dimensions() == 3 && x >= 0 && y >= 0 && x <= hex_pixel.Upper(1) && y <= hex_pixel.Upper(2);
}

// One colour component of ring i: bright for the first ring, darker outward, with a little noise.
int RingComponent(int i) { return static_cast<int>(RoundHalfEven(255 - ((50 * i - 50) + Rnd() * 50))); }

}  // namespace

void HexCentreOnPicture(int16_t x, int16_t y, int32_t& px, int32_t& py) {
  px = hex_pixel(x, y, 0) - view_left * column_step + hex_width / 2;
  py = hex_pixel(x, y, 1) - view_top * row_step + hex_height / 2;
}

void DrawFireLine(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  if (!HexHasPixels(x1, y1) || !HexHasPixels(x2, y2)) return;
  int32_t ax = 0, ay = 0, bx = 0, by = 0;
  HexCentreOnPicture(x1, y1, ax, ay);
  HexCentreOnPicture(x2, y2, bx, by);
  Form1->Picture1->Line(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(bx), static_cast<float>(by), 0);
}

void DrawExplosionEffect(int16_t x, int16_t y) {
  if (!HexHasPixels(x, y)) return;
  const int scheme = static_cast<int>(Int(Rnd() * 4) + 1);
  int32_t px = 0, py = 0;
  HexToPixel(x, y, px, py);
  const float cx = static_cast<float>(px + hex_width / 2 - view_left * column_step);
  const float cy = static_cast<float>(py + hex_height / 2 - view_top * row_step);
  PictureBox& picture = *Form1->Picture1;
  picture.SetFillStyle(0);
  for (int i = 1; i <= 5; ++i) {
    // Components a scheme leaves alone stay at 255: scheme 1 lowers only blue and turns yellow
    // outward, while scheme 4 draws all three separately, a grey with a slight tint.
    int red = 255, green = 255, blue = 255;
    if (scheme == 1) blue = RingComponent(i);
    if (scheme == 2) green = RingComponent(i);
    if (scheme == 3) red = RingComponent(i);
    if (scheme == 4) {
      red = RingComponent(i);
      green = RingComponent(i);
      blue = RingComponent(i);
    }
    const int32_t colour = RGB(red, green, blue);
    picture.SetFillColor(colour);
    // The noise stays below 3, so each filled circle covers the one before: radius 3 to 6, then 6
    // to 9, up to 15 to 18.
    picture.Circle(cx, cy, static_cast<float>(3 * i + Rnd() * 3), colour);
    picture.Refresh();
    PauseMilliseconds(static_cast<int16_t>((i + 5) * 10));
    DoEvents();
  }
  Form1->BlitPic1();
}
