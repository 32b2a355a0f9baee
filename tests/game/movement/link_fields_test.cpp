/*
 * Checks two fields built into the global maze over the small route world: the field a unit's
 * route targets are read from, and a radius flood around a target hex. Each test changes the
 * world's tables, sets cur_unit, runs one builder, then reads maze and maze_kind. In both fields
 * the starting hex holds 1 and each link step adds 1, while closed hexes are negative.
 */
#include "game/movement/link_fields.h"

#include <gtest/gtest.h>

#include "tests/support/route_world.h"

namespace {

using namespace RouteWorld;
using Grid = std::vector<std::vector<int>>;

class LinkFields : public ::testing::Test {
 protected:
  // The tables are globals shared by all tests, so the world is rebuilt after each test as well as
  // before it.
  void SetUp() override { MakeRouteWorld(); }
  void TearDown() override { MakeRouteWorld(); }
  static void TargetRoute(int radius) {
    // The builder writes its mode argument: it goes in as 0 and must come back as 1.
    int16_t mode = 0, r = static_cast<int16_t>(radius);
    BuildTargetRouteField(mode, r);
    EXPECT_EQ(mode, 1);
  }
};

// From a unit on the railway at (4, 0): link steps down the railway and along the road, -1 where a hex
// has no link, and no route tag (the field rises away from the unit).
TEST_F(LinkFields, TheTargetRouteFieldFollowsTheLinks) {
  PutRouteUnit(kMover, kRailX, 0, 9);
  cur_unit = kMover;
  // Set to another kind first, so that the final check proves the build itself resets it to none.
  maze_kind = MazeKind::boxed_costs;
  TargetRoute(4);
  // Rows run down the map. The radius of 4 does not cap link steps: (1, 2) holds 7, six steps from
  // the unit's 1.
  const Grid expected = {{-1, -1, -1, -1, 1, -1},
                         {-1, -1, -1, -1, 2, -1},
                         {-1, 7, 6, -1, 3, -1},
                         {-1, -1, -1, 5, 4, 5},
                         {0, -1, -1, -1, 5, -1}};
  EXPECT_EQ(MazeRows(), expected);
  EXPECT_EQ(maze_kind, MazeKind::none);
}

TEST_F(LinkFields, WhatTheTargetRouteFieldCloses) {
  struct Case { int x, y; int controller; bool zone; bool road_meets_rail; int value; const char* why; };
  const std::vector<Case> cases = {
      {4, 2, 1, false, false, 3, "an own railway hex"},
      {4, 2, 1, true, false, -1, "in a hostile zone of control"},
      {4, 2, 0, false, false, -1, "controlled by nobody"},
      {4, 2, 2, false, false, -1, "held by the enemy"},
      {5, 0, 1, false, true, 2, "a road meeting the railway is a usable link"},
  };
  for (const Case& c : cases) {
    // Without a fresh world the zone from the second case would still close (4, 2) in the next
    // two, hiding what the controller does.
    MakeRouteWorld();
    control_map.Cell(c.x, c.y, 0) = static_cast<uint8_t>(c.controller);
    if (c.zone) zoc_map(0, c.x, c.y) = 1;
    if (c.road_meets_rail) {
      // The shared side is written from both hexes, with a different link value on each.
      terrain_map.Cell(4, 0, HexDirection::north_east) = 2;
      terrain_map.Cell(5, 0, HexDirection::south_west) = 1;
    }
    PutRouteUnit(kMover, kRailX, 0, 9);
    cur_unit = kMover;
    TargetRoute(3);
    EXPECT_EQ(maze(c.x, c.y), c.value) << c.why;
  }
}

TEST_F(LinkFields, AUnitWithoutALinkIsClosedAtOnce) {
  PutRouteUnit(kMover, 5, 0, MoveMode::wheeled);
  cur_unit = kMover;
  TargetRoute(2);
  EXPECT_EQ(maze(5, 0), -1) << "the railway hex beside it examined it";
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) EXPECT_LE(maze(x, y), 0) << x << "," << y;
}

TEST_F(LinkFields, TheRadiusFloodFromATarget) {
  cur_unit = 0;
  FloodUnitRadiusField(kRailX, 2, 3);
  EXPECT_EQ(maze(4, 2), 1);
  EXPECT_EQ(maze(4, 1), 2);
  EXPECT_EQ(maze(4, 3), 2);
  EXPECT_EQ(maze(3, 3), 3) << "along the road";
  EXPECT_EQ(maze(2, 2), 4);
  EXPECT_EQ(maze(0, 0), -2) << "the sea";
  EXPECT_EQ(maze(2, 1), -2) << "a hex without any link";
  EXPECT_EQ(maze(4, 4), -1) << "the map's border never takes a value";
  EXPECT_EQ(maze(4, 0), 0) << "the box's low edge is never handled";
  EXPECT_EQ(maze_kind, MazeKind::distance_flood);
  EXPECT_EQ(field_target_x, kRailX);
  EXPECT_EQ(field_target_y, 2);
}

TEST_F(LinkFields, TheRadiusFloodsEdgeCases) {
  control_map.Cell(2, 2, 0) = 0;
  // The target route field closes such a hex; this flood does not.
  control_map.Cell(3, 3, 0) = 2;
  cur_unit = 0;
  FloodUnitRadiusField(kRailX, 2, 3);
  EXPECT_EQ(maze(2, 2), -2) << "uncontrolled land";
  EXPECT_EQ(maze(3, 3), 3) << "a hex of a nation at war stays open";

  MakeRouteWorld();
  cur_unit = 0;
  FloodUnitRadiusField(kRailX, 2, 0);
  EXPECT_EQ(maze(4, 3), 2) << "radius 0: the ring-1 hex in column x, row y + 1";
  EXPECT_EQ(maze(4, 1), 0) << "row y - 1 lies on the excluded low edge";

  MakeRouteWorld();
  // The target hex would read 1 after a flood, so a surviving 7 shows that nothing was written.
  maze.Fill(7);
  maze_kind = MazeKind::boxed_costs;
  PutRouteUnit(kMover, 4, 2, 9);
  land_mass(4, 2) = 5;
  cur_unit = kMover;
  FloodUnitRadiusField(kRailX, 3, 3);
  EXPECT_EQ(maze(4, 3), 7) << "a unit on another land mass changes nothing";
  EXPECT_EQ(maze_kind, MazeKind::boxed_costs);
}

}  // namespace
