// The Salt Coast's fleets as the computer plays Belmark's blockades: the submarine Eel, rearmed with
// magazines of 16 points, lays mines beside an enemy objective.

#include <gtest/gtest.h>


#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/computer/blockades.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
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
    control_map(6, 9, 0) = kEstrava;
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

}  // namespace
