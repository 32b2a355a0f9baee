// The jump map "Jump Map (F1)" as a person uses it: the whole map drawn at as many pixels a hex as fit
// the window fitted round it, with road or city hexes black, the main view outlined, a click that moves
// the main view, the overlays of its menus, and the picture the map save writes from it.

#include "mapeditor/tools/jump_map_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/map_editor_session.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int kCity = 5, kCityTile = 7, kRoadTile = 8;

// The terrain colour of a kind in the test folder's terrain table.
int32_t KindColour(int kind) { return RGB(10 * kind, 100 + kind, 200 + kind); }

class JumpMapTest : public MapEditorSession {
 protected:
  void SetUp() override {
    MapEditorSession::SetUp();
    JumpMapWindow::terrain_filter = 0;
    JumpMapWindow::chosen_nation = 0;
  }
  void TearDown() override {
    JumpMapWindow::terrain_filter = 0;
    JumpMapWindow::chosen_nation = 0;
    MapEditorSession::TearDown();
  }
  // Opens the jump map with F1 in the main window, as a person does. The window that the new map left
  // loaded is closed first, so that it loads with the grids as the test has set them.
  static JumpMapWindow& Open() {
    Unload(Form5);
    SendKey(*Form1->Picture1, vbKeyF1);
    return *Form5;
  }
  // The window's picture `dx`, `dy` pixels into hex (x, y)'s block (its middle by default).
  static int32_t InHex(const JumpMapWindow& window, int x, int y, int dx = -1, int dy = -1) {
    const int cell = window.PixelsPerHex();
    return window.Picture2->Point(static_cast<float>(cell * x + (dx < 0 ? cell / 2 : dx)),
                                  static_cast<float>(cell * y + (dy < 0 ? cell / 2 : dy)));
  }
  // Puts a tile into a hex with the terrain kind it has on the test sheet.
  static void PutTile(int x, int y, int tile) {
    ed_tile_map(x, y) = static_cast<int16_t>(tile);
    ed_terrain_map(x, y, 0) = static_cast<uint8_t>(MapEditorFolder::TileKinds()[static_cast<size_t>(tile)]);
  }
};

}  // namespace

// A new map of 33 x 31 hexes is drawn at as many pixels a hex as fit the window, without the last column
// and row of hexes, and fills the window fitted round it; the picture the save writes beside the map is a
// pixel a hex, 32 x 30 pixels.
TEST_F(JumpMapTest, ThePictureFillsTheWindowAndTheSaveKeepsAPixelAHex) {
  PutTile(27, 24, kRoadTile);
  PutTile(28, 25, kCityTile);
  JumpMapWindow& window = Open();
  ASSERT_TRUE(window.Visible());
  EXPECT_EQ(window.Caption(), "Jump Map (F1)");
  EXPECT_EQ(jump_map_open, -1);
  const int cell = window.PixelsPerHex();
  EXPECT_GT(cell, 10);
  EXPECT_EQ(window.Picture2->Width(), 32 * cell);
  EXPECT_EQ(window.Picture2->Height(), 30 * cell);
  EXPECT_EQ(InHex(window, 1, 1), KindColour(1));
  EXPECT_EQ(InHex(window, 27, 24), 0) << "a road tile is black whatever its terrain";
  EXPECT_EQ(InHex(window, 28, 25), KindColour(kCity));
  // On the screen: the picture fills the viewport, the main view outlined on it.
  DoEvents();
  const Screenshot screen = GrabScreen(*window.Picture1);
  EXPECT_EQ(screen.Pixel(cell * ed_view_left, cell * ed_view_top), view_box_colour);
  EXPECT_EQ(screen.Pixel(cell * ed_view_left + 2, cell * ed_view_top + 2), KindColour(1));
  EXPECT_EQ(screen.Pixel(cell * 27 + cell / 2, cell * 24 + cell / 2), 0);
  // The view box, outlined in black, and the road hex are the only black.
  const int x1 = cell * ed_view_left, y1 = cell * ed_view_top;
  const int x2 = cell * (ed_view_left + ed_view_columns), y2 = cell * (ed_view_top + ed_view_rows);
  auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
  int black = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      const bool road_hex = x / cell == 27 && y / cell == 24;
      const bool box = ((near(x, x1) || near(x, x2)) && y >= y1 - 1 && y <= y2 + 1) ||
                       ((near(y, y1) || near(y, y2)) && x >= x1 - 1 && x <= x2 + 1);
      black += !road_hex && !box && (screen.Pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
  EXPECT_EQ(black, 0) << "the picture fills the viewport, with no band round it";

  map_path = folder_ / "maps/saved.map";
  CreateFolder(folder_ / "maps");
  ASSERT_TRUE(Form1->SaveMap());
  Surface saved;
  ASSERT_TRUE(saved.Load(folder_ / "maps/saved.bmp"));
  EXPECT_EQ(saved.Width(), 32);
  EXPECT_EQ(saved.Height(), 30);
  EXPECT_EQ(saved.GetPixel(27, 24), 0);
  EXPECT_EQ(saved.GetPixel(31, 29), KindColour(1));
  window.Unload();
  EXPECT_EQ(jump_map_open, 0);
}

// The jump map of maps of every shape, as F1 opens it: the whole map at as many whole pixels a hex as fit
// its opening room (600 x 600 pixels, its menu bar included), the window fitted round the picture with no
// band beside or below it, every hex in its own block on the screen, and scroll bars only for a map that
// does not fit the screen (the tests' own, 800 x 800) even at a pixel a hex. The demo's map of 24 x 18
// hexes filled the window's height, and its first columns were cut behind a bar. A click on each corner
// hex brings the main view, a single hex, to it, from column and row 1.
TEST_F(JumpMapTest, TheWholeMapShowsAndAClickFindsEachCorner) {
  const struct Case {
    const char* what;
    int max_x, max_y;  // the map's highest column and row: the hexes of its picture
    int cell;          // pixels a hex expected
    bool scrolls;
  } cases[] = {
      {"a square map", 40, 40, 14, false},
      {"a wide map", 80, 20, 7, false},
      {"a tall map", 20, 60, 9, false},
      {"the demo's map, of a fractional fit", 23, 17, 26, false},
      {"a large map, larger than the opening room at a pixel a hex", 700, 500, 1, false},
      {"a map larger than the screen at a pixel a hex", 1000, 900, 1, true},
  };
  constexpr int kCornerKinds[] = {2, 3, 4, 6};
  const int16_t view_columns = ed_view_columns, view_rows = ed_view_rows;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlainMap(c.max_x, c.max_y);
    const std::pair<int, int> corners[] = {{0, 0}, {c.max_x - 1, 0}, {0, c.max_y - 1}, {c.max_x - 1, c.max_y - 1}};
    for (int k = 0; k < 4; ++k) ed_terrain_map(corners[k].first, corners[k].second, 0) = static_cast<uint8_t>(kCornerKinds[k]);
    JumpMapWindow& window = Open();
    EXPECT_EQ(window.PixelsPerHex(), c.cell);
    EXPECT_EQ(window.Picture2->Width(), c.cell * c.max_x);
    EXPECT_EQ(window.Picture2->Height(), c.cell * c.max_y);
    EXPECT_EQ(window.HScroll1->Visible(), c.scrolls);
    EXPECT_EQ(window.VScroll1->Visible(), c.scrolls);
    if (!c.scrolls) {
      EXPECT_EQ(window.ScaleWidth(), c.cell * c.max_x);
      EXPECT_EQ(window.ScaleHeight(), c.cell * c.max_y);
    }
    for (int k = 0; k < 4; ++k) {
      const auto [x, y] = corners[k];
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      // A map that scrolls is scrolled to the corner first.
      if (window.HScroll1->Visible()) window.HScroll1->SetValue(x == 0 ? 0 : window.HScroll1->Max());
      if (window.VScroll1->Visible()) window.VScroll1->SetValue(y == 0 ? 0 : window.VScroll1->Max());
      // Every hex the viewport shows has its colour in the middle of its block on the screen, the corner
      // its own; the view box is drawn over the hexes at the main view's corners only.
      DoEvents();
      const Screenshot screen = GrabScreen(*window.Picture1);
      const int left = window.HScroll1->Value(), top = window.VScroll1->Value();
      int shown = 0, wrong = 0;
      for (int py = c.cell / 2 - top % c.cell; py < screen.height; py += c.cell)
        for (int px = c.cell / 2 - left % c.cell; px < screen.width; px += c.cell) {
          if (px < 0 || py < 0) continue;
          const int hx = (px + left) / c.cell, hy = (py + top) / c.cell;
          if (std::abs(hx - ed_view_left) <= 1 && std::abs(hy - ed_view_top) <= 1) continue;
          ++shown;
          const int kind = (hx == x && hy == y) ? kCornerKinds[k] : ed_terrain_map(hx, hy, 0);
          wrong += screen.Pixel(px, py) != KindColour(kind) ? 1 : 0;
        }
      EXPECT_EQ(wrong, 0) << "of " << shown;
      if (!c.scrolls) {
        EXPECT_GE(shown, c.max_x * c.max_y - 9) << "every hex";
      }
      // A main view of one hex: a click makes the hex clicked its first, up to the map's last.
      ed_view_columns = ed_view_rows = 0;
      UpdateScrollLimits();
      ClickOn(*window.Picture2, vbLeftButton, static_cast<float>(c.cell * x + c.cell - 1),
              static_cast<float>(c.cell * y + c.cell - 1));
      EXPECT_EQ(ed_view_left, std::max(x, 1));
      EXPECT_EQ(ed_view_top, std::max(y, 1));
    }
  }
  // The main view as its window lays it out again.
  ed_view_columns = view_columns;
  ed_view_rows = view_rows;
  UpdateScrollLimits();
}

// "Cities" blackens city hexes and shows road hexes in their colour; "Roads" goes back. The choice
// outlives the window, so the picture saved after closing it has black cities.
TEST_F(JumpMapTest, TheTerrainMenuChoosesWhichHexesAreBlack) {
  PutTile(27, 24, kRoadTile);
  PutTile(28, 25, kCityTile);
  JumpMapWindow& window = Open();
  PickMenu(*window.mCities);
  EXPECT_EQ(InHex(window, 27, 24), KindColour(MapEditorFolder::TileKinds()[kRoadTile]));
  EXPECT_EQ(InHex(window, 28, 25), 0);
  EXPECT_TRUE(window.mCities->Checked());
  PickMenu(*window.mRoads);
  EXPECT_EQ(InHex(window, 27, 24), 0);
  EXPECT_EQ(InHex(window, 28, 25), KindColour(kCity));

  PickMenu(*window.mCities);
  PickMenu(*Form1->StrategicHide);
  EXPECT_FALSE(Form5.Loaded());
  map_path = folder_ / "cities.map";
  ASSERT_TRUE(Form1->SaveMap());
  Surface saved;
  ASSERT_TRUE(saved.Load(folder_ / "cities.bmp"));
  EXPECT_EQ(saved.GetPixel(28, 25), 0);
  EXPECT_EQ(saved.GetPixel(27, 24), KindColour(MapEditorFolder::TileKinds()[kRoadTile]));
}

// "Show" opens the window with the main view outlined in the view box colour; C in the jump map turns
// the box white, C again black.
TEST_F(JumpMapTest, TheViewBoxOutlinesTheMainViewAndCTogglesItsColour) {
  PlainMap(120, 90);
  Form1->HScroll1->SetValue(10);
  Form1->VScroll1->SetValue(20);
  PickMenu(*Form1->StrategicShow);
  JumpMapWindow& window = *Form5;
  ASSERT_TRUE(window.Visible());
  const int right = ed_view_left + ed_view_columns, bottom = ed_view_top + ed_view_rows;
  ASSERT_LT(right, 120);
  ASSERT_LT(bottom, 90);
  EXPECT_EQ(InHex(window, 10, 20, 0, 0), 0);
  EXPECT_EQ(InHex(window, right, bottom, 0, 0), 0);
  EXPECT_EQ(InHex(window, 11, 21), KindColour(1)) << "the box is outlined, not filled";
  SendKey(window, vbKeyA + ('C' - 'A'));
  EXPECT_EQ(view_box_colour, kWhite);
  EXPECT_EQ(InHex(window, 10, 20, 0, 0), kWhite);
  SendKey(window, vbKeyA + ('C' - 'A'));
  EXPECT_EQ(view_box_colour, 0);
  // The background keeps no box, and the map's picture the save writes is the map alone.
  const int cell = window.PixelsPerHex();
  EXPECT_EQ(window.Picture2->PictureSurface().GetPixel(10 * cell, 20 * cell), KindColour(1));
  EXPECT_EQ(window.map_picture.GetPixel(10, 20), KindColour(1));
}

// A click centres the main view on the hex drawn under it, within the main scroll bars' range: near the
// top left it stops at column and row 1, near the bottom right at the bars' maxima.
TEST_F(JumpMapTest, AClickMovesTheMainView) {
  PlainMap(120, 90);
  JumpMapWindow& window = Open();
  const int cell = window.PixelsPerHex();
  const struct Case {
    int x, y;  // the hex clicked, in the last pixel of its block
    int left, top;
  } cases[] = {
      {3, 2, 1, 1},
      {60, 45, 60 - ed_view_columns / 2, 45 - ed_view_rows / 2},
      {119, 89, Form1->HScroll1->Max(), Form1->VScroll1->Max()},
  };
  for (const Case& c : cases) {
    ClickOn(*window.Picture2, vbLeftButton, static_cast<float>(cell * c.x + cell - 1), static_cast<float>(cell * c.y + cell - 1));
    EXPECT_EQ(ed_view_left, c.left) << c.x;
    EXPECT_EQ(ed_view_top, c.top) << c.y;
    EXPECT_EQ(Form1->HScroll1->Value(), c.left);
    EXPECT_EQ(Form1->VScroll1->Value(), c.top);
    EXPECT_EQ(scroll_redraw_off, 0);
    EXPECT_EQ(InHex(window, c.left, c.top, 0, 0), view_box_colour);
  }
  // With 16 visible columns and 13 rows, the click on hex (3, 2) gives the first hex (1, 1).
  ed_view_columns = 16;
  ed_view_rows = 13;
  ClickOn(*window.Picture2, vbRightButton, static_cast<float>(3 * cell), static_cast<float>(2 * cell));
  EXPECT_EQ(ed_view_left, 1);
  EXPECT_EQ(ed_view_top, 1);
}

// Opening the jump map and its overlays reads the objectives and changes nothing of the map: an
// objective kind on a hex without controller (an imported victory hex) stays.
TEST_F(JumpMapTest, OpeningAndOverlaysChangeNoGrid) {
  ed_control_map(3, 4, 1) = 2;  // no controller
  ed_control_map(5, 6, 0) = 1;
  ed_control_map(5, 6, 1) = 1;
  const EditorGrids before = CaptureEditorGrids();
  JumpMapWindow& window = Open();
  PickMenu(*window.show_objectives);
  PickMenu(*window.showcountry);
  SelectListItem(*window.List1, 0);
  EXPECT_EQ(ChangedCells(before), std::vector<std::string>{});
}

// "Objectives" draws each objective's controller flag over the land and water picture, made in memory
// when the open map has no picture of its own: no file is written, and the file last chosen is kept.
// Nations the set does not have get the crossed blank flag.
TEST_F(JumpMapTest, ObjectivesShowTheControllersFlags) {
  PlainMap(120, 90);  // the objectives lie beyond the view box
  chosen_file_path.clear();
  map_path.clear();
  ed_terrain_map(63, 53, 0) = 0;  // sea
  ed_control_map(65, 56, 0) = 1;
  ed_control_map(65, 56, 1) = 2;
  ed_control_map(72, 70, 0) = 2;
  ed_control_map(72, 70, 1) = 1;
  ed_control_map(85, 56, 0) = 9;  // no nation of the set
  ed_control_map(85, 56, 1) = 2;
  JumpMapWindow& window = Open();
  PickMenu(*window.show_objectives);
  // The flags stand at their hexes' corners on the picture at its scale.
  EXPECT_EQ(InHex(window, 63, 53), 0xFFFFC0) << "sea";
  EXPECT_EQ(InHex(window, 62, 54), kWhite) << "land";
  EXPECT_EQ(InHex(window, 65, 56, 8, 5), MapEditorFolder::FlagColour(1, 0)) << "primary: the large flag, 16 x 11";
  EXPECT_EQ(InHex(window, 65, 56, 16, 5), kWhite) << "the flag ends at 16 pixels";
  EXPECT_EQ(InHex(window, 72, 70, 8, 5), MapEditorFolder::FlagColour(2, 1)) << "secondary: the medium flag";
  EXPECT_EQ(InHex(window, 72, 70, 8, 10), kWhite) << "the medium flag ends at 10 pixels";
  EXPECT_EQ(InHex(window, 85, 56, 0, 0), vbRed) << "the crossed blank flag";
  EXPECT_TRUE(chosen_file_path.empty());
  EXPECT_FALSE(FileExists(folder_ / "newmap.bmp"));
  EXPECT_EQ(InHex(window, ed_view_left, ed_view_top, 0, 0), view_box_colour) << "the view box over the flags";

  // A country shows only the objectives it owns at home.
  ed_original_owner(72, 70) = 2;
  PickMenu(*window.showcountry);
  EXPECT_TRUE(window.List1->Visible());
  ASSERT_EQ(window.List1->List(0), "Alvora");  // nation 2, sorted first
  SelectListItem(*window.List1, 0);
  EXPECT_EQ(JumpMapWindow::chosen_nation, 2);
  EXPECT_FALSE(window.List1->Visible());
  EXPECT_EQ(InHex(window, 72, 70, 17, 10), MapEditorFolder::FlagColour(2, 1)) << "the medium flag at 18 x 11";
  EXPECT_EQ(InHex(window, 65, 56, 8, 5), kWhite) << "Belmark's objective is not Alvora's";
}

// A map that has been saved shows its own picture under the flags.
TEST_F(JumpMapTest, ASavedMapsPictureLiesUnderTheFlags) {
  PlainMap(120, 90);  // the hexes looked at lie beyond the view box
  PutTile(64, 55, kRoadTile);
  map_path = folder_ / "saved.map";
  ASSERT_TRUE(Form1->SaveMap());
  ed_control_map(70, 70, 0) = 1;
  ed_control_map(70, 70, 1) = 2;
  JumpMapWindow& window = Open();
  PickMenu(*window.show_objectives);
  EXPECT_EQ(InHex(window, 64, 55), 0);
  EXPECT_EQ(InHex(window, 61, 61), KindColour(1));
  EXPECT_EQ(InHex(window, 70, 70, 8, 5), MapEditorFolder::FlagColour(1, 0));
}
