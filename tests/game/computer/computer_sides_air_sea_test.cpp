// The driver's seeded computer turn on the small turn world grown by aircraft and ships: the air steps
// of the war turn scripted, their hexes, decks, fuel and marks pinned; then the naval block, its ships,
// depot, mine, supply and points pinned.

#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/computer_sides.h"
#include "game/data/carrier_lists.h"
#include "game/data/instant_mode.h"
#include "game/turns/airfield_lists.h"
#include "platform/runtime/random.h"
#include "tests/support/turn_world.h"

namespace {

constexpr int16_t kFighter = 8, kTacticalBomber = 9, kSubmarine = 11, kLightNaval = 12, kAirCarrier = 14,
                  kNavalTransport = 17, kDepot = 18;

class ComputerSidesAirSea : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    ResetComputerNationValues();
  }
  void TearDown() override {
    ResetComputerNationValues();
    hangar_table.Erase();
    side_airfields.Erase();
    friendly_carriers.Erase();
    own_objectives.Erase();
    hostile_objectives.Erase();
    own_objective_count = hostile_objective_count = 0;
    ai_phase = 0;
    target_unit = 0;
    cur_layer_air = 0;
    TurnWorld::TearDown();
  }
  // The small world of the driver's tests (an Alvora core unit on (1, 1), an Alvora auxiliary on (2, 1),
  // an Estrava unit on (1, 2) and a Belmark one on (6, 4); turn 1, side 1 to move) with `more` units
  // after them.
  void MakeThreeWith(const std::vector<Placed>& more) {
    std::vector<Placed> units{{{0, 5, 1, 1, 0}, 1, 1}, {{0, 5, 1, 1, 0}, 2, 1}, {{0, 5, 2, 1, 0}, 1, 2}, {{0, 5, 3, 2, 0}, 6, 4}};
    units.insert(units.end(), more.begin(), more.end());
    Make(units);
    unit_table(1, UnitField::core) = 1;
    turn = 1;
    current_side = 1;
  }
};

// Units 5 and on of the air world: Estrava's carrier group (a carrier with a deck of 20 factors, its
// fighter and its dive bomber, 5 factors each: the group stands at its ceiling of 10), an Estravan fighter
// on the airfield and a Belmark warship.
enum AirUnit : int16_t { carrier = 5, escort = 6, dive_bomber = 7, land_fighter = 8, warship = 9 };

// Estrava's seeded turn on the small world grown by sea in column 7 (rows 0 to 5), Estrava's airfield
// objective on (1, 2) (held by its infantry, so only zones and bomb damage could make it unsafe), the
// carrier group on (7, 0) and the Belmark warship on (7, 4), all in Estrava's sight. The state of every
// unit but the person's two, and the deck, are pinned; the same seed gives the same state again, and so
// does the turn with the instant mode off.
TEST_F(ComputerSidesAirSea, ASeededTurnEndsWithThePinnedAircraft) {
  auto play = [this](bool instant) {
    MakeThreeWith({{{0, 8, 2, 1, kAirCarrier}, 7, 0},
                   {{1, 5, 2, 1, kFighter}, 7, 0},
                   {{1, 5, 2, 1, kTacticalBomber}, 7, 0},
                   {{1, 10, 2, 1, kFighter}, 1, 2},
                   {{0, 4, 3, 2, kLightNaval}, 7, 4}});
    AddTurnWorldSea(7, 7, 0, 5, 2);
    AddTurnWorldAirfield(1, 2, 2);
    FitTurnWorldUnit(3, {.mode = 0, .move_rate = 3, .soft = 3, .hard = 1});
    FitTurnWorldUnit(4, {.mode = 0, .move_rate = 3, .soft = 3, .hard = 1, .air = 1});
    FitTurnWorldUnit(carrier, {.mode = 6, .move_rate = 1, .fuel = 50, .range = 0, .target_type = 3, .air = 2, .naval = 1});
    FitTurnWorldUnit(escort, {.mode = 5, .move_rate = 8, .fuel = 16, .target_type = 2, .soft = 1, .air = 6});
    FitTurnWorldUnit(dive_bomber, {.mode = 5, .move_rate = 8, .fuel = 16, .target_type = 2, .soft = 2, .hard = 2, .naval = 6});
    FitTurnWorldUnit(land_fighter, {.mode = 5, .move_rate = 10, .fuel = 12, .target_type = 2, .soft = 3, .hard = 1, .air = 6});
    FitTurnWorldUnit(warship, {.mode = 6, .move_rate = 4, .fuel = 50, .range = 2, .target_type = 3, .soft = 2, .hard = 2, .air = 1, .naval = 4});
    AddTurnWorldDeck(carrier, 20);
    unit_table(escort, UnitField::cmdr) = unit_table(dive_bomber, UnitField::cmdr) = carrier;
    NationRecord.tactical_command(2) = 1;
    NationRecord.ai_posture(2) = 1;
    NationRecord.production_points(2) = 120;
    // The side sees the whole small world: the turn cycle, which this test skips, gives a side before
    // its computer nations play the sight that their moves and fire go by.
    SeeWholeMap();
    PlaySeededComputerTurn(instant);
    std::string state = DescribeUnitsFrom(3, {UnitField::mapx, UnitField::mapy, UnitField::status, UnitField::strength,
                                              UnitField::fuel, UnitField::moved, UnitField::fired});
    state += "deck " + std::to_string(hangar_table(1, 1));
    TearDown();
    SetUp();
    return state;
  };
  const std::string first = play(true);
  // Fields: column, row, status, strength, fuel, move mark, fire mark.
  // 3: the infantry holds the airfield; nothing lies in its reach, and on foot it burns no fuel.
  // 4: Belmark's infantry keeps its 5 factors: the fighter that went for it (8) fired, but its shot took
  //    no factor.
  // 5: the carrier stays on (7, 0). Ships of this world burn no fuel, so the checks of the units before
  //    Estrava's turn empty its tank. With its aircraft away after the strikes it looks for a hex within
  //    its move of 1 that both reach: (6, 0), (7, 0) and (7, 1). (6, 0) is land, no station for a ship;
  //    (7, 0) lies 4 hexes from the nearest enemy, (7, 1) 3, so its own hex wins and it stays.
  // 6, 7: the dive bomber's weighing picks the warship's own hex (its naval attack 6 x 5 against the
  //    ship's air attack 1 x 4; the neighbours only tie), and it can fly the 4 hexes there and back on
  //    16 fuel; its group's fighter escorts it. Both stop in contact on (7, 3), beside the ship. Each
  //    flight burns at least half the move rate of 8: 16 - 4 = 12. The escort, then the bomber, fire at
  //    the ship beside them (fired 1; a shot marks the firer done, 9, which the turn's end clears to 0).
  // 8: the airfield is a front one (Belmark's infantry lies 5 hexes off, within half the fighter type's
  //    12), so the fighter attacks the nearest enemy within half its fuel: the infantry (the warship lies
  //    6 off). Its 3 x 10 soft attack outweighs the infantry's air attack of 1 x 5 and the ship's fire
  //    at that hex; it stops in contact on (5, 4), 4 hexes out, burns half its move rate of 10
  //    (12 - 5 = 7) and fires at the infantry beside it (fired 1, its done mark cleared at the turn's end).
  // 9: the warship keeps its 4 factors (neither shot took one), its fuel emptied like the carrier's.
  // The deck holds nobody: the group's two aircraft moved in the strikes, and recovery lands only those
  //    that have not.
  EXPECT_EQ(first,
            "3:1,2,0,5,0,0,0, 4:6,4,0,5,0,0,0, 5:7,0,0,8,0,0,0, 6:7,3,0,5,12,0,1, 7:7,3,0,5,12,0,1, "
            "8:5,4,0,10,7,0,1, 9:7,4,0,4,0,0,0, deck 0");
  EXPECT_EQ(play(true), first);
  EXPECT_EQ(play(false), first) << "the instant mode changes no decision";
}

// Units 5 and on of the sea world: Estrava's submarine (8 factors, 12 rounds of 12), its naval transport
// with an infantry unit aboard, and its naval depot.
enum SeaUnit : int16_t { submarine = 5, transport = 6, rider = 7, naval_depot = 8 };

// Estrava's seeded turn under the advanced supply rules on the small world grown by two water bodies (sea
// in column 7, a land mass of its own, and the bay of column 0, rows 3 to 5, another), Estrava's port on
// (6, 1) on the sea, Belmark's ports on (6, 5) on the sea (its infantry on (6, 4) beside it) and on (1, 4)
// on the bay. The submarine lies in the bay on (0, 5), the loaded transport on (7, 2), out of supply, and
// the depot on (7, 1). Ships burn fuel here; the supply field spreads from Estrava's port with a depot
// reach of 4, so the sea's hexes (7, 1) to (7, 5) lie at 2, 2, 3, 4 and 5. Ships, depot, mine, the port
// holders, the field and the points are pinned; the same seed gives the same state again, and so does the
// turn with the instant mode off.
TEST_F(ComputerSidesAirSea, ASeededTurnEndsWithThePinnedShips) {
  auto play = [this](bool instant) {
    MakeThreeWith({{{0, 8, 2, 1, kSubmarine}, 0, 5},
                   {{0, 6, 2, 1, kNavalTransport}, 7, 2},
                   {{0, 5, 2, 1, 0}, -1, -1},
                   {{0, 6, 2, 1, kDepot}, 7, 1}});
    AddTurnWorldSea(7, 7, 0, 5, 2);
    AddTurnWorldSea(0, 0, 3, 5, 3);
    AddTurnWorldPort(6, 1, 2);
    AddTurnWorldPort(6, 5, 3);
    AddTurnWorldPort(1, 4, 3);
    FitTurnWorldUnit(submarine, {.mode = 6, .move_rate = 4, .fuel = 20, .range = 1, .target_type = 3, .naval = 4});
    SetUnitFields(submarine, {{UnitField::ammo, 12}, {UnitField::max_ammo, 12}});
    FitTurnWorldUnit(transport, {.mode = 6, .move_rate = 4, .fuel = 20, .range = 0, .target_type = 3});
    FitTurnWorldUnit(rider, {.mode = 0, .move_rate = 3, .soft = 3, .hard = 1});
    FitTurnWorldUnit(naval_depot, {.mode = 6, .move_rate = 4, .fuel = 20, .range = 0, .target_type = 3});
    SetUnitFields(rider, {{UnitField::status, -1}, {UnitField::carrier, transport}, {UnitField::mapx, 7}, {UnitField::mapy, 2}});
    unit_table(transport, UnitField::trans2) = rider;
    unit_table(transport, UnitField::supply) = -1;
    unit_table(naval_depot, UnitField::supply) = 20;
    move_mode_uses_fuel(6) = 1;
    Supply_Rules = 3;
    generic_build4 = 30;
    current_side = 1;
    AddTurnWorldSupplyField(6, 1, 30, 4);
    NationRecord.tactical_command(2) = 1;
    NationRecord.ai_posture(2) = 1;
    NationRecord.production_points(2) = 120;
    PlaySeededComputerTurn(instant);
    std::string state =
        DescribeUnitsFrom(3, {UnitField::mapx, UnitField::mapy, UnitField::status, UnitField::strength, UnitField::fuel,
                              UnitField::ammo, UnitField::supply, UnitField::uRec, UnitField::moved, UnitField::fired});
    state += "ports " + std::to_string(control_map(6, 1, 0)) + std::to_string(control_map(6, 5, 0)) +
             std::to_string(control_map(1, 4, 0));
    state += " field " + std::to_string(supply_map(7, 3)) + std::to_string(supply_map(7, 4));
    state += " points " + std::to_string(NationRecord.production_points(2)) + " side " + std::to_string(SideRecord.points(1));
    state += " log " + (folder.Exists("temp.log") ? ReadWholeFile(GamePath("\\temp.log")) : std::string("none"));
    Supply_Rules = 0;
    generic_build4 = 0;
    depot_fuel_max = 0;
    move_mode_uses_fuel.Erase();
    TearDown();
    SetUp();
    return state;
  };
  const std::string first = play(true);
  // Fields: column, row, status, strength, fuel, ammunition, supply, equipment record, move mark, fire
  // mark.
  // 3, 4: the infantry units stay as they were.
  // 5: the blockade's hunt gives the submarine (too weak to hunt ships, under 10 factors) its orders: the
  //    nearest enemy port on its water is Belmark's on (1, 4), with no enemy beside it, and it sails in,
  //    2 hexes: fuel 18. From there, its ammunition full and its stack thin (8 against a draw of 11 to
  //    14), within 2 hexes of an enemy objective (the port itself), it lays a mine: 5 rounds, 12 - 7, and
  //    the building marks it done (1, 1). No ground unit entered the port: (1, 4) stays Belmark's (3).
  // 6, 7: the riders' vehicles step sees no enemy within the infantry's range of 1 from (7, 2) and sends
  //    the transport for the nearest enemy objective, the port on (6, 5) 4 hexes off; Belmark's infantry
  //    beside that port stops it on (7, 5), 3 hexes out: fuel 17. Having moved, it neither lands nor
  //    assaults, its rider stays aboard (status -1) at the ship's hex, and nobody supplied it (-1).
  // 8: the depot sails for the transport out of supply, but a depot keeps within its reach: (7, 5) lies at
  //    5, beyond 4, so it stops on (7, 4), 3 hexes out: fuel 17. Ending at 4, not above 20, it spreads no
  //    field of its own: (7, 3) and (7, 4) keep 3 and 4.
  // 9: the mine, a one-factor object of the mine record (30), placed done. Its price word is unset, so it
  //    costs nothing and Estrava's 120 points reach the side's pool whole.
  // No landing roll was made, so the event log holds nothing.
  EXPECT_EQ(first,
            "3:1,2,0,5,0,0,0,0,0,0, 4:6,4,0,5,0,0,0,0,0,0, 5:1,4,0,8,18,7,0,0,1,1, 6:7,5,0,6,17,5,-1,0,1,9, "
            "7:7,5,-1,5,0,5,0,0,0,0, 8:7,4,0,6,17,5,20,0,1,9, 9:1,4,0,1,0,0,0,30,1,1, ports 233 field 34 "
            "points 0 side 120 log none");
  EXPECT_EQ(play(true), first);
  EXPECT_EQ(play(false), first) << "the instant mode changes no decision";
}

}  // namespace
