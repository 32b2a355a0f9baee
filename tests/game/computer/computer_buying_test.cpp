// The computer's purchases: the value score and the cheapest rows of the purchase list, the template
// builders and their strengths, and buying and placing one unit with its entry hex.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/commands/map_clicks.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/equipment_choice.h"
#include "game/data/side_files.h"
#include "platform/runtime/random.h"
#include "tests/support/purchase_world.h"

namespace {

// Purchase-list columns a row of these tests sets by name (beside those of Eq).
namespace Col {
enum : int { soft = 2, hard = 3, air_attack = 4, ground_def = 6, air_def = 7, initiative = 12, spotting = 14, tow = 21 };
}

class ComputerBuying : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    Keep(ai_strategy, 5);
    Keep(ai_buy_class, -1);
    Keep(ai_buy_target, 0);
    Keep(Naval_Air_Rules, 0);
    Keep(stack_limit, 30);
    Keep(chosen_class, 0);
    Keep(dialog_answer, 0);
    NationRecord.strategic_commander(1) = 1;
    SideRecord.computer(1) = 1;
    computer_busy = -1;
    SeedRandom(7);
  }

  // A purchase list of the given rows (column -> value), each of the nation's weights counted.
  static void Rows(const std::vector<std::map<int, int>>& rows) {
    purchase_count = static_cast<int16_t>(rows.size());
    purchase_list.Redim(kPurchaseColumnMax, purchase_count);
    purchase_names.Redim(purchase_count);
    purchase_weights.Redim(nation_count, 20);
    for (int r = 1; r <= purchase_count; ++r) {
      for (const auto& [column, value] : rows[r - 1]) purchase_list(column, r) = static_cast<int16_t>(value);
      purchase_names(r) = "Row" + std::to_string(r);
      ++purchase_weights(1, purchase_list(Eq::clss, r));
    }
  }
  // The row ChooseEquipmentOfCategory gives for class c (and dialog_answer with it).
  static int BestRow(int c) {
    int16_t row = 0, clss = static_cast<int16_t>(c), equipment = 0, rate = 0, cost = 0;
    ChooseEquipmentOfCategory(row, clss, equipment, rate, cost);
    return row;
  }

  // An equipment set with a list, for the builders: rifles 40 (listed at 40), a tank 100 (listed at 90
  // in 1948), a towed gun of move rate 0 and weight 3 costing 50, two trucks 20 (tow 2) and 30 (tow 4),
  // a fighter, a fortification, and scout bikes that cost nothing.
  void WriteSet() {
    WriteEquipment({{"Averages", {}},
                    Equipment("Rifles", 0, 40, 1, 1948, {{Eq::weapon_range, 1}}),
                    Equipment("Tank", 1, 100, 1, 1940, {{Eq::move_mode, 2}, {Eq::move_rate, 6}}),
                    Equipment("Field Gun", 4, 50, 1, 1948, {{Col::soft, 5}, {Eq::move_mode, 4}, {Eq::move_rate, 0}, {37, 3}}),
                    Equipment("Light Truck", 15, 20, 1, 1948, {{Col::tow, 2}}),
                    Equipment("Heavy Truck", 15, 30, 1, 1948, {{Col::tow, 4}}),
                    Equipment("Fighter", 8, 60, 1, 1948,
                              {{Eq::surface_or_air, 1}, {Eq::move_mode, 5}, {Eq::move_rate, 20}, {Eq::max_fuel, 40}}),
                    Equipment("Bunker", 7, 30, 1, 1948, {{Eq::move_rate, 0}}),
                    Equipment("Scout Bikes", 2, 0, 1, 1948)});
    WriteList("basic.eqs", ListText({{"All", {1, 2, 3, 4, 5, 6, 7, 8}}}));
    OwnRows();
    current_nation = 1;
  }
  static int16_t RowOf(int n) {
    for (int16_t r = 1; r <= purchase_count; ++r)
      if (purchase_list(kPurchaseColumnMax, r) == n) return r;
    return 0;
  }
};

// The value score: the class rules, rail rows left out, a free row scored (and kept) at 1, immobile
// artillery at 1.0 under a holding strategy, and the fighter's fuel under the naval-air rules.
TEST_F(ComputerBuying, TheValueScorePicksTheBestRowOfAClass) {
  struct Case {
    const char* what;
    std::vector<std::map<int, int>> rows;
    int clss, strategy, naval_air, row, answer;
  } cases[] = {
      {"soft + hard + defence + 2 x move, per point",
       {{{Eq::clss, 0}, {Col::soft, 6}, {Eq::cost, 2}}, {{Eq::clss, 0}, {Col::soft, 4}, {Col::hard, 4}, {Eq::cost, 2}}},
       0, 5, 0, 2, 4},
      {"initiative, spotting, ammunition and range",
       {{{Eq::clss, 1}, {Col::initiative, 1}, {Col::spotting, 1}, {Eq::max_ammo, 7}, {Eq::weapon_range, 2}, {Eq::cost, 4}}},
       1, 5, 0, 1, 5},
      {"a rail row scores nothing",
       {{{Eq::clss, 1}, {Col::soft, 9}, {Eq::move_mode, 9}, {Eq::cost, 1}}}, 1, 5, 0, 0, 0},
      {"a free row is scored at 1", {{{Eq::clss, 3}, {Col::soft, 7}, {Eq::cost, 0}}}, 3, 5, 0, 1, 7},
      {"equal scores keep the earlier row",
       {{{Eq::clss, 0}, {Col::soft, 4}, {Eq::cost, 2}}, {{Eq::clss, 0}, {Col::soft, 2}, {Eq::cost, 1}}}, 0, 5, 0, 1, 2},
      {"immobile artillery is 1.0 under a holding strategy",
       {{{Eq::clss, 4}, {Col::soft, 40}, {Eq::cost, 2}, {Eq::move_rate, 0}}, {{Eq::clss, 4}, {Col::soft, 1}, {Eq::cost, 4}, {Eq::move_rate, 1}}},
       4, 2, 0, 1, 1},
      {"a fighter by its move without the naval-air rules",
       {{{Eq::clss, 8}, {Col::air_attack, 2}, {Col::air_def, 1}, {Eq::move_rate, 10}, {Eq::max_fuel, 90}, {Eq::cost, 1}}},
       8, 5, 0, 1, 27},
      {"a fighter by its fuel under them",
       {{{Eq::clss, 8}, {Col::air_attack, 2}, {Col::air_def, 1}, {Eq::move_rate, 10}, {Eq::max_fuel, 90}, {Eq::cost, 1}}},
       8, 5, 1, 1, 16},
      {"air defence", {{{Eq::clss, 6}, {Col::air_attack, 2}, {Col::ground_def, 1}, {Eq::move_rate, 1}, {Eq::cost, 3}}},
       6, 5, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rows(c.rows);
    ai_strategy = static_cast<int16_t>(c.strategy);
    Naval_Air_Rules = static_cast<int16_t>(c.naval_air);
    EXPECT_EQ(BestRow(c.clss), c.row);
    EXPECT_EQ(dialog_answer, c.answer);
  }
  Rows({{{Eq::clss, 3}, {Col::soft, 7}, {Eq::cost, 0}}});
  BestRow(3);
  EXPECT_EQ(purchase_list(Eq::cost, 1), 1) << "the free row keeps the price 1";
  EXPECT_EQ(BestRow(5), 0);
  EXPECT_EQ(dialog_answer, -1) << "a class the nation cannot buy";
}

// The cheapest rows: PickCheapestOfCategory takes the later of equal prices, FindCheapestEquipment and
// ChooseCheapestEquipment the earlier; ChooseCheapestEquipment needs points strictly above the price.
TEST_F(ComputerBuying, TheCheapestRowsSettleTiesTheirOwnWay) {
  WriteSet();
  // Two trucks at the same price: the light one first in the list.
  purchase_list(Eq::cost, RowOf(5)) = purchase_list(Eq::cost, RowOf(4));
  const int16_t price = purchase_list(Eq::cost, RowOf(4));
  int16_t row = 0, cost = 0;
  PickCheapestOfCategory(15, row, cost);
  EXPECT_EQ(row, RowOf(5));
  EXPECT_EQ(cost, price);
  row = 0;
  FindCheapestEquipment(row, 15, cost);
  EXPECT_EQ(row, RowOf(4));
  row = 77;
  PickCheapestOfCategory(9, row, cost);
  EXPECT_EQ(row, 77) << "no rows: the row is left alone";
  EXPECT_EQ(cost, 0);

  NationRecord.production_points(1) = price;
  int16_t clss = 15;
  ChooseCheapestEquipment(clss);
  EXPECT_EQ(clss, -1) << "points equal to the price buy nothing";
  NationRecord.production_points(1) = price + 1;
  clss = 15;
  ChooseCheapestEquipment(clss);
  EXPECT_EQ(clss, 15);
  EXPECT_EQ(new_unit(UnitField::uRec), 4);
}

// The builder of every purchase: strengths by the mix, the tow of an immobile gun, and the safe sizing - the
// strength is sized by what placement charges (the record's cost, not the list's aged price), a free
// row counts as costing 1, and a unit whose points do not cover its tow is not built.
TEST_F(ComputerBuying, TheMixBuilderSizesTheUnitByWhatPlacementCharges) {
  WriteSet();
  struct Case {
    const char* what;
    int clss, mix, target, points, result, strength, tow;
  } cases[] = {
      {"cheapest rifles: 25 points over 40 is not enough", 0, 0, 0, 25, -1, 0, 0},
      {"rifles: 400 points give 10", 0, 0, 0, 400, 0, 10, 0},
      {"the tank listed at 90 is sized at its cost of 100", 1, 2, 0, 450, 1, 4, 0},
      {"the gun takes the first truck able to tow it", 4, 0, 0, 170, 4, 2, 5},
      {"points for the gun but not its truck: nothing", 4, 0, 0, 60, -1, 0, 0},
      {"mix 3 buys the planner's row", 0, 3, 2, 300, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetPurchase();
    OwnRows();
    current_nation = 1;
    new_unit.Redim(unit_field_max);
    ai_submode = static_cast<uint8_t>(c.mix);
    ai_buy_target = c.target ? RowOf(c.target) : 0;
    NationRecord.production_points(1) = c.points;
    int16_t clss = static_cast<int16_t>(c.clss);
    ChooseEquipmentByMix(clss);
    EXPECT_EQ(clss, c.result);
    if (c.result < 0) {
      EXPECT_EQ(new_transport_equipment, 0);
      continue;
    }
    EXPECT_EQ(new_unit(UnitField::strength), c.strength);
    EXPECT_EQ(new_transport_equipment, c.tow);
    EXPECT_LE(int64_t{c.strength} * (c.clss == 1 ? 100 : c.clss == 4 ? 50 : 40) + (c.tow ? 30 : 0), c.points);
  }
  // A free row (list and record) with no tow: its price counts as 1, never a division by 0.
  ForgetPurchase();
  OwnRows();
  current_nation = 1;
  ai_submode = 0;
  NationRecord.production_points(1) = 5;
  int16_t clss = 2;
  ChooseEquipmentByMix(clss);
  EXPECT_EQ(clss, 2);
  EXPECT_EQ(new_unit(UnitField::strength), 5);
}

// A nation whose strategic commander is a person: every builder keeps its class and builds nothing.
TEST_F(ComputerBuying, APersonsNationBuildsNothing) {
  WriteSet();
  NationRecord.strategic_commander(1) = 0;
  NationRecord.production_points(1) = 1000;
  for (auto build : {&ChooseEquipmentByMix, &ChooseAffordableEquipment, &ChooseCheapestEquipment}) {
    new_unit.Redim(unit_field_max);
    int16_t clss = 0;
    build(clss);
    EXPECT_EQ(clss, 0);
    EXPECT_EQ(new_unit(UnitField::uRec), 0);
  }
}

// The affordable builder: the best value when the points cover it, else the cheapest; a slow fuel-free
// row gets the best truck as tow when the points cover both.
TEST_F(ComputerBuying, TheAffordableBuilderFallsBackOnTheCheapest) {
  WriteSet();
  move_mode_uses_fuel.Redim(9);
  NationRecord.production_points(1) = 1000;
  int16_t clss = 4;
  ChooseAffordableEquipment(clss);
  EXPECT_EQ(clss, 1);
  EXPECT_EQ(new_unit(UnitField::uRec), 3);
  EXPECT_NE(new_transport_equipment, 0);
  NationRecord.production_points(1) = 10;
  clss = 0;
  ChooseAffordableEquipment(clss);
  EXPECT_EQ(clss, -1);
}

// The best class: classes 0, 1, 2, 3 and 5 by their rounded best score; the mix is left at 0.
TEST_F(ComputerBuying, TheBestClassIsTheBestScore) {
  Rows({{{Eq::clss, 0}, {Col::soft, 4}, {Eq::cost, 2}},
        {{Eq::clss, 1}, {Col::soft, 30}, {Eq::cost, 3}},
        {{Eq::clss, 4}, {Col::soft, 90}, {Eq::cost, 1}},
        {{Eq::clss, 5}, {Col::soft, 6}, {Eq::cost, 2}}});
  ai_submode = 2;
  int16_t row = 0, clss = 0, equipment = 0, cost = 0;
  ChoosePurchaseCategory(row, clss, equipment, cost);
  EXPECT_EQ(clss, 1);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(cost, 3);
  EXPECT_EQ(ai_submode, 0);
}

// ---- Buying and placing ------------------------------------------------------------------------------

class ComputerPurchase : public ComputerBuying {
 protected:
  void SetUp() override {
    ComputerBuying::SetUp();
    // One unit of the enemy nation 3, off the map until a test puts it down.
    MakeWorld({{0, 5, 3, 2, 0}});
    NationRecord.strategic_commander(1) = 1;
    SideRecord.computer(1) = 1;
    WriteSet();
    bomb_damage = 0;
    NationRecord.production_points(1) = 400;
    ai_submode = 0;
    objectives.Redim(3, 5);
    objective_count = 3;
  }
  // Objective o at (x, y) of side `side`.
  static void Objective(int o, int x, int y, int side) {
    objectives(o, ObjectiveField::x) = static_cast<int16_t>(x);
    objectives(o, ObjectiveField::y) = static_cast<int16_t>(y);
    objectives(o, ObjectiveField::owner_side) = static_cast<int16_t>(side);
  }
  int16_t Buy(int16_t& x, int16_t& y) {
    int16_t result = 99;
    AiBuyAndPlaceUnit(x, y, result);
    return result;
  }
};

// The 18-way draw of a class without a request, with its fallbacks when the list lacks a class.
TEST_F(ComputerPurchase, TheClassDrawFollowsItsTable) {
  // The list has classes 0, 1, 2, 4, 7, 8 and 15.
  const int expected[19] = {-9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 4, 8, 0, 8, 0};
  for (int d = 1; d <= 18; ++d) EXPECT_EQ(AiDrawnPurchaseClass(d, 4, 4), expected[d]) << "draw " << d;
  terrain_map.Cell(4, 5, 0) = 2;
  EXPECT_EQ(AiDrawnPurchaseClass(14, 4, 4), 1) << "no artillery beside a river";
}

// Result codes: a class without rows, a person's nation, a bombed wish, one point, and a unit with no
// entry hex (nothing charged).
TEST_F(ComputerPurchase, ResultCodesTellThePlanner) {
  int16_t x = 4, y = 4;
  ai_buy_class = 9;
  EXPECT_EQ(Buy(x, y), AiPurchaseResult::no_such_class);
  EXPECT_EQ(ai_buy_class, 9) << "the request stays set";
  ai_buy_class = 0;
  NationRecord.strategic_commander(1) = 0;
  EXPECT_EQ(Buy(x, y), AiPurchaseResult::nothing);
  NationRecord.strategic_commander(1) = 1;
  NationRecord.production_points(1) = 1;
  EXPECT_EQ(Buy(x, y), AiPurchaseResult::nothing);
  NationRecord.production_points(1) = 400;
  ai_buy_class = 0;
  // No objective of the side and no linked border hex.
  EXPECT_EQ(Buy(x, y), AiPurchaseResult::no_entry_hex);
  EXPECT_EQ(NationRecord.production_points(1), 400);
  EXPECT_EQ(ai_buy_class, -1) << "a request of mixes 0 to 2 is used once";
  EXPECT_EQ(new_unit_pending, 0);
}

// The entry hex: the side's first border objective out of enemy reach where the unit may stand; else
// the nearest linked border hex, row 0 first of equals; occupied or impassable hexes are passed over.
TEST_F(ComputerPurchase, TheUnitEntersAtABorderObjectiveOrTheNearestLinkedBorderHex) {
  Objective(1, 3, 3, 1);  // inland
  Objective(2, 7, 4, 2);  // the other side's
  Objective(3, 0, 5, 1);  // on the border: the entry
  int16_t x = 4, y = 4;
  ai_buy_class = 0;
  ASSERT_EQ(Buy(x, y), AiPurchaseResult::placed);
  EXPECT_EQ(unit_table(cur_unit, UnitField::mapx), 0);
  EXPECT_EQ(unit_table(cur_unit, UnitField::mapy), 5);
  EXPECT_EQ(NationRecord.production_points(1), 0) << "10 rifles at the record's 40";

  // The objective now lies in an enemy zone of control, and an enemy stands on the nearest linked hex.
  zoc_map(0, 0, 5) = 1;
  // Road ends on three border hexes: two equally near the wish (4, 1), one far.
  terrain_map.Cell(3, 0, 2) = terrain_map.Cell(5, 0, 2) = terrain_map.Cell(0, 2, 2) = 1;
  NationRecord.production_points(1) = 400;
  PlaceUnitInHex(3, 0, 1);
  ai_buy_class = 0;
  x = 4;
  y = 1;
  ASSERT_EQ(Buy(x, y), AiPurchaseResult::placed);
  EXPECT_EQ(unit_table(cur_unit, UnitField::mapx), 5) << "(3, 0) holds an enemy";
  EXPECT_EQ(unit_table(cur_unit, UnitField::mapy), 0);

  // Rifles cannot stand on mountains, nor on a hex whose stack would overflow.
  terrain_map.Cell(5, 0, 0) = MoveTerrain::mountain;
  NationRecord.production_points(1) = 400;
  ai_buy_class = 0;
  ASSERT_EQ(Buy(x, y), AiPurchaseResult::placed);
  EXPECT_EQ(unit_table(cur_unit, UnitField::mapx), 0);
  EXPECT_EQ(unit_table(cur_unit, UnitField::mapy), 2);
  terrain_map.Cell(5, 0, 0) = MoveTerrain::clear;
  stack_limit = 19;
  NationRecord.production_points(1) = 400;
  ai_buy_class = 0;
  ASSERT_EQ(Buy(x, y), AiPurchaseResult::no_entry_hex) << "10 more factors overflow both own hexes";
}

}  // namespace
