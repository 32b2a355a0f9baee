// The mouse over the stack panel: a click on a slot fires the active unit at an enemy shown there,
// chooses a fire mission's battery, lets infantry ride a tank (Shift) or makes an own unit the active
// one; the pointer over a slot describes its unit and, over an enemy in reach, shows the fire estimate.
// A click on the Combat Info label cancels the active unit's fire mission.

#include "game/commands/stack_panel_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/map_clicks.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/pending_modes.h"
#include "game/commands/stack_panel.h"
#include "game/computer/ai_phase.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "platform/forms/constants.h"

namespace {

constexpr int kInfantry = 0;
constexpr int kTank = 1;
constexpr int kRecon = 2;
constexpr int kArtillery = 4;
constexpr int kSelfPropelledGun = 6;
constexpr int kTacticalBomber = 9;
constexpr int kCannotFire = 255;
constexpr int kChooseBatteryState = 413;

int16_t F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
// Checks the table's dimensions and bounds before it reads layer 1, so a hex off the map or beyond
// the table counts as unseen instead of being an index error.
bool Seen(int x, int y) {
  return recon_map.Dimensions() == 3 && OnMap(x, y) && x <= recon_map.Upper(2) && y <= recon_map.Upper(3) &&
         recon_map(1, x, y) == 1;
}
// Classes outside the table give kCannotFire as well, so a caller's one comparison with that value
// covers both a forbidden pairing and a bad class.
int ClassRange(int firer_class, int target_class) {
  return class_ranges.Dimensions() == 2 && firer_class >= 0 && target_class >= 0 && firer_class <= class_ranges.Upper(1) &&
                 target_class <= class_ranges.Upper(2)
             ? class_ranges(firer_class, target_class)
             : kCannotFire;
}

// The n-th unit (from 1) of a chain, 0 when the chain is shorter.
int16_t NthInChain(int head, int n) {
  int16_t found = 0;
  int i = 0;
  // Returning false lets the walk go on; with n = 2 the first unit is passed over and the second
  // is kept.
  AnyUnitInChain(head, [&](int u) {
    if (++i != n) return false;
    found = static_cast<int16_t>(u);
    return true;
  });
  return found;
}

int ChainLength(int head) {
  int n = 0;
  AnyUnitInChain(head, [&](int) {
    ++n;
    return false;
  });
  return n;
}

}  // namespace

// Slots are counted from 1: with a width of 40, x = 85 gives 85 / 40 = 2, so slot 3. The width
// depends on y, so the same x can mean different slots in the two bands. A width of 0 or less
// returns 0 before the division.
int16_t StackSlotAt(float x, float y) {
  const int px = static_cast<int>(std::lround(x));
  const int width = y <= static_cast<float>(hex_height) ? hex_width : stack_slot_width;
  if (px < 0 || width <= 0) return 0;
  return static_cast<int16_t>(px / width + 1);
}

int16_t StackSlotUnit(int16_t slot) {
  // Element 0 is the count, so slot 0 must never be read as a unit.
  if (slot < 1 || stack_slot_units.Dimensions() != 1 || stack_slot_units.Upper() < 0) return 0;
  if (slot > stack_slot_units(0) || slot > stack_slot_units.Upper()) return 0;
  const int16_t u = stack_slot_units(slot);
  return IsUnit(u) ? u : int16_t{0};
}

int16_t StackChainUnit(int16_t x, int16_t y, int16_t slot) {
  if (!OnMap(x, y) || slot < 1) return 0;
  const int n = ChainLength(ground_stack(x, y));
  // Slots past the ground chain go on into the air chain: with 3 ground units, slot 5 is the 2nd
  // aircraft.
  return slot <= n ? NthInChain(ground_stack(x, y), slot) : NthInChain(air_stack(x, y), slot - n);
}

bool PanelFireInReach(int16_t firer, int16_t target) {
  if (!IsUnit(firer) || !IsUnit(target)) return false;
  // Range and sight are judged from the target's own hex, not from the hex the panel last showed.
  const int16_t tx = F(target, UnitField::mapx), ty = F(target, UnitField::mapy);
  if (!Seen(tx, ty) || F(target, UnitField::spotted) < 0) return false;
  const int dist = HexDistance(F(firer, UnitField::mapx), F(firer, UnitField::mapy), tx, ty);
  return dist <= ClickFireRange(firer, target);
}

void MainMapWindow::Picture4_MouseDown(int button, int shift, float x, float y) {
  (void)button;
  const int16_t u = StackSlotUnit(StackSlotAt(x, y));
  if (u == 0) return;
  // An enemy slot ends the click here whether or not a shot was fired, so an enemy never becomes
  // cur_unit.
  if (F(u, UnitField::side) != current_side) {
    const int16_t active = cur_unit;
    if (IsUnit(active) && F(active, UnitField::fired) == 0 && F(active, UnitField::ammo) > 0 &&
        ClassRange(F(active, UnitField::clss), F(u, UnitField::clss)) != kCannotFire && PanelFireInReach(active, u)) {
      // ResolveFire writes results back into its arguments, as the estimate in Picture4_MouseMove
      // relies on, so it gets copies and the unit indices stay intact.
      int16_t firer = active, target = u, mode = FireMode::ordered;
      ResolveFire(firer, target, mode);
      if (!Loaded()) return;
      Show_Stack(stack_hex_x, stack_hex_y);
    }
    return;
  }
  // Any other own unit cancels the choice, and the click then goes on to select that unit as
  // usual.
  if (command_state == kChooseBatteryState) {
    const int clss = F(u, UnitField::clss);
    if ((clss == kArtillery || clss == kSelfPropelledGun) && F(u, UnitField::morale_state) == 0) {
      ChooseBattery(u, false);
      return;
    }
    CmbtInfoLabel->SetCaption("Cancelled");
  }
  // The comparison is exact, so Shift together with another modifier does not mount. The vehicle
  // must have its trans1 place empty.
  if (shift == vbShiftMask && IsUnit(cur_unit) && F(cur_unit, UnitField::clss) == kInfantry &&
      (F(u, UnitField::clss) == kTank || F(u, UnitField::clss) == kRecon) && F(u, UnitField::trans1) == 0) {
    // Kept before the modal dialog, so the unit the question was about is the one that mounts.
    const int16_t rider = cur_unit;
    dialog_kind = kYesNoQuestionKind;
    message_text = "Mount / Attach to this vehicle ?";
    Form13->Show(vbModal);
    if (!Loaded()) return;
    if (dialog_answer == 1) {
      // The rider leaves the hex's chain and is then held by the vehicle's trans1. Its negative
      // status also makes UnitPassesFilter pass over it in cycling.
      unit_table(rider, UnitField::status) = -1;
      UnlinkUnitFromHex(rider);
      unit_table(u, UnitField::trans1) = rider;
    }
  }
  // The clicked vehicle becomes the active unit whatever the answer was.
  cur_unit = u;
  if (F(u, UnitField::moved) == 0) {
    PickUpStuff();
  } else {
    int16_t shown = u;
    ShowActiveUnitLabel(shown);
    Show_Stack(F(u, UnitField::mapx), F(u, UnitField::mapy));
    uCmbtInfoLabel();
    Show_Passengers(u);
  }
  ButtonStatus();
}

void MainMapWindow::Picture4_MouseMove(int button, int shift, float x, float y) {
  (void)button, (void)shift;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  stack_hex_x = static_cast<int16_t>(std::clamp<int>(stack_hex_x, 0, std::max<int>(map_max_x, 0)));
  stack_hex_y = static_cast<int16_t>(std::clamp<int>(stack_hex_y, 0, std::max<int>(map_max_y, 0)));
  // Set back first, so a crosshair from an earlier move does not stay when one of the returns
  // below is taken.
  Picture4->SetMousePointer(vbArrow);
  // The slot, the hex's chains and the unit are checked before anything is shown.
  const int16_t slot = StackSlotAt(x, y);
  if (StackSlotUnit(slot) == 0) return;
  // The unit comes from the hex's present chains, while a click takes it from the list the panel
  // was drawn with.
  int16_t u = StackChainUnit(stack_hex_x, stack_hex_y, slot);
  if (!IsUnit(u)) return;

  if (unit_info_shown == -1) ShowUnitInfoWindow(u);
  bltMedals(u);
  uLabel4(u);
  // The pointer sends many moves over one slot; the passengers are redrawn only when the unit
  // changes, so hover_unit is updated after this test.
  if (u != hover_unit) Show_Passengers(u);
  hover_unit = u;

  const int16_t active = cur_unit;
  if (ai_phase == kFireInProgressPhase || !IsUnit(active) || F(active, UnitField::fired) != 0) return;
  if (F(u, UnitField::side) == current_side || F(active, UnitField::ammo) < 1) return;
  if (TestUnitStrikeRange(active, u) < 1) return;
  // A tactical bomber gets no estimate against a unit in the air.
  if (F(active, UnitField::clss) == kTacticalBomber && F(u, UnitField::surface_or_air) != 0) return;
  const int dist = HexDistance(F(active, UnitField::mapx), F(active, UnitField::mapy), F(u, UnitField::mapx), F(u, UnitField::mapy));
  if (dist > F(active, UnitField::weapon_range)) return;
  Picture4->SetMousePointer(vbCrosshair);
  // In assess mode firer and target go in as unit indices and come back as the expected losses,
  // which the caption prints.
  int16_t firer = active, target = u, mode = FireMode::assess;
  ResolveFire(firer, target, mode);
  if (!Loaded()) return;
  Label2->SetCaption("Expected Losses:\rAttk:" + std::to_string(firer) + " Dfnd:" + std::to_string(target));
}

void MainMapWindow::CmbtInfoLabel_Click() {
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  const int clss = F(u, UnitField::clss), order = F(u, UnitField::order);
  // Artillery qualifies with any order, a self-propelled gun only with orders 40 to 49: 45 can be
  // cancelled, 50 is left alone.
  if (clss != kArtillery && !(clss == kSelfPropelledGun && order >= 40 && order <= 49)) return;
  unit_table(u, UnitField::order) = 0;
  message_text = " Fire Mission Cancelled";
  // Only the order is cleared; fired keeps its value, so cancelling does not give the shot back.
  if (F(u, UnitField::fired) > 0) message_text += "\rUnit has already fired this turn.\rCan not move until next turn.";
  CmbtInfoLabel->SetCaption(message_text);
}
