// Showing a hex on the maps, the blue hex marker, and the phase stopwatch of the main map window.

#include "game/commands/show_hex.h"

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/mapview/view_redraws.h"
#include "platform/forms/constants.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/numbers.h"

namespace {

// Sets a visible scroll bar of the strategic view to `value`, limited to the bar's range (the maximum
// first, then the minimum).
void FollowBar(ScrollBar& bar, int value) {
  if (!bar.Visible()) return;
  value = std::min(value, bar.Max());
  value = std::max(value, bar.Min());
  bar.SetValue(value);
}

}  // namespace

void ShowHexOnMaps(int16_t x, int16_t y) {
  // Only maps that are open show the hex: no map window is opened for it.
  if (!Form1.Loaded()) return;
  MainMapWindow& window = *Form1;
  window.Show_Stack(x, y);
  const int16_t left = view_left, top = view_top, window_col = sector_col, window_row = sector_row;
  window.Center_Hex(x, y);
  // Only the hex shown and its surroundings can have changed on the map, so they alone are drawn again;
  // a view that moved keeps what it still shows and draws what came into view.
  const bool moved = view_left != left || view_top != top;
  if (!BackBuffersExist() || sector_col != window_col || sector_row != window_row ||
      (moved && !ShiftShownBuffer(left, top)))
    window.RedrawBuffers();
  else
    RedrawHexAndNeighbours(x, y);
  window.BlueHex(x, y);
  if (strategic_view_open != -1) return;
  StrategicViewWindow& view = *Form18;
  view.Show(vbModeless);
  FollowBar(*view.HScroll1, view_left + view_columns - view.ScaleWidth() / 2);
  FollowBar(*view.VScroll1, view_top + view_rows - view.ScaleHeight() / 2);
  window.ZoomMap();
  view.Blit18();
}

void MainMapWindow::BlueHex(int16_t x, int16_t y) {
  int32_t px = 0, py = 0;
  HexBufferPosition(x, y, px, py);
  DrawHexMarker(Picture1->Image(), px - column_step, py - row_step, kBlueHexMarker);
  Picture1->Refresh();
}

void MainMapWindow::StartTimer() { timer_start_ms = static_cast<int32_t>(GetTickCount()); }

void MainMapWindow::HaltTimer() {
  Label10->SetCaption(Str(static_cast<int32_t>(GetTickCount() - timer_start_ms)));
  Label10->Refresh();
}
