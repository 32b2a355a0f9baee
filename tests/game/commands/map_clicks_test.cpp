// The rules of a map click that need no window: what a left click does by the selection rules, how far
// a click fires, and the right click's turn read-out and the purchase it takes back.

#include "game/commands/map_clicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/purchase/new_unit_placement.h"
#include "tests/support/move_world.h"

namespace {

using namespace UnitField;

// Unit 1, the active unit, stands on (2, 2) of a 7 x 6 world of clear hexes, all seen, none reachable;
// unit 2 is an enemy, unit 3 another unit of the side to move, unit 4 a second enemy. Every class may
// fire 1 hex at every other.
class SelectionRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeMoveWorld(7, 6, {{}, {0, 5, 2, 2}, {}, {0, 5, 2, 2}});
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        recon_map(1, x, y) = 1;
        maze(x, y) = -1;
      }
    class_ranges.Redim(20, 20);
    for (int a = 0; a <= 20; ++a)
      for (int b = 0; b <= 20; ++b) class_ranges(a, b) = 1;
    SetUnitFields(1, {{clss, 1}, {ammo, 10}, {move_rate, 6}, {move_mode, 0}, {weapon_range, 1}});
    PlaceUnitInHex(2, 2, 1);
    for (int u = 2; u <= 4; ++u) unit_table(u, spotted) = 1;
    cur_unit = 1;
    cur_layer_air = 0;
  }
  void TearDown() override {
    EraseAllGameTables();
    class_ranges.Erase();
    move_costs.Erase();
    move_mode_uses_fuel.Erase();
    unit_count = 0;
    cur_unit = cur_layer_air = chosen_class = 0;
    current_side = current_nation = 0;
    range_limit = 0;
    Naval_Air_Rules = 0;
  }
  // The code of a left click on (x, y) with the tops the click sees there.
  static int Click(int x, int y) {
    int16_t g = 0, a = 0;
    ClickedHexTops(static_cast<int16_t>(x), static_cast<int16_t>(y), g, a);
    return SelectionRules(static_cast<int16_t>(x), static_cast<int16_t>(y), g, a);
  }
  static void Put(int u, int x, int y) { PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u)); }
};

struct RuleCase {
  const char* what;
  std::function<void()> arrange;
  int x, y;      // the hex clicked
  int expected;  // the MapClickAction code
};

TEST_F(SelectionRulesTest, CodesOfALeftClick) {
  const std::vector<RuleCase> cases = {
      // The hard, air and naval fire values are the equipment copy's attack words, not the morale and
      // order words of the unit record.
      {"an enemy tank under an own aircraft, hard attack 5 in the equipment", [] {
         SetEquipmentWords(1, {{3, 5}});
         SetEquipmentWords(2, {{9, 1}});
         Put(2, 3, 2);
         unit_table(3, surface_or_air) = 1;
         Put(3, 3, 2);
       }, 3, 2, MapClickAction::fire_ground},
      {"the same tank with no hard attack, though the morale word holds 2", [] {
         SetUnitFields(1, {{morale_state, 2}});
         SetEquipmentWords(2, {{9, 1}});
         Put(2, 3, 2);
         unit_table(3, surface_or_air) = 1;
         Put(3, 3, 2);
       }, 3, 2, MapClickAction::none},
      {"an enemy aircraft next to an anti-aircraft gun with air attack 4", [] {
         SetUnitFields(1, {{clss, 5}});
         SetEquipmentWords(1, {{4, 4}});
         SetEquipmentWords(2, {{9, 2}});
         unit_table(2, surface_or_air) = 1;
         Put(2, 3, 2);
       }, 3, 2, MapClickAction::fire_air},
      {"the same aircraft with no air attack, though the order word holds 7: the gun moves there", [] {
         SetUnitFields(1, {{clss, 5}, {order_x, 7}});
         SetEquipmentWords(2, {{9, 2}});
         unit_table(2, surface_or_air) = 1;
         Put(2, 3, 2);
       }, 3, 2, MapClickAction::put_down_surface},
      {"a fighter without ammunition next to an enemy aircraft does not fire", [] {
         SetUnitFields(1, {{clss, 8}, {ammo, 0}, {surface_or_air, 1}, {move_mode, 5}, {moved, 1}});
         unit_table(2, surface_or_air) = 1;
         Put(2, 3, 2);
       }, 3, 2, MapClickAction::none},
      {"the same fighter with ammunition fires", [] {
         SetUnitFields(1, {{clss, 8}, {surface_or_air, 1}, {move_mode, 5}, {moved, 1}});
         unit_table(2, surface_or_air) = 1;
         Put(2, 3, 2);
       }, 3, 2, MapClickAction::fire_air},
      {"a submarine in port, beyond its class range, within the destroyer's weapon range", [] {
         SetUnitFields(1, {{clss, 12}, {weapon_range, 2}, {move_mode, 6}});
         class_ranges(12, 11) = 255;
         SetUnitFields(2, {{clss, 11}});
         terrain_map.Cell(4, 2, 0) = MoveTerrain::port;
         Put(2, 4, 2);
       }, 4, 2, MapClickAction::fire_ground},
      {"the submarine at sea: its class range holds", [] {
         SetUnitFields(1, {{clss, 12}, {weapon_range, 2}, {move_mode, 6}});
         class_ranges(12, 11) = 255;
         SetUnitFields(2, {{clss, 11}});
         terrain_map.Cell(4, 2, 0) = MoveTerrain::sea;
         Put(2, 4, 2);
       }, 4, 2, MapClickAction::none},
      {"a torpedo bomber reaches a ship one hex beyond its range", [] {
         SetUnitFields(1, {{clss, 9}, {surface_or_air, 1}, {move_mode, 5}, {moved, 1}, {mission, 5}});
         SetEquipmentWords(2, {{9, 3}});
         Put(2, 4, 2);
       }, 4, 2, MapClickAction::fire_ground},
      {"without torpedoes it does not", [] {
         SetUnitFields(1, {{clss, 9}, {surface_or_air, 1}, {move_mode, 5}, {moved, 1}});
         SetEquipmentWords(2, {{9, 3}});
         Put(2, 4, 2);
       }, 4, 2, MapClickAction::none},
      {"an enemy on a hex the side does not see is no top: the unit may go there", [] {
         Put(2, 3, 2);
         recon_map(1, 3, 2) = 0;
         maze(3, 2) = 2;
       }, 3, 2, MapClickAction::put_down_surface},
      {"a hidden top is skipped: the own unit under it is picked up", [] {
         Put(3, 3, 2);
         Put(2, 3, 2);
         unit_table(2, spotted) = -1;
         unit_table(1, moved) = 1;
       }, 3, 2, MapClickAction::pick_up_ground},
      {"a damaged ship of strength 7 and rate 6 goes 3 hexes", [] {
         SetUnitFields(1, {{move_mode, 6}, {strength, 7}, {full_strength, 10}});
         maze(5, 2) = 3;
       }, 5, 2, MapClickAction::put_down_surface},
      {"and not 4", [] {
         SetUnitFields(1, {{move_mode, 6}, {strength, 7}, {full_strength, 10}});
         maze(5, 2) = 4;
       }, 5, 2, MapClickAction::none},
      {"at strength 3 it still goes 1 hex", [] {
         SetUnitFields(1, {{move_mode, 6}, {strength, 3}, {full_strength, 10}});
         maze(3, 2) = 1;
       }, 3, 2, MapClickAction::put_down_surface},
      {"own ground and air units where the unit in hand cannot go (maze 0): picked up", [] {
         Put(3, 3, 2);
         SetUnitFields(4, {{side, 1}, {nation, 1}, {surface_or_air, 1}});
         Put(4, 3, 2);
         maze(3, 2) = 0;
       }, 3, 2, MapClickAction::pick_up_ground},
      {"the same hex within reach (maze 1): the unit in hand goes there", [] {
         Put(3, 3, 2);
         SetUnitFields(4, {{side, 1}, {nation, 1}, {surface_or_air, 1}});
         Put(4, 3, 2);
         maze(3, 2) = 1;
       }, 3, 2, MapClickAction::put_down_surface},
  };
  for (const RuleCase& c : cases) {
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(Click(c.x, c.y), c.expected) << c.what;
  }
}

// Without an active unit a click picks up the own unit of the hex, the layer shown deciding between two.
TEST_F(SelectionRulesTest, WithoutAnActiveUnitAClickPicksUpTheOwnTop) {
  cur_unit = 0;
  Put(3, 4, 4);
  EXPECT_EQ(Click(4, 4), MapClickAction::pick_up_ground);
  Put(2, 4, 4);
  EXPECT_EQ(Click(4, 4), MapClickAction::none) << "an enemy on top";
  unit_table(4, surface_or_air) = 1;
  unit_table(4, side) = 1;
  unit_table(4, nation) = 1;
  Put(4, 5, 5);
  EXPECT_EQ(Click(5, 5), MapClickAction::pick_up_air);
}

// The reach of a click at a unit, as the stack panel uses it: the class range raised to the weapon
// range, doubled for infantry with small arms, none without ammunition or for a tactical bomber at an
// aircraft.
TEST_F(SelectionRulesTest, TheFireRangeOfAClickAtAUnit) {
  SetUnitFields(1, {{clss, 0}, {weapon_range, 1}});
  class_ranges(0, 0) = 2;
  Put(2, 5, 2);
  EXPECT_EQ(ClickFireRange(1, 2), 2);
  SetEquipmentWords(1, {{2, 3}});
  EXPECT_EQ(ClickFireRange(1, 2), 4);
  unit_table(1, ammo) = 0;
  EXPECT_EQ(ClickFireRange(1, 2), -1);
  SetUnitFields(1, {{clss, 9}, {ammo, 5}});
  unit_table(2, surface_or_air) = 1;
  EXPECT_EQ(ClickFireRange(1, 2), -1);
  class_ranges(0, 4) = 255;
  SetUnitFields(1, {{clss, 0}, {weapon_range, 0}});
  SetUnitFields(2, {{clss, 4}, {surface_or_air, 0}});
  EXPECT_LT(ClickFireRange(1, 2), 0) << "cannot fire at the class";
}

// ---- The right click -----------------------------------------------------------------------------------

// The weather word is the scenario file's: clear, overcast, rain, snow (codes 0 to 3).
TEST(RightClickReadOut, WeatherGroundAndTurn) {
  struct Case {
    int16_t weather, ground;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "Current: Clear(Dry)\rForecast: Clear (Dry)\rTurn: 3 of 14"},
      {1, 0, "Current: Overcast(Dry)\rForecast: Clear (Dry)\rTurn: 3 of 14"},
      {2, 1, "Current: Rain(Muddy)\rForecast: Clear (Dry)\rTurn: 3 of 14"},
      {3, 2, "Current: Snow(Frozen)\rForecast: Clear (Dry)\rTurn: 3 of 14"},
      {4, 5, "Current: Forecast: Clear (Dry)\rTurn: 3 of 14"},
  };
  turn = 3;
  last_turn = 14;
  for (const Case& c : cases) {
    weather = c.weather;
    ground_condition = c.ground;
    EXPECT_EQ(RightClickTurnText(), c.text);
  }
  turn = last_turn = weather = ground_condition = 0;
}

// A bought unit that waits is taken back: its nation gets the price of the unit (word 52 times its
// strength) and of the transport bought with it; under the economy of base units the points stay the
// nation's and the base unit's cost word is left alone.
TEST(RightClickRefund, ThePriceOfWhatWaitsGoesBackToTheNation) {
  struct Case {
    const char* what;
    int16_t pending;
    int16_t transport_cost, transport_strength;
    int16_t economy;
    int32_t refund;
  };
  const Case cases[] = {
      {"a unit and its transport", -1, 10, 4, 0, 30 * 4 + 10 * 4},
      {"a unit without a transport", -1, 0, 0, 0, 30 * 4},
      {"nothing waits", 0, 10, 4, 0, 0},
      {"under the base units' economy", -1, 0, 0, 2, 30 * 4},
  };
  for (const Case& c : cases) {
    MakeSmallWorld(3, 3, {{}}, 2, 2);
    unit_equipment(22, 1) = 77;
    new_unit.Redim(65);
    new_transport.Redim(65);
    new_unit(UnitField::nation) = 2;
    new_unit(52) = 30;
    new_unit(UnitField::strength) = 4;
    new_transport(52) = c.transport_cost;
    new_transport(UnitField::strength) = c.transport_strength;
    NationRecord.production_points(2) = 1000;
    new_unit_pending = c.pending;
    Prestige_Production = c.economy;
    purchase_base_unit = 1;
    TakeBackPendingPurchase();
    EXPECT_EQ(NationRecord.production_points(2), 1000 + c.refund) << c.what;
    EXPECT_EQ(new_unit_pending, 0) << c.what;
    EXPECT_EQ(purchase_base_unit, c.economy == 2 ? 0 : 1) << c.what;
    EXPECT_EQ(unit_equipment(22, 1), 77) << c.what;
    EraseAllGameTables();
  }
  new_unit.Erase();
  new_transport.Erase();
  Prestige_Production = 0;
  purchase_base_unit = 0;
  unit_count = side_count = 0;
}

}  // namespace
