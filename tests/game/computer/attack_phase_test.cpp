// The computer's attack phase on the core world: who fires in its passes by weapon range.

#include <gtest/gtest.h>

#include "game/computer/ground_phases.h"
#include "tests/support/computer_core_world.h"

namespace {

class AttackPhase : public ComputerCoreWorld {
 protected:
  // Our firers (unit 1 on, range given) round Belmark's strong unit at (3, 4), which is the last unit.
  void Battle(const std::vector<std::pair<std::vector<int16_t>, int>>& firers) {
    std::vector<CoreUnit> units;
    for (const auto& f : firers) units.push_back({f.first[0], f.first[1], 1, 0});
    units.push_back({3, 4, 3, 0, 10});
    Make(units);
    class_ranges.Redim(20, 20);
    for (int u = 1; u <= unit_count; ++u) SetEquipmentWords(u, {{2, 4}, {10, 7}});
    for (size_t i = 0; i < firers.size(); ++i)
      unit_table(static_cast<int>(i + 1), UnitField::weapon_range) = static_cast<int16_t>(firers[i].second);
    NationRecord.ai_posture(1) = NationRecord.ai_posture(3) = 20;
    computer_busy = -1;
    turn = 2;
  }
};

// Every unit beside the enemy fires once, whatever its range: a range-20 unit in the last pass.
TEST_F(AttackPhase, EveryUnitOfEachRangeFiresOnce) {
  Battle({{{2, 4}, 20}, {{3, 3}, 3}, {{4, 4}, 1}});
  AiAttackPhase();
  for (int u = 1; u <= 3; ++u) EXPECT_GT(F(u, UnitField::fired), 0) << u;
  EXPECT_EQ(ai_phase, 0);
}

// A unit that has moved, has no attack, or is of the other side does not fire; one arriving this very
// turn does.
TEST_F(AttackPhase, OnlyArmedUnmovedUnitsOfTheSideFire) {
  Battle({{{3, 3}, 1}, {{4, 4}, 1}, {{2, 4}, 1}});
  unit_table(1, UnitField::moved) = 1;
  SetEquipmentWords(2, {{2, 0}, {3, 0}});
  unit_table(3, UnitField::EnterTurn) = 2;
  AiAttackPhase();
  EXPECT_EQ(F(1, UnitField::fired), 0);
  EXPECT_EQ(F(2, UnitField::fired), 0);
  EXPECT_GT(F(3, UnitField::fired), 0);
  EXPECT_EQ(F(4, UnitField::fired), 0) << "the enemy of side 2 does not fire in side 1's phase";
}

// Beside the enemy, neither a unit carried aboard a truck nor a reinforcement whose turn has come but
// that still waits to come on fires, though their records name hexes beside it; the armed truck
// carrying the one does.
TEST_F(AttackPhase, NeitherACarriedUnitNorAWaitingReinforcementFires) {
  Battle({{{3, 3}, 1}, {{2, 4}, 1}, {{3, 3}, 1}});
  // Unit 1 rides unit 3, which names it as its load; unit 2 waits to come on where its record says.
  UnlinkUnitFromHex(1);
  SetUnitFields(1, {{UnitField::status, -1}, {UnitField::mounted_on, 3}});
  SetUnitFields(3, {{UnitField::clss, 15}, {UnitField::trans2, 1}});
  UnlinkUnitFromHex(2);
  SetUnitFields(2, {{UnitField::status, -2}, {UnitField::EnterTurn, 2}});
  AiAttackPhase();
  EXPECT_EQ(F(1, UnitField::fired), 0) << "carried";
  EXPECT_EQ(F(2, UnitField::fired), 0) << "waiting";
  EXPECT_GT(F(3, UnitField::fired), 0) << "the truck on the map";
}

}  // namespace
