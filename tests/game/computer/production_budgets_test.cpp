// The computer's budgets, its plan file of capture turns, and the purchase plan that reads it.

#include "game/computer/production_budgets.h"

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "game/turns/hex_capture.h"
#include "platform/runtime/paths.h"
#include "tests/support/budget_world.h"

namespace {

class ProductionBudgets : public BudgetWorld {};

TEST_F(ProductionBudgets, TheSplitSetsAsideReserveAirAndANavalShareByCitiesAndPorts) {
  struct Case {
    const char* what;
    int points, airfields, cities, ports, commander;
    int reserve0, air0, naval0;
    int points_after, reserve, air, naval;
  };
  const std::vector<Case> cases = {
      {"ten points are kept", 10, 1, 1, 0, 1, 0, 0, 0, 10, 0, 0, 0},
      {"5 cities and a port: 60 / 7 x 2", 100, 1, 5, 1, 1, 0, 0, 0, 43, 10, 30, 17},
      {"no cities nor ports: 4/10", 100, 1, 0, 0, 1, 0, 0, 0, 36, 10, 30, 24},
      {"2 cities, 1 port: 4/10", 100, 1, 2, 1, 1, 0, 0, 0, 36, 10, 30, 24},
      {"cities, no port: naval budget back", 100, 1, 3, 0, 1, 0, 0, 7, 67, 10, 30, 0},
      {"no airfield: no air share", 100, 0, 0, 0, 1, 0, 0, 0, 54, 10, 0, 36},
      {"a person's nation gets its budgets back", 100, 1, 5, 1, 0, 5, 10, 15, 130, 0, 0, 0},
      // Added wide: the points stop at their 32-bit top and the rest stays in the budgets, not wrapped.
      {"budgets back into points near their top", INT32_MAX - 50, 1, 5, 1, 0, 100, 20, 0, INT32_MAX, 50, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBudgetWorld({}, 12, 12);
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < c.cities; ++i) rows.push_back({i, 0, 1});
    for (int i = 0; i < c.ports; ++i) rows.push_back({i, 1, 1});
    objective_count = static_cast<int16_t>(rows.size());
    objectives.Redim(objective_count, 5);
    for (int k = 1; k <= objective_count; ++k) {
      const auto& r = rows[static_cast<size_t>(k - 1)];
      objectives(k, ObjectiveField::x) = static_cast<int16_t>(r[0]);
      objectives(k, ObjectiveField::y) = static_cast<int16_t>(r[1]);
      objectives(k, ObjectiveField::owner) = 1;
      terrain_map.Cell(r[0], r[1], 0) = static_cast<uint8_t>(r[1] == 0 ? 5 : 14);
    }
    airfield_count = static_cast<int16_t>(c.airfields);
    NationRecord.strategic_commander(1) = static_cast<uint8_t>(c.commander);
    NationRecord.production_points(1) = c.points;
    NationRecord.reserve_budget(1) = static_cast<int16_t>(c.reserve0);
    NationRecord.air_budget(1) = static_cast<int16_t>(c.air0);
    NationRecord.naval_budget(1) = static_cast<int16_t>(c.naval0);
    current_nation = 2;
    SplitAiProductionBudget();
    EXPECT_EQ(NationRecord.production_points(1), c.points_after);
    EXPECT_EQ(NationRecord.reserve_budget(1), c.reserve);
    EXPECT_EQ(NationRecord.air_budget(1), c.air);
    EXPECT_EQ(NationRecord.naval_budget(1), c.naval);
    // The caller's nation is given back, not left past the last nation.
    EXPECT_EQ(current_nation, 2);
    EndSightAndReachWorld();
  }
}

TEST_F(ProductionBudgets, ABudgetNeverWrapsWhatItCannotHoldStaysInThePoints) {
  MakeBudgetWorld({});
  airfield_count = 1;
  NationRecord.production_points(1) = 1000000;
  NationRecord.reserve_budget(1) = 32000;
  NationRecord.air_budget(1) = 0;
  NationRecord.naval_budget(1) = 0;
  SplitAiProductionBudget();
  EXPECT_EQ(NationRecord.reserve_budget(1), INT16_MAX);
  EXPECT_EQ(NationRecord.air_budget(1), INT16_MAX);
  EXPECT_EQ(NationRecord.naval_budget(1), INT16_MAX);
  // 767 went to the reserve and 32767 to each other budget; nothing was lost.
  EXPECT_EQ(NationRecord.production_points(1), 1000000 - 767 - 2 * 32767);
}

class AiPlanFile : public BudgetWorld {
 protected:
  void SetUp() override {
    BudgetWorld::SetUp();
    MakeBudgetWorld({});
    SetHeldObjectives({{2, 2, 1}, {5, 5, 1}, {8, 8, 3}});
    scenario_file = "plan.scn";
  }
  static int ReadOnce(int16_t n) {
    OpenAiPlanFile();
    const int value = ReadAiPlanWord(n);
    CloseAiPlanFile();
    return value;
  }
};

TEST_F(AiPlanFile, TheEarliestCaptureTurnIsKeptAcrossGamesAndRecordsPastTheEndReadZero) {
  EXPECT_EQ(ReadOnce(1), 0);  // no file yet: no records, and reading makes none
  EXPECT_FALSE(folder_.Exists("ai/plan.scn"));
  turn = 7;
  RecordObjectiveCaptureTurn(2);
  // A later game of the same scenario.
  turn = 4;
  RecordObjectiveCaptureTurn(2);
  turn = 9;
  RecordObjectiveCaptureTurn(2);
  EXPECT_EQ(ReadOnce(2), 4);
  EXPECT_EQ(ReadOnce(1), 0);
  EXPECT_EQ(ReadOnce(3), 0);   // past the end of the file
  EXPECT_EQ(ReadOnce(500), 0);
  // Record 2 lies at bytes 3 and 4, counted from 0.
  std::ifstream file(GamePath("\\ai\\plan.scn"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, std::string("\0\0\0\x04\0", 5));
}

TEST_F(AiPlanFile, ANameClimbingOutOfTheGameFolderReadsAsNoRecords) {
  turn = 3;
  RecordObjectiveCaptureTurn(1);
  ASSERT_EQ(ReadOnce(1), 3);
  scenario_file = "..\\..\\plan.scn";
  EXPECT_EQ(ReadOnce(1), 0);
}

class PurchasePlan : public BudgetWorld {
 protected:
  // Three important cities of nation 1 at (2,2), (2,6), (2,10), an important hostile city of nation 3
  // at (9,6) on the same land, and an enemy unit at (8,6).
  void MakePlanWorld(std::vector<CoreUnit> more = {}) {
    std::vector<CoreUnit> units = {{8, 6, 3, 0}};
    units.insert(units.end(), more.begin(), more.end());
    MakeBudgetWorld(units);
    SetAtWar(1, 3);
    SetHeldObjectives({{2, 2, 1}, {2, 6, 1}, {2, 10, 1}, {9, 6, 3}});
    for (int k = 1; k <= objective_count; ++k) objectives(k, ObjectiveField::owner_side) = k <= 3 ? 1 : 2;
    BuildAiCityLists();
    scenario_file = "plan.scn";
    last_turn = 20;
    NationRecord.production_points(1) = 5000;
    NationRecord.production(1) = 100;
    ai_strategy = 7;  // no conquered-city garrisons in these cases
    // Cities that are not the nation's home objectives: the artillery programme leaves them alone.
    New_Unit_Placement = 1;
    NationRecord.home_code(1) = 9;
  }
  static void WritePlan(const std::vector<int>& turns) {
    int16_t k = 0;
    for (int t : turns) {
      ++k;
      if (t == 0) continue;
      turn = static_cast<int16_t>(t);
      RecordObjectiveCaptureTurn(k);
    }
    turn = 2;
  }
  static std::vector<std::string> Defenders() {
    std::vector<std::string> out;
    for (const std::string& p : Purchases())
      if (p.find("class 7") == std::string::npos) out.push_back(p);
    return out;
  }
};

TEST_F(PurchasePlan, OnlyTheCitiesThatFellFirstGetDefenders) {
  MakePlanWorld();
  WritePlan({4, 4, 6});
  RecordAiSteps(true);
  AiPlanPurchases();
  // The artillery programme finds no city worth its guns here; the two cities first lost on turn 4 get
  // artillery (every bundle costs nothing yet, so the dearest mix), the third none.
  EXPECT_EQ(Defenders(), (std::vector<std::string>{"2,2 class 4 mix 2 target 0", "2,6 class 4 mix 2 target 0"}));
}

TEST_F(PurchasePlan, ASingleMapProductionScenarioNeverReadsThePlan) {
  MakePlanWorld();
  WritePlan({4, 4, 6});
  scenario_type = 1;
  RecordAiSteps(true);
  AiPlanPurchases();
  EXPECT_TRUE(Defenders().empty());
}

TEST_F(PurchasePlan, ACityWithNoHostileCityOnItsLandGetsInfantry) {
  MakePlanWorld();
  WritePlan({4, 0, 0});
  land_mass(9, 6) = 2;  // the hostile city stands on other land
  BuildAiCityLists();
  RecordAiSteps(true);
  AiPlanPurchases();
  EXPECT_EQ(Defenders(), (std::vector<std::string>{"2,2 class 0 mix 1 target 0"}));

}

TEST_F(PurchasePlan, ACityWithArtilleryNextToItGetsNoDefender) {
  MakePlanWorld({{3, 2, 1, 4}});
  WritePlan({4, 0, 0});
  RecordAiSteps(true);
  AiPlanPurchases();
  EXPECT_TRUE(Defenders().empty());
}

TEST_F(PurchasePlan, OnASingleMapTheMixIsGivenBackWhateverTheDrawsAndBattlesKeepTheDefendersMix) {
  MakePlanWorld();
  ai_strategy = 3;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SeedRandom(seed);
    scenario_type = 1;
    ai_submode = 1;
    AiPlanPurchases();
    EXPECT_EQ(ai_submode, 1);
    // A battle prices the bundles mix by mix and leaves the last mix priced.
    scenario_type = 0;
    AiPlanPurchases();
    EXPECT_EQ(ai_submode, 2);
  }
}

}  // namespace
