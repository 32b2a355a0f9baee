// The tiling commands of the main window's menus as a person uses them: what each pass changes on a
// small map, that Undo takes it back, the progress it shows, and the passes that run from clicks and
// keys (the slope marking, learning by hand and the F8 forest pass).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/map_editor_session.h"

namespace {

using Changes = std::vector<std::string>;

class TilePassCommandsTest : public MapEditorSession {
 protected:
  // Hex (x, y) takes a tile and its terrain kind, with no links.
  static void Put(int x, int y, int tile) {
    ed_tile_map(x, y) = static_cast<int16_t>(tile);
    ed_terrain_map(x, y, 0) = tile_terrain(tile);
  }
};

// Each pass changes what its patterns say, within the visible area where the switch says so, and
// Undo takes the whole pass back: every pass that changes the map takes the snapshot first.
TEST_F(TilePassCommandsTest, EachPassChangesTheMapAndIsUndone) {
  const struct Case {
    const char* name;
    Menu* MapEditorWindow::*menu;
    std::function<void()> set;
    std::optional<Changes> changes;  // none: random, only some change
  } cases[] = {
      {"roads", &MapEditorWindow::autoredrawroads,
       [this] {
         folder_.WriteMapEdit("roadpatterns/1-0-0-0-0-0.txt", "8-0-0-0-0-0,17\r\n-1\r\n");
         Put(3, 3, 8);
         Put(3, 4, 9);
       },
       Changes{"tile(3, 4) 17"}},
      {"terrain", &MapEditorWindow::autoredrawterrain,
       [this] {
         folder_.WriteMapEdit("t00/000000.txt", "016\r\n");
         Put(5, 5, 0);
       },
       Changes{"tile(5, 5) 16"}},
      {"forests", &MapEditorWindow::mAutoForest,
       [this] {
         folder_.WriteMapEdit("t08/000000.txt", "020\r\n");
         Put(6, 6, 4);
       },
       Changes{"tile(6, 6) 20"}},
      {"mountains (the test sheet has none of the pieces)", &MapEditorWindow::mAutoMoutains, [] { Put(2, 2, 6); },
       Changes{}},
      {"map based on terrain", &MapEditorWindow::mMapRebuild, [] { ed_terrain_map(2, 2, 0) = 7; },
       Changes{"tile(2, 2) 19"}},
      {"road connections", &MapEditorWindow::doroads,
       [] {
         Put(4, 4, 8);
         Put(4, 5, 8);
       },
       Changes{"side(4, 4, 2) 1", "side(4, 5, 5) 1"}},
      {"terrain from tiles", &MapEditorWindow::mRedoTerrain, [] { ed_tile_map(2, 2) = 3; }, Changes{"terrain(2, 2) 8"}},
      {"scattered woods", &MapEditorWindow::mRndWoods,
       [this] { folder_.WriteMapEdit("tilep08/000000.txt", "0-0-0-0-0-0,20\r\n-1\r\n"); }, std::nullopt},
  };
  for (const Case& c : cases) {
    PlainMap(32, 30);
    c.set();
    std::filesystem::remove(folder_ / "autosave.map");
    const EditorGrids before = CaptureEditorGrids();
    PickMenu(*(Form1.Window().*c.menu));
    EXPECT_TRUE(folder_.Exists("autosave.map")) << c.name;
    if (c.changes) {
      EXPECT_EQ(ChangedCells(before), *c.changes) << c.name;
    } else {
      EXPECT_FALSE(ChangedCells(before).empty()) << c.name;
    }
    PickMenu(*Form1->mUndo);
    EXPECT_EQ(ChangedCells(before), Changes{}) << c.name;
  }
  EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

TEST_F(TilePassCommandsTest, ThePassesShowTheirProgressAndLeaveAutoTilingOn) {
  PickMenu(*Form1->mDefaultArea);  // the entire map
  PickMenu(*Form1->autoredrawterrain);
  EXPECT_EQ(Form1->Label3->Caption(), " 32, 31");
  EXPECT_EQ(auto_tile_on, -1);
  EXPECT_EQ(Form1->MousePointer(), vbArrow);
  Put(3, 3, 8);
  PickMenu(*Form1->MemorizeRoads);
  EXPECT_EQ(Form1->Label3->Caption(), " 32 /  32");
  EXPECT_EQ(current_tile, 8);
}

TEST_F(TilePassCommandsTest, RandomTilesSwitchesWithItsCaption) {
  PickMenu(*Form1->mRandom);
  EXPECT_EQ(random_tiles_on, -1);
  EXPECT_EQ(Form1->mRandom->Caption(), "Random Tiles ON");
  EXPECT_TRUE(Form1->mRandom->Checked());
  PickMenu(*Form1->mRandom);
  EXPECT_EQ(random_tiles_on, 0);
  EXPECT_EQ(Form1->mRandom->Caption(), "Random Tiles OFF");
  EXPECT_FALSE(Form1->mRandom->Checked());
}

// With auto-tiling on, raising a hex makes its lower clear neighbours slopes; a road and a higher
// neighbour are left alone, and a slope clicked becomes clear.
TEST_F(TilePassCommandsTest, RaisingAHexMarksTheSlopesAroundIt) {
  // Hex (4, 4) lies in an even column: its neighbours are (5, 5), (4, 5), (3, 5), (3, 4), (4, 3), (5, 4).
  Put(4, 5, 8);
  ed_elevation_map(4, 3) = 127 + 10;
  Put(5, 4, 28);  // a slope already, lower
  auto_tile_on = -1;
  elevation_mode_on = -1;
  elevation_value = 5;
  const EditorGrids before = CaptureEditorGrids();
  ClickHex(4, 4);
  EXPECT_EQ(ChangedCells(before), (Changes{"terrain(3, 4) 19", "tile(3, 4) 28", "elevation(4, 4) 132",
                                           "terrain(3, 5) 19", "tile(3, 5) 28", "terrain(5, 5) 19", "tile(5, 5) 28"}));
  EXPECT_EQ(random_tiles_on, -1);
  // A slope clicked at the level of its neighbours becomes clear, and so do they.
  elevation_value = 0;
  ClickHex(5, 4);
  EXPECT_EQ(ed_terrain_map(5, 4, 0), 1);
  EXPECT_EQ(ed_terrain_map(5, 5, 0), 1);
  EXPECT_EQ(ed_terrain_map(4, 4, 0), 1);  // higher: left alone
}

// A forest tile placed by hand is learnt; with auto-tiling on, the same surroundings get it back.
TEST_F(TilePassCommandsTest, ATilePlacedByHandIsPlacedAgainByItself) {
  Put(4, 3, 3);
  Put(8, 7, 3);
  current_tile = 20;
  ClickHex(4, 4);
  EXPECT_EQ(folder_.Read("mapedit/tilep08/100000.txt"), "3-0-0-0-0-0,20\r\n-1\r\n");
  ClickControl(*Form1->Command2);  // auto-tiling on
  current_tile = 3;
  ClickHex(8, 8);
  EXPECT_EQ(ed_tile_map(8, 8), 20);
}

// F8 learns the forest hexes of the visible area only.
TEST_F(TilePassCommandsTest, F8LearnsTheVisibleForests) {
  const int far = ed_view_left + ed_view_columns + 2;
  ASSERT_LE(far, ed_map_max_x);
  Put(2, 1, 3);
  Put(2, 2, 20);
  Put(far, 1, 4);
  Put(far, 2, 20);
  int key = vbKeyF1 + 7;
  Form1->Form_KeyDown(key, 0);
  EXPECT_EQ(folder_.Read("mapedit/tilep08/100000.txt"), "3-0-0-0-0-0,20\r\n-1\r\n");
  EXPECT_EQ(Form1->MousePointer(), vbArrow);
}

}  // namespace
