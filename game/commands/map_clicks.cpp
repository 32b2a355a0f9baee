// The map picture's mouse clicks: the pending command modes first, then the right click's deselect or
// the left click's selection rules (select, pick up, put down, fire); and the double click's restacking.

#include "game/commands/map_clicks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/pending_modes.h"
#include "game/commands/show_hex.h"
#include "game/commands/unit_info_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/move_state.h"
#include "game/movement/rail_movement.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "platform/forms/constants.h"

int16_t chosen_class = 0;

namespace {

// Command states the right click clears.
constexpr int kChooseBatteryState = 413;
constexpr int kChooseMissionHexState = 414;
// Unit classes with rules of their own in the selection.
constexpr int kInfantry = 0;
constexpr int kAirDefence = 6;
constexpr int kFighter = 8;
constexpr int kTacticalBomber = 9;
constexpr int kLevelBomber = 10;
constexpr int kSubmarine = 11;
constexpr int kAirTransport = 16;
constexpr int kPort = 14;
constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
constexpr int kTorpedoMission = 5;
// Equipment words of the unit's own copy: the fire values by target type and the target type.
constexpr int kSoftAttackWord = 2;
constexpr int kHardAttackWord = 3;
constexpr int kAirAttackWord = 4;
constexpr int kNavalAttackWord = 5;
constexpr int kTargetTypeWord = 9;
constexpr int kCannotFire = 255;
// The unit record's word that holds the purchase cost per strength factor.
constexpr int kCostField = 52;

int16_t F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
bool Own(int u) { return IsUnit(u) && F(u, UnitField::side) == current_side; }
bool Seen(int x, int y) {
  return recon_map.Dimensions() == 3 && recon_map.Upper(1) >= 1 && OnMap(x, y) && x <= recon_map.Upper(2) &&
         y <= recon_map.Upper(3) && recon_map(1, x, y) == 1;
}
bool Table2(const VbTable<uint8_t>& table, int a, int b) {
  return table.Dimensions() == 2 && a >= 0 && b >= 0 && a <= table.Upper(1) && b <= table.Upper(2);
}
bool Allied(int a, int b) { return Table2(alliance_matrix, a, b) && alliance_matrix(a, b) == 1; }
bool AtWar(int a, int b) { return Table2(war_matrix, a, b) && war_matrix(a, b) == 1; }
int ClassRange(int firer_class, int target_class) {
  return Table2(class_ranges, firer_class, target_class) ? class_ranges(firer_class, target_class) : kCannotFire;
}
int FirstVisible(int head) {
  int steps = 0;
  for (int u = head; IsUnit(u) && steps <= unit_count; u = F(u, UnitField::next_unit), ++steps)
    if (F(u, UnitField::spotted) >= 0) return u;
  return 0;
}

// The active unit's fire values by target type: soft, hard, air, naval.
struct FireValues {
  int by_type[4] = {0, 0, 0, 0};
  int For(int target) const {
    const int type = IsUnit(target) ? unit_equipment(kTargetTypeWord, target) : -1;
    return type >= 0 && type <= 3 ? by_type[type] : 0;
  }
};

// The fire values of unit u: the attack values of its equipment copy by target type, none without
// ammunition, and no soft or hard fire while it carries torpedoes.
FireValues FireValuesOf(int u) {
  FireValues fire;
  if (F(u, UnitField::ammo) <= 0) return fire;
  fire.by_type[0] = unit_equipment(kSoftAttackWord, u);
  fire.by_type[1] = unit_equipment(kHardAttackWord, u);
  fire.by_type[2] = unit_equipment(kAirAttackWord, u);
  fire.by_type[3] = unit_equipment(kNavalAttackWord, u);
  if (F(u, UnitField::mission) == kTorpedoMission) fire.by_type[0] = fire.by_type[1] = 0;
  return fire;
}

// How far unit u fires at `top`, the first unit of the ground (air false) or air stack of hex (x, y);
// -1 when it cannot. Without a top the range is its weapon range, with the same limits.
int RangeAgainst(int u, int top, bool air, int x, int y) {
  const int clss = F(u, UnitField::clss), weapon_range = F(u, UnitField::weapon_range);
  int range = IsUnit(top) ? ClassRange(clss, F(top, UnitField::clss)) : 0;
  range = std::max(range, weapon_range);
  if (range == kCannotFire) range = -1;
  if (air) return clss == kTacticalBomber ? -1 : range;
  if (clss == kInfantry && unit_equipment(kSoftAttackWord, u) > 0) range *= 2;
  if (F(u, UnitField::ammo) < 1) range = -1;
  if (range >= 0 && F(u, UnitField::surface_or_air) != 0 && IsUnit(top) && unit_equipment(kTargetTypeWord, top) == 3 &&
      F(u, UnitField::mission) == kTorpedoMission)
    ++range;
  if (IsUnit(top) && F(top, UnitField::clss) == kSubmarine && OnMap(x, y) && terrain_map(x, y, 0) == kPort)
    range = weapon_range == 0 ? 1 : weapon_range;
  return range;
}

}  // namespace

void ClickedHexTops(int16_t x, int16_t y, int16_t& ground_top, int16_t& air_top) {
  ground_top = air_top = 0;
  if (!OnMap(x, y) || !Seen(x, y)) return;
  ground_top = static_cast<int16_t>(FirstVisible(ground_stack(x, y)));
  air_top = static_cast<int16_t>(FirstVisible(air_stack(x, y)));
}

int16_t ClickFireRange(int16_t firer, int16_t target) {
  if (!IsUnit(firer) || !IsUnit(target)) return -1;
  const bool air = F(target, UnitField::surface_or_air) != 0;
  return static_cast<int16_t>(RangeAgainst(firer, target, air, F(target, UnitField::mapx), F(target, UnitField::mapy)));
}

int16_t SelectionRules(int16_t x, int16_t y, int16_t g, int16_t a) {
  int code = MapClickAction::none;
  const int u = cur_unit;
  if (!IsUnit(u)) {
    if (Own(g) && !Own(a)) code = 1;
    else if (Own(a) && !Own(g)) code = 2;
    else if (Own(g) && Own(a)) code = cur_layer_air != 0 ? 2 : 1;
    return static_cast<int16_t>(code);
  }
  const int clss = F(u, UnitField::clss), ammo = F(u, UnitField::ammo), nation = F(u, UnitField::nation);
  const int moved = F(u, UnitField::moved), fired = F(u, UnitField::fired), weapon_range = F(u, UnitField::weapon_range);
  FireValues fire = FireValuesOf(u);
  int budget = F(u, UnitField::move_rate);
  const int strength = F(u, UnitField::strength);
  if (F(u, UnitField::move_mode) == kNavalMode && strength < 10 && strength < F(u, UnitField::full_strength))
    budget = std::max(budget - (10 - strength), 1);
  if (F(u, UnitField::surface_or_air) == 1 && Naval_Air_Rules == 1) budget = F(u, UnitField::fuel);
  const int dist = HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), x, y);
  chosen_class = static_cast<int16_t>(clss);

  const int ground_range = RangeAgainst(u, g, false, x, y);
  const int air_range = RangeAgainst(u, a, true, x, y);
  // A submarine in port can be fired at by any unit with a weapon.
  if (IsUnit(g) && F(g, UnitField::clss) == kSubmarine && OnMap(x, y) && terrain_map(x, y, 0) == kPort &&
      fire.by_type[3] == 0)
    fire.by_type[3] = 1;

  const int v = maze.Dimensions() == 2 && OnMap(x, y) && x <= maze.Upper(1) && y <= maze.Upper(2) ? maze(x, y) : -2;
  const int by_move_mode = F(u, UnitField::move_mode) == kAirMode ? 4 : 3;
  const int by_layer = F(u, UnitField::surface_or_air) != 0 ? 4 : 3;
  auto by_current_layer = [] { return cur_layer_air == -1 ? 2 : 1; };
  const bool in_budget = v >= 1 && v <= budget;
  const int controller = OnMap(x, y) ? control_map(x, y, 0) : 0;

  if (!IsUnit(g) && !IsUnit(a)) {
    if (v <= budget && moved == 0) code = by_move_mode;
  } else if (IsUnit(g) && IsUnit(a) && Own(g) && Own(a)) {
    if (v <= budget && moved == 0) code = by_move_mode;
    if (moved == 1) {
      if (g == u) cur_layer_air = -1;
      code = by_current_layer();
    }
    // A hex of the side's own ground and air units that the active unit cannot move to (outside its
    // reach, 0, or no place for it, -1 and -2) is clicked to pick its units up, as a hex of ground units
    // alone is: taken as a move, the click did nothing or answered "Invalid Location".
    if (!in_budget) code = by_current_layer();
  } else if (IsUnit(g) && !IsUnit(a) && Own(g)) {
    if (v > budget) code = 1;
    if (in_budget) code = by_layer;
    if (v <= 0 && v >= -2 && F(g, UnitField::moved) == 0) code = 1;
    if (moved == 1) code = 1;
  } else if (IsUnit(g) && !IsUnit(a)) {
    if (Allied(F(g, UnitField::nation), nation) && v > 0) code = by_layer;
    if (fired == 0 && dist <= ground_range) code = 5;
    if (F(u, UnitField::move_mode) == kAirMode && moved == 0) code = 4;
  } else if (!IsUnit(g) && Own(a)) {
    if (clss == kLevelBomber && ammo > 0 && fired == 0 && F(u, UnitField::mapx) == x && F(u, UnitField::mapy) == y) {
      if (AtWar(controller, nation)) code = 7;
      bool link = false;
      for (int side = 1; side <= 6; ++side) link = link || terrain_map(x, y, side) == 1;
      if (IsRiver(terrain_map(x, y, 0)) && link) code = 7;
    }
    if (code != 7) {
      if (moved == 0 && in_budget) code = by_move_mode;
      if (moved == 1) code = 2;
      if (v < 1 || v > budget) code = 2;
    }
  } else if (!IsUnit(g)) {
    if (fired == 0) {
      if (dist <= air_range && fire.For(a) > 0 && (clss == 5 || clss == kAirDefence || clss == kFighter)) code = 6;
      if (clss == kLevelBomber && dist <= weapon_range && AtWar(controller, nation)) code = 7;
      if (clss == kLevelBomber && code == 0 && dist <= budget) code = 4;
      if ((clss == kTacticalBomber || clss == kFighter) && dist == 1) code = 6;
      if (moved == 0 && F(u, UnitField::move_mode) != kAirMode && code == 0) code = 3;
      if (moved == 0 && clss == kAirTransport && code == 0) code = 3;
    } else if (moved == 0 && F(u, UnitField::surface_or_air) == 0) {
      code = 3;
    }
  } else if (!Own(g) && Own(a)) {
    if (fired == 0 && fire.For(g) > 0 && dist <= ground_range && clss != kAirDefence) code = 5;
    if (dist > ground_range && cur_layer_air == -1 && code == 0) {
      if (v > range_limit || v <= -1) {
        if (a != u) code = 2;
      } else if (moved == 0) {
        code = 4;
      }
    }
  } else if (Own(g) && !Own(a)) {
    if (fired == 0 && fire.For(a) > 0) {
      int r = ClassRange(clss, F(a, UnitField::clss));
      r = r == kCannotFire ? -1 : std::max(r, weapon_range);
      if (dist <= r) code = 6;
    }
    if ((moved == 1 || dist > budget) && code == 0 && cur_layer_air == 0) code = 1;
    if (moved == 0 && code == 0 && v >= 0 && v <= budget) code = by_layer;
  } else {
    if (fired == 0) {
      if (cur_layer_air == 0 && dist <= ground_range) code = 5;
      if (cur_layer_air == -1 && dist <= air_range) code = 6;
    }
    if (Naval_Air_Rules == 1 && code == 0 && in_budget) code = 4;
  }
  if (ammo == 0 && (code == 5 || code == 6)) code = 0;
  return static_cast<int16_t>(code);
}

std::string RightClickTurnText() {
  std::string text = "Current: ";
  // The words of the scenario file's weather codes, so that a scenario of rain reads "Rain".
  switch (weather) {
    case 0: text += "Clear"; break;
    case 1: text += "Overcast"; break;
    case 2: text += "Rain"; break;
    case 3: text += "Snow"; break;
    default: break;
  }
  switch (ground_condition) {
    case 0: text += "(Dry)\r"; break;
    case 1: text += "(Muddy)\r"; break;
    case 2: text += "(Frozen)\r"; break;
    default: break;
  }
  return text + "Forecast: Clear (Dry)\rTurn: " + std::to_string(turn) + " of " + std::to_string(last_turn);
}

void TakeBackPendingPurchase() {
  if (new_unit_pending != -1) return;
  auto word = [](const VbTable<int16_t>& unit, int field) {
    return unit.Dimensions() == 1 && field <= unit.Upper() ? int32_t{unit(field)} : int32_t{0};
  };
  const int nation = word(new_unit, UnitField::nation);
  const int32_t refund = word(new_unit, kCostField) * word(new_unit, UnitField::strength) +
                         word(new_transport, kCostField) * word(new_transport, UnitField::strength);
  if (nation >= 0 && nation <= NationRecord.production_points.Upper()) NationRecord.production_points(nation) += refund;
  new_unit_pending = 0;
  // The points stay the nation's: the base unit's 16-bit cost word cannot hold them.
  if (Prestige_Production == 2) purchase_base_unit = 0;
}

void MainMapWindow::WireMoveCommands() {
  Picture1->MouseDown = [this](int button, int shift, float x, float y) { Picture1_MouseDown(button, shift, x, y); };
  Picture1->DblClick = [this] { Picture1_DblClick(); };
  Picture4->MouseDown = [this](int button, int shift, float x, float y) { Picture4_MouseDown(button, shift, x, y); };
  Picture4->MouseMove = [this](int button, int shift, float x, float y) { Picture4_MouseMove(button, shift, x, y); };
  CmbtInfoLabel->Click = [this] { CmbtInfoLabel_Click(); };
  for (const auto& [index, button] : Label5)
    button->MouseUp = [this, index = index](int b, int shift, float x, float y) { label5_MouseUp(index, b, shift, x, y); };
}

void MainMapWindow::PlaceBoughtUnit(int16_t col, int16_t row) {
  // Only a hex of the placement field takes the unit: the field's own tag tells it from a route or a
  // reach that was worked out in `maze` since.
  if (maze_kind != MazeKind::placement || !OnMap(col, row) || col > maze.Upper(1) || row > maze.Upper(2) ||
      maze(col, row) != 1)
    return;
  PutNewUnitDown(col, row);
  if (Prestige_Production == 2) purchase_base_unit = 0;
  draw_dc = &map_buffer_dc;
  Print_hex(col, row, 0);
  new_unit_pending = 0;
  show_range_buffer = 0;
  RedrawBuffers();
  // The unit placed last is the active unit now: the labels name it, no longer the unit in hand before
  // the purchase.
  if (IsUnit(cur_unit)) {
    int16_t placed = cur_unit;
    ShowActiveUnitLabel(placed);
    uCmbtInfoLabel();
  }
}

void MainMapWindow::Picture1_MouseDown(int button, int shift, float x, float y) {
  if (computer_busy == -1 || RouteSolverRunning()) return;
  Picture1->SetMousePointer(vbArrow);
  Picture1->Refresh();
  edge_scrolling = 0;
  Form12.Unload();
  UnloadOrdersMenu();
  Form22.Unload();
  Form18.Unload();
  strategic_view_open = 0;
  int16_t col = 0, row = 0;
  PixelToHex(static_cast<int32_t>(std::lround(x + view_left * column_step)),
             static_cast<int32_t>(std::lround(y + view_top * row_step)), col, row);

  if (TakeClickInGroupA(button, shift, col, row)) return;
  if (!Loaded()) return;
  if (button == vbRightButton) {
    // The next hover over the same pair works its fire estimate out again.
    last_fire_firer = 0;
    last_fire_target = 0;
    if (command_state == kChooseBatteryState || command_state == kChooseMissionHexState) command_state = 0;
  }
  if (TakeClickInGroupB(button, col, row)) return;
  if (!Loaded()) return;
  if (button == vbRightButton) {
    DeselectOnRightClick();
    return;
  }
  if (button != vbLeftButton) return;
  if (new_unit_pending == -1) {
    PlaceBoughtUnit(col, row);
    return;
  }
  if (new_unit_pending != 0) return;
  RunSelectionRules(col, row);
  if (Loaded()) ButtonStatus();
}

void MainMapWindow::RunSelectionRules(int16_t col, int16_t row) {
  click_x = col;
  click_y = row;
  int16_t ground_top = 0, air_top = 0;
  ClickedHexTops(col, row, ground_top, air_top);
  const int16_t code = SelectionRules(col, row, ground_top, air_top);
  switch (code) {
    case MapClickAction::none: {
      const int16_t top = cur_layer_air == -1 ? air_top : ground_top;
      if (IsUnit(top)) {
        const int nation = F(top, UnitField::nation);
        if (nation >= 0 && nation <= NationRecord.side.Upper() && NationRecord.side(nation) == current_side) {
          current_nation = static_cast<int16_t>(nation);
          cur_unit = top;
        }
      }
      if (Seen(col, row)) Show_Stack(col, row);
      break;
    }
    case MapClickAction::pick_up_ground:
    case MapClickAction::pick_up_air:
      cur_layer_air = static_cast<int16_t>(code == MapClickAction::pick_up_air ? -1 : 0);
      Picking_Unit_Up();
      break;
    case MapClickAction::put_down_surface:
    case MapClickAction::put_down_air:
      cur_layer_air = static_cast<int16_t>(code == MapClickAction::put_down_air ? -1 : 0);
      Putting_Unit_Down();
      break;
    case MapClickAction::fire_ground:
    case MapClickAction::fire_air: {
      int16_t firer = cur_unit, target = code == MapClickAction::fire_air ? air_top : ground_top, mode = 0;
      ResolveFire(firer, target, mode);
      if (!Loaded()) return;
      if (IsUnit(cur_unit) && F(cur_unit, UnitField::strength) > 0) PickUpStuff();
      break;
    }
    default:
      break;
  }
}

void MainMapWindow::DeselectOnRightClick() {
  map_click_mode = 0;
  if (embark_target_mode == -1) embark_target_mode = 0;
  if (rail_move_mode == -1) rail_move_mode = 0;
  Label1->SetCaption(RightClickTurnText());
  const int16_t active = IsUnit(cur_unit) ? cur_unit : int16_t{0};
  undo_x = F(active, UnitField::mapx);
  undo_y = F(active, UnitField::mapy);
  undo_unit = cur_unit;
  if (previous_unit > unit_count) previous_unit = 0;
  if (IsUnit(previous_unit) && F(previous_unit, UnitField::moves_used) > 0) unit_table(previous_unit, UnitField::moved) = 1;
  cur_unit = 0;
  show_range_buffer = 0;
  RedrawBuffers();
  ButtonStatus();
  TakeBackPendingPurchase();
}

void MainMapWindow::Picture1_DblClick() {
  // Without an active unit there is nothing to restack.
  if (computer_busy == -1 || !IsUnit(cur_unit)) return;
  RestackHexWithSelected(cur_unit);
}
