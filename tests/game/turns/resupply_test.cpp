// Resupply from the national stocks: what a unit gets and what the stocks pay under each supply rule,
// the warnings a person answers before a short stock is drawn on, where a ship or an aircraft may refit,
// and the stocks of a battle, which are its sides' whatever the economy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/button_states.h"
#include "game/commands/main_map_window.h"
#include "game/data/carrier_lists.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/movement/carrier_decks.h"
#include "game/turns/resupply.h"
#include "game/turns/unit_upkeep.h"
#include "tests/support/supply_world.h"

namespace {

using namespace UnitField;

class Resupply : public SupplyWorld {
 protected:
  // Unit 1 of Alvora (side 1) at (3, 3), and an enemy unit 2 of Belmark at (6, 1).
  void SetUp() override {
    SupplyWorld::SetUp();
    MakeSupplyWorld({{{}, 3, 3}, {{.nation = 3}, 6, 1}});
  }
};

TEST_F(Resupply, WhatAUnitGetsAndWhatTheStocksPay) {
  struct Case {
    const char* situation;
    int rules, incremental;
    Supplies unit;
    int condition, terrain, zone;   // ground condition, terrain kind of the hex, enemy ground zone there
    int fuel_stock, ammo_stock;     // side 1's stocks
    int fuel, ammo;                 // the unit's afterwards
    int fuel_stock_after, ammo_stock_after;
    bool marked;                    // moved 1 and fired 2: it can neither move nor fire again
  };
  const Supplies depot_low{.clss = 18, .strength = 1, .fuel = 10, .max_fuel = 30, .ammo = 2, .max_ammo = 10};
  const Supplies depot_over{.clss = 18, .strength = 1, .fuel = 40, .max_fuel = 30, .ammo = 10, .max_ammo = 10};
  const Supplies tank{.clss = 1, .fuel = 33, .max_fuel = 40, .ammo = 5, .max_ammo = 10, .mode = 0};
  const Supplies dry_tank{.clss = 1, .fuel = 0, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0, .supply = 25};
  const Supplies guns{.clss = 4, .strength = 15, .fuel = 0, .max_fuel = 10, .ammo = 6, .max_ammo = 6, .mode = 4};
  const Supplies short_one{.fuel = 40, .max_fuel = 40, .ammo = 9, .max_ammo = 10};
  const Supplies short_three{.fuel = 40, .max_fuel = 40, .ammo = 7, .max_ammo = 10};
  const Supplies short_fuel{.clss = 1, .fuel = 35, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0};
  const Supplies empty_tank{.clss = 1, .fuel = 0, .max_fuel = 60, .ammo = 0, .max_ammo = 8, .mode = 0};
  const Supplies no_ammo{.fuel = 40, .max_fuel = 40, .ammo = 0, .max_ammo = 10};
  const Case cases[] = {
      {"a depot gets 24 fuel and 6 rounds, whatever it holds, free", 2, 0, depot_low, 0, 1, 0, 100, 100, 24, 6, 100, 100, false},
      {"a depot above its capacity keeps what it has", 2, 0, depot_over, 0, 1, 0, 100, 100, 40, 10, 100, 100, false},
      {"no supply rules: full and free", 0, 0, tank, 0, 1, 0, 100, 100, 40, 10, 100, 100, true},
      {"standard rules, dry: what is missing, free", 1, 0, tank, 0, 1, 0, 100, 100, 40, 10, 100, 100, true},
      {"standard rules, muddy: half of 7 and of 5", 1, 0, tank, 1, 1, 0, 100, 100, 36, 7, 100, 100, true},
      {"standard rules, in a village: halved too", 1, 0, tank, 0, 13, 0, 100, 100, 36, 7, 100, 100, true},
      {"advanced: a tracked tank's 40 fuel cost 40 \\ 5 + 25 \\ 10 = 10", 2, 0, dry_tank, 0, 1, 0, 100, 100, 40, 10, 90, 100, true},
      {"advanced: the guns' 10 fuel cost 15, more than the 12 in stock: all 12", 2, 0, guns, 0, 1, 0, 12, 100, 12, 6, 0, 100, true},
      {"in an enemy zone a missing round is still given", 2, 0, short_one, 0, 1, 1, 100, 100, 40, 10, 100, 99, true},
      {"in an enemy zone 3 missing rounds give 1", 2, 0, short_three, 0, 1, 1, 100, 100, 40, 8, 100, 99, true},
      {"in an enemy zone 5 missing fuel give 2", 2, 0, short_fuel, 0, 1, 1, 100, 100, 37, 10, 100, 100, true},
      {"incremental: at most 25 fuel (cost 5) and 3 rounds", 2, 1, empty_tank, 0, 1, 0, 100, 100, 25, 3, 95, 97, true},
      {"a short ammunition stock gives what it has", 2, 0, no_ammo, 0, 1, 0, 100, 4, 40, 4, 100, 0, true},
      {"fuel alone missing and none in stock: nothing happens", 2, 0, dry_tank, 0, 1, 0, 0, 50, 0, 10, 0, 50, false},
      {"rules 4: nothing is given, yet the unit is done", 4, 0, tank, 0, 1, 0, 100, 100, 33, 5, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Supply_Rules = static_cast<int16_t>(c.rules);
    Replacement_Rule = static_cast<int16_t>(c.incremental);
    ground_condition = static_cast<int16_t>(c.condition);
    Supply(1, c.unit);
    SetUnitFields(1, {{moved, 0}, {fired, 0}, {reserved61, 0}});
    terrain_map.Cell(3, 3, 0) = static_cast<uint8_t>(c.terrain);
    zoc_map(0, 3, 3) = static_cast<uint8_t>(c.zone);
    NationRecord.fuel_stock(1) = c.fuel_stock;
    NationRecord.ammo_stock(1) = c.ammo_stock;
    cur_unit = 1;
    Form1->SupplyUnit(0);
    EXPECT_EQ(unit_table(1, fuel), c.fuel);
    EXPECT_EQ(unit_table(1, ammo), c.ammo);
    EXPECT_EQ(Stocks(1), std::make_pair(c.fuel_stock_after, c.ammo_stock_after));
    EXPECT_EQ(unit_table(1, moved), c.marked ? 1 : 0);
    EXPECT_EQ(unit_table(1, fired), c.marked ? 2 : 0);
    EXPECT_EQ(Stocks(2), std::make_pair(100, 100)) << "the other side's stocks are not touched";
    EXPECT_TRUE(shown.empty()) << "the upkeep's call asks nothing";
  }
}

// The supply button's call warns a person of a short stock, in the window's words, and Cancel leaves the
// unit as it was: not refilled, and free to move and fire.
TEST_F(Resupply, ShortStocksAreToldBeforeTheButtonDrawsOnThem) {
  struct Case {
    int fuel_stock, ammo_stock;
    int16_t kind;
    const char* warning;
  };
  // The unit misses 20 fuel (cost 4) and 5 rounds. One pool per side, as in the economy where a person
  // meets empty stocks most.
  Prestige_Production = 0;
  const Case cases[] = {
      {5, 50, 4, "Only 5 points of Fuel remaining !\r"},
      {50, 2, 5, "Only 2 points of Ammo remaining !\r"},
      {0, 50, 6, "No Fuel in stock !\r"},
      {50, 0, 7, "No Ammo in stock !\r"},
      {5, 2, 8, "Only 5 points of Fuel remaining !\rOnly 2 points of Ammo remaining !\r"},
      {0, 0, 9, "No Fuel in stock !\rNo Ammo in stock !\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (bool ok : {false, true}) {
      Supply(1, {.clss = 1, .fuel = 20, .max_fuel = 40, .ammo = 5, .max_ammo = 10, .mode = 0});
      SetUnitFields(1, {{moved, 0}, {fired, 0}});
      NationRecord.fuel_stock(1) = c.fuel_stock;
      NationRecord.ammo_stock(1) = c.ammo_stock;
      shown.clear();
      confirmation_answers = {ok};
      cur_unit = 1;
      Form1->SupplyUnit(1);
      ASSERT_EQ(Count("confirmation"), 1);
      EXPECT_EQ(shown[0].kind, c.kind);
      EXPECT_EQ(shown[0].text, std::string(c.warning) + "Cancel Supply or OK to Procede ?");
      EXPECT_EQ(dialog_kind, 0) << "later game messages show again";
      if (!ok) {
        EXPECT_EQ(unit_table(1, fuel), 20);
        EXPECT_EQ(unit_table(1, ammo), 5);
        EXPECT_EQ(unit_table(1, moved), 0);
        EXPECT_EQ(unit_table(1, fired), 0);
        EXPECT_EQ(Stocks(1), std::make_pair(c.fuel_stock, c.ammo_stock));
      } else {
        const bool given = c.fuel_stock > 0 || c.ammo_stock > 0;
        EXPECT_EQ(unit_table(1, moved), given ? 1 : 0);
        EXPECT_EQ(unit_table(1, ammo), 5 + std::min(5, c.ammo_stock));
      }
    }
  }

  // Fuel alone missing with no fuel in stock: nothing is asked and nothing happens.
  Supply(1, {.clss = 1, .fuel = 20, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0});
  SetUnitFields(1, {{moved, 0}, {fired, 0}});
  NationRecord.fuel_stock(1) = 0;
  NationRecord.ammo_stock(1) = 50;
  shown.clear();
  cur_unit = 1;
  Form1->SupplyUnit(1);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(unit_table(1, fuel), 20);
  EXPECT_EQ(unit_table(1, moved), 0);

  // Production per nation, both stocks empty and no points to buy more with: nothing to ask about.
  Prestige_Production = 1;
  Supply(1, {.clss = 1, .fuel = 20, .max_fuel = 40, .ammo = 5, .max_ammo = 10, .mode = 0});
  NationRecord.fuel_stock(1) = NationRecord.ammo_stock(1) = 0;
  NationRecord.production_points(1) = 1;
  shown.clear();
  Form1->SupplyUnit(1);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(unit_table(1, moved), 0);
}

// Under the incremental rule a full unit, or one the stocks could not help, is done for the turn: its
// supply button greys. The mark is not the supply state, so the upkeep takes no factor for it, and the
// side's final phase clears it.
TEST_F(Resupply, TheIncrementalRulesMarkGreysTheButtonAndCostsNoFactor) {
  Replacement_Rule = 1;
  Supply(1, {.fuel = 30, .max_fuel = 40, .ammo = 10, .max_ammo = 10});
  cur_unit = 1;
  Form1->SupplyUnit(1);
  EXPECT_EQ(unit_table(1, fuel), 40);
  EXPECT_EQ(unit_table(1, reserved61), kResupplyDoneMark);
  EXPECT_EQ(unit_table(1, supply), 0) << "still in supply";
  SetUnitFields(1, {{fuel, 20}, {moved, 0}, {fired, 0}});
  unit_table(1, reserved61) = 0;
  Form1->ButtonStatus();
  EXPECT_EQ(button_enabled(10), -1) << "a unit lacking fuel may be supplied";
  unit_table(1, reserved61) = kResupplyDoneMark;
  Form1->ButtonStatus();
  EXPECT_EQ(button_enabled(10), 0) << "the supply button is greyed";

  // Twenty final phases find a unit of two factors in supply: it never loses one for the mark.
  SetUnitFields(1, {{strength, 2}, {full_strength, 2}});
  for (int pass = 0; pass < 20; ++pass) {
    unit_table(1, reserved61) = kResupplyDoneMark;
    Form1->FinalPhase();
  }
  EXPECT_EQ(unit_table(1, strength), 2);
  EXPECT_EQ(unit_table(1, reserved61), 0) << "the final phase clears the mark";
  EXPECT_EQ(Replacement_Rule, 1) << "the phase gives the rule back";
}

// A ship may refit when an ally holds a port anywhere on the map; its supply word becomes the distance to
// the nearest one.
TEST_F(Resupply, AShipRefitsWithAnAlliedPortAnywhere) {
  Supply(1, {.clss = 12, .fuel = 10, .max_fuel = 90, .mode = 6, .supply = -1, .target = 3});
  objectives.Redim(3, 5);
  objective_count = 3;
  const int16_t ports[3][3] = {{7, 5, 2}, {3, 0, 1}, {4, 3, 3}};  // x, y, owner: Estrava, Alvora, Belmark
  for (int o = 1; o <= 3; ++o) {
    objectives(o, ObjectiveField::x) = ports[o - 1][0];
    objectives(o, ObjectiveField::y) = ports[o - 1][1];
    objectives(o, ObjectiveField::owner) = ports[o - 1][2];
    terrain_map.Cell(ports[o - 1][0], ports[o - 1][1], 0) = Terrain::port;
  }
  cur_unit = 1;
  int16_t flag = 0;
  CanRefitHere(flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(unit_table(1, supply), 3) << "Alvora's port three hexes north, not Belmark's next door";

  objectives(1, ObjectiveField::owner) = objectives(2, ObjectiveField::owner) = 3;
  unit_table(1, supply) = -1;
  CanRefitHere(flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(unit_table(1, supply), -1);

  Supply_Rules = 0;
  unit_table(1, supply) = 5;
  CanRefitHere(flag);
  EXPECT_EQ(flag, 0) << "without supply rules nobody refits";
}

// Where nations keep their own stocks, an aircraft is refilled from the nation that holds its airfield;
// over its own carrier it is offered the deck instead, and Cancel leaves it in the air with its fuel.
TEST_F(Resupply, AnAircraftDrawsOnItsAirfieldsNationOrIsOfferedItsCarrier) {
  scenario_type = 1;
  CreateOrderOfBattleNationArrays();
  for (int n = 1; n <= nation_count; ++n) NationRecord.fuel_stock(n) = NationRecord.ammo_stock(n) = 100;
  NationRecord.side(1) = NationRecord.side(2) = 1;
  NationRecord.side(3) = 2;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) alliance_matrix(a, b) = NationRecord.side(a) == NationRecord.side(b) ? 1 : 0;
  NationRecord.name(2) = "Estrava";
  ListFriendlyCarriers();
  terrain_map.Cell(1, 1, 0) = Terrain::airfield;
  control_map.Cell(1, 1, 0) = 2;
  airfields.Redim(1, 3);
  airfield_count = 1;
  airfields(1, AirfieldField::side) = 1;
  airfields(1, AirfieldField::x) = 1;
  airfields(1, AirfieldField::y) = 1;
  ListSideAirfields();
  UnlinkUnitFromHex(1);
  SetUnitFields(1, {{surface_or_air, 1}});
  Supply(1, {.clss = 8, .strength = 4, .fuel = 10, .max_fuel = 60, .ammo = 6, .max_ammo = 6, .mode = 5, .rate = 12, .target = 2});
  PlaceUnitInHex(1, 2, 1);
  cur_unit = 1;
  Form1->SupplyUnit(1);
  EXPECT_EQ(unit_table(1, fuel), 60);
  EXPECT_EQ(Stocks(2).first, 100 - 4) << "Estrava, which holds the airfield, pays 4 x 50 / 10 = 20, \\ 5 for a fighter";
  EXPECT_EQ(Stocks(1).first, 100);

  // Three hexes from the airfield, over its carrier.
  Supply(1, {.clss = 8, .strength = 4, .fuel = 10, .max_fuel = 60, .ammo = 6, .max_ammo = 6, .mode = 5, .rate = 12, .target = 2});
  UnlinkUnitFromHex(1);
  PlaceUnitInHex(4, 3, 1);
  const int carrier = 2;
  UnlinkUnitFromHex(2);
  SetUnitFields(carrier, {{nation, 1}, {side, 1}, {clss, 14}, {strength, 5}});
  PlaceUnitInHex(4, 3, carrier);
  hangar_table.Erase();
  equipment_record.Redim(75);
  equipment_record(41) = 10;
  AddCarrierToList(carrier);
  ListFriendlyCarriers();
  shown.clear();
  confirmation_answers = {false};
  cur_unit = 1;
  Form1->SupplyUnit(1);
  ASSERT_EQ(Count("confirmation"), 1);
  EXPECT_EQ(shown[0].text, "Land on Aircraft Carrier ?");
  EXPECT_EQ(unit_table(1, status), 0) << "still in the air";
  EXPECT_EQ(unit_table(1, fuel), 10);

  confirmation_answers = {true};
  Form1->SupplyUnit(1);
  EXPECT_EQ(unit_table(1, status), -1) << "on the deck";
  EXPECT_EQ(unit_table(1, fuel), 60);
  hangar_table.Erase();
}

// The Salt Coast's kind of battle, after the production phase: five nations on two sides, stocks kept
// per side, production per nation. A unit of the fifth nation is refilled from its side's stock, and the
// computer tops that stock up from the acting nation's points.
TEST_F(Resupply, ABattleOfFiveNationsDrawsOnItsSidesStocks) {
  nation_count = 5;
  CreateNationsFileArrays();
  CreateOrderOfBattleNationArrays();
  ASSERT_EQ(NationRecord.fuel_stock.Upper(), 2) << "a battle's stocks are its sides'";
  const int sides_of[6] = {0, 1, 2, 2, 2, 1};
  for (int a = 1; a <= 5; ++a) {
    NationRecord.side(a) = static_cast<uint8_t>(sides_of[a]);
    for (int b = 1; b <= 5; ++b) alliance_matrix(a, b) = sides_of[a] == sides_of[b] ? 1 : 0;
  }
  NationRecord.fuel_stock(2) = 0;
  NationRecord.ammo_stock(2) = 40;
  NationRecord.production_points(5) = 200;
  NationRecord.ai_posture(5) = 1;
  SetUnitFields(2, {{nation, 5}, {side, 2}});
  Supply(2, {.clss = 1, .strength = 10, .fuel = 0, .max_fuel = 40, .ammo = 2, .max_ammo = 8, .mode = 0});
  current_side = 2;
  current_nation = 5;
  computer_busy = -1;
  cur_unit = 2;
  Form1->SupplyUnit(0);
  computer_busy = 0;
  EXPECT_EQ(NationRecord.production_points(5), 150) << "the acting nation bought 50 fuel for its side";
  EXPECT_EQ(unit_table(2, fuel), 40);
  EXPECT_EQ(unit_table(2, ammo), 8);
  EXPECT_EQ(Stocks(2), std::make_pair(50 - 8, 40 - 6));
  EXPECT_EQ(Stocks(1), std::make_pair(0, 0));
}

}  // namespace
