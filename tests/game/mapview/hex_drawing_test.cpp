#include "game/mapview/hex_drawing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/turns/airfield_lists.h"
#include "platform/draw/blit.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/drawing_sheets.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace drawing_sheets;

constexpr int32_t kBlack = RGB(0, 0, 0);
// Where a hex's fixed items lie inside its cell.
constexpr int kCounterX = 22, kCounterY = 37;

// A 6 x 5 map of tile 1 drawn with the plain-colour sheets, side 1 to move and played by a person,
// the view at its first column and row (so a hex lies in the buffer at its own pixel origin).
class HexDrawing : public testing::Test {
 protected:
  void SetUp() override {
    LoadDrawingSheets();
    MakeSmallWorld(6, 5, {});
    drawing_sheets::SizeDrawnGrids();
    // The side to move sees every hex unless a test says otherwise.
    recon_map.Fill(1);
    BuildHexPixelTable();
    map_markers.Redim(2, 0);
    SetViewSize(400, 300);
    SizeBackBuffers();
    view_left = view_top = 1;
    show_range_buffer = 0;
    draw_dc = &map_buffer_dc;
    current_side = 1;
    cur_unit = 0;
    cur_layer_air = 0;
    terrain_only = 0;
    computer_busy = 0;
  }
  void TearDown() override {
    CloseAllFiles();
    EraseAllGameTables();
    DeleteInterfaceBitmaps();
    DeleteBackBuffers();
    map_markers.Erase();
    side_airfields.Erase();
    current_side = cur_unit = 0;
    range_limit = 0;
  }
  // Adds a unit of `side` with icon `icon` at (x, y) and returns its number.
  static int AddUnit(int x, int y, int side, int icon, int strength = 5, int layer = 0) {
    const int u = unit_count + 1;
    unit_count = static_cast<int16_t>(u);
    unit_table.RedimPreserve(u, unit_field_max);
    unit_equipment.RedimPreserve(kEquipmentWordMax, u);
    unit_table(u, UnitField::side) = static_cast<int16_t>(side);
    unit_table(u, UnitField::nation) = static_cast<int16_t>(side);
    unit_table(u, UnitField::strength) = static_cast<int16_t>(strength);
    unit_table(u, UnitField::surface_or_air) = static_cast<int16_t>(layer);
    unit_table(u, UnitField::ammo) = 5;
    unit_table(u, UnitField::spotted) = 1;
    unit_equipment(23, u) = static_cast<int16_t>(icon);
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
    return u;
  }
  // The normal buffer's pixel at (dx, dy) inside hex (x, y)'s cell.
  static int32_t At(int x, int y, int dx, int dy, const Surface& buffer = map_buffer_dc) {
    return buffer.GetPixel(hex_pixel(x, y, 0) + dx, hex_pixel(x, y, 1) + dy);
  }
  static void Draw(int x, int y, int z = HexTarget::normal) { PrintHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z)); }
};

// The tile of the hex's number, from the light sheet while the side sees it; a tile number past the
// sheet draws nothing over the hex's black shape instead of reading beyond the sheet.
TEST_F(HexDrawing, TerrainTileComesFromItsCell) {
  tile_map(2, 1) = 7;
  Draw(2, 1);
  EXPECT_EQ(At(2, 1, 30, 25), LightTile(7));
  tile_map(3, 1) = 16 * 5;
  tile_map(4, 1) = -3;
  Draw(3, 1);
  Draw(4, 1);
  EXPECT_EQ(At(3, 1, 30, 25), kBlack);
  EXPECT_EQ(At(4, 1, 30, 25), kBlack);
  // Any other target draws no tile at all.
  map_buffer_dc.Clear(RGB(1, 2, 3));
  Draw(2, 1, 5);
  EXPECT_EQ(At(2, 1, 30, 25), RGB(1, 2, 3));
}

// Contours and wrecks go into both buffers; flags, railways and units into the one being drawn.
TEST_F(HexDrawing, ContoursAndWrecksGoIntoBothBuffers) {
  contour_map(1, 1) = 3;
  map_markers.Redim(2, 2);
  map_markers(0, 0) = 2;
  map_markers(0, 1) = 4;  // a wreck of kind 4 at (1, 1)
  map_markers(1, 1) = 1;
  map_markers(2, 1) = 1;
  map_markers(0, 2) = 9;  // a kind past the marker sheet: drawn as nothing
  map_markers(1, 2) = 1;
  map_markers(2, 2) = 1;
  control_map.Cell(1, 1, 0) = 2;
  control_map.Cell(1, 1, 1) = 1;
  Draw(1, 1);
  for (const Surface* buffer : {&map_buffer_dc, &range_buffer_dc}) {
    EXPECT_EQ(At(1, 1, 31, 21, *buffer), Contour(3));
    EXPECT_EQ(At(1, 1, 11, 11, *buffer), Wreck(4));
  }
  EXPECT_EQ(At(1, 1, 21, 31), SmallFlag(2));
  EXPECT_NE(At(1, 1, 21, 31, range_buffer_dc), SmallFlag(2));
}

// Each objective kind shows its controller's flag and marker; a deployment mark shows nothing, and a
// hex destroyed by bombs shows the destroyed marker alone.
TEST_F(HexDrawing, ControlFlagsByObjectiveKind) {
  TempGameFolder folder;
  CreateBombDamageFile();
  struct Case {
    int kind;
    int32_t flag;    // the pixel at the flag's place
    int marker;      // the marker column shown, or -1
  };
  const std::vector<Case> cases = {
      {0, LightTile(1), -1}, {1, SmallFlag(3), -1}, {2, Flag(3), 5}, {3, Flag(3), 8}, {9, LightTile(1), -1}};
  for (const Case& c : cases) {
    control_map.Cell(2, 2, 0) = 3;
    control_map.Cell(2, 2, 1) = static_cast<uint8_t>(c.kind);
    Draw(2, 2);
    EXPECT_EQ(At(2, 2, 21, 31), c.flag) << "kind " << c.kind;
    for (int column : {5, 8}) EXPECT_EQ(At(2, 2, MarkerX(column), 1) == Marker(column), column == c.marker) << c.kind;
  }
  WriteBombDamage(2, 2, 200);
  control_map.Cell(2, 2, 1) = 2;
  Draw(2, 2);
  EXPECT_EQ(At(2, 2, 21, 31), LightTile(1));
  EXPECT_EQ(At(2, 2, MarkerX(0), 1), Marker(0));
  // Without a controller a destroyed hex shows neither.
  control_map.Cell(3, 2, 0) = 0;
  WriteBombDamage(3, 2, 255);
  Draw(3, 2);
  EXPECT_EQ(At(3, 2, MarkerX(0), 1), LightTile(1));
}

// A pass over the view reads each controlled hex's own bomb damage, in every column and row, normal and
// range view alike: it draws what drawing the hexes one by one draws.
TEST_F(HexDrawing, APassOverTheViewShowsEachHexsOwnBombDamage) {
  TempGameFolder folder;
  CreateBombDamageFile();
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) control_map.Cell(x, y, 0) = 3;
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 4}, {2, 2}, {4, 3}, {5, 4}})
    WriteBombDamage(static_cast<int16_t>(x), static_cast<int16_t>(y), 200);
  auto pixels = [](const Surface& buffer) {
    std::vector<int32_t> all;
    for (int y = 0; y < buffer.Height(); ++y)
      for (int x = 0; x < buffer.Width(); ++x) all.push_back(buffer.GetPixel(x, y));
    return all;
  };
  for (const int16_t z : {HexTarget::normal, HexTarget::range}) {
    Surface& buffer = z == HexTarget::range ? range_buffer_dc : map_buffer_dc;
    show_range_buffer = z == HexTarget::range ? -1 : 0;
    buffer.Clear(kBlack);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) Draw(x, y, z);
    const std::vector<int32_t> one_by_one = pixels(buffer);
    buffer.Clear(kBlack);
    DrawViewHexes(VisibleHexRange(), {0, 0, buffer_width, buffer_height});
    EXPECT_EQ(pixels(buffer), one_by_one) << "target " << z;
    buffer.Clear(kBlack);
    DrawHexes(VisibleHexRange(), z);
    EXPECT_EQ(pixels(buffer), one_by_one) << "target " << z;
  }
  // The destroyed marker shows where the damage is, and only there.
  show_range_buffer = 0;
  map_buffer_dc.Clear(kBlack);
  DrawHexes(VisibleHexRange(), HexTarget::normal);
  EXPECT_EQ(At(5, 4, MarkerX(0), 1), Marker(0));
  EXPECT_NE(At(5, 3, MarkerX(0), 1), Marker(0));
}

// A railway link toward a direction darkens the hex's side that faces it; a road draws nothing here.
TEST_F(HexDrawing, RailwaysDarkenTheirHexsides) {
  terrain_map.Cell(1, 2, 2) = 2;
  terrain_map.Cell(1, 2, 5) = 1;
  Draw(1, 2);
  EXPECT_EQ(At(1, 2, 8 * 2 + 1, 45), kBlack);
  EXPECT_EQ(At(1, 2, 8 * 5 + 1, 45), LightTile(1));
}

// A stack of three units: every icon drawn, the head once more on top (mirrored by its facing), one
// counter with the summed strength, and the fire and move marks of the side to move.
TEST_F(HexDrawing, StackShowsItsHeadMirroredWithTheSummedCounterAndMarks) {
  AddUnit(2, 2, 1, 11, 4);
  AddUnit(2, 2, 1, 12, 3);
  const int head = AddUnit(2, 2, 1, 13, 6);
  unit_table(head, UnitField::facing) = 1;
  unit_table(head, UnitField::moved) = 1;
  unit_equipment(0, head) = 2;  // the nation's counter row
  unit_table(head, UnitField::core) = 1;
  Draw(2, 2);
  EXPECT_EQ(At(2, 2, 5, 20), IconRight(13));
  EXPECT_EQ(At(2, 2, 55, 20), IconLeft(13));
  EXPECT_EQ(At(2, 2, kCounterX, kCounterY), Counter(13, 3));
  EXPECT_EQ(At(2, 2, MarkerX(1), 1), Marker(1));  // may still fire
  EXPECT_EQ(At(2, 2, MarkerX(4), 1), Marker(4));  // has moved
  // An enemy head shows no marks of the side to move.
  for (int u = 1; u <= 3; ++u) unit_table(u, UnitField::side) = 2;
  Draw(2, 2);
  EXPECT_EQ(At(2, 2, MarkerX(1), 1), IconRight(13));
}

// The counter sheet holds twenty counters a row: a stack of 25 shows the last one; a counter row past
// the sheet shows none.
TEST_F(HexDrawing, CountersNeverReadPastTheSheet) {
  AddUnit(1, 1, 1, 5, 15);
  AddUnit(1, 1, 1, 5, 10);
  Draw(1, 1);
  EXPECT_EQ(At(1, 1, kCounterX, kCounterY), Counter(20, 0));
  const int lone = AddUnit(3, 1, 1, 6, 4);
  unit_equipment(0, lone) = 40;
  Draw(3, 1);
  EXPECT_EQ(At(3, 1, kCounterX, kCounterY), IconLeft(6));
}

// An enemy ground stack that has not been spotted is not drawn, but the air unit above it is; its
// leaders still show their mark.
TEST_F(HexDrawing, UnspottedEnemyGroundIsHiddenUnderItsAircraft) {
  const int leader = AddUnit(3, 2, 2, 20, 2);
  unit_table(leader, UnitField::clss) = 20;
  const int enemy = AddUnit(3, 2, 2, 21, 8);
  unit_table(enemy, UnitField::spotted) = 0;
  unit_table(leader, UnitField::spotted) = 0;
  AddUnit(3, 2, 2, 31, 3, 1);
  Draw(3, 2);
  EXPECT_EQ(At(3, 2, 45, 20), IconRight(31));
  EXPECT_EQ(At(3, 2, kCounterX, kCounterY), Counter(3, 0));
  EXPECT_EQ(At(3, 2, 5, 5), IconLeft(kLeaderIcon));
  // Alone, the hidden stack leaves the hex bare.
  const int alone = AddUnit(4, 2, 2, 22, 8);
  unit_table(alone, UnitField::spotted) = 0;
  Draw(4, 2);
  EXPECT_EQ(At(4, 2, 5, 20), LightTile(1));
}

// With both layers filled, the active layer is drawn in full and the other as a silhouette; the air
// icons rise by ten pixels while the counter keeps its place.
TEST_F(HexDrawing, BothLayersShowTheActiveOneInFull) {
  AddUnit(2, 1, 1, 14, 4);
  AddUnit(2, 1, 1, 34, 2, 1);
  cur_layer_air = -1;
  Draw(2, 1);
  const int sx = hex_pixel(2, 1, 0), sy = hex_pixel(2, 1, 1);
  EXPECT_EQ(map_buffer_dc.GetPixel(sx + 5, sy - 10), IconLeft(34));
  EXPECT_EQ(map_buffer_dc.GetPixel(sx + 5, sy + 39), IconLeft(34));
  EXPECT_EQ(At(2, 1, kCounterX, kCounterY), Counter(2, 0));
  cur_layer_air = 0;
  Draw(2, 1);
  EXPECT_EQ(At(2, 1, 5, 45), IconLeft(14));
  EXPECT_EQ(At(2, 1, 20, 0), kBlack);  // the aircraft's silhouette at (15, -7)
  EXPECT_EQ(At(2, 1, kCounterX, kCounterY), Counter(4, 0));
}

// Terrain only: flags and railways stay, no unit, mark or frame.
TEST_F(HexDrawing, TerrainOnlyLeavesTheUnitsOut) {
  cur_unit = static_cast<int16_t>(AddUnit(1, 2, 1, 9));
  terrain_only = 1;
  Draw(1, 2);
  EXPECT_EQ(At(1, 2, 5, 20), LightTile(1));
  EXPECT_EQ(At(1, 2, MarkerX(7), 1), LightTile(1));
  terrain_only = 0;
  Draw(1, 2);
  EXPECT_EQ(At(1, 2, MarkerX(7), 1), Marker(7));
}

// The frame marks the current unit's hex while no computer move runs; a pinned or immobilized unit of
// the ground chain puts the status mark on its hex.
TEST_F(HexDrawing, SelectionFrameAndStatusMark) {
  cur_unit = static_cast<int16_t>(AddUnit(1, 1, 1, 9));
  computer_busy = -1;
  Draw(1, 1);
  EXPECT_NE(At(1, 1, MarkerX(7), 1), Marker(7));
  computer_busy = 0;
  const int pinned = AddUnit(3, 3, 2, 9);
  unit_table(pinned, UnitField::morale_state) = 1;
  const int stuck = AddUnit(4, 3, 1, 9);
  unit_equipment(17, stuck) = -2;
  for (int x : {1, 3, 4}) Draw(x, x == 1 ? 1 : 3);
  EXPECT_EQ(At(1, 1, MarkerX(7), 1), Marker(7));
  EXPECT_EQ(At(3, 3, MarkerX(0), 1), Marker(0));
  EXPECT_EQ(At(4, 3, MarkerX(0), 1), Marker(0));
}

// A stack of 200 units shows what drawing every one of them, and its head again, shows, at the cost of
// a stack of one unit of each picture: icons of see-through shapes that overlap, half of them mirrored,
// in full on the ground and as silhouettes over an aircraft. Leaders many or one cost one mark.
TEST_F(HexDrawing, AStackCostsThePicturesItShowsNotItsUnits) {
  // Icons 1 to 3 paint a 20 x 20 square each, overlapping, and leave the rest of their cell as it was.
  for (int n = 1; n <= 3; ++n) {
    const int x = 60 * n, square = 5 * n;
    Fill(icons_mask_dc, x, 0, 60, 50, RGB(255, 255, 255));
    Fill(icons_dc, x, 0, 60, 50, kBlack);
    Fill(icons_mask_dc, x + square, square, 20, 20, kBlack);
    Fill(icons_dc, x + square, square, 10, 20, IconLeft(n));
    Fill(icons_dc, x + square + 10, square, 10, 20, IconRight(n));
  }
  // The hex as drawing each unit of hex (x, y)'s ground chain through its mask, then its head once more,
  // makes it over `under` (the cell before the units).
  auto every_unit_drawn = [](int x, int y, const Surface& under) {
    Surface cell(60, 50);
    for (int i = 0; i < 60; ++i)
      for (int j = 0; j < 50; ++j) cell.SetPixel(i, j, under.GetPixel(i, j));
    std::vector<int> drawn = ChainFrom(ground_stack(x, y));
    drawn.push_back(drawn.front());
    for (int u : drawn) {
      const int icon = unit_equipment(23, u);
      const bool mirrored = unit_table(u, UnitField::facing) == 1;
      for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 50; ++j) {
          const int sx = 60 * (icon % kIconsPerRow) + (mirrored ? 59 - i : i), sy = 50 * (icon / kIconsPerRow) + j;
          cell.SetPixel(i, j, (cell.GetPixel(i, j) & icons_mask_dc.GetPixel(sx, sy)) | icons_dc.GetPixel(sx, sy));
        }
    }
    return cell;
  };
  auto drawing_cost = [](int x, int y) {
    const uint64_t before = RectanglesDrawn();
    Draw(x, y);
    return RectanglesDrawn() - before;
  };
  // Hex (1, 1): 200 units of the six pictures in turn; hex (3, 1): one of each.
  for (int u = 0; u < 200; ++u) unit_table(AddUnit(1, 1, 1, 1 + u % 3, 1), UnitField::facing) = static_cast<int16_t>(u / 3 % 2);
  for (int u = 0; u < 6; ++u) unit_table(AddUnit(3, 1, 1, 1 + u % 3, 1), UnitField::facing) = static_cast<int16_t>(u / 3 % 2);
  Surface tile(60, 50);
  tile.Clear(LightTile(1));
  const Surface expected = every_unit_drawn(1, 1, tile);
  EXPECT_EQ(drawing_cost(1, 1), drawing_cost(3, 1));
  for (int i = 0; i < 60; ++i)
    for (int j = 4; j < 36; ++j)  // under the marks, above the counter
      ASSERT_EQ(At(1, 1, i, j), expected.GetPixel(i, j)) << "pixel (" << i << ", " << j << ")";

  // The same stacks under an aircraft, the air layer active: silhouettes.
  cur_layer_air = -1;
  AddUnit(1, 1, 1, 40, 2, 1);
  AddUnit(3, 1, 1, 40, 2, 1);
  EXPECT_EQ(drawing_cost(1, 1), drawing_cost(3, 1));
  cur_layer_air = 0;

  // Leaders under a unit: 50 in one hex, one in another.
  for (int k = 0; k < 50; ++k) unit_table(AddUnit(1, 3, 1, 9, 1), UnitField::clss) = 20;
  unit_table(AddUnit(3, 3, 1, 9, 1), UnitField::clss) = 20;
  for (int x : {1, 3}) AddUnit(x, 3, 1, 9, 1);
  EXPECT_EQ(drawing_cost(1, 3), drawing_cost(3, 3));
}

// The range view: the reach lit, the rest dark, and red where an aircraft could not fly back; a hex
// next to an airfield is never red, and a unit that is not an aircraft never sees red.
TEST_F(HexDrawing, RangeViewLightsTheReachAndReddensNoReturn) {
  maze.Fill(0);
  maze(1, 1) = 2;
  maze(4, 1) = 3;
  maze(5, 1) = 3;
  range_limit = 3;
  const int plane = AddUnit(0, 0, 1, 40, 3, 1);
  unit_table(plane, UnitField::move_mode) = 5;
  unit_table(plane, UnitField::move_rate) = 4;
  unit_table(plane, UnitField::fuel) = 4;
  airfield_count = 1;
  airfields.Redim(1, 3);
  airfields(1, AirfieldField::x) = 5;
  airfields(1, AirfieldField::y) = 2;
  side_airfields.Redim(1);
  side_airfields(0) = 1;
  side_airfields(1) = 1;
  cur_unit = static_cast<int16_t>(plane);
  draw_dc = &range_buffer_dc;
  for (int x : {1, 2, 4, 5}) Draw(x, 1, HexTarget::range);
  EXPECT_EQ(At(1, 1, 30, 25, range_buffer_dc), kRedTile);       // 4 from the airfield with 4 - 3 + 1 left
  EXPECT_EQ(At(2, 1, 30, 25, range_buffer_dc), DarkTile(1));    // out of reach
  EXPECT_EQ(At(4, 1, 30, 25, range_buffer_dc), LightTile(1));   // next to the airfield
  EXPECT_EQ(At(5, 1, 30, 25, range_buffer_dc), LightTile(1));
  // With 6 fuel the flight out of half the rate leaves enough to fly back; once the aircraft has fired
  // it costs the whole rate, which does not.
  unit_table(plane, UnitField::fuel) = 6;
  Draw(1, 1, HexTarget::range);
  EXPECT_EQ(At(1, 1, 30, 25, range_buffer_dc), LightTile(1));
  unit_table(plane, UnitField::fired) = 1;
  Draw(1, 1, HexTarget::range);
  EXPECT_EQ(At(1, 1, 30, 25, range_buffer_dc), kRedTile);
  unit_table(plane, UnitField::move_mode) = 1;
  Draw(1, 1, HexTarget::range);
  EXPECT_EQ(At(1, 1, 30, 25, range_buffer_dc), LightTile(1));
}

// The sight gate: what a hex shows of its units by what the side sees now and in the copy, whether
// the computer plays the side, and which stacks are there.
TEST(HexDrawingGate, UnitsShowByWhatTheSideSees) {
  struct Case {
    int now, copy, computer;
    bool air, ground;
    UnitView view;
  };
  const Case cases[] = {
      {0, 1, 0, true, true, UnitView::kNothing},          // a person's side does not see the hex
      {1, 0, 1, true, true, UnitView::kNothing},          // the computer needs the copy too
      {1, 1, 0, false, false, UnitView::kNothing},        // no units
      {1, 0, 0, false, true, UnitView::kStacks},
      {1, 1, 1, true, false, UnitView::kStacks},
      {2, 1, 0, true, true, UnitView::kPartlySeenAir},
      {2, 1, 0, false, true, UnitView::kFramesOnly},      // hindered: ground units stay hidden
      {0, 1, 1, false, true, UnitView::kFramesOnly},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnitViewOfHex(c.now, c.copy, c.computer, c.air, c.ground), c.view)
        << c.now << " " << c.copy << " " << c.computer << " " << c.air << c.ground;
}

}  // namespace
