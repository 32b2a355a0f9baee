// The button bar's commands: the release of a button runs its command, and afterwards the bar is
// refreshed, or the game goes back to the start window once it is over. The commands told nowhere else
// are here: terrain only, the attack and defend orders and the fire-mission call.

#include <string>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/pending_modes.h"
#include "game/commands/unit_info_window.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/save_window.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/casualties_window.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/review_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/movement/rail_movement.h"
#include "game/purchase/unit_detach.h"
#include "game/turns/turn_cycle.h"
#include "platform/forms/constants.h"

namespace {

// The commands of the 38 buttons, by their design captions.
enum Button : int {
  kHelp = 0, kUndo = 1, kMount = 2, kEmbark = 3, kUpgrade = 4, kAirGround = 5, kTerrain = 6, kDisband = 7,
  kName = 8, kEliteReplacements = 9, kSupply = 10, kReplacements = 11, kSave = 12, kNext = 13, kRecon = 14,
  kInfo = 15, kStrategicMap = 16, kReview = 17, kLosses = 18, kDeploy = 19, kPurchase = 20, kEndTurn = 25,
  kExit = 26, kHex = 27, kAiOptions = 28, kAttack = 29, kDefend = 30, kRail = 31, kPrevious = 32, kDetach = 33,
  kCombineButton = 34, kReverse = 35, kFacing = 36, kFireMission = 37,
};

// Orders the buttons give.
constexpr int16_t kDefendOrder = 11;
constexpr int16_t kAttackOrder = 12;
// Dialog kinds and command states the buttons set.
constexpr int16_t kHelpKind = 13;
constexpr int16_t kExitKind = 1;
constexpr int16_t kAiOptionsKind = 1;
constexpr int16_t kChooseBatteryState = 413;
constexpr int16_t kLeaderClass = 20;
// The strategic map button sends the key Z.
constexpr int kStrategicViewKey = 'Z';

int16_t& F(int u, int field) { return unit_table(u, field); }

bool Usable(int index) {
  return index >= 0 && index <= button_enabled.Upper() && button_enabled(index) == -1;
}

// A unit's hex as the standing orders keep it: on a world map, in world coordinates.
void SetOrderHex(int u) {
  int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (scenario_type == 2) {
    x += sector_col * sector_width;
    y += sector_row * sector_height;
  }
  F(u, UnitField::order_x) = static_cast<int16_t>(x);
  F(u, UnitField::order_y) = static_cast<int16_t>(y);
}

}  // namespace

void GiveDefendOrder(int16_t u) {
  if (!IsUnit(u)) return;
  F(u, UnitField::order) = kDefendOrder;
  SetOrderHex(u);
  // A single-man leader passes the order down two levels.
  if (F(u, UnitField::strength) != 1 || F(u, UnitField::command_level) < 1) return;
  for (int v = 1; v <= unit_count; ++v) {
    if (F(v, UnitField::cmdr) != u || F(v, UnitField::clss) == kLeaderClass) continue;
    F(v, UnitField::order) = kDefendOrder;
    SetOrderHex(v);
    if (F(v, UnitField::command_level) <= 0) continue;
    for (int w = 1; w <= unit_count; ++w) {
      if (F(w, UnitField::cmdr) != v) continue;
      F(w, UnitField::order) = kDefendOrder;
      SetOrderHex(w);
    }
  }
}

void MainMapWindow::label5_MouseUp(int index, int, int, float, float) {
  if (current_side < 1 || computer_busy != 0 || RouteSolverRunning()) return;
  if (Usable(index)) {
    if (index == kHelp) DrawButtonPicture(index, help_button_dc, 0, 0);
    else DrawButtonPicture(index, buttons_dc, 0, (index - 1) * kButtonHeight);
    Refresh();
    RunButtonCommand(index);
  }
  if (!Loaded()) return;
  // A quit chosen while the computer moved, during a command that has now returned.
  if (quit_requested != 0 && computer_busy == 0 && !TurnLoopRunning()) {
    QuitGame();
    return;
  }
  if (turn > last_turn + 1) return_to_start = -1;
  if (return_to_start == 0) ButtonStatus();
  else LeaveForStartWindow();
}

void MainMapWindow::RunButtonCommand(int index) {
  switch (index) {
    case kHelp:
      dialog_kind = kHelpKind;
      Form19->Show(vbModeless);
      break;
    case kUndo: UndoMove(); break;
    case kMount:
      MountActiveUnit();
      PickUpStuff();
      // As the M key: the hex shows the rider on its mount, or the units let down, at once (a unit that
      // has moved is not picked up again, which would have drawn it).
      RedrawBuffers();
      break;
    case kEmbark: EmbarkDisembark(); break;
    case kUpgrade: UpgradeUnit(); break;
    case kAirGround: AirGroundMode(); break;
    case kTerrain:
      terrain_only = static_cast<int16_t>(terrain_only + 1 > 1 ? 0 : terrain_only + 1);
      Label5[kTerrain]->SetToolTipText(terrain_only == 0 ? "Show Terrain" : "Show Terrain and Units");
      RedrawBuffers();
      break;
    case kDisband: DisbandUnit(); break;
    case kName: RenameUnit(); break;
    case kEliteReplacements: EReplacements(); break;
    case kSupply: SupplyUnit(1); break;
    case kReplacements: Replacements(); break;
    case kSave:
      dialog_kind = 0;
      Form8->Show(vbModal);
      if (!Loaded()) return;
      Show();
      Picture1->SetFocus();
      break;
    case kNext:
    case kPrevious: {
      int16_t step = index == kNext ? 1 : -1;
      NextUnit(step);
      break;
    }
    case kRecon: show_hex_names = static_cast<int16_t>(~show_hex_names); break;
    case kInfo:
      unit_info_shown = static_cast<int16_t>(~unit_info_shown);
      Label9->SetVisible(unit_info_shown != 0);
      if (unit_info_shown == 0) Form7.Unload();
      break;
    case kStrategicMap: {
      int key = kStrategicViewKey;
      Form_KeyDown(key, 0);
      break;
    }
    case kReview:
      dialog_kind = 0;
      review->Show(vbModeless);
      break;
    case kLosses: ShowCasualties(); break;
    case kDeploy: {
      cur_unit = 0;
      deployment_pending = -1;
      int16_t side = current_side, core = -1;
      Form6->deploy(side, core);
      break;
    }
    case kPurchase: PurchaseNewUnit(); break;
    case kEndTurn: EndButton(); break;
    case kExit: ExitButton(); break;
    case kHex: ToggleHexOutlines(); break;
    case kAiOptions:
      dialog_kind = kAiOptionsKind;
      AIoptions();
      dialog_kind = 0;
      break;
    case kAttack:
      picking_attack_target = -1;
      if (IsUnit(cur_unit)) F(cur_unit, UnitField::order) = kAttackOrder;
      Form12->Label2->SetCaption("Click target hex.");
      Form12->Show(vbModeless);
      break;
    case kDefend: DefendOrder(); break;
    case kRail: ShowRailMoveRange(); break;
    case kDetach:
      Detach(0, cur_unit);
      show_range_buffer = 0;
      RedrawBuffers();
      PickUpStuff();
      break;
    case kCombineButton: Combine(); break;
    case kReverse:
      reverse_move = 1;
      PickUpStuff();
      break;
    case kFacing: Set_Facing(); break;
    case kFireMission: FireMissionCall(); break;
    default: break;  // the e-mail buttons have no command
  }
}

void MainMapWindow::DefendOrder() { GiveDefendOrder(cur_unit); }

void MainMapWindow::FireMissionCall() {
  message_text = "Select Battery to Contact";
  dialog_kind = kFireMissionKind;
  command_state = kChooseBatteryState;
  MarkSupportingArtillery();
  Form13.Unload();
  Form13->Show(vbModal);
}

void MainMapWindow::ExitButton() {
  dialog_kind = kExitKind;
  Form8->Show(vbModal);
}

void MainMapWindow::ShowCasualties() { Form3->Show(vbModal); }

void MainMapWindow::LeaveForStartWindow() {
  Form18.Unload();
  Unload();
  Form4->Show();
}
