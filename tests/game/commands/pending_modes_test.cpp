// Map clicks in pending command modes, on the Salt Coast in side 1's first turn: each row arms a mode
// as the command that leaves it would, clicks a hex as a person does, and reads what the click changed
// and said. The deployment clicks run in the Salt Coast's own deployment.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/world_map.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/route_field.h"
#include "tests/game/commands/map_mouse_window.h"

namespace {

using namespace UnitField;

// One hex at `distance` from (x, y) on the map for which `fits` holds; fails the test when none does.
std::pair<int, int> HexAt(int x, int y, int distance, const std::function<bool(int, int)>& fits) {
  // The scan runs up each column from x = 0, both bounds included, and takes the first fit, so the
  // same map gives the same hex on each run: the lowest x, then the lowest y.
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy)
      if (HexDistance(x, y, hx, hy) == distance && fits(hx, hy)) return {hx, hy};
  // ADD_FAILURE records the failure without ending the test, so a value must still be returned;
  // the calling row then goes on and clicks hex (0, 0).
  ADD_FAILURE() << "no hex " << distance << " from " << x << "," << y;
  return {0, 0};
}

// The rows' arrange and check lambdas are separate calls, so what one leaves for the other goes
// through the members here. Locals of arrange are gone by the time check runs.
class PendingModes : public SaltCoastMouse {
 protected:
  // Both table loops call this right after NextRow and before arrange, because the lambdas read
  // these numbers. Looking the units up by name keeps the rows free of fixed unit numbers.
  void Arm() {
    lancers_ = UnitNamed("Alvoran Lancer Tanks");
    guns_ = UnitNamed("Alvoran Field Guns");
    rifles_ = UnitNamed("1st Estravan Rifles");
    marr_ = UnitNamed("Colonel Ilse Marr");
  }
  // Zero until Arm has run. The deployment test does not call Arm and looks its own units up.
  int lancers_ = 0, guns_ = 0, rifles_ = 0, marr_ = 0;
  // What a row's arrangement keeps for its check.
  int coast_guard_ = 0, rangers_ = 0, units_before_ = 0, rail_moves_ = 0, objective_ = 0;
  // The hex that HexAt found, kept so that check can compare it with the order the guns were
  // given.
  std::pair<int, int> target_;
};

// The fire mission, click by click: the spotter, the battery and its mission, the target hex, and every
// message the confirmation window gives on the way.
TEST_F(PendingModes, TheFireMissionClickByClick) {
  // One click of the dialogue. The loop runs arrange, clicks the returned hex with button,
  // compares the prompts with questions in order, then runs check. The answers are handed over
  // before the click, since the boxes come up while it is handled.
  struct Row {
    const char* what;
    std::function<std::pair<int, int>()> arrange;  // arms the mode, returns the hex to click
    int button;
    std::vector<Answer> answers;
    std::vector<std::string> questions;
    std::function<void()> check;
  };
  // The table is built before Arm has run, when the unit numbers are still 0. The lambdas capture
  // this rather than copies of the numbers, so they read the values of their own row.
  const std::vector<Row> rows = {
      {"a spotter without a radio names a battery three hexes away", [this] {
         cur_unit = static_cast<int16_t>(rifles_);
         // State 413 waits for a click on the battery's hex and 414 for the target hex; 0 means
         // that no such click is awaited.
         command_state = 413;
         return std::pair{6, 12};
       }, vbLeftButton, {}, {kSpotOnlyAdjacent}, [this] {
         EXPECT_EQ(command_state, 0);
         EXPECT_EQ(Field(guns_, order), 0);
       }},
      {"a hex without a battery", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         command_state = 413;
         // This hex need not be empty for the click to be cancelled: the light armour that the
         // Shift click row further down claims stands on (7, 13), but it is no battery.
         return std::pair{7, 13};
       }, vbLeftButton, {}, {}, [] {
         EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), "Cancelled");
         EXPECT_EQ(command_state, 0);
       }},
      {"the guns pinned are no battery", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         // Spotter, hex and mode are those of the next row, where the guns are accepted, so the
         // morale state is what turns the click into "Cancelled".
         Field(guns_, morale_state) = 1;
         command_state = 413;
         return std::pair{6, 12};
       }, vbLeftButton, {}, {}, [] {
         EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), "Cancelled");
         EXPECT_EQ(command_state, 0);
       }},
      {"the radio spotter names the guns: their mission is chosen, then the target hex is asked for", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         command_state = 413;
         // The loop presets option 1. Picking 2 shows that the order follows the menu choice: it
         // ends as 42.
         menu_option_ = 2;
         return std::pair{6, 12};
       }, vbLeftButton, {}, {kSelectTargetHex}, [this] {
         EXPECT_EQ(menus_, std::vector<std::string>{"Artillery Fire Missions"});
         EXPECT_EQ(Field(guns_, order), 42);
         EXPECT_EQ(battery_unit, guns_);
         EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), "Selected Unit # " + std::to_string(guns_));
         // The dialogue is half done: the guns hold an order but no target yet, so the mode moves
         // on to 414 instead of back to 0.
         EXPECT_EQ(command_state, 414);
       }},
      {"a target hex one beyond the guns' range", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         // From here on the rows skip the first click and set by hand what the row above ends
         // with: the battery, its order and state 414.
         battery_unit = static_cast<int16_t>(guns_);
         Field(guns_, order) = 41;
         command_state = 414;
         // The range is measured from the guns at (6, 12), not from the spotter. The predicate
         // accepts any hex, so distance alone decides. Together with the next row this fixes the
         // limit: range is accepted, range + 1 is refused.
         return HexAt(6, 12, Field(guns_, weapon_range) + 1, [](int, int) { return true; });
       }, vbLeftButton, {}, {kMissionOutOfRange}, [this] {
         // A refusal also takes back the order chosen in the menu, so the guns are not left with a
         // mission that has no target.
         EXPECT_EQ(Field(guns_, order), 0);
         EXPECT_EQ(command_state, 0);
       }},
      {"a target hex exactly at range that the spotter sees", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         battery_unit = static_cast<int16_t>(guns_);
         Field(guns_, order) = 41;
         command_state = 414;
         const auto hex = HexAt(6, 12, Field(guns_, weapon_range), [](int x, int y) {
           // Distance counts from the guns, but sight counts from the lancers at (7, 14). The call
           // leaves its result in the global los_hindrance, which must be read before another call
           // changes it; 255 means that the hex is not seen.
           ComputeRangeAndLos(7, 14, static_cast<int16_t>(x), static_cast<int16_t>(y));
           return los_hindrance != 255;
         });
         target_ = hex;
         return hex;
       }, vbLeftButton, {}, {kMissionScheduled}, [this] {
         EXPECT_EQ(Field(guns_, order), 41);
         EXPECT_EQ(Field(guns_, order_x), target_.first);
         EXPECT_EQ(Field(guns_, order_y), target_.second);
         EXPECT_EQ(Field(guns_, spotter), lancers_);
         // ground_stack is 0 on an empty hex, so this holds whether or not a unit stands on the
         // hex that HexAt happened to find.
         EXPECT_EQ(Field(guns_, acquired_target), ground_stack(target_.first, target_.second));
         EXPECT_EQ(command_state, 0);
       }},
      {"a hex behind a height the spotter cannot see, the request cancelled", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         battery_unit = static_cast<int16_t>(guns_);
         Field(guns_, order) = 41;
         command_state = 414;
         // Hex (7, 12) lies midway between the lancers at (7, 14) and the target at (7, 10), so
         // raising it hides the target from them.
         elevation_map(7, 12) = 127 + 9;
         return std::pair{7, 10};
       }, vbLeftButton, {Answer::kCancel}, {kSpotterCannotSee, kRequestCancelled}, [this] {
         // Cancel undoes the whole request: order, spotter and mode all go back to 0, and a second
         // box confirms it.
         EXPECT_EQ(Field(guns_, order), 0);
         EXPECT_EQ(Field(guns_, spotter), 0);
         EXPECT_EQ(command_state, 0);
       }},
      {"the same hex, the request kept", [this] {
         cur_unit = static_cast<int16_t>(lancers_);
         battery_unit = static_cast<int16_t>(guns_);
         // An order other than the 41 of the rows above, so the check shows that the mission
         // already chosen survives the warning unchanged.
         Field(guns_, order) = 43;
         command_state = 414;
         elevation_map(7, 12) = 127 + 9;
         return std::pair{7, 10};
       }, vbLeftButton, {Answer::kOk}, {kSpotterCannotSee, kMissionScheduled}, [this] {
         EXPECT_EQ(Field(guns_, order), 43);
         EXPECT_EQ(Field(guns_, order_x), 7);
         EXPECT_EQ(Field(guns_, order_y), 10);
         EXPECT_EQ(Field(guns_, spotter), lancers_);
       }},
      {"a right click drops the choice of the battery", [] {
         command_state = 413;
         return std::pair{7, 13};
       }, vbRightButton, {}, {}, [] { EXPECT_EQ(command_state, 0); }},
  };
  for (const Row& row : rows) {
    NextRow();
    Arm();
    menus_.clear();
    // The menu list, the option and the answers belong to the fixture and are set anew here, so a
    // row that changes them, as the one with option 2 does, cannot affect the next.
    menu_option_ = 1;
    answers_.assign(row.answers.begin(), row.answers.end());
    const auto [x, y] = row.arrange();
    ClickHex(x, y, row.button);
    EXPECT_EQ(questions_, row.questions) << row.what;
    // The checks run inside lambdas shared by no other row; the trace adds the row's name to a
    // failure there, which the line number alone would not give.
    SCOPED_TRACE(row.what);
    row.check();
  }
}

// The modes of group B and the commander's Shift click, each completed by one click.
TEST_F(PendingModes, OneClickCompletesAMode) {
  // Like the row above but without answers or expected questions: a row that cares about messages
  // reads ShownBoxes itself. The shift field is the key mask held during the click.
  struct Row {
    const char* what;
    std::function<std::pair<int, int>()> arrange;
    int button;
    int shift;
    std::function<void()> check;
  };
  const std::vector<Row> rows = {
      {"a commander takes the own units of a hex both sides hold, and every unit is named", [this] {
         coast_guard_ = UnitNamed("Salt Coast Guard");
         rangers_ = UnitNamed("Alvoran Light Armour");
         Field(rangers_, cmdr) = 0;
         // The light armour already stands on (7, 13); moving the coast guard in puts both sides
         // on one hex. The light armour's commander was cleared first so that the change can be
         // seen.
         MoveTo(coast_guard_, 7, 13);
         cur_unit = static_cast<int16_t>(marr_);
         Field(marr_, command_level) = 1;
         return std::pair{7, 13};
       }, vbLeftButton, vbShiftMask, [this] {
         EXPECT_EQ(Field(rangers_, cmdr), marr_);
         // Both units get a box, yet the coast guard, of the other side, keeps Major Brask as its
         // commander.
         EXPECT_EQ(Field(coast_guard_, cmdr), UnitNamed("Major Anton Brask"));
         std::vector<std::string> boxes;
         for (const ShownBox& box : ShownBoxes()) boxes.push_back(box.prompt);
         EXPECT_EQ(boxes, (std::vector<std::string>{"Unit " + std::to_string(coast_guard_) + " assigned to Colonel Ilse Marr",
                                                    "Unit " + std::to_string(rangers_) + " assigned to Colonel Ilse Marr"}));
       }},
      {"a commander's Shift click on its own hex leaves its own commander as it was", [this] {
         cur_unit = static_cast<int16_t>(marr_);
         Field(marr_, command_level) = 1;
         return std::pair{Field(marr_, mapx), Field(marr_, mapy)};
       }, vbLeftButton, vbShiftMask, [this] {
         const int staff = UnitNamed("Expedition Staff");
         // Marr stands in the stack she clicks and is passed over: the staff comes under her,
         // while her own commander stays the staff and no box names her.
         EXPECT_EQ(Field(marr_, cmdr), staff);
         EXPECT_EQ(Field(staff, cmdr), marr_);
         std::vector<std::string> boxes;
         for (const ShownBox& box : ShownBoxes()) boxes.push_back(box.prompt);
         EXPECT_EQ(boxes, std::vector<std::string>{"Unit " + std::to_string(staff) + " assigned to Colonel Ilse Marr"});
       }},
      {"an attack order's target", [this] {
         // The mode flags of this table, such as this one, rail_move_mode and embark_choice_mode,
         // are -1 when on and 0 when off.
         picking_attack_target = -1;
         cur_unit = static_cast<int16_t>(lancers_);
         return std::pair{10, 12};
       }, vbLeftButton, 0, [this] {
         EXPECT_EQ(Field(lancers_, order), 12);
         EXPECT_EQ(Field(lancers_, order_x), 10);
         EXPECT_EQ(Field(lancers_, order_y), 12);
         EXPECT_EQ(picking_attack_target, 0);
         EXPECT_EQ(cur_unit, lancers_) << "the click selected nothing else";
       }},
      {"in a world game the target is kept in world coordinates", [this] {
         picking_attack_target = -1;
         cur_unit = static_cast<int16_t>(lancers_);
         scenario_type = 2;
         // World coordinates add the sector's offset to the clicked hex: x = 2 * 30 + 10 = 70 and
         // y = 1 * 20 + 12 = 32.
         sector_col = 2, sector_row = 1, sector_width = 30, sector_height = 20;
         return std::pair{10, 12};
       }, vbLeftButton, 0, [this] {
         EXPECT_EQ(Field(lancers_, order_x), 70);
         EXPECT_EQ(Field(lancers_, order_y), 32);
         // Put back by hand so that later rows click on a plain map again. EXPECT_EQ does not
         // return on failure, so this is reached even when the checks above fail.
         scenario_type = 0;
         sector_col = sector_row = sector_width = sector_height = 0;
       }},
      {"a facing command without an active unit waits for a click with one", [this] {
         command_state = 77;
         cur_unit = 0;
         return std::pair{12, 12};
       }, vbLeftButton, 0, [this] {
         EXPECT_EQ(command_state, 77) << "an ordinary click on an empty hex";
         EXPECT_EQ(cur_unit, 0);
         cur_unit = static_cast<int16_t>(lancers_);
         // The second click of this row is made inside the check. With the lancers on (7, 14) now
         // active, the neighbouring hex (6, 14) gives the direction south-west and ends the mode.
         ClickHex(6, 14);
         EXPECT_EQ(command_state, 0);
         EXPECT_EQ(Field(lancers_, vca), HexDirection::south_west);
         EXPECT_EQ(Field(lancers_, facing), 0);
       }},
      {"another button takes the order back", [this] {
         picking_attack_target = -1;
         cur_unit = static_cast<int16_t>(lancers_);
         // Order 12 is what a completed target click leaves, as the rows above show; it is set
         // beforehand so that its removal can be seen.
         Field(lancers_, order) = 12;
         return std::pair{10, 12};
       }, vbRightButton, 0, [this] {
         EXPECT_EQ(Field(lancers_, order), 0);
         EXPECT_EQ(picking_attack_target, 0);
       }},
      {"a supply city under the supply rules 2", [] {
         Supply_Rules = 2;
         map_click_mode = 1;
         // Cleared first, so the 2 found afterwards must come from the click.
         control_map.Cell(18, 3, 1) = 0;
         return std::pair{18, 3};
       }, vbLeftButton, 0, [] {
         EXPECT_EQ(control_map(18, 3, 1), 2);
         EXPECT_EQ(map_click_mode, 0);
       }},
      {"no city under the supply rules 1", [] {
         Supply_Rules = 1;
         // The same click as in the row above with just the rule changed: nothing is written, but
         // the mode is used up all the same.
         map_click_mode = 1;
         control_map.Cell(18, 3, 1) = 0;
         return std::pair{18, 3};
       }, vbLeftButton, 0, [] {
         EXPECT_EQ(control_map(18, 3, 1), 0);
         EXPECT_EQ(map_click_mode, 0);
       }},
      {"a depot of the acting nation on a held hex under the supply rules 4", [this] {
         Supply_Rules = 4;
         map_click_mode = 1;
         // The depot is made for the acting nation, so this is set to the nation of the rifles and
         // the check compares the two.
         current_nation = static_cast<int16_t>(Field(rifles_, nation));
         units_before_ = unit_count;
         return std::pair{8, 12};
       }, vbRightButton, 0, [this] {
         // The new depot is left selected, which is how its number is found. The ASSERT below
         // returns from this lambda alone, so a bad number is not used as an index and the
         // remaining rows still run.
         const int depot = cur_unit;
         ASSERT_TRUE(IsUnit(depot));
         EXPECT_EQ(Field(depot, uRec), generic_depot);
         EXPECT_EQ(Field(depot, side), 1);
         EXPECT_EQ(Field(depot, nation), Field(rifles_, nation));
         EXPECT_EQ(Field(depot, strength), 1);
         EXPECT_EQ(ground_stack(8, 12), depot);
         EXPECT_EQ(map_click_mode, 0);
       }},
      {"no depot on a hex nobody holds", [this] {
         Supply_Rules = 4;
         map_click_mode = 1;
         // The count is compared as well as the hex, so a depot created but not placed would also
         // be noticed.
         units_before_ = unit_count;
         return std::pair{0, 0};
       }, vbLeftButton, 0, [this] {
         EXPECT_EQ(unit_count, units_before_);
         EXPECT_EQ(ground_stack(0, 0), 0);
       }},
      {"the engineers' railroad joins both hexes of the hexside", [this] {
         map_click_mode = 2;
         cur_unit = static_cast<int16_t>(rifles_);
         // The rifles stand on (9, 13). Side 5 of that hex and side 2 of (9, 12) are the same
         // hexside seen from either hex, so the railroad has to be written in both cells.
         terrain_map.Cell(9, 13, 5) = 0;
         terrain_map.Cell(9, 12, 2) = 0;
         return std::pair{9, 12};
       }, vbLeftButton, 0, [this] {
         EXPECT_EQ(terrain_map(9, 13, 5), 2);
         EXPECT_EQ(terrain_map(9, 12, 2), 2);
         // Building costs the engineers their turn: they count as having moved and fired, and are
         // deselected.
         EXPECT_EQ(Field(rifles_, moved), 1);
         EXPECT_EQ(Field(rifles_, fired), 1);
         EXPECT_EQ(cur_unit, 0);
         EXPECT_EQ(map_click_mode, 0);
       }},
      {"a rail move by rail points to a lit hex", [this] {
         Rail_Movement_Rule = 0;
         rail_move_mode = -1;
         cur_unit = static_cast<int16_t>(rifles_);
         current_nation = static_cast<int16_t>(Field(rifles_, nation));
         StartRouteField(MazeKind::none);
         // A hex is lit when its maze value is above 0. The rows that need a lit hex set that one
         // cell by hand after StartRouteField.
         maze(12, 14) = 1;
         range_limit = 1;
         // Read before the click so that the check can ask for one more, whatever the scenario
         // starts with.
         rail_moves_ = NationRecord.rail_moves_used(current_nation);
         return std::pair{12, 14};
       }, vbLeftButton, 0, [this] {
         // Where the unit gets to is the rail move's own affair (no railway joins these two hexes): the
         // click counts the rail move and keeps it for the undo.
         EXPECT_EQ(NationRecord.rail_moves_used(current_nation), rail_moves_ + 1);
         EXPECT_EQ(undo_unit, rifles_);
         // The hex the rifles set out from, which an undo needs.
         EXPECT_EQ(undo_x, 9);
         EXPECT_EQ(undo_y, 13);
         EXPECT_EQ(rail_move_mode, 0);
       }},
      {"the embark choice, answered with the right button", [] {
         embark_choice_mode = -1;
         show_range_buffer = -1;
         return std::pair{3, 9};
       }, vbRightButton, 0, [] {
         // The right button declines: both flags are dropped and no box appears.
         EXPECT_EQ(embark_choice_mode, 0);
         EXPECT_EQ(show_range_buffer, 0);
         EXPECT_TRUE(ShownBoxes().empty());
       }},
      {"the embark choice on a lit hex has no rules yet", [this] {
         embark_choice_mode = -1;
         Naval_Transport = 0;
         cur_unit = static_cast<int16_t>(rifles_);
         StartRouteField(MazeKind::none);
         maze(3, 9) = 1;
         return std::pair{3, 9};
       }, vbLeftButton, 0, [this] {
         ASSERT_EQ(ShownBoxes().size(), 1u);
         EXPECT_EQ(ShownBoxes()[0].prompt, "code not written");
         EXPECT_EQ(embark_choice_mode, 0);
         EXPECT_EQ(cur_unit, rifles_);
       }},
      {"a home objective of the nation that sued for peace", [this] {
         objective_ = 1;
         const int x = objectives(objective_, ObjectiveField::x), y = objectives(objective_, ObjectiveField::y);
         // The owner is read from the objective itself, so the clicked hex surely belongs to the
         // nation that sued for peace.
         peace_suer = objectives(objective_, ObjectiveField::owner);
         objective_selection = -1;
         // Two are asked for so that one click leaves the choice unfinished: the count falls to 1,
         // the mode stays on at -1 and the label asks for 1 more.
         objectives_to_select = 2;
         current_nation = static_cast<int16_t>(Field(rifles_, nation));
         StartRouteField(MazeKind::none);
         maze(x, y) = 1;
         return std::pair{x, y};
       }, vbLeftButton, 0, [this] {
         const int x = objectives(objective_, ObjectiveField::x), y = objectives(objective_, ObjectiveField::y);
         EXPECT_EQ(objectives(objective_, ObjectiveField::owner), current_nation);
         EXPECT_EQ(control_map(x, y, 0), current_nation);
         EXPECT_EQ(objectives_to_select, 1);
         EXPECT_EQ(objective_selection, -1);
         EXPECT_EQ(Form1->Label7->Caption(), "Choose 1 more hexes.");
       }},
  };
  for (const Row& row : rows) {
    NextRow();
    Arm();
    const auto [x, y] = row.arrange();
    ClickHex(x, y, row.button, row.shift);
    SCOPED_TRACE(row.what);
    row.check();
  }
}

// Deployment: a unit chosen in the list is put down on a lit hex, a core unit is lifted again and put
// down elsewhere; an aircraft lifted waits off the map as a ground unit does, and lands only where no
// aircraft is.
TEST_F(PendingModes, DeploymentClicksLiftAndPlace) {
  // Unlike the other tests, this one passes false and needs the deployment still open, which the
  // two asserts below make sure of.
  NextRow(false);
  ASSERT_TRUE(Form6.Loaded());
  ASSERT_EQ(deployment_pending, -1);
  // Lit hexes with no ground or air unit on them. Three are needed: the first two for the staff,
  // and the third for the fighters, so that they start on a hex of their own.
  std::vector<std::pair<int, int>> lit;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (maze(x, y) > 0 && ground_stack(x, y) == 0 && air_stack(x, y) == 0 && terrain_map(x, y, 0) != 0) lit.push_back({x, y});
  ASSERT_GE(lit.size(), 3u);
  const auto [x1, y1] = lit[0];
  const auto [x2, y2] = lit[1];

  MouseDownOn(*Form6->Label2, vbLeftButton, 5, 5);
  const int staff = UnitNamed("Expedition Staff");
  ASSERT_EQ(cur_unit, staff);
  HexPoint(x1, y1);
  const Screenshot before = GrabScreen(*Form1->Picture1);
  ClickHex(x1, y1);
  EXPECT_EQ(ground_stack(x1, y1), staff);
  // The staff's counter shows on the hex at once.
  const Screenshot after = GrabScreen(*Form1->Picture1);
  // hex_pixel counts from the map's edge, the screenshot from the picture's, so the columns and
  // rows scrolled out of view are taken off. With view_left at 3 the hex appears three column
  // steps further left.
  const int left = hex_pixel(x1, y1, 0) - view_left * column_step, top = hex_pixel(x1, y1, 1) - view_top * row_step;
  int changed = 0;
  for (int px = left; px < left + hex_width; ++px)
    for (int py = top; py < top + hex_height; ++py) changed += before.Pixel(px, py) != after.Pixel(px, py);
  // The counter need not fill the hex, so more than a tenth of the rectangle's pixels is enough: a
  // hex of 60 by 50 would need over 300 changed.
  EXPECT_GT(changed, hex_width * hex_height / 10);
  EXPECT_EQ(Field(staff, status), 0);
  EXPECT_EQ(Field(staff, EnterTurn), 0);
  EXPECT_EQ(Field(staff, spotted), 1);
  EXPECT_EQ(recon_map(0, x1, y1), 1);
  EXPECT_EQ(recon_map(1, x1, y1), 1);
  // With nothing selected, the next click on this same hex lifts the unit; with a unit in hand, a
  // click puts it down.
  EXPECT_EQ(cur_unit, 0);
  EXPECT_TRUE(Form6->Visible());

  ClickHex(x1, y1);
  EXPECT_EQ(cur_unit, staff) << "lifted again";
  EXPECT_EQ(ground_stack(x1, y1), 0);
  // Status is -2 while a unit is lifted and 0 once it stands on the map.
  EXPECT_EQ(Field(staff, status), -2);
  ClickHex(x2, y2);
  EXPECT_EQ(ground_stack(x2, y2), staff);
  // Lifting and placing during deployment leaves nothing for the undo.
  EXPECT_EQ(undo_unit, 0);

  // A unit that is not core stays where it is.
  Field(staff, core) = 0;
  ClickHex(x2, y2);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(ground_stack(x2, y2), staff);

  // An aircraft: lifted off the air stack it waits off the map; it is not put down over another.
  const int fighters = UnitNamed("Meridian Air Group"), bombers = UnitNamed("Estravan Bombers");
  // Both fields are forced so that the test does not depend on the scenario: the first sends the
  // units to the air stack, and core lets them be lifted, which the staff just lost.
  for (int u : {fighters, bombers}) {
    Field(u, surface_or_air) = 1;
    Field(u, core) = 1;
  }
  PlaceUnitInHex(static_cast<int16_t>(lit[2].first), static_cast<int16_t>(lit[2].second), static_cast<int16_t>(fighters));
  // The bombers take the air of the first hex, which the staff has left, to be the obstacle for
  // the fighters below.
  PlaceUnitInHex(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(bombers));
  ClickHex(lit[2].first, lit[2].second);
  EXPECT_EQ(cur_unit, fighters);
  // No ground unit stands on this hex, so the click reaches the aircraft and the current layer
  // switches to air.
  EXPECT_EQ(cur_layer_air, -1);
  EXPECT_EQ(Field(fighters, status), -2);
  EXPECT_EQ(Field(fighters, EnterTurn), -1);
  EXPECT_EQ(air_stack(lit[2].first, lit[2].second), 0);
  ClickHex(x1, y1);
  EXPECT_EQ(cur_unit, fighters) << "the bombers hold that hex's air";
  // The staff still stands on this hex, yet the fighters land: a ground unit does not block the
  // air stack, while the bombers did.
  ClickHex(x2, y2);
  EXPECT_EQ(air_stack(x2, y2), fighters);
  EXPECT_EQ(Field(fighters, status), 0);
  EXPECT_EQ(cur_unit, 0);

  // Lifted and left: "Finished" puts it back where it was lifted from.
  ClickHex(x2, y2);
  ASSERT_EQ(cur_unit, fighters);
  // Sides count from 1, so starting at 2 hands the others to the computer and leaves the setting
  // of side 1 alone.
  for (int s = 2; s <= side_count; ++s) SideRecord.computer(s) = 1;
  ClickControl(*Form6->Label4);
  // The fighters were still in hand at status -2 when "Finished" was clicked; they end at status 0
  // in the air stack they came from, not lost off the map.
  EXPECT_EQ(Field(fighters, status), 0);
  EXPECT_EQ(air_stack(x2, y2), fighters);
}

}  // namespace
