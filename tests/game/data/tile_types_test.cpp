#include <gtest/gtest.h>

#include <utility>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/data/tile_types.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

TEST(TileTypes, DemoTileListAndTableAgree) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), {"data/hexdata.txt", "mapedit/tiletype.dat"});
  const VbTable<uint8_t> list = ReadHexDataFile(folder / "data/hexdata.txt");
  const VbTable<uint8_t> table = ReadTileTypeFile(folder / "mapedit/tiletype.dat");
  ASSERT_EQ(list.Upper(), 239);
  ASSERT_EQ(table.Upper(), 239);
  for (int t = 0; t <= 239; ++t) EXPECT_EQ(list(t), table(t)) << "tile " << t;
  EXPECT_EQ(list(6), 6) << "tile 6 is the first airfield";
  // The sheet holds the crossings of two roads, on clear ground like the other road tiles.
  for (int t = 144; t <= 158; ++t) EXPECT_EQ(list(t), 1) << "crossing " << t;
  // After them the roads through hills, mountains, woods and rough ground, fifteen pieces of each.
  for (const auto& [first, kind] : {std::pair{160, 4}, {175, 3}, {190, 10}, {205, 17}})
    for (int t = first; t < first + 15; ++t) EXPECT_EQ(list(t), kind) << "road piece " << t;
  EXPECT_TRUE(ReadTileTypeFile(folder / "mapedit/none.dat").empty());
}

TEST(TileTypes, FindHexDataIndexGivesTheFirstTileOfAKind) {
  TempGameFolder folder;
  WriteFileText(folder / "data/hexdata.txt", "5\r\n1,6,3,6,0\r\n");
  struct Case {
    int16_t kind, answer;
  };
  for (const Case& c : {Case{6, 1}, Case{0, 4}, Case{9, 9}}) {
    dialog_answer = c.kind;
    FindHexDataIndex();
    EXPECT_EQ(dialog_answer, c.answer) << "kind " << c.kind;
  }
  // A list shorter than its count: reported by name and place, the answer unchanged.
  WriteFileText(folder / "data/hexdata.txt", "5\r\n1,6\r\n");
  ResetTestHooks();
  dialog_answer = 6;
  FindHexDataIndex();
  EXPECT_EQ(dialog_answer, 6);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("hexdata.txt: ends before item 4"), std::string::npos) << ShownBoxes()[0].prompt;
}

TEST(TileTypes, AirfieldHexesGetAnAirfieldTile) {
  TempGameFolder folder;
  WriteFileText(folder / "mapedit/tiletype.dat", std::string("\x01\x06\x01\x06", 4));
  map_max_x = 3;
  map_max_y = 0;
  terrain_map.Redim(3, 0, 6);
  tile_map.Redim(3, 0);
  const int16_t tiles[] = {0, 3, 40, -2};  // a clear tile, an airfield tile, tiles the table does not reach
  for (int x = 0; x <= 3; ++x) {
    terrain_map.Cell(x, 0, 0) = 6;
    tile_map(x, 0) = tiles[x];
  }
  FixHexTerrainTypes();
  EXPECT_EQ(tile_map(0, 0), 1);
  EXPECT_EQ(tile_map(1, 0), 3) << "already an airfield tile: kept";
  EXPECT_EQ(tile_map(2, 0), 1);
  EXPECT_EQ(tile_map(3, 0), 1);
  terrain_map.Erase();
  tile_map.Erase();
  map_max_x = map_max_y = 0;
}
