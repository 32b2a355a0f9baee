#include "mapeditor/document/main_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_size_dialog.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"
#include "tests/support/screen_boxes.h"

namespace {

using Captions = std::vector<std::string>;

class MapEditorStartTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(3);
    map_edited = false;
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  static MapEditorWindow& Start() {
    Form1->Show();
    return *Form1;
  }
  static Captions Prompts() {
    Captions prompts;
    for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
    return prompts;
  }
  static Captions ItemCaptions(const Menu* menu) {
    Captions captions;
    for (const Menu* item : menu->Items()) captions.push_back(item->Caption());
    return captions;
  }
  // Every tile of the map, and the terrain and elevation of every hex, as a new map makes them.
  static std::set<int> TilesOfTheMap() {
    std::set<int> tiles;
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) {
        tiles.insert(ed_tile_map(x, y));
        EXPECT_EQ(ed_terrain_map(x, y, 0), tile_terrain(ed_tile_map(x, y)));
        EXPECT_EQ(ed_elevation_map(x, y), 127);
      }
    return tiles;
  }
  // Answers the size dialog with a width and a height, then presses OK (and Cancel when it stays).
  static void AnswerSizeDialog(const std::string& width, const std::string& height) {
    OnModalShown([width, height](Form& form) {
      auto& dialog = dynamic_cast<MapSizeDialog&>(form);
      dialog.Text1->SetText(width);
      dialog.Text2->SetText(height);
      ClickControl(*dialog.Command2);
      if (dialog.Loaded()) ClickControl(*dialog.Command1);
    });
  }

  MapEditorFolder folder_;
};

TEST_F(MapEditorStartTest, StartUpMakesAFreshRandomMapOfClearTiles) {
  MapEditorWindow& window = Start();
  EXPECT_EQ(window.Caption(), "Main: editing newmap.map");
  EXPECT_EQ(window.WindowState(), vbMaximized);
  EXPECT_EQ(Prompts(), Captions{"Building Random table files"});
  EXPECT_EQ(max_tile, 31);
  EXPECT_EQ(ed_map_max_x, 32);
  EXPECT_EQ(ed_map_max_y, 30);
  EXPECT_EQ(TilesOfTheMap(), (std::set<int>{1, 2, 15}));
  EXPECT_EQ(ed_tile_map.Upper(1), 32);
  EXPECT_EQ(ed_hex_pixel(1, 0, 0), 45);
  // No place to save yet; the hex names live beside the program, empty.
  EXPECT_EQ(map_path, "");
  EXPECT_EQ(folder_.Read("newmap.ndx"), std::string(4 * 33 * 31, '\0'));
  EXPECT_TRUE(folder_.Exists("newmap.str"));
  EXPECT_TRUE(folder_.Exists("mapedit/roadpatterns"));
  EXPECT_TRUE(folder_.Exists("mapedit/riverpatterns"));
  EXPECT_TRUE(folder_.Exists("mapedit/bridgepatterns"));
  // The tools are set to place tiles by hand; the tile sheet is open beside the map.
  EXPECT_EQ(random_tiles_on, 0);
  EXPECT_EQ(auto_tile_on, 0);
  EXPECT_EQ(side_kind, 1);
  EXPECT_TRUE(window.Label1->FontBold());
  EXPECT_EQ(window.Text4->Text(), "0");
  EXPECT_EQ(window.Command9->Caption(), "Set Elev OFF");
  ASSERT_TRUE(Form2.Loaded());
  EXPECT_TRUE(Form2->Visible());
  EXPECT_FALSE(map_edited);
}

// The map view holds whole columns and rows under the status line, the progress label and the buttons,
// with the scroll bars and the side strip along it. The buttons stand right of the status line on a
// window wide enough for them, else in rows under the progress label; the tools beside the side strip
// flow into rows under it on a narrow window. Every control stands inside the window.
TEST_F(MapEditorStartTest, TheViewIsLaidOutInWholeHexes) {
  MapEditorWindow& window = Start();
  const auto right_of = [](const Control* control) { return control->Left() + control->Width(); };
  const auto below = [](const Control* control) { return control->Top() + control->Height(); };
  const std::vector<CommandButton*> buttons = {window.Command1, window.Command3, window.Command5, window.Command6,
                                               window.Command2};
  int buttons_width = 0;
  for (const CommandButton* button : buttons) buttons_width += button->Width();
  const auto expect_laid_out = [&] {
    EXPECT_EQ(window.Label3->Left(), 0);
    EXPECT_EQ(window.Label3->Top(), window.Text1->Height());
    EXPECT_EQ(window.Picture1->Left(), 45);
    EXPECT_EQ((window.Picture1->Width() - 15 - 5) % 45, 0);
    EXPECT_EQ((window.Picture1->Height() - 4) % 50, 0);
    EXPECT_EQ(ed_view_columns, window.Picture1->Width() / 45 - 1);
    EXPECT_EQ(ed_view_rows, window.Picture1->Height() / 50 - 1);
    EXPECT_EQ(window.HScroll1->Top(), below(window.Picture1));
    EXPECT_EQ(window.VScroll1->Left(), right_of(window.Picture1));
    EXPECT_EQ(window.Picture2->Top(), below(window.HScroll1));
    EXPECT_EQ(window.Text3[2]->Top(), below(window.Command8));
    for (std::size_t k = 1; k < buttons.size(); ++k) {
      if (buttons[k]->Top() == buttons[k - 1]->Top()) {
        EXPECT_EQ(buttons[k]->Left(), right_of(buttons[k - 1]));
      }
    }
    for (const Control* control : window.Controls()) {
      if (control->Container() || !control->Visible()) continue;
      SCOPED_TRACE(control->Name());
      EXPECT_LE(right_of(control), window.ScaleWidth()) << "inside the window";
      EXPECT_LE(below(control), window.ScaleHeight()) << "inside the window";
    }
  };

  // The test screen is narrower than the status line and the buttons.
  ASSERT_LT(window.ScaleWidth(), window.Text1->Width() + buttons_width);
  expect_laid_out();
  EXPECT_EQ(window.Command1->Left(), 0);
  EXPECT_EQ(window.Command1->Top(), below(window.Label3));
  EXPECT_EQ(window.Picture1->Top(), below(window.Command1));

  // Wide enough: the buttons right of the status line, the view under the progress label and the
  // tools in one row beside the side strip.
  window.Move(0, 0, 1600 * kTwipsPerPixel, 1000 * kTwipsPerPixel);
  ASSERT_GE(window.ScaleWidth(), window.Text1->Width() + buttons_width);
  expect_laid_out();
  EXPECT_EQ(window.Command1->Left(), window.Text1->Width());
  EXPECT_EQ(window.Command1->Top(), 0);
  EXPECT_EQ(window.Picture1->Top(), below(window.Label3));
  EXPECT_EQ(window.Label1->Left(), right_of(window.Picture2));
  EXPECT_EQ(window.Text2->Left(), right_of(window.Label1) + 40);
  const std::vector<const Control*> tools = {window.Text2, window.Command4, window.Text3[0],
                                             window.Command8, window.Label6, window.Command9};
  for (const Control* tool : tools) {
    EXPECT_EQ(tool->Top(), window.Picture2->Top()) << tool->Name();
  }
}

TEST_F(MapEditorStartTest, EveryMenuHoldsItsCommandsInOrder) {
  MapEditorWindow& window = Start();
  EXPECT_EQ(ItemCaptions(window.mFile),
            (Captions{"&New Map file", "&Open Map File", "&Save Map File", "Save Map File &As", "Open DV set file",
                      "Bitmap Utilities", "Open New Nations Set", "E&xit"}));
  EXPECT_EQ(ItemCaptions(window.mEdit), (Captions{"Undo", "&Copy", "&Paste"}));
  EXPECT_EQ(ItemCaptions(window.mMode), (Captions{"Objective Path ON", "Objective Path Off"}));
  EXPECT_FALSE(window.mMode->Enabled());
  EXPECT_EQ(ItemCaptions(window.mTiles),
            (Captions{"auto redraw Roads", "auto redraw Terrain", "auto redraw Forests", "auto redraw Mountains",
                      "Redraw Map based on Terrain", "Random Tiles"}));
  EXPECT_EQ(ItemCaptions(window.mHexSidesMenu), Captions{"Hex Outlines OFF"});
  EXPECT_FALSE(window.mHexSides->Checked());
  EXPECT_EQ(ItemCaptions(window.mHexControl),
            (Captions{"Hex Control ON", "Hex Control OFF", "Set Hex Control (Screen Area)", "Set Roads ONLY",
                      "Set Original Owner to Current Owner"}));
  EXPECT_TRUE(window.HexControlOFF->Checked());
  EXPECT_EQ(ItemCaptions(window.mOptions),
            (Captions{"&Background Bitmap", "Default Area (Screen)", "Fill in Possible Road connections", "Grid Lines",
                      "Memorize Road Tile Patterns", "Memorise River Tile Patterns", "Memorise Mountain Patterns",
                      "Rebuild Terrain based on Tiles", "Road Stuff", "Scattered Woods", "Set Grid Dimensions",
                      "Determine Separate Land Masses", "Build AI Tables", "Verify Hex Data"}));
  EXPECT_FALSE(window.Background->Enabled());
  EXPECT_FALSE(window.BuildAITables->Enabled());
  EXPECT_EQ(ItemCaptions(window.mRoadStuff),
            (Captions{"Count road hexes", "Find connection/control problems", "Show Road Control = TRUE"}));
  EXPECT_EQ(ItemCaptions(window.mStrategic), (Captions{"Show", "Hide"}));
  EXPECT_EQ(window.helpscreen->Caption(), "Help");
}

TEST_F(MapEditorStartTest, MapTilesShowsTheTileSheetAgain) {
  MapEditorWindow& window = Start();
  Form2->Unload();
  ClickControl(*window.Command3);
  ASSERT_TRUE(Form2.Loaded());
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(max_tile, 31);
}

// Run on every screen size a person may have (tests/CMakeLists.txt).
class TileSheetWindowsOnScreen : public MapEditorStartTest {};

// The tile sheet stands over the top right corner of the map view, where it covers no button, box or
// label of the main window and leaves at least half the map in sight, in whole rows of tiles.
void ExpectTheSheetOverTheView(const MapEditorWindow& window) {
  ASSERT_TRUE(Form2.Loaded() && Form2->Visible());
  const ScreenBox sheet = OnScreen(*Form2, *Form2->Picture1);
  const ScreenBox view = OnScreen(*window.Picture1);
  EXPECT_TRUE(view.Holds(sheet));
  EXPECT_LE(view.right - sheet.right, 10) << "at the view's right";
  EXPECT_LE(sheet.top - view.top, 10) << "at the view's top";
  EXPECT_LE(2 * (sheet.bottom - sheet.top), view.bottom - view.top) << "half the map stays in sight";
  EXPECT_EQ(Form2->Picture1->Height() % 50, 0) << "whole rows of tiles";
  EXPECT_GE(Form2->Picture1->Height(), 50);
  for (const Control* control : window.Controls()) {
    if (control == window.Picture1 || control->Container() || !control->Visible()) continue;
    EXPECT_FALSE(sheet.Overlaps(OnScreen(*control))) << control->Name();
  }
}

// The tile sheet opens over the map view; closed and opened again with "Map Tiles" it stands there
// again.
TEST_F(TileSheetWindowsOnScreen, StandsOverTheMapClearOfTheMainWindowsControls) {
  folder_.WriteSheet(16, 20);
  MapEditorWindow& window = Start();
  ExpectTheSheetOverTheView(window);
  Form2->Unload();
  ClickControl(*window.Command3);
  ExpectTheSheetOverTheView(window);
}

// The main window laid out anew for a smaller inner area, as when the desktop frames it after it shows:
// the tile sheet placed over the first layout stands over the new one, until it is moved.
TEST_F(MapEditorStartTest, TheTileSheetFollowsANewLayoutOfTheViewUntilMoved) {
  folder_.WriteSheet(16, 20);
  MapEditorWindow& window = Start();
  const auto shrink = [&window](int pixels) {
    window.Move(window.Left(), window.Top(), window.Width(), window.Height() - pixels * kTwipsPerPixel);
  };
  const int view_height = window.Picture1->Height();
  shrink(200);
  ASSERT_LT(window.Picture1->Height(), view_height) << "the view laid out anew";
  ExpectTheSheetOverTheView(window);
  Form2->SetLeft(Form2->Left() - 40 * kTwipsPerPixel);
  const int left = Form2->Left(), top = Form2->Top(), height = Form2->Height();
  shrink(100);
  EXPECT_EQ(Form2->Left(), left);
  EXPECT_EQ(Form2->Top(), top);
  EXPECT_EQ(Form2->Height(), height);
}

TEST_F(MapEditorStartTest, FileNewAsksForTheSizeAndMakesARandomMap) {
  Start();
  AnswerSizeDialog("10", "5");
  PickMenu(*Form1->menu_file_new);
  EXPECT_EQ(ed_map_max_x, 10);
  EXPECT_EQ(ed_map_max_y, 5);
  EXPECT_EQ(ed_tile_map.Upper(1), 10);
  EXPECT_EQ(ed_hex_pixel.Upper(2), 5);
  EXPECT_EQ(Form1->Caption(), "Main: editing newmap.map");
  EXPECT_EQ(map_path, folder_ / "newmap.map");
  EXPECT_EQ(folder_.Read("newmap.ndx"), std::string(4 * 11 * 6, '\0'));
  EXPECT_EQ(folder_.Read("newmap.str"), "");
  EXPECT_FALSE(Form6.Loaded());
  // Random tiles are off after start-up: every hex is the current tile.
  EXPECT_EQ(TilesOfTheMap(), std::set<int>{current_tile});
}

// A new map narrower and lower than the view, made while the map before it did not scroll either:
// its first hex is the one at the picture's corner, as the mouse over it says.
TEST_F(MapEditorStartTest, ANewMapSmallerThanTheViewShowsItsFirstColumnAndRow) {
  Start();
  for (int made = 0; made < 2; ++made) {
    AnswerSizeDialog("6", "4");
    PickMenu(*Form1->menu_file_new);
  }
  ASSERT_LT(ed_map_max_x, ed_view_columns);
  ASSERT_LT(ed_map_max_y, ed_view_rows);
  MouseMoveOn(*Form1->Picture1, 20, 35);
  EXPECT_EQ(Form1->Text1->Text().substr(0, 13), "Hex: ( 0,  0)");
  EXPECT_EQ(ed_view_left, Form1->HScroll1->Value());
  EXPECT_EQ(ed_view_top, Form1->VScroll1->Value());
}

// Sizes are highest indexes: "0" is one column. A size that leaves no hex, or is too large to hold,
// is refused with a message; the map in memory stays and the dialog waits for another size.
TEST_F(MapEditorStartTest, NewMapSizesAreCheckedBeforeAnythingChanges) {
  const struct { const char* width; const char* height; int max_x, max_y; bool refused; } cases[] = {
      {"0", "0", 0, 0, false},     {"abc", "4", 0, 4, false},   {"7.5", "2.5", 8, 2, false},
      {"-1", "5", 32, 30, true},   {"5", "-3", 32, 30, true},   {"2500", "3", 32, 30, true},
      {"3", "99999999", 32, 30, true}};
  for (const auto& c : cases) {
    ResetTestHooks();
    Start();
    AnswerSizeDialog(c.width, c.height);
    PickMenu(*Form1->menu_file_new);
    EXPECT_EQ(ed_map_max_x, c.max_x) << c.width << " x " << c.height;
    EXPECT_EQ(ed_map_max_y, c.max_y) << c.width << " x " << c.height;
    EXPECT_EQ(ed_tile_map.Upper(1), c.max_x);
    EXPECT_EQ(ed_hex_pixel.Upper(2), c.max_y);
    EXPECT_EQ(ShownBoxes().size(), c.refused ? 2u : 1u) << c.width << " x " << c.height;
    EXPECT_EQ(map_path.empty(), c.refused);
  }
}

TEST_F(MapEditorStartTest, CancelKeepsTheMap) {
  Start();
  const int16_t first_tile = ed_tile_map(5, 5);
  OnModalShown([](Form& form) { ClickControl(*dynamic_cast<MapSizeDialog&>(form).Command1); });
  PickMenu(*Form1->menu_file_new);
  EXPECT_EQ(ed_map_max_x, 32);
  EXPECT_EQ(ed_tile_map(5, 5), first_tile);
  EXPECT_EQ(map_path, "");
}

// A new map never replaces the hex names of a map saved before under its name: it takes the next
// free name instead. Name files without a map are left-overs of an unsaved map and are made anew.
TEST_F(MapEditorStartTest, ANewMapLeavesTheFilesOfASavedMapAlone) {
  folder_.Write("newmap.map", "Version saved earlier");
  folder_.Write("newmap.ndx", "names index");
  folder_.Write("newmap.str", "Velm                ");
  folder_.Write("newmap1.ndx", "left over");
  Start();
  EXPECT_EQ(Form1->Caption(), "Main: editing newmap1.map");
  EXPECT_EQ(folder_.Read("newmap1.ndx"), std::string(4 * 33 * 31, '\0'));
  AnswerSizeDialog("3", "3");
  PickMenu(*Form1->menu_file_new);
  EXPECT_EQ(map_file_name, "newmap1.map");
  EXPECT_EQ(map_path, folder_ / "newmap1.map");
  EXPECT_EQ(hex_names_ndx_path, folder_ / "newmap1.ndx");
  EXPECT_EQ(folder_.Read("newmap1.ndx"), std::string(4 * 16, '\0'));
  EXPECT_EQ(folder_.Read("newmap.ndx"), "names index");
  EXPECT_EQ(folder_.Read("newmap.str"), "Velm                ");
}

TEST_F(MapEditorStartTest, RandomTilesFollowTheSwitchAndTheTilesTerrain) {
  Start();
  ed_map_max_x = ed_map_max_y = 4;
  map_path = folder_ / "newmap.map";
  random_tiles_on = -1;
  current_tile = 3;
  CreateNewMap();
  EXPECT_EQ(TilesOfTheMap(), (std::set<int>{3, 4}));
  current_tile = 16;  // sea: random tiles never replace a tile of kind 0
  CreateNewMap();
  EXPECT_EQ(TilesOfTheMap(), std::set<int>{16});
  random_tiles_on = 0;
  current_tile = 4;
  CreateNewMap();
  EXPECT_EQ(TilesOfTheMap(), std::set<int>{4});
}

// A caller that asks CreateNewMap for a size it cannot make is told; the map stays as it was.
TEST_F(MapEditorStartTest, CreateNewMapRefusesASizeWithoutHexes) {
  Start();
  const int16_t first_tile = ed_tile_map(32, 30);
  ed_map_max_x = -1;
  ed_map_max_y = 10;
  CreateNewMap();
  EXPECT_EQ(ed_map_max_x, 32);
  EXPECT_EQ(ed_map_max_y, 30);
  EXPECT_EQ(ed_tile_map(32, 30), first_tile);
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_NE(ShownBoxes()[1].prompt.find("The map in memory is kept."), std::string::npos);
}

TEST_F(MapEditorStartTest, ExitWithoutEditsClosesEverything) {
  Start();
  PickMenu(*Form1->menu_file_exit);
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_FALSE(Form2.Loaded());
  EXPECT_EQ(Prompts(), Captions{"Building Random table files"});
}

// Unsaved edits are not dropped without asking: Cancel stays, No drops them, Yes saves first and
// stays open while the map could not be saved.
TEST_F(MapEditorStartTest, ExitWithUnsavedEditsAsks) {
  Start();
  map_edited = true;
  ScriptMsgBoxAnswers({vbCancel});
  PickMenu(*Form1->menu_file_exit);
  EXPECT_TRUE(Form1.Loaded());
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[1].prompt, "Save the changes to newmap.map ?");
  EXPECT_EQ(ShownBoxes()[1].buttons, vbYesNoCancel + vbQuestion);

  // Yes with no place to save: the person is asked for one, and the editor stays.
  ScriptMsgBoxAnswers({vbYes});
  ClickCloseBox(*Form1);
  EXPECT_TRUE(Form1.Loaded());
  EXPECT_TRUE(map_edited);

  ScriptMsgBoxAnswers({vbNo});
  ClickCloseBox(*Form1);
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_FALSE(Form2.Loaded());
}

// The editor cannot work without its tile sheet: it says which file is missing and ends.
TEST_F(MapEditorStartTest, WithoutTheTileSheetTheEditorEnds) {
  std::remove(folder_.File("bmp/mapl.bmp").c_str());
  Form1.Window();
  EXPECT_FALSE(Form1.Loaded());
  ASSERT_EQ(Prompts().size(), 1u) << Prompts()[1];
  EXPECT_NE(Prompts()[0].find("mapl.bmp not found."), std::string::npos);
}

}  // namespace
