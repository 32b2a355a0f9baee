/*
 * Demo maps are built in memory, written as a map set into a temporary game folder, and read back
 * through ReadMapSet and ApplyMapSet; the global tables these fill are then compared with what was
 * put in. Tests of other file versions patch the bytes that Write returns and store them over
 * test.map before Load. BuildObjectiveTable must follow Load, since it derives objectives,
 * airfields and production shares from the loaded grids and the nation table. The last test loads
 * nothing and checks only which folder a set is found in.
 */
#include "game/data/map_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "demo/hex_map.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

class MapSetTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeSmallWorld(2, 2, {}, 5, 2);
    dialog_kind = 0;
    map_file = "test.map";
  }
  // The tables and settings are globals that outlive a test, so each changed one is put back. This
  // runs before folder_ is destroyed, so no file in it is still open by then.
  void TearDown() override {
    CloseAllFiles();
    EraseAllGameTables();
    scenario_folder = "\\scenario\\";
    Prestige_Production = 0;
    scenario_type = 0;
    map_file.clear();
  }
  // Writes `map` as the set "scenario\test.*" and returns its map file's bytes.
  std::string Write(const DemoMap& map) {
    std::filesystem::create_directories(folder_ / "scenario");
    // The writer returns its error as text; an empty string means the whole set was written.
    EXPECT_EQ(WriteDemoMapSet(map, folder_ / "scenario/test.map", std::vector<uint32_t>(20, 0)), "");
    return folder_.Read("scenario/test.map");
  }
  // Reads and applies the set as the scenario start does.
  void Load() {
    MapSet set = ReadMapSet("\\scenario\\", "test.map", 5, 20);
    ApplyMapSet(set);
  }
  TempGameFolder folder_;
};

TEST_F(MapSetTest, TheMapFileIsReadItemByItemInTheEditorsLayout) {
  // Unequal sides make swapped axes show: 33 columns by 31 rows is 1023 hexes, with highest
  // indices 32 and 30.
  DemoMap map = NewDemoMap(33, 31);
  EXPECT_EQ(MapFileBytes(map).size(), 15382u) << "18 + 15 x 1023 + 12 + 7 bytes for the set \"default\"";

  // Distinct values at distinct hexes, so that a reader taking columns for rows or one layer for
  // another reads the wrong ones.
  map.Kind(3, 2) = 8;
  map.Link(3, 2, 4) = kRailLink;
  map.tiles[static_cast<size_t>(map.Hex(4, 1))] = 123;
  map.Controller(5, 0) = 3;
  map.deployment[static_cast<size_t>(map.Hex(0, 6))] = 2;
  map.land_mass[static_cast<size_t>(map.Hex(32, 30))] = 9;
  map.elevation[static_cast<size_t>(map.Hex(1, 2))] = 130;
  Write(map);
  Load();
  EXPECT_EQ(map_version, 570);
  EXPECT_EQ(map_max_x, 32);
  EXPECT_EQ(map_max_y, 30);
  EXPECT_EQ(terrain_map(3, 2, 0), 8);
  EXPECT_EQ(terrain_map(2, 3, 0), 0);
  EXPECT_EQ(terrain_map(3, 2, 4), kRailLink);
  EXPECT_EQ(tile_map(4, 1), 123);
  EXPECT_EQ(control_map(5, 0, 0), 3);
  EXPECT_EQ(maze(0, 6), 2);
  EXPECT_EQ(control_map(0, 6, 0), 2) << "a deployment hex without controller shows its nation";
  EXPECT_EQ(control_map(0, 6, 1), 9);
  EXPECT_EQ(land_mass(32, 30), 9);
  EXPECT_EQ(elevation_map(1, 2), 130);
  EXPECT_EQ(ground_stack.Upper(1), 32);
  EXPECT_EQ(recon_map.Upper(1), 1) << "the sight grid is layer first";
  EXPECT_EQ(recon_map.Upper(3), 30);

  // A set made without heights is level ground, as the map editor shows it: level 0, stored as 127.
  std::filesystem::remove(folder_ / "scenario/test.lev");
  // This second load also shows that the heights of the first do not linger: hex (1, 2) held 130
  // and must fall back to 127.
  Load();
  EXPECT_EQ(elevation_map(1, 2), 127);
  EXPECT_EQ(elevation_map(32, 30), 127);
}

TEST_F(MapSetTest, ObjectivesComeColumnByColumnAndOlderMapsBuildThemFromTheControlGrid) {
  DemoMap map = ClearMap(6, 9);
  // The hexes are set out of order on purpose; the table must come out sorted by column, then row:
  // (0, 7), (2, 1), (2, 5).
  for (auto [x, y] : {std::pair{2, 5}, {0, 7}, {2, 1}}) {
    map.ObjectiveKind(x, y) = 2;
    map.home_nation[static_cast<size_t>(map.Hex(x, y))] = 1;
  }
  map.Kind(4, 4) = 6;
  map.Kind(5, 0) = 6;
  map.Controller(5, 0) = 2;
  const std::string bytes = Write(map);

  struct Version {
    int16_t version;
    std::string tail;  // what follows the land masses
  };
  // The 6 by 9 map has 54 hexes, so the header and the per-hex data end at byte 14 + 15 x 54 =
  // 824, where the objective list starts.
  const std::string objectives_and_name = bytes.substr(14 + 15 * 54);
  // A 2-byte count and four 12-byte rows, one row more than the three objectives, make 50 bytes;
  // the set name after them is cut off.
  const std::string objectives_only = objectives_and_name.substr(0, 2 + 12 * 4);
  for (const Version& v : {Version{570, objectives_and_name}, Version{550, objectives_only}, Version{544, ""}}) {
    std::string file = bytes.substr(0, 14 + 15 * 54) + v.tail;
    // The version is a 16-bit number at bytes 8 and 9, low byte first: 570 is stored as 0x3A,
    // 0x02.
    file[8] = static_cast<char>(v.version & 0xFF);
    file[9] = static_cast<char>(v.version >> 8);
    folder_.Write("scenario/test.map", file);
    // A fresh world for each version keeps the rows built for the one before from passing the
    // checks.
    MakeSmallWorld(2, 2, {}, 5, 2);
    // Must come after MakeSmallWorld, which sets up the nations anew, and before the table is
    // built: the airfield at (5, 0) takes its side from its controller, nation 2.
    NationRecord.side(2) = 2;
    Load();
    BuildObjectiveTable();
    const std::string what = "version " + std::to_string(v.version);
    ASSERT_EQ(objective_count, 3) << what;
    const int expected[3][2] = {{0, 7}, {2, 1}, {2, 5}};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(objectives(k, ObjectiveField::x), expected[k - 1][0]) << what << ", row " << k;
      EXPECT_EQ(objectives(k, ObjectiveField::y), expected[k - 1][1]) << what << ", row " << k;
      EXPECT_EQ(objectives(k, ObjectiveField::owner), 1) << what;
      EXPECT_EQ(objectives(k, ObjectiveField::owner_side), 1) << what;
      EXPECT_EQ(objectives(k, ObjectiveField::turns_held), 3) << what;
    }
    EXPECT_EQ(SideRecord.objectives_held(1), 3) << what;
    ASSERT_EQ(airfield_count, 2) << what;
    EXPECT_EQ(airfields(1, AirfieldField::x), 4) << what;
    EXPECT_EQ(airfields(2, AirfieldField::x), 5) << what;
    EXPECT_EQ(airfields(2, AirfieldField::side), 2) << what;
  }
}

TEST_F(MapSetTest, LaterVersionsAddTheSetNameAndTheContours) {
  DemoMap map = ClearMap(4, 3);
  std::string bytes = Write(map);
  // Version 571 carries a contour byte for every hex after the set name.
  std::string contours(12, '\0');
  // One byte for each of the 4 x 3 hexes; a single value off the diagonal shows a wrong hex order.
  contours[static_cast<size_t>(map.Hex(2, 1))] = 5;
  bytes[8] = static_cast<char>(571 & 0xFF);
  bytes[9] = static_cast<char>(571 >> 8);
  folder_.Write("scenario/test.map", bytes + contours);
  Load();
  EXPECT_EQ(contour_map(2, 1), 5);
  // Version 558 has the set name and no contours: a contour grid after it would be left unread.
  bytes[8] = static_cast<char>(558 & 0xFF);
  // Only the version differs from the file loaded before, so the 5 at hex (2, 1) must be neither
  // read again nor left over.
  bytes[9] = static_cast<char>(558 >> 8);
  folder_.Write("scenario/test.map", bytes + contours);
  Load();
  EXPECT_EQ(contour_map(2, 1), 0);
}

TEST_F(MapSetTest, HexNamesComeFromTheOpenNameFiles) {
  DemoMap map = NewDemoMap(33, 5);
  map.names = {{map.Hex(3, 2), "Korrin"}, {map.Hex(0, 0), "A name of twenty-two c"}};
  Write(map);
  Load();
  // Index entries are 4 bytes each, row by row: (2 x 33 + 3) x 4 = 276. The value 1 points to the
  // first name in the list.
  EXPECT_EQ(folder_.Read("scenario/test.ndx").substr(276, 1), std::string(1, '\1'))
      << "the entry of hex (3, 2) on a map 33 columns wide is at byte 276";
  // Names are kept in 20 characters: a shorter one comes back padded with blanks, the 22-character
  // one cut, and a hex without a name gives an empty string.
  EXPECT_EQ(LookUpHexName(3, 2), "Korrin              ");
  EXPECT_EQ(LookUpHexName(0, 0), "A name of twenty-two");
  EXPECT_EQ(LookUpHexName(1, 1), "");
}

TEST_F(MapSetTest, AProductionGameShareTheFactorOverTheHomeCitiesAndPorts) {
  DemoMap map = ClearMap(4, 4);
  map.Kind(1, 1) = 5;   // a city, primary objective
  map.ObjectiveKind(1, 1) = 2;
  map.Kind(2, 2) = 14;  // a port, secondary objective
  map.ObjectiveKind(2, 2) = 1;
  map.Kind(3, 3) = 18;  // a village counts for nothing
  map.ObjectiveKind(3, 3) = 2;
  for (int hex : {map.Hex(1, 1), map.Hex(2, 2), map.Hex(3, 3)}) map.home_nation[static_cast<size_t>(hex)] = 1;
  Write(map);
  Load();
  for (int n = 1; n <= 5; ++n) {
    NationRecord.production_factor(n) = 6;
    // Home hexes are matched to a nation by its home code, so nation 1 owns the three hexes marked
    // 1 above.
    NationRecord.home_code(n) = static_cast<int16_t>(n);
  }
  Prestige_Production = 1;
  scenario_type = 1;
  BuildObjectiveTable();
  // A primary objective weighs 2 and a secondary 1, so 6 / (2 + 1) = 2; had the village counted,
  // it would be 6 / 5 = 1.2.
  EXPECT_FLOAT_EQ(NationRecord.production_factor(1), 2) << "6 over the city's 2 and the port's 1";
  EXPECT_FLOAT_EQ(NationRecord.production_factor(2), 6) << "a nation without home objectives keeps its factor";
}

TEST_F(MapSetTest, ACampaignMapIsFoundInTheOtherScenarioFolder) {
  Write(ClearMap(2, 2));
  EXPECT_EQ(MapSetFolder("\\scenario\\", "test.map"), "\\scenario\\");
  EXPECT_EQ(MapSetFolder("\\scenario\\dvqx\\", "test.map"), "\\scenario\\");
  EXPECT_EQ(MapSetFolder("\\scenario\\", "other.map"), "\\scenario\\") << "missing from both folders";
  std::filesystem::create_directories(folder_ / "scenario/dvqx");
  // An empty .ndx file with no .map beside it is enough for the set to be found there.
  folder_.Write("scenario/dvqx/other.ndx", "");
  EXPECT_EQ(MapSetFolder("\\scenario\\", "other.map"), "\\scenario\\dvqx\\");
}

}  // namespace
