// Clicks on the map of a demo battle as a person makes them, with a unit in hand: a click on a hex of
// the side's own units picks them up where the unit in hand cannot go there.

#include <gtest/gtest.h>

#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_games.h"

namespace {

class DemoMapClicks : public DemoGame {};

// The Salt Coast hot-seat, the Belmark Coast Command's turn 1: with the Korrin Battery in hand (the
// airfield beyond its reach) or the submarine BS Moray (no water there), a click on the airfield where
// the Kestrel flak stands under the Belmark aircraft picks up the flak on top, as a click on a hex of
// ground units alone does; the unit that was in hand stays where it was, and no message comes.
TEST_F(DemoMapClicks, AClickOnOwnGroundAndAirUnitsPicksThemUpWhereTheUnitInHandCannotGo) {
  for (const char* in_hand : {"Korrin Battery", "BS Moray"}) {
    OpenHotSeat("salt_coast.scn");
    SendKey(*Form1, 'E');
    ASSERT_EQ(current_side, 2);
    const int unit = UnitNamed(in_hand), fighters = UnitNamed("Belmark Fighters");
    const int x = unit_table(unit, UnitField::mapx), y = unit_table(unit, UnitField::mapy);
    const int fx = unit_table(fighters, UnitField::mapx), fy = unit_table(fighters, UnitField::mapy);
    PressOnHexInView(x, y);
    if (cur_unit != unit) ClickUnitInPanel(unit);
    ASSERT_EQ(cur_unit, unit);
    ASSERT_LE(maze(fx, fy), 0) << in_hand << " cannot go to the airfield";
    const int flak = ground_stack(fx, fy);
    ASSERT_EQ(ReadUnitName(static_cast<int16_t>(flak)).rfind("Kestrel", 0), 0u);
    ASSERT_GT(air_stack(fx, fy), 0);
    ASSERT_EQ(unit_table(air_stack(fx, fy), UnitField::side), 2);
    const size_t boxes = ShownBoxes().size();

    PressOnHexInView(fx, fy);
    EXPECT_EQ(cur_unit, flak) << in_hand;
    EXPECT_EQ(Form1->Label1->Caption().rfind("[ " + std::to_string(flak) + "] Kestrel", 0), 0u)
        << in_hand << ": " << Form1->Label1->Caption();
    EXPECT_EQ(unit_table(unit, UnitField::mapx), x);
    EXPECT_EQ(unit_table(unit, UnitField::mapy), y);
    for (size_t b = boxes; b < ShownBoxes().size(); ++b) ADD_FAILURE() << in_hand << ": " << ShownBoxes()[b].prompt;
    EndGame();
  }
}

}  // namespace
