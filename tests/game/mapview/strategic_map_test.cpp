// The strategic map picture on a small map: the pixels per hex, the objective flags, the flag overlays and
// the unit marks of every display filter, each read at the pixel where it belongs.

#include "game/mapview/strategic_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_marks.h"
#include "game/mapview/strategic_view_window.h"
#include "game/purchase/purchase_lists.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/demo_files.h"
#include "tests/support/drawing_sheets.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace drawing_sheets;
using namespace UnitField;

constexpr int32_t kGround = RGB(90, 90, 90);
constexpr int32_t kBlack = RGB(0, 0, 0);
constexpr int kAir = 5, kNaval = 6, kWheeled = 1;

// A map of 61 x 41 hexes (highest column 60, row 40) with its one-pixel-per-hex strategic picture, plain
// grey, in the scenario folder; nations 1 and 3 on side 1 (to move, nation 1 current), nation 2 on side 2
// at war with them; turn 1; the main map window loaded on it with the plain-colour sheets.
class StrategicMapPicture : public testing::Test {
 protected:
  void SetUp() override {
    kept_names_ = terrain_names;
    ResetTestHooks();
    LoadDrawingSheets();
    LoadTinyFlags();
    MakeMap(61, 41);
    map_markers.Redim(2, 0);
    move_mode_uses_fuel.Redim(9);
    move_mode_uses_fuel(kWheeled) = 1;
    std::filesystem::create_directories(folder_ / "scenario");
    Surface picture(61, 41);
    picture.Clear(kGround);
    ASSERT_TRUE(picture.SaveBmp(folder_ / "scenario/strat.bmp"));
    CopyDemoFiles(folder_.Path(), {"dvtlabel.txt"});
    scenario_folder = "\\scenario\\";
    strategic_map_file = "strat.bmp";
    map_file.clear();
    current_side = 1;
    current_nation = 1;
    turn = 1;
    display_filter = 0;
    Form1->LoadStrategicMap();
    ASSERT_TRUE(ShownBoxes().empty());
  }
  void TearDown() override {
    Form1.Unload();
    strategic_view_open = 0;
    strategic_view_width = strategic_view_height = 0;
    ResetTestHooks();
    CloseAllFiles();
    DeleteInterfaceBitmaps();
    DeleteBackBuffers();
    EraseAllGameTables();
    map_markers.Erase();
    move_mode_uses_fuel.Erase();
    terrain_names = kept_names_;
    display_filter = 0;
    new_unit_pending = free_purchase = 0;
    current_side = current_nation = turn = cur_unit = 0;
    unit_count = objective_count = 0;
    strategic_map_file.clear();
    ForgetStrategicPicture();
  }

  // The world of `columns` x `rows` hexes with its grids, and the sides and nations above.
  static void MakeMap(int columns, int rows) {
    MakeSmallWorld(columns, rows, {}, 3, 2);
    NationRecord.side(2) = 2;
    NationRecord.home_code.Redim(nation_count);
    for (int n = 1; n <= nation_count; ++n) NationRecord.home_code(n) = static_cast<int16_t>(n);
    SetAtWar(1, 2);
    SetAtWar(3, 2);
    drawing_sheets::SizeDrawnGrids();
    BuildHexPixelTable();
  }
  // Adds a unit standing on the map at (x, y) and returns its number.
  static int AddUnit(int x, int y, int owner, const std::vector<std::pair<int, int>>& fields = {}) {
    const int u = unit_count + 1;
    unit_count = static_cast<int16_t>(u);
    unit_table.RedimPreserve(u, unit_field_max);
    unit_equipment.RedimPreserve(kEquipmentWordMax, u);
    SetUnitFields(u, {{mapx, x}, {mapy, y}, {nation, owner}, {UnitField::side, NationRecord.side(owner)},
                      {strength, 5}, {full_strength, 8}, {status, 0}, {EnterTurn, 0}, {move_mode, kWheeled},
                      {ammo, 5}, {fuel, 5}});
    for (const auto& [field, value] : fields) unit_table(u, field) = static_cast<int16_t>(value);
    unit_equipment(23, u) = static_cast<int16_t>(u);
    return u;
  }
  static void See(int x, int y, int value = 1) { recon_map(1, x, y) = static_cast<uint8_t>(value); }
  static int32_t Pixel(int x, int y) { return Form1->Picture2->Image().GetPixel(x, y); }
  // True when a unit mark of nation n has its top-left corner at (x, y).
  static bool MarkedAt(int x, int y, int n) { return Pixel(x + 4, y + 4) == TinyFlag(n) && Pixel(x + 8, y + 8) == TinyFlag(n); }
  static bool PlainAt(int x, int y) { return Pixel(x + 4, y + 4) == kGround; }
  static void Redraw(int filter) {
    display_filter = static_cast<int16_t>(filter);
    Form1->ZoomMap();
  }

  TempGameFolder folder_;
  VbTable<std::string> kept_names_;
};

// One pixel per hex on 61 x 41 pixels: steps of 61/60 and 41/40, so the half-cell offset of a marker
// point is 0 and the far hexes land one pixel further on.
TEST_F(StrategicMapPicture, AOnePixelPerHexPictureGivesStepsJustAboveOne) {
  EXPECT_FLOAT_EQ(zoom_column_step, 61.0f / 60.0f);
  EXPECT_FLOAT_EQ(zoom_row_step, 41.0f / 40.0f);
  EXPECT_EQ(Form1->Picture2->ScaleWidth(), 61);
  EXPECT_EQ(Form1->Picture2->ScaleHeight(), 41);
  int32_t px = 0, py = 0;
  ZoomMarkerPoint(12, 7, px, py);
  EXPECT_EQ(px, 12);
  EXPECT_EQ(py, 7);
  ZoomMarkerPoint(59, 39, px, py);
  EXPECT_EQ(px, 60);
  EXPECT_EQ(py, 40);
  EXPECT_EQ(Pixel(30, 20), kGround);
}

// A map of one column or one row still gets finite steps: the picture's whole width or height.
TEST_F(StrategicMapPicture, AMapOfOneColumnOrRowDividesByOne) {
  const int16_t columns = map_max_x, rows = map_max_y;
  map_max_x = map_max_y = 0;
  Form1->LoadStrategicMap();
  EXPECT_FLOAT_EQ(zoom_column_step, 61.0f);
  EXPECT_FLOAT_EQ(zoom_row_step, 41.0f);
  map_max_x = columns;
  map_max_y = rows;
}

// The colour of hex (x, y) on the test's pictures: each hex of a map up to 1024 hexes across and down
// its own, none black or white (the view's frame).
int32_t HexColour(int x, int y) { return RGB(x & 0xFF, y & 0xFF, 0x80 | (x >> 8) << 2 | (y >> 8)); }

// A picture of `width` x `height` pixels of a map of `columns` x `rows` hexes, each hex's part of it in
// the hex's colour.
Surface PictureOfHexes(int width, int height, int columns, int rows) {
  Surface picture(width, height);
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) picture.SetPixel(px, py, HexColour(px * columns / width, py * rows / height));
  return picture;
}

// The strategic view of maps of every shape, and of a picture of a fractional scale, as it opens: the
// whole map at as many whole pixels a hex as fit its opening room (312 x 206 pixels, its menu bar
// included), the window fitted round the picture with no band beside or below it, every hex's colour in
// its own block on the screen, and scroll bars only for a map that does not fit the screen (the tests'
// own, 800 x 800) even at a pixel a hex. Pointing at each corner hex names it, and a click on it brings the main view (a single
// hex) to it.
TEST_F(StrategicMapPicture, TheViewShowsEveryHexOfEachMapAndFindsItsCorners) {
  const struct Case {
    const char* what;
    int columns, rows;                  // hexes on the picture (the map's highest column and row)
    int picture_width, picture_height;  // the picture given
    int cell;                           // pixels a hex expected
    bool scrolls;
  } cases[] = {
      {"a square map", 40, 40, 40, 40, 4, false},
      {"a wide map", 80, 20, 80, 20, 3, false},
      {"a tall map", 20, 60, 20, 60, 3, false},
      {"a large map, larger than the opening room at a pixel a hex", 400, 300, 400, 300, 1, false},
      {"a map larger than the screen at a pixel a hex", 1000, 900, 1000, 900, 1, true},
      {"a picture of 2.5 pixels a hex", 120, 90, 300, 225, 2, false},
  };
  const char* const corner_names[] = {"north-west", "north-east", "south-west", "south-east"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeMap(c.columns + 1, c.rows + 1);
    terrain_names.Redim(4);
    const std::pair<int, int> corners[] = {{0, 0}, {c.columns - 1, 0}, {0, c.rows - 1}, {c.columns - 1, c.rows - 1}};
    for (int k = 0; k < 4; ++k) {
      terrain_names(k + 1) = corner_names[k];
      terrain_map.Cell(corners[k].first, corners[k].second, 0) = static_cast<uint8_t>(k + 1);
    }
    ASSERT_TRUE(PictureOfHexes(c.picture_width, c.picture_height, c.columns, c.rows)
                    .SaveBmp(folder_ / "scenario/strat.bmp"));
    ForgetStrategicPicture();
    // A main view of one hex: a click makes the hex clicked its first, up to the map's last.
    Form1->Picture1->Move(Form1->Picture1->Left(), Form1->Picture1->Top(), 60, 60);
    SetViewSize(60, 60);
    SizeBackBuffers();
    scroll_hold = -1;
    Form1->HScroll1->SetMax(HorizontalScrollRange(0).max);
    Form1->VScroll1->SetMax(VerticalScrollRange(0).max);
    scroll_hold = 0;
    ASSERT_EQ(view_columns, 0);
    ASSERT_EQ(view_rows, 0);

    strategic_view_open = -1;
    Form18->Show();
    Form1->ZoomMap();
    StrategicViewWindow& view = *Form18;
    EXPECT_EQ(view.PixelsPerHex(), c.cell);
    EXPECT_EQ(Form1->Picture2->ScaleWidth(), c.cell * c.columns);
    EXPECT_EQ(Form1->Picture2->ScaleHeight(), c.cell * c.rows);
    EXPECT_EQ(view.HScroll1->Visible(), c.scrolls);
    EXPECT_EQ(view.VScroll1->Visible(), c.scrolls);
    if (!c.scrolls) {
      // The window as large as the picture: no band beside or below it.
      EXPECT_EQ(view.ScaleWidth(), c.cell * c.columns);
      EXPECT_EQ(view.ScaleHeight(), c.cell * c.rows);
    } else {
      EXPECT_EQ(view.HScroll1->Max(), c.columns - view.HScroll1->Width() / c.cell);
      EXPECT_EQ(view.VScroll1->Max(), c.rows - view.VScroll1->Height() / c.cell);
    }
    for (int k = 0; k < 4; ++k) {
      const auto [x, y] = corners[k];
      SCOPED_TRACE(corner_names[k]);
      // A map that scrolls is scrolled to the corner first.
      if (view.HScroll1->Visible()) view.HScroll1->SetValue(x == 0 ? 0 : view.HScroll1->Max());
      if (view.VScroll1->Visible()) view.VScroll1->SetValue(y == 0 ? 0 : view.VScroll1->Max());
      const int left = view.HScroll1->Value(), top = view.VScroll1->Value();
      // Every hex shown has its colour in the middle of its block on the screen, but those the main
      // view's frame is drawn over.
      DoEvents();
      const Screenshot shot = GrabScreen(view);
      const int menu = shot.height - view.ScaleHeight();
      const int shown_right = view.VScroll1->Visible() ? view.VScroll1->Left() : view.ScaleWidth();
      const int shown_bottom = view.HScroll1->Visible() ? view.HScroll1->Top() : view.ScaleHeight();
      int shown = 0, framed = 0, wrong = 0;
      for (int hy = top; hy < c.rows && (hy - top + 1) * c.cell <= shown_bottom; ++hy)
        for (int hx = left; hx < c.columns && (hx - left + 1) * c.cell <= shown_right; ++hx) {
          if (std::abs(hx - view_left) <= 1 && std::abs(hy - view_top) <= 1) {
            ++framed;
            continue;
          }
          ++shown;
          const int px = (hx - left) * c.cell + c.cell / 2, py = (hy - top) * c.cell + c.cell / 2 + menu;
          wrong += shot.Pixel(px, py) != HexColour(hx, hy) ? 1 : 0;
        }
      EXPECT_EQ(wrong, 0) << "of " << shown;
      if (!c.scrolls) {
        EXPECT_EQ(shown + framed, c.columns * c.rows) << "every hex";
      }
      // The corner hex at the last pixel of its block.
      const float px = static_cast<float>((x - left) * c.cell + c.cell - 1);
      const float py = static_cast<float>((y - top) * c.cell + c.cell - 1);
      MouseMoveOnForm(view, px, py);
      EXPECT_EQ(Form1->Label3->Caption(), corner_names[k]);
      ClickOnForm(view, vbLeftButton, px, py);
      EXPECT_EQ(view_left, x);
      EXPECT_EQ(view_top, y);
    }
    Form18.Unload();
    strategic_view_open = 0;
    strategic_view_width = strategic_view_height = 0;
  }
}

// A picture smaller than the map (less than a pixel per hex) still lets the view be clicked and pointed
// at: every pixel counts for a column and a row.
TEST_F(StrategicMapPicture, AClickOnAPictureSmallerThanTheMapFindsAHex) {
  Surface small(10, 8);
  small.Clear(kGround);
  ASSERT_TRUE(small.SaveBmp(folder_ / "scenario/strat.bmp"));
  ForgetStrategicPicture();
  Form1->LoadStrategicMap();
  terrain_names.Redim(1);
  terrain_names(1) = "Clear";
  terrain_map.Fill(1);
  strategic_view_open = -1;
  Form18->Show();
  const int left_before = Form18->HScroll1->Value();
  ClickOnForm(*Form18, vbLeftButton, 7, 3);
  const int wanted = std::clamp(7 - view_columns / 2 + left_before, Form1->HScroll1->Min(), Form1->HScroll1->Max());
  EXPECT_EQ(view_left, wanted);
  MouseMoveOnForm(*Form18, 7, 3);
  EXPECT_EQ(Form1->Label3->Caption(), "Clear");
}

// A missing picture is named once, however often the map is redrawn, and shows black at the map's size;
// an unreadable one is named by its file, once a game.
TEST_F(StrategicMapPicture, AMissingOrUnreadablePictureIsNamedOnceAndShowsBlack) {
  std::filesystem::remove(folder_ / "scenario/strat.bmp");
  Form1->ZoomMap();
  Form1->ZoomMap();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, folder_ / "scenario/strat.bmp not found.");
  EXPECT_EQ(Form1->Picture2->ScaleWidth(), 61);
  EXPECT_EQ(Form1->Picture2->ScaleHeight(), 41);
  EXPECT_EQ(Pixel(30, 20), kBlack);

  // The next game names the picture's fault again.
  ForgetStrategicPicture();
  folder_.Write("scenario/strat.bmp", "BM not a picture");
  Form1->ZoomMap();
  Form1->ZoomMap();
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_NE(ShownBoxes()[1].prompt.find("strat.bmp"), std::string::npos);
  EXPECT_EQ(Pixel(30, 20), kBlack);
}

// Objective flags at the marker points: primary (and deployment marks) large, secondary the small
// strip's 21 x 14 block at 10 x 6, pulled in from the right and bottom edges.
TEST_F(StrategicMapPicture, ObjectiveFlagsStandAtTheMarkerPoints) {
  control_map.Cell(12, 7, 0) = 2;
  control_map.Cell(12, 7, 1) = 2;
  control_map.Cell(41, 22, 0) = 3;
  control_map.Cell(41, 22, 1) = 1;
  control_map.Cell(58, 38, 0) = 1;
  control_map.Cell(58, 38, 1) = 9;
  Form1->ZoomFlags(FlagOverlay::objectives);
  EXPECT_EQ(Pixel(12 + 10, 7 + 6), Flag(2));
  EXPECT_EQ(Pixel(12 + 22, 7 + 6), kGround);
  EXPECT_EQ(Pixel(42 + 2, 23 + 2), SmallFlag(3));
  EXPECT_EQ(Pixel(42 + 12, 23 + 2), kGround);
  // (59, 39) is pulled in to (61 - 7, 41 - 10).
  EXPECT_EQ(Pixel(54 + 3, 31 + 3), Flag(1));
  EXPECT_EQ(Pixel(53, 30), kGround);
}

// The default marks: every seen unit's flag and icon at its cell point, other sides' flags at the coarse
// points, a black square where one is seen only through hindering terrain, own depots with a 6 x 6 flag.
TEST_F(StrategicMapPicture, DefaultMarksShowSeenUnitsAndOtherSidesAtCoarsePoints) {
  const int own = AddUnit(12, 7, 1);
  See(12, 7);
  AddUnit(27, 34, 2);  // cell point (27, 35), coarse point (20, 30)
  See(27, 34);
  AddUnit(47, 14, 2);  // cell point (48, 14), coarse point (40, 10), through hindering terrain
  See(47, 14, 2);
  AddUnit(5, 35, 2);  // unseen: coarse point (0, 30)
  AddUnit(35, 5, 1, {{clss, 18}});  // an own depot in an unseen hex: cell point (36, 5)
  AddUnit(50, 25, 2, {{strength, 0}});  // destroyed
  See(50, 25);
  for (int filter : {0, 100}) {
    SCOPED_TRACE(filter);
    Redraw(filter);
    EXPECT_EQ(Pixel(12 + 4, 7 + 4), TinyFlag(1));
    const int32_t icon = Pixel(12, 7);
    EXPECT_TRUE(icon == IconLeft(own) || icon == IconRight(own));
    EXPECT_EQ(Pixel(31, 39), TinyFlag(2));
    EXPECT_EQ(Pixel(24, 34), TinyFlag(2));
    EXPECT_EQ(Pixel(42, 12), kBlack);
    EXPECT_EQ(Pixel(47, 17), kGround);
    EXPECT_EQ(Pixel(52, 18), kGround);
    EXPECT_EQ(Pixel(4, 34), kGround);
    EXPECT_EQ(Pixel(36 + 3, 5 + 3), TinyFlag(1));
    EXPECT_EQ(Pixel(36 + 6, 5 + 2), kGround);
    EXPECT_EQ(Pixel(53, 28), kGround);
  }
}

// On a picture of several pixels a hex (here 5 across and 4 down: 305 x 164), the marks that stood at
// the column and row taken as pixels stand at their hex's corner on it, the column times the pixels
// across and the row times the pixels down: the coarse points of other sides' units, a nation's home
// objectives, the display options' unit marks and the placement hexes.
TEST_F(StrategicMapPicture, OnALargerPictureTheMarksByHexNumberStandAtTheirHexes) {
  constexpr int kAcross = 5, kDown = 4;
  Surface large(61 * kAcross, 41 * kDown);
  large.Clear(kGround);
  ASSERT_TRUE(large.SaveBmp(folder_ / "scenario/strat.bmp"));
  ForgetStrategicPicture();
  Form1->LoadStrategicMap();
  ASSERT_EQ(ZoomColumnPixels(), kAcross);
  ASSERT_EQ(ZoomRowPixels(), kDown);
  AddUnit(27, 34, 2);  // coarse point (20, 30)
  See(27, 34);
  AddUnit(47, 14, 2);  // coarse point (40, 10), through hindering terrain
  See(47, 14, 2);
  Redraw(0);
  EXPECT_TRUE(MarkedAt(20 * kAcross, 30 * kDown, 2));
  EXPECT_EQ(Pixel(40 * kAcross + 3, 10 * kDown + 3), kBlack);
  EXPECT_TRUE(PlainAt(20, 30)) << "nothing at the hex numbers taken as pixels";
  EXPECT_NE(Pixel(40 + 3, 10 + 3), kBlack);

  Redraw(402);  // the ground units, each at its hex
  EXPECT_TRUE(MarkedAt(27 * kAcross, 34 * kDown, 2));

  objective_count = 1;
  objectives.Redim(1, 5);
  objectives(1, ObjectiveField::x) = 30;
  objectives(1, ObjectiveField::y) = 20;
  objectives(1, ObjectiveField::home_nation) = 2;
  control_map.Cell(30, 20, 1) = 2;
  control_map.Cell(30, 20, 0) = 2;
  Form1->ZoomFlags(2);
  EXPECT_EQ(Pixel(30 * kAcross + 5, 20 * kDown + 5), Flag(2));
  EXPECT_EQ(Pixel(30 + 5, 20 + 5), kGround);

  maze(23, 17) = 1;
  new_unit_pending = -1;
  Redraw(0);
  EXPECT_TRUE(MarkedAt(20 * kAcross, 10 * kDown, 1));
}

// While a bought unit waits to be placed, the placement hexes show whatever the filter, unless free
// purchase is on.
TEST_F(StrategicMapPicture, PlacementHexesComeBeforeTheFilter) {
  maze(23, 17) = 1;
  AddUnit(45, 30, 1);
  new_unit_pending = -1;
  Redraw(402);
  EXPECT_EQ(Pixel(24, 14), TinyFlag(1));
  EXPECT_TRUE(PlainAt(45, 30));
  free_purchase = -1;
  Redraw(402);
  EXPECT_EQ(Pixel(24, 14), kGround);
  EXPECT_TRUE(MarkedAt(45, 30, 1));
}

// Each state filter marks the own units in its state, at the pixel (column, row) of their hex: a unit
// of full strength 5 is damaged at 4 not 5, one of 12 at 9 not 10, one of 1 never.
TEST_F(StrategicMapPicture, StateFiltersMarkTheOwnUnitsInThatState) {
  struct Case {
    int filter;
    std::vector<std::pair<int, int>> in_state;
    std::vector<std::pair<int, int>> not_in_state;
  };
  const Case cases[] = {
      {500, {{moved, 0}}, {{moved, 1}}},
      {501, {{moved, 1}}, {{moved, 0}}},
      {502, {{fired, 0}}, {{fired, 1}}},
      {503, {{fired, 1}}, {{fired, 0}}},
      {504, {{fuel, 0}}, {{fuel, 3}}},
      {504, {{ammo, 0}}, {{fuel, 0}, {move_mode, kAir}}},
      {504, {{supply, -1}}, {{supply, 0}}},
      {505, {{order, 12}}, {{order, 11}}},
      {506, {{order, 11}}, {{order, 12}}},
      {507, {{strength, 7}}, {{strength, 8}}},
      {508, {{full_strength, 5}, {strength, 4}}, {{full_strength, 5}, {strength, 5}}},
      {508, {{full_strength, 12}, {strength, 9}}, {{full_strength, 12}, {strength, 10}}},
      {508, {{full_strength, 2}, {strength, 1}}, {{full_strength, 1}, {strength, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    unit_count = 0;
    AddUnit(5, 5, 1, c.in_state);
    AddUnit(20, 5, 1, c.not_in_state);
    AddUnit(35, 5, 1, c.in_state);
    SetUnitFields(3, {{EnterTurn, 2}});  // not arrived yet
    AddUnit(50, 5, 2, c.in_state);       // another side's
    See(50, 5);
    Redraw(c.filter);
    EXPECT_TRUE(MarkedAt(5, 5, 1));
    EXPECT_TRUE(PlainAt(20, 5));
    EXPECT_TRUE(PlainAt(35, 5));
    EXPECT_TRUE(PlainAt(50, 5));
  }
}

// "Air Units" marks the air units and the air carriers, own or seen; a unit seen only through hindering
// terrain shows as the black square; "Naval Units" does the same for ships.
TEST_F(StrategicMapPicture, AirUnitsIncludeTheCarriers) {
  AddUnit(5, 5, 1, {{move_mode, kAir}, {surface_or_air, 1}});
  AddUnit(20, 5, 1, {{clss, 14}, {move_mode, kNaval}});
  AddUnit(35, 5, 2, {{clss, 14}, {move_mode, kNaval}});
  See(35, 5);
  AddUnit(50, 5, 2, {{clss, 14}, {move_mode, kNaval}});
  AddUnit(5, 25, 2, {{move_mode, kAir}});
  See(5, 25, 2);
  AddUnit(20, 25, 1, {{move_mode, kWheeled}});
  Redraw(400);
  EXPECT_TRUE(MarkedAt(5, 5, 1));
  EXPECT_TRUE(MarkedAt(20, 5, 1));
  EXPECT_TRUE(MarkedAt(35, 5, 2));
  EXPECT_TRUE(PlainAt(50, 5));
  EXPECT_EQ(Pixel(5 + 2, 25 + 2), kBlack);
  EXPECT_EQ(Pixel(5 + 7, 25 + 7), kGround);
  EXPECT_TRUE(PlainAt(20, 25));

  Redraw(401);
  EXPECT_TRUE(PlainAt(5, 5));
  EXPECT_TRUE(MarkedAt(20, 5, 1));
  EXPECT_TRUE(MarkedAt(35, 5, 2));
  EXPECT_TRUE(PlainAt(50, 5));
  EXPECT_TRUE(PlainAt(5, 25));
}

// "Ground Units" marks the own ground units and every seen unit of another side, ships and aircraft too.
TEST_F(StrategicMapPicture, GroundUnitsShowEverySeenUnitOfTheOtherSides) {
  AddUnit(5, 5, 1);
  AddUnit(20, 5, 1, {{move_mode, kNaval}});
  AddUnit(35, 5, 1, {{move_mode, kAir}, {surface_or_air, 1}});
  AddUnit(5, 25, 2, {{move_mode, kNaval}});
  See(5, 25);
  AddUnit(20, 25, 2, {{move_mode, kAir}, {surface_or_air, 1}});
  See(20, 25);
  AddUnit(35, 25, 2);
  Redraw(402);
  EXPECT_TRUE(MarkedAt(5, 5, 1));
  EXPECT_TRUE(PlainAt(20, 5));
  EXPECT_TRUE(PlainAt(35, 5));
  EXPECT_TRUE(MarkedAt(5, 25, 2));
  EXPECT_TRUE(MarkedAt(20, 25, 2));
  EXPECT_TRUE(PlainAt(35, 25));
}

// A class shows its own units and the seen units of other sides; an own naval transport shows for its
// cargo's class and its own, and not at all when empty.
TEST_F(StrategicMapPicture, AClassShowsLoadedTransportsByTheirCargo) {
  const int rifles = AddUnit(5, 5, 1, {{clss, 0}});
  AddUnit(20, 5, 1, {{clss, 17}, {trans1, rifles}});
  AddUnit(35, 5, 1, {{clss, 17}});
  AddUnit(50, 5, 2, {{clss, 0}});
  See(50, 5);
  AddUnit(5, 25, 2, {{clss, 0}});
  AddUnit(20, 25, 1, {{clss, 1}});
  Redraw(300);
  EXPECT_TRUE(MarkedAt(5, 5, 1));
  EXPECT_TRUE(MarkedAt(20, 5, 1));
  EXPECT_TRUE(PlainAt(35, 5));
  EXPECT_TRUE(MarkedAt(50, 5, 2));
  EXPECT_TRUE(PlainAt(5, 25));
  EXPECT_TRUE(PlainAt(20, 25));
  Redraw(317);
  EXPECT_TRUE(PlainAt(5, 5));
  EXPECT_TRUE(MarkedAt(20, 5, 1));
  EXPECT_TRUE(PlainAt(35, 5));
}

// "Division" marks the own units sharing the current unit's commander; without a commander it leaves
// the picture as it was.
TEST_F(StrategicMapPicture, ADivisionFollowsTheCurrentUnitsCommander) {
  const int leader = AddUnit(40, 30, 1, {{clss, 20}});
  const int first = AddUnit(5, 5, 1, {{cmdr, leader}});
  AddUnit(20, 5, 1, {{cmdr, leader}});
  AddUnit(35, 5, 1, {{cmdr, 0}});
  AddUnit(50, 5, 2, {{cmdr, leader}});
  See(50, 5);
  cur_unit = static_cast<int16_t>(first);
  Redraw(600);
  EXPECT_TRUE(MarkedAt(5, 5, 1));
  EXPECT_TRUE(MarkedAt(20, 5, 1));
  EXPECT_TRUE(PlainAt(35, 5));
  EXPECT_TRUE(PlainAt(50, 5));

  cur_unit = 4;
  MarkDivision();
  EXPECT_TRUE(MarkedAt(5, 5, 1));
}

// "View ALL Units" marks every unit on the map, seen or not, and changes neither what the side sees
// nor which units it has spotted.
TEST_F(StrategicMapPicture, ViewAllMarksEveryUnitAndChangesNoSight) {
  AddUnit(5, 5, 1);
  AddUnit(20, 5, 2, {{spotted, 0}});
  AddUnit(35, 5, 2, {{status, -2}});
  const VbTable<uint8_t> sight = recon_map;
  Redraw(700);
  EXPECT_TRUE(MarkedAt(5, 5, 1));
  EXPECT_TRUE(MarkedAt(20, 5, 2));
  EXPECT_TRUE(PlainAt(35, 5));
  EXPECT_TRUE(std::equal(recon_map.data(), recon_map.data() + recon_map.size(), sight.data()));
  EXPECT_EQ(unit_table(2, spotted), 0);
}

// The view box of the filtered marks: the main view's columns and rows as pixels, in the box's colour.
TEST_F(StrategicMapPicture, TheFilteredMarksCarryTheMainViewsBox) {
  view_left = 10;
  view_top = 5;
  const int columns = view_columns, rows = view_rows;
  Redraw(500);
  const int32_t pen = Form1->Picture2->ForeColor();
  EXPECT_EQ(Pixel(10, 5 + 1), pen);
  EXPECT_EQ(Pixel(10 + 1, 5), pen);
  if (10 + columns <= 60) {
    EXPECT_EQ(Pixel(10 + columns, 5 + 1), pen);
  }
  if (5 + rows <= 40) {
    EXPECT_EQ(Pixel(10 + 1, 5 + rows), pen);
  }
  EXPECT_EQ(Pixel(10 + 2, 5 + 2), kGround);
}

// The overlay of a nation: its home objectives' flags (primaries over secondaries) at the objectives'
// pixels, and its seen units at their scaled cell corners.
TEST_F(StrategicMapPicture, ANationsOverlayPutsPrimariesOnTop) {
  objective_count = 2;
  objectives.Redim(2, 5);
  const int rows[2][4] = {{10, 10, 2, 2}, {12, 11, 1, 1}};  // x, y, kind, controller; home nation 2
  for (int k = 1; k <= 2; ++k) {
    const auto& row = rows[k - 1];
    objectives(k, ObjectiveField::x) = static_cast<int16_t>(row[0]);
    objectives(k, ObjectiveField::y) = static_cast<int16_t>(row[1]);
    objectives(k, ObjectiveField::home_nation) = 2;
    control_map.Cell(row[0], row[1], 1) = static_cast<uint8_t>(row[2]);
    control_map.Cell(row[0], row[1], 0) = static_cast<uint8_t>(row[3]);
  }
  AddUnit(40, 30, 2);  // at (41, 31) on the picture
  See(40, 30);
  AddUnit(50, 5, 2);
  Form1->ZoomFlags(2);
  EXPECT_EQ(Pixel(15, 15), Flag(2));
  EXPECT_EQ(Pixel(29, 13), SmallFlag(1));
  EXPECT_EQ(Pixel(41 + 4, 31 + 4), TinyFlag(2));
  EXPECT_TRUE(PlainAt(50, 5));
}

// The enemy objectives, the captured home objectives and the oil resources, each at its marker point.
TEST_F(StrategicMapPicture, ObjectiveOverlaysPickTheirObjectives) {
  objective_count = 4;
  objectives.Redim(4, 5);
  // x, y, owner, home nation, kind, controller
  const int rows[4][6] = {{5, 5, 2, 2, 2, 2}, {20, 5, 3, 3, 2, 3}, {35, 5, 2, 1, 1, 2}, {5, 25, 1, 1, 3, 1}};
  for (int k = 1; k <= 4; ++k) {
    const auto& row = rows[k - 1];
    objectives(k, ObjectiveField::x) = static_cast<int16_t>(row[0]);
    objectives(k, ObjectiveField::y) = static_cast<int16_t>(row[1]);
    objectives(k, ObjectiveField::owner) = static_cast<int16_t>(row[2]);
    objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(row[3]);
    control_map.Cell(row[0], row[1], 1) = static_cast<uint8_t>(row[4]);
    control_map.Cell(row[0], row[1], 0) = static_cast<uint8_t>(row[5]);
  }
  auto marker = [](int x, int y) {
    int32_t px = 0, py = 0;
    ZoomMarkerPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    return std::make_pair(static_cast<int>(px), static_cast<int>(py));
  };
  Form1->ZoomFlags(FlagOverlay::enemy_objectives);
  EXPECT_EQ(Pixel(marker(5, 5).first + 4, marker(5, 5).second + 4), TinyFlag(2));
  EXPECT_EQ(Pixel(marker(20, 5).first + 4, marker(20, 5).second + 4), kGround);
  EXPECT_EQ(Pixel(marker(35, 5).first + 4, marker(35, 5).second + 4), TinyFlag(2));

  Form1->ZoomFlags(FlagOverlay::captured_home);
  EXPECT_EQ(Pixel(marker(35, 5).first + 4, marker(35, 5).second + 4), SmallFlag(2));
  EXPECT_EQ(Pixel(marker(35, 5).first + 17, marker(35, 5).second + 4), kGround);
  EXPECT_EQ(Pixel(marker(5, 5).first + 4, marker(5, 5).second + 4), kGround);
  EXPECT_EQ(Pixel(marker(5, 25).first + 4, marker(5, 25).second + 4), kGround);

  Form1->ZoomFlags(FlagOverlay::oil_resources);
  EXPECT_EQ(Pixel(marker(5, 25).first + 15, marker(5, 25).second + 10), Flag(1));
  EXPECT_EQ(Pixel(marker(5, 25).first + 19, marker(5, 25).second + 10), kGround);
  EXPECT_EQ(Pixel(marker(5, 5).first + 4, marker(5, 5).second + 4), kGround);
}

}  // namespace
