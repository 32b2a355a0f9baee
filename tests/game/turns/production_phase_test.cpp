// The production phase on small worlds: what an objective held three turns gives its holder (home and
// foreign, bombed, oil), how production fills the stocks and the points (fuel percentage, broken
// treaties, the computer's setting), the factor of a nation without one, delayed refunds, a battle's
// turn 0 and a battle's stocks kept by side.

#include "game/turns/production_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kCity = 5, kPort = 14, kClear = 1;

// One objective of the world: its hex, terrain, value (1 secondary, 2 primary, 3 oil), controller,
// owner, home nation and turns held.
struct WorldObjective {
  int x = 1, y = 1;
  int terrain = kCity;
  int value = 2;
  int owner = 1;
  int home = 1;
  int held = 3;
  int controller = -1;  // -1: the owner
};

class ProductionPhase : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    SetInstantMode(true);
    ClearRecentGameMessages();
    CreateBombDamageFile();
  }
  void TearDown() override {
    ResetTestHooks();
    SetInstantMode(false);
    ClearRecentGameMessages();
    CloseAllFiles();
    EraseAllGameTables();
    unit_count = side_count = 0;
    objective_count = 0;
    scenario_type = 0;
    turn = 0;
    production_mean = 0;
    Prestige_Production = 0;
    Fuel_Percentage = 50;
    Supply_Rules = 0;
    Disband_Option = 1;
    AI_Setting = 1;
    current_nation = 0;
  }

  // A world of `nations` nations, nation n on side (n - 1) % sides + 1, each its own home code with
  // production factor 1, in a game of `type` at turn `game_turn`, with the objectives listed.
  void Make(int type, int game_turn, const std::vector<WorldObjective>& list, int nations = 3, int sides = 2) {
    scenario_type = static_cast<int16_t>(type);
    turn = static_cast<int16_t>(game_turn);
    MakeSmallWorld(8, 6, {}, nations, sides);
    for (int n = 1; n <= nations; ++n) {
      NationRecord.side(n) = static_cast<uint8_t>((n - 1) % sides + 1);
      NationRecord.home_code(n) = static_cast<int16_t>(n);
      NationRecord.production_factor(n) = 1;
    }
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = kClear;
    objective_count = static_cast<int16_t>(list.size());
    objectives.Redim(objective_count, 5);
    for (int k = 1; k <= objective_count; ++k) {
      const WorldObjective& o = list[static_cast<size_t>(k - 1)];
      objectives(k, ObjectiveField::x) = static_cast<int16_t>(o.x);
      objectives(k, ObjectiveField::y) = static_cast<int16_t>(o.y);
      objectives(k, ObjectiveField::owner) = static_cast<int16_t>(o.owner);
      objectives(k, ObjectiveField::owner_side) = NationRecord.side(o.owner);
      objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(o.home);
      objectives(k, ObjectiveField::turns_held) = static_cast<int16_t>(o.held);
      terrain_map.Cell(o.x, o.y, 0) = static_cast<uint8_t>(o.terrain);
      control_map.Cell(o.x, o.y, 0) = static_cast<uint8_t>(o.controller < 0 ? o.owner : o.controller);
      control_map.Cell(o.x, o.y, 1) = static_cast<uint8_t>(o.value);
    }
    Fuel_Percentage = 0;
  }
};

// What one objective gives its holder: the full value times the home nation's factor at home, half of
// it abroad (the home nation's factor still), less its bomb damage; nothing before three turns or off a
// city or port; a home that is no nation of the game gives the holder's own factor at the half rate.
TEST_F(ProductionPhase, ObjectivesHeldThreeTurnsProduce) {
  const struct {
    const char* label;
    WorldObjective objective;
    int bomb_damage;
    int holder;
    int32_t production;
  } cases[] = {
      {"a primary city at home", {.value = 2, .owner = 1, .home = 1}, 0, 1, 3},
      {"the same city abroad", {.value = 2, .owner = 2, .home = 1}, 0, 2, 2},  // 1.5, half to even
      {"a port of value 4 abroad", {.terrain = kPort, .value = 4, .owner = 2, .home = 1}, 0, 2, 3},
      {"bombed by 100", {.value = 4, .owner = 1, .home = 1}, 100, 1, 3},
      {"bombed by 250", {.value = 4, .owner = 1, .home = 1}, 250, 1, -2},  // -1.5: a ruin costs
      {"held two turns", {.value = 2, .owner = 1, .home = 1, .held = 2}, 0, 1, 0},
      {"on clear ground", {.terrain = kClear, .value = 2, .owner = 1, .home = 1}, 0, 1, 0},
      {"a home of no nation", {.value = 4, .owner = 2, .home = 9}, 0, 2, 4},
      {"a home of nation 0", {.value = 4, .owner = 2, .home = 0}, 0, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Make(1, 5, {c.objective});
    NationRecord.production_factor(1) = 1.5f;
    NationRecord.production_factor(2) = 2;
    WriteBombDamage(1, 1, static_cast<uint8_t>(c.bomb_damage));
    RunProductionPhase();
    EXPECT_EQ(NationRecord.production(c.holder), c.production);
    EXPECT_EQ(NationRecord.production_points(c.holder), c.production);
    EXPECT_EQ(Prestige_Production, 1);
    TearDown();
    SetUp();
  }
}

// An oil objective held three turns adds 150 fuel to the nation that controls its hex, on any terrain;
// in a battle the stock is its side's.
TEST_F(ProductionPhase, OilFuelsItsController) {
  Make(1, 5, {{.terrain = kClear, .value = 3, .owner = 1, .home = 1, .controller = 2},
              {.x = 3, .terrain = kClear, .value = 3, .owner = 1, .home = 1, .held = 2}});
  RunProductionPhase();
  EXPECT_EQ(NationRecord.fuel_stock(2), 150);
  EXPECT_EQ(NationRecord.fuel_stock(1), 0);
  EXPECT_EQ(NationRecord.production(1), 0) << "oil on clear ground produces nothing else";
}

// Production P fills the stocks by the fuel percentage (the ammunition by half of it) before a broken
// treaty doubles P and the computer's setting multiplies it; the advanced rule 4 keeps no stocks.
TEST_F(ProductionPhase, ProductionFillsStocksAndPoints) {
  const struct {
    const char* label;
    int fuel_percentage, supply_rules, treaty;
    int16_t computer;
    float ai_setting;
    int32_t fuel, ammo, points, production;
  } cases[] = {
      {"50 percent", 50, 0, 0, 0, 1, 5, 2, 10, 10},
      {"a broken treaty doubles the points, not the stocks", 50, 0, 1, 0, 1, 5, 2, 20, 20},
      {"the computer at twice its production", 50, 0, 0, 1, 2, 5, 2, 20, 20},
      {"a person's nation keeps its production", 50, 0, 0, 0, 2, 5, 2, 10, 10},
      {"both", 100, 0, 1, 1, 2, 10, 5, 40, 40},
      {"stocks cleared", 50, 4, 0, 0, 1, 0, 0, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Make(1, 5, {{.value = 10, .owner = 1, .home = 1}});
    Fuel_Percentage = static_cast<int16_t>(c.fuel_percentage);
    Supply_Rules = static_cast<int16_t>(c.supply_rules);
    NationRecord.treaty_broken_bonus(1) = static_cast<uint8_t>(c.treaty);
    NationRecord.ai_posture(1) = c.computer;
    AI_Setting = c.ai_setting;
    if (c.supply_rules == 4) NationRecord.fuel_stock(1) = NationRecord.ammo_stock(1) = 40;
    RunProductionPhase();
    EXPECT_EQ(NationRecord.fuel_stock(1), c.fuel);
    EXPECT_EQ(NationRecord.ammo_stock(1), c.ammo);
    EXPECT_EQ(NationRecord.production_points(1), c.points);
    EXPECT_EQ(NationRecord.production(1), c.production);
    TearDown();
    SetUp();
  }
}

// A computer setting other than 1 is announced first, with its leading blank.
TEST_F(ProductionPhase, TheComputersSettingIsAnnounced) {
  Make(1, 5, {});
  AI_Setting = 2;
  RunProductionPhase();
  EXPECT_EQ(RecentGameMessages(), std::vector<std::string>{"AI getting production x  2"});
  ClearRecentGameMessages();
  AI_Setting = 1;
  RunProductionPhase();
  EXPECT_TRUE(RecentGameMessages().empty());
}

// A nation of a side without a factor, its own home nation, produces at half; a neutral keeps 0.
TEST_F(ProductionPhase, AFactorOfZeroBecomesAHalf) {
  Make(1, 5, {{.value = 4, .owner = 1, .home = 1}, {.x = 3, .value = 4, .owner = 3, .home = 3}});
  NationRecord.production_factor(1) = 0;
  NationRecord.production_factor(3) = 0;
  NationRecord.side(3) = 0;
  NationRecord.production_factor(2) = 0;
  NationRecord.home_code(2) = 1;
  RunProductionPhase();
  EXPECT_FLOAT_EQ(NationRecord.production_factor(1), 0.5f);
  EXPECT_EQ(NationRecord.production(1), 2);
  EXPECT_FLOAT_EQ(NationRecord.production_factor(2), 0) << "not its own home nation";
  EXPECT_FLOAT_EQ(NationRecord.production_factor(3), 0) << "neutral";
  EXPECT_EQ(NationRecord.production(3), 0);
}

// With delayed refunds a refund booked in a turn reaches the points at the second phase after it.
TEST_F(ProductionPhase, DelayedRefundsArriveTwoPhasesLater) {
  Make(1, 5, {});
  Disband_Option = 2;
  NationRecord.delayed_refund(2, 1) = 30;
  RunProductionPhase();
  EXPECT_EQ(NationRecord.production_points(2), 0);
  EXPECT_EQ(NationRecord.delayed_refund(2, 0), 30);
  RunProductionPhase();
  EXPECT_EQ(NationRecord.production_points(2), 30);
  EXPECT_EQ(NationRecord.delayed_refund(2, 0), 0);
  Disband_Option = 1;
  NationRecord.delayed_refund(2, 1) = 30;
  RunProductionPhase();
  EXPECT_EQ(NationRecord.production_points(2), 30) << "refunds wait only under the delayed option";
}

// Turn 0 of a production map multiplies the starting points by entry 0 of the factors, which is then 1;
// the mean production of the nations is kept for diplomacy.
TEST_F(ProductionPhase, TurnZeroScalesTheStartingPoints) {
  Make(1, 0, {{.value = 6, .owner = 1, .home = 1}});
  NationRecord.production_points(1) = 100;
  NationRecord.production_points(2) = 50;
  NationRecord.production_factor(0) = 1.5f;
  production_mean = 3;
  RunProductionPhase();
  EXPECT_EQ(NationRecord.production_points(1), 159);  // (100 + 6) x 1.5
  EXPECT_EQ(NationRecord.production_points(2), 75);
  EXPECT_FLOAT_EQ(NationRecord.production_factor(0), 1);
  EXPECT_EQ(production_mean, 3) << "(3 + 6) \\ 3 nations";
}

// A battle's turn 0 sets each side's factors from its income per objective it holds; a battle freshly
// loaded has no income divisor, and a side without objectives none to share by: their nations keep
// their factors. Nothing else happens at turn 0 of a battle.
TEST_F(ProductionPhase, ABattlesTurnZeroSharesItsIncome) {
  Make(0, 0, {{.owner = 1}, {.x = 2, .owner = 3}, {.x = 3, .owner = 2}}, 3, 2);
  SideRecord.income_total(1) = 100;
  SideRecord.income_divisor(1) = 4;  // 25 for two objectives: 12.5, half to even
  SideRecord.income_total(2) = 100;
  SideRecord.income_divisor(2) = 0;
  NationRecord.production_factor(2) = 1.25f;
  NationRecord.production_points(1) = 80;
  RunProductionPhase();
  EXPECT_FLOAT_EQ(NationRecord.production_factor(1), 12);
  EXPECT_FLOAT_EQ(NationRecord.production_factor(3), 12);
  EXPECT_FLOAT_EQ(NationRecord.production_factor(2), 1.25f);
  EXPECT_EQ(NationRecord.production_points(1), 80);
  EXPECT_EQ(Prestige_Production, 0);

  SideRecord.income_divisor(2) = 5;
  objectives(3, ObjectiveField::owner_side) = 1;
  RunProductionPhase();
  EXPECT_FLOAT_EQ(NationRecord.production_factor(2), 1.25f) << "side 2 holds no objective";
}

// A battle keeps its stocks by side: the production and the oil of five nations of two sides go into
// the stocks of their sides, the points stay the nations'.
TEST_F(ProductionPhase, ABattleFillsTheStocksOfTheSides) {
  Make(0, 2, {{.value = 10, .owner = 5, .home = 5}, {.x = 3, .terrain = kClear, .value = 3, .owner = 4, .home = 4}},
       5, 2);
  Fuel_Percentage = 50;
  ASSERT_EQ(NationRecord.fuel_stock.Upper(), 2);
  RunProductionPhase();
  EXPECT_EQ(NationRecord.side(5), 1);
  EXPECT_EQ(NationRecord.fuel_stock(1), 5);
  EXPECT_EQ(NationRecord.ammo_stock(1), 2);
  EXPECT_EQ(NationRecord.fuel_stock(2), 150) << "the oil of nation 4, on side 2";
  EXPECT_EQ(NationRecord.production_points(5), 10);
  EXPECT_EQ(NationalStockIndex(5), 1);
  scenario_type = 1;
  EXPECT_EQ(NationalStockIndex(2), 2);
  EXPECT_EQ(NationalStockIndex(5), -1) << "stocks sized for the sides";
}

}  // namespace
