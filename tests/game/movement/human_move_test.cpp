// The human move through the main map window as a player makes it: a click on a unit picks it up and
// lights its range, a click on a hex of the range walks it there; the undo button puts it back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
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

// The unit fields a move changes and the undo gives back.
struct MoveFields {
  int16_t x, y, moved, fired, entrenchment, moves_used, fuel;
  static MoveFields Of(int u) {
    auto f = [u](int field) { return unit_table(u, field); };
    return {f(UnitField::mapx), f(UnitField::mapy),     f(UnitField::moved), f(UnitField::fired),
            f(UnitField::entrenchment), f(UnitField::moves_used), f(UnitField::fuel)};
  }
  bool operator==(const MoveFields&) const = default;
};

bool InChain(int head, int u) {
  const std::vector<int> members = ChainFrom(head);
  return std::find(members.begin(), members.end(), u) != members.end();
}

// The Salt Coast opened from the start window, its first side's units on the map and its sight built,
// as the side's turn begins.
class HumanMove : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoSounds(folder_.Path());
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    // The deployment ends: every unit is placed and play may begin.
    Form6.Unload();
    PlaceWaitingUnits(2);
    current_side = 1;
    current_nation = 1;
    CheckLinesOfSight(1);
    BuildZoneOfControlMap();
    lancers_ = UnitNamed("Alvoran Lancer Tanks");
    ASSERT_EQ(unit_table(lancers_, UnitField::mapx), 7);
    ASSERT_EQ(unit_table(lancers_, UnitField::mapy), 14);
    SeeHex(7, 14);
    Form1->Center_Hex(8, 13);
    Form1->RedrawBuffers();
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override { EndDemoGame(); }

  // Marks hex (x, y) seen by the side to move.
  static void SeeHex(int x, int y) { recon_map(1, x, y) = 1; }
  // Presses the left button over the middle of hex (x, y) on the map picture.
  static void ClickHex(int x, int y, int button = vbLeftButton) { PressOnHex(x, y, button); }
  // Moves unit u to hex (x, y) off the side's sight: not spotted, its hex unseen.
  static void HideUnitAt(int u, int x, int y) {
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
    unit_table(u, UnitField::spotted) = 0;
    recon_map(1, x, y) = 0;
  }
  TempGameFolder folder_;
  int lancers_ = 0;
};

// Click, click: the tanks walk two hexes east along the cheapest path, facing the way they went; they
// pay the path's points in movement and fuel, leave one stack for the other, are marked moved, and
// what they see from their new hex is seen.
TEST_F(HumanMove, TwoClicksWalkAUnitToAHexOfItsRange) {
  unit_table(lancers_, UnitField::entrenchment) = 20;
  const int fuel = unit_table(lancers_, UnitField::fuel);
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers_);
  ASSERT_GT(range_limit, 0) << "the click shows the unit's movement range";
  EXPECT_EQ(show_range_buffer, -1);
  ASSERT_GE(maze(9, 14), 1);
  ASSERT_LE(maze(9, 14), range_limit);

  ClickHex(9, 14);
  EXPECT_EQ(MoveFields::Of(lancers_).x, 9);
  EXPECT_EQ(MoveFields::Of(lancers_).y, 14);
  EXPECT_TRUE(InChain(ground_stack(9, 14), lancers_));
  EXPECT_FALSE(InChain(ground_stack(7, 14), lancers_));
  // The path field is still in maze: the start's value is what the walk cost.
  const int cost = maze(7, 14);
  EXPECT_GT(cost, 0);
  EXPECT_EQ(unit_table(lancers_, UnitField::moves_used), cost);
  EXPECT_EQ(unit_table(lancers_, UnitField::fuel), fuel - cost);
  EXPECT_EQ(unit_table(lancers_, UnitField::facing), 1);
  const int16_t last_direction = unit_table(lancers_, UnitField::vca);
  EXPECT_TRUE(last_direction == HexDirection::south_east || last_direction == HexDirection::north_east);
  EXPECT_EQ(unit_table(lancers_, UnitField::moved), 1);
  EXPECT_EQ(unit_table(lancers_, UnitField::fired), 9);
  EXPECT_EQ(unit_table(lancers_, UnitField::entrenchment), 0);
  EXPECT_EQ(unit_table(lancers_, UnitField::spotted), 0);
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(undo_unit, lancers_);
  for (int16_t d = 1; d <= 6; ++d) {
    int16_t nx = 9, ny = 14;
    StepToNeighbourHex(nx, ny, d);
    EXPECT_EQ(recon_map(1, nx, ny), 1) << "neighbour " << d << " seen";
  }
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
}

// Enemies hidden on both hexes through which the three-hex path can pass: the tanks take one step,
// are refused the next (the enemy there is spotted, and fired at as the move revealed it) and stop in
// front of it.
TEST_F(HumanMove, AHiddenEnemyOnThePathStopsTheWalkInFrontOfIt) {
  const int velm = UnitNamed("Velm Grenadiers"), korrin = UnitNamed("Korrin Grenadiers");
  HideUnitAt(velm, 9, 14);
  HideUnitAt(korrin, 9, 15);
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers_);
  ClickHex(10, 14);
  EXPECT_EQ(unit_table(lancers_, UnitField::mapx), 8);
  // The fire may have destroyed the enemy met: it is told by where the tanks stopped.
  const int blocker = HexDistance(8, unit_table(lancers_, UnitField::mapy), 9, 14) == 1 ? velm : korrin;
  EXPECT_GT(unit_table(blocker, UnitField::spotted), 0);
  EXPECT_EQ(unit_table(lancers_, UnitField::moved), 1);
  EXPECT_TRUE(InChain(ground_stack(unit_table(lancers_, UnitField::mapx), unit_table(lancers_, UnitField::mapy)),
                      lancers_));
}

// The undo puts the unit of the last move back exactly as it was before the move, also after another
// unit was picked up in between; it refuses, with a message, once the unit it names is not the one that
// moved. (The undo button itself is usable only while the active unit has moved, so the undo is called
// here as the command it runs.)
TEST_F(HumanMove, UndoPutsTheLastMoverBackWithItsOwnValues) {
  const int rangers = UnitNamed("Alvoran Light Armour"), sabre = UnitNamed("ESS Sabre");
  SeeHex(7, 13);
  unit_table(lancers_, UnitField::entrenchment) = 20;
  unit_table(rangers, UnitField::entrenchment) = 40;
  unit_table(rangers, UnitField::fuel) = 7;
  const MoveFields before = MoveFields::Of(lancers_);
  const MoveFields rangers_before = MoveFields::Of(rangers);

  ClickHex(7, 14);
  ASSERT_GT(range_limit, 0) << "the click shows the unit's movement range";
  ClickHex(9, 14);
  ASSERT_EQ(unit_table(lancers_, UnitField::mapx), 9);
  ClickHex(7, 13);
  ASSERT_EQ(cur_unit, rangers);
  Form1->UndoMove();
  EXPECT_EQ(MoveFields::Of(lancers_), before);
  EXPECT_TRUE(InChain(ground_stack(7, 14), lancers_));
  EXPECT_FALSE(InChain(ground_stack(9, 14), lancers_));
  EXPECT_EQ(MoveFields::Of(rangers), rangers_before);
  EXPECT_EQ(cur_unit, 0);

  // Moved, then two other units picked up in turn: the undo now names the first of them (the unit
  // active when the second was picked up), which did not move.
  ClickHex(7, 14);
  ClickHex(9, 14);
  const MoveFields moved = MoveFields::Of(lancers_);
  ClickHex(7, 13);
  ASSERT_EQ(cur_unit, rangers);
  SeeHex(2, 8);
  ClickHex(2, 8);
  ASSERT_EQ(cur_unit, sabre);
  EXPECT_EQ(undo_unit, rangers);
  ScriptMsgBoxAnswers({vbOK});
  Form1->UndoMove();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, kUndoOtherUnit);
  EXPECT_EQ(MoveFields::Of(lancers_), moved);
  EXPECT_EQ(MoveFields::Of(rangers), rangers_before);
}

// The facing command: the next click on the map turns the active unit toward the clicked hex.
TEST_F(HumanMove, TheFacingCommandTurnsTheUnitTowardTheNextClick) {
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers_);
  Form1->Set_Facing();
  EXPECT_EQ(command_state, 77);
  ClickHex(6, 14);
  EXPECT_EQ(command_state, 0);
  EXPECT_EQ(unit_table(lancers_, UnitField::vca), HexDirection::south_west);
  EXPECT_EQ(unit_table(lancers_, UnitField::facing), 0);
  EXPECT_EQ(unit_table(lancers_, UnitField::mapx), 7);
}

}  // namespace
