#include "game/fire/fire_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/fire/unit_elimination.h"
#include "platform/runtime/file_system.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/fire_world.h"

namespace {

class FireResults : public FireWorld {
 protected:
  static int32_t FactorsLost(int nation, int clss) { return NationRecord.factors_lost(nation, clss); }
  static int32_t UnitsLost(int nation, int clss) { return NationRecord.units_lost(nation, clss); }
  // No unit appears twice in the hex's chain and every unit in it stands there with strength.
  static void ExpectSoundChain(int x, int y) {
    const std::vector<int> chain = Hex(x, y);
    EXPECT_EQ(std::set<int>(chain.begin(), chain.end()).size(), chain.size()) << "a unit linked twice";
    for (int u : chain) {
      EXPECT_GT(Strength(u), 0) << "unit " << u;
      EXPECT_EQ(unit_table(u, UnitField::mapx), x);
      EXPECT_EQ(unit_table(u, UnitField::mapy), y);
    }
  }
};

// A hex of a 4-factor infantry unit and a 2-factor truck gives six dice; a single 6 on the truck hits
// the truck alone: it loses one factor and breaks (Broken DM).
TEST_F(FireResults, AKillStrikesOnlyTheFactorsWithTheHighestDie) {
  Make({{.strength = 4}, {.strength = 2, .clss = 15, .move_mode = 1}});
  SeedForDice({2, 3, 1, 4, 4, 6});
  ApplyTacticalFireResult(2, 2, 1);
  EXPECT_EQ(Strength(1), 4);
  EXPECT_EQ(State(1), 0);
  EXPECT_EQ(Strength(2), 1);
  EXPECT_EQ(State(2), 3);
  EXPECT_EQ(FactorsLost(1, 15), 1);
  EXPECT_EQ(UnitsLost(1, 15), 0);
  EXPECT_TRUE(ResultLines().empty()) << "kills write no line";
}

// Two sixes on the infantry: the first costs it 2 factors and breaks it, the second takes its last 2
// and ends the application before the truck's six is reached.
TEST_F(FireResults, AUnitDestroyedByAKillEndsTheApplication) {
  Make({{.strength = 4}, {.strength = 2, .clss = 15, .move_mode = 1}});
  SeedForDice({6, 2, 6, 1, 3, 6});
  ApplyTacticalFireResult(2, 2, 1);
  EXPECT_EQ(Strength(1), 0);
  EXPECT_EQ(Hex(2, 2), std::vector<int>{2}) << "the destroyed infantry has left the hex";
  EXPECT_EQ(Strength(2), 2);
  EXPECT_EQ(State(2), 0);
  EXPECT_EQ(FactorsLost(1, 0), 4);
  EXPECT_EQ(UnitsLost(1, 0), 1);
}

// Kills by target: infantry loses twice the code (never more than it has), other soft units the code,
// hard units nothing but their order; a unit already broken loses one more factor instead.
TEST_F(FireResults, KillsByKindOfTarget) {
  struct Case {
    FireUnit unit;
    int16_t state_before, code;
    int16_t strength_after, state_after;
  };
  const Case cases[] = {
      {{.strength = 3}, 0, 2, 0, 0},                                        // 2KIA on 3 infantry: all 3
      {{.strength = 5}, 1, 2, 1, 3},                                        // 4 lost, pinned becomes Broken DM
      {{.strength = 5}, 2, 1, 2, 2},                                        // 2 lost, broken: 1 more
      {{.strength = 3, .clss = 4, .move_mode = 4}, 0, 2, 1, 3},             // a gun: 2
      {{.strength = 3, .clss = 1, .target_type = 1, .move_mode = 0}, 0, 1, 3, 3},  // a tank: none
      {{.strength = 3, .clss = 1, .target_type = 1, .move_mode = 0}, 3, 1, 2, 3},  // a broken tank: 1
  };
  for (const Case& c : cases) {
    Make({c.unit});
    unit_table(1, UnitField::morale_state) = c.state_before;
    // Only the first entry is struck when the unit survives it: give the other factors lower dice.
    std::vector<int> dice(static_cast<size_t>(c.unit.strength), 1);
    dice[0] = 6;
    SeedForDice(dice);
    ApplyTacticalFireResult(2, 2, c.code);
    EXPECT_EQ(Strength(1), c.strength_after) << "class " << c.unit.clss << " code " << c.code;
    if (c.strength_after > 0) {
      EXPECT_EQ(State(1), c.state_after) << "class " << c.unit.clss << " code " << c.code;
    }
  }
}

// K/2: the soft units hit lose a factor each with their line; the highest remaining die then takes the
// morale check with modifier 2.
TEST_F(FireResults, CasualtyThenMoraleCheck) {
  Make({{.strength = 3}, {.strength = 2, .clss = 4, .move_mode = 4}});
  // Hit list: infantry 6, 1, 1; gun 6, 2. Then the gun's check: 5 + 5 + 2 = 12 against morale 7.
  SeedForDice({6, 1, 1, 6, 2, 5, 5});
  ApplyTacticalFireResult(2, 2, 12);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"Lose 1 factor", "1 gun destroyed"}));
  EXPECT_EQ(Strength(1), 2);
  EXPECT_EQ(State(1), 0) << "the infantry's dice are below the gun's";
  EXPECT_EQ(Strength(2), 1);
  EXPECT_EQ(State(2), 2) << "a one-factor gun that fails breaks";
}

// A soft vehicle takes no check: 0MC does nothing to it, 1MC costs it a factor.
TEST_F(FireResults, SoftVehiclesLoseAFactorToAModifiedCheck) {
  for (int16_t code : {20, 21}) {
    Make({{.strength = 2, .clss = 15, .move_mode = 1}});
    SeedForDice({4, 4});
    ApplyTacticalFireResult(2, 2, code);
    EXPECT_EQ(Strength(1), code == 20 ? 2 : 0) << code;
    const std::vector<std::string> lines =
        code == 20 ? std::vector<std::string>{} : std::vector<std::string>{"1 Factor Eliminated", "1 Factor Eliminated"};
    EXPECT_EQ(ResultLines(), lines);
  }
}

// Failed checks: the first splits a broken factor off, the next ones move factors to it; the unit
// emptied by the last move leaves the hex at once.
TEST_F(FireResults, FailedMoraleChecksSplitAndJoinBrokenFactors) {
  Make({{.strength = 3, .name = "1st Rifles"}});
  SeedForDice({4, 4, 4, 6, 6, 6, 6, 6, 6});
  ApplyTacticalFireResult(2, 2, 20);
  EXPECT_EQ(Strength(1), 0);
  ASSERT_EQ(unit_count, 2);
  EXPECT_EQ(Hex(2, 2), std::vector<int>{2});
  EXPECT_EQ(Strength(2), 3);
  EXPECT_EQ(State(2), 3);
  EXPECT_EQ(unit_table(2, UnitField::uRec), 1);
  EXPECT_EQ(FactorsLost(1, 0), 0) << "factors that break are not lost";
  EXPECT_EQ(cur_unit, 0) << "the caller's current unit comes back";
}

// A factor that breaks off is part of a unit already paid for: its split charges neither the unit's
// nation nor the nation whose turn it is, even where the equipment has a price.
TEST_F(FireResults, ASplitOffFactorChargesNoOne) {
  folder_.Write("default/equipment/dvteqp.eqp", EfileBytes({{"", {}}, {"Rifles", {{1, 1}, {22, 40}}}}));
  folder_.Write("default/equipment/dvteqp.txt", NamesBytes({{"", {}}, {"Rifles", {}}}));
  Make({{.strength = 3, .name = "1st Rifles"}});
  for (int n = 0; n <= NationRecord.production_points.Upper(); ++n) NationRecord.production_points(n) = 500;
  SeedForDice({4, 4, 4, 6, 6, 6, 6, 6, 6});
  ApplyTacticalFireResult(2, 2, 20);
  ASSERT_EQ(unit_count, 2) << "a broken factor split off";
  for (int n = 0; n <= NationRecord.production_points.Upper(); ++n)
    EXPECT_EQ(NationRecord.production_points(n), 500) << "nation " << n;
}

// A unit emptied by moving its factor to a broken unit is gone before the next split, so the split may
// take its index without linking it twice.
TEST_F(FireResults, AnEmptiedUnitsIndexIsReusedSoundly) {
  Make({{.strength = 1}, {.strength = 1}, {.strength = 2, .uRec = 2}});
  unit_table(1, UnitField::morale_state) = 2;
  // Hit list: broken 1; unit 2: 5; unit 3: 5, 1. Unit 2 fails (12) and joins unit 1; unit 3 fails and
  // splits.
  SeedForDice({1, 5, 5, 1, 6, 6, 6, 6});
  ApplyTacticalFireResult(2, 2, 20);
  ExpectSoundChain(2, 2);
  EXPECT_EQ(Strength(1), 2);
  EXPECT_EQ(Strength(2), 1) << "index 2 now holds the split factor";
  EXPECT_EQ(unit_table(2, UnitField::uRec), 2);
  EXPECT_EQ(State(2), 3);
  EXPECT_EQ(Strength(3), 1);
  EXPECT_EQ(unit_count, 3);
  EXPECT_EQ(Hex(2, 2), (std::vector<int>{2, 1, 3}));
}

// Pin task checks: a failed check pins a one-factor unit and splits a pinned factor off a larger one
// (that factor counts as lost); pinned and broken units take none.
TEST_F(FireResults, PinTaskChecks) {
  Make({{.strength = 1}, {.strength = 2, .uRec = 2}, {.strength = 1, .uRec = 3}});
  unit_table(3, UnitField::morale_state) = 2;
  SeedForDice({6, 6, 3, 6, 6, 6, 6, 6});
  ApplyTacticalFireResult(2, 2, 30);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"DR = 12", "DR = 12"}));
  EXPECT_EQ(State(1), 1);
  EXPECT_EQ(Strength(2), 1);
  ASSERT_EQ(unit_count, 4);
  EXPECT_EQ(State(4), 1);
  EXPECT_EQ(unit_table(4, UnitField::uRec), 2);
  EXPECT_EQ(State(3), 2) << "a broken unit takes no check";
  EXPECT_EQ(FactorsLost(1, 0), 1);
  ExpectSoundChain(2, 2);
}

// A leader of the side to move lowers the pin roll by 1; the line shows the lowered roll.
TEST_F(FireResults, ALeaderInTheHexHelpsThePinCheck) {
  Make({{.strength = 1, .side = 2, .nation = 2}, {.strength = 1, .clss = 20, .side = 2, .nation = 2}});
  unit_equipment(9, 2) = 2;  // the leader himself is not a target of the check here
  SeedForDice({6, 1, 4, 4});
  ApplyTacticalFireResult(2, 2, 30);
  EXPECT_EQ(ResultLines(), std::vector<std::string>{"DR = 7"});
  EXPECT_EQ(State(1), 0);
}

// Riders dismount into the hex to be fired at; those still in good order climb back on afterwards.
TEST_F(FireResults, RidersDismountAndClimbBackOn) {
  Make({{.strength = 4, .clss = 15, .move_mode = 1}, {.strength = 2}});
  Load(2, 1);
  unit_table(2, UnitField::trans1) = 1;
  // Hit list: rider 1, 1 (it heads the hex after dismounting); truck 1, 1, 1, 1. The rider passes twice.
  SeedForDice({1, 1, 1, 1, 1, 1, 2, 3, 2, 3});
  ApplyTacticalFireResult(2, 2, 20);
  EXPECT_EQ(Hex(2, 2), std::vector<int>{1});
  EXPECT_EQ(unit_table(1, UnitField::trans2), 2);
  EXPECT_EQ(unit_table(1, UnitField::cmdr), 2);
  EXPECT_EQ(unit_table(2, UnitField::status), -1);
  EXPECT_EQ(unit_table(2, UnitField::mounted_on), 1);
}

// Code 0 rolls nothing but lets a rider climb onto its vehicle when there is room, and a mount takes
// its rider's mounted picture; a rider with no room left, or a broken one, stays down.
TEST_F(FireResults, NoEffectStillRemountsRiders) {
  Make({{.strength = 3, .clss = 15, .move_mode = 3}, {.strength = 2}, {.strength = 2}, {.strength = 1}});
  unit_equipment(25, 1) = 1501;
  for (int rider : {2, 3, 4}) unit_table(rider, UnitField::trans1) = 1;
  unit_table(4, UnitField::morale_state) = 2;  // would fit in the room the second rider leaves
  ApplyTacticalFireResult(2, 2, 0);
  EXPECT_EQ(unit_table(1, UnitField::trans2), 2);
  EXPECT_EQ(unit_equipment(23, 1), unit_equipment(41, 2));
  EXPECT_EQ(Hex(2, 2), (std::vector<int>{1, 3, 4}));
}

// A rider in good order climbs back while its strength fits the room its vehicle has left: the
// vehicle's strength less what it carries already.
TEST_F(FireResults, ARiderClimbsBackWhileItFitsTheRoomLeft) {
  struct Case { int16_t vehicle, aboard, rider; bool climbs; } cases[] = {
      {3, 0, 3, true}, {3, 0, 4, false}, {3, 1, 2, true}, {3, 1, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.vehicle) + ", aboard " + std::to_string(c.aboard) + ", rider " +
                 std::to_string(c.rider));
    std::vector<FireUnit> units = {{.strength = c.vehicle, .clss = 15, .move_mode = 1}, {.strength = c.rider}};
    if (c.aboard > 0) units.push_back({.strength = c.aboard});
    Make(units);
    if (c.aboard > 0) Load(3, 1);
    unit_table(2, UnitField::trans1) = 1;
    ApplyTacticalFireResult(2, 2, 0);
    EXPECT_EQ(unit_table(2, UnitField::status) == -1, c.climbs);
    EXPECT_EQ(Hex(2, 2), c.climbs ? std::vector<int>{1} : (std::vector<int>{1, 2}));
  }
}

// A morale check passes while the two dice and the modifier come to at most the unit's morale (7).
TEST_F(FireResults, AMoraleCheckPassesUpToTheMoraleValue) {
  struct Case { int16_t code; int die1, die2; int16_t state_after; } cases[] = {
      {20, 3, 4, 0}, {20, 4, 4, 2}, {21, 3, 3, 0}, {21, 3, 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + ", dice " + std::to_string(c.die1) + " " + std::to_string(c.die2));
    Make({{.strength = 1}});
    SeedForDice({4, c.die1, c.die2});  // the hit list's die, then the check's two
    ApplyTacticalFireResult(2, 2, c.code);
    EXPECT_EQ(State(1), c.state_after);
    EXPECT_EQ(Strength(1), 1);
  }
}

// A double one in a morale check calls the heat-of-battle check first (here: Fanatic, morale 8).
TEST_F(FireResults, DoubleOneInAMoraleCheckCallsTheLeaderCheck) {
  Make({{.strength = 1}});
  SeedForDice({3, 1, 1, 3, 3});
  ApplyTacticalFireResult(2, 2, 20);
  EXPECT_EQ(unit_table(1, UnitField::mission), 200);
  EXPECT_EQ(unit_equipment(10, 1), 8);
  EXPECT_EQ(State(1), 0);
}

// A hex without ground units takes no effect; units at zero strength are removed by the final pass.
TEST_F(FireResults, TheFinalPassRemovesUnitsWithoutStrength) {
  Make({{.strength = 1}, {.x = 4, .y = 4, .strength = 3}});
  unit_table(1, UnitField::strength) = 0;
  ApplyTacticalFireResult(2, 2, 5);
  EXPECT_TRUE(Hex(2, 2).empty());
  ApplyTacticalFireResult(0, 0, 5);
  EXPECT_EQ(Strength(2), 3);
  EXPECT_EQ(Hex(4, 4), std::vector<int>{2});
}

// A loss never takes more than the unit has and is counted as taken; the first passenger shares it and,
// emptied, leaves the load and play instead of lingering below zero.
TEST_F(FireResults, StrengthLossesAndTheFirstPassenger) {
  Make({{.strength = 3, .clss = 15, .move_mode = 1}, {.strength = 1, .name = "Rider"}, {.strength = 2}});
  Load(3, 1);
  Load(2, 1);
  ApplyStrengthLoss(1, 2);
  EXPECT_EQ(Strength(1), 1);
  EXPECT_EQ(Strength(2), 0);
  EXPECT_EQ(unit_table(1, UnitField::trans2), 3) << "the emptied rider has left the load";
  EXPECT_EQ(FactorsLost(1, 15), 2);
  EXPECT_EQ(FactorsLost(1, 0), 1);
  EXPECT_EQ(UnitsLost(1, 0), 1);
  EXPECT_EQ(FileLength(LossLogPath(1)), kLossRecordSize) << "lost in the enemy's turn: one record";

  ApplyStrengthLoss(1, 9);
  EXPECT_EQ(Strength(1), 0);
  EXPECT_EQ(FactorsLost(1, 15), 3);
  EXPECT_EQ(UnitsLost(1, 15), 1);
  EXPECT_EQ(Strength(3), 1) << "the passenger shares only the one factor the truck had left";
  ApplyStrengthLoss(1, 1);
  EXPECT_EQ(UnitsLost(1, 15), 1) << "a unit is lost once";
}

// A naval transport's losses count under the class of what it carries too, read from its own equipment
// record (transport pool) or its load, and the shared equipment record stays as the caller had it.
TEST_F(FireResults, TransportLossesCountTheirLoad) {
  equipment_set = "";
  std::string file(EquipmentRecord::kByteSize * 4, '\0');
  file[EquipmentRecord::kByteSize * 3 + 2] = 1;  // record 3 is of class 1
  std::filesystem::create_directories(folder_.Path() + "/default/equipment");
  WriteWholeFile(EquipmentFilePath(), file);
  Make({{.strength = 2, .clss = 17, .move_mode = 6, .uRec = 3}, {.strength = 2, .clss = 4, .move_mode = 4}});
  Load(2, 1);
  equipment_record.Redim(75);
  equipment_record(1) = 9;
  Naval_Transport = 0;
  TallyLosses(1, 1);
  EXPECT_EQ(FactorsLost(1, 17), 1);
  EXPECT_EQ(FactorsLost(1, 1), 1);
  EXPECT_EQ(equipment_record(1), 9) << "the caller's record is kept";
  Naval_Transport = 1;
  TallyLosses(1, 1);
  EXPECT_EQ(FactorsLost(1, 4), 1);
  Naval_Transport = 0;
}

}  // namespace
