// Rail movement on a small world with a railway down column 2, from (2, 1) to (2, 8): the rail reach,
// rail moves of the computer and the rail command under both rules, without a map window.

#include "game/movement/rail_movement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/ground_path.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/move_world.h"

namespace {

constexpr int kIcon = 23, kUnitIcon = 55;

int16_t& F(int u, int field) { return unit_table(u, field); }

class RailMovement : public testing::Test {
 protected:
  void SetUp() override {
    SetInstantMode(true);
    // Unit 1 the traveller (strength 4), unit 2 a rail transport of side 1, unit 3 an enemy.
    MakeMoveWorld(6, 10, {{0, 4, 1, 1, 0}, {0, 3, 1, 1, 15}, {0, 5, 2, 2, 0}});
    stack_limit = 10;
    LayRoad(2, 1, {2, 2, 2, 2, 2, 2, 2});
    PlaceMover(1, 2, 1, 4, 30);
    unit_equipment(kIcon, 1) = kUnitIcon;
    NationRecord.rail_points(1) = 3;
  }
  void TearDown() override {
    SetInstantMode(false);
    FreeGameArrays();
    cur_unit = 0;
    computer_busy = 0;
    maze_kind = MazeKind::none;
    stack_limit = 0;
    Rail_Movement_Rule = 0;
    rail_move_mode = 0;
    range_limit = 0;
    show_range_buffer = 0;
    field_target_x = field_target_y = 0;
    current_side = current_nation = 0;
    turn = 0;
    ResetTestHooks();
  }
};

// The rail reach from the start of the railway: what is open, what is closed and what is reached.
TEST_F(RailMovement, TheReachFollowsLinksHeldByAllies) {
  struct ReachCase {
    std::string name;
    std::function<void()> build;
    int x, y;
    std::function<bool(int)> holds;
    std::string expected;
  };
  auto is = [](int v) { return [v](int value) { return value == v; }; };
  auto open = [](int value) { return value != -2; };
  const std::vector<ReachCase> cases = {
      {"the start", [] {}, 2, 1, is(1), "1"},
      {"each link step adds 1", [] {}, 2, 6, is(6), "6"},
      {"land without links is closed", [] {}, 4, 4, is(-2), "-2"},
      {"an allied city needs no link", [] { terrain_map.Cell(4, 4, 0) = MoveTerrain::city; }, 4, 4, open, "open"},
      {"an allied port needs no link", [] { terrain_map.Cell(4, 4, 0) = MoveTerrain::port; }, 4, 4, open, "open"},
      {"a linked hex of a neutral nation is closed",
       [] {
         control_map.Cell(2, 4, 0) = 3;
         alliance_matrix(1, 3) = alliance_matrix(3, 1) = 0;
       },
       2, 4, is(-2), "-2"},
      {"beyond a closed hex nothing is reached",
       [] {
         control_map.Cell(2, 4, 0) = 3;
         alliance_matrix(1, 3) = alliance_matrix(3, 1) = 0;
       },
       2, 6, [](int value) { return value < 1; }, "not reached"},
      {"a linked hex no nation holds is closed", [] { control_map.Cell(2, 4, 0) = 0; }, 2, 4, is(-2), "-2"},
      {"a linked enemy hex is closed", [] { control_map.Cell(2, 4, 0) = 2; }, 2, 4, is(-2), "-2"},
      {"an enemy city is closed",
       [] {
         terrain_map.Cell(2, 4, 0) = MoveTerrain::city;
         control_map.Cell(2, 4, 0) = 2;
       },
       2, 4, is(-2), "-2"},
      {"a hex in an enemy zone is closed", [] { zoc_map(0, 2, 4) = 1; }, 2, 4, is(-2), "-2"},
      {"sea is closed, links or not", [] { terrain_map.Cell(2, 4, 0) = MoveTerrain::sea; }, 2, 4, is(-2), "-2"},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    current_nation = 1;
    c.build();
    FloodRailNetwork(2, 1, 60);
    EXPECT_TRUE(c.holds(maze(c.x, c.y))) << "maze " << maze(c.x, c.y) << ", expected " << c.expected;
    EXPECT_EQ(maze_kind, MazeKind::distance_flood);
    EXPECT_EQ(field_target_x, 2);
    EXPECT_EQ(field_target_y, 1);
    TearDown();
  }
}

// Under rule 0 the computer's rail move takes the unit along the railway as a rail unit, then gives it
// its own values back; the move counts against its nation's rail moves, and the unit may not fire.
TEST_F(RailMovement, AComputerRailMoveRestoresTheUnitsValues) {
  struct MoveCase {
    std::string name;
    std::function<void()> build;
    int tx, ty;
    int ends_x, ends_y;
    int rail_moves;
  };
  const std::vector<MoveCase> cases = {
      {"along the railway", [] {}, 2, 7, 2, 7, 1},
      {"an empty hex next door is one ordinary step", [] {}, 3, 1, 3, 1, 0},
      {"a unit on a hex no nation holds stays", [] { control_map.Cell(2, 1, 0) = 0; }, 2, 7, 2, 1, 0},
      {"fortifications stay", [] { F(1, UnitField::clss) = 7; }, 2, 7, 2, 1, 0},
      {"the unit leaves the train where the railway ends", [] {}, 2, 9, 2, 8, 1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.build();
    computer_busy = -1;
    cur_unit = 2;
    RailMoveUnitToHex(1, static_cast<int16_t>(c.tx), static_cast<int16_t>(c.ty));
    EXPECT_EQ(F(1, UnitField::mapx), c.ends_x);
    EXPECT_EQ(F(1, UnitField::mapy), c.ends_y);
    EXPECT_EQ(NationRecord.rail_moves_used(1), c.rail_moves);
    EXPECT_EQ(F(1, UnitField::move_mode), MoveMode::wheeled);
    EXPECT_EQ(F(1, UnitField::move_rate), 4);
    EXPECT_EQ(unit_equipment(kIcon, 1), kUnitIcon);
    if (c.rail_moves > 0) {
      EXPECT_EQ(F(1, UnitField::fuel), 30) << "the train's fuel was not the unit's";
      EXPECT_EQ(F(1, UnitField::fired), 1);
    }
    EXPECT_EQ(cur_unit, 2);
    EXPECT_EQ(rail_move_mode, 0);
    TearDown();
  }
}

TEST_F(RailMovement, TheRailCommandUnderBothRules) {
  // Rule 0: the reach of 60 hexes is lit.
  cur_unit = 1;
  current_nation = 1;
  ShowRailMoveRange();
  EXPECT_EQ(maze_kind, MazeKind::distance_flood);
  EXPECT_EQ(maze(2, 5), 5);
  EXPECT_EQ(range_limit, 60);
  EXPECT_EQ(show_range_buffer, -1);
  EXPECT_EQ(rail_move_mode, -1);

  // Rule 1: the empty trains of the side beside the unit are marked, as marks that no move walks.
  TearDown();
  SetUp();
  Rail_Movement_Rule = 1;
  SetUnitFields(2, {{UnitField::move_mode, 9}});
  PlaceUnitInHex(2, 2, 2);
  maze_kind = MazeKind::ground_path;
  cur_unit = 1;
  ShowRailMoveRange();
  EXPECT_EQ(maze(2, 2), 1);
  EXPECT_EQ(maze(3, 1), 0);
  EXPECT_EQ(maze_kind, MazeKind::none);
  EXPECT_EQ(rail_move_mode, -1);

  // A loaded train or one of the enemy is not offered.
  TearDown();
  SetUp();
  Rail_Movement_Rule = 1;
  SetUnitFields(2, {{UnitField::move_mode, 9}, {UnitField::trans2, 3}});
  PlaceUnitInHex(2, 2, 2);
  SetUnitFields(3, {{UnitField::move_mode, 9}, {UnitField::clss, 15}});
  PlaceUnitInHex(3, 1, 3);
  cur_unit = 1;
  ShowRailMoveRange();
  EXPECT_EQ(maze(2, 2), 0);
  EXPECT_EQ(maze(3, 1), 0);

  // Air and naval transports get no rail command.
  for (int clss : {16, 17}) {
    TearDown();
    SetUp();
    Rail_Movement_Rule = 1;
    F(1, UnitField::clss) = static_cast<int16_t>(clss);
    cur_unit = 1;
    ShowRailMoveRange();
    EXPECT_EQ(rail_move_mode, 0);
  }

  // A truck flagged as carrying sets its riders down first.
  TearDown();
  SetUp();
  Rail_Movement_Rule = 1;
  F(2, UnitField::move_mode) = 1;
  PlaceUnitInHex(2, 1, 2);
  F(2, UnitField::mounted_on) = 1;
  F(2, UnitField::trans2) = 1;
  UnlinkUnitFromHex(1);
  F(1, UnitField::status) = -1;
  F(1, UnitField::mounted_on) = 2;
  cur_unit = 2;
  ShowRailMoveRange();
  EXPECT_EQ(F(2, UnitField::trans2), 0);
  EXPECT_EQ(F(1, UnitField::status), 0);
  EXPECT_EQ(ChainFrom(ground_stack(2, 1)), (std::vector<int>{1, 2}));
}

}  // namespace
