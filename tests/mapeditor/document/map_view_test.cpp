// The map view: every layer of a hex where its picture says it goes, the copy to the screen, the
// display switches, the scroll bars' one-step shifts and full redraws, centring, and the view and
// buffer following the map and the window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/grid_dimensions_window.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_drawing.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/support/map_editor_folder.h"

namespace {

using Folder = MapEditorFolder;

class MapViewTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(5);
    folder_.WriteViewPictures();
    Form1->Show();
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  // A new map of the given highest indexes, hex (x, y) holding tile (x + 3y) mod 32, so that every
  // hex of a small stretch shows a colour of its own.
  static void NewMap(int max_x, int max_y) {
    ed_map_max_x = static_cast<int16_t>(max_x);
    ed_map_max_y = static_cast<int16_t>(max_y);
    map_path = GamePath("\\newmap.map");
    CreateNewMap();
    for (int x = 0; x <= max_x; ++x)
      for (int y = 0; y <= max_y; ++y) ed_tile_map(x, y) = static_cast<int16_t>((x + 3 * y) % 32);
  }
  static int TileAt(int x, int y) { return ed_tile_map(x, y); }
  // A pixel of hex (x, y)'s cell in the back buffer.
  static int32_t BufferPixel(int x, int y, int dx, int dy) {
    return ed_buffer_dc.GetPixel(ed_hex_pixel(x, y, 0) - ed_column_step * (ed_view_left - 1) + dx,
                                 ed_hex_pixel(x, y, 1) - ed_row_step * (ed_view_top - 1) + dy);
  }
  // A pixel of the map picture.
  static int32_t PicturePixel(int x, int y) { return Form1->Picture1->Image().GetPixel(x, y); }

  Folder folder_;
};

// Each layer is cut in with its mask and painted with its picture at its own place in the cell:
// (30, 25) the tile, (20, 0) the outline, (22, 32) a flag, (27, 32) the small flag, (5, 15) a marker
// frame, (8d + 2, 44) the road and (8d + 2, 4) the railway toward side d.
TEST_F(MapViewTest, EachLayerIsDrawnWhereItsPictureSaysWithinTheCell) {
  NewMap(10, 10);
  const int tile = TileAt(4, 4);
  const struct Case {
    const char* layer;
    std::function<void()> set;
    int dx, dy;
    int32_t colour;
  } cases[] = {
      {"tile", [] {}, 30, 25, Folder::TileColour(tile)},
      {"no outline while outlines are off", [] {}, 20, 0, Folder::TileColour(tile)},
      {"outline", [] { ed_hex_outlines_on = -1; }, 20, 0, Folder::kOutlineColour},
      {"small flag of road control", [] { ed_control_map(4, 4, 0) = 1; }, 27, 32, Folder::FlagColour(1, 2)},
      {"no small flag without road control",
       [] {
         ed_control_map(4, 4, 0) = 1;
         show_road_control = 0;
       },
       27, 32, Folder::TileColour(tile)},
      {"secondary objective's flag",
       [] {
         ed_control_map(4, 4, 0) = 2;
         ed_control_map(4, 4, 1) = 1;
       },
       22, 32, Folder::FlagColour(2, 1)},
      {"primary objective's flag",
       [] {
         ed_control_map(4, 4, 0) = 1;
         ed_control_map(4, 4, 1) = 2;
       },
       22, 32, Folder::FlagColour(1, 0)},
      {"primary objective's frame",
       [] {
         ed_control_map(4, 4, 0) = 1;
         ed_control_map(4, 4, 1) = 2;
       },
       5, 15, Folder::MarkerColour(5)},
      {"oil resource's frame",
       [] {
         ed_control_map(4, 4, 0) = 2;
         ed_control_map(4, 4, 1) = 3;
       },
       5, 15, Folder::MarkerColour(8)},
      {"deployment flag instead of control",
       [] {
         edit_mode = 1;
         ed_control_map(4, 4, 0) = 1;
         ed_control_map(4, 4, 1) = 2;
         ed_deployment_nation(4, 4) = 2;
       },
       22, 32, Folder::FlagColour(2, 1)},
      {"no road before a side piece is chosen", [] { ed_terrain_map(4, 4, 3) = 1; }, 26, 44, Folder::TileColour(tile)},
      {"road while the side tool is armed",
       [] {
         ed_terrain_map(4, 4, 3) = 1;
         side_mode = 2;
       },
       26, 44, Folder::kRoadColour},
      {"railway at once", [] { ed_terrain_map(4, 4, 5) = 2; }, 42, 4, Folder::kRailColour},
      {"highlighted tile", [tile] { highlight_tile = static_cast<int16_t>(tile); }, 5, 15, Folder::MarkerColour(7)},
      {"elevation of the typed level",
       [] {
         elevation_mode_on = -1;
         elevation_value = 2;
         ed_elevation_map(4, 4) = 129;
       },
       5, 15, Folder::MarkerColour(7)},
      {"copy rectangle",
       [] {
         copy_left = copy_top = 3;
         copy_right = copy_bottom = 5;
       },
       5, 15, Folder::MarkerColour(7)},
      {"grid line",
       [] {
         grid_on = -1;
         grid_width = grid_height = 4;
       },
       5, 15, Folder::MarkerColour(7)},
  };
  for (const Case& c : cases) {
    ResetEditingState();
    highlight_tile = -1;
    show_road_control = -1;
    ed_control_map.Redim(ed_map_max_x, ed_map_max_y, 1);
    ed_deployment_nation.Redim(ed_map_max_x, ed_map_max_y);
    for (int side = 1; side <= 6; ++side) ed_terrain_map(4, 4, side) = 0;
    ed_elevation_map(4, 4) = 127;
    c.set();
    Form1->RedrawBuffers();
    EXPECT_EQ(BufferPixel(4, 4, c.dx, c.dy), c.colour) << c.layer;
  }
  ResetEditingState();
}

// The picture shows the buffer from one column and one row in: with the view at (1, 1), hex (1, 1)
// lies at the picture's top left and only the right-hand point of hex (0, 0) shows at its left edge.
TEST_F(MapViewTest, ThePictureShowsTheBufferFromTheFirstVisibleHex) {
  NewMap(20, 20);
  ASSERT_EQ(ed_view_left, 1);
  Form1->RedrawBuffers();
  EXPECT_EQ(ed_buffer_dc.GetPixel(30, 50), Folder::TileColour(TileAt(0, 0)));
  EXPECT_EQ(PicturePixel(30, 25), Folder::TileColour(TileAt(1, 1)));
  EXPECT_EQ(PicturePixel(45 + 30, 25 + 25), Folder::TileColour(TileAt(2, 1)));
  EXPECT_EQ(PicturePixel(2 * 45 + 30, 50 + 25), Folder::TileColour(TileAt(3, 2)));
}

// A hex whose tile is off the sheet (a map made with a larger one) shows black within its shape,
// whatever the sheet's picture holds below its last whole row of tiles; its neighbours show theirs.
TEST_F(MapViewTest, AHexOfATileOffTheSheetShowsBlack) {
  folder_.WriteSheet(16, 3, 60, 40);  // 120 pixels high: two whole rows of 50, tiles 0 to 31
  Unload(Form2);
  Form2->Show();
  ASSERT_EQ(max_tile, 31);
  NewMap(10, 10);
  const std::pair<int, int> off_sheet[] = {{4, 4}, {5, 4}, {4, 5}};
  ed_tile_map(4, 4) = 32;
  ed_tile_map(5, 4) = -1;
  ed_tile_map(4, 5) = 9999;
  Form1->RedrawBuffers();
  for (const auto& [x, y] : off_sheet) {
    EXPECT_EQ(BufferPixel(x, y, 30, 5), 0) << x << ", " << y;
    EXPECT_EQ(BufferPixel(x, y, 30, 25), 0) << x << ", " << y;
  }
  EXPECT_EQ(BufferPixel(3, 4, 30, 5), Folder::TileColour(TileAt(3, 4)));
}

// The marker goes straight onto the picture at the hex's place, and the next copy of the buffer
// removes it.
TEST_F(MapViewTest, TheBlueMarkerLastsUntilTheNextRedraw) {
  NewMap(20, 20);
  Form1->RedrawBuffers();
  Form1->BlueHex(3, 2);
  EXPECT_EQ(PicturePixel(2 * 45 + 5, 50 + 15), Folder::MarkerColour(7));
  Form1->RedrawBuffers();
  EXPECT_NE(PicturePixel(2 * 45 + 5, 50 + 15), Folder::MarkerColour(7));
}

// The selected hex alone is drawn again: its neighbours keep what the buffer held.
TEST_F(MapViewTest, RedrawHexDrawsTheSelectedHexAlone) {
  NewMap(20, 20);
  Form1->RedrawBuffers();
  ed_tile_map(3, 2) = 30;
  ed_tile_map(4, 2) = 31;
  sel_x = 3;
  sel_y = 2;
  Form1->RedrawHex();
  EXPECT_EQ(BufferPixel(3, 2, 30, 25), Folder::TileColour(30));
  EXPECT_EQ(BufferPixel(4, 2, 30, 25), Folder::TileColour((4 + 6) % 32));
  EXPECT_EQ(PicturePixel(2 * 45 + 30, 50 + 25), Folder::TileColour(30));
}

TEST_F(MapViewTest, GridMarksFollowTheDimensionsAtTheNextFullRedraw) {
  NewMap(40, 40);
  PickMenu(*Form1->mGrid);
  EXPECT_TRUE(Form1->mGrid->Checked());
  OnModalShown([](Form& form) {
    auto& dialog = dynamic_cast<GridDimensionsWindow&>(form);
    EXPECT_EQ(dialog.Text1->Text(), "15");
    dialog.Text1->SetText("2.5");
    dialog.Text2->SetText("0");
    ClickControl(*dialog.Command1);
  });
  PickMenu(*Form1->mGridSet);
  EXPECT_EQ(grid_width, 2);  // halves go to the even neighbour
  EXPECT_EQ(grid_height, 1);  // no spacing below 1: every row would divide by nothing
  grid_height = 15;
  Form1->RedrawBuffers();
  EXPECT_EQ(BufferPixel(2, 3, 5, 15), Folder::MarkerColour(7));
  EXPECT_NE(BufferPixel(3, 3, 5, 15), Folder::MarkerColour(7));
  // Cancel switches the grid off, without a redraw.
  OnModalShown([](Form& form) { ClickControl(*dynamic_cast<GridDimensionsWindow&>(form).Command2); });
  PickMenu(*Form1->mGridSet);
  EXPECT_EQ(grid_on, 0);
  EXPECT_FALSE(Form1->mGrid->Checked());
  EXPECT_EQ(BufferPixel(2, 3, 5, 15), Folder::MarkerColour(7));
}

TEST_F(MapViewTest, TheOutlinesSwitchRedrawsAndSaysItsState) {
  NewMap(10, 10);
  PickMenu(*Form1->mHexSides);
  EXPECT_EQ(Form1->mHexSides->Caption(), "Hex Outlines ON");
  EXPECT_TRUE(Form1->mHexSides->Checked());
  EXPECT_EQ(BufferPixel(4, 4, 20, 0), Folder::kOutlineColour);
  PickMenu(*Form1->mHexSides);
  EXPECT_EQ(Form1->mHexSides->Caption(), "Hex Outlines OFF");
  EXPECT_FALSE(Form1->mHexSides->Checked());
  EXPECT_EQ(BufferPixel(4, 4, 20, 0), Folder::TileColour(TileAt(4, 4)));
}

// One step of a bar shifts the buffer by one column or row and draws only the hexes that come in; a
// longer move redraws all. Either way the view shows the hexes of its new origin.
TEST_F(MapViewTest, ScrollBarsShiftOneStepAndRedrawLongerMoves) {
  NewMap(60, 60);
  Form1->HScroll1->SetValue(5);
  Form1->VScroll1->SetValue(5);
  ASSERT_EQ(ed_view_left, 5);
  const int32_t before = ed_buffer_dc.GetPixel(200, 200);
  // A hex that leaves the view is no longer drawn, so a full redraw would not put it back: only the
  // shift can bring it into the buffer's margin.
  ed_tile_map(6, 8) = 31;  // changed in the grid but not drawn
  Form1->HScroll1->SetValue(6);
  EXPECT_EQ(ed_view_left, 6);
  EXPECT_EQ(ed_buffer_dc.GetPixel(200 - 45, 200), before);
  EXPECT_NE(BufferPixel(6, 8, 30, 25), Folder::TileColour(31));
  const int last = ed_view_left + ed_view_columns + 1;
  EXPECT_EQ(BufferPixel(last, 8, 30, 25), Folder::TileColour(TileAt(last, 8)));
  // Down one row: shifted by exactly one row step, the row that comes in drawn.
  const int32_t above = ed_buffer_dc.GetPixel(300, 300);
  Form1->VScroll1->SetValue(6);
  EXPECT_EQ(ed_buffer_dc.GetPixel(300, 300 - 50), above);
  const int bottom = ed_view_top + ed_view_rows + 1;
  EXPECT_EQ(BufferPixel(8, bottom, 30, 25), Folder::TileColour(TileAt(8, bottom)));
  // Two columns at once redraw everything, the hex changed before included.
  Form1->HScroll1->SetValue(4);
  EXPECT_EQ(BufferPixel(6, 8, 30, 25), Folder::TileColour(31));
  EXPECT_EQ(PicturePixel(30, 50), Folder::TileColour(TileAt(4, 6)));
}

TEST_F(MapViewTest, AStepRightAtTheMapsEdgeDrawsItsLastColumnInItsNewPlace) {
  NewMap(ed_view_columns + 2, 20);
  Form1->HScroll1->SetValue(1);
  Form1->HScroll1->SetValue(2);
  ASSERT_EQ(Form1->HScroll1->Max(), 2);
  EXPECT_EQ(BufferPixel(ed_map_max_x, 3, 30, 25), Folder::TileColour(TileAt(ed_map_max_x, 3)));
}

// A hex within a quarter of the view from its centre leaves the view where it is; a farther one comes
// to the centre, as far as the bars allow; nothing is redrawn.
TEST_F(MapViewTest, CentringMovesTheViewOnlyForHexesAwayFromTheCentre) {
  NewMap(100, 100);
  Form1->HScroll1->SetValue(10);
  Form1->VScroll1->SetValue(10);
  const int centre_x = 10 + ed_view_columns / 2, centre_y = 10 + ed_view_rows / 2;
  Form1->Center_Hex(static_cast<int16_t>(centre_x + ed_view_columns / 4), static_cast<int16_t>(centre_y));
  EXPECT_EQ(ed_view_left, 10);
  EXPECT_EQ(ed_view_top, 10);
  Form1->Center_Hex(static_cast<int16_t>(centre_x + 6 + ed_view_columns / 4), static_cast<int16_t>(centre_y + 9));
  EXPECT_EQ(ed_view_left, centre_x + 6 + ed_view_columns / 4 - ed_view_columns / 2);
  EXPECT_EQ(ed_view_top, centre_y + 9 - ed_view_rows / 2);
  EXPECT_EQ(Form1->HScroll1->Value(), ed_view_left);
  Form1->Center_Hex(100, 100);
  EXPECT_EQ(ed_view_left, Form1->HScroll1->Max());
  EXPECT_EQ(ed_view_top, Form1->VScroll1->Max());
}

// The bars follow the map: a map smaller than the view does not scroll, and the view starts at its
// first column and row, all of which it shows.
TEST_F(MapViewTest, ScrollLimitsFollowASmallerMap) {
  NewMap(100, 100);
  Form1->HScroll1->SetValue(50);
  NewMap(4, 3);
  EXPECT_EQ(scroll_max_col, 0);
  EXPECT_EQ(scroll_max_row, 0);
  EXPECT_EQ(Form1->HScroll1->Max(), 0);
  EXPECT_EQ(Form1->HScroll1->Value(), 0);
  EXPECT_EQ(ed_view_left, 0);
  Form1->RedrawBuffers();
  EXPECT_EQ(PicturePixel(30, 25 + 25), Folder::TileColour(TileAt(0, 0)));
}

// Laid out anew when maximised: the view is cut to whole hexes of the window, the back buffer follows
// it, and every hex of the larger view is drawn.
TEST_F(MapViewTest, AMaximisedWindowEnlargesTheViewAndItsBuffer) {
  NewMap(100, 100);
  const int columns_before = ed_view_columns;
  // In the normal state the layout stays.
  Form1->SetWindowState(vbNormal);
  Form1->Move(0, 0, 500 * kTwipsPerPixel, 400 * kTwipsPerPixel);
  EXPECT_EQ(ed_view_columns, columns_before);
  Form1->SetWindowState(vbMaximized);
  Form1->Move(0, 0, 1400 * kTwipsPerPixel, 1000 * kTwipsPerPixel);
  ASSERT_GT(ed_view_columns, columns_before);
  EXPECT_EQ(ed_view_left, 1);
  EXPECT_EQ(ed_view_top, 1);
  EXPECT_EQ(Form1->HScroll1->LargeChange(), 10);
  EXPECT_EQ(Form1->HScroll1->Max(), 100 - ed_view_columns);
  EXPECT_EQ(ed_buffer_width, 45 * (ed_view_columns + 2) + 60);
  EXPECT_EQ(ed_buffer_dc.Width(), ed_buffer_width);
  const int x = ed_view_columns, y = ed_view_rows;
  EXPECT_EQ(PicturePixel(45 * (x - 1) + 30, 50 * (y - 1) + 25 + (x % 2 == 0 ? 25 : 0)),
            Folder::TileColour(TileAt(x, y)));
  // A map smaller than the larger view starts at its first column, the bars at 0.
  NewMap(5, 5);
  Form1->Move(0, 0, 1500 * kTwipsPerPixel, 1000 * kTwipsPerPixel);
  EXPECT_EQ(ed_view_left, 0);
  EXPECT_EQ(Form1->HScroll1->Max(), 0);
}

}  // namespace
