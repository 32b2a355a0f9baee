// The shell of the demo battle's main map window as a player meets it: the button bar following the
// active unit, the press pictures, a hex shown by the game with its units in the stack panel, and the
// phase stopwatch.

#include <gtest/gtest.h>

#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/move_state.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "tests/game/commands/demo_map_window.h"

namespace {

using namespace UnitField;

// The marker sheet's column of the blue hex marker.
constexpr int kBlueHexColumn = 7;

class MainWindowShell : public DemoMapWindow {
 protected:
  void SetUp() override {
    DemoMapWindow::SetUp();
    // The units of the side to deploy come onto the map as the end of the deployment brings them.
    PlaceWaitingUnits(2);
    // The side sees the whole map, so that every unit a test moves shows where it stands.
    recon_map.Fill(1);
  }
  void TearDown() override {
    Form18.Unload();
    strategic_view_open = 0;
    strategic_view_width = strategic_view_height = 0;
    no_undo = 0;
    DemoMapWindow::TearDown();
  }

  // True when the window shows the picture of the sheet at (sx, sy) at button `button`.
  static bool ButtonShows(int button, const Surface& sheet, int sx, int sy) {
    const Screenshot shot = GrabScreen(*Form1);
    const Label& label = *Form1->Label5[button];
    for (int y = 3; y < kButtonHeight - 3; y += 2)
      for (int x = 3; x < kButtonWidth - 3; x += 2)
        if (shot.Pixel(label.Left() + x, label.Top() + y) != sheet.GetPixel(sx + x, sy + y)) return false;
    return true;
  }
  // The three pictures of button k (1..37): up, pressed, greyed.
  static bool ShowsUp(int k) { return ButtonShows(k, buttons_dc, 0, (k - 1) * kButtonHeight); }
  static bool ShowsPressed(int k) { return ButtonShows(k, buttons_dc, kButtonWidth, (k - 1) * kButtonHeight); }
  static bool ShowsGreyed(int k) { return ButtonShows(k, buttons_dc, 2 * kButtonWidth, (k - 1) * kButtonHeight); }

  // A ground unit of the side to move standing on the map.
  static int OwnGroundUnitOnTheMap() {
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, side) == current_side && unit_table(u, status) == 0 && unit_table(u, surface_or_air) == 0 &&
          unit_table(u, mapx) >= 0 && unit_table(u, strength) > 0)
        return u;
    return 0;
  }
  // The units of a hex, surface chain then air chain.
  static std::vector<int> UnitsOf(int x, int y) {
    std::vector<int> units;
    for (int head : {static_cast<int>(ground_stack(x, y)), static_cast<int>(air_stack(x, y))})
      for (int u = head; u > 0 && static_cast<int>(units.size()) <= unit_count; u = unit_table(u, next_unit))
        units.push_back(u);
    return units;
  }
  // True when the map picture shows the blue hex marker over hex (x, y): every opaque pixel of the
  // marker sampled.
  static bool BlueMarkerAt(int x, int y) {
    int32_t px = 0, py = 0;
    HexBufferPosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    px -= column_step;
    py -= row_step;
    const Screenshot shot = GrabScreen(*Form1->Picture1);
    int sampled = 0;
    for (int oy = 0; oy < hex_height; oy += 2)
      for (int ox = 0; ox < hex_width; ox += 2) {
        const int sx = kBlueHexColumn * hex_width + ox;
        if (fx_mask_dc.GetPixel(sx, oy) != 0) continue;
        if (px + ox < 0 || py + oy < 0 || px + ox >= view_width_px || py + oy >= view_height_px) continue;
        if (shot.Pixel(px + ox, py + oy) != fx_dc.GetPixel(sx, oy)) return false;
        ++sampled;
      }
    return sampled > 0;
  }
};

// With no unit picked the bar offers the unit-free commands; a picked unit that has not moved may turn
// to face another way but has nothing to undo; once it has moved, undo is offered and facing is not.
TEST_F(MainWindowShell, TheButtonsFollowTheActiveUnit) {
  MainMapWindow& window = *Form1;
  cur_unit = 0;
  window.ButtonStatus();
  for (int k : {8, 12, 13, 16, 17, 18}) EXPECT_TRUE(ShowsUp(k)) << "button " << k;
  for (int k : {1, 2, 3, 4, 7, 9, 10, 11, 31, 33, 34, 35, 36, 37}) EXPECT_TRUE(ShowsGreyed(k)) << "button " << k;
  EXPECT_TRUE(ShowsUp(25)) << "end turn is always usable";

  const int u = OwnGroundUnitOnTheMap();
  ASSERT_GT(u, 0);
  cur_unit = static_cast<int16_t>(u);
  unit_table(u, moved) = 0;
  unit_table(u, moves_used) = 0;
  window.ButtonStatus();
  EXPECT_TRUE(ShowsGreyed(1)) << "nothing to undo";
  EXPECT_TRUE(ShowsUp(36)) << "a unit that has not moved may face another way";
  EXPECT_TRUE(ShowsUp(5));

  unit_table(u, moved) = 1;
  window.ButtonStatus();
  EXPECT_TRUE(ShowsUp(1));
  EXPECT_TRUE(ShowsGreyed(36));
  no_undo = 1;
  window.ButtonStatus();
  EXPECT_TRUE(ShowsGreyed(1)) << "a move that cannot be undone";
}

// Pressing a usable button shows its pressed picture; an unusable one shows no press; help always
// presses; and every press makes end turn and exit usable again.
TEST_F(MainWindowShell, OnlyUsableButtonsShowAPress) {
  MainMapWindow& window = *Form1;
  cur_unit = 0;
  window.ButtonStatus();
  MouseDownOn(*window.Label5[13], vbLeftButton, 10, 10);
  EXPECT_TRUE(ShowsPressed(13));
  MouseDownOn(*window.Label5[1], vbLeftButton, 10, 10);
  EXPECT_TRUE(ShowsGreyed(1));
  MouseDownOn(*window.Label5[0], vbLeftButton, 10, 10);
  EXPECT_TRUE(ButtonShows(0, help_button_dc, kButtonWidth, 0));

  button_enabled(25) = 0;
  button_enabled(26) = 0;
  MouseDownOn(*window.Label5[7], vbLeftButton, 10, 10);
  EXPECT_EQ(button_enabled(25), -1);
  EXPECT_EQ(button_enabled(26), -1);
  EXPECT_TRUE(ShowsGreyed(7));
  // The next refresh draws the buttons at rest again.
  window.ButtonStatus();
  EXPECT_TRUE(ShowsUp(13));
}

// A hex the game points at comes into view, is marked in blue, and its units fill the stack panel's
// slots; a second hex near the centre leaves the view where it is, and the copy that shows it takes
// the first marker away.
TEST_F(MainWindowShell, ShowingAHexBringsItIntoViewMarksItAndListsItsUnits) {
  MainMapWindow& window = *Form1;
  // The hex with the most units, as far from the view's first columns as the map allows.
  int hx = -1, hy = -1;
  size_t most = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (UnitsOf(x, y).size() > most || (UnitsOf(x, y).size() == most && most > 0 && x > hx)) {
        most = UnitsOf(x, y).size();
        hx = x;
        hy = y;
      }
  ASSERT_GE(most, 2u);
  ShowHexOnMaps(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
  EXPECT_GE(hx, view_left);
  EXPECT_LT(hx, view_left + view_columns + 1);
  EXPECT_GE(hy, view_top);
  EXPECT_LT(hy, view_top + view_rows + 1);
  EXPECT_TRUE(BlueMarkerAt(hx, hy));

  EXPECT_EQ(stack_hex_x, hx);
  EXPECT_EQ(stack_hex_y, hy);
  const std::vector<int> units = UnitsOf(hx, hy);
  ASSERT_EQ(stack_slot_units(0), static_cast<int>(units.size()));
  for (size_t k = 0; k < units.size(); ++k) EXPECT_EQ(stack_slot_units(static_cast<int>(k + 1)), units[k]);
  EXPECT_EQ(window.Picture4->Width(), static_cast<int>(units.size()) * stack_slot_width);
  // The first slot shows the first unit's icon, unmirrored, in the strip.
  const Screenshot strip = GrabScreen(*window.Picture4);
  const int icon = unit_equipment(23, units[0]);
  const int ix = (icon % icons_per_row) * icon_width, iy = (icon / icons_per_row) * icon_height;
  int matching = 0, opaque = 0;
  for (int y = 2; y < 30; y += 3)
    for (int x = 2; x < 20; x += 3) {
      if (icons_mask_dc.GetPixel(ix + x, iy + y) != 0) continue;
      ++opaque;
      if (strip.Pixel(x, y) == icons_dc.GetPixel(ix + x, iy + y)) ++matching;
    }
  EXPECT_GT(opaque, 0);
  EXPECT_GT(matching * 10, opaque * 8);

  // A hex near the centre of the view, where a unit of the side to move is moved: the view stays, the
  // unit shows there, and the old marker goes.
  int cx = view_left + view_columns / 2, cy = view_top + view_rows / 2;
  while (!UnitsOf(cx, cy).empty()) ++cy;
  const int16_t left = view_left, top = view_top;
  const int u = OwnGroundUnitOnTheMap();
  ASSERT_GT(u, 0);
  UnlinkUnitFromHex(static_cast<int16_t>(u));
  PlaceUnitInHex(static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(u));
  ShowHexOnMaps(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
  EXPECT_EQ(view_left, left);
  EXPECT_EQ(view_top, top);
  EXPECT_TRUE(BlueMarkerAt(cx, cy));
  EXPECT_FALSE(BlueMarkerAt(hx, hy));
  EXPECT_EQ(stack_slot_units(0), 1);
  EXPECT_EQ(stack_slot_units(1), u);
  // Its strength counter, from its nation's row of the counter sheet, where the marker leaves it seen.
  int32_t px = 0, py = 0;
  HexBufferPosition(static_cast<int16_t>(cx), static_cast<int16_t>(cy), px, py);
  const int row = unit_equipment(0, u) + unit_table(u, core);
  const int column = 16 * (unit_table(u, strength) - 1);
  const Screenshot shot = GrabScreen(*window.Picture1);
  int compared = 0;
  for (int oy = 2; oy < 11; ++oy)
    for (int ox = 2; ox < 15; ++ox) {
      if (fx_mask_dc.GetPixel(kBlueHexColumn * hex_width + 22 + ox, 37 + oy) == 0) continue;  // under the marker
      EXPECT_EQ(shot.Pixel(px - column_step + 22 + ox, py - row_step + 37 + oy),
                counters_dc.GetPixel(column + ox, 12 * row + oy));
      ++compared;
    }
  EXPECT_GT(compared, 20);
}

// While the strategic view is open it follows the main view's right and bottom edges, within its
// visible bars' ranges; a hidden bar is left alone.
TEST_F(MainWindowShell, TheOpenStrategicViewFollowsTheMainView) {
  StrategicViewWindow& view = *Form18;
  strategic_view_open = -1;
  view.Show(vbModeless);
  view.HScroll1->SetVisible(true);
  view.HScroll1->SetMin(0);
  view.HScroll1->SetMax(2);
  view.VScroll1->SetVisible(false);
  view.VScroll1->SetMin(0);
  view.VScroll1->SetMax(500);
  view.VScroll1->SetValue(3);
  strategic_view_open = -1;
  ShowHexOnMaps(static_cast<int16_t>(map_max_x / 2), static_cast<int16_t>(map_max_y / 2));
  EXPECT_TRUE(view.Visible());
  const int wanted = view_left + view_columns - view.ScaleWidth() / 2;
  EXPECT_EQ(view.HScroll1->Value(), wanted > 2 ? 2 : (wanted < 0 ? 0 : wanted));
  EXPECT_EQ(view.VScroll1->Value(), 3);
}

// The stopwatch shows the milliseconds a phase took, with the leading blank of a number.
TEST_F(MainWindowShell, TheStopwatchShowsTheMillisecondsTaken) {
  SetClockForTests(DateTime{});
  SetInstantWaits(true);
  Form1->StartTimer();
  BusyWaitMilliseconds(300);
  Form1->HaltTimer();
  const std::string caption = Form1->Label10->Caption();
  SetInstantWaits(false);
  UseMachineClock();
  ASSERT_FALSE(caption.empty());
  EXPECT_EQ(caption[0], ' ');
  EXPECT_GE(std::stoi(caption), 300);
  EXPECT_LT(std::stoi(caption), 500);
}

}  // namespace
