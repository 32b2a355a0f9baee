// The weather phase on small maps: which rules clear the grid, the season's rolls north and south, the
// growth of the weather cells that never reaches the map's edge, a map of one row, and states outside
// the table.

#include "game/turns/weather_phase.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/route_field.h"
#include "game/turns/game_date.h"
#include "platform/runtime/random.h"
#include "tests/support/game_world.h"

namespace {

class WeatherPhase : public testing::Test {
 protected:
  void TearDown() override {
    EraseAllGameTables();
    weather_transitions.Erase();
    weather_bands.Erase();
    maze_kind = MazeKind::none;
    Weather_Rules = 0;
    scenario_type = 0;
    month = 0;
    unit_count = side_count = 0;
  }

  // A production map of columns x rows clear hexes under per-hex weather, whose transition table tells
  // by the next state which band and roll a hex had: state 1 + 2 x band + roll, whatever the state.
  void Make(int columns, int rows, int game_month) {
    MakeSmallWorld(columns, rows, {});
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = 1;
    weather_map.Redim(map_max_x, map_max_y);
    weather_transitions.Redim(23, 2, 1);
    for (int state = 0; state <= 23; ++state)
      for (int band = 0; band <= 2; ++band)
        for (int roll = 0; roll <= 1; ++roll) weather_transitions(state, band, roll) = static_cast<uint8_t>(1 + 2 * band + roll);
    Weather_Rules = 1;
    scenario_type = 1;
    month = static_cast<int16_t>(game_month);
  }
  // The roll hex (x, y) had in the last transition.
  static int RollOf(int x, int y) { return (weather_map(x, y) - 1) % 2; }
};

// Only per-hex weather on a production map makes weather; battles, the world map and the other rules
// clear the grid; a kind of game the rules do not name keeps it as it is.
TEST_F(WeatherPhase, OtherRulesAndGamesClearTheGrid) {
  const struct {
    uint8_t rules;
    int16_t type;
    bool cleared;
  } cases[] = {{1, 0, true}, {1, 2, true}, {0, 1, true}, {2, 1, true}, {2, 0, true}, {1, 3, false}};
  for (const auto& c : cases) {
    Make(6, 5, 7);
    weather_map.Fill(9);
    Weather_Rules = c.rules;
    scenario_type = c.type;
    RunWeatherPhase();
    SCOPED_TRACE("rules " + std::to_string(c.rules) + " in a game of type " + std::to_string(c.type));
    ASSERT_EQ(weather_map.Upper(1), map_max_x);
    ASSERT_EQ(weather_map.Upper(2), map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) EXPECT_EQ(weather_map(x, y), c.cleared ? 0 : 9);
  }
}

// The season decides the roll by the row: in July only the northernmost rows roll a 1 (on a die of 1),
// in January the northernmost always and the southernmost never; terrain kind 18 always rolls a 1.
TEST_F(WeatherPhase, TheSeasonsRollsRunNorthToSouth) {
  for (const int game_month : {7, 1}) {
    SCOPED_TRACE("month " + std::to_string(game_month));
    Make(30, 13, game_month);
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(5, y, 0) = 18;
    SeedRandom(40 + game_month);
    RunWeatherPhase();
    int north_ones = 0, north_zeros = 0;
    for (int y = 0; y <= map_max_y; ++y) {
      const int row_factor = WeatherRowFactor(y, 6);
      for (int x = 0; x <= map_max_x; ++x) {
        const int roll = RollOf(x, y);
        if (x == 5) {
          EXPECT_EQ(roll, 1) << "terrain 18 at row " << y;
          continue;
        }
        int expected = -1;  // either roll
        if (game_month == 7 && row_factor > 0) expected = 0;
        if (game_month == 1 && row_factor == 0) expected = 1;
        if (game_month == 1 && row_factor == 6) expected = 0;
        if (expected >= 0) {
          EXPECT_EQ(roll, expected) << x << "," << y;
        }
        if (row_factor == 0) (roll == 1 ? north_ones : north_zeros)++;
      }
    }
    if (game_month == 7) {
      EXPECT_GT(north_ones, 0) << "a die of 1 in the north rolls a 1 in July";
      EXPECT_GT(north_zeros, north_ones) << "other dice do not";
    }
  }
  // The route field the last move left, with its tag, outlives the weather, whose cells have a grid of
  // their own.
  Make(30, 13, 1);
  StartRouteField(MazeKind::ground_path);
  maze(4, 4) = 7;
  SeedRandom(3);
  RunWeatherPhase();
  EXPECT_EQ(maze_kind, MazeKind::ground_path);
  EXPECT_EQ(maze(4, 4), 7);
  EXPECT_EQ(maze(5, 5), 0);

  // The row factor runs from 0 in the north to 6 in the south, halves going to the even number.
  EXPECT_EQ(WeatherRowFactor(0, 6), 0);
  EXPECT_EQ(WeatherRowFactor(1, 6), 0);  // 0.5
  EXPECT_EQ(WeatherRowFactor(3, 6), 2);  // 1.5
  EXPECT_EQ(WeatherRowFactor(12, 6), 6);
}

// A seed grows into a patch whose own hex is band 2; rings reach only hexes strictly inside the map, so
// a seed on the edge grows inward and no other edge hex ever takes a band.
TEST_F(WeatherPhase, CellsGrowOnlyInsideTheMap) {
  const struct {
    int x, y;
  } seeds[] = {{0, 4}, {11, 4}, {5, 0}, {5, 9}, {0, 0}, {11, 9}, {5, 4}};
  for (const auto& seed : seeds) {
    SCOPED_TRACE("seed at " + std::to_string(seed.x) + "," + std::to_string(seed.y));
    for (uint64_t draws = 1; draws <= 5; ++draws) {
      Make(12, 10, 3);
      weather_bands.Redim(map_max_x, map_max_y);
      weather_bands(seed.x, seed.y) = 3;
      SeedRandom(draws);
      GrowWeatherCells();
      EXPECT_EQ(weather_bands(seed.x, seed.y), 2);
      int inside = 0;
      for (int x = 0; x <= map_max_x; ++x)
        for (int y = 0; y <= map_max_y; ++y) {
          const bool edge = x == 0 || y == 0 || x == map_max_x || y == map_max_y;
          if (x == seed.x && y == seed.y) continue;
          if (edge) {
            EXPECT_EQ(weather_bands(x, y), 0) << x << "," << y;
          } else {
            inside += weather_bands(x, y) > 0;
          }
        }
      EXPECT_GT(inside, 0) << "the first ring is always walked";
    }
  }
}

// A map of one row has no south: its row factors are 0 (no division by its highest row), so in January
// every hex rolls a 1.
TEST_F(WeatherPhase, AMapOfOneRow) {
  Make(8, 1, 1);
  SeedRandom(3);
  RunWeatherPhase();
  EXPECT_EQ(WeatherRowFactor(0, 3), 0);
  for (int x = 0; x <= map_max_x; ++x) EXPECT_EQ(RollOf(x, 0), 1) << x;
}

// A state beyond the table's 24 in the grid (a damaged saved game) moves on as state 0; a table entry
// beyond them gives state 0.
TEST_F(WeatherPhase, StatesOutsideTheTableCountAsZero) {
  Make(6, 5, 4);
  for (int band = 0; band <= 2; ++band)
    for (int roll = 0; roll <= 1; ++roll) {
      weather_transitions(0, band, roll) = static_cast<uint8_t>(10 + 2 * band + roll);
      weather_transitions(7, band, roll) = 77;
    }
  weather_map.Fill(1);
  weather_map(1, 1) = 200;
  weather_map(2, 2) = 24;
  weather_map(3, 3) = 7;
  SeedRandom(5);
  RunWeatherPhase();
  EXPECT_GE(weather_map(1, 1), 10);
  EXPECT_LE(weather_map(1, 1), 15);
  EXPECT_GE(weather_map(2, 2), 10);
  EXPECT_LE(weather_map(2, 2), 15);
  EXPECT_EQ(weather_map(3, 3), 0);
  EXPECT_LE(weather_map(0, 0), 6);
}

}  // namespace
