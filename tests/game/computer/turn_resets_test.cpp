// The computer's small turn steps: which units stay for the garrison phase, mission orders, aircraft
// held on low fuel, the income set aside, and the order texts of debug mode.

#include "game/computer/turn_resets.h"

#include "game/commands/unit_labels.h"
#include "game/data/side_files.h"
#include "game/turns/airfield_lists.h"
#include "tests/support/computer_core_world.h"

namespace {

class TurnResets : public ComputerCoreWorld {};

// The mark is the unit's moved field. AiResetUnitMoveFlags first clears it, except for 1 and 9,
// and then writes 7 on units of ours that must stay. The row with a 7 beforehand comes out 0
// because a mark of an earlier reset must not hold a unit that has become free.
TEST_F(TurnResets, TheResetFreesEveryMarkButOneAndNineThenReservesTheUnitsThatMustStay) {
  // Each case: one unit of ours on (4, 4) (a clear hex) with the listed fields; its mark afterwards.
  struct Case {
    const char* what;
    // Zero fuel alone reserves nothing: the free infantry, move mode 3, has none and ends at 0,
    // while the tracked unit without fuel gets 7. The last row repeats the hostile zone with
    // nation 2, so its 0 shows that the reset reserves by nation.
    int moved, move_rate, fuel, move_mode, clss, trans2, zone, cmdr, strength, terrain, nation;
    int expected;
  } cases[] = {
      {"free infantry", 3, 3, 0, 3, 0, 0, 0, 0, 5, Terrain::clear, 1, 0},
      {"a mark of 7 is freed first", 7, 3, 0, 3, 0, 0, 0, 0, 5, Terrain::clear, 1, 0},
      {"moved stays", 1, 3, 0, 3, 0, 0, 0, 0, 5, Terrain::clear, 1, 1},
      {"finished stays", 9, 3, 0, 3, 0, 0, 0, 0, 5, Terrain::clear, 1, 9},
      {"no move rate", 0, 0, 0, 3, 0, 0, 0, 0, 5, Terrain::clear, 1, 7},
      {"no fuel", 0, 3, 0, Mode::tracked, 1, 0, 0, 0, 5, Terrain::clear, 1, 7},
      {"fuel left", 0, 3, 4, Mode::tracked, 1, 0, 0, 0, 5, Terrain::clear, 1, 0},
      {"aircraft", 0, 3, 4, Mode::air, 8, 0, 0, 0, 5, Terrain::clear, 1, 7},
      {"warship", 0, 3, 0, Mode::naval, 12, 0, 0, 0, 5, Terrain::clear, 1, 7},
      {"empty naval transport", 0, 3, 0, Mode::naval, 17, 0, 0, 0, 5, Terrain::clear, 1, 7},
      {"loaded naval transport", 0, 3, 0, Mode::naval, 17, 2, 0, 0, 5, Terrain::clear, 1, 0},
      {"hostile zone", 0, 3, 0, 3, 0, 0, 1, 0, 5, Terrain::clear, 1, 7},
      {"commanded", 0, 3, 0, 3, 0, 0, 0, 2, 5, Terrain::clear, 1, 7},
      {"airfield guard", 0, 3, 0, 3, 0, 0, 0, 0, 5, Terrain::airfield, 1, 7},
      {"the ally's unit is left alone", 0, 3, 0, 3, 0, 0, 1, 0, 5, Terrain::clear, 2, 0},
  };
  for (const Case& c : cases) {
    // The world is built anew for each case, so no mark carries over. The second unit stands off
    // the map and gives the commanded case, whose cmdr is 2, a record to point at.
    Make({{4, 4, static_cast<int16_t>(c.nation), static_cast<int16_t>(c.clss)}, {-1, -1, 1, 0}});
    // With no fuel needed at sea, the 7 of the warship and of the empty transport cannot come from
    // their zero fuel, and the loaded transport can end at 0.
    move_mode_uses_fuel(Mode::naval) = 0;
    terrain_map.Cell(4, 4, 0) = static_cast<uint8_t>(c.terrain);
    zoc_map(0, 4, 4) = static_cast<uint8_t>(c.zone);
    SetUnitFields(1, {{UnitField::moved, c.moved}, {UnitField::move_rate, c.move_rate}, {UnitField::fuel, c.fuel},
                      {UnitField::move_mode, c.move_mode}, {UnitField::trans2, c.trans2}, {UnitField::cmdr, c.cmdr}});
    AiResetUnitMoveFlags();
    EXPECT_EQ(F(1, UnitField::moved), c.expected) << c.what;
  }
}

// On an airfield objective class 0 stays even with no enemy about, while a tank stays only for an
// enemy unit within 12 rings, the limit included. On a city objective the tank follows the same
// limit.
TEST_F(TurnResets, AnObjectiveGuardStaysWhenAnEnemyUnitIsNearOrWhenFootHoldsAnAirfield) {
  struct Case {
    const char* what;
    int clss, terrain, enemy_x, controlled;
    int expected;
  } cases[] = {
      {"infantry on an airfield objective, no enemy", 0, Terrain::airfield, -1, 0, 7},
      {"a tank on an airfield objective, no enemy", 1, Terrain::airfield, -1, 0, 0},
      {"a tank on an airfield objective, enemy 12 rings away", 1, Terrain::airfield, 16, 0, 7},
      {"a tank on an airfield objective, enemy 13 rings away", 1, Terrain::airfield, 17, 0, 0},
      {"a tank on a city objective, no enemy", 1, Terrain::city, -1, 0, 0},
      {"a tank on a city objective, enemy 12 rings away", 1, Terrain::city, 16, 0, 7},
      {"a tank on a city objective, an enemy-held hex but no unit", 1, Terrain::city, -1, 1, 0},
  };
  for (const Case& c : cases) {
    // The guard stands at column 4, so an enemy at 16 is 12 rings away and one at 17 is 13; the
    // map is 20 wide to hold both. An enemy_x of -1 puts the enemy off the map.
    Make({{4, 4, 1, static_cast<int16_t>(c.clss)}, {static_cast<int16_t>(c.enemy_x), 4, 3, 0}}, 20, 12);
    SetUnitFields(1, {{UnitField::full_strength, 6}, {UnitField::strength, 6}});
    terrain_map.Cell(4, 4, 0) = static_cast<uint8_t>(c.terrain);
    SetObjectives({{4, 4, 1}});
    // An enemy-held hex right beside the guard still leaves it free: the search is for units, not
    // for territory.
    if (c.controlled) {
      control_map.Cell(5, 4, 0) = 3;
      LinkHexes(5, 4, HexDirection::south_east);
    }
    AiResetUnitMoveFlags();
    EXPECT_EQ(F(1, UnitField::moved), c.expected) << c.what;
  }
  // Under partisans a guard of a foreign home objective stays.
  Make({{4, 4, 1, 1}});
  SetObjectives({{4, 4, 1}});
  // The objective's home nation 3 differs from our home code 1. The guard is a tank with no enemy
  // placed, which the cases above would leave free on a city, so the 7 comes from the partisan
  // rule.
  objectives(1, ObjectiveField::home_nation) = 3;
  NationRecord.home_code(1) = 1;
  Partisans = 1;
  AiResetUnitMoveFlags();
  EXPECT_EQ(F(1, UnitField::moved), 7);
}

// Unit 1 gives way because unit 2 already stands on objective 1 at (6, 6) with the same order and
// target. Unit 2 must not give way in turn, or the objective would lose its guard.
TEST_F(TurnResets, AUnitSentToAnObjectiveAnotherUnitHoldsOnTheSameMissionDropsItsOrder) {
  Make({{2, 2, 1, 0}, {6, 6, 1, 0}, {8, 8, 1, 0}, {3, 3, 1, 0}, {4, 4, 1, 0}});
  SetObjectives({{6, 6, 1}, {9, 9, 1}});
  // Unit 5 is known as a built object by its uRec equal to generic_build2, so both get the same
  // number.
  generic_build2 = 77;
  SetUnitFields(1, {{UnitField::order, 5}, {UnitField::order_target, 1}});  // on its way to 1, which 2 holds
  SetUnitFields(2, {{UnitField::order, 5}, {UnitField::order_target, 1}});  // on objective 1
  SetUnitFields(3, {{UnitField::order, 5}, {UnitField::order_target, 2}});  // nobody holds 2
  SetUnitFields(4, {{UnitField::order, 5}, {UnitField::order_target, 0}});  // no target
  SetUnitFields(5, {{UnitField::uRec, 77}});                              // a built object
  AiCheckMissionUnits();
  EXPECT_EQ(F(1, UnitField::order), 0);
  EXPECT_EQ(F(1, UnitField::order_target), 0);
  EXPECT_EQ(F(2, UnitField::order), 5);
  EXPECT_EQ(F(3, UnitField::order), 5);
  EXPECT_EQ(F(3, UnitField::order_target), 2);
  EXPECT_EQ(F(4, UnitField::order), 0);
  EXPECT_EQ(F(5, UnitField::moved), 1);
}

TEST_F(TurnResets, AircraftBesideTheSidesAirfieldsStayWhenFuelIsLow) {
  Make({{3, 3, 1, 8, 4, 1, 2, Mode::air}, {9, 9, 1, 8, 4, 1, 2, Mode::air}, {4, 3, 1, 0}});
  terrain_map.Cell(3, 4, 0) = Terrain::airfield;
  // No step that lists airfields runs in this test, so the tables are filled by hand with the one
  // airfield at (3, 4), next to the first aircraft.
  airfield_count = 1;
  airfields.Redim(1, 3);
  airfields(1, AirfieldField::x) = 3;
  airfields(1, AirfieldField::y) = 4;
  side_airfields.Redim(1);
  side_airfields(0) = 1;
  side_airfields(1) = 1;
  AiHoldAircraftOnLowFuel();
  // The tables are emptied again so that this airfield does not outlast the test.
  side_airfields.Erase();
  airfield_count = 0;
  // Held aircraft carry a 3, distinct from the 7 of the reset.
  EXPECT_EQ(F(1, UnitField::moved), 3);
  EXPECT_EQ(F(2, UnitField::moved), 0);  // far from any airfield
  EXPECT_EQ(F(3, UnitField::moved), 0);  // no aircraft
}

TEST_F(TurnResets, TheIncomePutsTheReserveIntoThePointsAndReturnsWhatThePurchasesLeft) {
  Make({});
  NationRecord.production_points(1) = 1000;
  NationRecord.reserve_budget(1) = 300;
  ai_submode = 2;
  // The reserve of 300 goes into the points, 1300 in all. As nothing is bought, the 300 above the
  // starting 1000 goes back, and both values end as they began.
  AiCollectIncome();  // the garrison purchases buy nothing yet
  EXPECT_EQ(NationRecord.production_points(1), 1000);
  EXPECT_EQ(NationRecord.reserve_budget(1), 300);
  EXPECT_EQ(ai_submode, 2);
  struct Case {
    // In each row reserve and points add up to after, so no money is lost. The reserve gets after
    // minus before, at least 0 and at most 32767, the largest signed 16-bit number: 41000 - 1000 =
    // 40000 is cut to 32767, and 41000 - 32767 = 8233 stays in the points.
    int before, after, reserve, points;
  } cases[] = {
      {1000, 1200, 200, 1000},    // a reserve of 300 of which 100 were spent
      {1000, 900, 0, 900},        // the purchases spent more than the reserve
      {1000, 41000, 32767, 8233}, // the reserve holds 32767; the rest stays in the points, no wrap
  };
  for (const Case& c : cases) {
    NationRecord.production_points(1) = c.after;
    // The reserve starts empty because at this stage its money is already among the points.
    NationRecord.reserve_budget(1) = 0;
    ReturnUnspentReserve(c.before);
    EXPECT_EQ(NationRecord.reserve_budget(1), c.reserve) << c.after;
    EXPECT_EQ(NationRecord.production_points(1), c.points) << c.after;
  }
}

TEST_F(TurnResets, OrderTextsShowInPlaceOfTheNamesOnlyInDebugModeAndTheNamesAreKept) {
  Make({{5, 5, 3, 0}, {2, 2, 3, 0}, {7, 7, 3, 0}, {8, 8, 1, 0}});
  SetObjectives({{5, 5, 3}, {10, 11, 3}});
  // Only nation 3 is given a posture here, and only its units show order texts; unit 4 belongs to
  // nation 1.
  NationRecord.ai_posture(3) = 20;
  SetUnitFields(1, {{UnitField::order, 5}, {UnitField::order_target, 1}});
  SetUnitFields(2, {{UnitField::order, 5}, {UnitField::order_target, 2}, {UnitField::cmdr, 3}});
  SetUnitFields(3, {{UnitField::order, 4}});
  for (int u = 1; u <= 4; ++u) WriteUnitName(static_cast<int16_t>(u), "Unit " + std::to_string(u));
  EXPECT_EQ(AiOrderText(1), "Gd: this hex.");
  EXPECT_EQ(AiOrderText(2), "Gd:10,11 /3");
  EXPECT_EQ(AiOrderText(3), "");
  EXPECT_EQ(AiOrderText(4), "No Orders");
  ShowAiOrders();  // not in debug mode: nothing shows
  EXPECT_EQ(ShownUnitName(2), ReadUnitName(2));
  debug_mode = kOrderDisplayDebugMode;
  ShowAiOrders();
  // The text is padded to 20 characters. Unit 3 has an order without a text, so it shows 20 blanks
  // and not its name.
  EXPECT_EQ(ShownUnitName(2), "Gd:10,11 /3         ");
  EXPECT_EQ(ShownUnitName(3), std::string(20, ' '));
  EXPECT_EQ(ShownUnitName(4), ReadUnitName(4));  // a person's unit keeps its name
  // The stored name is untouched while the order text shows, so nothing has to be restored later.
  EXPECT_EQ(ReadUnitName(2).substr(0, 6), "Unit 2");
  EXPECT_NE(HoveredUnitText(2).find("Gd:10,11 /3"), std::string::npos);
  // Clearing debug_mode is enough, with no further call of ShowAiOrders: name or order text is
  // chosen when the name is asked for, and the hover text follows the same choice.
  debug_mode = 0;  // F3 again: the names are back
  EXPECT_EQ(ShownUnitName(2).substr(0, 6), "Unit 2");
  EXPECT_NE(HoveredUnitText(2).find("Unit 2"), std::string::npos);
}

}  // namespace
