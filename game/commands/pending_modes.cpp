/*
 * Turns a map click into the second half of a command begun elsewhere, using shared mode variables
 * to know which command is waiting. Two entry points test these modes in a fixed order and return
 * true when the click is used up, so at most one of them should be offered a click that the other
 * has taken. The modes work on cur_unit and, for reachable or permitted hexes, on the maze table
 * that was filled before the click. A fire mission takes two clicks: the first ends in
 * ChooseBattery, which sets the state that the second one completes.
 */
#include "game/commands/pending_modes.h"

#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/confirmation_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/move_state.h"
#include "game/movement/rail_movement.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/peace_talks.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/paths.h"

int16_t picking_attack_target = 0;
int16_t embark_choice_mode = 0;

namespace {

// Command states the clicks complete.
constexpr int kSetFacingState = 77;
// The fire mission runs from 413 to 414: ChooseBattery makes the step, and each refusal or
// completion puts command_state back to 0.
constexpr int kChooseBatteryState = 413;
constexpr int kChooseMissionHexState = 414;
// Unit classes and words the modes look at.
constexpr int kArtillery = 4;
constexpr int kSelfPropelledGun = 6;
constexpr int kTrain = 15;
constexpr int kAirTransport = 16;
constexpr int kNavalTransport = 17;
constexpr int kRailMoveMode = MoveMode::rail;
constexpr int kRadioWord = 24;
constexpr int kAttackOrder = 12;
constexpr int kCity = 5;
constexpr int kPort = 14;
constexpr uint8_t kPrimaryObjective = 2;
constexpr uint8_t kRailLink = 2;
constexpr int16_t kWaiting = -2;
constexpr int kBlocked = 255;

// Returns a reference into the unit table, so an assignment through it changes the unit's record
// directly.
int16_t& F(int u, int field) { return unit_table(u, field); }
// Gives -2 off the map or when the table is not dimensioned or too small. That value fails the
// tests used here (== 1, >= 1, > 0), so such a hex counts as not permitted.
int MazeAt(int x, int y) {
  return maze.Dimensions() == 2 && OnMap(x, y) && x <= maze.Upper(1) && y <= maze.Upper(2) ? maze(x, y) : -2;
}
// Marks hex (x, y) seen in sight layer `layer`.
void MarkSeen(int layer, int x, int y) {
  // The layer is checked against its upper bound only, so callers must pass a layer of 0 or more.
  if (recon_map.Dimensions() == 3 && layer <= recon_map.Upper(1) && OnMap(x, y) && x <= recon_map.Upper(2) &&
      y <= recon_map.Upper(3))
    recon_map(layer, x, y) = 1;
}

// The first unit of a chain, from the top, that `fits`; 0 when none.
template <class Fits>
int16_t FirstInChain(int head, Fits&& fits) {
  // AnyUnitInChain stops as soon as the visitor returns true, so the unit nearest the head wins.
  int16_t found = 0;
  AnyUnitInChain(head, [&](int u) {
    if (!fits(u)) return false;
    found = static_cast<int16_t>(u);
    return true;
  });
  return found;
}

}  // namespace

// A hex off the map gives 0 before the stack is read. Units that fail a test are skipped, not
// treated as the end of the search, so a battery lying under infantry is still found.
int16_t FindBatteryInHex(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return 0;
  return FirstInChain(ground_stack(x, y), [](int u) {
    const int clss = F(u, UnitField::clss);
    return (clss == kArtillery || clss == kSelfPropelledGun) && F(u, UnitField::side) == current_side &&
           F(u, UnitField::morale_state) == 0;
  });
}

// The text must be in message_text before the window opens, because the modal Show returns only
// after it is closed.
void ShowInConfirmationWindow(const std::string& text) {
  message_text = text;
  Form13->Show(vbModal);
}

// Returns true when the click is used up and false when it should go on to later handling. The
// Shift assignment is tested before the button, so it works with whichever button was pressed; the
// modes after it need the left one.
bool MainMapWindow::TakeClickInGroupA(int button, int shift, int16_t col, int16_t row) {
  // A commander takes the units of the clicked hex under its command.
  if (shift == vbShiftMask && IsUnit(cur_unit) && F(cur_unit, UnitField::command_level) >= 1) {
    const int16_t commander = cur_unit;
    std::string name = ReadUnitName(commander);
    TrimTrailingNullsAndSpaces(name);
    // The whole stack is read into a list first, so the walk along the chain is finished before
    // records change and message boxes open.
    std::vector<int16_t> members;
    AnyUnitInChain(ground_stack(col, row), [&](int m) {
      members.push_back(static_cast<int16_t>(m));
      return false;
    });
    for (const int16_t m : members) {
      // A unit is never its own commander: the command chains are walked upward to their head.
      if (m == commander) continue;
      if (F(m, UnitField::side) == F(commander, UnitField::side)) F(m, UnitField::cmdr) = commander;
      MsgBox("Unit " + std::to_string(m) + " assigned to " + name, vbOKOnly);
    }
    return true;
  }
  if (button != vbLeftButton) return false;

  if (command_state == kChooseBatteryState) {
    // With no active unit, record 0 is read in place of a spotter.
    const int16_t spotter = IsUnit(cur_unit) ? cur_unit : int16_t{0};
    // A spotter whose equipment word 24 is 0 may only call on a hex at distance 0 or 1; a click 2
    // hexes away ends the request here.
    if (unit_equipment(kRadioWord, spotter) == 0 &&
        HexDistance(F(spotter, UnitField::mapx), F(spotter, UnitField::mapy), col, row) > 1) {
      ShowInConfirmationWindow(kSpotOnlyAdjacent);
      command_state = 0;
      return true;
    }
    // A click on a hex without a usable battery is the way to cancel, so it resets the state and
    // is still used up.
    const int16_t battery = FindBatteryInHex(col, row);
    if (battery == 0) {
      CmbtInfoLabel->SetCaption("Cancelled");
      command_state = 0;
      return true;
    }
    ChooseBattery(battery, true);
    return true;
  }
  if (command_state == kSetFacingState && IsUnit(cur_unit)) {
    int16_t direction = 0;
    GetHexDirection(F(cur_unit, UnitField::mapx), F(cur_unit, UnitField::mapy), col, row, direction);
    F(cur_unit, UnitField::vca) = direction;
    // Directions 3 and 4 store facing 0 and the others 1; a direction of 4 therefore gives vca 4
    // and facing 0.
    F(cur_unit, UnitField::facing) = static_cast<int16_t>(direction == 3 || direction == 4 ? 0 : 1);
    ShowHexOnMaps(F(cur_unit, UnitField::mapx), F(cur_unit, UnitField::mapy));
    command_state = 0;
    return true;
  }
  if (command_state == kChooseMissionHexState) {
    const int16_t battery = battery_unit;
    // The battery was remembered by an earlier click, so it is checked again before its record is
    // used.
    if (!IsUnit(battery)) {
      command_state = 0;
      return true;
    }
    // A distance equal to the range is accepted: with range 8, a hex 8 away passes and one 9 away
    // is refused. The order is cleared because the orders menu has already stored it.
    if (HexDistance(F(battery, UnitField::mapx), F(battery, UnitField::mapy), col, row) > F(battery, UnitField::weapon_range)) {
      ShowInConfirmationWindow(kMissionOutOfRange);
      command_state = 0;
      F(battery, UnitField::order) = 0;
      return true;
    }
    Form13.Unload();
    F(battery, UnitField::order_x) = col;
    F(battery, UnitField::order_y) = row;
    F(battery, UnitField::spotter) = cur_unit;
    // Holds the head of the target hex's ground stack at the time of the click, which is 0 when no
    // ground unit is there.
    F(battery, UnitField::acquired_target) = ground_stack(col, row);
    const int16_t spotter = IsUnit(cur_unit) ? cur_unit : int16_t{0};
    ComputeRangeAndLos(F(spotter, UnitField::mapx), F(spotter, UnitField::mapy), col, row);
    // A blocked line of sight does not refuse the mission by itself. An answer of 0 withdraws the
    // order and spotter; another answer falls through and schedules it.
    if (los_hindrance == kBlocked) {
      ShowInConfirmationWindow(kSpotterCannotSee);
      if (dialog_answer == 0) {
        F(battery, UnitField::order) = 0;
        F(battery, UnitField::spotter) = 0;
        ShowInConfirmationWindow(kRequestCancelled);
        command_state = 0;
        return true;
      }
    }
    command_state = 0;
    ShowInConfirmationWindow(kMissionScheduled);
    return true;
  }
  return false;
}

// Expects a valid battery number. battery_unit is set before the modal orders menu opens, and the
// target state only after it closes, so the next map click is read as the target.
void MainMapWindow::ChooseBattery(int16_t battery, bool show_its_hex) {
  dialog_kind = kFireMissionKind;
  if (show_its_hex) ShowHexOnMaps(F(battery, UnitField::mapx), F(battery, UnitField::mapy));
  battery_unit = battery;
  CmbtInfoLabel->SetCaption("Selected Unit # " + std::to_string(battery));
  // The orders menu of kind 413 stores the mission chosen as the battery's order.
  Form20->Show(vbModal);
  BuildFireRangeOverlay();
  command_state = kChooseMissionHexState;
  ShowInConfirmationWindow(kSelectTargetHex);
}

// The modes are tried in order, and the first one that returns ends the search. Some tests fall
// through instead, so moving a block changes which mode gets a click.
bool MainMapWindow::TakeClickInGroupB(int button, int16_t col, int16_t row) {
  // While objectives are being chosen, each click that gets here is used up, even one on a hex
  // that does not qualify.
  if (objective_selection == -1) {
    const int16_t o = FindObjectiveAt(col, row);
    // Once the hex changes owner it no longer matches peace_suer, so a repeated click on it is not
    // counted twice.
    if (MazeAt(col, row) == 1 && o >= 1 && objectives(o, ObjectiveField::owner) == peace_suer) {
      objectives(o, ObjectiveField::owner) = current_nation;
      control_map.Cell(col, row, 0) = static_cast<uint8_t>(current_nation);
      --objectives_to_select;
      // With 2 left, the first valid click brings the count to 1 and updates the label; the second
      // brings it to 0 and ends the mode.
      if (objectives_to_select == 0) objective_selection = 0;
      if (objectives_to_select > 0) {
        Label7->SetCaption("Choose " + std::to_string(objectives_to_select) + " more hexes.");
        Label7->Refresh();
      }
      RedrawBuffers();
    }
    return true;
  }
  // The left button gives the order and another button clears the unit's present one; either way
  // the mode ends after one click.
  if (picking_attack_target == -1) {
    if (button == vbLeftButton) {
      if (IsUnit(cur_unit) && F(cur_unit, UnitField::side) == current_side) {
        F(cur_unit, UnitField::order) = kAttackOrder;
        F(cur_unit, UnitField::order_x) = col;
        F(cur_unit, UnitField::order_y) = row;
        // A world game keeps the target in world coordinates.
        if (scenario_type == 2) {
          // For example, column 5 in sector column 2 with sectors 40 wide is stored as 5 + 2 * 40
          // = 85.
          F(cur_unit, UnitField::order_x) = static_cast<int16_t>(col + sector_col * sector_width);
          F(cur_unit, UnitField::order_y) = static_cast<int16_t>(row + sector_row * sector_height);
        }
      }
    } else if (IsUnit(cur_unit)) {
      F(cur_unit, UnitField::order) = 0;
    }
    picking_attack_target = 0;
    return true;
  }
  if (map_click_mode == 1) {
    PlaceSupplySource(col, row);
    RedrawBuffers();
    BlitPic1();
    map_click_mode = 0;
    return true;
  }
  // Another button leaves this mode pending and lets the click go on to the tests below.
  if (map_click_mode == 2 && button == vbLeftButton) {
    LayRailroadHexside(col, row);
    map_click_mode = 0;
    ButtonStatus();
    return true;
  }
  if (rail_move_mode == -1) {
    // The mode is cleared before the hex is checked, so an unsuitable click ends it and then
    // passes to the modes below.
    rail_move_mode = 0;
    if (Rail_Movement_Rule == 0) {
      const int v = MazeAt(col, row);
      // Under rule 0 the maze holds graded values: those from 1 to range_limit can be reached,
      // while 0, negative or larger ones cannot.
      if (button == vbLeftButton && v >= 1 && v <= range_limit && IsUnit(cur_unit)) {
        RailMoveActiveUnit(col, row);
        return true;
      }
    } else if (Rail_Movement_Rule == 1 && MazeAt(col, row) == 1 && IsUnit(cur_unit)) {
      // Under rule 1 the unit boards a train of the current side that is in rail mode, and the
      // train becomes the active unit.
      const int16_t train = FirstInChain(ground_stack(col, row), [](int u) {
        return F(u, UnitField::clss) == kTrain && F(u, UnitField::move_mode) == kRailMoveMode &&
               F(u, UnitField::side) == current_side;
      });
      if (train != 0) {
        LoadUnitAboardTransport(train, cur_unit);
        cur_unit = train;
        RedrawBuffers();
      }
    }
  }
  if (embark_choice_mode == -1) {
    if (button == vbRightButton) {
      show_range_buffer = 0;
      RedrawBuffers();
      ButtonStatus();
    } else if (Naval_Transport == 0) {
      if (MazeAt(col, row) == 1) ShowCodeNotWrittenAt(cur_unit, col, row);
    } else if (Naval_Transport == 1) {
      // The lambda captures the nation by value; 0 is used when no unit is active.
      const int nation = IsUnit(cur_unit) ? F(cur_unit, UnitField::nation) : 0;
      auto free_transport = [nation](int u, int clss) {
        return Allied(F(u, UnitField::nation), nation) && F(u, UnitField::clss) == clss &&
               F(u, UnitField::mounted_on) == 0 && F(u, UnitField::moved) == 0;
      };
      // Naval transports in the ground stack come first; the air stack is searched only when none
      // is free there. Free means allied, not mounted on anything and not yet moved.
      int16_t transport = FirstInChain(ground_stack(col, row), [&](int u) { return free_transport(u, kNavalTransport); });
      if (transport == 0)
        transport = FirstInChain(air_stack(col, row), [&](int u) { return free_transport(u, kAirTransport); });
      // Embarking from here has no rules yet: the player is told so and nothing is embarked.
      if (transport != 0 && F(transport, UnitField::clss) == kNavalTransport) ShowCodeNotWrittenAt(cur_unit, col, row);
      else if (transport != 0) ShowCodeNotWritten(cur_unit, transport);
    }
    embark_choice_mode = 0;
    return true;
  }
  if (deployment_pending == -1) DeploymentClick(col, row);
  // Read after DeploymentClick has run. While deployment is pending the click is used up, even if
  // it changed nothing.
  return deployment_pending != 0;
}

// The supply rule decides the result: 2 and 3 mark an existing city or port, and 4 creates a depot
// unit on a hex whose control layer 0 is not 0. Under other rules nothing is placed.
void MainMapWindow::PlaceSupplySource(int16_t col, int16_t row) {
  if (!OnMap(col, row)) return;
  if (Supply_Rules == 2 || Supply_Rules == 3) {
    const int terrain = terrain_map(col, row, 0);
    if (terrain == kCity || terrain == kPort) control_map.Cell(col, row, 1) = kPrimaryObjective;
  } else if (Supply_Rules == 4 && control_map(col, row, 0) != 0) {
    // The depot is made from the scratch record, which must name its equipment, side and nation.
    unit_table(0, UnitField::uRec) = generic_depot;
    unit_table(0, UnitField::side) = current_side;
    unit_table(0, UnitField::nation) = current_nation;
    CreateUnitFromCopy(0, generic_depot, 0, col, row, 1);
  }
}

void MainMapWindow::LayRailroadHexside(int16_t col, int16_t row) {
  const int16_t u = cur_unit;
  // A refused unit leaves the selection and the map as they were.
  if (!IsUnit(u) || F(u, UnitField::strength) <= 0 || F(u, UnitField::side) != current_side) return;
  const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
  int16_t direction = 0;
  GetHexDirection(ux, uy, col, row, direction);
  if (OnMap(ux, uy)) {
    // The hex passes to the unit's nation even when no link is laid below.
    control_map.Cell(ux, uy, 0) = static_cast<uint8_t>(F(u, UnitField::nation));
    // The engineers' own hex gives no direction: layer 0 is the hex's terrain, not a link.
    if (direction >= 1 && direction <= 6 && terrain_map(ux, uy, direction) == 0) {
      terrain_map.Cell(ux, uy, direction) = kRailLink;
      // A rail step needs the link on both sides of the hexside.
      int16_t nx = ux, ny = uy;
      // Moves nx and ny on to the adjacent hex, so the lines after it work on the far side of the
      // hexside.
      StepToNeighbourHex(nx, ny, direction);
      const int16_t back = OppositeDirection(direction);
      // The far side is written only where it is still 0, so a value already there is kept.
      if (OnMap(nx, ny) && terrain_map(nx, ny, back) == 0) terrain_map.Cell(nx, ny, back) = kRailLink;
      // Laying a link uses up both the unit's move and its fire; when none is laid these stay
      // unchanged.
      F(u, UnitField::moved) = 1;
      F(u, UnitField::fired) = 1;
    }
  }
  cur_unit = 0;
  show_range_buffer = 0;
  RedrawBuffers();
}

// Saves the unit's position and counters before the move, since RailMoveUnitToHex may change them
// and undo needs the old values. The caller must have checked that cur_unit is a unit.
void MainMapWindow::RailMoveActiveUnit(int16_t col, int16_t row) {
  const int16_t u = cur_unit;
  undo_unit = u;
  // The caller has just cleared the mode; it is set again for the duration of the move and cleared
  // straight after it.
  rail_move_mode = -1;
  undo_x = F(u, UnitField::mapx);
  undo_y = F(u, UnitField::mapy);
  undo_fired = F(u, UnitField::fired);
  undo_entrenchment = F(u, UnitField::entrenchment);
  undo_moves_used = F(u, UnitField::moves_used);
  undo_fuel = F(u, UnitField::fuel);
  // Guards the per-nation table against an index outside its bounds; for such a nation no rail
  // move is counted.
  const bool nation_known = current_nation >= 0 && current_nation <= NationRecord.rail_moves_used.Upper();
  undo_rail_moves = nation_known ? NationRecord.rail_moves_used(current_nation) : int16_t{0};
  click_x = col;
  click_y = row;
  PlaySoundFile(GamePath("\\sounds\\1218.wav"), 0);
  RailMoveUnitToHex(u, col, row);
  rail_move_mode = 0;
  RedrawBuffers();
  // Counted after undo_rail_moves was saved, so a count of 3 is kept as 3 for undo while the table
  // goes to 4.
  if (nation_known) ++NationRecord.rail_moves_used(current_nation);
  ButtonStatus();
}

// Works as a toggle on cur_unit: with nothing held, a click lifts a unit, and with a unit held, a
// click sets it down. Hexes whose maze value is not above 0 change no unit.
void MainMapWindow::DeploymentClick(int16_t col, int16_t row) {
  if (MazeAt(col, row) > 0) {
    if (cur_unit < 1) {
      // Lift a core unit off the map: it waits again, off its hex, for the next click or "Finished".
      const int16_t g = ground_stack(col, row), a = air_stack(col, row);
      // When just one stack is occupied, its layer is chosen. When both are, the layer set earlier
      // decides which unit is lifted.
      if (a == 0 && g > 0) cur_layer_air = 0;
      if (g == 0 && a > 0) cur_layer_air = -1;
      if (cur_layer_air == -1) {
        if (IsUnit(a) && F(a, UnitField::core) == 1) {
          cur_unit = a;
          // The unit must leave its hex chain here, because setting it down goes through
          // PlaceUnitInHex again.
          UnlinkUnitFromHex(a);
          F(a, UnitField::EnterTurn) = -1;
          F(a, UnitField::status) = kWaiting;
          Form6->SetVbar(a);
        }
      } else if (IsUnit(g) && F(g, UnitField::core) == 1) {
        cur_unit = g;
        UnlinkUnitFromHex(g);
        F(g, UnitField::status) = kWaiting;
        Form6->Blit2();
      }
    } else if (IsUnit(cur_unit)) {
      const int16_t u = cur_unit;
      const int layer = F(u, UnitField::surface_or_air);
      // A side's deployment area may take in the sea round its coast, for its ships: a land unit held
      // over it (or a ship over land) stays held, as it could never move off the hex.
      if (layer == 0 && TerrainTakesUnit(u, col, row)) {
        PlaceUnitInHex(col, row, u);
        cur_unit = 0;
        F(u, UnitField::EnterTurn) = 0;
        F(u, UnitField::spotted) = 1;
        MarkSeen(0, col, row);
      } else if (layer == 1 && air_stack(col, row) == 0) {
        PlaceUnitInHex(col, row, u);
        cur_unit = 0;
        F(u, UnitField::EnterTurn) = 0;
      }
    }
    MarkSeen(1, col, row);
    // Print_hex draws to the surface that draw_dc points at, so this must come first.
    draw_dc = &range_buffer_dc;
    Print_hex(col, row, 1);
    BlitPic1();
    Form6->Blit2();
  }
  Form6->Show();
  // Follows the unit now held, or becomes 0 after one was set down.
  undo_unit = cur_unit;
}
