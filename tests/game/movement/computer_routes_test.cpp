/*
 * Checks the searches that fill the shared maze grid for the unit in cur_unit, and the search that
 * sends a ship to a free sea hex. A field seeds its target with 1 and grows outward; -2 marks a
 * blocked hex, -1 a hostile fire zone, and a positive result tells how far out the unit's own hex
 * was reached. Tests build a world, place units, set cur_unit and only then call a search, because
 * the searches read these globals. maze_kind records which solver filled the grid last and so
 * decides whether a field may be reused.
 */
#include "game/movement/computer_routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/computer/ai_step_log.h"
#include "game/movement/hex_queries.h"
#include "tests/support/route_world.h"

namespace {

using namespace RouteWorld;
using Grid = std::vector<std::vector<int>>;

// The world is rebuilt after each test as well as before it, so that changed terrain, units and
// maze contents do not reach tests elsewhere that use the same globals.
class ComputerRoutes : public ::testing::Test {
 protected:
  void SetUp() override { MakeRouteWorld(); }
  void TearDown() override { MakeRouteWorld(); }
};

// A wheeled unit at (2, 4) sent to (5, 1): plain ring distances over the land, the sea closed, and the
// rings stop once the unit's ring is done.
TEST_F(ComputerRoutes, TheDistanceFieldCountsRingsOverTheLandOnly) {
  PutRouteUnit(kMover, 2, 4, MoveMode::wheeled);
  cur_unit = kMover;
  int16_t x = 5, y = 1, result = 0;
  BuildTargetDistanceField(x, y, result);
  // Rows are y and columns are x, so the seed 1 at (5, 1) is the last number of the second row.
  // The unit at (2, 4) is 5 hexes away and reads 6, which is also the result.
  const Grid expected = {{-2, -2, 4, 3, 2, 2},
                         {-2, -2, 4, 3, 2, 1},
                         {-2, 5, 4, 3, 3, 2},
                         {-2, -2, 5, 4, 4, 3},
                         {-2, -2, 6, 5, 5, 4}};
  EXPECT_EQ(MazeRows(), expected);
  EXPECT_EQ(result, 6);
  EXPECT_EQ(maze_kind, MazeKind::distance_flood);
  EXPECT_EQ(field_target_x, 5);
  EXPECT_EQ(field_target_y, 1);
}

TEST_F(ComputerRoutes, TheDistanceFieldsEdgeCases) {
  struct Case {
    int x, y;
    int16_t mode;
    int layer, target_type;
    int tx, ty;
    int result;
    bool field_written;
    const char* why;
  };
  // A unit already on its target does not get 1. Inside the map the neighbours take 2 and the step
  // back gives 3; at the edge a clipped step lands on the target itself and gives 2.
  const std::vector<Case> cases = {
      {4, 2, MoveMode::wheeled, 0, 0, 4, 2, 3, true, "on the target: its seed is reached again from ring 1"},
      {5, 0, MoveMode::wheeled, 0, 0, 5, 0, 2, true, "on a target at the edge: the clipped step gives the hex itself"},
      {2, 4, MoveMode::wheeled, 0, 0, 0, 2, -1, false, "a ground target on another land mass (the sea)"},
      {0, 4, MoveMode::wheeled, 0, 0, 3, 0, -1, false, "a surface unit standing on the sea gets no field"},
      {3, 0, MoveMode::naval, 0, 3, 0, 0, -1, false, "a ship standing on land gets no field"},
      {0, 4, MoveMode::air, 1, 2, 5, 0, 8, true, "an aircraft flies over the sea: 7 rings out"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    // The 7 is a marker: if (5, 4) still holds it afterwards, the search gave up before touching
    // the grid. No case that writes a field puts a 7 there.
    maze.Fill(7);
    PutRouteUnit(kMover, c.x, c.y, c.mode, 6, c.target_type);
    unit_table(kMover, UnitField::surface_or_air) = static_cast<int16_t>(c.layer);
    cur_unit = kMover;
    int16_t x = static_cast<int16_t>(c.tx), y = static_cast<int16_t>(c.ty), result = 0;
    BuildTargetDistanceField(x, y, result);
    EXPECT_EQ(result, c.result) << c.why;
    EXPECT_EQ(maze(5, 4) != 7, c.field_written) << c.why;
    if (c.layer == 1) {
      EXPECT_EQ(field_target_x, -1) << "an aircraft's field leaves the field target alone";
      // Hex (1, 0) is closed sea for the wheeled unit above, but here it lies 4 hexes from the
      // target at (5, 0) and reads 5.
      EXPECT_EQ(maze(1, 0), 5) << "nothing is blocked for an aircraft";
    }
  }
}

// Each hex costs its best neighbour plus 1, plus 1 off the road on clear ground or 8 on other ground,
// plus 3 in a zone of control.
TEST_F(ComputerRoutes, TheBoxedCostFieldsPenalties) {
  struct Case { int zone_x, zone_y; int hx, hy, value; const char* why; };
  // The measured hexes all touch the target at (2, 2), which holds 1. The river hex gives 1 + 1 +
  // 8 = 10, and clear ground in a zone of control gives 1 + 1 + 1 + 3 = 6. A zone of -1, -1 means
  // none is set.
  const std::vector<Case> cases = {
      {-1, -1, 3, 3, 2, "a road hex: 1 more than the target"},
      {-1, -1, 2, 1, 3, "clear ground off the road: 2 more"},
      {-1, -1, 3, 2, 10, "a river hex off the road: 9 more"},
      {2, 1, 2, 1, 6, "clear ground in a zone of control: 5 more"},
      {3, 3, 3, 3, 5, "a road hex in a zone of control: 4 more"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    if (c.zone_x >= 0) zoc_map(0, c.zone_x, c.zone_y) = 1;
    PutRouteUnit(kMover, 5, 0, MoveMode::wheeled);
    cur_unit = kMover;
    int16_t x = 2, y = 2;
    BuildBoxedCostField(x, y, 0);
    EXPECT_EQ(maze(c.hx, c.hy), c.value) << c.why;
    EXPECT_EQ(maze_kind, MazeKind::boxed_costs);
  }
}

TEST_F(ComputerRoutes, TheBoxedCostFieldIsReusedOnlyForATargetWithinThreeHexes) {
  struct Case { int tx, ty; bool other_solver_between; bool kept; const char* why; };
  const std::vector<Case> cases = {
      {5, 3, false, true, "3 hexes from the first target"},
      {5, 4, false, false, "4 hexes from it"},
      {5, 3, true, false, "another solver ran in between"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    PutRouteUnit(kMover, 4, 4, MoveMode::wheeled);
    cur_unit = kMover;
    int16_t x = 2, y = 1;
    BuildBoxedCostField(x, y, 0);
    // The first field has to reach the unit, or the reuse checked below would prove nothing.
    ASSERT_GT(maze(4, 4), 0);
    // Changing the tag alone is enough to stand for another solver's run, since the tag is what
    // vouches for the grid's contents.
    if (c.other_solver_between) maze_kind = MazeKind::approach;
    int16_t x2 = static_cast<int16_t>(c.tx), y2 = static_cast<int16_t>(c.ty);
    BuildBoxedCostField(x2, y2, 0);
    // The old target's 1 survives only if the first field was kept. The new target reads 1 either
    // way, so a reused field also gets its new target seeded.
    EXPECT_EQ(maze(2, 1) == 1, c.kept) << c.why;
    EXPECT_EQ(maze(c.tx, c.ty), 1) << c.why;
  }
}

// A unit in the first column or row, as the arrivals of an order of battle stand, still gets a route.
TEST_F(ComputerRoutes, TheFirstRowAndColumnTakePartInTheBoxedAndApproachFields) {
  PutRouteUnit(kMover, 2, 0, MoveMode::wheeled);
  cur_unit = kMover;
  int16_t x = 5, y = 4;
  BuildBoxedCostField(x, y, 0);
  EXPECT_GT(maze(2, 0), 0) << "margin 0: the whole map";
  BuildBoxedCostField(x, y, 5);
  EXPECT_GT(maze(2, 0), 0) << "a box that reaches the edge";
  int16_t result = 0;
  BuildApproachField(5, 4, result);
  EXPECT_GT(result, 0);
  EXPECT_EQ(maze_kind, MazeKind::approach);

  MakeRouteWorld();
  PutRouteUnit(kMover, 0, 0, MoveMode::air, 9, 2);
  // The layer is set apart from the move mode, and it takes both to make this unit an aircraft.
  unit_table(kMover, UnitField::surface_or_air) = 1;
  cur_unit = kMover;
  result = 0;
  BuildApproachField(4, 3, result);
  EXPECT_GT(result, 0) << "an aircraft at column 0, row 0";
}

TEST_F(ComputerRoutes, TheApproachFieldKeepsOutOfGunsFullStacksAndFireZones) {
  struct Case {
    int enemy_class, enemy_range, enemy_x, enemy_y;
    int16_t mode;
    int mover_strength;
    int hx, hy, value;
    int result;
    const char* why;
  };
  // The result is 6 when the unit is reached, 0 when the blocked ring cuts it off, and -1 when its
  // own hex lies in a fire zone. For the stack cases the other unit brings 5 factors: 11 + 5 = 16
  // closes the hex, 10 + 5 = 15 leaves it open.
  const std::vector<Case> cases = {
      {4, 0, 3, 3, MoveMode::wheeled, 5, 3, 3, -2, 6, "artillery of range 0 blocks its own hex"},
      {4, 0, 3, 3, MoveMode::wheeled, 5, 4, 3, 4, 6, "and only that hex"},
      {4, 1, 3, 3, MoveMode::wheeled, 5, 4, 3, -2, 0, "range 1 blocks its ring too, which shuts the unit in"},
      {7, 2, 2, 2, MoveMode::wheeled, 5, 2, 3, -1, -1, "a seen fortification's fire zone; the unit stands in it"},
      {0, 0, 3, 0, MoveMode::wheeled, 11, 3, 0, -2, 6, "a stack that would hold 16 factors"},
      {0, 0, 3, 0, MoveMode::wheeled, 10, 3, 0, 2, 6, "15 factors are not full"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    PutRouteUnit(kMover, 2, 4, MoveMode::wheeled);
    unit_table(kMover, UnitField::strength) = static_cast<int16_t>(c.mover_strength);
    PutRouteUnit(kEnemy, c.enemy_x, c.enemy_y, MoveMode::wheeled);
    unit_table(kEnemy, UnitField::clss) = static_cast<int16_t>(c.enemy_class);
    unit_table(kEnemy, UnitField::weapon_range) = static_cast<int16_t>(c.enemy_range);
    cur_unit = kMover;
    int16_t result = 0;
    BuildApproachField(4, 0, result);
    EXPECT_EQ(maze(c.hx, c.hy), c.value) << c.why;
    EXPECT_EQ(result, c.result) << c.why;
  }
}

TEST_F(ComputerRoutes, AShipThatFillsItsOwnStackIsBlockedAndAircraftMeetNoStacks) {
  PutRouteUnit(kMover, 0, 4, MoveMode::naval, 6, 3);
  unit_table(kMover, UnitField::strength) = 8;
  cur_unit = kMover;
  int16_t result = 0;
  BuildApproachField(0, 0, result);
  // The result is the blocked mark of the ship's own hex. The field itself still spreads, as the
  // port at (1, 2) shows.
  EXPECT_EQ(result, -2);
  EXPECT_GT(maze(1, 2), 0) << "an own port is open to ships";
  EXPECT_EQ(maze(2, 2), -2) << "land is not";

  MakeRouteWorld();
  PutRouteUnit(kMover, 2, 4, MoveMode::air, 9, 2);
  unit_table(kMover, UnitField::surface_or_air) = 1;
  unit_table(kMover, UnitField::strength) = 12;
  PutRouteUnit(kFriend, 3, 3, MoveMode::wheeled);
  // Together 12 + 12 = 24 factors would close the hex to a ground unit, which may not go past 15.
  unit_table(kFriend, UnitField::strength) = 12;
  cur_unit = kMover;
  result = 0;
  BuildApproachField(0, 0, result);
  EXPECT_GT(maze(3, 3), 0) << "aircraft fly over a full ground stack";
  EXPECT_GT(maze(0, 2), 0) << "and over the sea";
  EXPECT_GT(result, 0);
}

TEST_F(ComputerRoutes, OnlySeenArmedArrivedHostileUnitsOfTheKindMarkFireZones) {
  struct Case { int kind, cls, range; bool arrived, armed, seen, marked; const char* why; };
  // Each unmarked case breaks one condition and leaves the others met, so a failure points at the
  // condition that was dropped.
  const std::vector<Case> cases = {
      {0, 2, 1, true, true, true, true, "kind 0: any class"},
      {6, 5, 1, true, true, true, true, "kind 6: anti-aircraft"},
      {6, 2, 1, true, true, true, false, "kind 6: not a tank"},
      {7, 7, 1, true, true, true, false, "kind 7: a fortification of range 1"},
      {3, 2, 1, true, true, true, false, "kind 3 marks nothing"},
      {0, 2, 1, false, true, true, false, "not arrived yet"},
      {0, 2, 1, true, false, true, false, "no ammunition"},
      {0, 2, 1, true, true, false, false, "in an unseen hex"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    PutRouteUnit(kEnemy, 4, 2, MoveMode::wheeled);
    unit_table(kEnemy, UnitField::clss) = static_cast<int16_t>(c.cls);
    unit_table(kEnemy, UnitField::weapon_range) = static_cast<int16_t>(c.range);
    // A unit due on a later turn is already in the tables and in its hex, so the arrival turn has
    // to be checked separately.
    if (!c.arrived) unit_table(kEnemy, UnitField::EnterTurn) = 5;
    if (!c.armed) unit_table(kEnemy, UnitField::ammo) = 0;
    if (!c.seen) recon_map(1, 4, 2) = 0;
    MarkHostileFireZones(static_cast<int16_t>(c.kind));
    EXPECT_EQ(maze(4, 1) == -1, c.marked) << c.why;
    EXPECT_EQ(maze(4, 3) == -1, c.marked) << c.why;
    // The enemy at (4, 2) has range 1 in every case, so (4, 4), two hexes away, stays untouched
    // even when its neighbours are marked.
    EXPECT_EQ(maze(4, 4), 0) << c.why;
  }
}

class FreeHexNearUnit : public ::testing::Test {
 protected:
  // An open sea of 20 x 20 hexes with a strip of land down column 19.
  void SetUp() override {
    MakeRouteWorld();
    MakeMoveWorld(20, 20, {WorldUnit{0, 5, 1, 1, 17}, WorldUnit{0, 5, 2, 2, 0}});
    // The map has just grown to 20 x 20, and this table must cover the same hexes before a search
    // reads it.
    land_mass.Redim(map_max_x, map_max_y);
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) {
        terrain_map.Cell(x, y, 0) = x == 19 ? MoveTerrain::clear : MoveTerrain::sea;
        control_map.Cell(x, y, 0) = 0;
      }
    // Any field in the grid belonged to the smaller map, so the tag is cleared to keep it from
    // being reused.
    maze_kind = MazeKind::none;
  }
  void TearDown() override { MakeRouteWorld(); }
};

// The ship at column 8 is 11 columns from the land. It is kept in place and marked with 3 in its
// moved field.
TEST_F(FreeHexNearUnit, AShipFarOutAtSeaIsHeld) {
  PutRouteUnit(1, 8, 8, MoveMode::naval, 1);
  cur_unit = 1;
  FindFreeHexNearUnit();
  EXPECT_EQ(unit_table(1, UnitField::moved), 3);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 8);
}

TEST_F(FreeHexNearUnit, AShipNearTheCoastIsSentOutToOpenSea) {
  PutRouteUnit(1, 17, 8, MoveMode::naval, 4);
  cur_unit = 1;
  // The search starts with another solver's tag on the maze, as it may in play, and must still get
  // the ship out.
  maze_kind = MazeKind::boxed_costs;
  FindFreeHexNearUnit();
  const int x = unit_table(1, UnitField::mapx), y = unit_table(1, UnitField::mapy);
  EXPECT_NE(x, 17);
  // The check works on copies, because the call hands its findings back through its arguments.
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y), value = 0, land = 0;
  FindHexByCondition(hx, hy, 3, 67, value, land);
  EXPECT_EQ(land, 0) << "no land within 3 hexes of where it went";
}

}  // namespace

namespace {

// A second search for a unit while one runs for it (the computer's moves may hand the same transport
// back) does nothing; a search for another unit meanwhile runs as usual.
TEST_F(FreeHexNearUnit, ASecondSearchForTheSameUnitWhileOneRunsDoesNothing) {
  struct Case { int16_t inner_unit; int moves_expected; const char* why; };
  for (const Case& c : {Case{1, 1, "the same ship: refused"}, Case{2, 2, "another ship: searched"}}) {
    // Each case needs a fresh world, since the first one has already moved its ship; the fixture's
    // own setup runs only once per test.
    SetUp();
    PutRouteUnit(1, 17, 8, MoveMode::naval, 4);
    PutRouteUnit(2, 17, 14, MoveMode::naval, 4);
    unit_table(2, UnitField::nation) = 1;
    RecordAiSteps(true);
    int inner_searches = 0;
    OnAiStepNoted([&](const std::string& step) {
      // Only the first noted move starts the inner search. The inner search of the other ship
      // notes the same step, and without the counter it would start yet another search from inside
      // itself.
      if (step != "AiMoveUnitTo" || inner_searches++ > 0) return;
      const int16_t outer = cur_unit;
      cur_unit = c.inner_unit;
      FindFreeHexNearUnit();
      // The outer search goes on after this handler returns and works on cur_unit, so its own ship
      // has to be put back.
      cur_unit = outer;
    });
    cur_unit = 1;
    FindFreeHexNearUnit();
    const auto& steps = RecordedAiSteps();
    // The outer search notes one move. A refused inner search adds none, while one for the other
    // ship brings the count to 2.
    EXPECT_EQ(static_cast<int>(std::count(steps.begin(), steps.end(), "AiMoveUnitTo")), c.moves_expected) << c.why;
    EXPECT_NE(unit_table(1, UnitField::mapx), 17) << c.why << ": the outer search still moved its ship";
    RecordAiSteps(false);
  }
}

// A ship of move rate 1 goes straight to the area search (the columns and rows one hex short of its
// reach around it): the first open sea hex with no land beside it whose stack is empty. With every hex
// of the area held by units that have moved, the ship stays.
TEST_F(FreeHexNearUnit, TheAreaSearchOfAShipOfMoveRateOne) {
  struct Case { int holders_moved; bool ship_moves; const char* why; };
  for (const Case& c : {Case{-1, true, "an empty hex in the area"}, Case{1, false, "every hex held"}}) {
    // Ship 1 needs up to eight holders, units 2 to 9, so ten units are enough for both cases.
    std::vector<WorldUnit> units(10, WorldUnit{0, 5, 1, 1, 0});
    MakeMoveWorld(20, 20, units);
    land_mass.Redim(map_max_x, map_max_y);
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) {
        terrain_map.Cell(x, y, 0) = x == 19 ? MoveTerrain::clear : MoveTerrain::sea;
        control_map.Cell(x, y, 0) = 0;
      }
    PutRouteUnit(1, 17, 8, MoveMode::naval, 1);
    // A value of -1 means no holders. Otherwise the area, columns 15 to 17 and rows 6 to 8, is
    // filled except for the ship's own hex: 9 - 1 = 8 units.
    if (c.holders_moved >= 0) {
      int u = 2;
      for (int x = 15; x <= 17; ++x)
        for (int y = 6; y <= 8; ++y)
          if (!(x == 17 && y == 8)) {
            PutRouteUnit(u, x, y, MoveMode::naval, 4);
            unit_table(u++, UnitField::moved) = static_cast<int16_t>(c.holders_moved);
          }
    }
    cur_unit = 1;
    FindFreeHexNearUnit();
    EXPECT_EQ(unit_table(1, UnitField::mapx) != 17 || unit_table(1, UnitField::mapy) != 8, c.ship_moves) << c.why;
    if (c.ship_moves) {
      // With move rate 1 the ship cannot reach (15, 6) from (17, 8) in one move, so the test asks
      // only that it came closer.
      EXPECT_LT(HexDistance(unit_table(1, UnitField::mapx), unit_table(1, UnitField::mapy), 15, 6), HexDistance(17, 8, 15, 6))
          << c.why << ": toward the first hex of the area, (15, 6)";
    }
  }
}

}  // namespace
