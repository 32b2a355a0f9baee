// Editing the map by hand: what a click on the map changes under each tool, the right-click pick-up,
// the copy rectangle, the hexside strip, the status line and the tool buttons.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/map_editor_session.h"

namespace {

using Changes = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Tiles of the test sheet (MapEditorFolder::TileKinds): 3 forest, 7 city, 8 a clear road tile running
// north and south, 12 port, 13 airfield.
constexpr int kForest = 3, kCity = 7, kNorthSouthRoad = 8, kPort = 12;

class HexEditingTest : public MapEditorSession {};

// Each tool's edit of one click on hex (4, 4): the cells of every grid that change, and nothing else.
TEST_F(HexEditingTest, EachToolChangesTheGridsItIsFor) {
  const struct Case {
    const char* tool;
    std::function<void()> set;  // the tools, and what the hex holds before the click
    int button;
    int shift;
    Changes changes;
    Texts prompts;
  } cases[] = {
      {"a tile", [] { current_tile = kForest; }, vbLeftButton, 0, {"terrain(4, 4) 8", "tile(4, 4) 3"}, {}},
      {"a city tile gives roads on every side, road tile or not",
       [] { current_tile = kCity; },
       vbLeftButton,
       0,
       {"terrain(4, 4) 5", "side(4, 4, 1) 1", "side(4, 4, 2) 1", "side(4, 4, 3) 1", "side(4, 4, 4) 1",
        "side(4, 4, 5) 1", "side(4, 4, 6) 1", "tile(4, 4) 7"},
       {}},
      {"a port tile likewise",
       [] { current_tile = kPort; },
       vbLeftButton,
       0,
       {"terrain(4, 4) 14", "side(4, 4, 1) 1", "side(4, 4, 2) 1", "side(4, 4, 3) 1", "side(4, 4, 4) 1",
        "side(4, 4, 5) 1", "side(4, 4, 6) 1", "tile(4, 4) 12"},
       {}},
      {"a road tile links the sides its road leaves by, and clears the others",
       [] {
         current_tile = kNorthSouthRoad;
         ed_terrain_map(4, 4, 1) = 2;
       },
       vbLeftButton,
       0,
       {"side(4, 4, 1) 0", "side(4, 4, 2) 1", "side(4, 4, 5) 1", "tile(4, 4) 8"},
       {}},
      {"auto-tile finding nothing places the chosen tile",
       [] {
         current_tile = kForest;
         auto_tile_on = -1;
       },
       vbLeftButton,
       0,
       {"terrain(4, 4) 8", "tile(4, 4) 3"},
       {}},
      {"a railway hexside",
       [] {
         side_mode = 2;
         side_number = 3;
         side_kind = 2;
       },
       vbLeftButton,
       0,
       {"side(4, 4, 3) 2"},
       {}},
      {"clear sides after placing the tile",
       [] {
         current_tile = kForest;
         clear_sides_on = -1;
         ed_terrain_map(4, 4, 2) = 1;
         ed_terrain_map(4, 4, 6) = 2;
       },
       vbLeftButton,
       0,
       {"terrain(4, 4) 8", "side(4, 4, 2) 0", "side(4, 4, 6) 0", "tile(4, 4) 3"},
       {}},
      {"clear sides in deployment mode clears the sides too",
       [] {
         edit_mode = 1;
         chosen_controller = 2;
         clear_sides_on = -1;
         ed_terrain_map(4, 4, 4) = 1;
       },
       vbLeftButton,
       0,
       {"side(4, 4, 4) 0", "deployment(4, 4) 2"},
       {}},
      {"a deployment hex",
       [] {
         edit_mode = 1;
         chosen_controller = 2;
       },
       vbLeftButton,
       0,
       {"deployment(4, 4) 2"},
       {}},
      {"another nation's deployment hex is cleared",
       [] {
         edit_mode = 1;
         chosen_controller = 2;
         ed_deployment_nation(4, 4) = 1;
       },
       vbLeftButton,
       0,
       {"deployment(4, 4) 0"},
       {}},
      {"a deployment click without a nation",
       [] { edit_mode = 1; },
       vbLeftButton,
       0,
       {},
       {"Select a Country"}},
      {"control, objective and original owner",
       [] {
         edit_mode = 2;
         chosen_controller = 1;
         chosen_objective_kind = 2;
         chosen_original_owner = 2;
       },
       vbLeftButton,
       0,
       {"controller(4, 4) 1", "objective(4, 4) 2", "owner(4, 4) 2"},
       {}},
      {"control in area mode does what hex mode does",
       [] {
         edit_mode = 2;
         control_area_mode = 1;
         chosen_controller = 2;
         chosen_objective_kind = 3;
       },
       vbLeftButton,
       0,
       {"controller(4, 4) 2", "objective(4, 4) 3"},
       {}},
      {"the objective path of an objective hex, without objective tables",
       [] {
         edit_mode = 3;
         ed_control_map(4, 4, 0) = 1;
         ed_control_map(4, 4, 1) = 1;
       },
       vbLeftButton,
       0,
       {},
       {"Create objective file then try again"}},
      {"elevation, left button",
       [] {
         elevation_mode_on = -1;
         elevation_value = 5;
       },
       vbLeftButton,
       0,
       {"elevation(4, 4) 132"},
       {}},
      {"elevation, right button",
       [] {
         elevation_mode_on = -1;
         elevation_value = -3;
         current_tile = kForest;
       },
       vbRightButton,
       0,
       {"elevation(4, 4) 124"},
       {}},
      {"elevation, Shift + left button",
       [] {
         elevation_mode_on = -1;
         elevation_value = 100;
       },
       vbLeftButton,
       vbShiftMask,
       {"elevation(4, 4) 227"},
       {}},
      {"Shift + left button chooses hexes to copy", [] { current_tile = kForest; }, vbLeftButton, vbShiftMask, {}, {}},
      {"Ctrl + left button does nothing", [] { current_tile = kForest; }, vbLeftButton, vbCtrlMask, {}, {}},
      {"the right button picks the tile up", [] { current_tile = kForest; }, vbRightButton, 0, {}, {}},
  };
  for (const Case& c : cases) {
    PlainMap(10, 10);
    c.set();
    ForgetPrompts();
    const EditorGrids before = CaptureEditorGrids();
    ClickHex(4, 4, c.button, c.shift);
    EXPECT_EQ(ChangedCells(before), c.changes) << c.tool;
    EXPECT_EQ(Prompts(), c.prompts) << c.tool;
    EXPECT_EQ(sel_x * 100 + sel_y, 404) << c.tool;
    EXPECT_EQ(map_edited, !c.changes.empty()) << c.tool;
  }
}

// The automatic choice keeps the terrain the mapmaker chose: a tile of another kind that it picks is
// placed, and the tool goes on with the chosen tile.
TEST_F(HexEditingTest, RandomTilesDrawATileOfTheChosenKindForEachClick) {
  random_tiles_on = -1;
  current_tile = kForest;
  for (int x = 1; x <= 8; ++x) ClickHex(x, 2);
  for (int x = 1; x <= 8; ++x) {
    EXPECT_EQ(ed_terrain_map(x, 2, 0), 8);
    EXPECT_TRUE(ed_tile_map(x, 2) == 3 || ed_tile_map(x, 2) == 4) << ed_tile_map(x, 2);
  }
}

// A tile whose kind the terrain table does not name would make a map that cannot be opened again.
TEST_F(HexEditingTest, ATileOfAnUnknownTerrainKindIsNotPlaced) {
  tile_terrain(30) = 40;
  current_tile = 30;
  const EditorGrids before = CaptureEditorGrids();
  ClickHex(4, 4);
  ClickControl(*Form1->Command1);
  EXPECT_EQ(ChangedCells(before), Changes{});
  ASSERT_EQ(Prompts().size(), 2u);
  EXPECT_EQ(Prompts()[0],
            "Tile 30 is of terrain type 40, which data\\terrain.txt does not have (types 0 to 19). The tile was not "
            "placed.");
  tile_terrain(30) = 1;
}

TEST_F(HexEditingTest, TheRightButtonReturnsToPlacingTheClickedTileByHand) {
  ed_tile_map(3, 5) = kPort;
  edit_mode = 2;
  side_mode = 2;
  auto_tile_on = random_tiles_on = -1;
  copy_left = copy_top = 1;
  copy_right = copy_bottom = 2;
  ClickHex(3, 5, vbRightButton);
  EXPECT_EQ(current_tile, kPort);
  EXPECT_EQ(edit_mode, 0);
  EXPECT_EQ(side_mode, 0);
  EXPECT_EQ(auto_tile_on, 0);
  EXPECT_EQ(random_tiles_on, 0);
  EXPECT_FALSE(CopyRectangleSet());
  EXPECT_EQ(Form1->Command2->Caption(), "Auto-Tile Off");
  EXPECT_EQ(Form1->mRandom->Caption(), "Random Tiles OFF");
  EXPECT_FALSE(Form1->mRandom->Checked());
}

// A click shows the hex's name and elevation in their boxes, whatever the tool.
TEST_F(HexEditingTest, AClickShowsTheHexsNameAndLevel) {
  WriteHexName(6, 3, "Harrow Ford");
  ed_elevation_map(6, 3) = 127 - 12;
  ClickHex(6, 3, vbRightButton);
  EXPECT_EQ(Form1->Text2->Text(), "Harrow Ford         ");
  EXPECT_EQ(Form1->Text4->Text(), "-12");
}

// Shift + left clicks: the first chooses the hex; the left and top edges only move outward, the right
// and bottom ones out or, for a click strictly inside, in. Column and row 0 are hexes like any other.
TEST_F(HexEditingTest, ShiftClicksGrowAndTrimTheCopyRectangle) {
  const struct Case {
    const char* clicks;
    std::vector<std::pair<int, int>> hexes;
    int left, top, right, bottom;
  } cases[] = {
      {"one click", {{3, 4}}, 3, 4, 3, 4},
      {"grown right and down", {{3, 4}, {6, 7}}, 3, 4, 6, 7},
      {"grown left and up from the far corner", {{6, 7}, {3, 4}}, 3, 4, 6, 7},
      {"a click inside trims right and bottom", {{2, 2}, {8, 8}, {5, 4}}, 2, 2, 5, 4},
      {"column and row 0 are kept", {{0, 0}, {4, 3}}, 0, 0, 4, 3},
      {"column 0 reached later", {{4, 3}, {0, 5}}, 0, 3, 4, 5},
      {"row 0 and the map's last column", {{10, 0}, {7, 2}}, 7, 0, 10, 2},
  };
  for (const Case& c : cases) {
    ClearCopyRectangle();
    for (const auto& [x, y] : c.hexes) UpdateCopyRectangle(static_cast<int16_t>(x), static_cast<int16_t>(y));
    EXPECT_EQ((std::vector<int>{copy_left, copy_top, copy_right, copy_bottom}),
              (std::vector<int>{c.left, c.top, c.right, c.bottom}))
        << c.clicks;
  }
  // The same through the map picture.
  PlainMap(10, 10);
  ClickHex(0, 0, vbLeftButton, vbShiftMask);
  ClickHex(2, 1, vbLeftButton, vbShiftMask);
  EXPECT_EQ((std::vector<int>{copy_left, copy_top, copy_right, copy_bottom}), (std::vector<int>{0, 0, 2, 1}));
}

// A piece of the strip arms the hexside tool for its direction; a click past the sixth piece names no
// hexside and changes nothing.
TEST_F(HexEditingTest, TheHexsideStripChoosesTheSideItsPieceShows) {
  clear_sides_on = -1;
  edit_mode = 1;
  ClickOn(*Form1->Picture2, vbLeftButton, 2 * 60 + 10, 20);
  EXPECT_EQ(side_number, 3);
  EXPECT_EQ(side_mode, 2);
  EXPECT_EQ(edit_mode, 0);
  EXPECT_EQ(clear_sides_on, 0);
  EXPECT_EQ(Form1->Command5->Caption(), "Clear Sides Off");
  Form1->Picture2->SetWidth(8 * 60);
  ClickOn(*Form1->Picture2, vbLeftButton, 6 * 60 + 10, 20);
  EXPECT_EQ(side_number, 3);
  ClickHex(4, 4);
  EXPECT_EQ(ed_terrain_map(4, 4, 3), 1);
}

TEST_F(HexEditingTest, RoadsAndRailRoadsChooseTheKindOfHexside) {
  ClickControl(*Form1->Label2);
  EXPECT_EQ(side_kind, 2);
  EXPECT_TRUE(Form1->Label2->FontBold());
  EXPECT_FALSE(Form1->Label1->FontBold());
  ClickControl(*Form1->Label1);
  EXPECT_EQ(side_kind, 1);
  EXPECT_TRUE(Form1->Label1->FontBold());
  EXPECT_FALSE(Form1->Label2->FontBold());
}

// The status line of the hex under the pointer, in the status box and the progress label alike.
TEST_F(HexEditingTest, TheStatusLineTellsWhatTheHexHolds) {
  sel_x = 2;
  sel_y = 2;
  const struct Case {
    const char* hex;
    std::function<void()> set;
    std::string text;
  } cases[] = {
      {"plain", [] {}, "Hex: ( 5,  6) Clear(1)  LM(0)  Tile # ( 1) d=5 Elev:0"},
      {"controlled primary objective of another owner, named, raised",
       [] {
         ed_control_map(5, 6, 0) = 1;
         ed_control_map(5, 6, 1) = 2;
         ed_original_owner(5, 6) = 2;
         ed_land_mass(5, 6) = 3;
         ed_elevation_map(5, 6) = 130;
         WriteHexName(5, 6, "Kestrel Hill");
       },
       "Hex: ( 5,  6) Clear(1)  LM(3) Belmark (Alvora)  Primary Obj.(02) Tile # ( 1)Kestrel Hill         d=5 Elev:3"},
      {"an objective without controller",
       [] {
         ed_control_map(5, 6, 1) = 1;
       },
       "Hex: ( 5,  6) Clear(1)  LM(0)  Secondary Obj.(01) Tile # ( 1) d=5 Elev:0"},
      {"a controller and owner the nations set lacks, a kind the terrain table lacks",
       [] {
         ed_control_map(5, 6, 0) = 9;
         ed_original_owner(5, 6) = 9;
         ed_control_map(5, 6, 1) = 3;
         ed_terrain_map(5, 6, 0) = 44;
       },
       "Hex: ( 5,  6) terrain 44(44)  LM(0) nation 9 Oil Resource(03) Tile # ( 1) d=5 Elev:0"},
  };
  for (const Case& c : cases) {
    PlainMap(10, 10);
    sel_x = 2;
    sel_y = 2;
    c.set();
    MouseMoveOn(*Form1->Picture1, PictureX(5, 6), PictureY(5, 6));
    EXPECT_EQ(Form1->Text1->Text(), c.text) << c.hex;
    EXPECT_EQ(Form1->Label3->Caption(), c.text) << c.hex;
  }
}

// A status line longer than its box shows its beginning, where the hex is named: the box's left part
// looks as it does holding only the line's first word.
TEST_F(HexEditingTest, ALongStatusLineShowsFromItsStart) {
  PlainMap(10, 10);
  ed_control_map(5, 6, 0) = 9;
  ed_original_owner(5, 6) = 9;
  ed_control_map(5, 6, 1) = 3;
  MouseMoveOn(*Form1->Picture1, PictureX(5, 6), PictureY(5, 6));
  ASSERT_EQ(Form1->Text1->Text().rfind("Hex: ( 5,  6)", 0), 0u) << Form1->Text1->Text();
  const Screenshot whole_line = GrabScreen(*Form1->Text1);
  EXPECT_EQ(Form1->Text1->SelStart(), 0);
  Form1->Text1->SetText("Hex:");
  Form1->Text1->SetSelStart(0);
  const Screenshot first_word = GrabScreen(*Form1->Text1);
  ASSERT_EQ(first_word.width, whole_line.width);
  int differing = 0;
  for (int y = 0; y < first_word.height; ++y)
    for (int x = 0; x < 24; ++x) differing += first_word.Pixel(x, y) != whole_line.Pixel(x, y);
  EXPECT_EQ(differing, 0) << "the box shows the end of the line instead of its start";
}

// Block Fill covers the visible hexes, stopping at the map's edge; only tiles and terrain change.
TEST_F(HexEditingTest, BlockFillCoversTheVisibleHexesUpToTheMapsEdge) {
  PlainMap(4, 3);
  ed_terrain_map(2, 2, 4) = 1;
  current_tile = kForest;
  ClickControl(*Form1->Command1);
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 3; ++y) {
      EXPECT_EQ(ed_tile_map(x, y), kForest);
      EXPECT_EQ(ed_terrain_map(x, y, 0), 8);
    }
  EXPECT_EQ(ed_terrain_map(2, 2, 4), 1);
  EXPECT_TRUE(map_edited);
  // A view away from the map's origin fills from its first visible hex.
  PlainMap(60, 60);
  Form1->HScroll1->SetValue(10);
  Form1->VScroll1->SetValue(12);
  current_tile = kForest;
  ClickControl(*Form1->Command1);
  EXPECT_EQ(ed_tile_map(9, 12), 1);
  EXPECT_EQ(ed_tile_map(10, 11), 1);
  EXPECT_EQ(ed_tile_map(10, 12), kForest);
  EXPECT_EQ(ed_tile_map(10 + ed_view_columns, 12 + ed_view_rows), kForest);
  EXPECT_EQ(ed_tile_map(11 + ed_view_columns, 12), 1);
}

// Convert divides the two positions by the divisor (7 without one) and scrolls the view so that the hex
// comes to its middle; the view can reach both ends of its range.
TEST_F(HexEditingTest, ConvertScrollsToThePositionInUnitsOfTheDivisor) {
  PlainMap(200, 200);
  MapEditorWindow& window = *Form1;
  constexpr int kBarEnd = 9999;
  const struct Case {
    const char* x_box;
    const char* y_box;
    const char* divisor;
    const char* cx;
    const char* cy;
    int left, top;  // kBarEnd: the bar's maximum
  } cases[] = {
      {"700", "1400", "", "100", "200", 100 - ed_view_columns / 2, kBarEnd},
      {"100", "200", "", "14", "29", 14 - ed_view_columns / 2, 29 - ed_view_rows / 2},
      {"30", "45", "x", "4", "6", 4 - ed_view_columns / 2, 6 - ed_view_rows / 2},
      {"12", "10", "4", "3", "2", 3 - ed_view_columns / 2, 2 - ed_view_rows / 2},
      {"2000", "3", "10", "200", "0", kBarEnd, 0},
  };
  for (const Case& c : cases) {
    window.HScroll1->SetValue(50);
    window.VScroll1->SetValue(50);
    window.Text3[0]->SetText(c.x_box);
    window.Text3[1]->SetText(c.y_box);
    window.Text3[2]->SetText(c.divisor);
    ClickControl(*window.Command8);
    EXPECT_EQ(window.Text3[0]->Text(), c.cx) << c.x_box;
    EXPECT_EQ(window.Text3[1]->Text(), c.cy) << c.y_box;
    EXPECT_EQ(ed_view_left, c.left == kBarEnd ? window.HScroll1->Max() : std::max(0, c.left)) << c.x_box;
    EXPECT_EQ(ed_view_top, c.top == kBarEnd ? window.VScroll1->Max() : std::max(0, c.top)) << c.y_box;
  }
}

// The switches of the tool buttons and the menu, each with the caption that tells its new state.
TEST_F(HexEditingTest, EachSwitchSaysItsNewState) {
  MapEditorWindow& window = *Form1;
  const struct Case {
    const char* what;
    std::function<void()> press;
    std::function<std::string()> caption;
    std::function<int()> value;
    std::string on_caption, off_caption;
    int on_value;
  } cases[] = {
      {"auto-tile", [&] { ClickControl(*window.Command2); }, [&] { return window.Command2->Caption(); },
       [] { return auto_tile_on; }, "Auto-Tile On", "Auto-Tile Off", -1},
      {"clear sides", [&] { ClickControl(*window.Command5); }, [&] { return window.Command5->Caption(); },
       [] { return clear_sides_on; }, "Clear Sides ON", "Clear Sides Off", -1},
      {"deployment", [&] { ClickControl(*window.Command6); }, [&] { return window.Command6->Caption(); },
       [] { return edit_mode; }, "Deployment Mode On", "Deployment Mode Off", 1},
      {"elevation", [&] { ClickControl(*window.Command9); }, [&] { return window.Command9->Caption(); },
       [] { return elevation_mode_on; }, "Set Elev ON", "Set Elev OFF", -1},
      {"default area", [&] { PickMenu(*window.mDefaultArea); }, [&] { return window.mDefaultArea->Caption(); },
       [] { return area_entire_map; }, "Default Area (Entire Map)", "Default Area (Screen Only)", -1},
  };
  for (const Case& c : cases) {
    c.press();
    EXPECT_EQ(c.caption(), c.on_caption) << c.what;
    EXPECT_EQ(c.value(), c.on_value) << c.what;
    c.press();
    EXPECT_EQ(c.caption(), c.off_caption) << c.what;
    EXPECT_EQ(c.value(), 0) << c.what;
  }
  // Deployment mode also ends control mode.
  edit_mode = 2;
  ClickControl(*window.Command6);
  EXPECT_EQ(edit_mode, 1);
}

// The elevation button reads the level at every press, held to -100..100.
TEST_F(HexEditingTest, TheElevationButtonReadsTheLevelFromItsBox) {
  const struct Case {
    const char* box;
    int value;
    const char* shown;
  } cases[] = {{"12", 12, "12"}, {"150", 100, "100"}, {"-250", -100, "-100"}, {"2.5 up", 2, "2"}, {"up", 0, "0"}};
  for (const Case& c : cases) {
    Form1->Text4->SetText(c.box);
    ClickControl(*Form1->Command9);
    EXPECT_EQ(elevation_value, c.value) << c.box;
    EXPECT_EQ(Form1->Text4->Text(), c.shown) << c.box;
  }
}

// Verify Hex Data mends what the tables cannot hold and tells only of tiles and terrain kinds: how many
// hexes held what, what they hold now and where the first is, so that the person can go and look.
TEST_F(HexEditingTest, VerifyHexDataRepairsTilesTerrainAndObjectives) {
  PlainMap(6, 6);
  ed_tile_map(1, 1) = 32;
  ed_tile_map(2, 1) = -4;
  ed_terrain_map(3, 3, 0) = 20;
  ed_control_map(4, 4, 1) = 2;
  ed_control_map(5, 5, 0) = 1;
  ed_control_map(5, 5, 1) = 1;
  const EditorGrids before = CaptureEditorGrids();
  PickMenu(*Form1->VerifyHexData);
  EXPECT_EQ(ChangedCells(before), (Changes{"tile(1, 1) 0", "tile(2, 1) 0", "terrain(3, 3) 0", "objective(4, 4) 0"}));
  const Texts told = {"Errors found and repaired: 2 hexes held a tile off the tile sheet (tiles 0 to 31), now tile 0, "
                      "the first at (1, 1); 1 hex held a terrain type data\\terrain.txt does not have (types 0 to 19), "
                      "now type 0, at (3, 3)."};
  EXPECT_EQ(Prompts(), told);
  // Objectives alone are mended without a word.
  ed_control_map(4, 4, 1) = 2;
  PickMenu(*Form1->VerifyHexData);
  EXPECT_EQ(ed_control_map(4, 4, 1), 0);
  EXPECT_EQ(Prompts(), told);
  // A map whose only fault is a tile tells of that alone.
  ForgetPrompts();
  ed_tile_map(6, 0) = 40;
  PickMenu(*Form1->VerifyHexData);
  EXPECT_EQ(Prompts(), Texts{"Errors found and repaired: 1 hex held a tile off the tile sheet (tiles 0 to 31), now tile 0, "
                             "at (6, 0)."});
}

// On a map made with a larger tile sheet Verify Hex Data repairs the hexes that showed black, and the
// picture shows their new tile at once, as a full redraw of the view does.
TEST_F(HexEditingTest, VerifyHexDataShowsTheRepairedHexesAtOnce) {
  ed_tile_map(2, 2) = 9999;
  ed_tile_map(3, 3) = -3;
  Form1->RedrawBuffers();
  const Screenshot black = GrabScreen(*Form1->Picture1);
  PickMenu(*Form1->VerifyHexData);
  EXPECT_EQ(Prompts(), Texts{"Errors found and repaired: 2 hexes held a tile off the tile sheet (tiles 0 to 31), "
                             "now tile 0, the first at (2, 2)."});
  const Screenshot shown = GrabScreen(*Form1->Picture1);
  EXPECT_TRUE(shown.pixels != black.pixels) << "the repaired hexes still show black";
  Form1->RedrawBuffers();
  EXPECT_TRUE(shown.pixels == GrabScreen(*Form1->Picture1).pixels) << "the picture differs from a full redraw";
}

// Every tool and pass works on a map whose hexes hold tiles off the sheet and a terrain kind the table
// lacks, and the current tile stays one of the sheet's: the tools, the keys and the tile windows look
// their tables up by it. A right click on such a hex keeps the tile the tool had.
TEST_F(HexEditingTest, EveryToolKeepsToTheSheetOnAMapOfALargerOne) {
  const auto key = [](int code) { return [code] { SendKey(*Form1->Picture1, code); }; };
  const auto menu = [](Menu* MapEditorWindow::*item) { return [item] { PickMenu(*(Form1.Window().*item)); }; };
  const struct Case {
    const char* tool;
    std::function<void()> use;
  } cases[] = {
      {"right click", [] { ClickHex(5, 5, vbRightButton); }},
      {"a tile placed by auto-tiling beside them", [] { auto_tile_on = -1; ClickHex(4, 5); }},
      {"a random tile beside them", [] { random_tiles_on = -1; ClickHex(4, 5); }},
      {"a hexside drawn with auto-tiling",
       [] {
         side_mode = 2;
         side_number = 1;
         auto_tile_on = -1;
         ClickHex(5, 5);
       }},
      {"sides cleared", [] { clear_sides_on = -1; ClickHex(4, 4); }},
      {"control set", [] { edit_mode = 2; chosen_controller = 1; ClickHex(5, 5); }},
      {"the status line", [] { MouseMoveOn(*Form1->Picture1, PictureX(4, 4), PictureY(4, 4)); }},
      {"key B", [] { sel_x = sel_y = 5; SendKey(*Form1->Picture1, vbKeyA + 1); }},
      {"F4", key(vbKeyF1 + 3)},
      {"F8", key(vbKeyF1 + 7)},
      {"auto redraw Roads", menu(&MapEditorWindow::autoredrawroads)},
      {"auto redraw Terrain", menu(&MapEditorWindow::autoredrawterrain)},
      {"auto redraw Forests", menu(&MapEditorWindow::mAutoForest)},
      {"auto redraw Mountains", menu(&MapEditorWindow::mAutoMoutains)},
      {"Redraw Map based on Terrain", menu(&MapEditorWindow::mMapRebuild)},
      {"Fill in Possible Road connections", menu(&MapEditorWindow::doroads)},
      {"Rebuild Terrain based on Tiles", menu(&MapEditorWindow::mRedoTerrain)},
      {"Scattered Woods", menu(&MapEditorWindow::mRndWoods)},
      {"Memorize Road Tile Patterns", menu(&MapEditorWindow::MemorizeRoads)},
      {"Memorise River Tile Patterns", menu(&MapEditorWindow::MemoriseRivers)},
      {"Memorise Mountain Patterns", menu(&MapEditorWindow::mMountains)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    PlainMap(32, 30);
    // Scanned column by column, the city hex of a tile off the sheet comes last of the hexes not clear.
    ed_tile_map(4, 4) = -3;
    ed_terrain_map(4, 4, 0) = 200;
    ed_tile_map(5, 5) = 9999;
    ed_terrain_map(5, 5, 0) = 5;
    current_tile = kForest;
    c.use();
    EXPECT_TRUE(IsTile(current_tile)) << current_tile;
  }
}

// Typing a hex's name runs no key command: the main window stops seeing keys first meanwhile.
TEST_F(HexEditingTest, TheNameBoxTakesItsKeysForItself) {
  MapEditorWindow& window = *Form1;
  ClickControl(*window.Text2);
  EXPECT_FALSE(window.KeyPreview());
  TypeText(*window.Text2, "Ban");
  EXPECT_EQ(auto_tile_on, 0);
  EXPECT_EQ(window.Text2->Text(), "Ban");
  SendKey(*window.Picture1, vbKeyA);
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(auto_tile_on, -1);
}

// So do the number boxes: the keys that edit a number there (Ctrl+A to select it, the arrows to move
// the caret) neither switch auto-tiling nor scroll the map.
TEST_F(HexEditingTest, TheNumberBoxesTakeTheirKeysForThemselves) {
  MapEditorWindow& window = *Form1;
  window.HScroll1->SetValue(3);
  for (TextBox* box : {window.Text3[0], window.Text3[1], window.Text3[2], window.Text4}) {
    SCOPED_TRACE(box->Name());
    ClickControl(*box);
    SendKey(*box, vbKeyA, vbCtrlMask);
    SendKey(*box, vbKeyLeft);
    EXPECT_EQ(auto_tile_on, 0);
    EXPECT_EQ(window.HScroll1->Value(), 3);
    EXPECT_EQ(ed_view_left, 3);
  }
}

TEST_F(HexEditingTest, ThePointerOverHexNameMakesItBold) {
  MouseMoveOn(*Form1->Label4, 3, 3);
  EXPECT_TRUE(Form1->Label4->FontBold());
}

}  // namespace
