// The purchase list: which records of a nation's equipment lists become rows, at what price and with
// what research, for the nation's own list and for allied and captured lists; which nations count as
// captured; and the list file chosen by the nation's name and its tech level.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/purchase_weights.h"
#include "game/data/equipment_lists.h"
#include "game/purchase/purchase_lists.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/purchase_world.h"

namespace {

// The records of the test set (index = record number).
enum Record : int {
  kAverages, kMilitia, kTankette, kFreshTank, kYoungTank, kNextTank, kOldTank, kAlvoranGun, kBelmarkGun, kDrusianGun,
  kCarrier, kFighter, kBunker, kTruck, kDrusianTank, kRecordCount
};

class PurchaseLists : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({
        {"Averages", {}},
        Equipment("Militia", 0, 40),
        Equipment("Tankette", 1, 100, 1, 1940, {{Eq::max_fuel, 40}}),
        Equipment("Fresh Tank", 1, 100, 3, 1948),                     // out this month
        Equipment("Young Tank", 1, 100, 1, 1948),                     // two months old
        Equipment("Next Tank", 1, 100, 4, 1948),                      // out next month
        Equipment("Old Tank", 1, 100, 1, 1940, {{Eq::last_year, 1947}}),
        Equipment("Alvoran Gun", 3, 50, 1, 1940, {{Eq::n1, 1}, {Eq::n2, 1}}),
        Equipment("Belmark Gun", 3, 50, 1, 1940, {{Eq::n1, 2}, {Eq::n2, 3}}),  // fielded by an ally
        Equipment("Drusian Gun", 3, 50, 1, 1940, {{Eq::n1, 4}, {Eq::n2, 3}}),  // fielded by an enemy
        Equipment("Carrier", 14, 400, 1, 1940, {{Eq::cap, 12}, {Eq::bomb_load, 7}}),
        Equipment("Fighter", 8, 120, 1, 1940, {{Eq::surface_or_air, 1}, {Eq::max_fuel, 60}, {Eq::move_mode, 5}}),
        Equipment("Bunker", 7, 80),
        Equipment("Truck", 15, 25),
        Equipment("Drusian Tank", 1, 100, 1, 1940, {{Eq::n1, 4}, {Eq::n2, 4}}),
    });
  }
  // Gives nation 1 every home objective of `home`, each on hex (k, 0).
  static void CaptureHomeObjectives(int home, int count, int owned) {
    objective_count = static_cast<int16_t>(count);
    objectives.Redim(count, 5);
    for (int k = 1; k <= count; ++k) {
      objectives(k, ObjectiveField::x) = static_cast<int16_t>(k);
      objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(home);
      objectives(k, ObjectiveField::owner) = static_cast<int16_t>(k <= owned ? 1 : home);
    }
  }
};

// Nation, date and price of the own list: a row for each record of an allowed nation released by now
// and offered until this year, priced 1.9 times in its first month, 0.1 less a month down to 0.9;
// infantry keeps its price. The research lead, the year cap and the price option move the outcome.
TEST_F(PurchaseLists, OwnListKeepsRecordsOfAllowedNationsReleasedByNowAtTheirAgesPrice) {
  WriteList("basic.eqs", ListText({{"Infantry", {kMilitia}},
                                   {"Tank", {kTankette, kFreshTank, kYoungTank, kNextTank, kOldTank, kDrusianTank}},
                                   {"Anti-Tank", {kAlvoranGun, kBelmarkGun, kDrusianGun}}}));
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::vector<int> rows;
    std::vector<std::pair<int, int>> costs;  // (record, price of its row)
  };
  const std::vector<Case> cases = {
      {"March 1948", [] {},
       {kMilitia, kTankette, kFreshTank, kYoungTank, kDrusianTank, kAlvoranGun, kBelmarkGun},
       {{kMilitia, 40}, {kTankette, 90}, {kFreshTank, 190}, {kYoungTank, 170}, {kAlvoranGun, 45}}},
      {"research level 3 with 10-day turns looks a month ahead",
       [] {
         NationRecord.rd_level(1) = 3;
         turn_length = 10;
       },
       {kMilitia, kTankette, kFreshTank, kYoungTank, kNextTank, kDrusianTank, kAlvoranGun, kBelmarkGun},
       {{kNextTank, 190}, {kFreshTank, 180}, {kYoungTank, 160}}},
      {"research level 2 with 10-day turns looks no month ahead",
       [] {
         NationRecord.rd_level(1) = 2;
         turn_length = 10;
       },
       {kMilitia, kTankette, kFreshTank, kYoungTank, kDrusianTank, kAlvoranGun, kBelmarkGun}, {{kFreshTank, 190}}},
      {"the year held to the scenario's last year: equipment offered until then, no price for an age to come",
       [] { year_cap = 1947; },
       {kMilitia, kTankette, kFreshTank, kYoungTank, kOldTank, kDrusianTank, kAlvoranGun, kBelmarkGun},
       {{kFreshTank, 100}, {kOldTank, 90}}},
      {"prices kept without production", [] { Prestige_Production = 0; },
       {kMilitia, kTankette, kFreshTank, kYoungTank, kDrusianTank, kAlvoranGun, kBelmarkGun},
       {{kTankette, 100}, {kFreshTank, 100}}},
      {"a nation whose home objectives it holds is captured: its equipment is offered",
       [] { CaptureHomeObjectives(4, 2, 2); },
       {kMilitia, kTankette, kFreshTank, kYoungTank, kDrusianTank, kAlvoranGun, kBelmarkGun, kDrusianGun}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setup();
    EXPECT_EQ(OwnRows(), c.rows);
    for (const auto& [record, cost] : c.costs) EXPECT_EQ(Column(record, Eq::cost), cost) << "record " << record;
    EXPECT_EQ(year, 1948) << "the date is given back";
    EXPECT_EQ(month, 3);
    NationRecord.rd_level(1) = 0;
    turn_length = 1;
    year_cap = 1950;
    Prestige_Production = 1;
    objective_count = 0;
  }
  EXPECT_EQ(purchase_weights(1, 1), 4) << "the rows counted by class since the last clear";
  EXPECT_EQ(purchase_weights(1, 3), 3);
  EXPECT_EQ(class_allowance_copy(1), 4) << "the own list's counts kept for the foreign lists";
  ClearPurchaseEquipmentList();
  EXPECT_EQ(purchase_count, 0);
  EXPECT_EQ(purchase_weights(1, 1), 0);
  EXPECT_EQ(purchase_list.Upper(1), 31);
  EXPECT_EQ(purchase_list.Upper(2), 0);
}

// Allied and captured lists (modes 1 and 2) offer only the foreign classes the option allows, never a
// record the list already offers, and mark each name with the nation's first two letters; a captured
// list looks two years back and costs half as much again.
TEST_F(PurchaseLists, ForeignListsOfferTheClassesTheOptionAllowsWithoutDuplicates) {
  WriteList("Alvora.eqs", ListText({{"Tank", {kTankette}}}));
  WriteList("Belmark.eqs", ListText({{"Infantry", {kMilitia}},
                                     {"Tank", {kTankette, kFreshTank}},
                                     {"Anti-Tank", {kAlvoranGun, kBelmarkGun}},
                                     {"Forts", {kBunker}},
                                     {"CV", {kCarrier}},
                                     {"Fighters", {kFighter}},
                                     {"Ground Transport", {kTruck}}}));
  WriteList("Drusia.eqs", ListText({{"Tank", {kYoungTank, kDrusianTank}}}));
  struct Case {
    const char* what;
    int16_t allied_purchase;
    int16_t mode;
    int16_t nation;
    std::vector<int> foreign_rows;
  };
  const std::vector<Case> cases = {
      {"no allied equipment", 0, PurchaseListMode::allied, 2, {}},
      {"limited: only classes the own list lacks", 1, PurchaseListMode::allied, 2, {kAlvoranGun, kBelmarkGun, kFighter, kTruck}},
      {"full: every foreign class, no duplicate", 2, PurchaseListMode::allied, 2,
       {kFreshTank, kAlvoranGun, kBelmarkGun, kFighter, kTruck}},
      {"captured: released two years before", 2, PurchaseListMode::captured, 4, {kDrusianTank}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Allied_Equipment_Purchase = c.allied_purchase;
    CaptureHomeObjectives(4, 1, 1);
    OwnRows();
    ASSERT_EQ(Rows(), std::vector<int>{kTankette});
    LoadPurchaseEquipmentList(c.mode, c.nation);
    std::vector<int> foreign = Rows();
    foreign.erase(foreign.begin());
    EXPECT_EQ(foreign, c.foreign_rows);
  }
  EXPECT_EQ(purchase_names(2), "Drusian Tank (Dr)");
  EXPECT_EQ(Column(kDrusianTank, Eq::cost), 135) << "100 x 1.5 = 150, then 0.9 for its age";
}

// A record's columns are improved by the buying nation's research: one step per research_table points
// (at least one), the cost never below half, the fuel by at most half again, and the name counts the
// points after " Mk-". A carrier's row shows its deck capacity; an aircraft's fuel follows the scale.
TEST_F(PurchaseLists, RowsCarryResearchDeckCapacityAndScaledFuel) {
  WriteList("basic.eqs", ListText({{"Tank", {kTankette, kTankette}}, {"CV", {kCarrier}}, {"Fighters", {kFighter}}}));
  NationRecord.rd_points(1, 1, 2) = 25;   // soft attack: 2 steps of 10
  NationRecord.rd_points(1, 1, 3) = 5;    // hard attack: less than a step still makes one
  NationRecord.rd_points(1, 1, 22) = 500; // cost: 50 steps, held to half the price
  NationRecord.rd_points(1, 1, 18) = 90;  // fuel: 9 steps, held to 5 tenths
  NationRecord.rd_points(1, 1, 9) = 7;    // target type: no slot, only counted
  for (int slot : {1, 2, 13, 14}) research_table(1, slot) = 10;
  hex_scale = 2;
  EXPECT_EQ(OwnRows(), (std::vector<int>{kTankette, kTankette, kCarrier, kFighter})) << "a record listed twice, twice";
  EXPECT_EQ(Column(kTankette, 2), 2);
  EXPECT_EQ(Column(kTankette, 3), 1);
  EXPECT_EQ(Column(kTankette, Eq::cost), 45) << "90 less at most its half";
  EXPECT_EQ(Column(kTankette, Eq::max_fuel), 60) << "40 and half again";
  EXPECT_EQ(RowName(kTankette), "Tankette Mk-627");
  EXPECT_EQ(Column(kCarrier, 10), 12);
  EXPECT_EQ(RowName(kCarrier), "Carrier             ");
  EXPECT_EQ(Column(kFighter, Eq::max_fuel), 30);
}

// A captured type new this month costs 1.5 x 1.9 times its price, each step rounded (while the year is
// held two years back by the scenario's last year, the age counts from there). Prices and research are
// worked out wide and held to the 16-bit columns: a price of 30000 and a large research step stop at
// 32767.
TEST_F(PurchaseLists, CapturedPricesAndLargeValuesStopAtTheColumnsLimit) {
  WriteEquipment({{"Averages", {}},
                  Equipment("Dreadnought", 1, 30000, 3, 1946, {{Eq::n1, 4}, {Eq::n2, 4}, {2, 30000}}),
                  Equipment("Raider", 1, 101, 3, 1946, {{Eq::n1, 4}, {Eq::n2, 4}})});
  WriteList("Drusia.eqs", ListText({{"Tank", {1, 2}}}));
  Allied_Equipment_Purchase = 2;
  year_cap = 1946;
  NationRecord.rd_points(1, 1, 2) = 30000;
  research_table(1, 1) = 1;
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::captured, 4);
  ASSERT_EQ(Rows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Column(2, Eq::cost), 289) << "101 x 1.5 = 152 (151.5 to even), x 1.9 = 289";
  EXPECT_EQ(Column(1, Eq::cost), 32767);
  EXPECT_EQ(Column(1, 2), 32767);
  EXPECT_EQ(year, 1948) << "the year given back after the cap";
}

// The list file: a tech-level file while production comes from production sources and the file is
// there; else the nation's own list under the name the equipment editor gives it; else "basic.eqs".
// A foreign list of a nation below tech level 3 is not read at all.
TEST_F(PurchaseLists, TheListFileFollowsTheTechLevelAndTheNationsName) {
  WriteList("basic.eqs", ListText({{"Tank", {kTankette}}}));
  WriteList("basic02.eqs", ListText({{"Tank", {kFreshTank}}}));
  WriteList("Nor_Vel_.eqs", ListText({{"Tank", {kYoungTank}}}));
  folder_.Write("evil.eqs", ListText({{"Tank", {kDrusianTank}}}));
  MakeWorld({{0, 5, 2, 1, 19}, {0, 5, 2, 1, 19}});
  EXPECT_EQ(OwnRows(), std::vector<int>{kTankette}) << "Alvora has no list of its own";
  NationRecord.name(1) = "Nor/Vel:";
  EXPECT_EQ(OwnRows(), std::vector<int>{kYoungTank}) << "the name as the equipment editor writes it";
  NationRecord.name(1) = "..\\..\\evil";
  EXPECT_EQ(OwnRows(), std::vector<int>{kTankette}) << "a name never leads out of the equipment folder";
  Prestige_Production = 2;
  NationRecord.name(2) = "Nor/Vel:";
  EXPECT_EQ(OwnRows(2), std::vector<int>{kFreshTank}) << "two production sources: basic02.eqs";
  current_nation = 1;
  Allied_Equipment_Purchase = 2;
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::allied, 2);
  EXPECT_TRUE(Rows().empty()) << "an ally below tech level 3 offers nothing";
  RemoveList("basic02.eqs");
  EXPECT_EQ(OwnRows(2), std::vector<int>{kYoungTank}) << "without its tech-level file, the nation's list";
  EXPECT_TRUE(ShownBoxes().empty());
}

// Numbers that name no record of the set, a missing list and basic.eqs, and a list the reader cannot
// take: no row, no crash, and the date as it was. A list naming more equipment than the purchase list
// counts in 16 bits is refused naming the file; one naming as much fills it, and a foreign list then
// adds nothing beyond it.
TEST_F(PurchaseLists, WhatNamesNoRecordOffersNothing) {
  WriteList("basic.eqs", ListText({{"Tank", {-5, kTankette, kRecordCount, 30000}}, {"Anti-Tank", {}}}));
  EXPECT_EQ(OwnRows(), std::vector<int>{kTankette});
  RemoveList("basic.eqs");
  EXPECT_TRUE(OwnRows().empty());
  EXPECT_TRUE(ShownBoxes().empty());
  WriteList("basic.eqs", "List\r\nTank\r\n2\r\n99999\r\n-1\r\n");
  NationRecord.rd_level(1) = 30;
  EXPECT_TRUE(OwnRows().empty());
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("basic.eqs"), std::string::npos) << ShownBoxes()[0].prompt;
  EXPECT_EQ(year, 1948);
  EXPECT_EQ(month, 3);

  NationRecord.rd_level(1) = 0;
  WriteList("basic.eqs", EquipmentListOfLength(kMostListedEquipment + 1, kMilitia));
  EXPECT_TRUE(OwnRows().empty());
  ASSERT_EQ(ShownBoxes().size(), 2u);
  const std::string& refusal = ShownBoxes()[1].prompt;
  EXPECT_NE(refusal.find("basic.eqs"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("names more than 32767 pieces of equipment"), std::string::npos) << refusal;
  WriteList("basic.eqs", EquipmentListOfLength(kMostListedEquipment, kMilitia));
  EXPECT_EQ(OwnRows().size(), 32767u);
  EXPECT_EQ(purchase_count, 32767);
  WriteList("Belmark.eqs", ListText({{"Tank", {kTankette}}}));
  Allied_Equipment_Purchase = 2;
  LoadPurchaseEquipmentList(PurchaseListMode::allied, 2);
  EXPECT_EQ(purchase_count, 32767) << "the rows end where the table does";
  EXPECT_EQ(purchase_list.Upper(2), 32767);
  EXPECT_EQ(ShownBoxes().size(), 2u);
}

// A side named "Allies" counts nation 23, when the set has it and no side plays it, as an ally for its
// own list's nation test; the saved alliances stay as they are, and a set without nation 23 reads on.
TEST_F(PurchaseLists, TheFixedAllyOfANamedSideCountsForTheListOnly) {
  WriteEquipment({{"Averages", {}}, Equipment("Lend Tank", 1, 100, 1, 1940, {{Eq::n1, 23}, {Eq::n2, 0}})});
  WriteList("basic.eqs", ListText({{"Tank", {1}}}));
  SideRecord.name(1) = "Allies";
  EXPECT_TRUE(OwnRows().empty()) << "no nation 23 in a set of four";
  MakeWorld({}, 23);
  SideRecord.name(1) = "Allies";
  NationRecord.side(23) = 0;
  EXPECT_EQ(OwnRows(), std::vector<int>{1});
  EXPECT_EQ(alliance_matrix(1, 23), 0);
  NationRecord.side(23) = 2;
  EXPECT_TRUE(OwnRows().empty()) << "a nation in play is no fixed ally";
}

// Captured nations: not allied with the buyer, their home objectives all in its hands, or more than
// half of them while its side's units there are no fewer than the hostile ones.
TEST_F(PurchaseLists, ANationIsCapturedByItsHomeObjectivesAndTheUnitsOnThem) {
  struct Case {
    const char* what;
    int home;
    int count;
    int owned;
    std::vector<WorldUnit> on_first;  // units on the first objective's hex
    int captured;
  };
  const std::vector<Case> cases = {
      {"all held", 4, 2, 2, {}, 1},
      {"more than half, no enemy there", 4, 3, 2, {}, 1},
      {"more than half, as many friends as enemies", 4, 3, 2, {{0, 5, 1, 1}, {0, 5, 3, 2}}, 1},
      {"more than half, more enemies", 4, 3, 2, {{0, 5, 3, 2}}, 0},
      {"half", 4, 2, 1, {}, 0},
      {"an ally's objectives", 2, 2, 2, {}, 0},
      {"no home objectives", 3, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeWorld(c.on_first);
    for (int u = 1; u <= unit_count; ++u) PlaceUnitInHex(1, 0, static_cast<int16_t>(u));
    CaptureHomeObjectives(c.home, c.count, c.owned);
    FlagCapturedEquipmentNations();
    EXPECT_EQ(captured_equipment_nations(c.home), c.captured);
    EXPECT_EQ(captured_equipment_nations(1), 0) << "never the buyer";
  }
}

// The computer's foreign lists: each ally's list that exists (when the option allows it) and each
// captured nation's list, after its own.
TEST_F(PurchaseLists, TheComputerAddsItsAlliesAndCapturedNationsLists) {
  WriteList("Alvora.eqs", ListText({{"Infantry", {kMilitia}}}));
  WriteList("Belmark.eqs", ListText({{"Anti-Tank", {kBelmarkGun}}}));
  WriteList("Drusia.eqs", ListText({{"Tank", {kDrusianTank}}}));
  Allied_Equipment_Purchase = 1;
  CaptureHomeObjectives(4, 1, 1);
  OwnRows();
  AiLoadNationEquipmentLists();
  EXPECT_EQ(Rows(), (std::vector<int>{kMilitia, kBelmarkGun, kDrusianTank}));
  Allied_Equipment_Purchase = 0;
  OwnRows();
  AiLoadNationEquipmentLists();
  EXPECT_EQ(Rows(), (std::vector<int>{kMilitia})) << "a captured list needs the option as well";
  EXPECT_EQ(year, 1948);
}

}  // namespace
