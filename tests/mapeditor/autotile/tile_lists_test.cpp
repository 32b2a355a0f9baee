#include "mapeditor/autotile/tile_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"

namespace {

class TileListsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(7);
    max_tile = 31;
    LoadTileTypes();
    LoadRoadInfo();
    ForgetTileLists();
    SetHexGeometry(60, 50, 30);
  }
  void TearDown() override {
    ForgetTileLists();
    ResetTestHooks();
  }

  // Draws many random tiles from `start` and collects what came.
  static std::set<int> Draws(int start) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
      current_tile = static_cast<int16_t>(start);
      randomtile();
      seen.insert(current_tile);
    }
    return seen;
  }

  // A 3 x 3 map of one terrain kind.
  static void SmallMap(int kind) {
    ed_map_max_x = 2;
    ed_map_max_y = 2;
    DimensionMapGrids();
    for (int x = 0; x <= 2; ++x)
      for (int y = 0; y <= 2; ++y) ed_terrain_map(x, y, 0) = static_cast<uint8_t>(kind);
  }

  MapEditorFolder folder_;
};

TEST_F(TileListsTest, RandomListsHoldTheTilesOfEachKindThatMayBeChosen) {
  BuildRndTables();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Building Random table files");
  EXPECT_EQ(folder_.Read("mapedit/001.rnd"), "001\r\n002\r\n015\r\n");
  EXPECT_EQ(folder_.Read("mapedit/008.rnd"), "003\r\n004\r\n");
  EXPECT_EQ(folder_.Read("mapedit/000.rnd"), "000\r\n016\r\n");
  // Every kind has a list, empty where no tile may be chosen.
  EXPECT_TRUE(folder_.Exists("mapedit/019.rnd"));
  EXPECT_EQ(folder_.Read("mapedit/005.rnd"), "");
}

TEST_F(TileListsTest, TwoTilesOfAKindMakeATenByteList) {
  folder_.WriteMapEdit("randomtile.dat", std::string("\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01", 21));
  BuildRndTables();
  EXPECT_EQ(folder_.Read("mapedit/008.rnd"), "003\r\n020\r\n");
  EXPECT_EQ(folder_.Read("mapedit/001.rnd"), "");
}

TEST_F(TileListsTest, ARandomTileKeepsItsTerrain) {
  BuildRndTables();
  EXPECT_EQ(Draws(2), (std::set<int>{1, 2, 15}));
  EXPECT_EQ(Draws(20), (std::set<int>{3, 4}));  // tile 20 is forest but not in the list itself
  // A kind with an empty list, or without a list, leaves the tile as it is.
  EXPECT_EQ(Draws(7), std::set<int>{7});
  std::remove(folder_.File("mapedit/008.rnd").c_str());
  ForgetTileLists();
  EXPECT_EQ(Draws(3), std::set<int>{3});
}

// A list is read once: later changes on disk count only after the lists are built again.
TEST_F(TileListsTest, AListIsReadOnceUntilTheListsAreRebuilt) {
  BuildRndTables();
  EXPECT_EQ(Draws(1), (std::set<int>{1, 2, 15}));
  folder_.WriteMapEdit("001.rnd", "030\r\n");
  EXPECT_EQ(Draws(1), (std::set<int>{1, 2, 15}));
  ForgetTileLists();
  EXPECT_EQ(Draws(1), std::set<int>{30});
}

// A line beyond the last tile of the sheet, or no number at all, is left out and reported once,
// naming the file and the line.
TEST_F(TileListsTest, ALineThatIsNoTileOfTheSheetIsRefused) {
  folder_.WriteMapEdit("001.rnd", "001\r\n540\r\n002\r\nab\r\n");
  EXPECT_EQ(Draws(1), (std::set<int>{1, 2}));
  ASSERT_EQ(ShownBoxes().size(), 1u);
  const std::string& prompt = ShownBoxes()[0].prompt;
  EXPECT_NE(prompt.find("001.rnd: line 2 holds \"540\""), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("1 more"), std::string::npos) << prompt;
}

TEST_F(TileListsTest, TerrainPatternsMatchTheNeighboursKind) {
  // Hex (1, 1) surrounded by forest: every side matches.
  SmallMap(8);
  folder_.WriteMapEdit("t08/123456.txt", "020\r\n");
  current_tile = 3;
  int16_t result = -1;
  TerrainPattern(1, 1, result);
  EXPECT_EQ(result, 20);
  // Woods and major rivers count as forest; the corner hex sees the map's edge on four sides.
  ed_terrain_map(1, 0, 0) = 12;
  ed_terrain_map(0, 1, 0) = 10;
  folder_.WriteMapEdit("t08/023400.txt", "021\r\n");
  result = -1;
  TerrainPattern(0, 0, result);
  EXPECT_EQ(result, 21);
  // For another kind only that kind counts; a key without a list leaves the result.
  SmallMap(5);
  ed_terrain_map(1, 0, 0) = 6;
  current_tile = 7;
  folder_.WriteMapEdit("t05/003450.txt", "007\r\n");
  result = -1;
  TerrainPattern(0, 0, result);
  EXPECT_EQ(result, -1);
  folder_.WriteMapEdit("t05/003400.txt", "007\r\n");
  ForgetTileLists();
  TerrainPattern(0, 0, result);
  EXPECT_EQ(result, 7);
}

// A forest tile marked north and south with auto-draw on goes into the list of its key; with
// auto-draw off, and no other tile of that key, the list goes.
TEST_F(TileListsTest, APatternListFollowsTheDeclarations) {
  folder_.Write("mapedit/t08/.keep", "");
  WriteAutoDrawByte(20, 1);
  WritePatternSides(20, {1, 0, 0, 1, 0, 0});
  WriteAutoDrawByte(4, 1);
  WritePatternSides(4, {1, 1, 1, 1, 1, 1});
  current_tile = 3;
  const std::string list = PatternListPath(8, "100400");
  BuildPatternFile(list, "100400");
  EXPECT_EQ(folder_.Read("mapedit/t08/100400.txt"), "020\r\n");
  SmallMap(8);  // of the neighbours of (1, 1) only the north (1, 0) and south (1, 2) stay forest
  for (const auto& [x, y] : {std::pair{2, 0}, std::pair{2, 1}, std::pair{0, 1}, std::pair{0, 0}})
    ed_terrain_map(x, y, 0) = 0;
  int16_t result = -1;
  TerrainPattern(1, 1, result);
  EXPECT_EQ(result, 20);
  WriteAutoDrawByte(20, 0);
  BuildPatternFile(list, "100400");
  EXPECT_FALSE(folder_.Exists("mapedit/t08/100400.txt"));
  result = -1;
  TerrainPattern(1, 1, result);
  EXPECT_EQ(result, -1);
}

}  // namespace
