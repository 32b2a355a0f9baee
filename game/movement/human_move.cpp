// The human move: picking a unit up, showing its range, walking it to a clicked hex, and the one-level
// undo. These are procedures of the main map window.

#include "game/movement/human_move.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/options_file.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_sounds.h"
#include "game/mapview/map_view.h"
#include "game/movement/ground_path.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/move_state.h"
#include "game/movement/hex_queries.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/purchase/engineer_abilities.h"
#include "game/turns/carrier_resupply.h"
#include "platform/draw/blit.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

// Turns clicks on the map into the move of one unit. A pick-up makes a unit of the clicked hex
// cur_unit, fills `maze` with its range and saves its values; the put-down reads `maze` at the
// newly clicked hex, walks the unit there step by step and writes `last_move`, from which the undo
// restores it. The steps share cur_unit, click_x and click_y, `maze`, draw_dc and the undo_
// variables, so a click is judged against whatever range was computed last. The values for the
// undo have to be saved before the walk spends any points or fuel.
int16_t click_x = 0;
int16_t click_y = 0;
int16_t command_state = 0;
int16_t combine_partner = 0;
// Has two uses: at a pick-up it takes the unit that was active before, so that the put-down can
// close that unit's move; after a move it names the unit UndoMove takes back.
int16_t undo_unit = 0;
int16_t undo_x = 0;
int16_t undo_y = 0;
int16_t undo_fired = 0;
int16_t undo_entrenchment = 0;
int16_t undo_moves_used = 0;
int16_t undo_rail_moves = 0;
// Tells whose values the undo_ variables hold. Putting_Unit_Down compares it with cur_unit,
// because a unit can become active on a path that saves nothing.
int16_t undo_values_unit = 0;
MoveUndoRecord last_move;
// The mark of the present move, set at each put-down to the unit's number plus 10. An enemy whose
// `spotted` holds this number is fired on in mode 2 instead of 0.
int16_t spot_mark = 0;
int16_t embark_target_mode = 0;
int16_t reverse_move = 0;

namespace {

// Unit classes with rules of their own in the move.
constexpr int kRecon = 2;
constexpr int kArtillery = 4;
constexpr int kSelfPropelledGun = 6;
constexpr int kFighter = 8;
constexpr int kTacticalBomber = 9;
constexpr int kLevelBomber = 10;
constexpr int kSubmarine = 11;
constexpr int kAirCarrier = 14;
constexpr int kNavalTransport = 17;
constexpr int kLeader = 20;
constexpr int kInfantry = 0;
// Move modes with rules of their own.
constexpr int kTowed = MoveMode::towed;
constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
// Terrain kinds the road step looks at.
constexpr int kCity = 5;
constexpr int kPort = 14;
// The row of move_costs that prices a step along a road or rail link. It is the same number as
// kCity, so a linked step costs what entering a city costs.
constexpr int kRoadClass = 5;
// An entry of move_costs with this value is no price: WalkStepCost replaces it with the unit's
// whole move rate.
constexpr int kCostsAll = 254;
// Equipment words the move reads.
constexpr int kPortageWord = 20;
constexpr int kEngineerWord = 35;
constexpr int kWeightWord = 37;

// Returns a reference into unit_table, so an assignment through F changes the unit at once.
int16_t& F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
bool UsesFuel(int mode) { return mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1; }
// Nations outside the matrix, negative ones included, count as not allied, so the walk treats such
// a unit as hostile.
bool Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) &&
         alliance_matrix(a, b) == 1;
}
// Tests the dimensions and each index before it reads, so a table not yet set up or a hex off the
// map counts as unmarked.
bool ZoneMarked(int layer, int x, int y) {
  return zoc_map.Dimensions() == 3 && layer >= 0 && layer <= zoc_map.Upper(1) && OnMap(x, y) &&
         x <= zoc_map.Upper(2) && y <= zoc_map.Upper(3) && zoc_map(layer, x, y) != 0;
}

int16_t ClampWord(int value) { return ClampToInt16(value); }

// The pick-up's saved values of unit u: entrenchment, points spent, fire state, fuel and rail moves.
void SaveUndoValues(int u) {
  undo_entrenchment = F(u, UnitField::entrenchment);
  undo_moves_used = F(u, UnitField::moves_used);
  undo_fired = F(u, UnitField::fired);
  Form1->undo_fuel = F(u, UnitField::fuel);
  undo_rail_moves = current_nation >= 0 && current_nation <= NationRecord.rail_moves_used.Upper()
                        ? NationRecord.rail_moves_used(current_nation)
                        : 0;
  undo_values_unit = static_cast<int16_t>(u);
}

// Walking N's ground stack from the top through units of current_side: one has assault boats.
bool OwnSideBoatsInStack(int x, int y) {
  // `steps` bounds the walk, so that a chain linked into a ring still ends after at most
  // unit_count + 1 units.
  int steps = 0;
  for (int u = ground_stack(x, y); IsUnit(u) && steps <= unit_count; u = F(u, UnitField::next_unit), ++steps) {
    // The first unit of another side ends the search, even if boats of the own side lie deeper in
    // the chain.
    if (F(u, UnitField::side) != current_side) return false;
    if (HasAssaultBoats(static_cast<int16_t>(u)) == 1) return true;
  }
  return false;
}

// The points a step of unit u from its hex into N (toward `direction`) costs.
int WalkStepCost(int u, int x, int y, int nx, int ny, int direction) {
  const int mode = F(u, UnitField::move_mode);
  if (mode == kAirMode || mode == kNavalMode) return 1;
  const int here = terrain_map(x, y, 0);
  // A link must exist on the side of N that faces the unit. On the unit's own side it may be
  // missing if the unit stands in a city or port, so a road that begins at a town still counts
  // from its first step.
  const bool road = terrain_map(nx, ny, OppositeDirection(static_cast<int16_t>(direction))) != 0 &&
                    (terrain_map(x, y, direction) != 0 || here == kCity || here == kPort);
  int terrain = road ? kRoadClass : terrain_map(nx, ny, 0);
  // Assault boats of the own side already in the river hex make it cost the same as terrain 1.
  // This comes after the road test: a linked step is row 5 by now and is not a river.
  if (IsRiver(terrain) && OwnSideBoatsInStack(nx, ny)) terrain = 1;
  // The map's ground condition is left as it is: the hex's own only prices this step.
  int condition = ground_condition;
  // Integer division takes the condition out of the weather value: 17 / 8 gives condition 2, and
  // values 0 to 7 give condition 0.
  if (Weather_Rules == 1 && weather_map.Dimensions() == 2 && nx <= weather_map.Upper(1) && ny <= weather_map.Upper(2))
    condition = weather_map(nx, ny) / 8;
  // A step the table can't price costs 255 points instead of raising an error, which normally lies
  // beyond what the unit can spend.
  if (move_costs.Dimensions() != 3 || terrain > move_costs.Upper(1) || mode < 0 || mode > move_costs.Upper(2) ||
      condition < 0 || condition > move_costs.Upper(3))
    return 255;
  const int cost = move_costs(terrain, mode, condition);
  return cost == kCostsAll ? F(u, UnitField::move_rate) : cost;
}

// Directions 6 and 1 set facing 1, directions 3 and 4 set facing 0, and 2 and 5 leave it as it
// was. A reverse move swaps the two values, so the unit keeps looking the way it came from.
void SetFacingForDirection(int u, int direction) {
  const bool reversed = reverse_move == 1;
  if (direction == 6 || direction == 1) F(u, UnitField::facing) = reversed ? 0 : 1;
  if (direction == 3 || direction == 4) F(u, UnitField::facing) = reversed ? 1 : 0;
}

}  // namespace

// Keeps the old cur_unit in undo_unit before replacing it. A click off the map or on an empty hex
// leaves cur_unit at 0, and PickUpStuff then stops before it computes a range.
void MainMapWindow::Picking_Unit_Up() {
  undo_unit = cur_unit;
  cur_unit = 0;
  if (OnMap(click_x, click_y)) cur_unit = cur_layer_air == -1 ? air_stack(click_x, click_y) : ground_stack(click_x, click_y);
  PickUpStuff();
}

void MainMapWindow::PickUpStuff() {
  StartTimer();
  command_state = 0;
  Label11->SetFontBold(false);
  Label12->SetFontBold(false);
  // This copy must come before current_nation changes to the unit's nation. The points travel
  // through the side's record: if the old nation holds 40 and the unit's nation 25, the side gets
  // 40 here and the unit's nation 40 below.
  if (scenario_type == 0 && current_side >= 0 && current_side <= SideRecord.points.Upper() && current_nation >= 0 &&
      current_nation <= NationRecord.production_points.Upper())
    SideRecord.points(current_side) = NationRecord.production_points(current_nation);
  const int u = cur_unit;
  if (IsUnit(u)) current_nation = F(u, UnitField::nation);
  if (scenario_type == 0 && current_side >= 0 && current_side <= SideRecord.points.Upper() && current_nation >= 0 &&
      current_nation <= NationRecord.production_points.Upper())
    NationRecord.production_points(current_nation) = SideRecord.points(current_side);
  embark_target_mode = 0;
  uCmbtInfoLabel();
  // No unit in the hex: nothing to activate (the scratch record 0 is never picked up).
  if (!IsUnit(u)) {
    HaltTimer();
    return;
  }
  const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
  const int clss = F(u, UnitField::clss);

  // A battery with a fire mission waiting shows the mission instead of a range.
  const int order = F(u, UnitField::order);
  // This branch returns before SaveUndoValues, so the undo_ variables may still belong to another
  // unit; undo_values_unit lets the put-down notice that. The range in `maze` isn't computed anew
  // either.
  if ((clss == kArtillery || clss == kSelfPropelledGun) && order >= 41 && order <= 43) {
    const char* names[] = {"FFE Mission", "Area Fire Mission", "Smoke Fire Mission"};
    const int16_t ox = F(u, UnitField::order_x), oy = F(u, UnitField::order_y);
    message_text = std::string(names[order - 41]) + "\r Hex: (" + std::to_string(ox) + "," + std::to_string(oy) +
                   ")\rClick to Cancel\r";
    CmbtInfoLabel->SetCaption(message_text);
    ShowHexOnMaps(ox, oy);
    CrossHair(ox, oy);
    Show_Stack(ux, uy);
    message_text.clear();
    HaltTimer();
    return;
  }
  // A unit marked 9 that has not fired becomes unmoved again, so the block below gives it a range.
  if (F(u, UnitField::fired) == 0 && F(u, UnitField::moved) == 9) F(u, UnitField::moved) = 0;

  if (F(u, UnitField::moved) == 0) {
    show_range_buffer = -1;
    cur_layer_air = static_cast<int16_t>(F(u, UnitField::surface_or_air) == 1 ? -1 : 0);
    ComputeMovementRange(0);
    // The unit's own hex gets 1, the lowest value the put-down accepts. A click on it therefore
    // counts as reachable while the unit has at least one point left, and no step is walked.
    if (OnMap(ux, uy) && !maze.empty()) maze(ux, uy) = 1;
    // The buffer is blacked out first, because the loop below draws just the visible hexes and
    // would leave older drawing around them.
    BitBlt(range_buffer_dc, 0, 0, buffer_width, buffer_height, range_buffer_dc, 0, 0, BLACKNESS);
    draw_dc = &range_buffer_dc;
    const HexRange range = VisibleHexRange();
    for (int x = range.first_column; x <= range.last_column; ++x)
      for (int y = range.first_row; y <= range.last_row; ++y) Print_Hex2(static_cast<int16_t>(x), static_cast<int16_t>(y));
    HaltTimer();
    // The copy starts column_step and row_step inside the buffer, which leaves its outer margin
    // out of the view.
    BitBlt(Picture1->Image(), 0, 0, view_width_px, view_height_px, range_buffer_dc, column_step, row_step, SRCCOPY);
    Picture1->Refresh();
  }
  if (F(u, UnitField::moved) == 0 && F(u, UnitField::fired) == 0) no_undo = 0;
  // Saved after the reset of `moved` and before any point is spent. A unit picked up a second time
  // saves its values of that moment, so an undo takes back the latest move and not the whole turn.
  SaveUndoValues(u);
  int16_t shown = static_cast<int16_t>(u);
  ShowActiveUnitLabel(shown);
  click_x = ux;
  click_y = uy;
  Show_Stack(ux, uy);

  // Orders, combining and the choice of weapon are offered to a unit that has neither moved nor
  // fired.
  if (F(u, UnitField::fired) == 0 && F(u, UnitField::moved) == 0) {
    dialog_kind = 0;
    if (clss == kLevelBomber) {
      ShowOrdersMenu(10);
    } else if (clss == kSubmarine && F(u, UnitField::ammo) == F(u, UnitField::max_ammo)) {
      // A submarine that can't move is set to strength 1, which the next test then keeps from
      // getting the menu.
      if (F(u, UnitField::move_rate) == 0) F(u, UnitField::full_strength) = 1;
      if (F(u, UnitField::full_strength) >= 2) ShowOrdersMenu(11);
    } else if (clss == kInfantry && unit_equipment(kEngineerWord, u) > 0) {
      ShowOrdersMenu(0);
    }
    // Looks in the same hex for another unit of strength 5 with the same class, nation and trans1.
    // The loop does not stop at a match, so with several candidates the last one in the chain
    // becomes combine_partner.
    if (F(u, UnitField::full_strength) == 5 && OnMap(ux, uy)) {
      int steps = 0;
      for (int other = ground_stack(ux, uy); IsUnit(other) && steps <= unit_count;
           other = F(other, UnitField::next_unit), ++steps) {
        if (other == u || F(other, UnitField::clss) != clss || F(other, UnitField::nation) != F(u, UnitField::nation) ||
            F(other, UnitField::trans1) != F(u, UnitField::trans1) || F(other, UnitField::full_strength) != 5)
          continue;
        combine_partner = static_cast<int16_t>(other);
        command_state = 12;
        Label8->SetCaption("Enter 'C' to Combine Bn.s");
      }
    }
    if (F(u, UnitField::surface_or_air) == 1 && F(u, UnitField::order_y) > 9) {
      int16_t carrier = 0;
      // An airfield here or next door is enough for any aircraft. The carrier search runs just for
      // fighters and tactical bombers without one, and a result of 1000, meaning no carrier, fails
      // the test.
      const bool choice = IsAirfieldAtOrAdjacent(ux, uy) == 1 ||
                          ((clss == kFighter || clss == kTacticalBomber) &&
                           NearestCarrierWithRoom(F(u, UnitField::side), ux, uy, carrier) <= 1);
      if (choice) {
        Label11->SetCaption("Bombs");
        Label12->SetCaption("Torpedoes");
        Label11->SetVisible(true);
        Label12->SetVisible(true);
        (F(u, UnitField::mission) == 5 ? Label12 : Label11)->SetFontBold(true);
      }
    }
  }
  if (clss == kLeader) HighlightCommandChain();
  HaltTimer();
}

void MainMapWindow::Putting_Unit_Down() {
  const int u = cur_unit;
  if (!IsUnit(u)) return;
  undo_fuel = F(u, UnitField::fuel);
  draw_dc = &range_buffer_dc;
  no_undo = 0;
  // Numbers above 30000 fall back to 1, which keeps the mark within 16 bits: unit 29990 gets
  // 30000, unit 29991 gets 1.
  spot_mark = static_cast<int16_t>(u + 10 > 30000 ? 1 : u + 10);
  if (undo_unit > unit_count) undo_unit = static_cast<int16_t>(u);
  // The unit active before this one loses the rest of its move if it belongs to the same side and
  // has spent points. One that was merely looked at stays free to move.
  if (undo_unit != u && IsUnit(undo_unit) && F(undo_unit, UnitField::side) == F(u, UnitField::side) &&
      F(undo_unit, UnitField::moves_used) > 0)
    F(undo_unit, UnitField::moved) = 1;
  undo_fired = F(u, UnitField::fired);
  // The pick-up's values must be this unit's own: a unit made active without a pick-up saves them now.
  if (undo_values_unit != u) {
    const int16_t fired = undo_fired, fuel = undo_fuel;
    SaveUndoValues(u);
    undo_fired = fired;
    undo_fuel = fuel;
  }
  const int16_t start_x = F(u, UnitField::mapx), start_y = F(u, UnitField::mapy);
  const int start_fuel = F(u, UnitField::fuel);
  const int move_mode = F(u, UnitField::move_mode), move_rate = F(u, UnitField::move_rate);
  const bool air_unit = F(u, UnitField::surface_or_air) == 1;

  int allowance = move_rate - F(u, UnitField::moves_used);
  const int rider = F(u, UnitField::trans2);
  if (IsUnit(rider)) {
    const int weight = unit_equipment(kWeightWord, rider);
    // In this method range_limit does no more than cap the price of a one-hex move. A load halves
    // it, with halves going to the even number, and then takes off the weight above capacity:
    // limit 8, weight 12 and capacity 10 give 4, then 2.
    if (weight > 0) range_limit = ClampWord(static_cast<int>(RoundHalfEven(range_limit / 2.0)));
    const int capacity = unit_equipment(kPortageWord, u);
    if (weight > capacity) range_limit = ClampWord(range_limit - (weight - capacity));
  }
  if (move_mode == kAirMode && Naval_Air_Rules == 1) allowance = F(u, UnitField::fuel);
  // Fuel cuts the allowance but does not raise it: rate 12 with 4 points used leaves 8, and 5 fuel
  // makes that 5. Under Naval_Air_Rules the line above has already put an aircraft's fuel in place
  // of its points.
  if (UsesFuel(move_mode) && F(u, UnitField::fuel) < allowance) allowance = F(u, UnitField::fuel);

  // From here -1 means no way there and -2 a click off the map or no range at all. A value of 0
  // brings no message while the allowance is not negative, and no move either, since the walk
  // needs at least 1.
  const int v = OnMap(click_x, click_y) && !maze.empty() ? maze(click_x, click_y) : -2;
  if (v == -1) MsgBox(kCannotGetThere);
  if (v > allowance && v != -1) MsgBox(kCannotReachThisTurn);
  if (v == -2) MsgBox(kInvalidLocation);

  bool after_move = false;
  if (embark_target_mode == -1) {
    if (v == 1) {
      ShowNoCodeYet(static_cast<int16_t>(u), click_x, click_y);
      F(u, UnitField::moved) = 1;
      Print_hex(start_x, start_y, 1);
      embark_target_mode = 0;
    }
    after_move = true;
  } else if (v <= allowance && v >= 1) {
    after_move = true;
    if (click_x != start_x || click_y != start_y) {
      if (Rail_Movement_Rule == 0 && rail_move_mode == 0) PlayUnitSound(static_cast<int16_t>(u));
      const int start_distance = HexDistance(click_x, click_y, start_x, start_y);
      undo_x = start_x;
      undo_y = start_y;
      // Aircraft under Naval_Air_Rules head straight for the target. Other units follow the field
      // that SolveGroundPath prepares, except for a one-hex move, where the direction is plain.
      const bool path_walk = !air_unit || Naval_Air_Rules == 0;
      if (path_walk && start_distance > 1) {
        int16_t fx = start_x, fy = start_y, tx = click_x, ty = click_y, mover = static_cast<int16_t>(u), mode = 0,
                first = 0;
        SolveGroundPath(fx, fy, tx, ty, mover, mode, first);
      }
      int spent = 0;
      bool in_zone = false;
      int16_t zone_x = 0, zone_y = 0;
      // `spent` also serves to stop the walk. Set to the allowance, it ends the loop at the next
      // test; set above it, it also fails the test before the step, so the unit stays where it is.
      while (spent < allowance) {
        int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
        int16_t d = 0;
        if (path_walk && start_distance > 1) {
          int16_t spare = 0;
          PickLowestHexsideLink(x, y, spare, d);
        } else {
          GetHexDirection(x, y, click_x, click_y, d);
        }
        // No direction left on the field: the walk ends where it stands.
        if (d == 0) break;
        // The unit turns before the step is tested, so one that is halted by an enemy still ends
        // up facing that hex.
        SetFacingForDirection(u, d);
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, d);
        F(u, UnitField::vca) = d;
        // True when the step before ended in a marked zone. The unit then gets no free step
        // onward: this pass lets it fire at an enemy in the next hex, and the walk breaks off
        // below. A unit that merely starts in a zone is not held, since in_zone begins false.
        if (in_zone) {
          int16_t target = 0;
          if (OnMap(nx, ny)) target = move_mode == kAirMode ? air_stack(nx, ny) : ground_stack(nx, ny);
          if (IsUnit(target)) {
            int16_t fire_mode = static_cast<int16_t>(F(target, UnitField::spotted) == spot_mark ? 2 : 0);
            if (F(target, UnitField::side) != current_side) {
              // Back to the hex the unit stands in, so that the later look for a hidden unit does
              // not examine the target's hex.
              nx = zone_x;
              ny = zone_y;
              int16_t firer = static_cast<int16_t>(u);
              const bool armed_fighter = F(target, UnitField::clss) == kFighter && F(target, UnitField::ammo) > 0;
              if (F(target, UnitField::surface_or_air) == 0) {
                ResolveFire(firer, target, fire_mode);
              } else if (Naval_Air_Rules == 0) {
                if (armed_fighter) ResolveFire(firer, target, fire_mode);
              } else if (armed_fighter && fire_mode == 2) {
                // Fighting ends the flight: the current hex becomes the clicked one and the
                // allowance counts as spent, while `moved` is cleared so that the aircraft is not
                // closed.
                ResolveFire(firer, target, fire_mode);
                F(u, UnitField::moved) = 0;
                click_x = F(u, UnitField::mapx);
                click_y = F(u, UnitField::mapy);
                spent = allowance;
              }
              if (F(u, UnitField::strength) < 1) spent = allowance;
            }
          }
          if (!air_unit || Naval_Air_Rules == 0) spent = allowance;
          if (F(u, UnitField::strength) < 1) spent = allowance + 1;
        }
        // Zones do not hold aircraft under Naval_Air_Rules, so they fly on.
        if (air_unit && Naval_Air_Rules == 1) in_zone = false;
        if (in_zone) break;
        if (!OnMap(nx, ny)) break;

        int cost = WalkStepCost(u, x, y, nx, ny, d);
        // Lets a unit enter a neighbouring hex that costs more than its limit: a price of 8 with
        // range_limit 6 is charged as 6. Longer walks pay the full price.
        if (start_distance == 1 && spent + cost > range_limit) cost = range_limit;
        spent += cost;
        const int hidden = move_mode == kAirMode ? air_stack(nx, ny) : ground_stack(nx, ny);
        // Running into a unit that is not allied stops the walk before the hex is entered and
        // reveals that unit. Aircraft under Naval_Air_Rules reveal it too but are not stopped by
        // this.
        if (IsUnit(hidden) && !Allied(F(u, UnitField::nation), F(hidden, UnitField::nation))) {
          if (!(air_unit && Naval_Air_Rules == 1)) spent = move_rate + 1;
          F(hidden, UnitField::spotted) = 1;
          Print_hex(nx, ny, 1);
        }
        if (F(u, UnitField::strength) < 1) spent = allowance + 1;
        if (spent <= allowance) {
          // The price is taken from the fuel in every move mode, even one that does not run on
          // fuel; a result below 0 is raised to 0 in the closing steps.
          F(u, UnitField::fuel) = ClampWord(F(u, UnitField::fuel) - cost);
          F(u, UnitField::moves_used) = ClampWord(F(u, UnitField::moves_used) + cost);
          // The unit leaves its old chain before it joins the new one, and each hex is drawn right
          // after its chain changes, so the old hex appears without the unit.
          UnlinkUnitFromHex(static_cast<int16_t>(u));
          Print_hex(x, y, 1);
          int16_t mx = x, my = y;
          StepToNeighbourHex(mx, my, d);
          PlaceUnitInHex(mx, my, static_cast<int16_t>(u));
          Print_hex(mx, my, 1);
          BlitPic1();
          if (!air_unit) PauseMilliseconds(100);
        }
        if (F(u, UnitField::mapx) == click_x && F(u, UnitField::mapy) == click_y) spent = allowance;
        UnitRecon(1, static_cast<int16_t>(u));
        draw_dc = &range_buffer_dc;
        // Tested after the step, for the hex now occupied; the result takes effect on the next
        // pass of the loop, if points remain for one.
        if (ZoneMarked(F(u, UnitField::surface_or_air), F(u, UnitField::mapx), F(u, UnitField::mapy))) {
          in_zone = true;
          zone_x = F(u, UnitField::mapx);
          zone_y = F(u, UnitField::mapy);
        }
      }
      // Aircraft burn at least half their move rate on every move.
      if (move_mode == kAirMode && start_fuel - F(u, UnitField::fuel) < move_rate / 2)
        F(u, UnitField::fuel) = ClampWord(start_fuel - move_rate / 2);
    }
  }

  if (after_move) {
    const int16_t now_x = F(u, UnitField::mapx), now_y = F(u, UnitField::mapy);
    if (now_x != start_x || now_y != start_y) {
      F(u, UnitField::spotted) = 0;
      // A towed unit that has used more than one point can't fire any more this turn; a single
      // point leaves its fire state alone.
      if (move_mode == kTowed && F(u, UnitField::moves_used) > 1) F(u, UnitField::fired) = 1;
      F(u, UnitField::entrenchment) = 0;
      const int clss = F(u, UnitField::clss);
      if (clss == kRecon) {
        // Reconnaissance units may be picked up again until their points equal the move rate. Most
        // other classes are closed after one move.
        if (F(u, UnitField::moves_used) == move_rate) F(u, UnitField::moved) = 1;
      } else if (clss == kArtillery || clss == kSelfPropelledGun) {
        F(u, UnitField::moved) = 1;
        F(u, UnitField::fired) = 1;
      } else if (clss == kAirCarrier) {
        // The allied aircraft are listed first and moved afterwards, because taking a unit out of
        // the chain and placing it elsewhere can change the next_unit link the loop follows.
        std::vector<int16_t> aboard;
        int steps = 0;
        for (int a = air_stack(start_x, start_y); IsUnit(a) && steps <= unit_count;
             a = F(a, UnitField::next_unit), ++steps)
          if (Allied(F(a, UnitField::nation), F(u, UnitField::nation))) aboard.push_back(static_cast<int16_t>(a));
        for (int16_t a : aboard) {
          UnlinkUnitFromHex(a);
          PlaceUnitInHex(now_x, now_y, a);
        }
        F(u, UnitField::moved) = 1;
      } else if (!(air_unit && Naval_Air_Rules == 1)) {
        F(u, UnitField::moved) = 1;
      }
    }
    const int clss = F(u, UnitField::clss);
    if (clss == kFighter || clss == kTacticalBomber) ResupplyFromCarrierInHex(static_cast<int16_t>(u));
    undo_unit = static_cast<int16_t>(u);
    // The undo takes back this move: from where it started, with the unit's own values of before it.
    undo_x = start_x;
    undo_y = start_y;
    // Written even when the unit's own hex was clicked, and then it replaces the record of the
    // move before. The load is read after the walk, and UndoMove later refuses if it has changed.
    last_move = {static_cast<int16_t>(u), undo_fired, undo_entrenchment, undo_moves_used, undo_fuel, undo_rail_moves,
                 F(u, UnitField::trans2)};
    if (IsUnit(previous_unit) && F(previous_unit, UnitField::moves_used) > 0 && previous_unit != u)
      F(previous_unit, UnitField::moved) = 1;
    if (F(u, UnitField::moves_used) > 0) previous_unit = static_cast<int16_t>(u);
  }

  // Closing steps, whether the unit moved or not. The unit's values are settled before the map is drawn,
  // so that the map shows it as the move left it: a unit that has moved is marked as done firing.
  if (Naval_Transport == 1 && F(u, UnitField::clss) == kNavalTransport && IsUnit(F(u, UnitField::trans2))) {
    // The passenger gets the transport's coordinates, so that the two agree on where they are.
    F(F(u, UnitField::trans2), UnitField::mapx) = F(u, UnitField::mapx);
    F(F(u, UnitField::trans2), UnitField::mapy) = F(u, UnitField::mapy);
  }
  // A unit that is not closed keeps its fire state, which is what allows it to be picked up with a
  // fresh range and menus.
  if (F(u, UnitField::moved) == 1) F(u, UnitField::fired) = 9;
  if (F(u, UnitField::moved) == 1) F(u, UnitField::spotted) = 0;
  if (F(u, UnitField::fuel) < 0) F(u, UnitField::fuel) = 0;
  if (F(u, UnitField::order) >= 11 && F(u, UnitField::order) <= 19) F(u, UnitField::order) = 0;
  if (after_move) {
    show_range_buffer = 0;
    RedrawBuffers();
  }
  // A unit that may still move has its range worked out again from its new hex and remaining
  // points, so the next click is not judged by the old `maze`.
  if (F(u, UnitField::moved) == 0) hilite_hexes(2);
  // The active unit's label shows what the move left it: its fuel, strength and entrenchment now.
  int16_t shown = static_cast<int16_t>(u);
  ShowActiveUnitLabel(shown);
  Show_Stack(F(u, UnitField::mapx), F(u, UnitField::mapy));
  UnloadOrdersMenu();
  if (reverse_move == 1) {
    // Turns the direction by half a circle and wraps it into 1 to 6: 5 becomes 8 and then 2, while
    // 3 becomes 6. The flag is cleared below, so the reversal holds for one put-down.
    int vca = F(u, UnitField::vca) + 3;
    if (vca > 6) vca -= 6;
    F(u, UnitField::vca) = static_cast<int16_t>(vca);
    if (vca == 1 || vca == 6) F(u, UnitField::facing) = 1;
    if (vca == 3 || vca == 4) F(u, UnitField::facing) = 0;
    ShowHexOnMaps(F(u, UnitField::mapx), F(u, UnitField::mapy));
    reverse_move = 0;
  }
}

// Computes the range of cur_unit anew and draws the visible hexes with it. The argument is not
// read, and the unit's own hex is set to 1 as in PickUpStuff.
void MainMapWindow::hilite_hexes(int16_t) {
  const int u = cur_unit;
  show_range_buffer = -1;
  ComputeMovementRange(0);
  if (IsUnit(u) && OnMap(F(u, UnitField::mapx), F(u, UnitField::mapy)) && !maze.empty())
    maze(F(u, UnitField::mapx), F(u, UnitField::mapy)) = 1;
  const HexRange range = VisibleHexRange();
  for (int x = range.first_column; x <= range.last_column; ++x)
    for (int y = range.first_row; y <= range.last_row; ++y) Print_Hex2(static_cast<int16_t>(x), static_cast<int16_t>(y));
  BlitPic1();
}

// Makes all its checks before it changes any unit, so a refused undo leaves the board as it was.
// The earlier values come from `last_move` and the hex from undo_x and undo_y.
void MainMapWindow::UndoMove() {
  const int u = undo_unit;
  if (u == 0) {
    cur_unit = 0;
    return;
  }
  // Only the unit of the last move has its values of before the move kept.
  if (!IsUnit(u) || u != last_move.unit || F(u, UnitField::strength) < 1 || !OnMap(undo_x, undo_y)) {
    MsgBox(kUndoOtherUnit);
    return;
  }
  // A vehicle goes back only with the load it moved with: riders let down since would stay ahead of it,
  // moved for nothing, and riders got on since would be carried back.
  const bool carries = F(u, UnitField::trans2) != 0 || last_move.load != 0;
  if (F(u, UnitField::trans2) != last_move.load || (last_move.boarded && carries)) {
    MsgBox(kUndoLoadChanged);
    return;
  }
  // A unit goes back only from a hex it stands in: one that rides or is stowed now, or got on or off a
  // vehicle since, would be put on the map while a vehicle still carries it, or back where it never got
  // down.
  if (last_move.boarded || F(u, UnitField::status) < 0) {
    MsgBox(kUndoRiderBoarded);
    return;
  }
  cur_unit = static_cast<int16_t>(u);
  // The hex being left is remembered before the unit is placed elsewhere, because it has to be
  // redrawn without the unit.
  const int16_t left_x = F(u, UnitField::mapx), left_y = F(u, UnitField::mapy);
  UnlinkUnitFromHex(static_cast<int16_t>(u));
  PlaceUnitInHex(undo_x, undo_y, static_cast<int16_t>(u));
  F(u, UnitField::moved) = 0;
  F(u, UnitField::fired) = last_move.fired;
  F(u, UnitField::entrenchment) = last_move.entrenchment;
  F(u, UnitField::moves_used) = last_move.moves_used;
  F(u, UnitField::fuel) = last_move.fuel;
  if (current_nation >= 0 && current_nation <= NationRecord.rail_moves_used.Upper())
    NationRecord.rail_moves_used(current_nation) = last_move.rail_moves;
  click_x = undo_x;
  click_y = undo_y;
  // Drawing goes to the map buffer here, since the walk left draw_dc on the range buffer.
  draw_dc = &map_buffer_dc;
  Print_hex(left_x, left_y, 0);
  Print_hex(undo_x, undo_y, 0);
  Show_Stack(undo_x, undo_y);
  // No unit is active after an undo: the map is drawn without a selection frame.
  cur_unit = 0;
  show_range_buffer = 0;
  RedrawBuffers();
  BlitPic1();
}

// Just asks for the hex and changes no facing itself. command_state 77 stays set for the click
// that follows; picking a unit up puts it back to 0.
void MainMapWindow::Set_Facing() {
  message_text = "Set unit Facing\rClick an Adjacent Hex.";
  next_message_modal = 1;
  ShowGameMessage(message_text);
  command_state = 77;
}

// Replaces the range in `maze` with the neighbours of cur_unit's hex, marked 1. With no active
// unit no hex is marked, but the map is still redrawn.
void MainMapWindow::H_Adj() {
  maze.Redim(map_max_x, map_max_y);
  maze_kind = 0;
  const int u = cur_unit;
  if (IsUnit(u)) {
    const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
    if (OnMap(x, y))
      for (int16_t d = 1; d <= 6; ++d) {
        // A hexside that already holds a link is left out, so its neighbour is not offered.
        if (terrain_map(x, y, d) != 0) continue;
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, d);
        if (OnMap(nx, ny)) maze(nx, ny) = 1;
      }
  }
  show_range_buffer = -1;
  range_limit = 1;
  RedrawBuffers();
}
