// The Bitmap Utility's conversion of a picture into a map and its map edit mode, as a person uses them:
// "Convert Bitmap to Map" makes a map of a hex a pixel, a click on a colour paints its hexes with the
// chosen tile's terrain, and with "Map Edit Mode" a click applies the main window's tool to the hex under
// the pointer.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/bitmap_to_map.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/colour_operations.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/pixel_buffer.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/bitmap_file_bytes.h"
#include "tests/support/demo_files.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/map_editor_session.h"

namespace {

using Colours = std::vector<std::vector<int32_t>>;
using Changes = std::vector<std::string>;

// The test folder's terrain colour of a kind; kind 4 (hills) has channels the colour reduction keeps.
int32_t KindColour(int kind) { return RGB(10 * kind, 100 + kind, 200 + kind); }
constexpr int kClearTile = 1, kSeaTile = 0, kForestTile = 3, kHillsTile = 14;
const int32_t kHills = KindColour(4), kBrown = RGB(200, 100, 52), kDark = RGB(0, 0, 0), kGrey = RGB(4, 8, 12);

class BitmapToMapTest : public MapEditorSession {
 protected:
  void SetUp() override {
    MapEditorSession::SetUp();
    bitmap_path.clear();
    chosen_file_path.clear();
    bitmap_convert_on = 0;
    bitmap_map_edit_on = 0;
    replace_colour_on = 0;
    colour_divisor = 4;
    BitmapUtilityWindow::Extremis = 0;
    pixel_converted = ConvertedPixels();
  }
  void TearDown() override {
    bitmap_convert_on = 0;
    bitmap_map_edit_on = 0;
    pixel_converted = ConvertedPixels();
    edit_mode = 0;
    MapEditorSession::TearDown();
  }
  // Writes the picture, opens the Bitmap Utility from the File menu and loads the picture through its
  // "Load Bitmap" and the editor's file dialog.
  BitmapUtilityWindow& OpenPicture(const std::string& relative, const Colours& colours) {
    std::vector<std::vector<int>> rows(colours.begin(), colours.end());
    const std::string path = folder_.Write(relative, BmpFileText(24, {}, rows));
    PickMenu(*Form1->mBitmapUtilities);
    BitmapUtilityWindow& window = *Form4;
    OnModalShown([path](Form& form) {
      auto* dialog = dynamic_cast<FileDialogWindow*>(&form);
      if (!dialog) return;
      const size_t slash = path.find_last_of('/');
      dialog->Dir1->SetPath(path.substr(0, slash));
      dialog->Text1->SetText(path.substr(slash + 1));
      ClickControl(*dialog->Command1);
    });
    PickMenu(*window.LoadBitmap);
    OnModalShown(nullptr);
    return window;
  }
  // The 4 x 3 picture the painting cases use, converted.
  BitmapUtilityWindow& ConvertSmallPicture() {
    BitmapUtilityWindow& window = OpenPicture("pictures/small.bmp", {{kHills, kBrown, kBrown, kDark},
                                                                     {kBrown, kDark, kDark, kHills},
                                                                     {kGrey, kGrey, kGrey, kGrey}});
    PickMenu(*window.Bmp2Map);
    return window;
  }
  static void ClickPixel(BitmapUtilityWindow& window, int x, int y, int button = vbLeftButton) {
    ClickOn(*window.Picture2, button, static_cast<float>(x), static_cast<float>(y));
  }
  static int MarksSet() {
    int count = 0;
    for (uint8_t mark : pixel_converted.marks) count += mark;
    return count;
  }
};

}  // namespace

// A picture of 100 x 80 pixels becomes a map of columns 0..100 and rows 0..80 named like it beside it;
// pixel (0, 0) stands for hex (1, 1) and column 0 and row 0 keep the new map's fill. A map saved there
// under that name keeps its files: the new map takes a free name.
TEST_F(BitmapToMapTest, ConversionMakesAMapOfAHexAPixel) {
  Colours colours(80, std::vector<int32_t>(100, kBrown));
  folder_.Write("pictures/region.map", "a saved map");
  folder_.Write("pictures/region.ndx", "its names");
  BitmapUtilityWindow& window = OpenPicture("pictures/region.bmp", colours);
  PickMenu(*window.Bmp2Map);
  EXPECT_EQ(bitmap_convert_on, -1);
  EXPECT_EQ(ed_map_max_x, 100);
  EXPECT_EQ(ed_map_max_y, 80);
  EXPECT_EQ(map_path, folder_ / "pictures/region1.map");
  EXPECT_EQ(Form1->Caption(), "Main: editing region1.map");
  EXPECT_EQ(folder_.Read("pictures/region.map"), "a saved map");
  EXPECT_EQ(folder_.Read("pictures/region.ndx"), "its names");
  EXPECT_EQ(folder_.Read("pictures/region1.ndx"), std::string(4 * 101 * 81, '\0'));
  EXPECT_EQ(pixel_converted.width, 101);
  EXPECT_EQ(pixel_converted.height, 81);
  EXPECT_EQ(MarksSet(), 0);

  current_tile = kForestTile;
  ClickPixel(window, 0, 0);
  EXPECT_EQ(ed_terrain_map(1, 1, 0), 8);
  EXPECT_EQ(ed_terrain_map(100, 80, 0), 8);
  EXPECT_EQ(ed_terrain_map(0, 5, 0), 1) << "column 0 keeps the fill";
  EXPECT_EQ(ed_terrain_map(5, 0, 0), 1) << "row 0 keeps the fill";
  EXPECT_EQ(ed_tile_map(0, 0), kClearTile);
  EXPECT_TRUE(map_edited);
  ASSERT_TRUE(Form5.Loaded());
  EXPECT_TRUE(Form5->Visible()) << "the jump map shows the painted map";
  EXPECT_EQ(Form5->map_picture.GetPixel(50, 40), KindColour(8));
  EXPECT_EQ(window.Picture2->Point(99, 79), KindColour(8));
  EXPECT_EQ(Form1->Label3->Caption(), "99,79");

  // A second conversion (the painted map let go on the person's word) makes the map anew and forgets
  // every mark.
  ScriptMsgBoxAnswers({vbNo});
  PickMenu(*window.Bmp2Map);
  EXPECT_EQ(MarksSet(), 0);
  EXPECT_EQ(ed_tile_map(1, 1), current_tile) << "every hex the current tile again";
  EXPECT_EQ(window.Picture2->Point(99, 79), KindColour(8)) << "the picture stays as painted";
}

// The colour clicks, one after another on a small picture: what each paints, and what it leaves.
TEST_F(BitmapToMapTest, AClickOnAColourPaintsItsHexes) {
  BitmapUtilityWindow& window = ConvertSmallPicture();
  const struct Step {
    const char* what;
    int tile, x, y;
    Changes changes;
  } steps[] = {
      {"clear: every brown pixel's hex, the tile itself", kClearTile, 1, 0, {}},  // clear on clear: tiles stay 1
      {"hills on a hills-coloured pixel: nothing", kHillsTile, 0, 0, {}},
      {"sea on dark: the one sea tile, no random tile", kSeaTile, 3, 0,
       {"terrain(4, 1) 0", "tile(4, 1) 0", "terrain(2, 2) 0", "tile(2, 2) 0", "terrain(3, 2) 0", "tile(3, 2) 0"}},
      {"hills on a converted pixel: its hex's terrain only, the tile stays", kHillsTile, 3, 0, {"terrain(4, 1) 4"}},
  };
  for (const Step& step : steps) {
    current_tile = static_cast<int16_t>(step.tile);
    const EditorGrids before = CaptureEditorGrids();
    ClickPixel(window, step.x, step.y);
    EXPECT_EQ(ChangedCells(before), step.changes) << step.what;
  }
  EXPECT_EQ(window.Picture2->Point(1, 0), KindColour(1));
  EXPECT_EQ(window.Picture2->Point(0, 1), KindColour(1));
  EXPECT_EQ(window.Picture2->Point(0, 0), kHills);
  EXPECT_EQ(window.Picture2->Point(3, 0), KindColour(4));
  EXPECT_EQ(window.Picture2->Point(1, 1), KindColour(0));
  EXPECT_EQ(MarksSet(), 6);

  // Forest draws a random forest tile for each painted hex.
  current_tile = kForestTile;
  ClickPixel(window, 0, 2);
  std::set<int> tiles;
  for (int x = 1; x <= 4; ++x) {
    EXPECT_EQ(ed_terrain_map(x, 3, 0), 8);
    tiles.insert(ed_tile_map(x, 3));
  }
  EXPECT_TRUE(tiles == std::set<int>({3}) || tiles == std::set<int>({4}) || tiles == std::set<int>({3, 4}));
  EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

// A click on a colour while the map open is another one (opened or made since) is refused, naming why.
TEST_F(BitmapToMapTest, PaintingAnotherMapIsRefused) {
  BitmapUtilityWindow& window = ConvertSmallPicture();
  PlainMap(10, 10);
  const EditorGrids before = CaptureEditorGrids();
  current_tile = kForestTile;
  ClickPixel(window, 1, 0);
  EXPECT_EQ(ChangedCells(before), Changes{});
  EXPECT_EQ(Prompts(), std::vector<std::string>{"The open map is not the map converted from this picture (4 by 3 "
                                                "pixels): choose Convert Bitmap to Map again to paint its colours."});
}

// Converting drops unsaved edits only when the person says so; without a picture it is refused.
TEST_F(BitmapToMapTest, ConversionAsksBeforeUnsavedEditsAreDropped) {
  PickMenu(*Form1->mBitmapUtilities);
  PickMenu(*Form4->Bmp2Map);
  EXPECT_EQ(Prompts().back(), "Convert Bitmap to Map: load a picture first (File, Load Bitmap).");
  BitmapUtilityWindow& window = OpenPicture("pictures/small.bmp", {{kBrown, kDark}});
  map_edited = true;
  ScriptMsgBoxAnswers({vbCancel});
  PickMenu(*window.Bmp2Map);
  EXPECT_EQ(Prompts().back(), "Save the changes to newmap.map ?");
  EXPECT_EQ(ed_map_max_x, 32);
  EXPECT_EQ(bitmap_convert_on, 0);
  ScriptMsgBoxAnswers({vbNo});  // the edits go
  PickMenu(*window.Bmp2Map);
  EXPECT_EQ(ed_map_max_x, 2);
  EXPECT_EQ(ed_map_max_y, 1);
}

// Map edit mode with divisor 10: a left click at (25, 37) applies the tool to hex (2, 3) (column 2 is
// even, so 5 is taken off y first), at (35, 37) to hex (3, 3); another button centres the main map on
// the hex. Auto-tiling is switched on. A divisor of 0 (or none) says "Set Divisor" and ends the click;
// a hex off the map is refused in the progress line.
TEST_F(BitmapToMapTest, MapEditModeAppliesTheToolToTheHexUnderThePointer) {
  PlainMap(60, 60);
  BitmapUtilityWindow& window = OpenPicture("pictures/map.bmp", Colours(100, std::vector<int32_t>(100, kBrown)));
  PickMenu(*window.mMapEditMode);
  EXPECT_EQ(window.mMapEditMode->Caption(), "Map Edit Mode (ON)");
  edit_mode = 2;  // control clicks
  chosen_controller = 2;
  chosen_objective_kind = 1;
  Form1->Text3[2]->SetText("10");
  const EditorGrids before = CaptureEditorGrids();
  ClickOn(*window.Picture2, vbLeftButton, 25, 37);
  ClickOn(*window.Picture2, vbLeftButton, 35, 37);
  EXPECT_EQ(ChangedCells(before), (Changes{"controller(2, 3) 2", "objective(2, 3) 1", "controller(3, 3) 2",
                                           "objective(3, 3) 1"}));
  EXPECT_EQ(auto_tile_on, -1);
  EXPECT_EQ(Form1->Command2->Caption(), "Auto-Tile On");
  ClickOn(*window.Picture2, vbRightButton, 95, 97);
  EXPECT_EQ(sel_x, 9);
  EXPECT_EQ(sel_y, 9);

  const EditorGrids unchanged = CaptureEditorGrids();
  for (const char* divisor : {"0", "abc", ""}) {
    Form1->Text3[2]->SetText(divisor);
    ClickOn(*window.Picture2, vbLeftButton, 25, 37);
  }
  EXPECT_EQ(Prompts(), (std::vector<std::string>{"Set Divisor", "Set Divisor", "Set Divisor"}));
  EXPECT_EQ(ChangedCells(unchanged), Changes{});
  Form1->Text3[2]->SetText("1");
  PlainMap(5, 5);
  const EditorGrids small = CaptureEditorGrids();
  ClickOn(*window.Picture2, vbLeftButton, 40, 40);
  EXPECT_EQ(Form1->Label3->Caption(), "Hex 40,40 is off the map");
  EXPECT_EQ(ChangedCells(small), Changes{});

  PickMenu(*window.mMapEditMode);
  EXPECT_EQ(window.mMapEditMode->Caption(), "Map Edit Mode (OFF)");
  EXPECT_EQ(bitmap_map_edit_on, 0);
}

// With both modes on a click first edits the hex under the pointer, then paints the clicked colour;
// with the extreme contrast armed it does neither conversion nor redraw.
TEST_F(BitmapToMapTest, BothModesEditThenPaint) {
  BitmapUtilityWindow& window = ConvertSmallPicture();
  PickMenu(*window.mMapEditMode);
  Form1->Text3[2]->SetText("1");
  edit_mode = 1;  // deployment clicks
  chosen_controller = 1;
  current_tile = kForestTile;
  ClickPixel(window, 3, 1);  // hex (3, 1) of the map at one pixel a hex; the pixel is hills-coloured
  EXPECT_EQ(ed_deployment_nation(3, 1), 1);
  EXPECT_EQ(ed_terrain_map(4, 2, 0), 8) << "then every hills pixel's hex";
  EXPECT_EQ(ed_terrain_map(1, 1, 0), 8);

  PickMenu(*window.mMapEditMode);
  PickMenu(*window.mExtremis);
  const EditorGrids before = CaptureEditorGrids();
  current_tile = kSeaTile;
  ClickPixel(window, 1, 0);
  EXPECT_EQ(ChangedCells(before), Changes{});
  EXPECT_EQ(BitmapUtilityWindow::Extremis, 0);
}

// The demo folder's region picture, 40 x 30 pixels in four flat colours, becomes a map of a hex a pixel,
// and four clicks paint every hex.
TEST_F(BitmapToMapTest, TheDemoRegionPictureBecomesAMap) {
  CopyDemoFiles(folder_.Path(), {"pictures/region.bmp"});
  PickMenu(*Form1->mBitmapUtilities);
  BitmapUtilityWindow& window = *Form4;
  OnModalShown([this](Form& form) {
    auto& dialog = dynamic_cast<FileDialogWindow&>(form);
    dialog.Dir1->SetPath(folder_ / "pictures");
    dialog.Text1->SetText("region.bmp");
    ClickControl(*dialog.Command1);
  });
  PickMenu(*window.LoadBitmap);
  OnModalShown(nullptr);
  PickMenu(*window.Bmp2Map);
  EXPECT_EQ(ed_map_max_x, 40);
  EXPECT_EQ(ed_map_max_y, 30);
  std::set<int32_t> colours;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) colours.insert(pixel_bits.ColourAt(x, y));
  ASSERT_EQ(colours.size(), 4u);
  const int tiles[] = {kSeaTile, kClearTile, kForestTile, kHillsTile};
  int k = 0;
  for (const int32_t colour : colours) {
    current_tile = static_cast<int16_t>(tiles[k++]);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (pixel_bits.ColourAt(x, y) == colour && pixel_converted(x, y) == 0) {
          ClickPixel(window, x, y);
          x = 40;
          y = 30;
        }
  }
  EXPECT_EQ(MarksSet(), 40 * 30);
  std::set<int> kinds;
  for (int y = 1; y <= 30; ++y)
    for (int x = 1; x <= 40; ++x) kinds.insert(ed_terrain_map(x, y, 0));
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 4, 8}));
}
