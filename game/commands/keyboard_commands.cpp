// The main map window's keyboard commands: one handler for every key of the game (other windows pass
// their keys on to it), the brigade merge, the supply view, the class filter, and quitting the game.

#include "game/commands/keyboard_commands.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/organization_window.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/debug_switches.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/game_options_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/data/options_file.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/human_move.h"
#include "game/movement/move_state.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/movement/rail_movement.h"
#include "game/turns/turn_banner.h"
#include "game/turns/turn_cycle.h"
#include "platform/forms/application.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

int16_t kamikaze_mode = 0;
int16_t quit_requested = 0;

namespace {

// Letter keys come by their capital letter; the function keys run from F1.
constexpr int KeyF(int n) { return vbKeyF1 + n - 1; }
// The shift states the key table tells apart: none, and Shift alone.
constexpr int kNoShift = 0;
// The unit filter of the core units, and of the air units that the key A shows.
constexpr int16_t kCoreFilter = 100;
constexpr int16_t kAirFilter = 400;
// Values of the words the keys set.
constexpr int16_t kDebugMessages = 13;
constexpr int16_t kDebugWindowOpen = 11;
constexpr int16_t kSkipOrder = 13;
constexpr int16_t kFinished = 9;
constexpr int16_t kCombineState = 12;
constexpr int16_t kObjectivesKind = 1;
// A key pressed while the computer moves ends a wait that set this answer.
constexpr int16_t kWaitingForKey = 13;
// The unit classes the supply view shows, and the ground a depot's reach is flooded over.
constexpr int kDepotClass = 18;
constexpr int kProductionClass = 19;
constexpr int16_t kDepotViewFuel = 24;
constexpr int16_t kDepotViewMoveMode = MoveMode::wheeled;
constexpr int16_t kDepotMoveMode = MoveMode::leg;
constexpr int16_t kRailNetworkRadius = 48;
// A brigade is three battalions of five factors.
constexpr int16_t kBattalionStrength = 5;
constexpr int16_t kBrigadeStrength = 15;

int16_t& F(int u, int field) { return unit_table(u, field); }

}  // namespace

// ---- Rules ----------------------------------------------------------------------------------------------

void ClearRailMoveMode() { rail_move_mode = 0; }

bool IsCombinePartner(int16_t a, int16_t b) {
  if (!IsUnit(a) || !IsUnit(b) || a == b) return false;
  if (F(a, UnitField::strength) <= 0 || F(b, UnitField::strength) <= 0) return false;
  if (F(a, UnitField::clss) != F(b, UnitField::clss) || F(a, UnitField::nation) != F(b, UnitField::nation) ||
      F(a, UnitField::trans1) != F(b, UnitField::trans1) || F(a, UnitField::full_strength) != kBattalionStrength ||
      F(b, UnitField::full_strength) != kBattalionStrength)
    return false;
  const int x = F(a, UnitField::mapx), y = F(a, UnitField::mapy);
  if (F(a, UnitField::status) < 0 || F(b, UnitField::status) < 0 || x < 0 || y < 0 || x > ground_stack.Upper(1) ||
      y > ground_stack.Upper(2))
    return false;
  // b must still be linked into a's hex, not only carry its coordinates.
  return AnyUnitInChain(ground_stack(x, y), [b](int u) { return u == b; });
}

int16_t MergedExperience(int16_t a, int16_t b) {
  const double sa = F(a, UnitField::strength), sb = F(b, UnitField::strength);
  if (sa + sb <= 0) return F(a, UnitField::exp);
  const double mean = (F(a, UnitField::exp) * sa + F(b, UnitField::exp) * sb) / (sa + sb);
  return ClampToInt16(RoundHalfEven(mean));
}

std::string BrigadeMergeQuestion(int16_t a, int16_t b) {
  return "Do you want to combine unit # " + Str(a) + "\r" + " and unit # " + Str(b) + "?" + "\r" +
         "New unit strength = " + Str(F(a, UnitField::strength) + F(b, UnitField::strength)) + "\r" +
         "new Unit Exp = " + Str(MergedExperience(a, b));
}

void MergeBrigade(int16_t a, int16_t b) {
  const int16_t experience = MergedExperience(a, b);
  F(a, UnitField::exp) = experience;
  F(a, UnitField::full_strength) = kBrigadeStrength;
  F(a, UnitField::strength) = ClampToInt16(F(a, UnitField::strength) + F(b, UnitField::strength));
  // b joins a: it leaves its hex and play without counting as a loss.
  UnlinkUnitFromHex(b);
  F(b, UnitField::strength) = 0;
  F(a, UnitField::moved) = 1;
  CountUnitsPerSide();
}

int16_t NextClassFilter(int16_t filter, int16_t unit) {
  if (filter < kClassFilterBase || filter > kClassFilterBase + 99)
    return static_cast<int16_t>(kClassFilterBase + (IsUnit(unit) ? F(unit, UnitField::clss) : 0));
  if (filter >= kClassFilterBase + last_class_index) return kClassFilterBase;
  return static_cast<int16_t>(filter + 1);
}

std::string ReadSupplyGrid(const std::string& path) {
  if (!FileExists(path)) return path + " not found.\rThe supply grid is written when a saved game is loaded.";
  const size_t hexes = static_cast<size_t>(std::max(map_max_x + 1, 0)) * static_cast<size_t>(std::max(map_max_y + 1, 0));
  std::string bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const std::exception& error) {
    return error.what();
  }
  if (bytes.size() != hexes * sizeof(int16_t))
    return path + " is not a supply grid of this map: it holds " + PlainNumber(static_cast<long long>(bytes.size())) +
           " bytes, and the map's grid takes " + PlainNumber(static_cast<long long>(hexes * sizeof(int16_t))) + ".";
  StartRouteField(MazeKind::none);
  // Column fastest, as the grid is kept in memory.
  std::memcpy(maze.data(), bytes.data(), bytes.size());
  return "";
}

// ---- The key handler ------------------------------------------------------------------------------------

void MainMapWindow::Form_KeyDown(int& keycode, int shift) {
  // A key that arrives while a route solver lets the window repaint would start a move on its half-built field.
  if (RouteSolverRunning()) return;
  const int key = keycode;
  if (key == 'K' && shift == vbShiftMask) {
    kamikaze_mode = static_cast<int16_t>(~kamikaze_mode);
    const std::string text = kamikaze_mode != 0 ? "Kamikaze Mode ON" : "kamikaze Mode OFF";
    Label3->SetCaption(text);
    Label10->SetCaption(text);
    command_state = 0;
    ShowGameMessage(text);
  }
  keycode = 0;
  if (current_side < 1) return;
  if (computer_busy == 0) {
    RunKeyCommand(key, shift);
    // A quit chosen while the computer moved, during a command that has now returned.
    if (quit_requested != 0 && Form1.Loaded() && computer_busy == 0 && !TurnLoopRunning()) Form1->QuitGame();
    return;
  }
  if (computer_busy != -1) return;
  if (dialog_answer == kWaitingForKey) dialog_answer = 0;
  if (key != vbKeyEscape && key != 'Q') return;
  // No gives the player the AI options, to take control back.
  if (!AskToQuit()) Form2->Show(vbModal);
}

void MainMapWindow::QuitGame() {
  quit_requested = 0;
  Form18.Unload();
  Unload();
  Form4->Show();
  EndProgram();
}

bool MainMapWindow::AskToQuit() {
  if (MsgBox("Do you want to Quit the game ?", vbYesNo) != vbYes) return false;
  // The computer's turn, the turn loop and a route solver work on the game tables: they stop at their
  // next step, and the game is left once they have returned.
  if (computer_busy != 0 || TurnLoopRunning() || RouteSolverRunning()) quit_requested = -1;
  else QuitGame();
  return true;
}

void MainMapWindow::RunKeyCommand(int key, int shift) {
  switch (key) {
    case vbKeyEscape:
    case 'Q':
      AskToQuit();
      break;
    case vbKeySpace: {
      if (rail_move_mode == -1) ClearRailMoveMode();
      if (IsUnit(cur_unit) && F(cur_unit, UnitField::order) == 0) F(cur_unit, UnitField::order) = kSkipOrder;
      int16_t step = 1;
      NextUnit(step);
      break;
    }
    case vbKeyLeft: StepScrollBar(*HScroll1, -1); break;
    case vbKeyUp: StepScrollBar(*VScroll1, -1); break;
    case vbKeyRight: StepScrollBar(*HScroll1, 1); break;
    case vbKeyDown: StepScrollBar(*VScroll1, 1); break;
    case KeyF(1): ZoomOpt->Show(vbModeless); break;
    case KeyF(2): Form14->Show(vbModal); break;
    case KeyF(3):
      if (debug_mode != 0) {
        debug_mode = 0;
        MsgBox("Debug Mode OFF");
      } else {
        debug_mode = kDebugMessages;
        MsgBox("Debug Mode ON");
      }
      break;
    case KeyF(4):
      dialog_kind = kObjectivesKind;
      Form17->Show(vbModeless);
      break;
    case KeyF(5): AutoSaveGame(); break;
    case KeyF(6): Form25->Show(vbModeless); break;
    case KeyF(12):
      debug_mode = kDebugWindowOpen;
      Form11.Window();
      break;
    case 'A':
      AirGroundMode();
      strategic_view_open = -1;
      display_filter = cur_layer_air == -1 ? kAirFilter : 0;
      Form18->Show(vbModeless);
      ZoomMap();
      Form18->Blit18();
      break;
    case 'B':
      if (shift == kNoShift) {
        int16_t step = -1;
        NextUnit(step);
      } else if (shift == vbShiftMask) {
        if (MsgBox("Break unit down into battalions ?", vbYesNo) == vbYes) MsgBox("Have not coded yet. Please report it.");
      }
      break;
    case 'C':
      if (shift == kNoShift) display_filter = display_filter == kCoreFilter ? 0 : kCoreFilter;
      else if (shift == vbShiftMask && command_state == kCombineState) BrigadeMerge();
      break;
    case 'D':
      if (Supply_Rules == 4 && !IsUnit(cur_unit)) {
        map_click_mode = 1;
        NewUnitPlacementHexes();
      }
      break;
    case 'E':
      EndButton();
      // After the last turn the command leads back to the start window.
      if (Loaded() && return_to_start != 0) LeaveForStartWindow();
      break;
    case 'F':
      if (IsUnit(cur_unit)) F(cur_unit, UnitField::moved) = kFinished;
      break;
    case 'G':
      HighlightCommandChain();
      if (strategic_view_open == -1) {
        const int16_t kept = display_filter;
        ZoomOpt->ShowDiv();
        display_filter = kept;
      }
      break;
    case 'L':
      show_los_blocking = static_cast<int16_t>(~show_los_blocking);
      MsgBox(std::string("Show LOS Blocking Terrain = ") + (show_los_blocking != 0 ? "True" : "False"));
      break;
    case 'M':
      if (!IsUnit(cur_unit)) break;
      MountActiveUnit();
      if (F(cur_unit, UnitField::moved) == 0) PickUpStuff();
      RedrawBuffers();
      break;
    case 'N': {
      if (rail_move_mode == -1) ClearRailMoveMode();
      int16_t step = 1;
      NextUnit(step);
      break;
    }
    case 'P': PurchaseNewUnit(); break;
    case 'R': ZoomOpt->ShowRoads(); break;
    case 'S':
      if (Supply_Rules >= 2 && Supply_Rules <= 5) SupplyDisplay();
      break;
    case 'T':
      StartTimer();
      AutoMoveActiveUnit();
      if (Loaded()) HaltTimer();
      break;
    case 'U': ClassFilterKey(); break;
    case 'W':
      if (Weather_Rules == 1) RainView();
      break;
    case 'X':
      HandleKeyStub();
      ShowSupplyPhaseBanner();
      break;
    case 'Z': ToggleStrategicView(); break;
    default: break;
  }
}

void MainMapWindow::BrigadeMerge() {
  const int16_t a = cur_unit, b = combine_partner;
  // The partner found at pick-up may have moved, fallen or merged since: only a live like battalion
  // still in the hex can join.
  if (!IsCombinePartner(a, b)) {
    command_state = 0;
    ShowGameMessage("No battalion left here to combine with.");
    return;
  }
  message_text = BrigadeMergeQuestion(a, b);
  dialog_kind = 0;
  dialog_answer = 0;
  Form13->Show(vbModal);
  if (!Loaded() || dialog_answer != 1) return;
  MergeBrigade(a, b);
  dialog_kind = 0;
  command_state = 0;
  ShowHexOnMaps(F(a, UnitField::mapx), F(a, UnitField::mapy));
  ShowGameMessage("New Brigade Formed");
  command_state = 0;
}

void MainMapWindow::SupplyDisplay() {
  const int16_t kept_unit = cur_unit, kept_nation = current_nation;
  if (Supply_Rules == 4) {
    const int16_t u = cur_unit;
    if (IsUnit(u) && F(u, UnitField::clss) == kDepotClass) {
      // A depot does not move: its reach by terrain is shown as if it were a lorry with a full tank.
      const int16_t fuel = F(u, UnitField::fuel);
      F(u, UnitField::fuel) = kDepotViewFuel;
      F(u, UnitField::move_mode) = kDepotViewMoveMode;
      F(u, UnitField::move_rate) = kDepotViewFuel;
      ShowTerrainReach();
      show_range_buffer = -1;
      range_limit = depot_fuel_max;
      RedrawBuffers();
      F(u, UnitField::fuel) = fuel;
      F(u, UnitField::move_mode) = kDepotMoveMode;
      F(u, UnitField::move_rate) = 0;
    } else if (IsUnit(u) && F(u, UnitField::clss) == kProductionClass) {
      FloodRailNetwork(F(u, UnitField::mapx), F(u, UnitField::mapy), kRailNetworkRadius);
      range_limit = kRailNetworkRadius;
      show_range_buffer = -1;
      RedrawBuffers();
    }
  } else {
    cur_unit = 0;
    const std::string fault = ReadSupplyGrid(GamePath("\\ai\\supply.map"));
    if (fault.empty()) {
      show_range_buffer = -1;
      range_limit = depot_fuel_max;
      RedrawBuffers();
    } else {
      MsgBox(fault);
    }
  }
  cur_unit = kept_unit;
  current_nation = kept_nation;
}

void MainMapWindow::ClassFilterKey() {
  display_filter = NextClassFilter(display_filter, cur_unit);
  Label3->SetCaption("Displaying Unit Class " + Str(display_filter - kClassFilterBase));
  strategic_view_open = -1;
  Form18->Show(vbModeless);
  ZoomMap();
  Form18->Blit18();
}
