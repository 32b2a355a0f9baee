// The main map window's procedures of the map view that move it: the two map scroll bars, the wrap of
// a sectored world map, scrolling by the pointer at a screen edge, and centring on a hex.

#include <algorithm>
#include <cstdlib>

#include "game/commands/hex_read_out.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/world_map.h"
#include "game/mapview/map_view.h"
#include "platform/forms/pump.h"
#include "platform/runtime/clock.h"

namespace {

// Every change of a map scroll bar takes at least this long, which paces key and edge scrolling.
constexpr int64_t kScrollPaceMilliseconds = 20;

// Waits, serving no event, until the pace since `start` has passed.
void PaceScroll(int64_t start) {
  const int64_t elapsed = GetTickCount() - start;
  if (elapsed < kScrollPaceMilliseconds) BusyWaitMilliseconds(kScrollPaceMilliseconds - elapsed);
}

// A sector column wrapped round the world: past the last it continues from 0, below 0 from the last.
int16_t WrapSectorColumn(int column) {
  const int count = std::max<int>(world_sector_max_col + 1, 1);
  return static_cast<int16_t>(((column % count) + count) % count);
}

}  // namespace

void MainMapWindow::HScroll1_Change() { FollowScrollBar(true); }

void MainMapWindow::VScroll1_Change() { FollowScrollBar(false); }

void MainMapWindow::FollowScrollBar(bool horizontal) {
  const int64_t start = GetTickCount();
  int16_t& first = horizontal ? view_left : view_top;
  const ScrollBar& bar = horizontal ? static_cast<ScrollBar&>(*HScroll1) : *VScroll1;
  const int16_t value = static_cast<int16_t>(bar.Value());
  // A step onto a bar's end that moves the world's window along is drawn once, from the new window: the
  // old window's column or row 0, which holds no hexes, never shows inside the world.
  if (scroll_hold == -1 || (world_wraps == -1 && WorldWindowShift(horizontal) != 0)) {
    first = value;
  } else {
    // One step shifts the buffer; more redraw it whole.
    const int16_t moved = static_cast<int16_t>(first - value);
    first = value;
    if (moved == -1) horizontal ? ScrollRight() : ScrollDown();
    else if (moved == 1) horizontal ? ScrollLeft() : ScrollUp();
    else if (std::abs(moved) > 1) RedrawBuffers();
    BlitPic1();
  }
  if (world_wraps == -1) WrapWorldWindow(horizontal);
  PaceScroll(start);
}

int MainMapWindow::WorldWindowShift(bool horizontal) const {
  if (!WindowMovesAlong(horizontal)) return 0;
  const ScrollBar& bar = horizontal ? static_cast<ScrollBar&>(*HScroll1) : *VScroll1;
  const int value = bar.Value();
  const int onward = value == bar.Max() ? 1 : value == bar.Min() ? -1 : 0;
  if (onward == 0) return 0;
  // The window moves a sector or two along under the view, which stays over the same world hexes, inside
  // the bar with room to go on: two sectors where the bar spans more than two, one where it spans less
  // (sectors narrower than the view). East-west the world is round; north-south it stops at its edge.
  const int size = horizontal ? sector_width : sector_height;
  int sectors = bar.Max() - bar.Min() > 2 * size ? 2 : 1;
  if (!horizontal) sectors = std::min(sectors, onward > 0 ? world_sector_max_row - 2 - sector_row : int{sector_row});
  return sectors > 0 ? onward * sectors : 0;
}

void MainMapWindow::WrapWorldWindow(bool horizontal) {
  const int shift = WorldWindowShift(horizontal);
  if (shift == 0) return;
  const ScrollBar& bar = horizontal ? static_cast<ScrollBar&>(*HScroll1) : *VScroll1;
  const int value = bar.Value();
  // The bar's own changes below must not wrap again.
  world_wraps = 0;
  if (horizontal) sector_col = WrapSectorColumn(sector_col + shift);
  else sector_row = static_cast<int16_t>(sector_row + shift);
  ShowScrolledWorldWindow(horizontal, value - shift * (horizontal ? sector_width : sector_height));
  world_wraps = -1;
}

void MainMapWindow::StepPastBarEnd(bool horizontal) {
  if (world_wraps != -1 || computer_busy == -1) return;
  ScrollBar& bar = horizontal ? static_cast<ScrollBar&>(*HScroll1) : *VScroll1;
  const int value = bar.Value();
  const int onward = value == bar.Max() ? 1 : -1;
  WrapWorldWindow(horizontal);
  // The window moved on under the view, which then takes the step the person asked for.
  if (bar.Value() != value) bar.SetValue(bar.Value() + onward);
}

void MainMapWindow::ShowScrolledWorldWindow(bool horizontal, int value) {
  // The window loaded before stays, and the view is drawn where the bar now stands.
  if (!LoadWorldSector()) {
    RedrawBuffers();
    return;
  }
  // The bar takes its new place without drawing: a one-step shift of the buffer would keep the old
  // window's hexes on the screen beside the new window's edge. The map is drawn whole from the window.
  ScrollBar& bar = horizontal ? static_cast<ScrollBar&>(*HScroll1) : *VScroll1;
  const int16_t held = scroll_hold;
  scroll_hold = -1;
  bar.SetValue(std::clamp(value, bar.Min(), bar.Max()));
  scroll_hold = held;
  (horizontal ? view_left : view_top) = static_cast<int16_t>(bar.Value());
  RedrawBuffers();
  // The hex read-out told of a hex of the window left; the next move over the map reads out this one's.
  Label3->SetCaption("");
  hover_x = hover_y = 0;
}

int MainMapWindow::EdgeScrollKey(int x, int y) const {
  // Everything in screen pixels: the pointer, the screen's size and the map picture's bounds.
  const int window_left = Left() / TwipsPerPixelX(), window_top = Top() / TwipsPerPixelY();
  const int left = window_left + Picture1->Left(), right = left + Picture1->Width();
  const int top = window_top + Picture1->Top(), bottom = top + Picture1->Height();
  const int screen_width = ScreenWidthTwips() / TwipsPerPixelX();
  const int screen_height = ScreenHeightTwips() / TwipsPerPixelY();
  // A later zone replaces an earlier one's key.
  int key = 0;
  if (x < edge_scroll_margin && y > top && y < bottom) key = vbKeyLeft;
  if (x > screen_width - edge_scroll_margin && y > top && y < bottom) key = vbKeyRight;
  if (y < edge_scroll_margin && x > left && x < right) key = vbKeyUp;
  if (y > screen_height - edge_scroll_margin && x > left && x < right) key = vbKeyDown;
  return key;
}

void MainMapWindow::Form_MouseMove(int, int, float x, float y) {
  if (computer_busy == -1) return;
  // The event gives window pixels; the edges and the pointer polled below are the screen's.
  int key = EdgeScrollKey(static_cast<int>(x) + Left() / TwipsPerPixelX(), static_cast<int>(y) + Top() / TwipsPerPixelY());
  edge_scrolling = key != 0 ? -1 : 0;
  // Scrolls step by step, serving no other event, until the pointer leaves every edge zone.
  while (edge_scrolling == -1) {
    Form_KeyDown(key, 0);
    CursorPoint pointer;
    GetCursorPos(pointer);
    key = EdgeScrollKey(pointer.x, pointer.y);
    edge_scrolling = key != 0 ? -1 : 0;
  }
}

void MainMapWindow::Center_Hex(int16_t x, int16_t y) {
  // A computer move never reloads the world window by centring.
  const int16_t kept_wraps = world_wraps;
  if (computer_busy == -1 && world_wraps == -1) world_wraps = 0;
  scroll_hold = -1;
  auto centre = [](ScrollBar& bar, int hex, int first, int count) {
    if (std::abs(hex - first - count / 2) <= count / 4) return;
    int value = hex - count / 2;
    if (value <= bar.Min()) value = bar.Min() + 1;
    if (value >= bar.Max()) value = bar.Max();
    if (bar.Value() != value) bar.SetValue(value);
  };
  centre(*HScroll1, x, view_left, view_columns);
  centre(*VScroll1, y, view_top, view_rows);
  view_left = static_cast<int16_t>(HScroll1->Value());
  view_top = static_cast<int16_t>(VScroll1->Value());
  scroll_hold = 0;
  world_wraps = kept_wraps;
}
