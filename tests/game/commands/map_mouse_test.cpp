// The mouse over the Salt Coast's main map window: the stack panel's slots, clicks and hover, the
// Combat Info label, the hex read-out under the pointer, the double click, and a scripted game from
// the deployment to a right click in turn 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/movement/hex_queries.h"
#include "game/commands/hex_read_out.h"
#include "game/commands/stack_panel_input.h"
#include "game/commands/unit_labels.h"
#include "game/data/map_set.h"
#include "game/data/reference_files.h"
#include "game/dialogs/combat_results_window.h"
#include "game/dialogs/debug_window.h"
#include "game/mapview/hex_geometry.h"
#include "game/movement/hex_neighbours.h"
#include "tests/game/commands/map_mouse_window.h"
#include "tests/support/game_world.h"

namespace {

using namespace UnitField;

// ---- The panel's slots ---------------------------------------------------------------------------------

// The slot under the pointer: hex_width apart in the counters' band, stack_slot_width apart below it;
// the panel's unit of a slot, none beyond the last; the unit of a slot by the hex's chains, ground first.
TEST(StackPanelSlots, TheSlotAndTheUnitUnderThePointer) {
  hex_width = 60;
  hex_height = 50;
  stack_slot_width = 70;
  struct Case {
    float x, y;
    int slot;
  };
  const Case cases[] = {{10, 10, 1}, {59.6f, 10, 2}, {65, 50, 2}, {65, 51, 1}, {140, 60, 3}, {-3, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(StackSlotAt(c.x, c.y), c.slot) << c.x << ", " << c.y;

  MakeSmallWorld(3, 3, {{}, {}, {1}, {}});
  PlaceUnitInHex(1, 1, 1);
  PlaceUnitInHex(1, 1, 2);
  PlaceUnitInHex(1, 1, 3);
  stack_slot_units.Redim(4);
  stack_slot_units(0) = 3;
  stack_slot_units(1) = 2;
  stack_slot_units(2) = 1;
  stack_slot_units(3) = 3;
  EXPECT_EQ(StackSlotUnit(1), 2);
  EXPECT_EQ(StackSlotUnit(3), 3);
  EXPECT_EQ(StackSlotUnit(4), 0) << "beyond the last unit";
  EXPECT_EQ(StackSlotUnit(0), 0);
  EXPECT_EQ(StackChainUnit(1, 1, 1), 2);
  EXPECT_EQ(StackChainUnit(1, 1, 2), 1);
  EXPECT_EQ(StackChainUnit(1, 1, 3), 3) << "the air chain after the two ground units";
  EXPECT_EQ(StackChainUnit(1, 1, 4), 0);
  EXPECT_EQ(StackChainUnit(5, 1, 1), 0) << "off the map";
  stack_slot_units.Erase();
  EraseAllGameTables();
  unit_count = side_count = 0;
  hex_width = hex_height = stack_slot_width = 0;
}

class MapMouse : public SaltCoastMouse {
 protected:
  void SetUp() override {
    SaltCoastMouse::SetUp();
    lancers_ = UnitNamed("Alvoran Lancer Tanks");
    rifles_ = UnitNamed("1st Estravan Rifles");
    rangers_ = UnitNamed("Alvoran Light Armour");
    guns_ = UnitNamed("Alvoran Field Guns");
    coast_guard_ = UnitNamed("Salt Coast Guard");
    scouts_ = ground_stack(10, 12);
  }
  // The panel shows unit u's hex; the pointer presses u's slot, or moves over it.
  static void ClickUnitInPanel(int u, int shift = 0) {
    MouseDownOn(*Form1->Picture4, vbLeftButton, SlotX(u), 10, shift);
  }
  static void HoverUnitInPanel(int u) { MouseMoveOn(*Form1->Picture4, SlotX(u), 10); }
  static float SlotX(int u) {
    Form1->Show_Stack(unit_table(u, mapx), unit_table(u, mapy));
    int slot = 0;
    for (int s = 1; s <= stack_slot_units(0); ++s)
      if (stack_slot_units(s) == u) slot = s;
    EXPECT_GT(slot, 0) << "unit " << u << " in the panel";
    return static_cast<float>((slot - 1) * hex_width + 10);
  }
  int lancers_ = 0, rifles_ = 0, rangers_ = 0, guns_ = 0, coast_guard_ = 0, scouts_ = 0;
};

// ---- Clicks on the stack panel -------------------------------------------------------------------------

// A click on an enemy in the panel fires only within the reach a click on its hex would give: the
// riflemen fire at the scout cars next to them, not at grenadiers four hexes off.
TEST_F(MapMouse, APanelClickFiresAtAnEnemyWithinReachOnly) {
  const int velm = UnitNamed("Velm Grenadiers");
  recon_map(1, 11, 9) = 1;
  Field(velm, spotted) = 1;
  cur_unit = static_cast<int16_t>(rifles_);
  const int16_t ammo_before = Field(rifles_, ammo);
  ClickUnitInPanel(velm);
  EXPECT_EQ(Field(rifles_, fired), 0);
  EXPECT_EQ(Field(rifles_, ammo), ammo_before);
  EXPECT_FALSE(Form21.Loaded());
  EXPECT_EQ(cur_unit, rifles_) << "an enemy is never made active";

  ASSERT_TRUE(IsUnit(scouts_));
  ClickUnitInPanel(scouts_);
  EXPECT_NE(Field(rifles_, fired), 0);
  ASSERT_TRUE(Form21.Loaded());
  ASSERT_GT(Form21->List1->ListCount(), 0);
  EXPECT_EQ(Form21->List1->List(0).rfind("1st Estravan Rifles -> ", 0), 0u) << Form21->List1->List(0);
}

// Shift and a click on a tank: the active riflemen ride it, wherever it stands; a tank that already has
// a rider is only selected.
TEST_F(MapMouse, ShiftClickOnATankLetsTheInfantryRide) {
  cur_unit = static_cast<int16_t>(rifles_);
  ClickUnitInPanel(rangers_, vbShiftMask);
  EXPECT_EQ(questions_, std::vector<std::string>{"Mount / Attach to this vehicle ?"});
  EXPECT_EQ(Field(rifles_, status), -1);
  EXPECT_EQ(ground_stack(9, 13) == rifles_, false);
  EXPECT_EQ(Field(rangers_, trans1), rifles_);
  EXPECT_EQ(cur_unit, rangers_);

  questions_.clear();
  cur_unit = static_cast<int16_t>(UnitNamed("2nd Estravan Rifles"));
  ClickUnitInPanel(rangers_, vbShiftMask);
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(cur_unit, rangers_);
  EXPECT_EQ(Field(rangers_, trans1), rifles_);
}

// Choosing a fire mission's battery in the panel: pinned guns are refused and the choice stays open;
// guns in good order take the mission and the target hex is asked for.
TEST_F(MapMouse, APanelClickChoosesTheBattery) {
  command_state = 413;
  Field(guns_, morale_state) = 1;
  Field(guns_, moved) = 1;
  ClickUnitInPanel(guns_);
  EXPECT_EQ(command_state, 413);
  EXPECT_EQ(battery_unit, 0);
  EXPECT_EQ(cur_unit, guns_);

  Field(guns_, morale_state) = 0;
  menu_option_ = 3;
  ClickUnitInPanel(guns_);
  EXPECT_EQ(Field(guns_, order), 43);
  EXPECT_EQ(battery_unit, guns_);
  EXPECT_EQ(command_state, 414);
  EXPECT_EQ(questions_, std::vector<std::string>{kSelectTargetHex});
}

// The Combat Info label cancels the active battery's mission.
TEST_F(MapMouse, TheCombatInfoLabelCancelsAFireMission) {
  struct Case {
    const char* what;
    int16_t clss, order, fired;
    const char* caption;  // "" the label keeps its text
    int16_t order_after;
  };
  const Case cases[] = {
      {"artillery", 4, 41, 0, " Fire Mission Cancelled", 0},
      {"artillery that fired", 4, 42, 1,
       " Fire Mission Cancelled\rUnit has already fired this turn.\rCan not move until next turn.", 0},
      {"artillery without a mission", 4, 0, 0, " Fire Mission Cancelled", 0},
      {"a self-propelled gun with a mission", 6, 43, 0, " Fire Mission Cancelled", 0},
      {"a self-propelled gun's other order", 6, 12, 0, "", 12},
      {"a tank", 1, 41, 0, "", 41},
  };
  for (const Case& c : cases) {
    Form1->CmbtInfoLabel->SetCaption("before");
    cur_unit = static_cast<int16_t>(guns_);
    Field(guns_, clss) = c.clss;
    Field(guns_, order) = c.order;
    Field(guns_, fired) = c.fired;
    ClickControl(*Form1->CmbtInfoLabel);
    EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), *c.caption ? c.caption : "before") << c.what;
    EXPECT_EQ(Field(guns_, order), c.order_after) << c.what;
  }
}

// ---- The pointer over the stack panel ------------------------------------------------------------------

// Over an enemy within the active unit's weapon range the panel's pointer is the cross-hair and the fire
// is estimated; the hovered-unit label describes the unit.
TEST_F(MapMouse, HoveringAPanelSlotEstimatesTheFire) {
  cur_unit = static_cast<int16_t>(lancers_);
  const int16_t ammo_before = Field(lancers_, ammo);
  HoverUnitInPanel(coast_guard_);
  EXPECT_EQ(Form1->Picture4->MousePointer(), vbCrosshair);
  EXPECT_EQ(Form1->Label2->Caption(),
            "Expected Losses:\rAttk:" + std::to_string(lancers_) + " Dfnd:" + std::to_string(coast_guard_));
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(static_cast<int16_t>(coast_guard_)));
  EXPECT_EQ(Form1->hover_unit, coast_guard_);
  EXPECT_EQ(Field(lancers_, ammo), ammo_before) << "an estimate fires nothing";
  EXPECT_TRUE(Form21.Loaded());

  // An own unit: described, no estimate.
  Form1->Label2->SetCaption("");
  HoverUnitInPanel(rangers_);
  EXPECT_EQ(Form1->Picture4->MousePointer(), vbArrow);
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(static_cast<int16_t>(rangers_)));
  EXPECT_EQ(Form1->Label2->Caption(), "");
}

// A panel that shows units no longer in its hex, or a hex off the map, changes nothing.
TEST_F(MapMouse, HoveringAStalePanelChangesNothing) {
  Form1->Show_Stack(7, 13);
  Form1->Label4->SetCaption("kept");
  const int16_t hovered = Form1->hover_unit;
  for (int u : ChainFrom(ground_stack(7, 13))) MoveTo(u, 12, 15);
  MouseMoveOn(*Form1->Picture4, 10, 10);
  EXPECT_EQ(Form1->Label4->Caption(), "kept");
  EXPECT_EQ(Form1->hover_unit, hovered);
  stack_hex_x = 500;
  stack_hex_y = -4;
  MouseMoveOn(*Form1->Picture4, 10, 10);
  EXPECT_EQ(stack_hex_x, map_max_x);
  EXPECT_EQ(stack_hex_y, 0);
  EXPECT_EQ(Form1->Label4->Caption(), "kept");
}

// ---- The hex read-out under the pointer ----------------------------------------------------------------

// An aircraft with 10 fuel: hexes up to 5 away keep the range label's colour that of Label2, 6 to 10
// turn it yellow, beyond 10 it stays as it was.
TEST_F(MapMouse, TheRangeLabelWarnsAnAircraftsFuel) {
  cur_unit = static_cast<int16_t>(lancers_);
  Field(lancers_, move_mode) = 5;
  Field(lancers_, fuel) = 10;
  struct Case {
    int distance;
    int32_t colour;
  };
  const int32_t plain = Form1->Label2->ForeColor();
  const Case cases[] = {{5, plain}, {6, vbYellow}, {10, vbYellow}, {11, vbRed}};
  for (const Case& c : cases) {
    int hx = -1, hy = -1;
    for (int x = 0; x <= map_max_x && hx < 0; ++x)
      for (int y = 0; y <= map_max_y && hx < 0; ++y)
        if (HexDistance(7, 14, x, y) == c.distance) hx = x, hy = y;
    ASSERT_GE(hx, 0) << c.distance;
    Form1->Label10->SetForeColor(vbRed);
    HoverHex(hx, hy);
    EXPECT_EQ(Form1->Label10->ForeColor(), c.colour) << c.distance << " hexes";
  }
}

// Over an enemy in reach: the hex described, the unit in the hovered-unit label, its order, the fire
// estimate in the results window and the cross-hair; over an unseen hex nothing of its units and the
// arrow.
TEST_F(MapMouse, HoveringAnEnemyInReach) {
  cur_unit = static_cast<int16_t>(lancers_);
  Field(coast_guard_, order) = 12;
  Field(coast_guard_, order_x) = 3;
  Field(coast_guard_, order_y) = 4;
  HoverHex(7, 12);
  EXPECT_EQ(Form1->Label3->Caption().rfind("(7,12 ) ", 0), 0u) << Form1->Label3->Caption();
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(static_cast<int16_t>(coast_guard_)));
  EXPECT_EQ(Form1->Label8->Caption(), "Attacking ( 3 , 4 )");
  EXPECT_EQ(Form1->Picture1->MousePointer(), vbCrosshair);
  ASSERT_TRUE(Form21.Loaded());
  EXPECT_EQ(Form21->List1->List(0).rfind("Alvoran Lancer Tanks -> Salt Coast Guard", 0), 0u) << Form21->List1->List(0);
  EXPECT_EQ(hover_x, 7);
  EXPECT_EQ(hover_y, 12);

  Field(coast_guard_, order) = 11;
  HoverHex(7, 12);
  EXPECT_EQ(Form1->Label8->Caption(), "Defending");

  // The far east of the map is not seen: its units show nowhere, and the pointer is the arrow.
  ASSERT_EQ(recon_map(1, 22, 2), 0);
  const int far = UnitNamed("Velm Engineers");
  MoveTo(far, 22, 2);
  HoverHex(22, 2);
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(static_cast<int16_t>(coast_guard_)));
  EXPECT_EQ(Form1->Picture1->MousePointer(), vbArrow);
  EXPECT_EQ(Form1->Label3->Caption().rfind("(22,2 ) ", 0), 0u);
}

// Choosing a fire mission's target, the read-out shows the spotter's range and sight to the hex and
// nothing of its units; with the debug window open it gets the hex's internal values.
TEST_F(MapMouse, TheReadOutDuringATargetChoiceAndWithTheDebugWindow) {
  cur_unit = static_cast<int16_t>(lancers_);
  command_state = 414;
  Form1->Label4->SetCaption("kept");
  HoverHex(7, 12);
  EXPECT_NE(Form1->Label2->Caption().find("LOS: "), std::string::npos) << Form1->Label2->Caption();
  EXPECT_EQ(Form1->Label4->Caption(), "kept");

  command_state = 0;
  debug_mode = 11;
  HoverHex(7, 13);
  ASSERT_TRUE(Form11.Loaded());
  EXPECT_TRUE(Form11->Visible());
  EXPECT_EQ(Form11->Label3->Caption().rfind("\rRoad Hexsides: ", 0), 0u);
}

// With the hex names shown, the pointer over a named hex prints its name on the map picture at the
// hex's own place (with the pale edge round its letters): the picture changes there and nowhere far
// from it.
TEST_F(MapMouse, ThePointerOverANamedHexPrintsItsName) {
  int nx = -1, ny = -1;
  for (int x = 2; x <= map_max_x - 2 && nx < 0; ++x)
    for (int y = 2; y <= map_max_y - 2 && nx < 0; ++y)
      if (!LookUpHexName(static_cast<int16_t>(x), static_cast<int16_t>(y)).empty()) nx = x, ny = y;
  ASSERT_GE(nx, 0) << "the Salt Coast names some hexes";
  const auto [px, py] = HexPoint(nx, ny);
  const Screenshot before = GrabScreen(*Form1->Picture1);
  show_hex_names = -1;
  MouseMoveOn(*Form1->Picture1, px, py);
  show_hex_names = 0;
  const Screenshot after = GrabScreen(*Form1->Picture1);
  ASSERT_EQ(before.pixels.size(), after.pixels.size());
  const int left = hex_pixel(nx, ny, 0) - view_left * column_step, top = hex_pixel(nx, ny, 1) - view_top * row_step;
  int near = 0, far = 0;
  for (int x = 0; x < after.width; ++x)
    for (int y = 0; y < after.height; ++y) {
      if (before.Pixel(x, y) == after.Pixel(x, y)) continue;
      const bool by_the_hex = x >= left - 1 && x < left + 4 * hex_width && y >= top - 1 && y < top + hex_height;
      ++(by_the_hex ? near : far);
    }
  EXPECT_GT(near, 0) << "the name is printed at the hex";
  EXPECT_EQ(far, 0);
}

// The name of a hex reads on dark ground as on light: "Harrow", on the dark mountain of the ridge,
// stands in black letters edged in white, where black alone vanished into the tile.
TEST_F(MapMouse, AHexNameReadsOverADarkTile) {
  ASSERT_EQ(LookUpHexName(18, 3).substr(0, 6), "Harrow");
  const auto [px, py] = HexPoint(18, 3);
  const Screenshot before = GrabScreen(*Form1->Picture1);
  show_hex_names = -1;
  MouseMoveOn(*Form1->Picture1, px, py);
  show_hex_names = 0;
  const Screenshot after = GrabScreen(*Form1->Picture1);
  int black = 0, pale = 0, dark_ground = 0, ground = 0;
  for (int x = 0; x < after.width; ++x)
    for (int y = 0; y < after.height; ++y) {
      const int32_t was = before.Pixel(x, y), is = after.Pixel(x, y);
      if (was == is) continue;
      auto light = [](int32_t c) { return ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3; };
      ++ground;
      dark_ground += light(was) < 110 ? 1 : 0;
      black += light(is) < 40 ? 1 : 0;
      pale += light(is) > 200 ? 1 : 0;
    }
  ASSERT_GT(ground, 0) << "the name is printed";
  EXPECT_GT(dark_ground, ground / 2) << "the mountain under the name is dark";
  EXPECT_GT(black, 20) << "the letters are black";
  EXPECT_GT(pale, black) << "a pale edge round every letter";
}

// ---- The double click ----------------------------------------------------------------------------------

// The double click's first click picks up the top of three own units in the middle hex of the map
// picture; the double click puts it at the bottom. On an enemy stack nothing is active and nothing moves.
TEST_F(MapMouse, ADoubleClickPutsTheActiveUnitAtTheBottomOfItsStack) {
  int16_t col = 0, row = 0;
  auto middle = [&] {
    PixelToHex(Form1->Picture1->ScaleWidth() / 2 + view_left * column_step,
               Form1->Picture1->ScaleHeight() / 2 + view_top * row_step, col, row);
  };
  middle();
  recon_map(1, col, row) = 1;
  for (int u : {rangers_, lancers_, rifles_}) MoveTo(u, col, row);
  ASSERT_EQ(ChainFrom(ground_stack(col, row)), (std::vector<int>{rifles_, lancers_, rangers_}));
  cur_unit = 0;
  DoubleClickControl(*Form1->Picture1);
  EXPECT_EQ(cur_unit, rifles_);
  EXPECT_EQ(ChainFrom(ground_stack(col, row)), (std::vector<int>{lancers_, rangers_, rifles_}));

  for (int u : {lancers_, rangers_, rifles_}) MoveTo(u, 12, 15);
  for (int u : {coast_guard_, scouts_}) {
    MoveTo(u, col, row);
    Field(u, spotted) = 1;
  }
  cur_unit = 0;
  DoubleClickControl(*Form1->Picture1);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(ChainFrom(ground_stack(col, row)), (std::vector<int>{scouts_, coast_guard_}));
}

// ---- A scripted game -----------------------------------------------------------------------------------

// The Salt Coast as a person plays it: the staff deployed by hand and the rest with "Finished", which
// starts turn 1 (once: the moves of the pointer start nothing more); the pointer over the tanks
// describes them; the tanks picked up and moved; the riflemen fire at the scout cars beside them; the
// right click deselects and shows the weather and the turn.
TEST_F(MapMouse, TheSaltCoastFromTheDeploymentToARightClick) {
  NextRow(false);
  ASSERT_TRUE(Form6.Loaded());
  int lit_x = -1, lit_y = -1;
  for (int x = 0; x <= map_max_x && lit_x < 0; ++x)
    for (int y = 0; y <= map_max_y && lit_x < 0; ++y)
      if (maze(x, y) > 0 && ground_stack(x, y) == 0 && terrain_map(x, y, 0) != 0) lit_x = x, lit_y = y;
  ASSERT_GE(lit_x, 0);
  const int staff = UnitNamed("Expedition Staff");
  MouseDownOn(*Form6->Label2, vbLeftButton, 5, 5);
  ClickHex(lit_x, lit_y);
  EXPECT_EQ(ground_stack(lit_x, lit_y), staff);
  MouseMoveOn(*Form1->Picture1, 300, 200);
  EXPECT_EQ(turn, 0) << "no turn starts while the deployment runs";
  for (int s = 2; s <= side_count; ++s) SideRecord.computer(s) = 1;
  messages_.clear();
  ClickControl(*Form6->Label4);
  EXPECT_EQ(deployment_pending, 0);
  EXPECT_EQ(Field(staff, mapx), lit_x) << "the staff stays where it was put";
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 1);
  ASSERT_EQ(messages_.size(), 1u) << "the turn's banner";

  MouseMoveOn(*Form1->Picture1, 300, 200);
  MouseMoveOn(*Form1->Picture1, 310, 210);
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(messages_.size(), 1u);

  const int lancers = UnitNamed("Alvoran Lancer Tanks"), rifles = UnitNamed("1st Estravan Rifles");
  HoverHex(7, 14);
  EXPECT_EQ(Form1->Label4->Caption(), HoveredUnitText(static_cast<int16_t>(lancers)));
  EXPECT_EQ(Form1->Label3->Caption().rfind("(7,14 ) ", 0), 0u);

  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers);
  EXPECT_EQ(show_range_buffer, -1);
  ClickHex(9, 14);
  EXPECT_EQ(Field(lancers, mapx), 9);
  EXPECT_EQ(Field(lancers, mapy), 14);

  // Turn 1 brought the expedition's leaders, and those who joined the riflemen head their hex: a click
  // takes the first of them, and the riflemen are brought to the head of the hex to be picked.
  const int head = ground_stack(9, 13);
  ASSERT_TRUE(IsUnit(head));
  EXPECT_EQ(Field(head, clss), 20);
  ClickHex(9, 13);
  EXPECT_EQ(cur_unit, head);
  cur_unit = static_cast<int16_t>(rifles);
  RestackHexWithSelected(static_cast<int16_t>(rifles));
  ClickHex(9, 13);
  ASSERT_EQ(cur_unit, rifles);
  const int scouts = ground_stack(10, 12);
  ASSERT_TRUE(IsUnit(scouts));
  HoverHex(10, 12);
  EXPECT_EQ(Form1->Picture1->MousePointer(), vbCrosshair);
  ClickHex(10, 12);
  EXPECT_NE(Field(rifles, fired), 0);
  ASSERT_TRUE(Form21.Loaded());
  EXPECT_EQ(Form21->List1->List(0).rfind("1st Estravan Rifles -> ", 0), 0u);

  ClickHex(12, 12, vbRightButton);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(undo_unit, rifles);
  EXPECT_EQ(Form1->Label1->Caption(), "Current: Clear(Dry)\rForecast: Clear (Dry)\rTurn: 1 of 14");
}

}  // namespace
