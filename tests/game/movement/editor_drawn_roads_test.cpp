// Roads that the map editor drew across each other on the demo's tile sheet, read by the game from the
// map set the editor saved (tests/exchange/map_editor_draws_roads.cpp): a wheeled unit moves by road
// along the one it stands on, through the crossing, and turns there onto the other, paying a road step
// for every hex of both.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data/map_set.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/movement_range.h"
#include "platform/runtime/file_numbers.h"
#include "tests/exchange/crossing_roads.h"
#include "tests/support/sight_and_reach_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;

class EditorDrawnRoads : public testing::Test {
 protected:
  void TearDown() override {
    CloseAllFiles();
    EndSightAndReachWorld();
  }

  // The hex `steps` hexes along `road` from its first one.
  static std::pair<int16_t, int16_t> Along(const crossing_roads::Road& road, int steps) {
    int16_t x = static_cast<int16_t>(road.x), y = static_cast<int16_t>(road.y);
    for (int n = 0; n < steps; ++n) StepToNeighbourHex(x, y, static_cast<int16_t>(road.direction));
    return {x, y};
  }

  TempGameFolder folder_;
};

TEST_F(EditorDrawnRoads, AUnitMovesByRoadThroughTheCrossing) {
  const fs::path written = fs::path(DRAVEX_EXCHANGE_FOLDER) / "roads";
  ASSERT_TRUE(fs::exists(written / "done.txt")) << written;
  fs::create_directories(folder_ / "scenario");
  const std::string base = std::string(crossing_roads::kMapFile).substr(0, std::string(crossing_roads::kMapFile).size() - 3);
  for (const char* extension : {"map", "lev", "ctl", "bmp", "ndx", "str"})
    fs::copy_file(written / (base + extension), folder_ / ("scenario/" + base + extension));

  MapSet set = ReadMapSet("\\scenario\\", crossing_roads::kMapFile, 3, kTerrainKinds);
  MakeSightAndReachWorld(set.max_x + 1, set.max_y + 1, {{0, 5, 1, 1, 0}});
  ApplyMapSet(set);
  SeeWholeMap();
  // Open ground costs a wheeled unit twice a road step, so that the field tells the two apart.
  for (int condition = 0; condition <= 2; ++condition) move_costs(Terrain::clear, Mode::wheeled, condition) = 2;

  const crossing_roads::Road& first = crossing_roads::kRoads[0];
  const crossing_roads::Road& second = crossing_roads::kRoads[1];
  ASSERT_EQ(Along(first, crossing_roads::kHexesBeforeCrossing), Along(second, crossing_roads::kHexesBeforeCrossing));
  const auto [ux, uy] = Along(first, 0);
  PlaceTestUnit(1, ux, uy, {{UnitField::move_mode, Mode::wheeled}, {UnitField::move_rate, 8}, {UnitField::fuel, 50}});
  cur_unit = 1;
  ComputeMovementRange(0);

  for (int n = 0; n < first.hexes; ++n) {
    const auto [x, y] = Along(first, n);
    EXPECT_EQ(maze(x, y), n) << "hex " << n << " of the road the unit stands on, " << x << "," << y;
  }
  for (int n = 0; n < second.hexes; ++n) {
    const auto [x, y] = Along(second, n);
    EXPECT_EQ(maze(x, y), crossing_roads::kHexesBeforeCrossing + std::abs(n - crossing_roads::kHexesBeforeCrossing))
        << "hex " << n << " of the road crossing it, " << x << "," << y;
  }
  // Beside the roads the ground costs its own.
  int16_t bx = static_cast<int16_t>(ux), by = static_cast<int16_t>(uy);
  StepToNeighbourHex(bx, by, HexDirection::north_east);
  EXPECT_EQ(maze(bx, by), 2);
}

}  // namespace
