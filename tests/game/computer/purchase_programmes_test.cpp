// The computer's ground, air and naval purchase programmes: which city, class and mix each asks of the
// buyer, when each stops, and the budgets lent for aircraft and ships.

#include "game/computer/air_naval_purchases.h"
#include "game/computer/ground_purchases.h"

#include <string>
#include <vector>

#include "game/computer/ai_tallies.h"
#include "game/computer/turn_resets.h"
#include "tests/support/budget_world.h"

namespace {

class GroundProgrammes : public BudgetWorld {
 protected:
  // Own important cities at (1,1), (2,6) and (6,6), an important hostile city at (10,6) and an enemy
  // unit at `enemy`; nation 1 has 1000 points.
  void MakeCities(std::vector<CoreUnit> more = {}, CoreUnit enemy = {10, 7, 3, 0}) {
    std::vector<CoreUnit> units = {enemy};
    units.insert(units.end(), more.begin(), more.end());
    MakeBudgetWorld(units, 14, 12);
    SetAtWar(1, 3);
    SetHeldObjectives({{1, 1, 1}, {2, 6, 1}, {6, 6, 1}, {10, 6, 3}});
    for (int k = 1; k <= objective_count; ++k) {
      objectives(k, ObjectiveField::owner_side) = k <= 3 ? 1 : 2;
      terrain_map.Cell(objectives(k, ObjectiveField::x), objectives(k, ObjectiveField::y), 0) = 5;
    }
    BuildAiCityLists();
    NationRecord.production_points(1) = 1000;
    NationRecord.production(1) = 100;
  }
};

TEST_F(GroundProgrammes, CityGarrisonsBuyOneGunAtTheCityNearestTheEnemyThatLacksOne) {
  // No enemy unit near the hostile city, so the distance to that city decides.
  const CoreUnit far_enemy = {-1, -1, 3, 0};
  struct Case {
    const char* what;
    std::vector<CoreUnit> more;
    bool zone_at_nearest;
    std::vector<std::string> bought;
  } cases[] = {
      {"the nearest city", {}, false, {"6,6 class 4 mix 2 target 0"}},
      {"a gun next to the nearest city", {{7, 6, 1, 4}}, false, {"2,6 class 4 mix 2 target 0"}},
      {"the nearest city inside the enemy's zone", {}, true, {"2,6 class 4 mix 2 target 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeCities(c.more, far_enemy);
    if (c.zone_at_nearest) zoc_map(0, 6, 6) = 1;
    RecordAiSteps(true);
    PurchaseCityGarrisons();
    EXPECT_EQ(Purchases(), c.bought);
    EndSightAndReachWorld();
  }
}

TEST_F(GroundProgrammes, AnEnemyNearTheHostileCityMakesEveryCityScoreAlikeAndTheFirstWins) {
  MakeCities();
  RecordAiSteps(true);
  PurchaseCityGarrisons();
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"1,1 class 4 mix 2 target 0"}));
}

TEST_F(GroundProgrammes, GarrisonsNeedMoreThanElevenPoints) {
  MakeCities();
  NationRecord.production_points(1) = 11;
  RecordAiSteps(true);
  PurchaseCityGarrisons();
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(GroundProgrammes, NearestCityBuysCityByCityNearestFirstAndGivesTheMixBack) {
  MakeCities();
  ai_submode = 2;
  control_map.Cell(2, 6, 1) = 1;  // not important: the cheapest row
  RecordAiSteps(true);
  PurchaseAtNearestCity();
  // The buyer takes no points yet, so every purchase succeeds until no city is left.
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"6,6 class -1 mix 1 target 0", "2,6 class -1 mix 0 target 0",
                                                   "1,1 class -1 mix 1 target 0"}));
  EXPECT_EQ(ai_submode, 2);
}

TEST_F(GroundProgrammes, NearestCitySkipsCitiesHeldFewerThanThreeTurnsAndAirfields) {
  MakeCities();
  objectives(3, ObjectiveField::turns_held) = 2;
  terrain_map.Cell(2, 6, 0) = 6;
  RecordAiSteps(true);
  PurchaseAtNearestCity();
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"1,1 class -1 mix 1 target 0"}));
}

TEST_F(GroundProgrammes, InfantryGarrisonsGoToThreatenedCitiesWithinTheTurnsLimit) {
  struct Case {
    int turn;
    std::vector<std::string> bought;
  } cases[] = {
      {1, {"6,6 class 0 mix 3 target 0", "2,6 class 0 mix 3 target 0"}},
      {3, {"6,6 class 0 mix 3 target 0", "2,6 class 0 mix 3 target 0", "1,1 class 0 mix 3 target 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    MakeCities();
    turn = static_cast<int16_t>(c.turn);
    int16_t category = 0;
    RecordAiSteps(true);
    PurchaseAndPlaceUnits(category);
    EXPECT_EQ(Purchases(), c.bought);
    EXPECT_EQ(category, 0);
    EXPECT_EQ(ai_submode, 0);
    EndSightAndReachWorld();
  }
}

TEST_F(GroundProgrammes, ArtilleryOnTurnOneSkipsACityOnOtherLand) {
  for (int other_land : {0, 1}) {
    SCOPED_TRACE(other_land);
    MakeCities();
    turn = 1;
    NationRecord.production(1) = 200;  // no draws on turn 1 of a rich nation
    if (other_land) land_mass(6, 6) = 2;  // 25 more: above 12 on turn 1
    int16_t category = 4;
    RecordAiSteps(true);
    PurchaseAndPlaceUnits(category);
    const std::vector<std::string> bought = Purchases();
    ASSERT_FALSE(bought.empty());
    EXPECT_EQ(bought.front() == "6,6 class 4 mix 2 target 0", other_land == 0);
    for (const std::string& b : bought) EXPECT_EQ(b == "6,6 class 4 mix 2 target 0", other_land == 0 && &b == &bought.front());
    EXPECT_EQ(category, 4);
    EndSightAndReachWorld();
  }
}

TEST_F(GroundProgrammes, ReinforcementGoesToTheCityWithTheLargestShortfall) {
  MakeBudgetWorld({{31, 6, 3, 0}, {31, 7, 3, 0}, {3, 6, 1, 0}}, 40, 12);
  SetAtWar(1, 3);
  SetHeldObjectives({{2, 6, 1}, {30, 6, 1}});
  RecordAiSteps(true);
  int16_t objective = -5;
  PickCityToReinforce(objective);
  EXPECT_EQ(objective, 2);
  // An enemy stands next to it and no guns cover it: infantry or anti-tank by a draw.
  ASSERT_EQ(Purchases().size(), 1u);
  EXPECT_EQ(Purchases()[0].rfind("30,6 class ", 0), 0u);
  // A person's nation is left alone and its objective as the caller had it.
  NationRecord.strategic_commander(1) = 0;
  objective = -5;
  PickCityToReinforce(objective);
  EXPECT_EQ(objective, -5);
}

class AirNavalProgrammes : public BudgetWorld {
 protected:
  // Own airfields at (2,2) and (8,2) and own ports at (2,8) and (8,8) beside sea 5 of column 9 that
  // reaches the enemy's port at (10,4); nation 1 has 5000 points.
  void MakeBases(std::vector<CoreUnit> units = {}) {
    MakeBudgetWorld(units, 14, 12);
    SetAtWar(1, 3);
    SetHeldObjectives({{2, 2, 1}, {8, 2, 1}, {2, 8, 1}, {8, 8, 1}, {10, 4, 3}});
    for (int k = 1; k <= objective_count; ++k) objectives(k, ObjectiveField::owner_side) = k <= 4 ? 1 : 2;
    terrain_map.Cell(2, 2, 0) = terrain_map.Cell(8, 2, 0) = 6;
    terrain_map.Cell(2, 8, 0) = terrain_map.Cell(8, 8, 0) = terrain_map.Cell(10, 4, 0) = 14;
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(9, y, 0) = 0;
      land_mass(9, y) = 5;
    }
    BuildAiCityLists();
    ResetClassTallies();
    NationRecord.production_points(1) = 5000;
  }
};

TEST_F(AirNavalProgrammes, AircraftGoToTheAirfieldNearestTheEnemyAircraftAndTheBudgetIsGivenBack) {
  MakeBases({{12, 2, 3, 8, 5, 1}});
  unit_table(1, UnitField::move_mode) = 5;
  NationRecord.air_budget(1) = 300;
  ai_class_tally_a(8) = 1;  // at most three aircraft
  ai_submode = 1;
  RecordAiSteps(true);
  PurchaseAirUnits();
  EXPECT_EQ(Purchases(), std::vector<std::string>(3, "8,2 class 8 mix 3 target 0"));
  EXPECT_EQ(NationRecord.production_points(1), 5000);
  EXPECT_EQ(NationRecord.air_budget(1), 300);
  EXPECT_EQ(ai_submode, 1);
  EXPECT_EQ(command_state, 0);
}

TEST_F(AirNavalProgrammes, WithNoFighterTallyOneAircraftIsBoughtAtTheFirstAirfield) {
  MakeBases();
  NationRecord.air_budget(1) = 300;
  RecordAiSteps(true);
  PurchaseAirUnits();
  // No enemy aircraft: every airfield scores the same, the first wins; the count limit 3 x 0 stops it.
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"2,2 class 8 mix 3 target 0"}));
}

TEST_F(AirNavalProgrammes, ShipsGoToThePortSharingTheEnemysSeaAndTheNavalBudgetIsGivenBack) {
  MakeBases();
  NationRecord.naval_budget(1) = 1000;
  RecordAiSteps(true);
  PurchaseNavalUnits();
  // (2,8) has no sea beside it; the port at (8,8) shares sea 5 with the enemy's port.
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"8,8 class 11 mix 0 target 0"}));
  EXPECT_EQ(ai_class_tally_b(0), 1);
  EXPECT_EQ(NationRecord.production_points(1), 5000);
  EXPECT_EQ(NationRecord.naval_budget(1), 1000);
}

TEST_F(AirNavalProgrammes, NoShipsBelowAHundredAndNoBombersOnTurnOne) {
  MakeBases();
  NationRecord.naval_budget(1) = 99;
  NationRecord.air_budget(1) = 5000;
  turn = 1;
  RecordAiSteps(true);
  PurchaseNavalUnits();
  AiBuyLevelBombers();
  EXPECT_TRUE(Purchases().empty());
  EXPECT_EQ(NationRecord.naval_budget(1), 99);
  turn = 2;
  AiBuyLevelBombers();
  EXPECT_EQ(Purchases().front(), "2,2 class 10 mix 2 target 0");
  // Without prestige production the bombers are paid from the points: the air budget is not lent.
  EXPECT_EQ(NationRecord.air_budget(1), 5000);
}

}  // namespace
