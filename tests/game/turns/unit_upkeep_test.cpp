// The end-of-side upkeep: what the final phase of a side does to each of its units (repairs, experience,
// full strength, losses out of supply, resupply, an aircraft's fuel and landing, the capture of the hex
// it stands in) and the reserve messages the players read afterwards. Dice decide several rules; a
// case that waits for a roll runs final phases until it comes, with the dice seeded.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/carrier_lists.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/turns/resupply.h"
#include "game/turns/unit_upkeep.h"
#include "platform/forms/label.h"
#include "tests/support/supply_world.h"

namespace {

using namespace UnitField;

// Message boxes that showed with exactly this text.
int BoxesSaying(const std::string& text) {
  int count = 0;
  for (const ShownBox& box : ShownBoxes())
    if (box.prompt == text) ++count;
  return count;
}

class UnitUpkeep : public SupplyWorld {
 protected:
  // Unit 1, a tank of Alvora (side 1) at (3, 3) with full tanks, and Belmark's unit 2 (side 2) at (6, 1).
  void SetUp() override {
    SupplyWorld::SetUp();
    MakeSupplyWorld({{{}, 3, 3}, {{.nation = 3}, 6, 1}});
    Supply(1, {.clss = 1, .strength = 5, .fuel = 40, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0});
    Supply(2, {.clss = 1, .strength = 5, .fuel = 40, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0});
  }
  void TearDown() override {
    world_sector_max_col = world_sector_max_row = sector_width = sector_height = sector_col = sector_row = 0;
    SupplyWorld::TearDown();
  }

  // Runs side 1's final phase `passes` times, or until `done` holds (at most `passes`); the number run.
  int Phases(int passes, const std::function<bool()>& done = nullptr) {
    for (int pass = 1; pass <= passes; ++pass) {
      Form1->FinalPhase();
      if (done && done()) return pass;
    }
    return passes;
  }

  // An airfield of side 1 at (1, 1), held by Alvora.
  static void OwnAirfield() {
    terrain_map.Cell(1, 1, 0) = Terrain::airfield;
    control_map.Cell(1, 1, 0) = 1;
    airfields.Redim(1, 3);
    airfield_count = 1;
    airfields(1, AirfieldField::side) = 1;
    airfields(1, AirfieldField::x) = 1;
    airfields(1, AirfieldField::y) = 1;
    ListSideAirfields();
  }

  // Makes unit 1 an aircraft of class `clss` at (x, y) with `fuel` and a move rate of 12.
  static void Aircraft(int clss, int x, int y, int fuel) {
    UnlinkUnitFromHex(1);
    SetUnitFields(1, {{surface_or_air, 1}});
    Supply(1, {.clss = clss, .strength = 4, .fuel = fuel, .max_fuel = 60, .ammo = 6, .max_ammo = 6, .mode = 5,
               .rate = 12, .target = 2});
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
  }
};

TEST_F(UnitUpkeep, RepairsExperienceAndFullStrength) {
  // An immobilized tank that moved this turn gets no repair attempt.
  SetUnitFields(1, {{move_rate, -4}, {moved, 1}});
  SetEquipmentWords(1, {{17, -4}});
  Phases(1);
  EXPECT_EQ(BoxesSaying("Unit # 1 tries to repair immobilization."), 0);
  EXPECT_EQ(unit_table(1, move_rate), -4);

  // One that stood still tries every phase until a 1 mends it.
  SetUnitFields(1, {{moved, 0}, {fired, 0}});
  const int tries = Phases(40, [] {
    SetUnitFields(1, {{moved, 0}, {fired, 0}});
    return unit_table(1, move_rate) > 0;
  });
  EXPECT_EQ(unit_table(1, move_rate), 4);
  EXPECT_EQ(unit_equipment(17, 1), 4);
  EXPECT_EQ(BoxesSaying("Unit # 1 tries to repair immobilization."), tries);
  EXPECT_EQ(std::ranges::count(TimedMessages(), "Repaired"), 1);

  struct Case {
    int exp, full_strength;
    int passes;
    int exp_after_low, exp_after_high;  // the experience afterwards lies in this range
    int full_strength_after;
  };
  const Case cases[] = {
      {-120, 10, 1, -70, -70, 10},   // shaken men recover 50 a phase
      {-120, 10, 3, 0, 0, 10},       // and never beyond 0
      {500, 12, 20, 500, 500, 15},   // veterans of 500 learn nothing more (5 + any die is 6 or more)
      {0, 10, 1, 0, 2, 10},          // the green gain 1 or 2 on a die of 1 to 5
      {350, 12, 1, 350, 352, 13},    // full strength follows experience
      {700, 12, 1, 700, 702, 15},    // but never above 15
      {350, 8, 1, 350, 352, 8},      // a small unit keeps its full strength
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "experience " << c.exp << ", full strength " << c.full_strength);
    SetUnitFields(1, {{exp, c.exp}, {full_strength, c.full_strength}});
    Phases(c.passes);
    EXPECT_GE(unit_table(1, exp), c.exp_after_low);
    EXPECT_LE(unit_table(1, exp), c.exp_after_high);
    EXPECT_EQ(unit_table(1, full_strength), c.full_strength_after);
  }
  SetUnitFields(1, {{exp, 0}});
  Phases(10);
  EXPECT_GT(unit_table(1, exp), 0) << "ten phases of experience 0 gain something";
  EXPECT_EQ(cur_unit, 0) << "the phase leaves no unit active";
}

// At a side's turn's end each immobilized vehicle that stood still tries to mend itself, each damaged
// gun is looked at, and each battery that moved loses its fire mission, whoever plays it. A person who
// plays the side sees the first four tries and the first four cancellations, each in its box, and how
// many more of each in one box; a side the computer plays (or another player's, as an e-mail turn opens)
// tries its repairs and loses its missions without a box, and no "Repaired" comes for a try nobody saw.
// Six vehicles stand immobilized on two hexes, the seventh's gun is damaged; seven batteries with the
// three fire-mission orders moved, an eighth with a mission stood still.
TEST_F(UnitUpkeep, RepairsTriedAndMissionsCancelledAreToldToAPersonOnlyAndNeverInAFlood) {
  struct Case {
    bool computer;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {false,
       {"Unit # 1 tries to repair immobilization.", "Unit # 2 tries to repair immobilization.",
        "Unit # 3 tries to repair immobilization.", "Unit # 4 tries to repair immobilization.",
        "Fire Mission Cancelled.", "Fire Mission Cancelled.", "Fire Mission Cancelled.", "Fire Mission Cancelled.",
        "And 3 more repairs tried.", "And 3 more fire missions cancelled."}},
      {true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.computer ? "the computer's side" : "a person's side");
    MakeSupplyWorld(std::vector<Placed>(15, Placed{{}, 3, 3}), c.computer);
    for (int u = 1; u <= 7; ++u) {
      Supply(u, {.clss = 1, .strength = 2, .fuel = 40, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0,
                 .rate = u <= 6 ? -4 : 4});
      if (u > 3) {
        UnlinkUnitFromHex(static_cast<int16_t>(u));
        PlaceUnitInHex(4, 3, static_cast<int16_t>(u));
      }
    }
    SetEquipmentWords(7, {{3, -2}});
    for (int u = 8; u <= 15; ++u) {
      Supply(u, {.clss = 4, .strength = 2, .fuel = 40, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0});
      SetUnitFields(u, {{order, 41 + u % 3}, {moved, u <= 14 ? 1 : 0}});
      UnlinkUnitFromHex(static_cast<int16_t>(u));
      PlaceUnitInHex(2, 3, static_cast<int16_t>(u));
    }
    ClearRecentGameMessages();
    const size_t before = ShownBoxes().size();
    Phases(1);
    std::vector<std::string> shown;
    for (size_t k = before; k < ShownBoxes().size(); ++k) shown.push_back(ShownBoxes()[k].prompt);
    EXPECT_EQ(shown, c.boxes);
    if (c.computer) {
      EXPECT_EQ(std::ranges::count(TimedMessages(), "Repaired"), 0);
    }
    for (int u = 8; u <= 14; ++u) EXPECT_EQ(unit_table(u, order), 0) << u;
    EXPECT_EQ(unit_table(15, order), 41 + 15 % 3) << "the battery that stood still keeps its mission";
  }
}

TEST_F(UnitUpkeep, UnitsCutOffFromSupplyMayLoseAFactor) {
  struct Case {
    const char* situation;
    int strength, zone, target;
    bool partisan;
    int strength_after;  // after 40 phases
  };
  const Case cases[] = {
      {"one factor outside any enemy zone: nothing to lose", 1, 0, 0, false, 1},
      {"two factors: one is lost, the last one kept outside a zone", 2, 0, 0, false, 1},
      {"one factor in an enemy zone: lost", 1, 1, 0, false, 0},
      {"partisans live off the land", 3, 1, 0, true, 3},
      {"a unit that is an air target is no ground unit to starve", 3, 1, 2, false, 3},
  };
  generic_partisan = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Supply(1, {.clss = 1, .strength = c.strength, .fuel = 40, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0,
               .supply = -1, .target = c.target});
    SetUnitFields(1, {{uRec, c.partisan ? 77 : 5}});
    if (unit_table(1, status) < 0) PlaceUnitInHex(3, 3, 1);
    zoc_map(0, 3, 3) = static_cast<uint8_t>(c.zone);
    Phases(40, [] { return unit_table(1, strength) <= 0; });
    EXPECT_EQ(unit_table(1, strength), c.strength_after);
    if (c.strength_after == 0) {
      EXPECT_EQ(Form1->Label3->Caption(), "Unit #1 Out of Supply. Lost");
    }
  }
  generic_partisan = 0;

  // Without the advanced supply rules nobody starves.
  Supply_Rules = 1;
  Supply(1, {.clss = 1, .strength = 3, .supply = -1});
  Phases(40);
  EXPECT_EQ(unit_table(1, strength), 3);
}

// A ground unit that neither fired nor used its moves is refilled from its side's stocks at the end of the
// turn and digs in; one that fired is not refilled.
TEST_F(UnitUpkeep, UnitsThatStoodStillAreResuppliedAndDigIn) {
  struct Case {
    const char* situation;
    int fired_state, moves_used;
    int fuel_after, entrenchment_after;
  };
  const Case cases[] = {
      {"stood still", 0, 0, 40, 10},
      {"fired but did not move", 1, 0, 20, 10},
      {"moved", 0, 3, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Supply(1, {.clss = 1, .fuel = 20, .max_fuel = 40, .ammo = 10, .max_ammo = 10, .mode = 0});
    SetUnitFields(1, {{fired, c.fired_state}, {moves_used, c.moves_used}, {moved, c.moves_used > 0 ? 1 : 0},
                      {entrenchment, 0}});
    Phases(1);
    EXPECT_EQ(unit_table(1, fuel), c.fuel_after);
    EXPECT_EQ(unit_table(1, entrenchment), c.entrenchment_after);
  }
  // The dug-in depth stops at the terrain's most (2 on clear ground, tenfold).
  SetUnitFields(1, {{moved, 0}, {moves_used, 0}, {fired, 0}, {entrenchment, 20}});
  Phases(1);
  EXPECT_EQ(unit_table(1, entrenchment), 20);
}

TEST_F(UnitUpkeep, AircraftBurnFuelLandOrCrash) {
  OwnAirfield();
  struct Case {
    const char* situation;
    int x, y, fuel, fired_state, rules, fuel_stock;
    int fuel_after, strength_after;
  };
  const Case cases[] = {
      {"three hexes out, idle: half its move rate", 4, 1, 20, 0, 2, 100, 14, 4},
      {"three hexes out, it fired: its whole move rate", 4, 1, 20, 1, 2, 100, 8, 4},
      {"three hexes out on its last fuel: lost", 4, 1, 5, 0, 2, 100, 0, 0},
      {"next to its airfield with no fuel in stock: keeps 1", 2, 1, 5, 1, 2, 0, 1, 4},
      {"next to its airfield, refuelled from the stocks", 2, 1, 5, 1, 2, 100, 60, 4},
      {"at an airfield no supply line reaches: a move's fuel", 2, 1, 5, 1, 3, 100, 12, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Supply_Rules = static_cast<int16_t>(c.rules);
    NationRecord.fuel_stock(1) = c.fuel_stock;
    Aircraft(8, c.x, c.y, c.fuel);
    SetUnitFields(1, {{fired, c.fired_state}});
    Phases(1);
    EXPECT_EQ(unit_table(1, strength), c.strength_after);
    if (c.strength_after > 0) {
      EXPECT_EQ(unit_table(1, fuel), c.fuel_after);
    }
  }
}

// Away from its airfields, over a carrier of its side with deck room: a bomber always lands, a fighter only
// when it could not fly another turn.
TEST_F(UnitUpkeep, FightersLowOnFuelAndBombersLandOnTheCarrier) {
  OwnAirfield();
  struct Case {
    int clss, fuel;
    bool lands;
  };
  const Case cases[] = {{8, 30, false}, {8, 10, true}, {9, 30, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.clss << " with fuel " << c.fuel);
    Aircraft(c.clss, 5, 4, c.fuel);
    UnlinkUnitFromHex(2);
    SetUnitFields(2, {{nation, 1}, {side, 1}, {clss, 14}, {strength, 5}, {surface_or_air, 0}});
    PlaceUnitInHex(5, 4, 2);
    hangar_table.Erase();
    equipment_record.Redim(75);
    equipment_record(41) = 10;
    AddCarrierToList(2);
    ListFriendlyCarriers();
    Phases(1);
    EXPECT_EQ(unit_table(1, status), c.lands ? -1 : 0);
    EXPECT_EQ(unit_table(1, fuel), c.lands ? 60 : c.fuel - 6);
  }
  hangar_table.Erase();
}

// A ground unit standing in a hex another nation holds takes it, unless they are allies or a treaty
// between them still holds; at war, any treaty ends at once.
TEST_F(UnitUpkeep, AUnitTakesTheHexItStandsInOnceNoTreatyHolds) {
  SideRecord.computer(1) = 1;  // the computer's units take a neutral's hex without asking
  NationRecord.ai_posture(1) = 1;
  struct Case {
    const char* situation;
    bool at_war, allied;
    int treaty;
    int controller_after, treaty_after;
  };
  const Case cases[] = {
      {"neutral, the treaty holds this turn", false, false, 2, 3, 2},
      {"neutral, the treaty ran out last turn", false, false, 1, 1, 0},
      {"at war: the treaty is torn up", true, false, 5, 1, 0},
      {"allies leave each other's hexes alone", false, true, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    war_matrix(1, 3) = war_matrix(3, 1) = c.at_war ? 1 : 0;
    alliance_matrix(1, 3) = alliance_matrix(3, 1) = c.allied ? 1 : 0;
    treaty_until_turn(1, 3) = treaty_until_turn(3, 1) = static_cast<int16_t>(c.treaty);
    control_map.Cell(3, 3, 0) = 3;
    Phases(1);
    EXPECT_EQ(control_map(3, 3, 0), c.controller_after);
    EXPECT_EQ(treaty_until_turn(1, 3), c.treaty_after);
    EXPECT_EQ(treaty_until_turn(3, 1), c.treaty_after);
  }
}

// On the world map the phase walks the sectors of the loaded window: every unit of the side gets its
// upkeep exactly once, on a sector border or in the last sector rows alike (shaken men recover 50
// experience a phase, so -70 tells one upkeep from two or none).
TEST_F(UnitUpkeep, OnTheWorldMapEveryUnitIsKeptUpOnce) {
  const int hexes[][2] = {{0, 0}, {3, 2}, {2, 1}, {6, 4}, {7, 5}, {5, 3}, {3, 0}, {0, 5}};
  std::vector<Placed> placed;
  for (const auto& hex : hexes) placed.push_back({{}, hex[0], hex[1]});
  placed.push_back({{.nation = 3}, 4, 4});
  MakeSupplyWorld(placed);
  scenario_type = 2;
  world_sector_max_col = 2;
  world_sector_max_row = 2;
  sector_width = 3;
  sector_height = 2;
  sector_col = sector_row = 0;
  for (int u = 1; u <= unit_count; ++u) SetUnitFields(u, {{exp, -120}});
  Phases(1);
  for (int u = 1; u < unit_count; ++u) EXPECT_EQ(unit_table(u, exp), -70) << "unit " << u << " at " << hexes[u - 1][0] << "," << hexes[u - 1][1];
  EXPECT_EQ(unit_table(unit_count, exp), -120) << "the other side's unit waits for its own turn";
  EXPECT_EQ(cur_unit, 0);
}

// The reserve messages: with one pool per side every side a person plays hears of its empty stocks at the
// end of either side's turn; in a battle of five nations, after the production phase has switched to
// production per nation, the stocks and their names are still the sides'.
TEST_F(UnitUpkeep, EmptyReservesAreReported) {
  Prestige_Production = 0;
  struct Case {
    int fuel, ammo;
    const char* text;  // after the side's name; "" none
  };
  const Case cases[] = {
      {5, 0, " ammo reserves empty."},
      {0, 1, " fuel reserves empty."},
      {0, 0, " ammo and fuel reserves empty."},
      {1, 1, ""},
  };
  for (const Case& north : cases) {
    for (const Case& south : cases) {
      NationRecord.fuel_stock(1) = north.fuel;
      NationRecord.ammo_stock(1) = north.ammo;
      NationRecord.fuel_stock(2) = south.fuel;
      NationRecord.ammo_stock(2) = south.ammo;
      ClearRecentGameMessages();
      Phases(1);
      std::vector<std::string> expected;
      if (*north.text) expected.push_back(std::string("North") + north.text);
      if (*south.text) expected.push_back(std::string("South") + south.text);
      EXPECT_EQ(TimedMessages(), expected);
    }
  }

  // A side the computer plays is not told.
  SideRecord.computer(2) = 1;
  NationRecord.fuel_stock(1) = NationRecord.ammo_stock(1) = 0;
  NationRecord.fuel_stock(2) = NationRecord.ammo_stock(2) = 0;
  ClearRecentGameMessages();
  Phases(1);
  EXPECT_EQ(TimedMessages(), std::vector<std::string>{"North ammo and fuel reserves empty."});

  // Five nations on two sides, production per nation: the side's own stock, under the side's name.
  nation_count = 5;
  CreateNationsFileArrays();
  CreateOrderOfBattleNationArrays();
  for (int n = 1; n <= 5; ++n) {
    NationRecord.side(n) = static_cast<uint8_t>(n == 1 || n == 5 ? 1 : 2);
    NationRecord.production(n) = 10;
  }
  SetUnitFields(1, {{nation, 5}});
  Prestige_Production = 1;
  NationRecord.fuel_stock(1) = 30;
  NationRecord.ammo_stock(1) = 0;
  SideRecord.name(1) = "Estravan Expedition";
  ClearRecentGameMessages();
  Phases(1);
  EXPECT_EQ(TimedMessages(), std::vector<std::string>{"Estravan Expedition ammo reserves empty."});
}

}  // namespace
