// Buying and placing in the demo campaign, Estrava Rising, opened from the start window as a player
// opens it: what Estrava is offered in March 1948, the hexes lit for a bought tank, the click that puts
// it down with its truck, and a unit split off and charged the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_strength_box.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/map_clicks.h"
#include "tests/support/purchase_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// Records of the demo equipment set.
constexpr int kWardenTank = 34;
constexpr int kFieldTruck = 22;
constexpr int kAlvoranRifles = 1;

class DemoPurchase : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    CopyDemoPictures(folder_.Path());
    ShowStartWindowAtFirstStart();
    ClickControl(*Form4->Label6);
    SelectListItem(*Form4->List1, 0);
    ASSERT_EQ(start_list_file, "estrava_campaign1.scn");
    OnModalShown([](Form& window) { window.Unload(); });
    ClickControl(*Form4->Label8);
    ASSERT_TRUE(Form1.Loaded());
    // The deployment ends: every unit is placed and play may begin.
    Form6.Unload();
    deployment_pending = 0;
    PlaceWaitingUnits(2);
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
    estrava_ = 1;
    while (estrava_ <= nation_count && NationRecord.name(estrava_) != "Estrava") ++estrava_;
    ASSERT_LE(estrava_, nation_count);
    current_nation = estrava_;
    current_side = NationRecord.side(estrava_);
    turn = 3;
  }
  void TearDown() override {
    ForgetPurchase();
    EndDemoGame();
  }
  // The row of record n in the purchase list (0 when it offers none).
  static int16_t RowOf(int n) {
    for (int16_t r = 1; r <= purchase_count; ++r)
      if (purchase_list(kPurchaseColumnMax, r) == n) return r;
    return 0;
  }
  // Where hex (x, y)'s cell lies on the map picture, after the view was brought to it.
  static std::pair<int, int> ShowHex(int x, int y) {
    Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
    Form1->RedrawBuffers();
    return {hex_pixel(x, y, 0) - view_left * column_step, hex_pixel(x, y, 1) - view_top * row_step};
  }
  static void ClickHex(int x, int y) { PressOnHex(x, y); }

  TempGameFolder folder_;
  int16_t estrava_ = 0;
};

// Estrava has no list of its own: it is offered the rows of basic.eqs that March 1948 allows, each at
// its age's price - the Warden Tank, out in January, at 1.7 times, the older types at 0.9 times, the
// Tempest Tank of June not yet, nor the anti-tank gun retired in 1946.
TEST_F(DemoPurchase, EstravaIsOfferedTheGenericListAtTheDatesPrices) {
  ASSERT_EQ(year, 1948);
  ASSERT_EQ(month, 3);
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, estrava_);
  std::vector<int> rows;
  for (int r = 1; r <= purchase_count; ++r) rows.push_back(purchase_list(kPurchaseColumnMax, r));
  // 38 is the troop train, the ground transport that runs on rails; 40 the bridging engineers, 41 the
  // harbour tender (a naval depot), 42 the minelaying submarine.
  EXPECT_EQ(rows, (std::vector<int>{3, 4, 40, kWardenTank, 9, 11, 39, 12, 13, 14, 30, 31, 32, 33, 18, 42, 19, 20, 21, 22, 23,
                                    38, 24, 25, 26, 41, 27, 28, 29}));
  EXPECT_EQ(Form1->Label3->Caption(), "Tech Level 6");
  EXPECT_EQ(purchase_names(RowOf(kWardenTank)), "Warden Tank         ");
  EXPECT_EQ(purchase_list(22, RowOf(kWardenTank)), 255) << "150 x 1.7";
  EXPECT_EQ(purchase_list(22, RowOf(9)), 45) << "the scout car's 50 x 0.9";
  EXPECT_EQ(purchase_list(22, RowOf(3)), 15) << "infantry keeps its price";

  // Alvora's own list names its fighter twice: Alvora is offered it twice.
  current_nation = 1;
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, 1);
  int fighters = 0;
  for (int r = 1; r <= purchase_count; ++r) fighters += purchase_list(kPurchaseColumnMax, r) == 15;
  EXPECT_EQ(fighters, 2);
}

// After the purchase the hexes around Estrava's cities and ports held three turns are lit in the range
// view and the rest dark; a click on a lit hex puts the tank down, named, with the truck chosen with it
// on top, neither able to move or fire this turn, and the points lower by each one's price times its
// strength; the labels of the active unit name the truck, placed last, no longer the unit in hand
// before the purchase. A click on a dark hex does nothing.
TEST_F(DemoPurchase, ABoughtTankIsPlacedWithItsTruckOnALitHex) {
  // The landing took the city or port nearest to the 1st Estravan Rifles three turns ago; every other
  // objective changed hands later.
  const int rifles = UnitNamed("1st Estravan Rifles");
  int objective = 0, nearest = 1000;
  for (int k = 1; k <= objective_count; ++k) {
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    const int terrain = terrain_map(x, y, 0);
    const int distance = std::abs(x - unit_table(rifles, UnitField::mapx)) + std::abs(y - unit_table(rifles, UnitField::mapy));
    if ((terrain == 5 || terrain == 14) && ground_stack(x, y) == 0 && distance < nearest) {
      objective = k;
      nearest = distance;
    }
    objectives(k, ObjectiveField::turns_held) = 2;
  }
  ASSERT_NE(objective, 0) << "the map has an empty city or port";
  objectives(objective, ObjectiveField::owner) = estrava_;
  objectives(objective, ObjectiveField::turns_held) = 3;
  const int ox = objectives(objective, ObjectiveField::x), oy = objectives(objective, ObjectiveField::y);
  // NEXT puts a unit of Estrava's side in hand: the labels describe it.
  MouseDownOn(*Form1->Label5[13], vbLeftButton, 5, 5);
  MouseUpOn(*Form1->Label5[13], vbLeftButton, 5, 5);
  const int16_t in_hand = cur_unit;
  ASSERT_TRUE(IsUnit(in_hand));
  std::string in_hand_name = ReadUnitName(in_hand);
  in_hand_name = in_hand_name.substr(0, in_hand_name.find_last_not_of(' ') + 1);
  ASSERT_NE(Form1->Label1->Caption().find(in_hand_name), std::string::npos) << Form1->Label1->Caption();
  const std::string in_hand_combat = Form1->CmbtInfoLabel->Caption();
  ShowHex(ox, oy);

  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, estrava_);
  SelectEquipmentType(RowOf(kWardenTank));
  SelectTransportEquipmentType(RowOf(kFieldTruck));
  purchase_strength_text = "4";
  BuildPurchasedUnit();
  ASSERT_EQ(new_unit_pending, -1);
  Form1->NewUnitPlacementHexes();
  EXPECT_EQ(maze_kind, MazeKind::placement);
  EXPECT_EQ(show_range_buffer, -1);

  // Read back from the range view: every lit hex is a free hex next to (or on) the objective, and every
  // plain hex in view shows its light tile when it is marked and its dark tile when it is not.
  std::set<std::pair<int, int>> lit;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (maze(x, y) == 1) lit.insert({x, y});
  ASSERT_FALSE(lit.empty());
  for (const auto& [x, y] : lit) {
    EXPECT_LE(std::abs(x - ox) + std::abs(y - oy), 2) << x << "," << y;
    EXPECT_EQ(ground_stack(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(lit.count({ox, oy}), 1u) << "the city itself";
  const HexRange visible = VisibleHexRange();
  const int ground = std::clamp<int>(ground_condition, 0, 2);
  const Screenshot shot = GrabScreen(*Form1->Picture1);
  int lit_seen = 0, dark_seen = 0;
  for (int x = visible.first_column + 1; x < visible.last_column; ++x)
    for (int y = visible.first_row + 1; y < visible.last_row; ++y) {
      bool railway = false;
      for (int d = 1; d <= 6; ++d) railway = railway || terrain_map(x, y, d) == 2;
      if (ground_stack(x, y) != 0 || air_stack(x, y) != 0 || control_map(x, y, 1) != 0 || contour_map(x, y) != 0 || railway)
        continue;
      const int tile = tile_map(x, y);
      const Surface& sheet = maze(x, y) == 1 ? light_tile_dc[static_cast<size_t>(ground)] : dark_tile_dc[static_cast<size_t>(ground)];
      const int32_t expected = sheet.GetPixel(60 * (tile % 16) + 30, 50 * (tile / 16) + 38);
      EXPECT_EQ(shot.Pixel(hex_pixel(x, y, 0) - view_left * column_step + 30, hex_pixel(x, y, 1) - view_top * row_step + 38),
                expected)
          << x << "," << y;
      (maze(x, y) == 1 ? lit_seen : dark_seen)++;
    }
  EXPECT_GT(lit_seen, 0);
  EXPECT_GT(dark_seen, 0);

  // A dark hex takes nothing.
  int dark_x = ox + 3 <= map_max_x ? ox + 3 : ox - 3;
  const int count = unit_count;
  ClickHex(dark_x, oy);
  EXPECT_EQ(unit_count, count);
  EXPECT_EQ(new_unit_pending, -1);

  const int32_t points = NationRecord.production_points(estrava_);
  const auto [x, y] = *lit.begin();
  ClickHex(x, y);
  EXPECT_EQ(new_unit_pending, 0);
  EXPECT_EQ(show_range_buffer, 0);
  const std::vector<int> placed = ChainFrom(ground_stack(x, y));
  ASSERT_EQ(placed.size(), 2u);
  const int truck = placed[0], tank = placed[1];
  EXPECT_EQ(cur_unit, truck);
  EXPECT_EQ(Form1->Label1->Caption().rfind("[" + Str(static_cast<int16_t>(truck)) + "] Field Truck", 0), 0u)
      << Form1->Label1->Caption();
  EXPECT_EQ(Form1->Label1->Caption().find(in_hand_name), std::string::npos) << Form1->Label1->Caption();
  EXPECT_NE(Form1->CmbtInfoLabel->Caption(), in_hand_combat) << "the combat information of " << in_hand_name;
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(tank)), "Warden Tank         ");
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(truck)), "Field Truck         ");
  for (int u : {tank, truck}) {
    EXPECT_EQ(unit_table(u, UnitField::strength), 4);
    EXPECT_EQ(unit_table(u, UnitField::nation), estrava_);
    EXPECT_EQ(unit_table(u, UnitField::moved), 1);
    EXPECT_EQ(unit_table(u, UnitField::fired), 1);
  }
  EXPECT_EQ(NationRecord.production_points(estrava_), points - 150 * 4 - 25 * 4);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
}

// A placement field overwritten by a route or reach solver is no placement field: the click on a hex
// the solver left at 1 places nothing.
TEST_F(DemoPurchase, OnlyThePlacementFieldTakesTheClick) {
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, estrava_);
  SelectEquipmentType(RowOf(kWardenTank));
  purchase_strength_text = "2";
  BuildPurchasedUnit();
  Form1->NewUnitPlacementHexes();
  ShowHex(3, 12);
  StartRouteField(MazeKind::none);
  maze.Fill(1);
  const int count = unit_count;
  ClickHex(3, 12);
  EXPECT_EQ(unit_count, count);
  EXPECT_EQ(new_unit_pending, -1) << "the tank still waits";
  // The same hex, marked by the placement field, takes it.
  maze_kind = MazeKind::placement;
  ClickHex(3, 12);
  EXPECT_EQ(unit_count, count + 1);
  EXPECT_EQ(unit_table(ground_stack(3, 12), UnitField::uRec), kWardenTank);
  EXPECT_EQ(new_unit_pending, 0);
}

// A right click while the tank waits takes the purchase back: nothing was charged for it (the placement
// charges), so Estrava's points stay as they were; the lit hexes go dark and a click there places nothing.
TEST_F(DemoPurchase, ARightClickTakesTheWaitingTankBackUncharged) {
  // Estrava has held an empty city or port for three turns: the hexes about it are lit.
  for (int k = 1; k <= objective_count; ++k) {
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    if ((terrain_map(x, y, 0) == 5 || terrain_map(x, y, 0) == 14) && ground_stack(x, y) == 0) {
      objectives(k, ObjectiveField::owner) = estrava_;
      objectives(k, ObjectiveField::turns_held) = 3;
      break;
    }
  }
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, estrava_);
  SelectEquipmentType(RowOf(kWardenTank));
  SelectTransportEquipmentType(RowOf(kFieldTruck));
  purchase_strength_text = "4";
  BuildPurchasedUnit();
  ASSERT_EQ(new_unit_pending, -1);
  Form1->NewUnitPlacementHexes();
  int lit_x = -1, lit_y = -1;
  for (int x = 0; x <= map_max_x && lit_x < 0; ++x)
    for (int y = 0; y <= map_max_y && lit_x < 0; ++y)
      if (maze(x, y) == 1) lit_x = x, lit_y = y;
  ASSERT_GE(lit_x, 0);
  const int32_t points = NationRecord.production_points(estrava_);
  const int count = unit_count;
  ShowHex(lit_x, lit_y);
  PressOnHex(lit_x, lit_y, vbRightButton);
  EXPECT_EQ(new_unit_pending, 0);
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(NationRecord.production_points(estrava_), points);
  EXPECT_NE(Form1->Label1->Caption().find("Turn: 3 of "), std::string::npos) << Form1->Label1->Caption();
  ClickHex(lit_x, lit_y);
  EXPECT_EQ(unit_count, count);
  EXPECT_EQ(NationRecord.production_points(estrava_), points);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
}

// A unit split off another enters the map the same way and is charged: two factors of the 1st
// Estravan Rifles cost Estrava the rifles' price twice.
TEST_F(DemoPurchase, ADetachedUnitEntersTheSameWayAndIsCharged) {
  const int rifles = UnitNamed("1st Estravan Rifles");
  const int16_t x = unit_table(rifles, UnitField::mapx), y = unit_table(rifles, UnitField::mapy);
  const int32_t points = NationRecord.production_points(estrava_);
  CreateUnitFromCopy(static_cast<int16_t>(rifles), kAlvoranRifles, 0, x, y, 2);
  const int detached = cur_unit;
  EXPECT_NE(detached, rifles);
  EXPECT_EQ(ground_stack(x, y), detached);
  EXPECT_EQ(unit_table(detached, UnitField::strength), 2);
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(detached)), "Alvoran Rifles      ");
  EXPECT_EQ(NationRecord.production_points(estrava_), points - 40 * 2);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
}

}  // namespace
