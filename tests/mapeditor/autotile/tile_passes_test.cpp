#include "mapeditor/autotile/tile_passes.h"

#include <gtest/gtest.h>

#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/runtime/random.h"
#include "tests/support/autotile_map.h"

namespace {

using TilePassesTest = AutotileMap;

const PassArea kWholeMap{0, 3, 0, 3};

TEST_F(TilePassesTest, RoadsAreRedrawnFromTheLearntPatternsInTheAreaOnly) {
  folder_.WriteMapEdit("roadpatterns/1-0-0-0-0-0.txt", "8-0-0-0-0-0,17\r\n-1\r\n");
  Put(1, 0, 8);
  Put(1, 1, 9);  // a road below another: the pattern makes it 17
  Put(3, 2, 8);
  Put(3, 3, 9);  // the same, outside the area
  AutoRedrawRoads({0, 2, 0, 3});
  EXPECT_EQ(TileRows(), (std::vector<std::string>{"1 8 1 1", "1 17 1 1", "1 1 1 8", "1 1 1 9"}));
  AutoRedrawRoads(kWholeMap);
  EXPECT_EQ(ed_tile_map(3, 3), 17);
}

// Every hex but the clear ones is asked for the tile of its own tile's kind.
TEST_F(TilePassesTest, TerrainIsRedrawnEverywhereButOnClearHexes) {
  folder_.WriteMapEdit("t01/000000.txt", "002\r\n");  // would make every clear hex tile 2
  folder_.WriteMapEdit("t00/000000.txt", "016\r\n");
  Put(2, 2, 0);  // sea in the middle of the land
  ed_tile_map(0, 3) = 2;
  ed_terrain_map(0, 3, 0) = 4;  // hills with a clear tile: asked as clear, the tile it holds
  std::vector<int> columns;
  AutoRedrawTerrain(kWholeMap, [&columns](int column) { columns.push_back(column); });
  EXPECT_EQ(TileRows(), (std::vector<std::string>{"1 1 1 1", "1 1 1 1", "1 1 16 1", "2 1 1 1"}));
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TilePassesTest, ForestsAreRedrawnWithTheFirstForestTileSteering) {
  folder_.WriteMapEdit("t08/000000.txt", "020\r\n");
  Put(1, 1, 4);
  Put(3, 3, 5);  // woods are not forest
  current_tile = 1;
  AutoRedrawForests(kWholeMap);
  EXPECT_EQ(current_tile, 3);
  EXPECT_EQ(ed_tile_map(1, 1), 20);
  EXPECT_EQ(ed_tile_map(3, 3), 5);
}

// The mountain pieces are fixed tile numbers of a full sheet.
TEST_F(TilePassesTest, MountainPiecesCompleteTheMountainsOnASheetThatHasThem) {
  ClearMap(3, 2);
  for (int x = 0; x <= 3; ++x)
    for (int y = 0; y <= 2; ++y) Put(x, y, 6);
  Put(0, 0, 1);  // clear: keeps its tile
  ed_tile_map(1, 1) = 86;
  const std::vector<std::string> before = TileRows();
  AutoRedrawMountains({0, 3, 0, 2});
  EXPECT_EQ(TileRows(), before);  // the 32-tile sheet has none of the pieces

  folder_.WriteSheet(16, 13);
  Form2->Load();
  ASSERT_EQ(max_tile, 207);
  tile_terrain.RedimPreserve(max_tile);
  AutoRedrawMountains({0, 3, 0, 2});
  EXPECT_EQ(TileRows(), (std::vector<std::string>{"1 76 94 105", "90 86 104 192", "6 115 6 6"}));
}

TEST_F(TilePassesTest, RoadConnectionsKeepOnlyRoadsThatMeet) {
  Put(1, 0, 8);
  Put(1, 1, 8);  // north and south: meets (1, 0), leads into the clear hex (1, 2)
  Put(3, 3, 7);  // a city in the corner
  ed_terrain_map(2, 2, 4) = 1;  // a road drawn by hand: gone with the tile's links
  FillRoadConnections();
  EXPECT_EQ(Links(1, 0), "010010");  // toward the map's top edge it stays
  EXPECT_EQ(Links(1, 1), "000010");
  EXPECT_EQ(Links(3, 3), "110001");
  EXPECT_EQ(Links(2, 2), "000000");
}

// One draw for every clear hex without a road tile, in column order, and none for the others; a
// drawn hex gets the forest tile that fits.
TEST_F(TilePassesTest, ScatteredWoodsDrawOnceForEveryClearHexWithoutRoad) {
  ClearMap(9, 9);
  folder_.WriteMapEdit("tilep08/000000.txt", "0-0-0-0-0-0,20\r\n-1\r\n");
  Put(0, 0, 8);  // a road
  Put(5, 5, 14);  // hills
  std::vector<bool> drawn;
  UseInstantWaitsAndSeed(3);
  for (int n = 0; n < 98; ++n) drawn.push_back(Rnd() < 0.05);
  const double next = Rnd();
  UseInstantWaitsAndSeed(3);
  ScatterWoods();
  EXPECT_EQ(Rnd(), next);
  int n = 0, woods = 0;
  for (int x = 0; x <= 9; ++x)
    for (int y = 0; y <= 9; ++y) {
      if ((x == 0 && y == 0) || (x == 5 && y == 5)) continue;
      const bool wooded = ed_tile_map(x, y) == 20;
      if (wooded) {
        ++woods;
        EXPECT_TRUE(drawn[n]) << x << "," << y;
        EXPECT_EQ(ed_terrain_map(x, y, 0), 8);
      }
      ++n;
    }
  EXPECT_GT(woods, 0);
}

}  // namespace
