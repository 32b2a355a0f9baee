// The button bar's commands, released as a person clicks them: each usable button runs its command
// (other subsystems' commands seen through what their bodies do now), an unusable one runs nothing, the
// defend order goes two levels down, and after the last turn any release leads to the start window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/button_states.h"
#include "game/commands/unit_info_window.h"
#include "game/data/game_state.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/review_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/human_move.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/command_world.h"

namespace {

class ButtonCommands : public CommandWorld {
 public:
  // What the rows of the button table read after a release.
  using CommandWorld::Count;
  using CommandWorld::NewBoxes;
  using CommandWorld::shown;
  using CommandWorld::Texts;

 protected:
  // Presses and releases button k of the bar.
  static void Release(int k) {
    MouseDownOn(*Form1->Label5[k], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[k], vbLeftButton, 5, 5);
  }
};

struct ButtonCase {
  const char* what;
  int button;
  std::function<void()> before;  // after the bar was refreshed for the rifle company as the active unit
  std::function<void(ButtonCommands&)> after;
};

// Each row starts from the same world: an Alvoran rifle company (the active unit) beside a truck, an
// Estravan company and a Belmark battery.
TEST_F(ButtonCommands, EachButtonRunsItsCommand) {
  auto unit = [](int u, int field) -> int16_t& { return unit_table(u, field); };
  const std::vector<ButtonCase> cases = {
      {"help", 0, [] {}, [](ButtonCommands&) { EXPECT_TRUE(Form19.Loaded()); }},
      {"mount: the company boards the truck", 2, [] {},
       [&](ButtonCommands&) {
         EXPECT_EQ(unit(1, UnitField::status), -1);
         EXPECT_EQ(unit(1, UnitField::mounted_on), 2);
       }},
      {"embark", 3, [] { button_enabled(3) = -1; }, [](ButtonCommands& t) { EXPECT_EQ(t.NewBoxes(), std::vector<std::string>{"Code Not Written"}); }},
      {"air/grd", 5, [] {}, [](ButtonCommands&) { EXPECT_EQ(cur_layer_air, -1); }},
      {"trrn", 6, [] {},
       [](ButtonCommands&) {
         EXPECT_EQ(terrain_only, 1);
         EXPECT_EQ(Form1->Label5[6]->ToolTipText(), "Show Terrain and Units");
       }},
      {"trrn again", 6, [] { terrain_only = 1; },
       [](ButtonCommands&) {
         EXPECT_EQ(terrain_only, 0);
         EXPECT_EQ(Form1->Label5[6]->ToolTipText(), "Show Terrain");
       }},
      {"dsbd asks in the disband mode", 7, [] {},
       [](ButtonCommands& t) {
         ASSERT_EQ(t.shown.size(), 1u);
         EXPECT_EQ(t.shown[0].kind, 1);
       }},
      {"name opens the Name Unit window", 8, [] {},
       [](ButtonCommands& t) { EXPECT_EQ(t.Texts("other"), std::vector<std::string>{"Name Unit"}); }},
      {"save opens the save window", 12, [] {},
       [](ButtonCommands& t) { EXPECT_EQ(t.Texts("other"), std::vector<std::string>{"Save Game"}); }},
      {"next: the truck", 13, [] {}, [](ButtonCommands&) { EXPECT_EQ(cur_unit, 2); }},
      {"prev: round past the last unit to the battery", 32, [] {}, [](ButtonCommands&) { EXPECT_EQ(cur_unit, 4); }},
      {"rcn shows the hex names", 14, [] {}, [](ButtonCommands&) { EXPECT_EQ(show_hex_names, -1); }},
      {"info shows the unit info", 15, [] {},
       [](ButtonCommands&) {
         EXPECT_EQ(unit_info_shown, -1);
         EXPECT_TRUE(Form1->Label9->Visible());
       }},
      {"info again closes it", 15, [] {
         unit_info_shown = -1;
         Form7->Show();
       },
       [](ButtonCommands&) {
         EXPECT_EQ(unit_info_shown, 0);
         EXPECT_FALSE(Form7.Loaded());
       }},
      {"sMap opens the strategic view (the key Z)", 16, [] {},
       [](ButtonCommands&) {
         EXPECT_EQ(strategic_view_open, -1);
         EXPECT_TRUE(Form18.Loaded());
       }},
      {"rview shows the review, which the next press closes", 17, [] {},
       [](ButtonCommands&) {
         ASSERT_TRUE(review.Loaded());
         EXPECT_TRUE(review->Visible());
         MouseDownOn(*Form1->Label5[13], vbLeftButton, 5, 5);
         EXPECT_FALSE(review.Loaded());
       }},
      {"loss", 18, [] {}, [](ButtonCommands& t) { EXPECT_EQ(t.Count("casualties"), 1); }},
      {"dply is never usable", 19, [] {}, [](ButtonCommands&) { EXPECT_EQ(deployment_pending, 0); }},
      {"$ reaches the purchase window (here without its class list)", 20, [] {},
       [](ButtonCommands& t) {
         const std::vector<std::string> boxes = t.NewBoxes();
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_NE(boxes[0].find("the purchase window"), std::string::npos) << boxes[0];
       }},
      {"em-c runs nothing", 21, [] { button_enabled(21) = -1; }, [](ButtonCommands& t) { EXPECT_TRUE(t.shown.empty()); }},
      {"endT asks", 25, [] {},
       [](ButtonCommands& t) {
         EXPECT_EQ(t.Texts("confirmation"), std::vector<std::string>{"Are you sure you want to end your turn ?"});
       }},
      {"exit opens the save window in its exit mode", 26, [] {},
       [](ButtonCommands& t) { EXPECT_EQ(t.Texts("other"), std::vector<std::string>{"Save Game"}); }},
      {"hex burns the outlines in (here the sheet is missing)", 27, [] {},
       [](ButtonCommands& t) {
         const std::vector<std::string> boxes = t.NewBoxes();
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_NE(boxes[0].find("mapl.bmp"), std::string::npos);
       }},
      {"ai-o", 28, [] {},
       [](ButtonCommands& t) {
         EXPECT_EQ(t.Count("player control"), 1);
         EXPECT_EQ(dialog_kind, 0);
       }},
      {"attk waits for the target", 29, [] {},
       [&](ButtonCommands&) {
         EXPECT_EQ(picking_attack_target, -1);
         EXPECT_EQ(unit(1, UnitField::order), 12);
         ASSERT_TRUE(Form12.Loaded());
         EXPECT_EQ(Form12->Label2->Caption(), "Click target hex.");
       }},
      {"dfnd", 30, [] {},
       [&](ButtonCommands&) {
         EXPECT_EQ(unit(1, UnitField::order), 11);
         EXPECT_EQ(unit(1, UnitField::order_x), 1);
         EXPECT_EQ(unit(1, UnitField::order_y), 1);
       }},
      {"rail", 31, [] { button_enabled(31) = -1; },
       [](ButtonCommands& t) { EXPECT_EQ(t.NewBoxes(), std::vector<std::string>{"Code Not Written"}); }},
      {"det picks the unit up again", 33, [] { show_range_buffer = 0; },
       [](ButtonCommands&) { EXPECT_EQ(show_range_buffer, -1); }},
      {"att combines like units (the truck is not one)", 34, [] { button_enabled(34) = -1; },
       [&](ButtonCommands& t) {
         EXPECT_TRUE(t.NewBoxes().empty());
         EXPECT_EQ(unit(1, UnitField::strength), 10);
         EXPECT_EQ(unit(2, UnitField::strength), 10);
       }},
      {"rev", 35, [] { button_enabled(35) = -1; }, [](ButtonCommands&) { EXPECT_EQ(reverse_move, 1); }},
      {"dir asks for the hex to face", 36, [] {},
       [](ButtonCommands& t) {
         EXPECT_EQ(command_state, 77);
         EXPECT_EQ(t.Texts("message"), std::vector<std::string>{"Set unit Facing\rClick an Adjacent Hex."});
       }},
      {"art with a radio: the battery in reach lit, and the question", 37,
       [] {
         unit_equipment(24, 1) = 1;
         Form1->ButtonStatus();
       },
       [](ButtonCommands& t) {
         EXPECT_EQ(t.Texts("confirmation"), std::vector<std::string>{"Select Battery to Contact"});
         EXPECT_EQ(command_state, 413);
         EXPECT_EQ(maze(5, 1), 1);
         EXPECT_EQ(show_range_buffer, -1);
       }},
      {"an unusable button runs nothing: art without radio or battery beside", 37, [] {},
       [](ButtonCommands& t) {
         EXPECT_TRUE(t.shown.empty());
         EXPECT_EQ(command_state, 0);
       }},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // A battery of side 1 four hexes east (in reach by radio only).
    Start({{Alvoran(), 1, 1}, {Alvoran(15), 1, 1}, {Estravan(), 3, 1}, {Alvoran(4), 5, 1}, {Belmark(), 6, 4}});
    unit_table(1, UnitField::move_rate) = 3;
    unit_table(1, UnitField::uRec) = 1;
    unit_table(2, UnitField::uRec) = 2;
    unit_equipment(16, 1) = 3;  // moves on foot, so it may ride
    cur_unit = 1;
    Form1->ButtonStatus();
    c.before();
    Release(c.button);
    c.after(*this);
  }
}

// The defend order of a single-man leader of command level 1 passes to his subordinates (not to another
// leader) and to theirs (leaders too at that level), each at its own hex, and no further; on a world map
// every hex is kept in world coordinates.
TEST_F(ButtonCommands, TheDefendOrderGoesTwoLevelsDown) {
  for (int16_t world : {0, 2}) {
    SCOPED_TRACE(world);
    TearDown();
    SetUp();
    // 1 the leader; 2 a headquarters and 3 a leader under him; 4 a leader and 5 a company under the
    // headquarters; 6 a company under that leader.
    Start({{Alvoran(20, 1), 1, 1}, {Alvoran(0, 4), 2, 1}, {Alvoran(20, 1), 3, 1}, {Alvoran(20, 1), 4, 1},
           {Alvoran(), 5, 2}, {Alvoran(), 6, 2}, {Belmark(), 7, 5}});
    SetUnitFields(1, {{UnitField::command_level, 1}});
    SetUnitFields(2, {{UnitField::cmdr, 1}, {UnitField::command_level, 1}});
    SetUnitFields(3, {{UnitField::cmdr, 1}});
    SetUnitFields(4, {{UnitField::cmdr, 2}, {UnitField::command_level, 1}});
    SetUnitFields(5, {{UnitField::cmdr, 2}});
    SetUnitFields(6, {{UnitField::cmdr, 4}});
    scenario_type = world;
    sector_col = 1;
    sector_row = 2;
    sector_width = 10;
    sector_height = 20;
    const int dx = world == 2 ? 10 : 0, dy = world == 2 ? 40 : 0;
    GiveDefendOrder(1);
    for (int u : {1, 2, 4, 5}) {
      EXPECT_EQ(unit_table(u, UnitField::order), 11) << u;
      EXPECT_EQ(unit_table(u, UnitField::order_x), unit_table(u, UnitField::mapx) + dx) << u;
      EXPECT_EQ(unit_table(u, UnitField::order_y), unit_table(u, UnitField::mapy) + dy) << u;
    }
    EXPECT_EQ(unit_table(3, UnitField::order), 0) << "a leader under him keeps his own orders";
    EXPECT_EQ(unit_table(6, UnitField::order), 0) << "three levels down";
    sector_col = sector_row = sector_width = sector_height = 0;
    scenario_type = 0;
  }
  // A leader of more than one man gives the order to himself alone.
  unit_table(1, UnitField::strength) = 2;
  unit_table(2, UnitField::order) = 0;
  GiveDefendOrder(1);
  EXPECT_EQ(unit_table(2, UnitField::order), 0);
}

// After the last turn any release leads back to the start window; while the computer moves or before a
// side plays, a release does nothing.
TEST_F(ButtonCommands, AfterTheLastTurnAReleaseLeadsToTheStartWindow) {
  Start({{Alvoran(), 1, 1}, {Belmark(), 6, 4}});
  ProvideStartWindowFiles();
  computer_busy = -1;
  Release(14);
  EXPECT_EQ(show_hex_names, 0);
  computer_busy = 0;
  current_side = 0;
  Release(14);
  EXPECT_EQ(show_hex_names, 0);
  current_side = 1;
  turn = static_cast<int16_t>(last_turn + 2);
  Release(14);
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(Form4.Loaded());
}

}  // namespace
