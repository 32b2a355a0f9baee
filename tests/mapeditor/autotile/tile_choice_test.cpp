#include "mapeditor/autotile/tile_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "mapeditor/autotile/learnt_patterns.h"
#include "tests/support/autotile_map.h"

namespace {

using TileChoiceTest = AutotileMap;

// Which neighbours mark their side, on the 4 x 4 map: every column and row of the map is on it, and
// beyond its edge lies the sea.
TEST_F(TileChoiceTest, TerrainKeysMarkTheNeighboursOfTheKindsFamily) {
  Put(0, 0, 0);   // sea
  Put(1, 2, 12);  // port
  Put(2, 1, 7);   // city
  Put(3, 2, 6);   // mountain
  struct Case {
    int kind, x, y;
    const char* key;
  } cases[] = {
      {0, 2, 2, "000006"},   // land all round but the port to the north-west
      {0, 0, 1, "103056"},   // sea, a port, and off the map to the west
      {0, 1, 0, "120056"},   // off the map to the north
      {0, 1, 1, "000406"},   // the port to the south counts as sea
      {14, 0, 1, "103000"},  // off the map is no sea for a port
      {5, 1, 1, "003400"},   // the city to the south-east and the port to the south
      {3, 3, 3, "100000"},   // its own kind, in an odd column
      {3, 2, 2, "020000"},   // and in an even one
  };
  for (const Case& c : cases)
    EXPECT_EQ(TerrainKey(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), c.kind), c.key)
        << "kind " << c.kind << " at " << c.x << "," << c.y;
}

TEST_F(TileChoiceTest, SeaCityAndPortTakeARandomLineOfTheirList) {
  folder_.WriteMapEdit("t00/103056.txt", "016\r\n");
  folder_.WriteMapEdit("t05/003400.txt", "007\r\n");
  folder_.WriteMapEdit("t14/000000.txt", "012\r\n");
  Put(0, 0, 0);
  Put(1, 2, 12);
  Put(2, 1, 7);
  struct Case {
    int current, x, y, expected;
  } cases[] = {{0, 0, 1, 16}, {7, 1, 1, 7}, {12, 3, 0, 12}, {0, 2, 2, -1}};
  for (const Case& c : cases) {
    current_tile = static_cast<int16_t>(c.current);
    int16_t result = -1;
    AutoDrawTile(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), result);
    EXPECT_EQ(result, c.expected) << "tile " << c.current << " at " << c.x << "," << c.y;
  }
}

// Forest, woods and major rivers: a declared pattern when one fits, else a learnt one, else none.
TEST_F(TileChoiceTest, TheForestGroupAsksDeclaredPatternsThenLearntOnes) {
  Put(1, 0, 5);  // woods to the north count as forest
  current_tile = 3;
  int16_t result = -1;
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, -1);
  Put(1, 0, 4);
  NewPattern(1, 1, 20);
  Put(1, 0, 5);
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, -1);  // the learnt pattern wants a forest tile north, not woods
  Put(1, 0, 4);
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, 20);
  folder_.WriteMapEdit("t08/100000.txt", "004\r\n");
  ForgetTileLists();
  result = -1;
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, 4);
}

// A list of the hex's own kind that holds a tile of another kind is stale: it is deleted and the
// choice gives nothing, even where a learnt pattern would fit.
TEST_F(TileChoiceTest, AStaleOwnKindListIsDeletedAndGivesNothing) {
  current_tile = 6;
  NewPattern(1, 1, 6);
  int16_t result = -1;
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, 6);  // the learnt mountain
  folder_.WriteMapEdit("t03/000000.txt", "014\r\n");
  ForgetTileLists();
  result = -1;
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(folder_.Exists("mapedit/t03/000000.txt"));
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, 6);
}

// An own-kind list is read from its first line to the drawn one: a tile of another kind among them
// makes the list stale wherever it stands; a line off the sheet gives no tile where it is drawn, says
// nothing and leaves the list (nor are the learnt patterns asked then).
TEST_F(TileChoiceTest, AnOwnKindListIsReadUpToTheDrawnLine) {
  current_tile = 6;
  NewPattern(1, 1, 6);  // a learnt mountain that fits
  struct Case { const char* list; bool stale; } cases[] = {
      {"014\r\n006\r\n", true},   // the first choice reads the stale line, whatever line it draws
      {"006\r\n014\r\n", true},   // the list goes when a draw reaches its second line
      {"006\r\n600\r\n", false},  // a tile the sheet does not have
      {"006\r\nab\r\n", false},   // no tile number at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    folder_.WriteMapEdit("t03/000000.txt", c.list);
    ForgetTileLists();
    std::set<int> results;
    for (int draw = 0; draw < 40 && folder_.Exists("mapedit/t03/000000.txt"); ++draw) {
      int16_t result = -1;
      AutoDrawTile(1, 1, result);
      results.insert(result);
    }
    EXPECT_EQ(folder_.Exists("mapedit/t03/000000.txt"), !c.stale);
    // Line 1 gives the mountain; the stale or off-sheet line gives nothing.
    if (c.list[2] == '4') {
      EXPECT_EQ(results, std::set<int>{-1});
    } else if (c.stale) {
      EXPECT_TRUE(results.contains(-1));
      for (int result : results) EXPECT_TRUE(result == -1 || result == 6) << result;
    } else {
      EXPECT_EQ(results, (std::set<int>{-1, 6}));
    }
  }
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
}

TEST_F(TileChoiceTest, ARiverDrawnOverABridgeStaysABridge) {
  DeclareBridgeTile();
  Put(1, 1, 11);
  current_tile = 23;
  int16_t result = -1;
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, 11);
}

TEST_F(TileChoiceTest, ACurrentTileOffTheSheetChoosesNothing) {
  for (int16_t tile : {-1, -300, 32}) {
    current_tile = tile;
    int16_t result = -1;
    AutoDrawTile(1, 1, result);
    EXPECT_EQ(result, -1);
  }
}

TEST_F(TileChoiceTest, ConnectRoadsDerivesTheLinksFromTheTile) {
  Put(0, 0, 7);                 // city: roads on every side, whatever its tile says
  Put(1, 1, 8);                 // road north and south
  ed_terrain_map(2, 2, 4) = 2;  // a railroad drawn by hand on a clear hex
  Put(3, 3, 9);
  ed_terrain_map(3, 3, 1) = 2;  // and one on a road tile
  Put(0, 1, 13);                // an airfield and a port: roads on every side as well
  Put(0, 2, 12);
  for (int x = 0; x <= 3; ++x) ConnectRoads(static_cast<int16_t>(x), static_cast<int16_t>(x));
  ConnectRoads(0, 1);
  ConnectRoads(0, 2);
  EXPECT_EQ(Links(0, 0), "111111");
  EXPECT_EQ(Links(1, 1), "010010");
  EXPECT_EQ(Links(2, 2), "000000");
  EXPECT_EQ(Links(3, 3), "001001");
  EXPECT_EQ(Links(0, 1), "111111");
  EXPECT_EQ(Links(0, 2), "111111");
}

// Hexes whose tile does not fit their terrain get the first plain tile of the kind (no random lists
// here), or its first road tile where they carry a link; the others keep theirs.
TEST_F(TileChoiceTest, UpdateTilesGivesMisfitHexesATileOfTheirTerrain) {
  ed_terrain_map(0, 0, 0) = 8;   // forest with a clear tile
  Put(1, 0, 3);
  ed_terrain_map(1, 0, 0) = 1;   // clear with a forest tile and a railroad
  ed_terrain_map(1, 0, 3) = 2;
  ed_tile_map(2, 0) = 40;        // off the sheet, clear
  ed_tile_map(3, 0) = -5;
  ed_terrain_map(3, 0, 0) = 0;   // sea
  ed_terrain_map(0, 1, 0) = 7;   // swamp
  ed_terrain_map(1, 1, 0) = 25;  // a kind the sheet has no tile of
  Put(2, 1, 29);                 // fits
  UpdateTiles();
  EXPECT_EQ(TileRows(), (std::vector<std::string>{"3 8 1 0", "19 1 29 1", "1 1 1 1", "1 1 1 1"}));
  EXPECT_EQ(ed_terrain_map(1, 0, 0), 1);  // terrain and links never change
  EXPECT_EQ(ed_terrain_map(1, 0, 3), 2);
}

}  // namespace
