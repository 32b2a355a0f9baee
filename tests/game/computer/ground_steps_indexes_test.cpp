// The war turn's ground steps that ask through the computer's indexes (objectives by hex, the units near
// a hex before the fire they could draw, the enemy's hexes counted by box before a seizure) against the
// same steps with the indexes switched off, on many random worlds: the same moves, marks, fire and
// purchases unit by unit, the same field left behind and the same steps noted as run.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/unit_index.h"
#include "game/computer/war_turn_ground_steps.h"
#include "platform/runtime/random.h"
#include "tests/support/computer_move_world.h"

namespace {

constexpr int kUnits = 48;

class GroundStepsIndexes : public testing::Test {
 protected:
  // Whatever an earlier test of the process left behind is cleared first: both forms must start alike.
  void SetUp() override { ClearComputerMoveWorld(); }
  void TearDown() override {
    SetUnitIndexEnabled(true);
    ResetComputerNationValues();
    ClearComputerMoveWorld();
  }

  // A world of 32 x 20 hexes with units of nations 1 (the computer's) and 2 (its enemy) at random:
  // damaged, broken, leaders, guns and trucks among them, some objectives of both, cities and forests.
  static void MakeRandomWorld(uint32_t seed) {
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<WorldUnit> units;
    for (int u = 0; u < kUnits; ++u) {
      const int16_t nation = static_cast<int16_t>(pick(0, 2) == 0 ? 2 : 1);
      const int clss_roll = pick(0, 9);
      // Mostly infantry, then guns, leaders, trucks and tanks.
      const int16_t clss =
          static_cast<int16_t>(clss_roll < 6 ? 0 : clss_roll == 6 ? 4 : clss_roll == 7 ? 20 : clss_roll == 8 ? 15 : 1);
      units.push_back({0, static_cast<int16_t>(pick(2, 12)), nation, nation, clss});
    }
    ResetComputerNationValues();
    MakeComputerMoveWorld(32, 20, units);
    class_ranges.Redim(20, 20);
    terrain_values(MoveTerrain::forest, 1) = 4;
    terrain_values(MoveTerrain::city, 1) = 3;
    for (int k = 0; k < 40; ++k) terrain_map.Cell(pick(0, 31), pick(0, 19), 0) = MoveTerrain::forest;
    for (int k = 0; k < 10; ++k) terrain_map.Cell(pick(0, 31), pick(0, 19), 0) = MoveTerrain::city;
    for (int u = 1; u <= kUnits; ++u) {
      const int nation = unit_table(u, UnitField::nation);
      // Nation 1 in the west, nation 2 in the east, meeting in the middle.
      const int x = nation == 1 ? pick(0, 20) : pick(11, 31), y = pick(0, 19);
      const int16_t mode = pick(0, 1) == 0 ? ComputerMove::kLegMode : static_cast<int16_t>(MoveMode::wheeled);
      PutComputerUnit(u, x, y, mode, pick(0, 6), pick(0, 1));
      SetUnitFields(u, {{UnitField::weapon_range, pick(0, 3)},
                        {UnitField::full_strength, unit_table(u, UnitField::strength) + pick(0, 1) * pick(1, 4)},
                        {UnitField::morale_state, pick(0, 5) == 0 ? pick(1, 3) : 0},
                        {UnitField::spotted, 1},
                        {UnitField::cmdr, pick(0, 3) == 0 ? pick(1, kUnits) : 0}});
      unit_equipment(2, u) = static_cast<int16_t>(pick(0, 8));
      // A few fast units count as aircraft, which draw no fire into the sums.
      if (pick(0, 9) == 0) {
        unit_equipment(ComputerMove::kTargetTypeWord, u) = 2;
        unit_table(u, UnitField::move_rate) = 15;
      }
      unit_equipment(3, u) = static_cast<int16_t>(pick(0, 8));
    }
    // Nation 2 holds a ragged eastern strip.
    for (int y = 0; y <= 19; ++y)
      for (int x = 20 + pick(0, 4); x <= 31; ++x) control_map.Cell(x, y, 0) = 2;
    for (int k = 0; k < 12; ++k) {
      const int x = pick(0, 31), y = pick(0, 19), owner = x < 12 ? 1 : 2;
      if (control_map(x, y, 1) == 0) AddObjective(x, y, owner, pick(1, 2));
    }
    NationRecord.production_points(1) = 500;
  }

  struct UnitState {
    int x, y, moved, fired, strength, ammo;
    bool operator==(const UnitState&) const = default;
  };
  // The route field's kind, target and contents (summed with weights), as one entry.
  static UnitState Field() {
    long long sum = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) sum = (sum * 31 + maze(x, y) + 7) % 1000003;
    return {static_cast<int>(maze_kind), field_target_x, field_target_y, static_cast<int>(sum), 0, 0};
  }
  // Runs the steps on the world of `seed` and gives the field after the local attacks, every unit's state
  // afterwards, the field then, the count of units, the next draw of the generator, the current unit and
  // range limit, and the steps noted.
  static std::vector<UnitState> Play(uint32_t seed, bool indexed) {
    MakeRandomWorld(seed);
    SetUnitIndexEnabled(indexed);
    SeedRandom(seed);
    RecordAiSteps(true);
    std::vector<UnitState> state;
    AiLocalAttacks(0);
    // The field the local attacks leave behind is the one the next moves may reuse.
    state.push_back(Field());
    AiWeakenedUnits();
    AiEngageTheEnemy();
    AiLeaders();
    AiSeizeEnemyHexes();
    for (int u = 1; u <= unit_count; ++u)
      state.push_back({unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), unit_table(u, UnitField::moved),
                       unit_table(u, UnitField::fired), unit_table(u, UnitField::strength), unit_table(u, UnitField::ammo)});
    state.push_back(Field());
    state.push_back({unit_count, static_cast<int>(Rnd() * 1000000), cur_unit, range_limit, 0, 0});
    // The steps noted as run, in order.
    for (const std::string& step : RecordedAiSteps())
      state.push_back({static_cast<int>(std::hash<std::string>{}(step) % 1000003), 0, 0, 0, 0, 0});
    RecordAiSteps(false);
    SetUnitIndexEnabled(true);
    ClearComputerMoveWorld();
    return state;
  }
};

TEST_F(GroundStepsIndexes, TheStepsDecideAsTheyDoWithoutTheIndexes) {
  int changed_units = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::vector<UnitState> plain = Play(seed, false), indexed = Play(seed, true);
    ASSERT_EQ(indexed.size(), plain.size()) << "seed " << seed;
    for (size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(indexed[i], plain[i]) << "seed " << seed << ", entry " << i;
    }
    MakeRandomWorld(seed);
    for (int u = 1; u <= kUnits; ++u)
      if (plain[static_cast<size_t>(u)].moved != 0 || plain[static_cast<size_t>(u)].x != unit_table(u, UnitField::mapx))
        ++changed_units;
    ClearComputerMoveWorld();
  }
  // The worlds give the steps work to do.
  EXPECT_GT(changed_units, 40);
}

}  // namespace
