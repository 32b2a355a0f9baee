#include <gtest/gtest.h>

#include <filesystem>

#include "mapeditor/autotile/road_connections_window.h"
#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_commands_window.h"
#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_pattern_window.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/autotile/tile_terrain_window.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"

namespace {

// The tile windows opened on the 32-tile sheet, with the tables read as start-up reads them.
class TileWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(9);
    SetHexGeometry(60, 50, 30);
    max_tile = -1;
    Form2->Load();
    LoadTileTypes();
    LoadRoadInfo();
    ForgetTileLists();
  }
  void TearDown() override {
    ForgetTileLists();
    ResetTestHooks();
  }
  // The bytes of a declaration file from position `from` (1-based) on.
  std::string Bytes(const std::string& file, int from, int count) const {
    const std::string all = folder_.Read("mapedit/" + file);
    std::string bytes;
    for (int n = from - 1; n < from - 1 + count; ++n) bytes += n < static_cast<int>(all.size()) ? all[n] : '\0';
    return bytes;
  }

  MapEditorFolder folder_;
};

// A mark set shows the "on" picture; a missing c1.bmp gives a plain light square.
TEST_F(TileWindowsTest, RoadConnectionsSavedMakeARoadTileWhoseSidesCountAtOnce) {
  current_tile = 3;
  Form11->Show();
  EXPECT_EQ(Form11->Label1->Caption(), "3 Forest");
  ClickControl(*Form11->Image2[0]);
  ClickControl(*Form11->Image2[3]);
  EXPECT_EQ(GrabScreen(*Form11->Image2[0]).Pixel(8, 8), RGB(240, 220, 60));
  EXPECT_EQ(Bytes("roadinfo.dat", 19, 6), std::string(6, '\0'));  // nothing written by a click
  SendKey(*Form11, 'S');
  EXPECT_EQ(Form11->Label3[2]->BorderStyle(), 1);
  EXPECT_EQ(Bytes("roadinfo.dat", 19, 6), std::string("\1\0\0\1\0\0", 6));
  EXPECT_EQ(road_tile(3), 1);
  // The road connections of a hex holding the tile follow without a restart.
  ed_map_max_x = ed_map_max_y = 1;
  DimensionMapGrids();
  ed_tile_map(0, 0) = 3;
  ed_terrain_map(0, 0, 0) = 8;
  ConnectRoads(0, 0);
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(ed_terrain_map(0, 0, d), d == 2 || d == 5 ? 1 : 0) << d;
  // All sides off again: no road tile.
  ClickControl(*Form11->Image2[0]);
  ClickControl(*Form11->Image2[3]);
  ClickControl(*Form11->Label3[2]);
  EXPECT_EQ(road_tile(3), 0);
  EXPECT_EQ(road_tile_sides(0, 0), 3);  // the three road tiles of the sheet
}

TEST_F(TileWindowsTest, BackAndNextGoRoundTheSheetAndChangeTheTilePlaced) {
  current_tile = 31;
  Form11->Show();
  SendKey(*Form11, 'N');
  EXPECT_EQ(current_tile, 0);
  EXPECT_EQ(Form11->Label1->Caption(), "0 Sea");
  EXPECT_EQ(Form11->Label3[1]->BorderStyle(), 1);
  SendKey(*Form11, 'B');
  EXPECT_EQ(current_tile, 31);
  SendKey(*Form11, 'X');  // any other key frames "&Back" and does nothing
  EXPECT_EQ(current_tile, 31);
  EXPECT_EQ(Form11->Label3[0]->BorderStyle(), 1);
  EXPECT_EQ(Form11->Label3[1]->BorderStyle(), 0);
  // The enlarged tile is the tile's cell of the sheet.
  EXPECT_EQ(GrabScreen(*Form11->Image1).Pixel(60, 50), MapEditorFolder::TileColour(31));
}

TEST_F(TileWindowsTest, TheTilePatternHintFollowsTheDeclaredKind) {
  current_tile = 12;
  Form13->Show();
  EXPECT_EQ(Form13->Label1->Caption(), "012: Port");
  EXPECT_EQ(Form13->Label4->Caption(), "Mark adjacent port, or ocean hexes.");
  ClickControl(*Form13->Command1[1]);
  EXPECT_EQ(Form13->Label4->Caption(), "Mark adjacent Airfield hexes.");
  EXPECT_TRUE(Form13->Command1[1]->FontBold());
  EXPECT_TRUE(Form13->Option1[0]->Value());
  EXPECT_FALSE(Form13->Image2[0]->Visible());  // no auto-draw: no marks shown
}

// Saving moves the tile from the list of the key it had to the list of its new key; "NO" takes it
// out, and a list left empty is gone.
TEST_F(TileWindowsTest, SavedPatternsMoveTheTileBetweenLists) {
  WriteAutoDrawByte(3, 1);
  WritePatternSides(3, {1, 0, 0, 0, 0, 0});
  current_tile = 3;
  std::filesystem::create_directories(folder_ / "mapedit/t08");
  BuildPatternFile(PatternListPath(8, "100000"), "100000");
  ASSERT_EQ(folder_.Read("mapedit/t08/100000.txt"), "003\r\n");
  Form13->Show();
  EXPECT_TRUE(Form13->Option1[1]->Value());
  EXPECT_EQ(Form13->loaded_pattern_key, "100000");
  ClickControl(*Form13->Image2[3]);
  SendKey(*Form13, 'S');
  EXPECT_FALSE(folder_.Exists("mapedit/t08/100000.txt"));
  EXPECT_EQ(folder_.Read("mapedit/t08/100400.txt"), "003\r\n");
  EXPECT_EQ(Bytes("patterns.dat", 19, 6), std::string("\1\0\0\1\0\0", 6));
  ClickControl(*Form13->Option1[0]);
  EXPECT_FALSE(Form13->Image2[3]->Visible());
  ClickControl(*Form13->Command1[2]);
  EXPECT_FALSE(folder_.Exists("mapedit/t08/100400.txt"));
  EXPECT_EQ(Bytes("ptiles.dat", 4, 1), std::string(1, '\0'));
}

TEST_F(TileWindowsTest, TheTerrainWindowShowsWhereFileAndTableDisagreeAndSavesAChoice) {
  WriteTileTypeByte(3, 10);  // the file says woods, the tables still forest
  current_tile = 3;
  Form14->Show();
  EXPECT_EQ(Form14->Label1->Caption(), "3 Forest");
  EXPECT_EQ(Form14->Label4->Caption(), "Woods");
  EXPECT_TRUE(Form14->Label4->FontBold());
  EXPECT_EQ(Form14->List1->ListIndex(), 8);
  EXPECT_TRUE(Form14->Option1[1]->Value());
  // Stepping writes nothing.
  const std::string types = folder_.Read("mapedit/tiletype.dat"), random = folder_.Read("mapedit/randomtile.dat");
  SendKey(*Form14, 'N');
  SendKey(*Form14, 'B');
  EXPECT_EQ(folder_.Read("mapedit/tiletype.dat"), types);
  EXPECT_EQ(folder_.Read("mapedit/randomtile.dat"), random);
  // Choosing a kind writes both bytes at once and counts in the tables.
  SelectListItem(*Form14->List1, 10);
  EXPECT_EQ(Form14->Label1->Caption(), "0003 Woods");
  EXPECT_EQ(tile_terrain(3), 10);
  EXPECT_EQ(Bytes("tiletype.dat", 4, 1), "\x0a");
  EXPECT_EQ(Bytes("randomtile.dat", 4, 1), "\x01");
  ClickControl(*Form14->Option1[0]);
  EXPECT_EQ(Bytes("randomtile.dat", 4, 1), std::string(1, '\0'));
}

TEST_F(TileWindowsTest, TheTileCommandsHelpTakesTheLinesTheHelpFileHas) {
  Form12->Show();
  EXPECT_EQ(Form12->Label1[0]->Caption(), "F1 - Display this screen");
  EXPECT_EQ(Form12->Label1[8]->Caption(), "F2 - Set Tile Terrain Type");
  Form12->Unload();
  folder_.Write("dvt_info/s2_help.txt", "\"F1 - This help\"\r\n\"F3 - Roads\"\r\n");
  Form12->Show();
  EXPECT_EQ(Form12->Label1[0]->Caption(), "F1 - This help");
  EXPECT_EQ(Form12->Label1[1]->Caption(), "F3 - Roads");
  EXPECT_EQ(Form12->Label1[2]->Caption(), "F4 - Set Tile Terrain Patterns (AutoTile Info)");
  EXPECT_EQ(Form12->Label1[8]->Caption(), "F2 - Set Tile Terrain Type");
}

// The dark ink of each row of a picture on a light background: its leftmost and rightmost columns, or
// an empty span for a row without ink.
struct InkSpan {
  int left = 0, right = -1;
  int Width() const { return right - left + 1; }
};
std::vector<InkSpan> DarkInkByRow(const Screenshot& shot) {
  std::vector<InkSpan> rows(static_cast<size_t>(shot.height));
  for (int y = 0; y < shot.height; ++y) {
    InkSpan& span = rows[static_cast<size_t>(y)];
    for (int x = 0; x < shot.width; ++x) {
      if ((shot.Pixel(x, y) & 0xFF) >= 0xC0) continue;
      if (span.right < span.left) span.left = x;
      span.right = x;
    }
  }
  return rows;
}

// The Road Connections labels act as buttons: the "&" of "&Back", "&Next" and "&Save" marks the key
// that runs each, drawn as its letter underlined (as the Tile Pattern window's buttons show it), never
// as a character of the caption.
TEST_F(TileWindowsTest, RoadConnectionsCommandLabelsUnderlineTheirKeys) {
  Form2->Show();
  OnPopupMenu([](Menu& menu) { return menu.Name() == "mOptions" ? Form2->mRoads : nullptr; });
  ClickOn(*Form2->Picture2, vbRightButton, 70, 10);
  ASSERT_TRUE(Form11.Loaded() && Form11->Visible());
  for (int i = 0; i < 3; ++i) {
    const Label& label = *Form11->Label3[i];
    const std::string shown = label.Caption().substr(1);
    SCOPED_TRACE(shown);
    ASSERT_EQ(label.Caption(), "&" + shown);
    // The letters, then an empty row, then the underline under the first letter alone.
    const std::vector<InkSpan> rows = DarkInkByRow(GrabScreen(label));
    int last = static_cast<int>(rows.size()) - 1;
    while (last >= 0 && rows[static_cast<size_t>(last)].Width() <= 0) --last;
    ASSERT_GT(last, 1);
    const InkSpan underline = rows[static_cast<size_t>(last)];
    ASSERT_LE(rows[static_cast<size_t>(last - 1)].Width(), 0) << "a line of its own under the letters";
    InkSpan letters{label.Width(), -1};
    for (int y = 0; y < last; ++y) {
      if (rows[static_cast<size_t>(y)].Width() <= 0) continue;
      letters.left = std::min(letters.left, rows[static_cast<size_t>(y)].left);
      letters.right = std::max(letters.right, rows[static_cast<size_t>(y)].right);
    }
    EXPECT_NEAR(letters.Width(), label.MeasureText(shown).width, 2) << "no \"&\" drawn";
    EXPECT_NEAR(underline.left, letters.left, 2);
    EXPECT_NEAR(underline.Width(), label.MeasureText(shown.substr(0, 1)).width, 2);
  }
}

}  // namespace
