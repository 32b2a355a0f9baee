// The Salt Coast in turn 1, played through the main map window's keys and buttons as a person plays it:
// the next button and the space key walk the Estravan Expedition's units, the nation list hands the
// other nation the side's points, A shows the air layer, G marks Colonel Marr's command and "art" lights
// the howitzers the radio headquarters can call on.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/human_move.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kNextButton = 13;
constexpr int kFireMissionButton = 37;

class SaltCoastCommands : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    // The player reads each waiting window and closes it.
    OnModalShown([this](Form& form) {
      if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
        questions_.push_back(question->Label1->Caption());
        form.Unload();
        return;
      }
      if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
        messages_.push_back(message->Label2->Caption());
        form.Unload();
        return;
      }
      form.Unload();
    });
    // The deployment closes and the first move of the mouse over the map starts turn 1.
    Form6.Unload();
    PlaceWaitingUnits(2);
    deployment_pending = 0;
    current_side = 1;
    MouseMoveOn(*Form1->Picture1, 300, 200);
    ASSERT_EQ(turn, 1);
    ASSERT_EQ(current_side, 1);
    messages_.clear();
  }
  void TearDown() override {
    display_filter = 0;
    strategic_view_open = 0;
    cur_layer_air = 0;
    command_state = 0;
    EndDemoGame();
  }
  // Presses and releases command button `index`.
  static void ClickButton(int index) {
    MouseDownOn(*Form1->Label5[index], vbLeftButton, 4, 4);
    MouseUpOn(*Form1->Label5[index], vbLeftButton, 4, 4);
  }
  static bool InView(int u) {
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    return x >= view_left && x < view_left + view_columns && y >= view_top && y < view_top + view_rows;
  }
  // How many pixels of hex (x, y)'s cell in `shot` show its terrain tile from the light sheet of its
  // ground condition, as a hex is drawn that the side sees or that a unit in hand reaches.
  static int LightTilePixels(const Screenshot& shot, int x, int y) {
    const int left = hex_pixel(x, y, 0) - view_left * column_step, top = hex_pixel(x, y, 1) - view_top * row_step;
    int ground = ground_condition;
    if (Weather_Rules == 1) ground = weather_map(x, y) >> 3;
    const Surface& light = light_tile_dc[static_cast<size_t>(std::clamp(ground, 0, 2))];
    const int tile = tile_map(x, y), sx = hex_width * (tile % 16), sy = hex_height * (tile / 16);
    int count = 0;
    for (int dy = 0; dy < hex_height; ++dy)
      for (int dx = 0; dx < hex_width; ++dx) count += shot.Pixel(left + dx, top + dy) == light.GetPixel(sx + dx, sy + dy);
    return count;
  }

  TempGameFolder folder_;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
};

// Next and space walk the acting nation's units still to act, the map centred on each; when they are
// done the player is told, and the other nation's units follow while the acting nation stays. The
// nation list then makes the other nation act, with the side's points.
TEST_F(SaltCoastCommands, NextSpaceAndTheNationList) {
  const int16_t acting = current_nation;
  ASSERT_TRUE(Form1->List1->Visible()) << "two nations on the side";
  ASSERT_EQ(Form1->List1->ListCount(), 2);
  EXPECT_EQ(Form1->List1->List(0), "Alvora");
  EXPECT_EQ(Form1->List1->List(1), "Estrava");

  // The demo's leader command control: the turn begins with the leaders; the
  // display options' "Reset Default" cycles through every unit still to act.
  ASSERT_EQ(display_filter, 320);
  ClickButton(kNextButton);
  ASSERT_TRUE(IsUnit(cur_unit));
  EXPECT_EQ(unit_table(cur_unit, UnitField::clss), 20);
  EXPECT_EQ(current_nation, acting);
  ZoomOpt->Show();
  ClickControl(*ZoomOpt->Label1);
  ZoomOpt.Unload();
  EXPECT_EQ(display_filter, 0);
  cur_unit = 0;
  ClickButton(kNextButton);
  ASSERT_TRUE(IsUnit(cur_unit));
  EXPECT_EQ(unit_table(cur_unit, UnitField::nation), acting);
  EXPECT_TRUE(InView(cur_unit)) << "the map is centred on the unit";

  // Space tells each unit to skip the turn and moves on, until the nation has none left.
  std::set<int> seen;
  for (int press = 0; press < 40 && messages_.empty(); ++press) {
    seen.insert(cur_unit);
    EXPECT_EQ(unit_table(cur_unit, UnitField::nation), acting);
    SendKey(*Form1, vbKeySpace);
  }
  EXPECT_GT(seen.size(), 2u);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], NationRecord.name(acting) + " All Units Checked");
  ASSERT_TRUE(IsUnit(cur_unit));
  const int16_t other = unit_table(cur_unit, UnitField::nation);
  EXPECT_NE(other, acting) << "the other nation's unit is shown";
  EXPECT_EQ(current_nation, acting) << "and the acting nation stays";
  EXPECT_TRUE(InView(cur_unit));

  // The other nation's row of the list: it acts, and in a battle the side's points go with it.
  const int32_t points = 321;
  NationRecord.production_points(acting) = SideRecord.points(1) = points;
  NationRecord.production_points(other) = 0;
  const int row = Form1->List1->List(0) == NationRecord.name(other) ? 0 : 1;
  SelectListItem(*Form1->List1, row);
  EXPECT_EQ(current_nation, other);
  EXPECT_EQ(NationRecord.production_points(other), points);
  EXPECT_EQ(SideRecord.points(1), points);
  ASSERT_TRUE(IsUnit(cur_unit));
  EXPECT_EQ(unit_table(cur_unit, UnitField::nation), other);
}

// A shows the air layer with the strategic view of the air units; G marks the colonel's command in
// blue; "art" on the radio headquarters asks which battery to contact and lights the field guns.
TEST_F(SaltCoastCommands, TheAirLayerTheCommandChainAndTheBatteries) {
  SendKey(*Form1, 'A');
  EXPECT_EQ(cur_layer_air, -1);
  EXPECT_EQ(display_filter, 400);
  EXPECT_TRUE(Form18.Loaded());
  SendKey(*Form1, 'Z');
  EXPECT_FALSE(Form18.Loaded());
  const int marr = UnitNamed("Colonel Ilse Marr"), rifles = UnitNamed("1st Estravan Rifles");
  cur_unit = static_cast<int16_t>(marr);
  Form1->ButtonStatus();
  ClickButton(5);  // air/grd
  EXPECT_EQ(cur_layer_air, 0);

  const int rx = unit_table(rifles, UnitField::mapx), ry = unit_table(rifles, UnitField::mapy);
  Form1->Center_Hex(static_cast<int16_t>(rx), static_cast<int16_t>(ry));
  Form1->RedrawBuffers();
  const Screenshot before = GrabScreen(*Form1->Picture1);
  cur_unit = static_cast<int16_t>(marr);
  SendKey(*Form1, 'G');
  const Screenshot after = GrabScreen(*Form1->Picture1);
  const int px = hex_pixel(rx, ry, 0) - view_left * column_step, py = hex_pixel(rx, ry, 1) - view_top * row_step;
  int changed = 0;
  for (int y = py; y < py + hex_height; ++y)
    for (int x = px; x < px + hex_width; ++x) changed += before.Pixel(x, y) != after.Pixel(x, y) ? 1 : 0;
  EXPECT_GT(changed, 10) << "the blue marker on the rifles' hex";

  const int staff = UnitNamed("Expedition Staff"), guns = UnitNamed("Alvoran Field Guns");
  const int gx = unit_table(guns, UnitField::mapx), gy = unit_table(guns, UnitField::mapy);
  cur_unit = static_cast<int16_t>(staff);
  Form1->ButtonStatus();
  ASSERT_EQ(button_enabled(kFireMissionButton), -1) << "the headquarters has a radio";
  const Screenshot plain = GrabScreen(*Form1->Picture1);
  ClickButton(kFireMissionButton);
  EXPECT_EQ(questions_, std::vector<std::string>{"Select Battery to Contact"});
  EXPECT_EQ(command_state, 413);
  EXPECT_EQ(maze(gx, gy), 1);
  EXPECT_EQ(show_range_buffer, -1);
  const Screenshot lit = GrabScreen(*Form1->Picture1);
  const int bx = unit_table(staff, UnitField::mapx), by = unit_table(staff, UnitField::mapy);
  // The range view dims every hex but the lit ones: the staff's hex darkens, the guns' keeps its light.
  ASSERT_GT(LightTilePixels(plain, bx, by), 0);
  EXPECT_EQ(LightTilePixels(lit, bx, by), 0);
  EXPECT_GE(LightTilePixels(lit, gx, gy), LightTilePixels(plain, gx, gy));
}

}  // namespace
