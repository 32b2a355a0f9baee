// The map editor writes the map file sets that the game reads: maps from one hex to 300 x 300, saved
// through the editor's document and save by the exchange writer, read back by the game's own reader with
// every grid, objective, level and hex name as the pattern the editor was given.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/map_pattern.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace map_pattern;

std::vector<std::string> WrittenMaps(const std::string& folder) {
  std::vector<std::string> maps;
  std::ifstream in(folder + "/done.txt");
  for (std::string name; std::getline(in, name);) maps.push_back(name);
  return maps;
}

TEST(EditorWrittenMapSets, TheGameReadsEveryGridTheEditorSaved) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/mapeditor";
  const std::vector<std::string> maps = WrittenMaps(written);
  ASSERT_EQ(maps.size(), 4u) << written << "/done.txt";
  for (const std::string& name : maps) {
    SCOPED_TRACE(name);
    TempGameFolder folder;
    namespace fs = std::filesystem;
    fs::create_directories(folder / "scenario");
    const std::string base = name.substr(0, name.size() - 3);
    for (const char* extension : {"map", "lev", "ctl", "bmp", "ndx", "str"})
      fs::copy_file(written + "/" + base + extension, folder / ("scenario/" + base + extension));
    MakeSmallWorld(2, 2, {}, kNations, 2);
    dialog_kind = 0;
    map_file = name;
    MapSet set = ReadMapSet("\\scenario\\", name, kNations, kTerrainKinds);
    EXPECT_EQ(set.version, 570);
    EXPECT_EQ(set.set_name, "default");
    const int objective_count = set.objective_count;
    const VbTable<int16_t> objectives = set.objectives;
    ApplyMapSet(set);

    int row = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        ASSERT_EQ(terrain_map(x, y, 0), Terrain(x, y)) << x << ", " << y;
        for (int d = 1; d <= 6; ++d) ASSERT_EQ(terrain_map(x, y, d), Link(x, y, d)) << x << ", " << y;
        ASSERT_EQ(tile_map(x, y), Tile(x, y)) << x << ", " << y;
        ASSERT_EQ(maze(x, y), Deployment(x, y)) << x << ", " << y;
        ASSERT_EQ(land_mass(x, y), LandMass(x, y)) << x << ", " << y;
        ASSERT_EQ(elevation_map(x, y), Elevation(x, y)) << x << ", " << y;
        // Control as saved; the game marks deployment hexes without controller as the deploying nation's.
        const bool deployment_mark = Controller(x, y) == 0 && Deployment(x, y) > 0;
        ASSERT_EQ(control_map(x, y, 0), deployment_mark ? Deployment(x, y) : Controller(x, y)) << x << ", " << y;
        ASSERT_EQ(control_map(x, y, 1), deployment_mark ? 9 : SavedObjectiveKind(x, y)) << x << ", " << y;
        if (SavedObjectiveKind(x, y) != 0) {
          ++row;
          ASSERT_LE(row, objective_count);
          ASSERT_EQ(objectives(row, 0), x);
          ASSERT_EQ(objectives(row, 1), y);
          ASSERT_EQ(objectives(row, 2), Controller(x, y));
          ASSERT_EQ(objectives(row, 4), OriginalOwner(x, y));
          ASSERT_EQ(objectives(row, 5), 3);
        }
        const std::string hex_name = LookUpHexName(static_cast<int16_t>(x), static_cast<int16_t>(y));
        ASSERT_EQ(hex_name, Named(x, y) ? (Name(x, y) + std::string(20, ' ')).substr(0, 20) : "") << x << ", " << y;
      }
    EXPECT_EQ(row, objective_count);
    CloseAllFiles();
    EraseAllGameTables();
  }
}

}  // namespace
