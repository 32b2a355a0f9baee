// The Salt Coast as the computer plays it: Belmark's blockades, where the submarine Eel, rearmed with
// magazines of 16 points, and the minelayer Moray lay mines beside an enemy objective; Estrava's fleet,
// the Sabre keeping station by its flagship; and the air steps, whose hop map numbers the airfields
// that are objectives, Kestrel Field and Ostry Field.

#include <gtest/gtest.h>


#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/computer/air_attack_phase.h"
#include "game/computer/blockades.h"
#include "game/computer/war_turn_air_steps.h"
#include "game/computer/city_lists.h"
#include "game/computer/naval_combat.h"
#include "game/computer/computer_nation_values.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kBelmark = 2, kEstrava = 5;

class SaltCoastNaval : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    OnModalShown([](Form& form) { form.Unload(); });
    Form6.Unload();
    PlaceWaitingUnits(2);
    deployment_pending = 0;
    turn = 1;
    current_side = 2;
    current_nation = kBelmark;
    computer_busy = -1;
    side_phases_done = 0;
    eel_ = UnitNamed("BS Eel");
    ASSERT_NE(eel_, 0);
    SetUnitFields(eel_, {{UnitField::max_ammo, 16}, {UnitField::ammo, 16}});
    // The port of Velm's coast (6, 9) taken by Estrava: an enemy objective beside the sea.
    const int port = FindObjectiveNear(6, 9);
    ASSERT_NE(port, 0);
    objectives(port, ObjectiveField::owner) = kEstrava;
    objectives(port, ObjectiveField::owner_side) = 1;
    control_map.Cell(6, 9, 0) = kEstrava;
    BuildAiCityLists();
  }
  void TearDown() override {
    computer_busy = 0;
    side_phases_done = 0;
    EndDemoGame();
  }
  static int FindObjectiveNear(int x, int y) {
    for (int o = 1; o <= objective_count; ++o)
      if (objectives(o, ObjectiveField::x) == x && objectives(o, ObjectiveField::y) == y) return o;
    return 0;
  }
  static void MoveTo(int u, int x, int y) {
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
  }
  int MinesAt(int x, int y) const {
    int mines = 0;
    for (int u : ChainFrom(ground_stack(x, y))) mines += unit_table(u, UnitField::uRec) == generic_build4 ? 1 : 0;
    return mines;
  }
  TempGameFolder folder_;
  int eel_ = 0;
};

// A submarine with full magazines of more than 10 points, on a thin stack within 2 hexes of an enemy
// objective, lays one mine there; none with 10 points or less, and no second one on a mined hex.
TEST_F(SaltCoastNaval, TheEelLaysMinesBesideAnEnemyObjective) {
  MoveTo(eel_, 5, 9);
  unit_table(eel_, UnitField::ammo) = unit_table(eel_, UnitField::max_ammo);
  BlockadePhase();
  EXPECT_EQ(MinesAt(5, 9), 1);

  // Full again: the hex is mined already.
  unit_table(eel_, UnitField::ammo) = unit_table(eel_, UnitField::max_ammo);
  unit_table(eel_, UnitField::moved) = 0;
  MoveTo(eel_, 5, 9);
  BlockadePhase();
  EXPECT_EQ(MinesAt(5, 9), 1);
}

TEST_F(SaltCoastNaval, NoMinesWithTenPointsOrLess) {
  MoveTo(eel_, 5, 9);
  SetUnitFields(eel_, {{UnitField::ammo, 10}, {UnitField::max_ammo, 10}});
  BlockadePhase();
  EXPECT_EQ(MinesAt(5, 9), 0);
}

// The minelayer Moray (full strength 8, magazines of 12 points) lays a mine where it stands within two
// hexes of Gull Landing, Estrava's port.
TEST_F(SaltCoastNaval, TheMorayLaysAMineOffGullLanding) {
  const int moray = UnitNamed("BS Moray");
  ASSERT_NE(moray, 0);
  ASSERT_EQ(unit_table(moray, UnitField::full_strength), 8);
  ASSERT_GT(unit_table(moray, UnitField::max_ammo), 10);
  ASSERT_EQ(unit_table(moray, UnitField::ammo), unit_table(moray, UnitField::max_ammo));
  BlockadePhase();
  const int x = unit_table(moray, UnitField::mapx), y = unit_table(moray, UnitField::mapy);
  EXPECT_LE(HexDistance(x, y, 5, 12), 2) << x << "," << y;
  EXPECT_EQ(MinesAt(x, y), 1) << x << "," << y;
}

// "Moving Fleets", Estrava to move: the Sabre serves under the Bulwark, its flagship, and sails to take
// station within a few hexes of it, wherever the Bulwark has gone.
TEST_F(SaltCoastNaval, TheSabreKeepsStationByItsFlagship) {
  const int sabre = UnitNamed("ESS Sabre"), bulwark = UnitNamed("ESS Bulwark");
  ASSERT_EQ(unit_table(sabre, UnitField::cmdr), bulwark);
  current_side = 1;
  current_nation = kEstrava;
  MoveTo(bulwark, 0, 2);
  auto apart = [&] {
    return HexDistance(unit_table(sabre, UnitField::mapx), unit_table(sabre, UnitField::mapy),
                       unit_table(bulwark, UnitField::mapx), unit_table(bulwark, UnitField::mapy));
  };
  const int before = apart();
  ASSERT_GT(before, 5);
  AiMoveFleets();
  EXPECT_LE(apart(), 5);
  EXPECT_NE(unit_table(sabre, UnitField::moved), 0);
  EXPECT_EQ(unit_table(bulwark, UnitField::mapx), 0) << "the flagship keeps its place";
  EXPECT_EQ(unit_table(bulwark, UnitField::mapy), 2);
}

// The air steps on the same battle: Kestrel Field is Belmark's airfield objective, Ostry Field Alvora's.
class SaltCoastAir : public SaltCoastNaval {};

// The hop map numbers only the airfields that are objectives of the side of the aircraft asking: each
// side's one airfield, with enemies within half the fuel of its fighters, is a front airfield (1).
TEST_F(SaltCoastAir, TheHopMapNumbersKestrelAndOstryField) {
  const int kestrel = FindObjectiveNear(9, 12), ostry = FindObjectiveNear(18, 11);
  ASSERT_NE(kestrel, 0);
  ASSERT_NE(ostry, 0);
  struct Case {
    const char* fighters;
    int side, nation, front, other;
  } cases[] = {
      {"Belmark Fighters", 2, kBelmark, kestrel, ostry},
      {"Meridian Air Group", 1, kEstrava, ostry, kestrel},
  };
  for (const Case& c : cases) {
    current_side = static_cast<int16_t>(c.side);
    current_nation = static_cast<int16_t>(c.nation);
    cur_unit = static_cast<int16_t>(UnitNamed(c.fighters));
    AirbaseHopMap hops;
    BuildAirbaseHopMap(hops);
    ASSERT_EQ(hops.size(), static_cast<size_t>(objective_count) + 1) << c.fighters;
    for (int k = 1; k <= objective_count; ++k)
      EXPECT_EQ(hops[static_cast<size_t>(k)], k == c.front ? 1 : 0) << c.fighters << ", objective " << k;
    EXPECT_EQ(hops[static_cast<size_t>(c.other)], 0) << c.fighters << ": the enemy's airfield";
  }
  cur_unit = 0;
}

// "Air Attack Phase": Belmark's fighters, at full strength on Kestrel Field, a front airfield, go out
// against the nearest Estravan unit, the 1st Estravan Rifles beside the field, and fire; the heavy flak
// there stands by its guns.
TEST_F(SaltCoastAir, TheFightersOfKestrelFieldAttackFromTheFront) {
  const int fighters = UnitNamed("Belmark Fighters");
  ASSERT_EQ(unit_table(fighters, UnitField::strength), unit_table(fighters, UnitField::full_strength));
  ASSERT_EQ(unit_table(fighters, UnitField::moved), 0);
  NationRecord.ai_posture(kBelmark) = 10;
  // As in the war turn, the side's safe airfields are listed before the phase.
  AiListSafeAirfields();
  AiAirAttackPhase();
  const int rifles = UnitNamed("1st Estravan Rifles");
  EXPECT_EQ(unit_table(fighters, UnitField::mapx), unit_table(rifles, UnitField::mapx));
  EXPECT_EQ(unit_table(fighters, UnitField::mapy), unit_table(rifles, UnitField::mapy));
  EXPECT_NE(unit_table(fighters, UnitField::fired), 0);
  const int flak = UnitNamed("Kestrel Heavy Flak");
  EXPECT_EQ(unit_table(flak, UnitField::mapx), 9);
  EXPECT_EQ(unit_table(flak, UnitField::mapy), 12);
}

}  // namespace
