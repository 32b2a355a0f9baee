// The main map shows one picture of a view however a person reached it: a unit picked up from the map or
// the stack panel, put down, the move undone, a rider mounted and let down by the M key and by the mount
// button, before and after its mount has moved; a hex shown by the game near the centre, a little and far
// away, the current unit lost, and a leader phase that shows every unit of the side. After each, the map
// picture is what a full redraw of the same view draws, units, flags and marks included, pixel for pixel,
// and a step that changed a few hexes drew only those.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/unit_orders.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/mapview/view_redraws.h"
#include "game/turns/leader_phase.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_games.h"
#include "tests/support/full_redraw.h"

namespace {

constexpr int kUndoButton = 1, kMountButton = 2;

int16_t& F(int u, int field) { return unit_table(u, field); }

// True when hex (x, y) lies wholly inside the map picture.
bool InView(int x, int y) {
  return x >= view_left && x < view_left + view_columns && y >= view_top && y < view_top + view_rows;
}

// A unit of the side to move standing in view, on the ground, free to move: the first by index. Not a
// leader, whose pick marks its command chain on the map picture until the next redraw; with `on_land`
// not a ship either.
int MovableUnitInView(bool on_land = false) {
  constexpr int kLeader = 20;
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::side) == current_side && F(u, UnitField::clss) != kLeader && F(u, UnitField::status) == 0 && F(u, UnitField::strength) > 0 &&
        (!on_land || F(u, UnitField::move_mode) != MoveMode::naval) &&
        F(u, UnitField::surface_or_air) == 0 && F(u, UnitField::moved) == 0 && F(u, UnitField::move_rate) >= 2 &&
        ground_stack(F(u, UnitField::mapx), F(u, UnitField::mapy)) == u && InView(F(u, UnitField::mapx), F(u, UnitField::mapy)))
      return u;
  return 0;
}

// An empty hex in view that the unit picked up can reach, 2 or more steps away when it can.
std::pair<int, int> EmptyHexInReach() {
  std::pair<int, int> found{-1, -1};
  for (int x = view_left; x < view_left + view_columns; ++x)
    for (int y = view_top; y < view_top + view_rows; ++y)
      if (x <= map_max_x && y <= map_max_y && maze(x, y) >= 1 && maze(x, y) <= range_limit && ground_stack(x, y) == 0 &&
          air_stack(x, y) == 0 && (found.first < 0 || maze(x, y) > maze(found.first, found.second)))
        found = {x, y};
  return found;
}

// One thing a person does on the map, and what it must have done for the picture after it to mean
// something.
struct Step {
  std::string what;
  std::function<void()> act;
  std::function<bool()> done;
};

class MapPicture : public DemoGame {
 protected:
  // Takes every step in turn; after each the map picture must be its view's full redraw (which the map
  // shows from then on, so that each step is judged from a true picture).
  void TakeSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.act();
      if (HasFatalFailure()) return;
      ASSERT_TRUE(step.done()) << "the step did not do what it says";
      EXPECT_TRUE(ShowsAFullRedraw());
    }
  }
  // The steps of a move: a unit of the side to move picked up from the map, put down on an empty hex in
  // its reach, and the move undone.
  std::vector<Step> PickPutDownAndUndo() {
    return {
        {"a unit picked up from the map",
         [this] {
           mover_ = MovableUnitInView();
           ASSERT_GT(mover_, 0);
           ClickHex(F(mover_, UnitField::mapx), F(mover_, UnitField::mapy));
         },
         [this] { return cur_unit == mover_ && show_range_buffer == -1; }},
        {"put down in its reach",
         [this] {
           start_ = {F(mover_, UnitField::mapx), F(mover_, UnitField::mapy)};
           const auto [x, y] = EmptyHexInReach();
           ASSERT_GE(x, 0);
           ClickHex(x, y);
         },
         [this] { return std::make_pair<int, int>(F(mover_, UnitField::mapx), F(mover_, UnitField::mapy)) != start_; }},
        {"the move undone by the undo button", [] { ClickButton(kUndoButton); },
         [this] {
           return std::make_pair<int, int>(F(mover_, UnitField::mapx), F(mover_, UnitField::mapy)) == start_ &&
                  show_range_buffer == 0;
         }},
    };
  }
  // The steps of a rider on foot and its mount (or vehicle) in one hex: the rider picked up in the stack
  // panel, mounted and let down by the mount button while the mount has not moved, mounted by M and
  // ridden to a hex in reach, let down by M, then mounted and let down by the button once the mount has
  // moved.
  std::vector<Step> MountAndDismount(int rider, int mount) {
    auto rides = [rider, mount] { return F(mount, UnitField::trans2) == rider && F(rider, UnitField::status) < 0; };
    auto walks = [rider, mount] { return F(mount, UnitField::trans2) == 0 && F(rider, UnitField::status) == 0; };
    auto pick_rider = [this, rider] {
      ClickHex(F(rider, UnitField::mapx), F(rider, UnitField::mapy));
      ClickUnitInPanel(rider);
    };
    auto key = [] { SendKey(*Form1, 'M'); };
    auto button = [] { ClickButton(kMountButton); };
    return {
        {"the rider picked up in the stack panel", pick_rider, [rider] { return cur_unit == rider; }},
        {"mounted by the mount button", button, rides},
        {"let down by the mount button", button, walks},
        {"picked up again", pick_rider, [rider] { return cur_unit == rider; }},
        {"mounted by M", key, rides},
        {"ridden to a hex in reach",
         [mount] {
           ASSERT_EQ(cur_unit, mount);
           const auto [x, y] = EmptyHexInReach();
           ASSERT_GE(x, 0);
           ClickHex(x, y);
         },
         [mount, rides] { return rides() && F(mount, UnitField::moved) != 0; }},
        {"let down by M, the mount having moved", key, walks},
        {"picked up after the ride", pick_rider, [rider] { return cur_unit == rider; }},
        {"mounted by the mount button, the mount having moved", button, rides},
        {"let down by the mount button, the mount having moved", button, walks},
    };
  }

  int mover_ = 0;
  std::pair<int, int> start_;
};

// Harrow Ridge hot-seat: Drusia's turn 1, a unit picked up, put down and the move undone (the range view
// keeps its small flags of enemy ground and shows the leaders themselves); then Corvenia's Lancers and
// their draft horses, mounted and let down by key and by button.
TEST_F(MapPicture, HarrowRidgeShowsTheFullRedrawAfterEachCommand) {
  OpenHotSeat("harrow_ridge.scn");
  ASSERT_EQ(turn, 1);
  ASSERT_EQ(current_side, 1);
  TakeSteps(PickPutDownAndUndo());
  if (HasFatalFailure()) return;
  SendKey(*Form1, 'E');
  ASSERT_EQ(current_side, 2);
  const int lancers = UnitNamed("Corvenian Lancers"), horses = UnitNamed("Lancer Draft Horses");
  Form1->Center_Hex(F(lancers, UnitField::mapx), F(lancers, UnitField::mapy));
  Form1->RedrawBuffers();
  TakeSteps(MountAndDismount(lancers, horses));
}

// The Salt Coast hot-seat: Estrava's turn 1, a unit picked up, put down and the move undone; then the 2nd
// Estravan Rifles let down from their Expedition Trucks, and up and down again by key and by button.
TEST_F(MapPicture, TheSaltCoastShowsTheFullRedrawAfterEachCommand) {
  OpenHotSeat("salt_coast.scn");
  ASSERT_EQ(turn, 1);
  TakeSteps(PickPutDownAndUndo());
  if (HasFatalFailure()) return;
  const int rifles = UnitNamed("2nd Estravan Rifles"), trucks = UnitNamed("Expedition Trucks");
  ASSERT_EQ(F(trucks, UnitField::trans2), rifles) << "the rifles open the battle aboard";
  Form1->Center_Hex(F(trucks, UnitField::mapx), F(trucks, UnitField::mapy));
  Form1->RedrawBuffers();
  std::vector<Step> steps = {
      {"the trucks picked up", [trucks] { ClickHex(F(trucks, UnitField::mapx), F(trucks, UnitField::mapy)); },
       [trucks] { return cur_unit == trucks; }},
      {"the rifles let down by M", [] { SendKey(*Form1, 'M'); },
       [trucks, rifles] { return F(trucks, UnitField::trans2) == 0 && F(rifles, UnitField::status) == 0; }},
  };
  for (const Step& step : MountAndDismount(rifles, trucks)) steps.push_back(step);
  TakeSteps(steps);
}

// Hexes a step draws into the buffers, and whether the map picture then shows what a full redraw of the
// view shows, with the blue marker over the hex `marked` gives after the step where the step showed one.
struct Drawn {
  int64_t hexes = 0;  // drawn by the step
  int64_t whole = 0;  // drawn by a full redraw of the view it left
  testing::AssertionResult same = testing::AssertionSuccess();
};
using MarkedHex = std::function<std::pair<int, int>()>;
Drawn DrawnBy(const std::function<void()>& step, const MarkedHex& marked = nullptr) {
  const int64_t before = view_hexes_drawn;
  step();
  Drawn drawn{view_hexes_drawn - before};
  const Screenshot shown = MapPictureOnScreen();
  const int64_t redrawn = view_hexes_drawn;
  Form1->RedrawBuffers();
  drawn.whole = view_hexes_drawn - redrawn;
  if (marked) {
    const auto [x, y] = marked();
    Form1->BlueHex(static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  drawn.same = SamePicture(shown, MapPictureOnScreen());
  return drawn;
}
MarkedHex At(int x, int y) {
  return [x, y] { return std::make_pair(x, y); };
}

// The hex of the last unit the leader phase walks: the side's last unit on the map, entered, with strength.
std::pair<int, int> LastWalkedUnitsHex() {
  int last = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::side) == current_side && F(u, UnitField::status) >= 0 && F(u, UnitField::strength) > 0 &&
        F(u, UnitField::EnterTurn) <= turn)
      last = u;
  return {F(last, UnitField::mapx), F(last, UnitField::mapy)};
}

// The Salt Coast hot-seat with the maps shown: hexes shown by the game (a unit put into one near the
// centre, one a few columns east, one a few columns west and rows north, one across the map), the current
// unit disbanded by the computer, and Estrava's leader phase showing each of its units. The view that
// stayed or moved a little draws the hexes that changed or came into view; a move across the map, all.
TEST_F(MapPicture, HexesShownAndUnitsLostShowTheFullRedrawDrawingOnlyWhatChanged) {
  OpenHotSeat("salt_coast.scn");
  SetInstantMode(false);
  // The view over the side's first land unit on the map.
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::side) == current_side && F(u, UnitField::status) == 0 && F(u, UnitField::strength) > 0 &&
        F(u, UnitField::surface_or_air) == 0 && F(u, UnitField::move_mode) != MoveMode::naval) {
      Form1->Center_Hex(F(u, UnitField::mapx), F(u, UnitField::mapy));
      break;
    }
  Form1->RedrawBuffers();
  // A land unit (a ship lost blows up over its hex, which the view then draws whole).
  const int mover = MovableUnitInView(true);
  ASSERT_GT(mover, 0);

  const int cx = view_left + view_columns / 2, cy = view_top + view_rows / 2;
  UnlinkUnitFromHex(static_cast<int16_t>(mover));
  Form1->RedrawBuffers();
  Drawn near = DrawnBy(
      [&] {
        PlaceUnitInHex(static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(mover));
        ShowHexOnMaps(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
      },
      At(cx, cy));
  EXPECT_TRUE(near.same) << "a hex near the centre";
  EXPECT_LE(near.hexes, 25) << "a hex near the centre";

  struct Off {
    const char* what;
    int columns, rows;
  };
  for (const Off off : {Off{"a few columns east", view_columns / 3 + 1, 0},
                        Off{"a few columns west and rows north", -(view_columns / 3 + 1), -(view_rows / 3 + 1)}}) {
    SCOPED_TRACE(off.what);
    const int16_t left = view_left, top = view_top;
    const int x = std::clamp(view_left + view_columns / 2 + off.columns, 1, static_cast<int>(map_max_x));
    const int y = std::clamp(view_top + view_rows / 2 + off.rows, 1, static_cast<int>(map_max_y));
    const Drawn shown = DrawnBy([&] { ShowHexOnMaps(static_cast<int16_t>(x), static_cast<int16_t>(y)); }, At(x, y));
    ASSERT_NE(std::make_pair(view_left, view_top), std::make_pair(left, top)) << "the view moved";
    EXPECT_TRUE(shown.same);
    // Across alone, what came into view and the paint beside it; across and down, the whole view.
    ASSERT_GT(shown.whole, 100);
    if (off.rows == 0)
      EXPECT_LT(shown.hexes * 3, shown.whole * 2);
    else
      EXPECT_EQ(shown.hexes, shown.whole);
  }

  const Drawn far = DrawnBy([] { ShowHexOnMaps(1, 1); }, At(1, 1));
  EXPECT_TRUE(far.same) << "a hex across the map";

  Form1->Center_Hex(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
  Form1->RedrawBuffers();
  ASSERT_TRUE(InView(F(mover, UnitField::mapx), F(mover, UnitField::mapy)));
  cur_unit = static_cast<int16_t>(mover);
  const Drawn lost = DrawnBy([&] { AiDisbandUnit(static_cast<int16_t>(mover)); });
  ASSERT_EQ(F(mover, UnitField::strength), 0);
  EXPECT_TRUE(lost.same) << "the current unit disbanded";
  EXPECT_LE(lost.hexes, 25) << "the current unit disbanded";

  int shown_units = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::side) == current_side && F(u, UnitField::status) >= 0 && F(u, UnitField::strength) > 0 &&
        F(u, UnitField::EnterTurn) <= turn)
      ++shown_units;
  ASSERT_GE(shown_units, 5);
  const Drawn leaders = DrawnBy([] { RunLeaderPhase(); }, LastWalkedUnitsHex);
  EXPECT_TRUE(leaders.same) << "the leader phase";
  EXPECT_LT(leaders.hexes, shown_units * leaders.whole / 2) << "the leader phase";
}

// Steps taken under a hold of the full redraws: a unit moved across the view (taken out of its hex with
// a full redraw, set down in a hex the game then shows) and the range view shown and put away. In instant
// mode nothing is drawn until the hold ends, which draws each buffer asked for once and leaves the map
// picture the full redraw of the view, and the current unit the game set; outside it each step draws as
// it goes.
TEST_F(MapPicture, HeldFullRedrawsShowOnceWhatChangedInInstantMode) {
  OpenHotSeat("salt_coast.scn");
  for (const bool instant : {true, false}) {
    SCOPED_TRACE(instant ? "instant mode" : "shown");
    SetInstantMode(instant);
    Form1->RedrawBuffers();
    const int mover = MovableUnitInView(true);
    ASSERT_GT(mover, 0);
    const int cx = view_left + view_columns / 2, cy = view_top + view_rows / 2;
    int64_t inside = 0;
    int16_t kept = 0;
    const Drawn drawn = DrawnBy([&] {
      {
        const HeldFullRedraws held;
        const int64_t before = view_hexes_drawn;
        UnlinkUnitFromHex(static_cast<int16_t>(mover));
        Form1->RedrawBuffers();
        PlaceUnitInHex(static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(mover));
        ShowHexOnMaps(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
        show_range_buffer = -1;
        Form1->RedrawBuffers();
        show_range_buffer = 0;
        Form1->RedrawBuffers();
        inside = view_hexes_drawn - before;
        // As an attack phase's loop leaves it: past the last unit.
        cur_unit = static_cast<int16_t>(unit_count + 1);
      }
      kept = cur_unit;
    });
    EXPECT_TRUE(drawn.same);
    EXPECT_EQ(kept, unit_count + 1) << "the game's current unit, whatever the redraw drew";
    cur_unit = 0;
    ASSERT_GT(drawn.whole, 100);
    if (instant) {
      EXPECT_EQ(inside, 0);
      EXPECT_EQ(drawn.hexes, 2 * drawn.whole) << "the range view and the normal view, once each";
    } else {
      EXPECT_GE(inside, 3 * drawn.whole);
    }
  }
}

}  // namespace
