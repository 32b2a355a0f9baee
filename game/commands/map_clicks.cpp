// The map picture's mouse clicks: picking a unit up, putting it down, turning it, and deselecting; and
// the command buttons of the move (undo, hex outlines, facing).

#include "game/commands/map_clicks.h"

#include <algorithm>
#include <cmath>

#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/show_hex.h"
#include "game/commands/unit_info_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/options_file.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "platform/forms/constants.h"

int16_t chosen_class = 0;

namespace {

// Command buttons of the move.
constexpr int kUndoButton = 1;
constexpr int kHexOutlineButton = 27;
constexpr int kStrategicMapButton = 16;
constexpr int kFacingButton = 36;
constexpr int kNameButton = 8;
constexpr int kInfoButton = 15;
constexpr int kEndTurnCommand = 25;
constexpr int kAiOptionsCommand = 28;
// Command states the click completes or clears.
constexpr int kSetFacingState = 77;
constexpr int kChooseBatteryState = 413;
constexpr int kChooseMissionHexState = 414;

int16_t F(int u, int field) { return unit_table(u, field); }
bool ButtonUsable(int index) { return !button_enabled.empty() && index <= button_enabled.Upper() && button_enabled(index) == -1; }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
bool Own(int u) { return IsUnit(u) && F(u, UnitField::side) == current_side; }
bool Seen(int x, int y) {
  return recon_map.Dimensions() == 3 && recon_map.Upper(1) >= 1 && x <= recon_map.Upper(2) &&
         y <= recon_map.Upper(3) && recon_map(1, x, y) == 1;
}
bool Table2(const VbTable<uint8_t>& table, int a, int b) {
  return table.Dimensions() == 2 && a >= 0 && b >= 0 && a <= table.Upper(1) && b <= table.Upper(2);
}
bool Allied(int a, int b) { return Table2(alliance_matrix, a, b) && alliance_matrix(a, b) == 1; }
bool AtWar(int a, int b) { return Table2(war_matrix, a, b) && war_matrix(a, b) == 1; }
int ClassRange(int firer_class, int target_class) {
  return Table2(class_ranges, firer_class, target_class) ? class_ranges(firer_class, target_class) : 255;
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
    const int type = IsUnit(target) ? unit_equipment(9, target) : -1;
    return type >= 0 && type <= 3 ? by_type[type] : 0;
  }
};

}  // namespace

void ClickedHexTops(int16_t x, int16_t y, int16_t& ground_top, int16_t& air_top) {
  ground_top = air_top = 0;
  if (!OnMap(x, y) || !Seen(x, y)) return;
  ground_top = static_cast<int16_t>(FirstVisible(ground_stack(x, y)));
  air_top = static_cast<int16_t>(FirstVisible(air_stack(x, y)));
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
  FireValues fire;
  if (ammo > 0) {
    fire.by_type[0] = unit_equipment(2, u);
    fire.by_type[1] = F(u, UnitField::morale_state);
    fire.by_type[2] = F(u, UnitField::order_x);
    fire.by_type[3] = F(u, UnitField::order_y);
    if (F(u, UnitField::mission) == 5) fire.by_type[0] = fire.by_type[1] = 0;
  }
  int budget = F(u, UnitField::move_rate);
  const int strength = F(u, UnitField::strength);
  if (F(u, UnitField::move_mode) == 6 && strength < 10 && strength < F(u, UnitField::full_strength))
    budget = std::max(budget - (10 - strength), 1);
  if (F(u, UnitField::surface_or_air) == 1 && Naval_Air_Rules == 1) budget = F(u, UnitField::fuel);
  const int dist = HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), x, y);
  chosen_class = static_cast<int16_t>(clss);

  int ground_range = IsUnit(g) ? ClassRange(clss, F(g, UnitField::clss)) : 0;
  int air_range = IsUnit(a) ? ClassRange(clss, F(a, UnitField::clss)) : 0;
  ground_range = std::max(ground_range, weapon_range);
  air_range = std::max(air_range, weapon_range);
  if (ground_range == 255) ground_range = -1;
  if (air_range == 255) air_range = -1;
  if (clss == 0 && unit_equipment(2, u) > 0) ground_range *= 2;
  if (ammo < 1) ground_range = -1;
  if (clss == 9) air_range = -1;
  if (ground_range >= 0 && F(u, UnitField::surface_or_air) != 0 && IsUnit(g) && unit_equipment(9, g) == 3 &&
      F(u, UnitField::mission) == 5)
    ++ground_range;
  if (IsUnit(g) && F(g, UnitField::clss) == 11 && terrain_map(x, y, 0) == 14) {
    ground_range = weapon_range == 0 ? 1 : weapon_range;
    if (fire.by_type[3] == 0) fire.by_type[3] = 1;
  }

  const int v = maze.Dimensions() == 2 && x <= maze.Upper(1) && y <= maze.Upper(2) ? maze(x, y) : -2;
  const int by_move_mode = F(u, UnitField::move_mode) == 5 ? 4 : 3;
  const int by_layer = F(u, UnitField::surface_or_air) != 0 ? 4 : 3;
  auto by_current_layer = [] { return cur_layer_air == -1 ? 2 : 1; };
  const bool in_budget = v >= 1 && v <= budget;
  const int controller = control_map(x, y, 0);

  if (!IsUnit(g) && !IsUnit(a)) {
    if (v <= budget && moved == 0) code = by_move_mode;
  } else if (IsUnit(g) && IsUnit(a) && Own(g) && Own(a)) {
    if (v <= budget && moved == 0) code = by_move_mode;
    if (moved == 1) {
      if (g == u) cur_layer_air = -1;
      code = by_current_layer();
    }
    if (v > budget) code = by_current_layer();
  } else if (IsUnit(g) && !IsUnit(a) && Own(g)) {
    if (v > budget) code = 1;
    if (in_budget) code = by_layer;
    if (v <= 0 && v >= -2 && F(g, UnitField::moved) == 0) code = 1;
    if (moved == 1) code = 1;
  } else if (IsUnit(g) && !IsUnit(a)) {
    if (Allied(F(g, UnitField::nation), nation) && v > 0) code = by_layer;
    if (fired == 0 && dist <= ground_range) code = 5;
    if (F(u, UnitField::move_mode) == 5 && moved == 0) code = 4;
  } else if (!IsUnit(g) && Own(a)) {
    if (clss == 10 && ammo > 0 && fired == 0 && F(u, UnitField::mapx) == x && F(u, UnitField::mapy) == y) {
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
      if (dist <= air_range && fire.For(a) > 0 && (clss == 5 || clss == 6 || clss == 8)) code = 6;
      if (clss == 10 && dist <= weapon_range && AtWar(controller, nation)) code = 7;
      if (clss == 10 && code == 0 && dist <= budget) code = 4;
      if ((clss == 9 || clss == 8) && dist == 1) code = 6;
      if (moved == 0 && F(u, UnitField::move_mode) != 5 && code == 0) code = 3;
      if (moved == 0 && clss == 16 && code == 0) code = 3;
    } else if (moved == 0 && F(u, UnitField::surface_or_air) == 0) {
      code = 3;
    }
  } else if (!Own(g) && Own(a)) {
    if (fired == 0 && fire.For(g) > 0 && dist <= ground_range && clss != 6) code = 5;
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
      r = r == 255 ? -1 : std::max(r, weapon_range);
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

void MainMapWindow::WireMoveCommands() {
  Picture1->MouseDown = [this](int button, int shift, float x, float y) { Picture1_MouseDown(button, shift, x, y); };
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
}

void MainMapWindow::Picture1_MouseDown(int button, int shift, float x, float y) {
  (void)shift;
  if (computer_busy == -1) return;
  Picture1->SetMousePointer(vbArrow);
  Picture1->Refresh();
  edge_scrolling = 0;
  // STAND-IN: the map commands' issue closes the message window and the strategic view here; the orders
  // menu and the hangar deck are closed now.
  UnloadOrdersMenu();
  Form22.Unload();
  strategic_view_open = 0;
  Form18.Unload();
  int16_t col = 0, row = 0;
  PixelToHex(static_cast<int32_t>(std::lround(x + view_left * column_step)),
             static_cast<int32_t>(std::lround(y + view_top * row_step)), col, row);

  // A pending facing command takes the left click that names the hex to face.
  if (button == vbLeftButton && command_state == kSetFacingState && IsUnit(cur_unit)) {
    int16_t direction = 0;
    GetHexDirection(F(cur_unit, UnitField::mapx), F(cur_unit, UnitField::mapy), col, row, direction);
    unit_table(cur_unit, UnitField::vca) = direction;
    unit_table(cur_unit, UnitField::facing) = static_cast<int16_t>(direction == 3 || direction == 4 ? 0 : 1);
    ShowHexOnMaps(F(cur_unit, UnitField::mapx), F(cur_unit, UnitField::mapy));
    command_state = 0;
    return;
  }
  if (button == vbRightButton) {
    // The next hover over the same pair works its fire estimate out again.
    last_fire_firer = 0;
    last_fire_target = 0;
    if (command_state == kChooseBatteryState || command_state == kChooseMissionHexState) command_state = 0;
    // STAND-IN: the map commands' issue gives the right click its weather read-out, undo words and
    // purchase refund; the deselect is here now.
    if (IsUnit(previous_unit) && F(previous_unit, UnitField::moves_used) > 0) unit_table(previous_unit, UnitField::moved) = 1;
    cur_unit = 0;
    show_range_buffer = 0;
    RedrawBuffers();
    ButtonStatus();
    return;
  }
  // STAND-IN: the map commands' issue brings the pending click modes; the engineers' railroad, chosen in
  // the orders menu, is laid here now: a link of rails from the engineers' hex toward the clicked hex.
  if (map_click_mode == 2 && button == vbLeftButton) {
    const int16_t u = cur_unit;
    if (IsUnit(u) && F(u, UnitField::strength) > 0 && F(u, UnitField::side) == current_side) {
      const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
      int16_t direction = 0;
      GetHexDirection(ux, uy, col, row, direction);
      if (OnMap(ux, uy)) {
        control_map(ux, uy, 0) = static_cast<uint8_t>(F(u, UnitField::nation));
        if (direction >= 1 && direction <= 6 && terrain_map(ux, uy, direction) == 0) {
          terrain_map(ux, uy, direction) = 2;
          unit_table(u, UnitField::moved) = 1;
          unit_table(u, UnitField::fired) = 1;
        }
      }
      cur_unit = 0;
      show_range_buffer = 0;
      RedrawBuffers();
    }
    map_click_mode = 0;
    ButtonStatus();
    return;
  }
  // STAND-IN: the map commands' issue places and lifts units with the deployment clicks; until then a
  // click during deployment brings the deployment window back, and "Finished" places the units.
  if (deployment_pending != 0) {
    Form6->Show();
    undo_unit = cur_unit;
    return;
  }
  if (button == vbLeftButton && new_unit_pending == -1) {
    PlaceBoughtUnit(col, row);
    return;
  }
  if (button != vbLeftButton || new_unit_pending != 0) return;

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
      if (IsUnit(cur_unit) && F(cur_unit, UnitField::strength) > 0) PickUpStuff();
      break;
    }
    default:
      break;
  }
  ButtonStatus();
}

void MainMapWindow::label5_MouseUp(int index, int button, int shift, float x, float y) {
  (void)button;
  (void)shift;
  (void)x;
  (void)y;
  // STAND-IN: the button bar's commands come with their own issue; the move's buttons, the name and the
  // info buttons and the turn's work now.
  if (current_side < 1 || computer_busy != 0) return;
  switch (index) {
    case kUndoButton: UndoMove(); break;
    case kHexOutlineButton: ToggleHexOutlines(); break;
    case kStrategicMapButton: ToggleStrategicView(); break;
    case kNameButton:
      if (ButtonUsable(index)) RenameUnit();
      break;
    case kInfoButton:
      unit_info_shown = static_cast<int16_t>(~unit_info_shown);
      Label9->SetVisible(unit_info_shown != 0);
      if (unit_info_shown == 0) Form7.Unload();
      break;
    case kFacingButton:
      if (ButtonUsable(index)) Set_Facing();
      break;
    case kEndTurnCommand: EndButton(); break;
    case kAiOptionsCommand:
      dialog_kind = 1;
      AIoptions();
      dialog_kind = 0;
      break;
    default: break;
  }
  if (!Loaded()) return;
  if (turn > last_turn + 1) return_to_start = -1;
  if (return_to_start == 0) ButtonStatus();
  else LeaveForStartWindow();
}

void MainMapWindow::LeaveForStartWindow() {
  Form18.Unload();
  Unload();
  Form4->Show();
}
