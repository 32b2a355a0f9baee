// Placing a new unit: the index it takes, its hex, its price, its command and experience, the transport
// bought with it; and the placement field of the hexes where a bought unit may go.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/carrier_lists.h"
#include "game/movement/mounting.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "tests/support/game_world.h"
#include "tests/support/purchase_world.h"

namespace {

enum Record : int {
  kAverages, kRifles, kTank, kTruck, kCarrier, kCruiser, kBunker, kDepot, kHowitzer, kParatroops, kLeader, kFighter,
  kPioneers, kFreighter
};

class NewUnitPlacement : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({{"Averages", {}},
                    Equipment("Rifles", 0, 12),
                    Equipment("Tank", 1, 100, 1, 1940, {{Eq::move_mode, MoveMode::half_track}, {Eq::move_rate, 6}}),
                    Equipment("Truck", 15, 25, 1, 1940,
                              {{Eq::move_mode, MoveMode::wheeled}, {Eq::move_rate, 8}, {Eq::max_fuel, 60}}),
                    Equipment("Carrier", 14, 400, 1, 1940, {{Eq::move_mode, 6}, {Eq::cap, 12}}),
                    Equipment("Cruiser", 13, 300, 1, 1940, {{Eq::move_mode, 6}}),
                    Equipment("Bunker", 7, 80),
                    Equipment("Depot", 18, 30),
                    Equipment("Howitzer", 4, 60),
                    Equipment("Paratroops", 0, 50, 1, 1940, {{Eq::passenger_type, 3}}),
                    Equipment("Leader", 20, 80),
                    Equipment("Fighter", 8, 120, 1, 1940, {{Eq::surface_or_air, 1}, {Eq::move_mode, 5}}),
                    Equipment("Pioneer Battalion Of The Guard", 0, 60, 1, 1940, {{Eq::eng_v, 3}}),
                    Equipment("Freighter", 17, 90, 1, 1940, {{Eq::move_mode, 6}})});
    WriteList("basic.eqs", ListText({{"All", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}}));
    NationRecord.production_points(1) = 10000;
    NationRecord.tile_id(1) = 4;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = MoveTerrain::clear;
  }
  // Builds the template of record n as a person's purchase of `strength` (the list loaded afresh).
  void Template(int n, int strength = 5) {
    OwnRows();
    for (int16_t r = 1; r <= purchase_count; ++r)
      if (purchase_list(kPurchaseColumnMax, r) == n) SelectEquipmentType(r);
    purchase_strength_text = std::to_string(strength);
    BuildPurchasedUnit();
  }
  // Buys record n as a person and places it at (x, y); the unit placed last.
  int Place(int n, int16_t x = 3, int16_t y = 3, int strength = 5) {
    Template(n, strength);
    PlaceNewUnit(x, y);
    return cur_unit;
  }
  static int16_t F(int u, int field) { return unit_table(u, field); }
  static int32_t Points() { return NationRecord.production_points(1); }
};

// The lowest index of a destroyed unit is taken again and the unit count stays; without one the unit
// tables grow by one.
TEST_F(NewUnitPlacement, ANewUnitTakesTheLowestDestroyedIndexElseANewOne) {
  MakeWorld({{}, {}, {0, 0}, {}, {}, {}, {0, 0}, {}});
  NationRecord.production_points(1) = 10000;
  unit_checked.Redim(unit_count);
  EXPECT_EQ(Place(kRifles), 3);
  EXPECT_EQ(unit_count, 8);
  EXPECT_EQ(Place(kRifles), 7);
  EXPECT_EQ(Place(kRifles), 9);
  EXPECT_EQ(unit_count, 9);
  EXPECT_EQ(unit_table.Upper(1), 9);
  EXPECT_EQ(unit_equipment.Upper(2), 9);
  EXPECT_EQ(unit_checked.Upper(), 9);
  EXPECT_EQ(ReadUnitName(9), "Rifles              ");
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{9, 7, 3}));
}

// A destroyed unit still in a hex chain, in a load or on a deck keeps its index; a free one is reused
// with every link other units kept to it cleared, and a lost carrier's deck row goes.
TEST_F(NewUnitPlacement, AnIndexStillLinkedIsNotReusedAndLinksToAReusedOneAreCleared) {
  MakeWorld({{}, {0, 0}, {0, 0}, {0, 0}, {}, {0, 0}});
  NationRecord.production_points(1) = 10000;
  PlaceUnitInHex(5, 5, 2);  // destroyed but still in its hex
  unit_table(5, UnitField::trans2) = 3;  // a rider still in a load
  hangar_table.Redim(1, 2);
  hangar_table(0, 0) = 1;
  hangar_table(1, 0) = 6;  // unit 6 was a carrier: its deck row
  hangar_table(1, 1) = 4;  // unit 4 on that deck
  unit_table(6, UnitField::next_unit) = 0;
  for (int field : {UnitField::cmdr, UnitField::trans1, UnitField::carrier, UnitField::order_target, UnitField::spotter,
                    UnitField::acquired_target})
    unit_table(1, field) = 6;
  EXPECT_EQ(Place(kRifles), 6);
  for (int field : {UnitField::cmdr, UnitField::trans1, UnitField::carrier, UnitField::order_target, UnitField::spotter,
                    UnitField::acquired_target})
    EXPECT_EQ(unit_table(1, field), 0) << "field " << field;
  EXPECT_EQ(hangar_table(1, 0), 0) << "the lost carrier's deck row is freed";
  EXPECT_EQ(unit_table(4, UnitField::strength), 0) << "its aircraft lost with it";
  EXPECT_EQ(ground_stack(5, 5), 0) << "the check of the chains after a placement took unit 2 out of its hex";
  EXPECT_EQ(Place(kRifles), 2);
}

// The new unit in its hex: at the head of its chain, with its equipment copy, its price charged (every
// placement, bought or split off), unable to move or fire this turn, and its class's command links.
TEST_F(NewUnitPlacement, ThePlacedUnitStandsPaidAndWaitsForTheNextTurn) {
  const int before = Points();
  const int u = Place(kTank, 3, 3, 4);
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), std::vector<int>{u});
  EXPECT_EQ(F(u, UnitField::mapx), 3);
  EXPECT_EQ(F(u, UnitField::mapy), 3);
  EXPECT_EQ(Points(), before - 100 * 4) << "the record's price times the strength";
  EXPECT_EQ(F(u, UnitField::moved), 1);
  EXPECT_EQ(F(u, UnitField::moves_used), 6);
  EXPECT_EQ(F(u, UnitField::fired), 1);
  EXPECT_EQ(F(u, UnitField::mounted_on), 1) << "a tank can take riders";
  EXPECT_EQ(F(u, UnitField::core), 1) << "bought by a person in a production scenario";
  EXPECT_EQ(unit_equipment(Eq::cost, u), 100);
  EXPECT_EQ(unit_equipment(0, u), 4) << "the nation's counter row";
  EXPECT_EQ(recon_map(1, 3, 2), 1) << "it looks around";
  EXPECT_EQ(new_unit_pending, 0);

  const int gun = Place(kHowitzer);
  EXPECT_EQ(F(gun, UnitField::cmdr), gun) << "artillery commands itself";
  const int carrier = Place(kCarrier);
  EXPECT_EQ(F(carrier, UnitField::cmdr), carrier);
  EXPECT_EQ(hangar_table(hangar_table(0, 0), 0), carrier);
  EXPECT_EQ(hangar_table(hangar_table(0, 0), 2), 12) << "its deck capacity";
  EXPECT_EQ(F(Place(kParatroops), UnitField::cmdr), 0);
  EXPECT_EQ(F(Place(kLeader, 4, 4, 3), UnitField::strength), 1);
  NationRecord.ai_posture(1) = 20;
  ai_experience_bonus = 150;
  EXPECT_EQ(F(Place(kRifles, 5, 5), UnitField::exp), 150) << "the computer's nation";

  free_purchase = -1;
  const int free = Place(kRifles, 4, 4);
  EXPECT_EQ(F(free, UnitField::moved), 0);
  EXPECT_EQ(F(free, UnitField::fired), 0);
  EXPECT_EQ(F(free, UnitField::cmdr), F(free, UnitField::next_unit)) << "under the leader of its hex";
}

// A unit bought with a transport: both in the hex, the transport placed last and current, both paid.
// A transport record the set lacks places nothing more. The command version is the unit's.
TEST_F(NewUnitPlacement, TheTransportFollowsTheUnitIntoItsHex) {
  const int before = Points();
  Template(kRifles, 4);
  SelectTransportEquipmentType(kTruck);
  ASSERT_EQ(new_transport_equipment, kTruck);
  PlaceNewUnit(3, 3);
  const int rifles = F(cur_unit, UnitField::next_unit), truck = cur_unit;
  EXPECT_EQ(ChainFrom(ground_stack(3, 3)), (std::vector<int>{truck, rifles}));
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(truck)), "Truck               ");
  EXPECT_EQ(F(truck, UnitField::uRec), kTruck);
  EXPECT_EQ(F(truck, UnitField::clss), 15);
  EXPECT_EQ(F(truck, UnitField::strength), 4);
  EXPECT_EQ(F(truck, UnitField::move_rate), 8);
  EXPECT_EQ(F(truck, UnitField::fuel), 60);
  EXPECT_EQ(Points(), before - 4 * 12 - 4 * 25);
  EXPECT_EQ(new_transport_equipment, 0);

  const int count = unit_count;
  Template(kRifles, 2);
  new_transport_equipment = 99;
  dialog_kind = 2001;
  PlaceNewUnit(4, 4);
  EXPECT_EQ(unit_count, count + 1) << "no transport of a record the set lacks";
  EXPECT_EQ(F(cur_unit, UnitField::clss), 20) << "the command version";

  Template(kPioneers, 3);
  SelectTransportEquipmentType(kTruck);
  dialog_kind = 2001;
  PlaceNewUnit(5, 5);
  const int command = F(cur_unit, UnitField::next_unit);
  EXPECT_EQ(F(cur_unit, UnitField::clss), 15) << "the truck stays a truck";
  EXPECT_EQ(F(command, UnitField::clss), 20);
  EXPECT_EQ(F(command, UnitField::strength), 1);
  EXPECT_EQ(unit_equipment(3, command), 0);
  EXPECT_EQ(unit_equipment(24, command), 1);
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(command)), "CMD Pioneer Battalio");
  EXPECT_EQ(message_text, "CMD Pioneer Battalio");
  EXPECT_EQ(dialog_kind, 0);
}

// Split off and built units enter the same way: detaching 4 factors of a unit whose equipment costs 12
// takes 48 points; a depot made from the scratch unit has no fuel or ammunition and strength 1.
TEST_F(NewUnitPlacement, ACopyOfAUnitEntersTheSameWayAndIsCharged) {
  MakeWorld({{0, 10, 1, 1, 0}});
  NationRecord.production_points(1) = 1000;
  SetUnitFields(1, {{UnitField::uRec, kRifles}, {UnitField::exp, 120}, {UnitField::cmdr, 1}, {UnitField::trans1, 1}});
  PlaceUnitInHex(2, 2, 1);
  CreateUnitFromCopy(1, kRifles, 0, 2, 2, 4);
  const int copy = cur_unit;
  EXPECT_EQ(copy, 2);
  EXPECT_EQ(Points(), 1000 - 48);
  EXPECT_EQ(F(copy, UnitField::strength), 4);
  EXPECT_EQ(F(copy, UnitField::full_strength), 4);
  EXPECT_EQ(F(copy, UnitField::exp), 120);
  EXPECT_EQ(F(copy, UnitField::trans1), 0);
  EXPECT_EQ(ReadUnitName(2), "Rifles              ");
  EXPECT_EQ(ChainFrom(ground_stack(2, 2)), (std::vector<int>{2, 1}));

  SetUnitFields(0, {{UnitField::clss, 18}, {UnitField::side, 1}, {UnitField::nation, 1}, {UnitField::uRec, kDepot}});
  CreateUnitFromCopy(0, kDepot, 0, 3, 3, 5);
  EXPECT_EQ(F(cur_unit, UnitField::strength), 1);
  EXPECT_EQ(F(cur_unit, UnitField::fuel), 0);
  EXPECT_EQ(Points(), 1000 - 48 - 30);
}

// In a battle the new unit takes a core slot while the side has one free, else it is auxiliary.
TEST_F(NewUnitPlacement, InABattleANewUnitTakesAFreeCoreSlotElseItIsAuxiliary) {
  scenario_type = 0;
  CreateSideArrays();
  SideRecord.core_slots(1) = 2;
  SideRecord.core_used(1) = 1;
  EXPECT_EQ(F(Place(kRifles), UnitField::core), 1);
  EXPECT_EQ(SideRecord.core_used(1), 2);
  EXPECT_EQ(F(Place(kRifles), UnitField::core), 0);
  EXPECT_EQ(SideRecord.aux_used(1), 1);
  EXPECT_EQ(SideRecord.core_used(1), 2);
}

// Experience in a production scenario: up to ten factors of the veteran pool with its experience, then
// the training penalty of the class after the first turn.
TEST_F(NewUnitPlacement, ExperienceComesFromTheVeteranPoolThenTraining) {
  NationRecord.veteran_pool_factors(1) = 25;
  NationRecord.veteran_pool_experience(1) = 300;
  EXPECT_EQ(F(Place(kRifles), UnitField::exp), 300);
  EXPECT_EQ(NationRecord.veteran_pool_factors(1), 15);
  NationRecord.veteran_pool_factors(1) = 4;
  EXPECT_EQ(F(Place(kRifles), UnitField::exp), 120);
  EXPECT_EQ(NationRecord.veteran_pool_factors(1), 0);
  EXPECT_EQ(NationRecord.veteran_pool_experience(1), 0);
  NationRecord.veteran_pool_factors(1) = 10;
  NationRecord.veteran_pool_experience(1) = 2000000000;
  EXPECT_EQ(F(Place(kRifles), UnitField::exp), 32767) << "worked out wide";

  New_Unit_Training = 1;
  struct Case {
    int record;
    int pool;
    int16_t in_turn;
    int exp;
  };
  const std::vector<Case> cases = {
      {kCruiser, 250, 3, -600},  // set, whatever the pool gave
      {kCruiser, 250, 1, 250},   // the first turn trains nobody
      {kTank, 250, 3, -50},
      {kRifles, 250, 3, 50},
      {kPioneers, 250, 3, -50},  // an engineer trains longer
      {kParatroops, 250, 3, -50},
      {kHowitzer, 0, 3, -400},
      {kBunker, 0, 3, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    turn = c.in_turn;
    NationRecord.veteran_pool_factors(1) = 10;
    NationRecord.veteran_pool_experience(1) = c.pool;
    EXPECT_EQ(F(Place(c.record), UnitField::exp), c.exp);
  }
}

// What places nothing: a template below strength 1, and a game already holding the most units a saved
// game takes, 32766 (with a message); nothing is charged.
TEST_F(NewUnitPlacement, NothingIsPlacedBelowStrengthOneOrBeyondTheLastIndex) {
  const int before = Points();
  Template(kRifles, 0);
  PlaceNewUnit(3, 3);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(unit_count, 0);
  EXPECT_EQ(Points(), before);

  ASSERT_EQ(kMostUnits, 32766);
  unit_count = kMostUnits;
  CreateUnitTables();
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::strength) = 1;
  Template(kRifles, 2);
  PlaceNewUnit(3, 3);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(unit_count, kMostUnits);
  EXPECT_EQ(ground_stack(3, 3), 0);
  EXPECT_EQ(Points(), before);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, kNoRoomForUnits);
}

// In the debug mode each new unit writes a line to the "newunits" history log; the game's own log name
// is kept.
TEST_F(NewUnitPlacement, TheDebugModeLogsNewUnits) {
  debug_mode = 13;
  history_file = "campaign";
  Place(kRifles, 2, 3);
  EXPECT_EQ(folder_.Read("history/newunits.log"), "\"1 Rifles              (2,3)Alvora\"\r\n");
  EXPECT_EQ(history_file, "campaign");
}

// The engineer boxes of the purchase window travel in the template's order row into the unit's flags.
TEST_F(NewUnitPlacement, EngineerFlagsChosenInThePurchaseReachTheUnit) {
  Template(kRifles);
  new_unit(UnitField::order_y) = 5;
  PlaceNewUnit(3, 3);
  EXPECT_EQ(unit_equipment(35, cur_unit), 5);
  EXPECT_EQ(F(cur_unit, UnitField::order_y), 0);
}

// ---- The placement field ----------------------------------------------------------------------------

class PlacementField : public NewUnitPlacement {
 protected:
  // An objective of nation 1 at (x, y) held `held` turns, on `terrain`.
  static void Objective(int16_t x, int16_t y, int held, uint8_t terrain = 5, int home = 1) {
    const int k = ++objective_count;
    objectives.RedimPreserve(k, 5);
    objectives(k, ObjectiveField::x) = x;
    objectives(k, ObjectiveField::y) = y;
    objectives(k, ObjectiveField::owner) = 1;
    objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(home);
    objectives(k, ObjectiveField::turns_held) = static_cast<int16_t>(held);
    terrain_map.Cell(x, y, 0) = terrain;
  }
  // The hexes marked 1.
  static std::set<std::pair<int, int>> Lit() {
    const std::vector<std::pair<int, int>> marked = HexesMarkedInMaze();
    return {marked.begin(), marked.end()};
  }
  std::set<std::pair<int, int>> Field(int record) {
    Template(record);
    MarkNewUnitPlacementHexes();
    EXPECT_EQ(maze_kind, MazeKind::placement);
    return Lit();
  }
  void SetUp() override {
    NewUnitPlacement::SetUp();
    objective_count = 0;
    objectives.Redim(0, 5);
  }
  // Units of nation 1 standing in their hexes: (x, y, record, class), five factors each.
  struct StandingUnit {
    int16_t x, y;
    int record;
    int16_t clss;
  };
  static void MakeWorldUnitsAt(const std::vector<StandingUnit>& units) {
    unit_count = static_cast<int16_t>(units.size());
    CreateUnitTables();
    for (int16_t u = 1; u <= unit_count; ++u) {
      const StandingUnit& unit = units[static_cast<size_t>(u - 1)];
      SetUnitFields(u, {{UnitField::strength, 5}, {UnitField::full_strength, 5}, {UnitField::side, 1}, {UnitField::nation, 1},
                        {UnitField::uRec, unit.record}, {UnitField::clss, unit.clss}, {UnitField::move_mode, 3}});
      PlaceUnitInHex(unit.x, unit.y, u);
    }
  }
};

using Hexes = std::set<std::pair<int, int>>;

// An objective held three turns lights its hex and its neighbours (an odd column's side neighbours on
// the row above, an even column's on the row below, neither on the first or last row); two turns, none.
TEST_F(PlacementField, AnObjectiveHeldThreeTurnsLightsItsHexAndNeighbours) {
  Objective(3, 3, 2);
  EXPECT_TRUE(Field(kRifles).empty());
  EXPECT_EQ(maze(0, 0), -1) << "every other hex is refused";
  objectives(1, ObjectiveField::turns_held) = 3;
  EXPECT_EQ(Field(kRifles), (Hexes{{3, 3}, {3, 2}, {3, 4}, {2, 3}, {4, 3}, {2, 2}, {4, 2}}));
  objectives(1, ObjectiveField::x) = 2;
  objectives(1, ObjectiveField::y) = 5;
  terrain_map.Cell(2, 5, 0) = 5;
  EXPECT_EQ(Field(kRifles), (Hexes{{2, 5}, {2, 4}, {2, 6}, {1, 5}, {3, 5}, {1, 6}, {3, 6}}));
  objectives(1, ObjectiveField::y) = 6;
  terrain_map.Cell(2, 6, 0) = 5;
  EXPECT_EQ(Field(kRifles), (Hexes{{2, 6}, {2, 5}, {2, 7}, {1, 6}, {3, 6}})) << "not on the last row";
}

// What the objective must be for the unit: a city or port for ground units, a port for ships, an
// airfield for aircraft; a home objective under the original-home option; not wrecked by bombing.
TEST_F(PlacementField, TheObjectiveMustSuitTheUnit) {
  Objective(3, 3, 3, MoveTerrain::port);
  Objective(6, 6, 3, 6);
  EXPECT_EQ(Field(kCruiser).count({3, 3}), 1u);
  EXPECT_EQ(Field(kCruiser).count({6, 6}), 0u);
  EXPECT_EQ(Field(kFighter).count({6, 6}), 1u);
  EXPECT_EQ(Field(kFighter).count({3, 3}), 0u);
  EXPECT_EQ(Field(kRifles).count({3, 3}), 1u);
  New_Unit_Placement = 1;
  objectives(1, ObjectiveField::home_nation) = 2;
  EXPECT_EQ(Field(kRifles).count({3, 3}), 0u) << "not a home objective";
  New_Unit_Placement = 0;
  CreateBombDamageFile();
  WriteBombDamage(3, 3, 201);
  EXPECT_EQ(Field(kRifles).count({3, 3}), 0u) << "wrecked";
  WriteBombDamage(3, 3, 200);
  EXPECT_EQ(Field(kRifles).count({3, 3}), 1u);
}

// The hexes refused: terrain the unit cannot enter (under per-hex weather by the hex's own ground,
// leaving the map's as it was), a hex with units unless the unit or the hex's first unit is a depot, a
// fortification beside another, an aircraft where aircraft are.
TEST_F(PlacementField, OccupiedAndImpassableHexesAreRefused) {
  Objective(3, 3, 3);
  terrain_map.Cell(3, 2, 0) = MoveTerrain::mountain;
  MakeWorldUnitsAt({{4, 3, kDepot, 18}, {2, 3, kRifles, 0}, {2, 2, kBunker, 7}});
  EXPECT_EQ(Field(kRifles), (Hexes{{3, 3}, {3, 4}, {4, 3}, {4, 2}}));
  EXPECT_EQ(Field(kBunker), (Hexes{{3, 3}, {3, 4}, {4, 3}, {2, 3}, {4, 2}})) << "a work beside infantry, not another work";
  EXPECT_EQ(Field(kDepot), (Hexes{{3, 3}, {3, 4}, {4, 3}, {2, 3}, {2, 2}, {4, 2}}));
  Weather_Rules = 1;
  move_costs(MoveTerrain::clear, 3, 1) = 255;
  weather_map(3, 4) = 8;
  EXPECT_EQ(Field(kRifles), (Hexes{{3, 3}, {4, 3}, {4, 2}})) << "the hex's ground is muddy";
  EXPECT_EQ(ground_condition, 0);
}

// Other rules: the controlled hexes in the first turn of a production game, around the purchase's base
// unit under the third production option, and every hex the unit can use under free purchases.
TEST_F(PlacementField, FirstTurnBaseUnitAndFreePurchaseRules) {
  MakeWorldUnitsAt({{1, 1, kRifles, 0}, {5, 5, kDepot, 18}});
  for (int x = 0; x <= map_max_x; ++x) control_map.Cell(x, 0, 0) = 2;
  terrain_map.Cell(6, 6, 0) = MoveTerrain::sea;
  turn = 1;
  const Hexes controlled = Field(kRifles);
  EXPECT_EQ(controlled.size(), 64u - 8 - 1 - 1) << "not Belmark's row, the rifles' hex or the sea";
  EXPECT_EQ(controlled.count({5, 5}), 1u) << "a depot's hex";
  turn = 3;
  map_click_mode = 1;
  EXPECT_EQ(Field(kRifles), controlled);
  map_click_mode = 0;

  Prestige_Production = 2;
  purchase_base_unit = 1;
  terrain_map.Cell(1, 0, 0) = MoveTerrain::mountain;
  EXPECT_EQ(Field(kRifles), (Hexes{{1, 1}, {2, 1}, {1, 2}, {0, 1}, {0, 0}, {2, 0}}));
  Prestige_Production = 1;

  free_purchase = -1;
  EXPECT_EQ(Field(kRifles).size(), 63u);
  EXPECT_EQ(Field(kCruiser), (Hexes{{6, 6}}));
  EXPECT_EQ(Field(kFighter).size(), 64u);
}

// Engineers of the nation that have not moved open their hexes to a fortification.
TEST_F(PlacementField, UnmovedEngineersOpenTheirHexesToFortifications) {
  MakeWorldUnitsAt({{6, 1, kPioneers, 0}, {6, 5, kPioneers, 0}});
  unit_equipment(35, 1) = unit_equipment(35, 2) = 3;
  unit_table(2, UnitField::moved) = 1;
  EXPECT_EQ(Field(kBunker), (Hexes{{6, 1}}));
  EXPECT_TRUE(Field(kRifles).empty());
}

}  // namespace
