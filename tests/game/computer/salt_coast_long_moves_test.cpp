// The Salt Coast in turn 1 as a person plays it: T, the automatic move, sends a rifle battalion standing
// away from its commander toward him along the computer's long move.

#include <gtest/gtest.h>

#include "game/commands/deployment_window.h"
#include "game/computer/city_lists.h"
#include "game/data/common_services.h"
#include "game/data/side_files.h"
#include "game/movement/hex_queries.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"
#include "game/movement/map_facts.h"

namespace {

class SaltCoastLongMoves : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    OnModalShown([](Form& form) { form.Unload(); });
    Form6.Unload();
    PlaceWaitingUnits(2);
    deployment_pending = 0;
    current_side = 1;
    MouseMoveOn(*Form1->Picture1, 300, 200);
    ASSERT_EQ(turn, 1);
  }
  void TearDown() override { EndDemoGame(); }
  TempGameFolder folder_;
};

// Sea and shallows: a unit there is aboard ship, not on land.
bool IsWater(int x, int y) { return terrain_map(x, y, 0) == 0 || terrain_map(x, y, 0) == 16; }

int Distance(int a, int b) {
  return HexDistance(unit_table(a, UnitField::mapx), unit_table(a, UnitField::mapy), unit_table(b, UnitField::mapx),
                     unit_table(b, UnitField::mapy));
}

// A unit on land away from its commander is sent on its way (to the road net first), and is done for
// the turn.
TEST_F(SaltCoastLongMoves, TheAutomaticMoveSendsAUnitTowardItsCommander) {
  // The ground unit of side 1 on land, led by a field commander, that stands farthest from him.
  int16_t unit = 0;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int c = unit_table(u, UnitField::cmdr);
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::status) != 0 || !OnMap(x, y)) continue;
    if (c < 1 || c > unit_count || c == u || unit_table(c, UnitField::clss) != 20 ||
        unit_table(u, UnitField::move_rate) < 1 || unit_equipment(9, u) >= 2 || IsWater(x, y))
      continue;
    if (unit == 0 || Distance(u, c) > Distance(unit, unit_table(unit, UnitField::cmdr))) unit = u;
  }
  ASSERT_GT(unit, 0);
  const int16_t from_x = unit_table(unit, UnitField::mapx), from_y = unit_table(unit, UnitField::mapy);
  ASSERT_GT(Distance(unit, unit_table(unit, UnitField::cmdr)), 1);
  cur_unit = unit;
  current_nation = unit_table(unit, UnitField::nation);
  SendKey(*Form1, 'T');
  EXPECT_NE(HexDistance(from_x, from_y, unit_table(unit, UnitField::mapx), unit_table(unit, UnitField::mapy)), 0);
  EXPECT_EQ(unit_table(unit, UnitField::moved), 1);
  EXPECT_EQ(unit_table(unit, UnitField::order), 13) << "skipped for the rest of the turn";

}

// T on the destroyer ESS Sabre: by the computer's orders for a warship, it takes Korrin, the enemy port
// of its sea, as its order's target and sails for it (the command then skips it for the turn).
TEST_F(SaltCoastLongMoves, TheAutomaticMoveSendsTheSabreForKorrin) {
  int16_t sabre = 0;
  for (int16_t u = 1; u <= unit_count; ++u) {
    std::string name = ReadUnitName(u);
    if (TrimTrailingNullsAndSpaces(name) == "ESS Sabre") sabre = u;
  }
  ASSERT_GT(sabre, 0);
  const int16_t korrin = FindObjectiveAt(6, 9);
  ASSERT_GT(korrin, 0);
  const int before = HexDistance(unit_table(sabre, UnitField::mapx), unit_table(sabre, UnitField::mapy), 6, 9);
  cur_unit = sabre;
  current_nation = unit_table(sabre, UnitField::nation);
  BuildAiCityLists();
  SendKey(*Form1, 'T');
  EXPECT_EQ(unit_table(sabre, UnitField::order_target), korrin);
  EXPECT_LT(HexDistance(unit_table(sabre, UnitField::mapx), unit_table(sabre, UnitField::mapy), 6, 9), before);
}

}  // namespace
