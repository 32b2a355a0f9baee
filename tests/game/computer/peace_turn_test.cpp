// The peace turn of a computer nation: its posture, research, the artillery step, the world windows and
// its purchases.

#include "game/computer/peace_turn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/computer/ai_tallies.h"
#include "game/computer/turn_resets.h"
#include "game/data/world_map.h"
#include "tests/support/budget_world.h"

namespace {

class PeaceTurn : public BudgetWorld {
 protected:
  void TearDown() override {
    world_objectives.Erase();
    world_objective_count = 0;
    world_sector_max_col = world_sector_max_row = 0;
    sector_col = sector_row = 0;
    BudgetWorld::TearDown();
  }
  // Nation 1 at peace with everybody, one important linked city of its own at (5,5).
  void MakePeace(const std::vector<CoreUnit>& units = {}) {
    MakeBudgetWorld(units);
    for (int a = 1; a <= nation_count; ++a)
      for (int b = 1; b <= nation_count; ++b) war_matrix(a, b) = 0;
    relations.Redim(nation_count, nation_count);
    treaty_until_turn.Redim(nation_count, nation_count);
    SetHeldObjectives({{5, 5, 1}});
    terrain_map.Cell(5, 5, 0) = 5;
    LinkHexes(5, 5, 2);
  }
  static int Runs(const std::string& step) {
    const auto& steps = RecordedAiSteps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

TEST_F(PeaceTurn, ThePostureIsDrawnAfreshAndGivesStrategyAndMix) {
  MakePeace();
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SeedRandom(seed);
    RunAiPeaceTurn();
    const int posture = NationRecord.ai_posture(1);
    EXPECT_GE(posture, 10);
    EXPECT_LE(posture, 98);
    EXPECT_EQ(ai_strategy, posture / 10);
    EXPECT_EQ(ai_submode, posture % 3);
    EXPECT_EQ(ai_strategy_switch, -1);
    EXPECT_EQ(ai_as_value, 0);
  }
}

TEST_F(PeaceTurn, AListWithoutAnInfantryPriceBuysNoResearch) {
  MakePeace();
  NationRecord.reserve_budget(1) = 50;
  NationRecord.rd_level(1) = 2;
  RunAiPeaceTurn();
  // With no price any reserve would buy a level and fall to -50: no price, no research.
  EXPECT_EQ(NationRecord.reserve_budget(1), 50);
  EXPECT_EQ(NationRecord.rd_level(1), 2);
}

TEST_F(PeaceTurn, CarriedArtilleryWithoutACarrierRecordIsSkipped) {
  MakePeace({{5, 5, 1, 4}});
  unit_table(1, UnitField::status) = -1;  // carried, but aboard no ship
  unit_table(1, UnitField::carrier) = 0;
  RunAiPeaceTurn();
  EXPECT_EQ(unit_table(1, UnitField::order_target), 1);
  // Unit record 0 is neither moved nor held.
  for (int field : {UnitField::moved, UnitField::mapx, UnitField::mapy, UnitField::mounted_on})
    EXPECT_EQ(unit_table(0, field), 0);
  EXPECT_EQ(unit_table(1, UnitField::moved), 0);
}

TEST_F(PeaceTurn, ArtilleryOnItsObjectiveStaysThere) {
  MakePeace({{5, 5, 1, 4}});
  RunAiPeaceTurn();
  EXPECT_EQ(unit_table(1, UnitField::order_target), 1);
  EXPECT_EQ(unit_table(1, UnitField::order), 3);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 5);
  EXPECT_EQ(unit_table(1, UnitField::mapy), 5);
}

TEST_F(PeaceTurn, WorldWindowsWrapTheirColumnsAndRunOncePerWindow) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> objectives;  // sector column, sector row, owner
    int body_runs;
  } cases[] = {
      {"the last column's window wraps to the first columns", {{3, 0, 1}, {0, 2, 1}, {1, 1, 1}}, 1},
      {"a second window", {{3, 0, 1}, {2, 2, 1}}, 2},
      {"no world objective: set-up only", {{3, 0, 2}}, 0},
      {"a sector outside the grid names no window", {{9, 0, 1}, {3, -1, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePeace();
    scenario_type = 2;
    world_sector_max_col = 3;
    world_sector_max_row = 2;
    sector_col = 3;
    sector_row = 0;
    world_objective_count = static_cast<int16_t>(c.objectives.size());
    world_objectives.Redim(world_objective_count, 6);
    for (int k = 1; k <= world_objective_count; ++k) {
      const auto& o = c.objectives[static_cast<size_t>(k - 1)];
      world_objectives(k, WorldObjectiveField::sector_col) = static_cast<int16_t>(o[0]);
      world_objectives(k, WorldObjectiveField::sector_row) = static_cast<int16_t>(o[1]);
      world_objectives(k, WorldObjectiveField::owner) = static_cast<int16_t>(o[2]);
    }
    RecordAiSteps(true);
    RunAiPeaceTurn();
    EXPECT_EQ(Runs("RefitPhase"), c.body_runs);
    world_objectives.Erase();
    EndSightAndReachWorld();
  }
}

TEST_F(PeaceTurn, WithoutAListNothingIsBoughtAndPointsAndBudgetsAreKept) {
  for (int commander : {1, 0}) {
    SCOPED_TRACE(commander);
    // Rival submarines outnumber ours, and a port of ours faces a port of the rival across sea 5; but
    // the test folder holds no equipment list, so the reloaded list is empty.
    MakePeace({{1, 1, 3, 11, 5}, {1, 2, 3, 11, 5}});
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::EnterTurn) = 0;
    SetHeldObjectives({{4, 4, 1}, {6, 4, 3}});
    terrain_map.Cell(4, 4, 0) = terrain_map.Cell(6, 4, 0) = 14;
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(5, y, 0) = 0;
      land_mass(5, y) = 5;
    }
    relations.Fill(0);
    NationRecord.strategic_commander(1) = static_cast<uint8_t>(commander);
    NationRecord.naval_budget(1) = 1000;
    NationRecord.air_budget(1) = 700;
    NationRecord.production_points(1) = 500;
    RecordAiSteps(true);
    RunAiPeaceTurn();
    EXPECT_TRUE(Purchases().empty());
    EXPECT_EQ(NationRecord.production_points(1), 500);
    EXPECT_EQ(NationRecord.naval_budget(1), 1000);
    EXPECT_EQ(NationRecord.air_budget(1), 700);
    // The rival's submarines are counted for the ship programme.
    EXPECT_EQ(ai_class_tally_a(11), 2);
    EndSightAndReachWorld();
  }
}

}  // namespace
