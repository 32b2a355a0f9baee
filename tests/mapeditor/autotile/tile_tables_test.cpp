#include "mapeditor/autotile/tile_tables.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"

namespace {

class TileTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    max_tile = 31;
  }
  void TearDown() override { ResetTestHooks(); }

  static std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
    return prompts;
  }

  MapEditorFolder folder_;
};

TEST_F(TileTablesTest, AFittingTileTypeFileIsReadWithoutAWord) {
  LoadTileTypes();
  EXPECT_TRUE(ShownBoxes().empty());
  ASSERT_EQ(tile_terrain.Upper(), 31);
  for (int t = 0; t <= 31; ++t) EXPECT_EQ(tile_terrain(t), MapEditorFolder::TileKinds()[t]) << t;
  EXPECT_EQ(ed_terrain_max, 19);
  EXPECT_EQ(ed_terrain_names(8), "Forest");
  EXPECT_EQ(TerrainName(19), "Slope");
  EXPECT_EQ(TerrainName(20), "terrain 20");
  // Colours come red, green, blue from the file and are kept blue, green, red.
  EXPECT_EQ(ed_terrain_colours(2, 3), 30);
  EXPECT_EQ(ed_terrain_colours(1, 3), 103);
  EXPECT_EQ(ed_terrain_colours(0, 3), 203);
}

// A table one byte too long or too short, or missing, no longer fits the sheet: it is made again from
// the tile list, with a word to the person.
TEST_F(TileTablesTest, ATileTypeFileThatDoesNotFitIsRebuiltFromTheTileList) {
  const std::string fitting = folder_.Read("mapedit/tiletype.dat");
  for (const std::string& wrong : {fitting + '\x03', fitting.substr(0, 31), std::string()}) {
    ResetTestHooks();
    if (wrong.empty()) {
      std::remove(folder_.File("mapedit/tiletype.dat").c_str());
    } else {
      folder_.WriteMapEdit("tiletype.dat", wrong);
    }
    LoadTileTypes();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"creating new 'tiletype.dat' file."});
    EXPECT_EQ(folder_.Read("mapedit/tiletype.dat"), fitting);
    EXPECT_EQ(tile_terrain(31), 1);
  }
}

// A tile list shorter than the sheet leaves the last tiles of kind 0, and the next start rebuilds
// again; the file holds what the list holds.
TEST_F(TileTablesTest, AShortTileListLeavesTheLastTilesAsSea) {
  folder_.Write("data/hexdata.txt", "3\r\n5,8,3\r\n");
  folder_.WriteMapEdit("tiletype.dat", "");
  LoadTileTypes();
  EXPECT_EQ(folder_.Read("mapedit/tiletype.dat"), std::string("\x05\x08\x03"));
  EXPECT_EQ(tile_terrain(1), 8);
  EXPECT_EQ(tile_terrain(3), 0);
  ResetTestHooks();
  LoadTileTypes();
  EXPECT_EQ(Prompts().size(), 1u);
}

// A missing or damaged tile list is named; the old table stays on disk and is used as far as it goes.
TEST_F(TileTablesTest, ADamagedTileListIsNamedAndLosesNothing) {
  const std::string old_types = folder_.Read("mapedit/tiletype.dat").substr(0, 20);
  const struct { const char* contents; const char* fault; } cases[] = {
      {nullptr, "hexdata.txt not found."}, {"32\r\n1,2,x\r\n", "hexdata.txt"}, {"32\r\n1,2,300\r\n", "hexdata.txt"},
      {"40\r\n1,2\r\n", "hexdata.txt"}};
  for (const auto& c : cases) {
    ResetTestHooks();
    if (c.contents) {
      folder_.Write("data/hexdata.txt", c.contents);
    } else {
      std::remove(folder_.File("data/hexdata.txt").c_str());
    }
    folder_.WriteMapEdit("tiletype.dat", old_types);
    LoadTileTypes();
    ASSERT_EQ(Prompts().size(), 2u) << c.fault;
    EXPECT_NE(Prompts()[1].find(c.fault), std::string::npos) << Prompts()[1];
    EXPECT_EQ(folder_.Read("mapedit/tiletype.dat"), old_types);
    EXPECT_EQ(tile_terrain(3), 8);
    EXPECT_EQ(tile_terrain(25), 0);
  }
}

TEST_F(TileTablesTest, ADamagedTerrainTableIsNamedAndTheOldOneKept) {
  LoadTileTypes();
  for (const char* damaged : {"Terrain\r\n3\r\nname\r\nSea,0,0,0,1,2,3,0\r\n", "Terrain\r\n1\r\nname\r\nSea,0,0,0,1,999,3,0\r\n",
                              "Terrain\r\n0\r\nname\r\n"}) {
    ResetTestHooks();
    folder_.Write("data/terrain.txt", damaged);
    LoadTileTypes();
    ASSERT_EQ(Prompts().size(), 1u) << damaged;
    EXPECT_NE(Prompts()[0].find("terrain.txt"), std::string::npos);
    EXPECT_EQ(ed_terrain_max, 19);
    EXPECT_EQ(ed_terrain_names(8), "Forest");
  }
}

TEST_F(TileTablesTest, RoadTilesListTheirSidesAsDirections) {
  LoadRoadInfo();
  EXPECT_TRUE(ShownBoxes().empty());
  ASSERT_EQ(road_tile_sides(0, 0), 3);
  // Tile 8 (N and S), 9 (NE and SW), 17 (SE and NW), in tile order; file sides N..NW are directions 5, 6, 1..4.
  const struct { int tile; std::vector<int> directions; } roads[] = {{8, {2, 5}}, {9, {3, 6}}, {17, {1, 4}}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(road_tile_sides(0, k), roads[k - 1].tile);
    std::vector<int> directions;
    for (int d = 1; d <= 6; ++d)
      if (road_tile_sides(d, k) == 1) directions.push_back(d);
    EXPECT_EQ(directions, roads[k - 1].directions) << "tile " << roads[k - 1].tile;
  }
  for (int t = 0; t <= 31; ++t) EXPECT_EQ(road_tile(t), t == 8 || t == 9 || t == 17 ? 1 : 0) << t;
}

// A short file leaves the tiles it does not reach without roads; a missing one is created empty.
TEST_F(TileTablesTest, AShortOrMissingRoadFileMeansNoRoads) {
  folder_.WriteMapEdit("roadinfo.dat", std::string(8 * 6 + 4, '\0') + '\x01');
  LoadRoadInfo();
  EXPECT_EQ(road_tile_sides(0, 0), 1);
  EXPECT_EQ(road_tile_sides(0, 1), 8);
  EXPECT_EQ(road_tile_sides(3, 1), 1);  // side 5, south-west
  std::remove(folder_.File("mapedit/roadinfo.dat").c_str());
  LoadRoadInfo();
  EXPECT_EQ(road_tile_sides.Upper(2), 0);
  EXPECT_EQ(road_tile_sides(0, 0), 0);
  EXPECT_TRUE(folder_.Exists("mapedit/roadinfo.dat"));
  EXPECT_TRUE(ShownBoxes().empty());
}

// The declaration files are written and read byte by byte where the tile's bytes lie.
TEST_F(TileTablesTest, DeclarationFilesHoldOneRecordATile) {
  WriteRoadInfoSides(20, {1, 0, 0, 1, 0, 0});
  EXPECT_EQ(folder_.Read("mapedit/roadinfo.dat").substr(120, 6), std::string("\x01\0\0\x01\0\0", 6));
  EXPECT_EQ(ReadRoadInfoSides(20), (TileSides{1, 0, 0, 1, 0, 0}));
  WritePatternSides(2, {0, 1, 0, 0, 1, 0});
  EXPECT_EQ(folder_.Read("mapedit/patterns.dat"), std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\0\0\x01\0", 18));
  EXPECT_EQ(PatternKey(ReadPatternSides(2)), "020050");
  EXPECT_EQ(ReadAutoDrawByte(40), 0);  // past the end of a file that did not exist
  WriteAutoDrawByte(3, 1);
  EXPECT_EQ(folder_.Read("mapedit/ptiles.dat"), std::string("\0\0\0\x01", 4));
  WriteTileTypeByte(31, 12);
  EXPECT_EQ(ReadTileTypeByte(31), 12);
  WriteRandomTileByte(5, 1);
  EXPECT_EQ(ReadRandomTileByte(5), 1);
  EXPECT_EQ(ReadRandomTileByte(6), 0);
}

TEST_F(TileTablesTest, TerrainFollowsTilesAndHexsidesAreReadInDirectionOrder) {
  LoadTileTypes();
  ed_map_max_x = 1;
  ed_map_max_y = 0;
  DimensionMapGrids();
  ed_tile_map(0, 0) = 3;
  ed_tile_map(1, 0) = 40;  // not a tile of the sheet: the hex keeps its terrain
  ed_terrain_map(1, 0, 0) = 7;
  ed_terrain_map(0, 0, 4) = 1;
  ed_terrain_map(0, 0, 2) = 2;
  RebuildTerrainFromTiles();
  EXPECT_EQ(ed_terrain_map(0, 0, 0), 8);
  EXPECT_EQ(ed_terrain_map(1, 0, 0), 7);
  EXPECT_EQ(GetFirstHexSide(0, 0), 2);
  EXPECT_EQ(GetFirstHexSide(1, 0), 0);
}

}  // namespace
