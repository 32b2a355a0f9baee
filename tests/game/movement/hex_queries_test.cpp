/*
 * Checks the map and unit queries that moves and the computer side rely on: what lies around a
 * hex, sea regions, air range and refuelling, nearest units, ports and linked hexes, and stack
 * order. The queries read global tables, so the fixture builds a small world, empties the lists
 * that tests fill themselves, and selects unit 1. Tests then change a few cells and often ask
 * again, so later expectations within a test depend on what earlier lines left behind. Results
 * come back as return values or through reference arguments, with 0, -1 or 1000 standing for
 * nothing found, depending on the query.
 */
#include "game/movement/hex_queries.h"

#include <gtest/gtest.h>

#include "game/computer/city_lists.h"
#include "game/data/carrier_lists.h"
#include "game/turns/airfield_lists.h"
#include "tests/support/sight_and_reach_world.h"

namespace {

// A 10 x 8 clear world with six units (1..3 nation 1, 4 nation 2 allied, 5..6 nation 3 the enemy).
class HexQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeSightAndReachWorld(10, 8, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {1, 5, 1, 1, 8}, {0, 5, 2, 1, 0},
                                   {0, 5, 3, 2, 0}, {1, 5, 3, 2, 8}});
    side_airfields.Redim(4);
    airfields.Redim(4, 3);
    friendly_carriers.Erase();
    hangar_table.Erase();
    own_objectives.Erase();
    own_objective_count = 0;
    cur_unit = 1;
  }
  // Makes (x, y) airfield row `row` of the side to move's list.
  void OwnAirfield(int row, int16_t x, int16_t y) {
    airfields(row, AirfieldField::x) = x;
    airfields(row, AirfieldField::y) = y;
    // The count in entry 0 goes up first and is then the index of the new entry, so the list stays
    // packed from 1. Setting entry 0 to 0 is therefore enough to empty it.
    side_airfields(0) = static_cast<int16_t>(side_airfields(0) + 1);
    side_airfields(side_airfields(0)) = static_cast<int16_t>(row);
  }
};

TEST_F(HexQueries, AirfieldsAndRiversAroundAHexOnTheMapOnly) {
  // The map is 10 x 8, so row 0 and, further down, row 7 test neighbours at the edges, where part
  // of the ring falls off the map.
  terrain_map.Cell(1, 0, 0) = Terrain::airfield;
  EXPECT_EQ(IsAirfieldAtOrAdjacent(1, 0), 1) << "the hex itself";
  EXPECT_EQ(IsAirfieldAtOrAdjacent(0, 0), 1) << "a diagonal neighbour on row 0";
  EXPECT_EQ(IsAirfieldAtOrAdjacent(1, 2), 0);
  terrain_map.Cell(8, 7, 0) = Terrain::airfield;
  EXPECT_EQ(IsAirfieldAtOrAdjacent(9, 7), 1) << "the last row";
  EXPECT_EQ(IsAirfieldAtOrAdjacent(10, 7), 0) << "a centre off the map is not read";
  EXPECT_EQ(IsAirfieldAtOrAdjacent(-1, -1), 0);
  terrain_map.Cell(5, 5, 0) = Terrain::river_b;
  EXPECT_EQ(HasAdjacentRiverHex(5, 4), 1);
  EXPECT_EQ(HasAdjacentRiverHex(5, 5), 0) << "the hex itself is not examined";
}

TEST_F(HexQueries, OpenLinksOfCitiesNeedControlledGroundAround) {
  LinkHexes(4, 4, HexDirection::north);
  EXPECT_EQ(HexHasOpenLinks(4, 4), 1) << "a plain hex with a road, whatever the control around";
  EXPECT_EQ(HexHasOpenLinks(4, 2), 0);
  terrain_map.Cell(4, 4, 0) = Terrain::city;
  EXPECT_EQ(HexHasOpenLinks(4, 4), 0) << "a city whose neighbours are all nobody's";
  control_map.Cell(4, 4, 0) = 1;
  EXPECT_EQ(HexHasOpenLinks(4, 4), 0) << "the city's own controller does not count";
  // Nation 3 is the enemy, yet its hold on this one neighbour is enough: the test is whether the
  // ground around is held, not by whom.
  control_map.Cell(5, 4, 0) = 3;
  EXPECT_EQ(HexHasOpenLinks(4, 4), 1);
  EXPECT_EQ(HexHasOpenLinks(-1, 3), 0);
}

TEST_F(HexQueries, SeaRegions) {
  // Columns 0..3 land mass 1, column 4 sea (water 0), columns 5..9 land mass 2.
  for (int16_t y = 0; y <= 7; ++y) {
    // Columns 0 to 3 keep the land mass the world was built with. Columns 3 and 5 thus become the
    // two coasts of the water in column 4, while columns 1 and 7 stay inland.
    terrain_map.Cell(4, y, 0) = Terrain::sea;
    land_mass(4, y) = 0;
    for (int16_t x = 5; x <= 9; ++x) land_mass(x, y) = 2;
  }
  EXPECT_EQ(ShareSeaRegion(1, 1, 2, 6), 1) << "two inland hexes of one land area";
  EXPECT_EQ(ShareSeaRegion(3, 2, 4, 6), 1) << "a coastal hex and the water it touches";
  EXPECT_EQ(ShareSeaRegion(3, 2, 5, 6), 1) << "two coasts on the same water";
  EXPECT_EQ(ShareSeaRegion(1, 2, 7, 6), 0) << "inland hexes of different land areas";
  EXPECT_EQ(ShareSeaRegion(3, 2, 12, 6), 0) << "a hex off the map";
}

TEST_F(HexQueries, AirStrikeAndReturnTable) {
  // A level bomber at (1, 3) with move rate 12 striking (5, 3), 4 hexes away.
  PlaceTestUnit(1, 1, 3, {{UnitField::clss, 10}, {UnitField::move_rate, 12}, {UnitField::fuel, 10}});
  struct Case {
    int fuel;
    int16_t airfield_x;  // the airfield on row 3; -1 none
    int expected;
  } cases[] = {{10, 8, 1}, {10, 13, 0}, {10, 17, -1}, {3, 8, 0}, {1, 6, 0}, {5, 6, 1}};
  for (const Case& c : cases) {
    side_airfields(0) = 0;
    if (c.airfield_x >= 0) OwnAirfield(1, c.airfield_x, 3);
    unit_table(1, UnitField::fuel) = static_cast<int16_t>(c.fuel);
    EXPECT_EQ(CanAirUnitStrikeHex(5, 3, 1), c.expected) << "fuel " << c.fuel << ", airfield at " << c.airfield_x;
  }
  // Starts at 9 so that the 0 expected for an empty list proves the argument was written.
  int16_t airfield = 9;
  side_airfields(0) = 0;
  EXPECT_EQ(NearestOwnAirfield(5, 3, airfield), 1000);
  EXPECT_EQ(airfield, 0);
}

TEST_F(HexQueries, FightersMayComeHomeToACarrierWithRoom) {
  PlaceTestUnit(3, 1, 3, {{UnitField::move_rate, 4}, {UnitField::fuel, 6}});
  cur_unit = 3;
  OwnAirfield(1, 9, 3);
  // Out 4 and on 4 makes 8, more than the 6 fuel. The carrier placed next is one hex from the
  // target, so 4 + 1 = 5 fits.
  EXPECT_EQ(CanAirUnitStrikeHex(5, 3, 3), 0) << "the airfield lies 4 beyond the target, 2 fuel left";
  // An allied carrier next to the target with a deck of 8, 5 of it free.
  PlaceTestUnit(4, 5, 4, {{UnitField::clss, 14}});
  // SetUp erased the list, so it has to be filled after the carrier has been placed.
  ListFriendlyCarriers();
  hangar_table.Redim(1, 2);
  hangar_table(0, 0) = 1;
  hangar_table(1, 0) = 4;
  hangar_table(1, 2) = 8;
  EXPECT_EQ(CanAirUnitStrikeHex(5, 3, 3), 1);
  int16_t carrier = 0;
  EXPECT_EQ(NearestCarrierWithRoom(0, 5, 2, carrier), 2);
  EXPECT_EQ(carrier, 4);
  // One more than the deck value of 8, so the only carrier is refused and the distance becomes
  // 1000.
  unit_table(3, UnitField::strength) = 9;
  EXPECT_EQ(NearestCarrierWithRoom(0, 5, 2, carrier), 1000) << "the deck holds 8";
  EXPECT_EQ(carrier, 0);
}

TEST_F(HexQueries, EnemiesNextToAHexAndObjectivesOnIt) {
  PlaceTestUnit(1, 4, 4);
  PlaceTestUnit(5, 4, 3);
  EXPECT_EQ(IsEnemyAdjacent(0, 4, 4, 1), 1);
  EXPECT_EQ(IsEnemyAdjacent(1, 4, 4, 1), 0) << "no aircraft around";
  EXPECT_EQ(IsEnemyAdjacent(2, 4, 4, 1), 0) << "no such layer";
  // A newly placed unit goes on top of its stack, and only the top unit of a neighbouring hex is
  // judged.
  PlaceTestUnit(4, 4, 3);  // an ally on top hides the enemy below
  EXPECT_EQ(IsEnemyAdjacent(0, 4, 4, 1), 0);
  objective_count = 2;
  objectives.Redim(2, 5);
  objectives(1, ObjectiveField::x) = 3;
  objectives(2, ObjectiveField::x) = 4;
  objectives(2, ObjectiveField::y) = 4;
  EXPECT_EQ(FindObjectiveAt(4, 4), 2);
  EXPECT_EQ(FindObjectiveAt(5, 5), 0);
}

TEST_F(HexQueries, NearestLinkedHex) {
  PlaceTestUnit(1, 2, 2);
  int16_t x = 0, y = 0, distance = 0;
  FindNearestLinkedHex(x, y, 2, 2, distance);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(distance, 0) << "nothing linked within 25 rings";
  for (int16_t cx = 0; cx <= 9; ++cx)
    for (int16_t cy = 0; cy <= 7; ++cy) control_map.Cell(cx, cy, 0) = 1;
  // This links (5, 2) and (5, 3), which are both three hexes from (2, 2). The upper one is
  // returned, and further down the full stack on it makes the search settle for (5, 3).
  LinkHexes(5, 2, HexDirection::south);
  FindNearestLinkedHex(x, y, 2, 2, distance);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(distance, 3);
  FindNearestLinkedHex(x, y, 5, 3, distance);
  // A distance of 0 already stands for nothing found, so a start on a linked hex gives 1.
  EXPECT_EQ(distance, 1) << "started on a linked hex";
  // A full stack of the other side's ally at (5, 2): its twin below still has room.
  PlaceTestUnit(4, 5, 2, {{UnitField::strength, 28}, {UnitField::side, 2}});
  FindNearestLinkedHex(x, y, 2, 2, distance);
  EXPECT_EQ(y, 3);
}

TEST_F(HexQueries, FriendlyAndIdleUnitsOfAClass) {
  PlaceTestUnit(1, 1, 1);
  PlaceTestUnit(2, 5, 1, {{UnitField::full_strength, 5}, {UnitField::move_rate, 4}});
  PlaceTestUnit(4, 5, 5, {{UnitField::full_strength, 5}, {UnitField::move_rate, 4}, {UnitField::clss, 4}});
  int16_t count = 0, unit = 0;
  // Units 1 and 2 are both three hexes from (3, 3). Unit 1 is current, and unit 4 has class 4
  // where class 0 is asked for, so unit 2 remains.
  FindFriendlyUnitOfClassNear(3, 3, 5, 0, count, unit);
  EXPECT_EQ(unit, 4 - 2) << "cur_unit itself is left out";
  FindFriendlyUnitOfClassNear(1, 1, 9, 0, count, unit);
  EXPECT_EQ(unit, 2);
  EXPECT_EQ(count, 1);
  // Two units at the same distance: the later index wins and both count.
  PlaceTestUnit(3, 5, 1, {{UnitField::clss, 0}, {UnitField::surface_or_air, 0}});
  // With no current unit nobody is left out: units 1, 2 and 3 each stand two hexes from (3, 1),
  // which gives the count of 3.
  cur_unit = 0;
  FindFriendlyUnitOfClassNear(3, 1, 9, 0, count, unit);
  EXPECT_EQ(unit, 3);
  EXPECT_EQ(count, 3);

  unit_table(3, UnitField::side) = 2;
  int16_t distance = 100;
  FindNearestIdleUnitOfClass(5, 4, distance, -1, unit);
  EXPECT_EQ(unit, 4) << "any class: the nearest";
  // With this word at 0, unit 4 is accepted for class 0 despite its class 4. From (5, 6) it is one
  // hex away and unit 2 five, so it wins there, while from (5, 0) unit 2 is nearer.
  unit_equipment(9, 4) = 0;
  distance = 100;
  FindNearestIdleUnitOfClass(5, 0, distance, 0, unit);
  EXPECT_EQ(unit, 2);
  // Set back before each search so that none starts from a distance left by the one before.
  distance = 100;
  FindNearestIdleUnitOfClass(5, 6, distance, 0, unit);
  EXPECT_EQ(unit, 4) << "soft artillery serves as infantry";
  control_map.Cell(5, 5, 1) = 2;
  distance = 100;
  FindNearestIdleUnitOfClass(5, 6, distance, 0, unit);
  EXPECT_EQ(unit, 2) << "a unit on an objective is not sent for class 0";
  distance = 100;
  FindNearestIdleUnitOfClass(5, 6, distance, 4, unit);
  EXPECT_EQ(unit, 4) << "but is for its own class";
}

TEST_F(HexQueries, RefuelPoints) {
  PlaceTestUnit(3, 1, 1, {{UnitField::fuel, 9}});
  cur_unit = 3;
  OwnAirfield(1, 3, 1);
  OwnAirfield(2, 8, 6);
  control_map.Cell(8, 6, 0) = 1;
  // The field at (8, 6) is nine hexes from (1, 1), exactly the unit's fuel, so it is still in
  // reach.
  airfields(2, AirfieldField::turns_held) = 3;
  int16_t x = 1, y = 1, mode = 0, carrier = 0;
  FindRefuelPoint(x, y, mode, carrier);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(x, 1) << "mode 0 leaves the hex alone";
  mode = 1;
  FindRefuelPoint(x, y, mode, carrier);
  EXPECT_EQ(mode, 2) << "the only own airfield held more than two turns";
  EXPECT_EQ(x, 8);
  // Mode 2: the allied airfield within fuel that enemy aircraft threaten least.
  x = 1;
  y = 1;
  control_map.Cell(3, 1, 0) = 2;
  // The enemy aircraft is one hex from the field at (3, 1) but seven from (8, 6), beyond its move
  // rate and fuel of 6. The farther field is therefore the less threatened one.
  PlaceTestUnit(6, 3, 2, {{UnitField::spotted, 1}, {UnitField::ammo, 5}, {UnitField::move_rate, 6}, {UnitField::fuel, 6}});
  SetEquipmentWords(6, {{4, 4}});  // its air attack, read from its equipment copy
  mode = 2;
  FindRefuelPoint(x, y, mode, carrier);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(y, 6);
}

TEST_F(HexQueries, RestackPutsTheSelectedUnitLast) {
  PlaceTestUnit(4, 6, 6);
  PlaceTestUnit(2, 6, 6);
  PlaceTestUnit(1, 6, 6);  // chain: 1, 2, 4
  cur_unit = 1;
  // Unit 1 goes from the head to the end of the chain while 2 and 4 keep their order, and it stays
  // selected.
  RestackHexWithSelected(0);
  EXPECT_EQ(ChainFrom(ground_stack(6, 6)), (std::vector<int>{2, 4, 1}));
  EXPECT_EQ(cur_unit, 1);
  PlaceTestUnit(3, 6, 6);
  cur_unit = 3;
  RestackHexWithSelected(0);
  EXPECT_EQ(ChainFrom(ground_stack(6, 6)), (std::vector<int>{2, 4, 1})) << "an aircraft leaves the ground chain as it was";
  EXPECT_EQ(air_stack(6, 6), 3);
}

TEST_F(HexQueries, PortsOnTheSameSea) {
  for (int16_t y = 0; y <= 7; ++y) {
    terrain_map.Cell(4, y, 0) = Terrain::sea;
    land_mass(4, y) = 0;
  }
  terrain_map.Cell(3, 6, 0) = Terrain::port;
  terrain_map.Cell(3, 1, 0) = Terrain::port;
  own_objectives.Redim(2);
  own_objective_count = 2;
  objective_count = 2;
  objectives.Redim(2, 5);
  objectives(1, ObjectiveField::x) = 3;
  objectives(1, ObjectiveField::y) = 6;
  objectives(1, ObjectiveField::owner) = 1;
  objectives(2, ObjectiveField::x) = 3;
  objectives(2, ObjectiveField::y) = 1;
  objectives(2, ObjectiveField::owner) = 1;
  // The list holds objective numbers, not coordinates. From (4, 2) the port of objective 2 is two
  // hexes away and that of objective 1 four, so 2 is expected.
  own_objectives(1) = 1;
  own_objectives(2) = 2;
  int16_t port = 0;
  NearestOwnPortOnSameSea(4, 2, port);
  EXPECT_EQ(port, 2);
  port = 0;
  // Nation 2 is allied to nation 1, so both ports stay with the side but no longer belong to the
  // nation itself.
  objectives(1, ObjectiveField::owner) = objectives(2, ObjectiveField::owner) = 2;
  NearestOwnPortOnSameSea(4, 2, port);
  EXPECT_EQ(port, 0) << "no port of the nation, and none of the side held long enough";
}

}  // namespace
