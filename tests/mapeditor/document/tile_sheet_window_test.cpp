#include "mapeditor/document/tile_sheet_window.h"

#include <gtest/gtest.h>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/autotile/tile_terrain_window.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"

namespace {

class TileSheetWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(5);
    SetHexGeometry(60, 50, 30);
    tile_terrain_linked = road_connections_linked = tile_patterns_linked = 0;
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  // Opens the tile sheet on its own, with the tile tables read as start-up reads them.
  static TileSheetWindow& OpenSheet() {
    max_tile = -1;
    Form2->Show();
    LoadTileTypes();
    return *Form2;
  }
  // The middle of tile t's cell on the sheet.
  static float CellX(int tile) { return (tile % 16) * 60 + 30.0f; }
  static float CellY(int tile) { return (tile / 16) * 50 + 25.0f; }
  // Sets every tool switch that a left click on the sheet puts back to placing tiles by hand.
  static void SwitchToolsOn() {
    side_mode = 2;
    auto_tile_on = -1;
    random_tiles_on = -1;
    edit_mode = 2;
  }

  MapEditorFolder folder_;
};

TEST_F(TileSheetWindowTest, TheSheetFixesTheHighestTile) {
  const struct { int columns, rows, max_tile; } cases[] = {{16, 2, 31}, {16, 20, 319}, {20, 2, 31}, {8, 3, 39}};
  for (const auto& c : cases) {
    ResetTestHooks();
    folder_.WriteSheet(c.columns, c.rows);
    OpenSheet();
    EXPECT_EQ(max_tile, c.max_tile) << c.columns << " x " << c.rows;
    // A sheet narrower than 16 tiles is named, as some tiles cannot be chosen from it.
    EXPECT_EQ(ShownBoxes().size() > 1, c.columns < 16) << c.columns << " x " << c.rows;
  }
}

// A left click chooses the tile under the pointer and sets the tools to place it by hand.
TEST_F(TileSheetWindowTest, ALeftClickChoosesTheTileUnderThePointer) {
  TileSheetWindow& sheet = OpenSheet();
  SwitchToolsOn();
  ClickOn(*sheet.Picture2, vbLeftButton, CellX(19), CellY(19));
  EXPECT_EQ(current_tile, 19);
  EXPECT_EQ(side_mode, 0);
  EXPECT_EQ(auto_tile_on, 0);
  EXPECT_EQ(random_tiles_on, 0);
  EXPECT_EQ(edit_mode, 0);
  // The cells' edges belong to their own tiles.
  ClickOn(*sheet.Picture2, vbLeftButton, 60, 49);
  EXPECT_EQ(current_tile, 1);
  ClickOn(*sheet.Picture2, vbLeftButton, 959, 50);
  EXPECT_EQ(current_tile, 31);
}

// A right click chooses the tile too, opens the Options menu and leaves the tools as they were.
TEST_F(TileSheetWindowTest, ARightClickChoosesTheTileAndOpensTheOptions) {
  TileSheetWindow& sheet = OpenSheet();
  SwitchToolsOn();
  Menu* shown = nullptr;
  OnPopupMenu([&](Menu& menu) {
    shown = &menu;
    return nullptr;
  });
  ClickOn(*sheet.Picture2, vbRightButton, CellX(5), CellY(5));
  EXPECT_EQ(current_tile, 5);
  EXPECT_EQ(shown, sheet.mOptions);
  EXPECT_EQ(auto_tile_on, -1);
  EXPECT_EQ(random_tiles_on, -1);
  EXPECT_EQ(edit_mode, 2);
  // Choosing "Terrain Type" opens that window on the tile under the pointer, following the sheet.
  OnPopupMenu([&](Menu&) { return sheet.mTerrain; });
  ClickOn(*sheet.Picture2, vbRightButton, CellX(20), CellY(20));
  ASSERT_TRUE(Form14.Loaded());
  EXPECT_TRUE(Form14->Visible());
  EXPECT_EQ(tile_terrain_linked, 1);
  EXPECT_EQ(Form14->Label1->Caption().substr(0, 9), "20 Forest");
}

// Past the last whole tile (a partial row, a column beyond the sixteenth) a click chooses nothing.
TEST_F(TileSheetWindowTest, AClickWhereTheSheetHasNoTileChoosesNothing) {
  folder_.WriteSheet(18, 2);
  TileSheetWindow& sheet = OpenSheet();
  current_tile = 7;
  SwitchToolsOn();
  ClickOn(*sheet.Picture2, vbLeftButton, 16 * 60 + 10, 10);  // the seventeenth column
  EXPECT_EQ(current_tile, 7);
  EXPECT_EQ(auto_tile_on, -1);
  EXPECT_EQ(TileSheetWindow::TileAt(10, 2 * 50 + 5), -1);
  EXPECT_EQ(TileSheetWindow::TileAt(-1, 5), -1);
  EXPECT_EQ(TileSheetWindow::TileAt(959, 99), 31);
  // A sheet narrower than 16 tiles has no tiles in its missing columns.
  ResetTestHooks();
  folder_.WriteSheet(8, 2);
  OpenSheet();
  EXPECT_EQ(max_tile, 23);
  EXPECT_EQ(TileSheetWindow::TileAt(CellX(9), CellY(9)), -1);
  EXPECT_EQ(TileSheetWindow::TileAt(CellX(21), CellY(21)), 21);
  EXPECT_FALSE(TileSheetWindow::TileOnSheet(9));
  EXPECT_TRUE(TileSheetWindow::TileOnSheet(16));
}

// The caption names the tile under the pointer in decimal and hexadecimal, with its terrain.
TEST_F(TileSheetWindowTest, TheCaptionNamesTheTileUnderThePointer) {
  TileSheetWindow& sheet = OpenSheet();
  EXPECT_EQ(sheet.Caption(), "Map Tiles");
  MouseMoveOn(*sheet.Picture2, CellX(20), CellY(20));
  EXPECT_EQ(sheet.Caption(), "Tiles F2  20(x14) Forest");
  MouseMoveOn(*sheet.Picture2, CellX(29), CellY(29));
  EXPECT_EQ(sheet.Caption(), "Tiles F2  29(x1D) Fortification");
  // A terrain kind beyond the terrain table is shown by its number.
  tile_terrain(29) = 40;
  MouseMoveOn(*sheet.Picture2, CellX(29), CellY(29));
  EXPECT_EQ(sheet.Caption(), "Tiles F2  29(x1D) terrain 40");
}

TEST_F(TileSheetWindowTest, TheMainWindowShowsTheToolsChosenOnTheSheet) {
  Form1->Show();
  ASSERT_TRUE(Form2.Loaded());
  Form1->mRandom->SetChecked(true);
  Form1->mRandom->SetCaption("Random Tiles ON");
  ClickOn(*Form2->Picture2, vbLeftButton, CellX(3), CellY(3));
  EXPECT_EQ(current_tile, 3);
  EXPECT_EQ(Form1->Command2->Caption(), "Auto-Tile Off");
  EXPECT_EQ(Form1->mRandom->Caption(), "Random Tiles OFF");
  EXPECT_FALSE(Form1->mRandom->Checked());
}

// F2 links the "Tile Terrain Type" window and shows it; pressed again it unlinks it without closing
// it; while linked, the window follows every tile chosen.
TEST_F(TileSheetWindowTest, F2LinksAndUnlinksTheTerrainWindow) {
  TileSheetWindow& sheet = OpenSheet();
  current_tile = 3;
  SendKey(sheet, vbKeyF1 + 1);
  EXPECT_EQ(tile_terrain_linked, 1);
  ASSERT_TRUE(Form14.Loaded());
  EXPECT_TRUE(Form14->Visible());
  ClickOn(*sheet.Picture2, vbLeftButton, CellX(13), CellY(13));
  EXPECT_EQ(Form14->Label1->Caption().substr(0, 11), "13 Airfield");
  SendKey(sheet, vbKeyF1 + 1);
  EXPECT_EQ(tile_terrain_linked, 0);
  EXPECT_TRUE(Form14.Loaded());
  ClickOn(*sheet.Picture2, vbLeftButton, CellX(6), CellY(6));
  EXPECT_EQ(Form14->Label1->Caption().substr(0, 11), "13 Airfield");
  SendKey(sheet, vbKeyF1 + 1);
  EXPECT_EQ(tile_terrain_linked, 1);
  Form14->Unload();
  EXPECT_EQ(tile_terrain_linked, 0);
}

// The sheet shows its tiles, and scrolls by whole tiles inside a smaller window.
TEST_F(TileSheetWindowTest, TheSheetShowsItsTilesAndScrolls) {
  folder_.WriteSheet(16, 20);
  TileSheetWindow& sheet = OpenSheet();
  ASSERT_GT(sheet.Picture2->Height(), sheet.Picture1->Height());
  EXPECT_EQ(sheet.VScroll1->Max(), sheet.Picture2->Height() - sheet.Picture1->Height());
  EXPECT_EQ(sheet.VScroll1->SmallChange(), 50);
  EXPECT_EQ(GrabScreen(*sheet.Picture1).Pixel(CellX(1), CellY(1)), MapEditorFolder::TileColour(1));
  ClickScrollBar(*sheet.VScroll1, ScrollBarPart::kArrowAfter);
  EXPECT_EQ(sheet.Picture2->Top(), -50);
  EXPECT_EQ(GrabScreen(*sheet.Picture1).Pixel(CellX(1), CellY(1)), MapEditorFolder::TileColour(17));
  // A click on the scrolled sheet still chooses the tile under the pointer.
  ClickOn(*sheet.Picture2, vbLeftButton, CellX(17), CellY(17));
  EXPECT_EQ(current_tile, 17);
}

}  // namespace
