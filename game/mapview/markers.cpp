// The markers and animations of the map view, and the hex outlines and weather overlay.

#include "game/mapview/markers.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/instant_mode.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/fire/fire_effects.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "platform/draw/blit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"

int16_t hex_outlines_on = 0;

namespace {

// The cross-hair's column of the marker sheet.
constexpr int kCrossHairColumn = 6;
// Frames of an explosion, frame i at x = 60 i of its sheet.
constexpr int kExplosionFrames = 7;
constexpr int kExplosionFrameStep = 60;
// Tile cells a row of a terrain sheet.
constexpr int kTileColumns = 16;
// The scenario type whose explosions are drawn by the fire's own effect.
constexpr int kCircleExplosionScenario = 10;

bool HexHasPixels(int16_t x, int16_t y) {
  return !hex_pixel.empty() && x >= 0 && y >= 0 && x <= hex_pixel.Upper(1) && y <= hex_pixel.Upper(2);
}

// The explosion sound, started in the background whatever the sound option says (not in instant mode).
void StartExplosionSound() {
  if (!InstantMode()) PlaySound(GamePath("\\sounds\\explode.wav"), false);
}

// Paints the w x h cell at (sx, sy) of a picture through its mask onto `target` at (x, y).
void PaintMasked(Surface& target, int x, int y, int w, int h, const Surface& picture, const Surface& mask, int sx,
                 int sy) {
  MaskedPaint(target, x, y, w, h, mask, sx, sy, picture, sx, sy);
}

// Plays the seven frames of an explosion sheet over hex (x, y) of the map picture, each over the hex as
// it was: the hex's area is kept in Picture10 and copied back after every frame.
void PlayExplosionFrames(MainMapWindow& window, int16_t x, int16_t y, const Surface& frames, const Surface& masks,
                         int16_t pause, bool yield) {
  int32_t px = 0, py = 0;
  HexPicturePosition(x, y, px, py);
  Surface& map = window.Picture1->Image();
  Surface& saved = window.Picture10->Image();
  BitBlt(saved, 0, 0, hex_width, hex_height, map, px, py, SRCCOPY);
  window.Picture10->FixImage();
  window.Picture10->Refresh();
  for (int i = 0; i < kExplosionFrames; ++i) {
    PaintMasked(map, px, py, icon_width, icon_height, frames, masks, kExplosionFrameStep * i, 0);
    window.Picture1->Refresh();
    PauseMilliseconds(pause);
    if (yield) DoEvents();
    BitBlt(map, px, py, hex_width, hex_height, saved, 0, 0, SRCCOPY);
  }
}

// Draws column `column` of the marker sheet over hex (x, y) of the map picture and shows it.
void MarkHex(MainMapWindow& window, int16_t x, int16_t y, int column) {
  if (!HexHasPixels(x, y)) return;
  int32_t px = 0, py = 0;
  HexPicturePosition(x, y, px, py);
  PaintMasked(window.Picture1->Image(), px, py, hex_width, hex_height, fx_dc, fx_mask_dc, column * hex_width, 0);
  window.Picture1->Refresh();
}

}  // namespace

int WeatherOverlayOf(int weather_value) {
  // Values of ground conditions 0 to 2 only; the weather code is the low three bits.
  if (weather_value < 0 || weather_value > 23) return 0;
  switch (weather_value % 8) {
    case 2: case 3: return 1;
    case 4: case 5: return 2;
    case 6: case 7: return 3;
    default: return 0;
  }
}

void MainMapWindow::Explosion(int16_t x, int16_t y) {
  StartExplosionSound();
  if (scenario_type == kCircleExplosionScenario) {
    DrawExplosionEffect(x, y);
    return;
  }
  if (!HexHasPixels(x, y)) return;
  // The last restore is not shown here: the next refresh of the map picture shows the hex as it was.
  PlayExplosionFrames(*this, x, y, explosion_dc, explosion_mask_dc, 75, false);
}

void AnimateHexExplosion(int16_t x, int16_t y) {
  const int16_t kept_layer = cur_layer_air;
  cur_layer_air = 0;
  Form1->Print_hex(x, y, 0);
  Form1->RedrawBuffers();
  const bool seen_in_copy = recon_map.Dimensions() == 3 && x >= 0 && y >= 0 && x <= recon_map.Upper(2) &&
                            y <= recon_map.Upper(3) && recon_map(0, x, y) != 0;
  if (!seen_in_copy) StartExplosionSound();
  if (HexHasPixels(x, y)) PlayExplosionFrames(*Form1, x, y, explosion2_dc, explosion2_mask_dc, 200, true);
  cur_layer_air = kept_layer;
}

void MainMapWindow::CrossHair(int16_t x, int16_t y) {
  MarkHex(*this, x, y, kCrossHairColumn);
  PauseMilliseconds(200);
  DoEvents();
}

void MainMapWindow::ToggleHexOutlines() {
  if (hex_outlines_on != 0) {
    ReloadMapTileBitmaps();
  } else {
    // The size reader leaves the row count in dialog_kind; the window's own mode word is given back.
    const int16_t kept_kind = dialog_kind;
    const std::string fault = ReadBitmapSize(GamePath("\\bmp\\mapl.bmp"));
    const int rows = dialog_kind;
    dialog_kind = kept_kind;
    if (!fault.empty()) {
      MsgBox(fault);
      return;
    }
    std::array<Surface*, 7> sheets = {&light_tile_dc[0], &dark_tile_dc[0], &light_tile_dc[1], &dark_tile_dc[1],
                                      &light_tile_dc[2], &dark_tile_dc[2], &red_tile_dc};
    for (Surface* sheet : sheets)
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kTileColumns; ++c)
          PaintMasked(*sheet, c * hex_width, r * hex_height, icon_width, icon_height, hex_outline_dc,
                      hex_outline_mask_dc, 0, 0);
  }
  hex_outlines_on = hex_outlines_on == 0 ? -1 : 0;
  RedrawBuffers();
}

void MainMapWindow::ShowHexOutlines() {
  if (hex_outlines_on == -1 && !hex_pixel.empty()) {
    const int first_column = std::max(view_left - 1, 0), last_column = std::min<int>(view_left + view_columns + 1, map_max_x);
    const int first_row = std::max(view_top - 1, 0), last_row = std::min<int>(view_top + view_rows + 1, map_max_y);
    for (int x = first_column; x <= last_column; ++x)
      for (int y = first_row; y <= last_row; ++y) {
        int32_t px = 0, py = 0;
        HexBufferPosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
        PaintMasked(range_buffer_dc, px, py, icon_width, icon_height, hex_outline_dc, hex_outline_mask_dc, 0, 0);
        PaintMasked(map_buffer_dc, px, py, icon_width, icon_height, hex_outline_dc, hex_outline_mask_dc, 0, 0);
      }
  }
  BlitPic1();
  Picture1->Refresh();
}

void MainMapWindow::PrintPrec(int16_t x, int16_t y) {
  if (draw_dc == nullptr || weather_map.empty() || !HexHasPixels(x, y) || x > weather_map.Upper(1) ||
      y > weather_map.Upper(2))
    return;
  int32_t px = 0, py = 0;
  HexBufferPosition(x, y, px, py);
  const int dx = static_cast<int>(2 * Rnd() + 1), dy = static_cast<int>(2 * Rnd() + 1);
  const Surface* overlays[][2] = {{nullptr, nullptr}, {&cloud_dc, &cloud_mask_dc}, {&rain_dc, &rain_mask_dc},
                                  {&snow_dc, &snow_mask_dc}};
  const int overlay = WeatherOverlayOf(weather_map(x, y));
  if (overlay == 0) return;
  PaintMasked(*draw_dc, px + dx, py + dy, hex_width, hex_height, *overlays[overlay][0], *overlays[overlay][1], 0, 0);
}

void MainMapWindow::RainView() {
  draw_dc = show_range_buffer == -1 ? &range_buffer_dc : &map_buffer_dc;
  const int first_column = std::max(view_left - 1, 0), last_column = std::min<int>(view_left + view_columns + 1, map_max_x);
  const int first_row = std::max(view_top - 2, 0), last_row = std::min<int>(view_top + view_rows + 1, map_max_y);
  for (int x = first_column; x <= last_column; ++x)
    for (int y = first_row; y <= last_row; ++y) PrintPrec(static_cast<int16_t>(x), static_cast<int16_t>(y));
  BlitPic1();
}
