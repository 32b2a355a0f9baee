// Free states on four nations: Drusia (the declarer) and Belmark on alliance side 1, Corvenia (the free
// state to be) and Estrava on alliance side 2 (A = 2, so the nations' own sides are 3 to 6). Corvenia's
// home objectives lie along row 0; Estrava's units are Drusia's enemies, Belmark's its side-mates.

#include "game/turns/free_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"
#include "tests/support/politics_world.h"

namespace {

enum Nation : int16_t { kDrusia = 1, kBelmark = 2, kCorvenia = 3, kEstrava = 4 };

// Seeds the generator so that its next roll of ten is `value`.
void SeedForNextTenRoll(int value) {
  for (uint64_t seed = 1;; ++seed) {
    SeedRandom(seed);
    if (Int(10 * Rnd()) + 1 == value) {
      SeedRandom(seed);
      return;
    }
  }
}

class FreeStates : public PoliticsWorld {
 protected:
  // Corvenia has `home` objectives at (0..home-1, 0) of kind 2, the first `held` held by Drusia; `enemies`
  // Estrava units and `friends` Belmark units stand on the first held objective (and the next, in turn).
  void Build(int home, int held, int enemies, int friends) {
    std::vector<WorldUnit> units;
    for (int k = 0; k < enemies; ++k) units.push_back({0, 5, kEstrava});
    for (int k = 0; k < friends; ++k) units.push_back({0, 5, kBelmark});
    Make({{"Drusia", 1}, {"Belmark", 1}, {"Corvenia", 2}, {"Estrava", 2}}, 2, units);
    // Corvenia is at peace with Drusia's side; Drusia and Corvenia are led by the computer.
    for (int n : {kDrusia, kBelmark}) war_matrix(n, kCorvenia) = war_matrix(kCorvenia, n) = 0;
    NationRecord.political_leader(kDrusia) = NationRecord.political_leader(kCorvenia) = 1;
    // The declaration refreshes what the side to move sees.
    elevation_map.Redim(map_max_x, map_max_y);
    objective_count = static_cast<int16_t>(home);
    objectives.Redim(home, 5);
    for (int k = 1; k <= home; ++k) {
      const int16_t x = static_cast<int16_t>(k - 1);
      const int owner = k <= held ? kDrusia : kCorvenia;
      objectives(k, ObjectiveField::x) = x;
      objectives(k, ObjectiveField::home_nation) = kCorvenia;
      objectives(k, ObjectiveField::owner) = static_cast<int16_t>(owner);
      objectives(k, ObjectiveField::owner_side) = NationRecord.side(owner);
      control_map.Cell(x, 0, 0) = static_cast<uint8_t>(owner);
      control_map.Cell(x, 0, 1) = 2;
    }
    for (int u = 1; u <= unit_count; ++u) Place(static_cast<int16_t>(u), static_cast<int16_t>((u - 1) % std::max(held, 1)), 0);
    current_nation = kDrusia;
  }
  static bool AtPeace(int a, int b) { return war_matrix(a, b) == 0 && war_matrix(b, a) == 0; }
  static bool AlliedBothWays(int a, int b) { return alliance_matrix(a, b) == 1 && alliance_matrix(b, a) == 1; }
  static bool Declared() { return objectives(1, ObjectiveField::owner) == kCorvenia; }
};

// The declaration needs N above 0, H above N / 2, E above F and above N / 4, a roll of 1 and the
// declarer led by the computer; a nation at war with the declarer, led by a person, or the declarer
// itself is never declared.
TEST_F(FreeStates, TheConditionsOfADeclaration) {
  const struct Case {
    const char* what;
    int home, held, enemies, friends, roll;
    bool declared;
    void (*change)();
  } cases[] = {
      {"N 4: H 3, E 2 over F 1", 4, 3, 2, 1, 1, true, nullptr},
      {"N 4: H 2 is not above 2", 4, 2, 2, 0, 1, false, nullptr},
      {"N 4: E 1 is not above 1", 4, 3, 1, 0, 1, false, nullptr},
      {"N 4: E 2 is not above F 2", 4, 3, 2, 2, 1, false, nullptr},
      {"N 3: H 2, E 1 over F 0", 3, 2, 1, 0, 1, true, nullptr},
      {"N 3: H 1 is not above 1.5", 3, 1, 1, 0, 1, false, nullptr},
      {"N 3: E 1 is not above F 1", 3, 2, 1, 1, 1, false, nullptr},
      {"a roll of 2", 4, 3, 2, 1, 2, false, nullptr},
      {"no home objectives", 0, 0, 2, 0, 1, false, nullptr},
      {"at war with the declarer", 4, 3, 2, 1, 1, false, [] { war_matrix(kDrusia, kCorvenia) = 1; }},
      {"led by a person", 4, 3, 2, 1, 1, false, [] { NationRecord.political_leader(kCorvenia) = 0; }},
      {"a declarer led by a person", 4, 3, 2, 1, 1, false, [] { NationRecord.political_leader(kDrusia) = 0; }},
      {"the declarer's own objectives", 4, 3, 2, 1, 1, false,
       [] {
         for (int k = 1; k <= objective_count; ++k) objectives(k, ObjectiveField::home_nation) = kDrusia;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetTestHooks();
    Build(c.home, c.held, c.enemies, c.friends);
    if (c.change) c.change();
    SeedForNextTenRoll(c.roll);
    DeclareFreeStates();
    const bool declared = c.home > 0 && objectives(1, ObjectiveField::owner) == kCorvenia;
    EXPECT_EQ(declared, c.declared);
    if (c.declared) {
      ASSERT_EQ(ShownBoxes().size(), 1u);
      EXPECT_EQ(ShownBoxes()[0].prompt, "Drusia Declares Corvenia Free State");
    } else {
      EXPECT_TRUE(ShownBoxes().empty());
    }
  }
}

// The declarer on an alliance side: the objectives go back with their worth, Corvenia's unit in an ally's
// hex passes to that ally keeping its side, the one in a hex of nobody stays and follows Corvenia onto
// Drusia's side; the peace is one-sided in its treaty; relations become 10 both ways.
TEST_F(FreeStates, ADeclarerOnAnAllianceSideTakesTheFreeStateIntoItsSide) {
  Build(4, 3, 2, 1);
  // Two Corvenian units: one in a hex Estrava holds (Estrava is Corvenia's side-mate), one in nobody's.
  unit_count = 5;
  unit_table.RedimPreserve(5, unit_table.Upper(2));
  unit_equipment.RedimPreserve(unit_equipment.Upper(1), 5);
  for (int u : {4, 5}) {
    unit_table(u, UnitField::nation) = kCorvenia;
    unit_table(u, UnitField::side) = 2;
    unit_table(u, UnitField::strength) = 5;
    unit_equipment(0, u) = kCorvenia;
  }
  Place(4, 3, 3);
  control_map.Cell(3, 3, 0) = kEstrava;
  Place(5, 4, 4);
  // At war after all, so that the peace and its treaty show; Drusia owes nothing, Corvenia owes Drusia.
  war_matrix(kDrusia, kCorvenia) = war_matrix(kCorvenia, kDrusia) = 1;
  reparations(kCorvenia, kDrusia, 0) = 2;
  reparations(kCorvenia, kDrusia, 1) = 7;
  relations(kCorvenia, kDrusia) = -40;
  NationRecord.production(kDrusia) = 300;

  TransferObjectivesToFreeState(kCorvenia, kDrusia);

  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(objectives(k, ObjectiveField::owner), kCorvenia);
    EXPECT_EQ(control_map(k - 1, 0, 0), kCorvenia);
  }
  EXPECT_EQ(unit_table(4, UnitField::nation), kEstrava);
  EXPECT_EQ(unit_equipment(0, 4), NationRecord.tile_id(kEstrava));
  EXPECT_EQ(unit_table(4, UnitField::side), 2) << "the unit passed keeps its side";
  EXPECT_EQ(unit_table(5, UnitField::nation), kCorvenia);
  EXPECT_EQ(NationRecord.side(kCorvenia), 1);
  EXPECT_EQ(unit_table(5, UnitField::side), 1) << "the free state's units follow it onto its new side";
  EXPECT_TRUE(AtPeace(kDrusia, kCorvenia));
  EXPECT_EQ(treaty_until_turn(kCorvenia, kDrusia), turn + 30);
  EXPECT_EQ(treaty_until_turn(kDrusia, kCorvenia), 0);
  EXPECT_TRUE(AlliedBothWays(kCorvenia, kBelmark));
  EXPECT_EQ(war_matrix(kCorvenia, kEstrava), 1) << "the side's wars are the free state's";
  EXPECT_EQ(relations(kCorvenia, kDrusia), 10);
  EXPECT_EQ(relations(kDrusia, kCorvenia), 10);
  EXPECT_EQ(reparations(kCorvenia, kDrusia, 0), 0);
  EXPECT_EQ(reparations(kCorvenia, kDrusia, 1), 0);
}

// The declarer standing alone: the free state takes a side of its own (its units with it), allies with
// the declarer and goes to war with the declarer's enemies, skipping one it has a running treaty with
// and breaking its alliance with the others first.
TEST_F(FreeStates, ADeclarerStandingAloneGetsAnAllyAtItsSideInItsWars) {
  Build(4, 3, 2, 1);
  NationRecord.side(kDrusia) = 3;  // A + 1: Drusia stands alone
  alliance_matrix(kDrusia, kBelmark) = alliance_matrix(kBelmark, kDrusia) = 0;
  for (int n : {kBelmark, kEstrava}) war_matrix(kDrusia, n) = war_matrix(n, kDrusia) = 1;
  treaty_until_turn(kCorvenia, kBelmark) = static_cast<int16_t>(turn + 4);
  unit_count = 4;
  unit_table.RedimPreserve(4, unit_table.Upper(2));
  unit_equipment.RedimPreserve(unit_equipment.Upper(1), 4);
  unit_table(4, UnitField::nation) = kCorvenia;
  unit_table(4, UnitField::side) = 2;
  unit_table(4, UnitField::strength) = 5;
  Place(4, 5, 5);

  TransferObjectivesToFreeState(kCorvenia, kDrusia);

  EXPECT_EQ(NationRecord.side(kCorvenia), 2 + kCorvenia);
  EXPECT_EQ(unit_table(4, UnitField::side), 2 + kCorvenia) << "the units follow the side change";
  EXPECT_TRUE(AlliedBothWays(kCorvenia, kDrusia));
  EXPECT_EQ(war_matrix(kCorvenia, kEstrava), 1);
  EXPECT_EQ(alliance_matrix(kCorvenia, kEstrava), 0);
  EXPECT_TRUE(AtPeace(kCorvenia, kBelmark)) << "a running treaty holds";
  const std::string log = Log("temp.log");
  EXPECT_NE(log.find("Corvenia Breaks Alliance with Estrava"), std::string::npos) << log;
  EXPECT_NE(log.find("Corvenia Allies with Drusia"), std::string::npos) << log;
  EXPECT_EQ(relations(kCorvenia, kDrusia), 10);
  EXPECT_EQ(relations(kDrusia, kCorvenia), 10);
}

// Standing: the free state gains the worth of the objectives it gets back and the declarer's weight in
// the world's production (at least 1); the declarer gains the free state's weight. Corvenia is Drusia's
// side-mate here, so no alliance or war changes anyone's standing.
TEST_F(FreeStates, TheStandingOfBothNationsRises) {
  Build(4, 3, 2, 1);
  NationRecord.side(kCorvenia) = 1;
  for (int n : {kDrusia, kBelmark}) alliance_matrix(n, kCorvenia) = alliance_matrix(kCorvenia, n) = 1;
  war_matrix(kCorvenia, kEstrava) = war_matrix(kEstrava, kCorvenia) = 1;
  alliance_matrix(kCorvenia, kEstrava) = alliance_matrix(kEstrava, kCorvenia) = 0;
  NationRecord.production(kDrusia) = 350;
  NationRecord.production(kCorvenia) = 40;
  TransferObjectivesToFreeState(kCorvenia, kDrusia);
  EXPECT_EQ(NationRecord.victory_points(kCorvenia), 3 * 2 + 3);
  EXPECT_EQ(NationRecord.victory_points(kDrusia), 1);
  EXPECT_EQ(NationRecord.side(kCorvenia), 1);
}

}  // namespace
