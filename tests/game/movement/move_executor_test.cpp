// The move executor on a small world of clear hexes: a wheeled mover walks down column 2 toward its
// target as the computer opponent and the standing orders move units, without a map window.

#include "game/movement/move_executor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/map_view.h"
#include "game/movement/ground_path.h"
#include "game/movement/human_move.h"
#include "game/movement/move_state.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/move_world.h"

namespace {

constexpr int kMover = 1;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

class MoveExecutor : public testing::Test {
 protected:
  void SetUp() override {
    // Whatever a test before left (a demo game's options and counters) rules no move here.
    ClearGameOptions();
    ResetMoveState();
    SetInstantMode(true);
    // A 5 x 9 world of clear hexes; unit 1 the mover (strength 5), unit 2 a friend, unit 3 an enemy.
    MakeMoveWorld(5, 9, {{}, {}, {0, 5, 2, 2, 0}});
    stack_limit = 10;
    // No unit is active and no route field is kept, whatever a test before left behind: the moves
    // check that the caller's current unit comes back, and a field of another map would steer them.
    cur_unit = 0;
    maze_kind = MazeKind::none;
  }
  void TearDown() override {
    SetInstantMode(false);
    FreeGameArrays();
    ResetMoveState();
    ResetTestHooks();
  }
  static void ResetMoveState() {
    cur_unit = 0;
    computer_busy = 0;
    maze_kind = MazeKind::none;
    stack_limit = 0;
    move_blocker = 0;
    Naval_Air_Rules = 0;
    Naval_Transport = 0;
    Weather_Rules = 0;
    ground_condition = 0;
    weather = 0;
    ai_phase = 0;
    turn = 0;
    undo_x = undo_y = click_x = click_y = 0;
    spot_mark = no_undo = move_stop_code = 0;
    show_range_buffer = 0;
    current_side = current_nation = 0;
    scenario_type = 0;
    cur_layer_air = 0;
    world_sector_max_col = 0;
  }

  static void Move(int x, int y) { ExecuteUnitMove(kMover, static_cast<int16_t>(x), static_cast<int16_t>(y)); }
  static int MoverField(int field) { return unit_table(kMover, field); }
};

// One move down column 2: the world as a case changes it, the mover's move rate and fuel, the target,
// and what the mover shows afterwards.
struct MoveCase {
  std::string name;
  std::function<void()> build;
  int move_rate;
  int fuel;
  Hex target;
  Hex ends;
  int moved;
  int moves_used;
  bool routed = false;  // the executor chooses the route; otherwise the unit walks straight at the target
};

TEST_F(MoveExecutor, StepsAllowanceZonesAndRivers) {
  const std::vector<MoveCase> cases = {
      {"the target is the unit's own hex", [] {}, 12, 99, {2, 1}, {2, 1}, 0, 0},
      {"a target next door is one direct step", [] {}, 12, 99, {2, 2}, {2, 2}, 1, 2},
      {"open ground: one hex for each 2 points", [] {}, 6, 99, {2, 7}, {2, 4}, 1, 6, true},
      {"the route goes round a river", [] { terrain_map.Cell(2, 3, 0) = MoveTerrain::river; }, 8, 99, {2, 4}, {2, 4}, 1, 8,
       true},
      {"a unit that uses fuel and has none stays", [] {}, 12, 0, {2, 4}, {2, 1}, 0, 0},
      {"a unit that already moved stays", [] { unit_table(kMover, UnitField::moved) = 1; }, 12, 99, {2, 4}, {2, 1}, 1,
       0},
      {"no allowance sets moved 9", [] {}, 0, 99, {2, 4}, {2, 1}, 9, 0},
      {"a unit that starts in a zone takes its first step and goes on",
       [] { zoc_map(0, 2, 1) = 1; }, 12, 99, {2, 5}, {2, 5}, 1, 8},
      {"a unit stops in the first zone it enters", [] { zoc_map(0, 2, 3) = 1; }, 12, 99, {2, 6}, {2, 3}, 1, 4},
      {"artillery stops before a zone it enters from outside",
       [] {
         unit_table(kMover, UnitField::clss) = 4;
         zoc_map(0, 2, 3) = 1;
       },
       12, 99, {2, 6}, {2, 2}, 1, 2},
      {"a river in a zone stops the unit before it",
       [] {
         terrain_map.Cell(2, 3, 0) = MoveTerrain::river;
         zoc_map(0, 2, 3) = 1;
       },
       12, 99, {2, 6}, {2, 2}, 1, 2},
      {"a frozen river in a zone is entered",
       [] {
         terrain_map.Cell(2, 3, 0) = MoveTerrain::river;
         zoc_map(0, 2, 3) = 1;
         ground_condition = 2;
       },
       12, 99, {2, 6}, {2, 3}, 1, 8},
      {"the hex's own frozen ground counts under the weather grid",
       [] {
         terrain_map.Cell(2, 3, 0) = MoveTerrain::river;
         zoc_map(0, 2, 3) = 1;
         Weather_Rules = 1;
         weather_map.Redim(map_max_x, map_max_y);
         weather_map(2, 3) = 2 * 8 + 1;
       },
       12, 99, {2, 6}, {2, 3}, 1, 8},
      {"a first step dearer than the allowance costs the move rate",
       [] { terrain_map.Cell(2, 2, 0) = MoveTerrain::forest; }, 2, 99, {2, 5}, {2, 2}, 1, 2},
      {"a dear step after the first is not taken", [] { terrain_map.Cell(2, 3, 0) = MoveTerrain::forest; }, 4, 99, {2, 5},
       {2, 2}, 1, 2},
      {"a dear first step is not taken when moves were used under the optional rules",
       [] {
         Naval_Air_Rules = 1;
         unit_table(kMover, UnitField::moves_used) = 1;
         terrain_map.Cell(2, 2, 0) = MoveTerrain::forest;
       },
       2, 99, {2, 5}, {2, 1}, 0, 1},
      {"a road step costs 1", [] { LayRoad(2, 1, {2, 2, 2}); }, 3, 99, {2, 7}, {2, 4}, 1, 3},
      {"an enemy in the next hex ends the move",
       [] { PlaceUnitInHex(2, 3, 3); }, 12, 99, {2, 6}, {2, 2}, 1, 2},
      {"neutral ground stops a surface unit",
       [] {
         control_map.Cell(2, 3, 0) = 3;
         alliance_matrix(3, 1) = alliance_matrix(1, 3) = 0;
       }, 12, 99, {2, 6}, {2, 2},
       1, 2},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlaceMover(kMover, 2, 1, c.move_rate, c.fuel);
    if (!c.routed) unit_table(kMover, UnitField::order) = 6;
    c.build();
    Move(c.target.x, c.target.y);
    EXPECT_EQ(Where(kMover), c.ends);
    EXPECT_EQ(MoverField(UnitField::moved), c.moved);
    EXPECT_EQ(MoverField(UnitField::moves_used), c.moves_used);
    EXPECT_EQ(cur_unit, 0) << "the caller's current unit comes back";
    // The weather saved with the game is the map's, never the last hex's.
    EXPECT_EQ(weather, 0);
    EXPECT_EQ(ground_condition, c.name == "a frozen river in a zone is entered" ? 2 : 0);
    if (Where(kMover) != Hex{2, 1}) {
      EXPECT_EQ(ground_stack(c.ends.x, c.ends.y), kMover);
      EXPECT_EQ(ground_stack(2, 1), 0);
    }
    TearDown();
  }
}

TEST_F(MoveExecutor, FuelIsBurntAndFacingFollowsTheSteps) {
  PlaceMover(kMover, 2, 1, 6, 20);
  Move(1, 4);
  EXPECT_NE(Where(kMover), (Hex{2, 1}));
  EXPECT_EQ(MoverField(UnitField::fuel), 20 - MoverField(UnitField::moves_used));
  EXPECT_EQ(spot_mark, kMover + 10);
  EXPECT_EQ(click_x, 1);
  EXPECT_EQ(click_y, 4);

  // One step from (2, 1): south-west and north-west face left, south-east right, south leaves it.
  struct FacingCase {
    Hex target;
    int direction, facing_before, facing_after;
  };
  for (const FacingCase& c : {FacingCase{{1, 2}, 3, 1, 0}, FacingCase{{1, 1}, 4, 1, 0}, FacingCase{{3, 2}, 1, 0, 1},
                              FacingCase{{2, 2}, 2, 0, 0}, FacingCase{{2, 2}, 2, 1, 1}}) {
    SCOPED_TRACE(c.direction);
    TearDown();
    SetUp();
    PlaceMover(kMover, 2, 1, 6, 20);
    unit_table(kMover, UnitField::facing) = static_cast<int16_t>(c.facing_before);
    Move(c.target.x, c.target.y);
    EXPECT_EQ(Where(kMover), c.target);
    EXPECT_EQ(MoverField(UnitField::vca), c.direction);
    EXPECT_EQ(MoverField(UnitField::facing), c.facing_after);
  }
}

TEST_F(MoveExecutor, TheWalkNeverTurnsBack) {
  // A field whose only way on from (2, 2) leads back to the start: the walk stops at (2, 2), by the
  // start's mark in a cost field and by the reverse step in a distance field.
  for (int16_t kind : {MazeKind::boxed_costs, MazeKind::distance_flood}) {
    SCOPED_TRACE(kind);
    SetUp();
    PlaceMover(kMover, 2, 1, 12);
    maze.Fill(-2);
    maze(2, 1) = 5;
    maze(2, 2) = 4;
    maze_kind = kind;
    Move(2, 6);
    EXPECT_EQ(Where(kMover), (Hex{2, 2}));
    EXPECT_EQ(maze_kind, kind) << "a field the caller gave is kept";
    TearDown();
  }
}

TEST_F(MoveExecutor, AFullStackIsPassedAndTheUnitFallsBackToItsLastRoom) {
  PlaceMover(kMover, 2, 1, 6);
  unit_table(kMover, UnitField::order) = 6;
  unit_table(2, UnitField::strength) = 8;
  PlaceUnitInHex(2, 3, 2);
  // The target is the full hex itself: the unit ends there and goes back to (2, 2).
  Move(2, 3);
  EXPECT_EQ(Where(kMover), (Hex{2, 2}));
  EXPECT_EQ(MoverField(UnitField::moved), 1);
  EXPECT_EQ(move_blocker, 2);
  EXPECT_EQ(click_x, 2);
  EXPECT_EQ(click_y, 3);
  EXPECT_EQ(undo_x, 2) << "the full hex's first unit has not moved yet";
  EXPECT_EQ(undo_y, 3);
  EXPECT_EQ(ChainFrom(ground_stack(2, 3)), std::vector<int>{2});

  // Passed through on the way: the unit goes on beyond it.
  TearDown();
  SetUp();
  PlaceMover(kMover, 2, 1, 12);
  unit_table(kMover, UnitField::order) = 6;
  unit_table(2, UnitField::strength) = 8;
  unit_table(2, UnitField::moved) = 1;
  PlaceUnitInHex(2, 3, 2);
  Move(2, 5);
  EXPECT_EQ(Where(kMover), (Hex{2, 5}));
  EXPECT_EQ(undo_x, 0) << "a full hex whose unit moved is no undo point";
}

TEST_F(MoveExecutor, AHeldMoveIsRetriedOnceAlongAnApproachField) {
  struct RetryCase {
    std::string name;
    bool walls;  // the hexes beside the full one are mountains: no way round
    Hex ends;
    int moved;
  };
  for (const RetryCase& c : {RetryCase{"a way round is taken", false, {1, 2}, 1},
                             RetryCase{"no way round: held", true, {2, 1}, 3}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlaceMover(kMover, 2, 1, 2);
    unit_table(2, UnitField::strength) = 8;
    PlaceUnitInHex(2, 2, 2);
    if (c.walls)
      for (int x : {1, 3}) terrain_map.Cell(x, 1, 0) = terrain_map.Cell(x, 2, 0) = MoveTerrain::mountain;
    // The caller's field leads straight through the full hex.
    maze.Fill(-2);
    for (int y = 1; y <= 6; ++y) maze(2, y) = static_cast<int16_t>(7 - y);
    maze_kind = MazeKind::boxed_costs;
    Move(2, 6);
    if (c.walls) EXPECT_EQ(Where(kMover), c.ends);
    else EXPECT_NE(Where(kMover), (Hex{2, 1}));
    EXPECT_NE(Where(kMover), (Hex{2, 2}));
    EXPECT_EQ(MoverField(UnitField::moved), c.moved);
    EXPECT_EQ(move_blocker, 2);
    TearDown();
  }
}

TEST_F(MoveExecutor, ShipsAndAircraft) {
  // A ship of strength 4 (full 10) with move rate 8 sails 8 + 4 - 10 = 2 hexes.
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
  PlaceMover(kMover, 2, 1, 8, 99, MoveMode::naval);
  unit_table(kMover, UnitField::strength) = 4;
  unit_table(kMover, UnitField::full_strength) = 10;
  unit_table(kMover, UnitField::order) = 6;
  Move(2, 7);
  EXPECT_EQ(Where(kMover), (Hex{2, 3}));
  EXPECT_EQ(MoverField(UnitField::moves_used), 2);

  // An aircraft burns at least half its move rate, and never below empty.
  struct AirCase {
    int fuel, fuel_after;
  };
  for (const AirCase& c : {AirCase{20, 15}, AirCase{3, 0}}) {
    SCOPED_TRACE(c.fuel);
    TearDown();
    SetUp();
    PlaceMover(kMover, 2, 1, 10, c.fuel, MoveMode::air);
    unit_table(kMover, UnitField::surface_or_air) = 1;
    UnlinkUnitFromHex(kMover);
    PlaceUnitInHex(2, 1, kMover);
    unit_table(kMover, UnitField::order) = 6;
    terrain_map.Cell(2, 3, 0) = 6;  // an airfield: the flight may end there
    Move(2, 3);
    EXPECT_EQ(Where(kMover), (Hex{2, 3}));
    EXPECT_EQ(air_stack(2, 3), kMover);
    EXPECT_EQ(MoverField(UnitField::fuel), c.fuel_after);
  }
}

// A naval depot sent far moves four times as far; a rate four times too high for its field is the
// highest the field holds.
TEST_F(MoveExecutor, ADepotSentFarMovesFourTimesAsFar) {
  const struct {
    int rate, after;
  } cases[] = {{30, 120}, {600, 2400}, {20000, 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate));
    TearDown();
    SetUp();
    MakeMoveWorld(110, 3, {{}});
    stack_limit = 10;
    PlaceMover(kMover, 1, 1, c.rate, 99, MoveMode::naval);
    unit_table(kMover, UnitField::clss) = 18;
    unit_equipment(9, kMover) = 3;
    Move(105, 1);
    ASSERT_FALSE(ShownBoxes().empty());
    EXPECT_EQ(ShownBoxes().front().prompt, "Depot moving far ?");
    EXPECT_EQ(MoverField(UnitField::move_rate), c.after);
    EXPECT_EQ(MoverField(UnitField::fired), 1);
  }
}

TEST_F(MoveExecutor, TheTargetKeepsItsWorldPlaceWhenTheWindowWrapped) {
  world_sector_max_col = 7;  // eight sector columns round the world
  struct ShiftCase {
    int before, after, shift;
  };
  for (const ShiftCase& c : {ShiftCase{3, 2, 1}, ShiftCase{2, 3, -1}, ShiftCase{7, 0, -1}, ShiftCase{0, 7, 1},
                             ShiftCase{4, 4, 0}}) {
    SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
    EXPECT_EQ(WrappedSectorColumnShift(c.before, c.after), c.shift);
  }
}

}  // namespace
