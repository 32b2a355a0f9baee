// Riding, embarking and rail moves in the demo battles as a person makes them: the command buttons of
// the main map window, then a click on the map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/button_states.h"
#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/pending_modes.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/data/options_file.h"
#include "game/data/hex_info_file.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_state.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/map_clicks.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kMountButton = 2, kEmbarkButton = 3, kRailButton = 31;
constexpr int kIconWord = 23;

int16_t& F(int u, int field) { return unit_table(u, field); }
bool InChain(int head, int u) {
  for (int member : ChainFrom(head))
    if (member == u) return true;
  return false;
}

class DemoTransport : public testing::Test {
 protected:
  // Opens a demo battle with every unit placed, `side` to move and played by a person.
  void Open(const std::string& scenario, int side) {
    CopyDemoSounds(folder_.Path());
    OpenDemoBattle(folder_.Path(), scenario);
    ASSERT_TRUE(Form1.Loaded());
    // The side's deployment ends as "Finished" ends it: riders held with their vehicles mount them.
    PlaceRemainingUnits(static_cast<int16_t>(side));
    Form6.Unload();
    PlaceWaitingUnits(2);
    current_side = static_cast<int16_t>(side);
    SideRecord.computer(side) = 0;
    CheckLinesOfSight(1);
    BuildZoneOfControlMap();
  }
  void TearDown() override {
    Rail_Movement_Rule = kept_rail_rule_;
    Naval_Transport = kept_naval_transport_;
    EndDemoGame();
  }
  // Makes unit u the active unit and presses a command button as a person does.
  static void Press(int u, int button) {
    cur_unit = static_cast<int16_t>(u);
    current_nation = F(u, UnitField::nation);
    Form1->ButtonStatus();
    MouseUpOn(*Form1->Label5[button], vbLeftButton, 5, 5);
  }
  static void ClickHex(int x, int y, int button = vbLeftButton) { PressOnHexInView(x, y, button); }
  static void MoveUnitTo(int u, int x, int y) {
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
  }
  TempGameFolder folder_;
  int16_t kept_rail_rule_ = Rail_Movement_Rule;
  int16_t kept_naval_transport_ = Naval_Transport;
};

// The Salt Coast: the 2nd Estravan Rifles start the battle aboard the Expedition Trucks; "mount" on the
// trucks sets them down, "mount" on the rifles puts them on the trucks again.
TEST_F(DemoTransport, TheRiflesGetDownFromTheirTrucksAndMountAgain) {
  Open("salt_coast.scn", 1);
  const int rifles = UnitNamed("2nd Estravan Rifles"), trucks = UnitNamed("Expedition Trucks");
  const int x = F(trucks, UnitField::mapx), y = F(trucks, UnitField::mapy);
  ASSERT_EQ(F(trucks, UnitField::trans2), rifles);
  ASSERT_EQ(ChainFrom(ground_stack(x, y)), std::vector<int>{trucks});

  Press(trucks, kMountButton);
  EXPECT_EQ(F(trucks, UnitField::trans2), 0);
  EXPECT_EQ(F(rifles, UnitField::status), 0);
  EXPECT_EQ(F(rifles, UnitField::mounted_on), 0);
  EXPECT_EQ(ChainFrom(ground_stack(x, y)), (std::vector<int>{rifles, trucks}));

  Press(rifles, kMountButton);
  EXPECT_EQ(F(trucks, UnitField::trans2), rifles);
  EXPECT_EQ(F(rifles, UnitField::status), -1);
  EXPECT_EQ(F(rifles, UnitField::mounted_on), trucks);
  EXPECT_EQ(ChainFrom(ground_stack(x, y)), std::vector<int>{trucks});
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
}

// The Salt Coast: the trucks move with the rifles aboard and the rifles are let down with "mount".
// The move can no longer be taken back: the undo button is unusable, and the undo refuses with a
// message, so the trucks do not go back and leave the rifles ahead of them, moved for nothing.
TEST_F(DemoTransport, AMoveWhoseRidersGotDownIsNotTakenBack) {
  Open("salt_coast.scn", 1);
  const int rifles = UnitNamed("2nd Estravan Rifles"), trucks = UnitNamed("Expedition Trucks");
  const int16_t x = F(trucks, UnitField::mapx), y = F(trucks, UnitField::mapy);
  cur_unit = 0;
  cur_layer_air = 0;
  ClickHex(x, y);
  ASSERT_EQ(cur_unit, trucks);
  int16_t to_x = -1, to_y = -1;
  ASSERT_TRUE(FreeNeighbourInReach(x, y, to_x, to_y)) << "a free hex next to the trucks in their reach";
  ClickHex(to_x, to_y);
  ASSERT_EQ(F(trucks, UnitField::mapx), to_x);
  ASSERT_EQ(F(trucks, UnitField::trans2), rifles);
  Press(trucks, kMountButton);
  ASSERT_EQ(F(rifles, UnitField::status), 0);

  Form1->ButtonStatus();
  EXPECT_EQ(button_enabled(1), 0) << "the undo button is unusable once the riders got down";
  ScriptMsgBoxAnswers({vbOK});
  Form1->UndoMove();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, kUndoLoadChanged);
  for (int u : {trucks, rifles}) {
    SCOPED_TRACE(u);
    EXPECT_EQ(F(u, UnitField::mapx), to_x);
    EXPECT_EQ(F(u, UnitField::mapy), to_y);
    EXPECT_TRUE(InChain(ground_stack(to_x, to_y), u));
  }
  EXPECT_EQ(ground_stack(x, y), 0);
}

// Where unit u is: each hex whose stack holds it and each unit whose load holds it, as "x,y" and "on v".
std::vector<std::string> PlacesOf(int u) {
  std::vector<std::string> places;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (InChain(ground_stack(x, y), u)) places.push_back(std::to_string(x) + "," + std::to_string(y));
  for (int v = 1; v <= unit_count; ++v)
    if (InChain(F(v, UnitField::trans2), u)) places.push_back("on " + std::to_string(v));
  return places;
}

// The Salt Coast: the trucks let the rifles down and drive one hex on; then a rider gets on or off
// there. The undo of the last move is refused, its button unusable, and every unit stays where it is,
// in one place: one hex's stack or one vehicle's load.
TEST_F(DemoTransport, AMoveIsNotTakenBackOnceAVehicleWasBoardedOrLeft) {
  enum class Then { kRiflesDriveUpAndMount, kRiflesDriveUpMountAndGetDown, kRiflesThereMount };
  struct Case {
    const char* what;
    Then then;
    bool rifles_moved_last;  // else the trucks did
    const char* refusal;
  };
  const Case cases[] = {
      {"the rifles move into the trucks' hex and mount them", Then::kRiflesDriveUpAndMount, true, kUndoRiderBoarded},
      {"the rifles move in, mount and get down again", Then::kRiflesDriveUpMountAndGetDown, true, kUndoRiderBoarded},
      {"rifles standing in the hex the trucks moved into mount them", Then::kRiflesThereMount, false, kUndoLoadChanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) TearDown();
    Open("salt_coast.scn", 1);
    const int rifles = UnitNamed("2nd Estravan Rifles"), trucks = UnitNamed("Expedition Trucks");
    const int16_t x = F(trucks, UnitField::mapx), y = F(trucks, UnitField::mapy);
    Press(trucks, kMountButton);
    ASSERT_EQ(F(rifles, UnitField::status), 0);
    // The trucks, picked from the hex's stack, drive to a free hex beside.
    cur_unit = static_cast<int16_t>(trucks);
    cur_layer_air = 0;
    Form1->PickUpStuff();
    int16_t to_x = -1, to_y = -1;
    ASSERT_TRUE(FreeNeighbourInReach(x, y, to_x, to_y)) << "a free hex next to the trucks in their reach";
    ClickHex(to_x, to_y);
    ASSERT_EQ(F(trucks, UnitField::mapx), to_x);
    if (c.then == Then::kRiflesThereMount) {
      MoveUnitTo(rifles, to_x, to_y);
    } else {
      cur_unit = 0;
      ClickHex(x, y);
      ASSERT_EQ(cur_unit, rifles);
      ClickHex(to_x, to_y);
      ASSERT_EQ(F(rifles, UnitField::mapx), to_x) << "the rifles moved into the trucks' hex";
    }
    Press(rifles, kMountButton);
    ASSERT_EQ(F(trucks, UnitField::trans2), rifles) << "the rifles ride the trucks";
    if (c.then == Then::kRiflesDriveUpMountAndGetDown) {
      Press(trucks, kMountButton);
      ASSERT_EQ(F(rifles, UnitField::status), 0);
    }

    const int undone = c.rifles_moved_last ? rifles : trucks;
    cur_unit = static_cast<int16_t>(undone);
    Form1->ButtonStatus();
    EXPECT_EQ(button_enabled(1), 0) << "the undo button is unusable";
    const std::vector<std::string> rifles_at = PlacesOf(rifles), trucks_at = PlacesOf(trucks);
    ScriptMsgBoxAnswers({vbOK});
    Form1->UndoMove();
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, c.refusal);
    EXPECT_EQ(PlacesOf(rifles), rifles_at);
    EXPECT_EQ(PlacesOf(trucks), trucks_at);
    EXPECT_EQ(PlacesOf(rifles).size(), 1u);
    EXPECT_EQ(PlacesOf(trucks), std::vector<std::string>{std::to_string(to_x) + "," + std::to_string(to_y)});
  }
}

// Harrow Ridge, Corvenia played by a person: the Lancers ride their Draft Horses, drawn with the
// mounted icon, and the horses get their own icon back when the Lancers get down.
TEST_F(DemoTransport, TheLancersRideTheirHorses) {
  Open("harrow_ridge.scn", 2);
  const int lancers = UnitNamed("Corvenian Lancers"), horses = UnitNamed("Lancer Draft Horses");
  const int horses_icon = unit_equipment(kIconWord, horses);
  const int mounted_icon = unit_equipment(41, lancers);
  ASSERT_GT(mounted_icon, 0);
  ASSERT_NE(mounted_icon, horses_icon);

  Press(lancers, kMountButton);
  EXPECT_EQ(F(horses, UnitField::trans2), lancers);
  EXPECT_EQ(F(horses, UnitField::cmdr), lancers);
  EXPECT_EQ(unit_equipment(kIconWord, horses), mounted_icon);

  Press(horses, kMountButton);
  EXPECT_EQ(F(horses, UnitField::trans2), 0);
  EXPECT_EQ(F(lancers, UnitField::status), 0);
  EXPECT_EQ(F(lancers, UnitField::trans1), horses);
  EXPECT_EQ(unit_equipment(kIconWord, horses), horses_icon);
}

// Beside the coast, with the side's ships as a pool, "embrk" lights the ports and the empty sea around
// the unit as marks no move walks; a click on one answers with the placeholder, a right click ends it.
TEST_F(DemoTransport, EmbarkingLightsTheShoreAndAClickAnswers) {
  Open("salt_coast.scn", 1);
  Naval_Transport = 0;
  SideRecord.naval_transport_owned(1) = 1;
  const int rifles = UnitNamed("1st Estravan Rifles");
  MoveUnitTo(rifles, 5, 12);
  Press(rifles, kEmbarkButton);
  EXPECT_EQ(embark_choice_mode, -1);
  EXPECT_EQ(maze_kind, MazeKind::none);
  std::vector<std::pair<int, int>> marked;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (maze(x, y) == 1) marked.push_back({x, y});
  ASSERT_FALSE(marked.empty());
  for (const auto& [x, y] : marked) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_LE(HexDistance(x, y, 5, 12), 1);
    EXPECT_TRUE(terrain_map(x, y, 0) == 14 || (terrain_map(x, y, 0) == 0 && ground_stack(x, y) == 0));
  }
  ClickHex(marked.front().first, marked.front().second);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt, "code not written");
  EXPECT_EQ(embark_choice_mode, 0);
  EXPECT_EQ(F(rifles, UnitField::mapx), 5);
  EXPECT_EQ(F(rifles, UnitField::mapy), 12);
}

// Velm Crossing under "Rail Units": "rail" lights the empty train beside the Alvoran Rifles; a click on
// it puts the rifles aboard and makes the train the active unit.
TEST_F(DemoTransport, UnderRailUnitsTheRiflesBoardTheTrain) {
  Open("velm_crossing.scn", 1);
  Rail_Movement_Rule = 1;
  const int rifles = UnitNamed("Alvoran Rifles"), train = UnitNamed("Velm Troop Train");
  const int tx = F(train, UnitField::mapx), ty = F(train, UnitField::mapy);
  Press(rifles, kRailButton);
  EXPECT_EQ(rail_move_mode, -1);
  EXPECT_EQ(maze(tx, ty), 1);
  EXPECT_EQ(maze_kind, MazeKind::none);
  ClickHex(tx, ty);
  EXPECT_EQ(rail_move_mode, 0);
  // Aboard: off the map, carried by the train.
  EXPECT_LT(F(rifles, UnitField::status), 0);
  EXPECT_FALSE(InChain(ground_stack(tx, ty), rifles));
  EXPECT_EQ(F(rifles, UnitField::carrier), train);
  EXPECT_EQ(F(train, UnitField::trans2), rifles);
  EXPECT_EQ(cur_unit, train);
}

// Velm Crossing under "Rail Points": from the railway "rail" lights the rail reach, and a click sends
// the rifles along the railway; they keep their own values and count one rail move.
TEST_F(DemoTransport, UnderRailPointsTheRiflesTravelAlongTheRailway) {
  Open("velm_crossing.scn", 1);
  Rail_Movement_Rule = 0;
  const int rifles = UnitNamed("Alvoran Rifles");
  MoveUnitTo(rifles, 15, 11);
  const int nation = F(rifles, UnitField::nation);
  NationRecord.rail_points(nation) = 2;
  const int rate = F(rifles, UnitField::move_rate), mode = F(rifles, UnitField::move_mode),
            icon = unit_equipment(kIconWord, rifles);
  Press(rifles, kRailButton);
  EXPECT_EQ(rail_move_mode, -1);
  EXPECT_EQ(maze_kind, MazeKind::distance_flood);
  ASSERT_GE(maze(18, 13), 2);
  EXPECT_LE(maze(18, 13), range_limit);
  EXPECT_EQ(range_limit, 60);
  ClickHex(18, 13);
  EXPECT_EQ(F(rifles, UnitField::mapx), 18);
  EXPECT_EQ(F(rifles, UnitField::mapy), 13);
  EXPECT_EQ(NationRecord.rail_moves_used(nation), 1);
  EXPECT_EQ(F(rifles, UnitField::move_rate), rate);
  EXPECT_EQ(F(rifles, UnitField::move_mode), mode);
  EXPECT_EQ(unit_equipment(kIconWord, rifles), icon);
  EXPECT_EQ(F(rifles, UnitField::fired), 1);
  EXPECT_EQ(rail_move_mode, 0);
}

}  // namespace
