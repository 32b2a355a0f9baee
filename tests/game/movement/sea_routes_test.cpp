/*
 * These tests check route finding for ships and for amphibious moves, and the numbering of
 * connected land and water on a hex map. The route tests build a small world in shared globals,
 * place a unit, point cur_unit at it and call a solver, which answers through its result argument
 * and the maze field. The numbering tests lay out terrain, call BuildWaterBodyMap and compare
 * land_mass with hand-worked values or with a slow reference version kept here. World building has
 * to come first, because terrain, control and units are laid over it.
 */
#include "game/movement/sea_routes.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/route_world.h"

namespace {

using namespace RouteWorld;
using Grid = std::vector<std::vector<int>>;

// The tests resize and repaint global maps, so the standard world is rebuilt on both sides of each
// one. TearDown also runs when a fatal ASSERT leaves a test body early, so the next suite doesn't
// inherit a changed map.
class SeaRoutes : public ::testing::Test {
 protected:
  void SetUp() override { MakeRouteWorld(); }
  void TearDown() override { MakeRouteWorld(); }
};

// A ship at (0, 4) sent to the port: the flood over sea and port, each hex taking its first reached
// neighbour in direction order.
TEST_F(SeaRoutes, TheNavalFloodKeepsToTheWater) {
  PutRouteUnit(kMover, 0, 4, MoveMode::naval, 6, 3);
  cur_unit = kMover;
  int16_t x = kPortX, y = kPortY, result = 0;
  SolveNavalRoute(x, y, result);
  // Outer rows are y and inner entries are x. The target holds 1 at (1, 2) and the ship's hex (0,
  // 4) holds 5, which is also the result; -2 marks hexes the flood doesn't enter. The hex (1, 3),
  // right below the 1, holds 5, so these numbers are not plain shortest distances.
  const Grid expected = {{3, 3, -2, -2, -2, -2},
                         {2, 2, -2, -2, -2, -2},
                         {3, 1, -2, -2, -2, -2},
                         {4, 5, -2, -2, -2, -2},
                         {5, 5, -2, -2, -2, -2}};
  EXPECT_EQ(MazeRows(), expected);
  EXPECT_EQ(result, 5);
  EXPECT_EQ(maze_kind, MazeKind::distance_flood);
}

TEST_F(SeaRoutes, TheNavalEarlyReturns) {
  // The maze is prefilled with 7 and result with 99, so an untouched value shows. unit_hex is what
  // the ship's own hex must hold afterwards, and field_kept looks at the far corner (5, 4): in the
  // coastal case the ship's hex turns to -1 while that corner stays 7.
  struct Case { int tx, ty; int result; int unit_hex; bool field_kept; const char* why; };
  const std::vector<Case> cases = {
      {0, 0, 99, 7, true, "target (0, 0): result and field untouched"},
      {0, 4, 1, 7, true, "the ship stands on the target"},
      {2, 2, -1, -1, true, "a coastal land hex that is no port: -1 at the ship, the old field kept"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    maze.Fill(7);
    PutRouteUnit(kMover, 0, 4, MoveMode::naval, 6, 3);
    cur_unit = kMover;
    int16_t x = static_cast<int16_t>(c.tx), y = static_cast<int16_t>(c.ty), result = 99;
    SolveNavalRoute(x, y, result);
    EXPECT_EQ(result, c.result) << c.why;
    EXPECT_EQ(maze(0, 4), c.unit_hex) << c.why;
    EXPECT_EQ(maze(5, 4) == 7, c.field_kept) << c.why;
    EXPECT_EQ(maze_kind, MazeKind::distance_flood) << c.why;
  }
}

// Beyond 200 hexes the straight line is numbered; at 200 the sea is flooded.
TEST_F(SeaRoutes, TheLineMethodStartsBeyond200Hexes) {
  struct Case { int tx; int result; bool off_line_reached; const char* why; };
  // The ship stands at x = 1, so target 201 is 200 hexes away and 202 is 201 away. The line counts
  // the target as 1, giving 201 + 1 = 202 at the ship. A result of 0 in the table means the exact
  // value is not checked, only that it exceeds 200.
  for (const Case& c : std::vector<Case>{{201, 0, true, "200 hexes: the flood"}, {202, 202, false, "201: the line"}}) {
    MakeMoveWorld(204, 4, {WorldUnit{0, 5, 1, 1, 0}});
    land_mass.Redim(map_max_x, map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
    PutRouteUnit(1, 1, 2, MoveMode::naval, 6, 3);
    cur_unit = 1;
    int16_t x = static_cast<int16_t>(c.tx), y = 2, result = 0;
    SolveNavalRoute(x, y, result);
    if (c.result != 0) {
      EXPECT_EQ(result, c.result) << c.why;
    }
    EXPECT_GT(result, 200) << c.why;
    // Hex (100, 0) lies two rows off the straight line along y = 2, so only a flood can give it a
    // positive number.
    EXPECT_EQ(maze(100, 0) > 0, c.off_line_reached) << c.why;
  }
  MakeRouteWorld();
}

// The line method beyond 200 hexes: land on the line right beside the ship (its value 1) sends the walk
// from the ship into that land within 10 hexes, and the flood takes over, wiping the line; an all-water
// line keeps the line's numbers.
TEST_F(SeaRoutes, TheLineMethodSwitchesToTheFloodAtLandBesideTheShip) {
  struct Case { bool land_beside; bool flooded; const char* why; };
  for (const Case& c : {Case{true, true, "land beside the ship: the flood"}, Case{false, false, "open water: the line"}}) {
    MakeMoveWorld(260, 5, {WorldUnit{0, 5, 1, 1, 0}});
    land_mass.Redim(map_max_x, map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
    // Every hex of column 2 the line can come from into the ship's hex: land, with water round it.
    if (c.land_beside)
      for (int row = 1; row <= 3; ++row) terrain_map.Cell(2, row, 0) = MoveTerrain::clear;
    PutRouteUnit(1, 1, 2, MoveMode::naval, 6, 3);
    cur_unit = 1;
    // The target is 249 hexes from the ship, so both cases start with the line method and only the
    // land decides whether it lasts.
    int16_t x = 250, y = 2, result = 0;
    SolveNavalRoute(x, y, result);
    EXPECT_EQ(maze(100, 0) > 0, c.flooded) << c.why << ": hexes off the line reached";
    EXPECT_EQ(maze(2, 2) == -2, c.flooded) << c.why << ": the flood closes the land";
    EXPECT_GT(result, 0) << c.why;
    EXPECT_EQ(result, maze(1, 2)) << c.why;
  }
  MakeRouteWorld();
}

TEST_F(SeaRoutes, TheAmphibiousFloodEntersOnlyEnemyAndAlliedGround) {
  control_map.Cell(4, 0, 0) = 3;   // neutral
  terrain_map.Cell(4, 4, 0) = 15;  // never entered
  control_map.Cell(5, 4, 0) = 2;   // the enemy's
  PutRouteUnit(kMover, 0, 4, MoveMode::wheeled);
  cur_unit = kMover;
  int16_t x = 5, y = 1, result = 0;
  SolveAmphibiousRoute(x, y, result);
  EXPECT_EQ(maze(4, 0), -2) << "neutral";
  EXPECT_EQ(maze(4, 4), -2) << "kind 15";
  EXPECT_GT(maze(5, 4), 0) << "the enemy's ground stays open";
  EXPECT_GT(result, 0);
  // The answer is read from the unit's own hex after the stack charge is added: 11 + 10 = 21.
  EXPECT_EQ(result, maze(0, 4));
  EXPECT_EQ(result, 21) << "reached at 11 from the hex north of it, and 10 more under its own stack";
  EXPECT_EQ(maze(1, 4), 9) << "an empty hex keeps its value";
}

TEST_F(SeaRoutes, TheAmphibiousEarlyReturns) {
  struct Case { int ux, uy, tx, ty; bool naval_transport_rule; int result; const char* why; };
  const std::vector<Case> cases = {
      {2, 4, 2, 4, false, 0, "the target is the unit's hex"},
      {0, 4, 5, 1, true, 0, "naval transports stay on the map and the computer has none"},
  };
  for (const Case& c : cases) {
    MakeRouteWorld();
    PutRouteUnit(kMover, c.ux, c.uy, MoveMode::wheeled);
    cur_unit = kMover;
    if (c.naval_transport_rule) Naval_Transport = 1;
    int16_t x = static_cast<int16_t>(c.tx), y = static_cast<int16_t>(c.ty), result = 99;
    SolveAmphibiousRoute(x, y, result);
    EXPECT_EQ(result, c.result) << c.why;
  }
  MakeRouteWorld();
  control_map.Cell(2, 4, 0) = 0;  // uncontrolled clear ground
  PutRouteUnit(kMover, 2, 4, MoveMode::wheeled);
  terrain_map.Cell(2, 4, 0) = 3;
  cur_unit = kMover;
  int16_t x = 5, y = 1, result = 0;
  SolveAmphibiousRoute(x, y, result);
  EXPECT_EQ(result, -2) << "rough ground nobody holds";
}

// The plain rule: number land by the scan with a relabel of the whole map at each merge, then water.
Grid PlainWaterBodies() {
  Grid n(static_cast<size_t>(map_max_x) + 1, std::vector<int>(static_cast<size_t>(map_max_y) + 1, 0));
  // Numbers one kind of terrain, column by column. running is the number carried down the current
  // column and drops to 0 at a hex of the other kind; last is the highest number handed out so
  // far.
  auto pass = [&](bool land, int last) {
    for (int cx = 1; cx <= map_max_x; ++cx) {
      int running = 0;
      for (int cy = 1; cy <= map_max_y; ++cy) {
        if ((terrain_map(cx, cy, 0) != 0) != land) {
          running = 0;
          continue;
        }
        if (n[cx][cy] != 0) continue;
        int nb = 0;
        WalkHexRing(static_cast<int16_t>(cx), static_cast<int16_t>(cy), 1, RingOrder::kStepThenVisit,
                    [&](int16_t nx, int16_t ny) {
                      if (nx < 0 || ny < 0 || nx > map_max_x || ny > map_max_y) return false;
                      // Column 0 and row 0 pass the bounds check but are never numbered, so the
                      // test for a positive number keeps them from joining two bodies.
                      if ((terrain_map(nx, ny, 0) != 0) == land && n[nx][ny] > 0) {
                        nb = n[nx][ny];
                        return true;
                      }
                      return false;
                    });
        if (nb == 0) {
          running = ++last;
        } else if (running == 0) {
          running = nb;
        } else if (nb != running) {
          // The smaller number survives a merge. If running is 3 and the neighbour has 1, every 3
          // on the map becomes 1 and 3 is left as a gap for renumber to close.
          const int small = std::min(nb, running), large = std::max(nb, running);
          for (auto& column : n)
            for (int& v : column)
              if (v == large) v = small;
          running = small;
        }
        n[cx][cy] = running;
      }
    }
  };
  // Closes the gaps left by merges. New numbers rise in scan order and merges keep the smaller, so
  // bodies are first met in rising order and ++m can't collide with one still waiting. With 1, 4
  // and 6 left, 4 becomes 2 and 6 becomes 3.
  auto renumber = [&](bool land, int m) {
    for (int cx = 1; cx <= map_max_x; ++cx)
      for (int cy = 1; cy <= map_max_y; ++cy) {
        if ((terrain_map(cx, cy, 0) != 0) != land) continue;
        const int v = n[cx][cy];
        if (v > m && v > 1) {
          ++m;
          for (int x = 1; x <= map_max_x; ++x)
            for (int y = 1; y <= map_max_y; ++y)
              if (n[x][y] == v) n[x][y] = m;
        }
      }
    return m;
  };
  // Land must be finished before water, whose numbers start at k + 2. Passing 1 leaves the first
  // land mass as 1 and makes k at least 1, so water starts at 3 even on a map without land.
  pass(true, 0);
  const int k = renumber(true, 1);
  pass(false, k + 1);
  renumber(false, k + 1);
  // n is indexed by x first; the result is turned to y first to match LandMassRows.
  Grid rows(static_cast<size_t>(map_max_y) + 1);
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) rows[y].push_back(n[x][y]);
  return rows;
}

// Includes column 0 and row 0, so the comparison also checks that they stay 0.
Grid LandMassRows() {
  Grid rows(static_cast<size_t>(map_max_y) + 1);
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) rows[y].push_back(land_mass(x, y));
  return rows;
}

TEST_F(SeaRoutes, TwoIslandsInOneSea) {
  MakeMoveWorld(8, 6, {});
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
  terrain_map.Cell(2, 2, 0) = terrain_map.Cell(2, 3, 0) = MoveTerrain::clear;
  terrain_map.Cell(6, 3, 0) = MoveTerrain::clear;
  BuildWaterBodyMap();
  EXPECT_EQ(land_mass(2, 2), 1);
  EXPECT_EQ(land_mass(2, 3), 1);
  EXPECT_EQ(land_mass(6, 3), 2);
  // Two land masses make k = 2, so the sea gets 4 and the number 3 stays unused.
  EXPECT_EQ(land_mass(4, 4), 4);
  EXPECT_EQ(land_mass(0, 3), 0) << "column 0 is never numbered";
  EXPECT_EQ(land_mass(3, 0), 0) << "nor row 0";
}

TEST_F(SeaRoutes, SeasJoinedOnlyThroughTheFirstRowAreApart) {
  MakeMoveWorld(6, 5, {});
  // The land wall leaves (3, 0) as sea, but row 0 takes no part in the numbering, so the two sides
  // get 3 and 4.
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = x == 3 && y >= 1 ? MoveTerrain::clear : MoveTerrain::sea;
  BuildWaterBodyMap();
  EXPECT_EQ(land_mass(3, 2), 1);
  EXPECT_EQ(land_mass(1, 2), 3);
  EXPECT_EQ(land_mass(5, 2), 4);
}

TEST_F(SeaRoutes, TheNumberingMatchesThePlainRuleOnRandomMaps) {
  // The fixed seed repeats the same maps on every run: 3 to 16 hexes a side, with land drawn at 20
  // to 80 percent.
  std::mt19937 random(44);
  for (int trial = 0; trial < 40; ++trial) {
    const int columns = 3 + static_cast<int>(random() % 14), rows = 3 + static_cast<int>(random() % 14);
    MakeMoveWorld(columns, rows, {});
    const int land_share = 2 + static_cast<int>(random() % 7);
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < rows; ++y)
        terrain_map.Cell(x, y, 0) = static_cast<uint8_t>(static_cast<int>(random() % 10) < land_share ? 1 : 0);
    BuildWaterBodyMap();
    EXPECT_EQ(LandMassRows(), PlainWaterBodies()) << "trial " << trial;
  }
  MakeRouteWorld();
}

// Strips of single land hexes, each new to the scan, joined into one land mass by full columns: more
// first numbers than 16 bits hold.
TEST_F(SeaRoutes, ProvisionalNumbersAreCountedWide) {
  MakeMoveWorld(3 * 230, 300, {});
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      const int phase = x % 3;
      // Columns of phase 1 have land on even rows only, about 149 separate hexes in each of 230
      // columns, or some 34,000 first numbers against the int16_t limit of 32,767. The full column
      // to their right joins them, and the bottom row ties the strips together.
      const bool land = y == map_max_y || (phase == 1 && y % 2 == 0) || phase == 2;
      terrain_map.Cell(x, y, 0) = land ? MoveTerrain::clear : MoveTerrain::sea;
    }
  BuildWaterBodyMap();
  for (int x = 1; x <= map_max_x; ++x)
    for (int y = 1; y <= map_max_y; ++y)
      if (terrain_map(x, y, 0) != MoveTerrain::sea) {
        // ASSERT stops at the first wrong hex instead of reporting many thousands of them.
        ASSERT_EQ(land_mass(x, y), 1) << x << "," << y;
      }
  MakeRouteWorld();
}

}  // namespace
