// Selecting equipment and building the new-unit template: the name, the strength a person or the
// computer gives it, the transport pools, and the engineer tests.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/purchase/engineer_abilities.h"
#include "game/purchase/new_unit_template.h"
#include "tests/support/purchase_world.h"

namespace {

class NewUnitTemplate : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({{"Averages", {}},
                    Equipment("Pioneers", 0, 60, 1, 1940, {{Eq::eng_v, 1}}),
                    Equipment("Rifles", 0, 40),
                    Equipment("Tank", 1, 100, 1, 1940, {{Eq::move_mode, 2}, {Eq::move_rate, 6}, {Eq::max_fuel, 40}, {Eq::max_ammo, 9}, {Eq::weapon_range, 2}}),
                    Equipment("Howitzer", 4, 80),
                    Equipment("Bunker", 7, 80),
                    Equipment("Gull Transport", 16, 110, 1, 1940, {{Eq::surface_or_air, 1}, {Eq::move_mode, 5}}),
                    Equipment("Albatross Transport", 16, 150, 1, 1940, {{Eq::surface_or_air, 1}, {Eq::move_mode, 5}}),
                    Equipment("Freighter", 17, 90, 1, 1940, {{Eq::move_mode, 6}, {Eq::max_fuel, 100}}),
                    Equipment("Depot", 18, 30)});
    WriteList("basic.eqs", ListText({{"All", {1, 2, 3, 4, 5, 6, 7, 8, 9}}}));
    OwnRows();
  }
  // The row of record n.
  static int16_t RowOf(int n) {
    for (int16_t r = 1; r <= purchase_count; ++r)
      if (purchase_list(kPurchaseColumnMax, r) == n) return r;
    ADD_FAILURE() << "no row of record " << n;
    return 0;
  }
  // Selects record n and builds the purchase, with `typed` in the purchase window's strength box.
  static void Buy(int n, const std::string& typed = "10") {
    purchase_strength_text = typed;
    SelectEquipmentType(RowOf(n));
    BuildPurchasedUnit();
  }
  static int16_t T(int field) { return new_unit(field); }
};

TEST_F(NewUnitTemplate, TheNameIsTheRowsNameCutOrPaddedToTwentyCharacters) {
  purchase_names(RowOf(3)) = "Tank Battalion Heavy Mk-12";
  SelectEquipmentType(RowOf(3));
  EXPECT_EQ(new_unit_name, "Tank Battalion Heavy");
  EXPECT_EQ(chosen_equipment(kPurchaseColumnMax), 3);
  EXPECT_EQ(chosen_equipment(Eq::cost), 90) << "the row's price, not the record's";
  SelectEquipmentType(RowOf(2));
  EXPECT_EQ(new_unit_name, "Rifles              ");
  SelectEquipmentType(99);
  EXPECT_EQ(chosen_equipment(kPurchaseColumnMax), 0) << "a row the list lacks selects nothing";
  EXPECT_EQ(new_unit_name, std::string(20, ' '));
}

// A person's purchase waits for its map click with the strength typed; its template is a whole unit of
// the side and nation to move, with full fuel and ammunition.
TEST_F(NewUnitTemplate, APersonsPurchaseTakesTheTypedStrengthAndWaits) {
  Buy(3, "7");
  EXPECT_EQ(new_unit_pending, -1);
  EXPECT_EQ(T(UnitField::strength), 7);
  EXPECT_EQ(T(UnitField::full_strength), 7);
  EXPECT_EQ(T(UnitField::uRec), 3);
  EXPECT_EQ(T(UnitField::clss), 1);
  EXPECT_EQ(T(UnitField::side), 1);
  EXPECT_EQ(T(UnitField::nation), 1);
  EXPECT_EQ(T(UnitField::weapon_range), 2);
  EXPECT_EQ(T(UnitField::move_mode), 2);
  EXPECT_EQ(T(UnitField::move_rate), 6);
  EXPECT_EQ(T(UnitField::fuel), 40);
  EXPECT_EQ(T(UnitField::ammo), 9);
  EXPECT_EQ(T(UnitField::exp), 0);
  EXPECT_EQ(T(UnitField::cmdr), 0);
  EXPECT_EQ(equipment_name, "Tank                ") << "the bought equipment loaded";
  Buy(5, "7");
  EXPECT_EQ(T(UnitField::strength), 1) << "a fortification bought after the first turn";
  turn = 1;
  Buy(5, "7");
  EXPECT_EQ(T(UnitField::strength), 7);
}

// The computer's template starts at strength 1 of 10; under its batch option its engineers and, under
// the cheapest-first mix, its units other than infantry and artillery come five strong.
TEST_F(NewUnitTemplate, TheComputersStrengthFollowsItsRules) {
  computer_busy = -1;
  struct Case {
    const char* what;
    int record;
    int16_t batch;
    uint8_t mix;
    int16_t state;
    int strength;
    int full;
  };
  const std::vector<Case> cases = {
      {"a plain purchase", 3, 0, 0, 0, 1, 10},
      {"a depot", 9, 1, 0, 0, 1, 1},
      {"an engineer in batches", 1, 1, 1, 0, 5, 5},
      {"a tank in batches under the cheapest mix", 3, 1, 0, 0, 5, 5},
      {"a tank in batches under another mix", 3, 1, 2, 0, 1, 10},
      {"artillery in batches", 4, 1, 0, 0, 1, 10},
      {"rifles the planner asked for count as engineers", 2, 1, 1, 2, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unused_option = c.batch;
    ai_submode = c.mix;
    command_state = c.state;
    Buy(c.record);
    EXPECT_EQ(T(UnitField::strength), c.strength);
    EXPECT_EQ(T(UnitField::full_strength), c.full);
    EXPECT_EQ(new_unit_pending, 0) << "the computer places at once";
    EXPECT_EQ(command_state, 0);
  }
}

// Transports bought while they form a side pool: an air transport only swells the pool; a naval
// transport fills the template as well, but nothing waits for a click. Under the rule that keeps ships
// off the map a naval transport makes nothing at all.
TEST_F(NewUnitTemplate, TransportsJoinTheSidesPool) {
  Naval_Transport = 0;
  Buy(6);
  Buy(7);
  EXPECT_EQ(SideRecord.air_transport_owned(1), 2);
  EXPECT_EQ(SideRecord.air_transport_record(1, 0), 7) << "the later purchase's type";
  EXPECT_EQ(SideRecord.air_transport_record(1, Eq::cost), 135);
  EXPECT_EQ(SideRecord.air_transport_record(1, Eq::max_fuel), 200) << "no fuel of its own";
  EXPECT_EQ(new_unit_pending, 0);
  EXPECT_EQ(T(UnitField::uRec), 0) << "no unit";
  Buy(8);
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 1);
  EXPECT_EQ(SideRecord.naval_transport_record(1, Eq::max_fuel), 100);
  EXPECT_EQ(T(UnitField::uRec), 8);
  EXPECT_EQ(new_unit_pending, 0);
  Naval_Transport = 2;
  Buy(8);
  EXPECT_EQ(T(UnitField::uRec), 0);
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 1);
  Naval_Transport = 1;
  Buy(6);
  EXPECT_EQ(new_unit_pending, -1) << "an air transport on the map";
  EXPECT_EQ(SideRecord.air_transport_owned(1), 2);
}

TEST_F(NewUnitTemplate, ATransportSelectedRidesWithTheUnit) {
  SelectEquipmentType(RowOf(2));
  SelectTransportEquipmentType(RowOf(8));
  EXPECT_EQ(chosen_equipment(0), 8);
  EXPECT_EQ(new_transport_equipment, 8);
  EXPECT_EQ(chosen_transport(Eq::clss), 17);
  EXPECT_EQ(chosen_transport(kPurchaseColumnMax), 0) << "only its columns 1..30";
  EXPECT_EQ(chosen_equipment(kPurchaseColumnMax), 2);
}

TEST(EngineerFlags, OnlyTheValuesOneToSevenCount) {
  const std::map<int, std::vector<int>> expected = {
      // flags: construction, combat, assault boats
      {-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {0, 1, 0}}, {3, {1, 1, 0}}, {4, {0, 0, 1}},
      {5, {1, 0, 1}},  {6, {0, 1, 1}}, {7, {1, 1, 1}}, {8, {0, 0, 0}}, {9, {0, 0, 0}},
  };
  unit_count = 1;
  unit_equipment.Redim(75, 1);
  for (const auto& [flags, abilities] : expected) {
    unit_equipment(35, 1) = static_cast<int16_t>(flags);
    EXPECT_EQ((std::vector<int>{IsConstructionEngineer(1), IsCombatEngineer(1), HasAssaultBoats(1)}), abilities) << flags;
  }
  EXPECT_EQ(IsConstructionEngineer(2), 0) << "no such unit";
  unit_equipment.Erase();
  unit_count = 0;
}

}  // namespace
