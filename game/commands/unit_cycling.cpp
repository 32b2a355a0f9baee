// Unit cycling: the next and previous commands, which walk through the units still to act (or those
// the unit filter names), centre the map on each and make it the active unit; and the air/ground layer
// toggle.

#include "game/commands/unit_cycling.h"

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/message_window.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"

namespace {

// Orders and classes the filters look at.
constexpr int kDefendOrder = 11;
constexpr int kAttackOrder = 12;
constexpr int kSkipOrder = 13;
constexpr int kDepotClass = 18;
constexpr int kProductionClass = 19;
constexpr int kLeaderClass = 20;
// Filters with steps of their own in the cycling.
constexpr int kLeaderFilter = 320;
constexpr int kDivisionFilter = 600;
// A key pressed while the computer moves ends the wait by changing this answer.
constexpr int16_t kWaitingForKey = 13;

int16_t F(int u, int field) { return unit_table(u, field); }

bool UsesFuel(int mode) { return mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1; }

// Minefields, demolitions, bridges and the other objects engineers build are not units to cycle.
bool IsEngineeringObject(int u) {
  const int equipment = F(u, UnitField::uRec);
  return equipment == generic_build1 || equipment == generic_build2 || equipment == generic_build3 ||
         equipment == generic_build4 || equipment == generic_id9;
}

// The next candidate after u cycling by step: units 1 to unit_count, wrapping at both ends.
int WrapUnit(int u) {
  if (u > unit_count) return 1;
  if (u < 1) return unit_count;
  return u;
}

// The first unit, from `start` on by `step`, that passes the filter; 0 when none of the unit_count
// candidates does.
int ScanUnits(int start, int step, int nation, bool second_pass, int division) {
  int candidate = WrapUnit(start);
  for (int k = 0; k < unit_count; ++k) {
    if (UnitPassesFilter(candidate, display_filter, nation, step, second_pass, division)) return candidate;
    candidate = WrapUnit(candidate + step);
  }
  return 0;
}

// The first unit, by index, of `nation` with strength above 0; 0 when none.
int FirstUnitOfNation(int nation) {
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::nation) == nation && F(u, UnitField::strength) > 0) return u;
  return 0;
}

// The commander of the first unit of `nation` that has one, is not destroyed and does not skip the turn.
int FirstDivision(int nation) {
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::nation) == nation && F(u, UnitField::cmdr) > 0 && F(u, UnitField::strength) > 0 &&
        F(u, UnitField::order) != kSkipOrder)
      return F(u, UnitField::cmdr);
  return 0;
}

// The first unit of `nation` still to act under a commander other than `division`; division := that
// commander. 0 when none.
int NextDivisionUnit(int nation, int& division) {
  for (int u = 1; u <= unit_count; ++u) {
    const int commander = F(u, UnitField::cmdr);
    if (F(u, UnitField::nation) == nation && commander >= 1 && commander != division && F(u, UnitField::strength) >= 1 &&
        F(u, UnitField::order) != kSkipOrder && F(u, UnitField::moved) == 0 && F(u, UnitField::fired) == 0) {
      division = commander;
      return u;
    }
  }
  return 0;
}

// On a world map: the first unit of `nation` waiting outside the loaded window that may still act.
int WaitingWorldUnit(int nation) {
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::nation) == nation && F(u, UnitField::full_strength) > 1 && F(u, UnitField::strength) > 0 &&
        F(u, UnitField::EnterTurn) <= turn && F(u, UnitField::moved) != 1 && F(u, UnitField::fired) != 1 &&
        F(u, UnitField::status) <= -2 && F(u, UnitField::order) <= 10)
      return u;
  return 0;
}

int SideOf(int nation) { return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : -1; }

// A nation of the side with a leader who may still act.
bool HasLeaderToAct(int nation) {
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::nation) == nation && F(u, UnitField::clss) == kLeaderClass && F(u, UnitField::order) == 0 &&
        F(u, UnitField::moved) == 0 && F(u, UnitField::strength) >= 1 && F(u, UnitField::status) >= 0 &&
        F(u, UnitField::EnterTurn) <= turn)
      return true;
  return false;
}

// The first nation after `from` (wrapping after the last) on the side to move; 0 when the search
// comes to `stop` first or finds none.
int NextNationOfSide(int from, int stop) {
  const int nations = std::min<int>(nation_count, NationRecord.side.Upper());
  for (int k = 1; k <= nations; ++k) {
    const int n = (std::max(from, 0) + k - 1) % nations + 1;
    if (n == stop) return 0;
    if (SideOf(n) == current_side) return n;
  }
  return 0;
}

// The first nation after `from` (wrapping) on the side to move with a leader who may still act; 0
// when none.
int NextNationWithLeader(int from) {
  const int nations = std::min<int>(nation_count, NationRecord.side.Upper());
  for (int k = 1; k <= nations; ++k) {
    const int n = (std::max(from, 0) + k - 1) % nations + 1;
    if (SideOf(n) == current_side && HasLeaderToAct(n)) return n;
  }
  return 0;
}

std::string NationName(int nation) {
  return nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : "";
}

}  // namespace

bool UnitPassesFilter(int u, int filter, int nation, int step, bool second_pass, int division) {
  if (F(u, UnitField::strength) < 1 || F(u, UnitField::status) < 0) return false;
  if (step > 0 && F(u, UnitField::order) == kSkipOrder) return false;
  const int moved = F(u, UnitField::moved), fired = F(u, UnitField::fired), order = F(u, UnitField::order);
  const int clss = F(u, UnitField::clss);
  const bool own = F(u, UnitField::nation) == nation;
  const bool not_single = F(u, UnitField::full_strength) != 1;
  const int target_type = unit_equipment(9, u);
  switch (filter) {
    case 0:
    case 700:
      return moved <= 0 && fired <= 0 && own && !IsEngineeringObject(u) && order != kDefendOrder &&
             order != kAttackOrder && (second_pass || (clss != kDepotClass && clss != kProductionClass));
    case 100: return own && F(u, UnitField::core) != 0 && not_single;
    case 400: return !(moved > 0 && fired > 0) && own && target_type == 2 && not_single;
    case 401: return !(moved > 0 && fired > 0) && own && target_type == 3 && not_single;
    case 402: return (fired < 1 || moved < 1) && own && target_type <= 1 && not_single;
    case 500: return own && moved < 1 && not_single;
    case 501: return own && moved != 0 && not_single;
    case 502: return own && fired == 0 && not_single;
    case 503: return own && fired != 0 && not_single;
    case 504: {
      if (!own || !not_single || order == kSkipOrder) return false;
      const bool short_of_supply = F(u, UnitField::ammo) < 1 || F(u, UnitField::supply) < 0;
      if (UsesFuel(F(u, UnitField::move_mode)))
        return F(u, UnitField::fuel) <= F(u, UnitField::move_rate) || short_of_supply;
      return short_of_supply;
    }
    case 505: return own && order == kAttackOrder;
    case 506: return own && order == kDefendOrder && F(u, UnitField::uRec) != generic_build3;
    case 507:
    case 508:
      return own && moved == 0 && fired == 0 && F(u, UnitField::strength) < F(u, UnitField::full_strength) &&
             (filter == 507 || F(u, UnitField::strength) <= 9);
    case kDivisionFilter: return moved == 0 && fired == 0 && F(u, UnitField::cmdr) == division;
    default: break;
  }
  if (filter >= 300 && filter <= 399) return clss == filter - 300 && moved <= 0 && own && order <= 0;
  return true;
}

bool ChooseNextUnit(int16_t step, std::vector<CycleMessage>& messages) {
  const int s = step < 0 ? -1 : 1;
  const int16_t n0 = current_nation;
  int a = 0, b = 0;
  bool second_pass = false;
  if (display_filter == kDivisionFilter && b == 0) b = FirstDivision(current_nation);
  if (unit_count < 1) return false;

  for (;;) {  // once, and again from the start after "All Generals Checked"
    const int d = cur_unit;
    if (a == 0) a = FirstUnitOfNation(current_nation);
    if (cur_unit > unit_count) cur_unit = 0;
    if (IsUnit(d) && F(d, UnitField::moves_used) > 0) unit_table(d, UnitField::moved) = 1;
    int c = current_nation;
    if (cur_unit < 1) {
      cur_unit = 1;
    } else {
      b = F(d, UnitField::cmdr);
      undo_x = F(d, UnitField::mapx);
      undo_y = F(d, UnitField::mapy);
      cur_unit = static_cast<int16_t>(WrapUnit(cur_unit + s));
    }
    // The scan starts at cur_unit; once nothing was found it starts over from the first unit in the
    // direction of the step (0 is the scratch record, never a unit to show).
    int start = cur_unit;
    bool restart = false;
    std::vector<bool> tried(static_cast<size_t>(nation_count) + 1, false);
    for (;;) {
      const int found = ScanUnits(start, s, current_nation, second_pass, b);
      int taken = found;
      if (display_filter == kDivisionFilter && (found == 0 || found == d)) {
        if (const int other = NextDivisionUnit(current_nation, b); other != 0) taken = other;
      }
      if (scenario_type == 2 && (taken == 0 || taken == d)) taken = WaitingWorldUnit(current_nation);
      if (taken != 0) {
        cur_unit = static_cast<int16_t>(taken);
        break;
      }
      cur_unit = 0;
      start = s > 0 ? 1 : unit_count;
      if (display_filter == kLeaderFilter) {
        if (const int n = NextNationWithLeader(current_nation); n != 0) current_nation = static_cast<int16_t>(n);
      }
      if (a == 0) {
        messages.push_back({"No Units on Map", false});
        break;
      }
      if (display_filter == kDivisionFilter) {
        display_filter = 0;
        messages.push_back({"All Divisions Checked", false});
        break;
      }
      if (!second_pass) {
        second_pass = true;
        continue;
      }
      if (display_filter == kLeaderFilter) {
        messages.push_back({"All Generals Checked", false});
        display_filter = 0;
        restart = true;
        break;
      }
      messages.push_back({NationName(c) + " All Units Checked", true});
      // The next nation of the side; the search stops when it comes round to the acting nation (or,
      // when that nation is not of the side, to one it has already tried).
      const int next = NextNationOfSide(c, n0);
      if (next == 0 || tried[static_cast<size_t>(next)]) {
        messages.push_back({"All units this Side Checked", false});
        break;
      }
      tried[static_cast<size_t>(next)] = true;
      current_nation = static_cast<int16_t>(next);
      c = next;
    }
    if (!restart) break;
  }
  if (cur_unit == 0 && a > 0) cur_unit = static_cast<int16_t>(a);
  current_nation = n0;
  return true;
}

void MainMapWindow::NextUnit(int16_t& step) {
  const int16_t n0 = current_nation;
  std::vector<CycleMessage> messages;
  if (!ChooseNextUnit(step, messages)) return;
  const int16_t chosen = cur_unit;
  for (const CycleMessage& message : messages) {
    if (message.clears_dialog_kind) dialog_kind = 0;
    Form12->Label2->SetCaption(message.text);
    Form12->Show(vbModal);
    if (!Loaded()) return;
  }
  cur_unit = chosen;
  if (IsUnit(cur_unit)) {
    const int16_t u = cur_unit;
    cur_layer_air = static_cast<int16_t>(F(u, UnitField::surface_or_air) != 0 ? -1 : 0);
    if (F(u, UnitField::status) == -2 && scenario_type == 2) {
      RecentreWorldWindow(F(u, UnitField::mapx), F(u, UnitField::mapy));
      cur_unit = u;
    }
    Center_Hex(F(u, UnitField::mapx), F(u, UnitField::mapy));
    cur_unit = u;
    if (F(u, UnitField::moved) != 0) {
      Show_Stack(F(u, UnitField::mapx), F(u, UnitField::mapy));
      show_range_buffer = 0;
      RedrawBuffers();
    } else {
      PickUpStuff();
    }
    if (!Loaded()) return;
    int16_t shown = cur_unit;
    uLabel4(shown);
    ButtonStatus();
  }
  // Cycling may show a unit of another nation of the side, but never changes which nation acts.
  current_nation = n0;
}

void MainMapWindow::AirGroundMode() {
  cur_layer_air = static_cast<int16_t>(~cur_layer_air);
  HexRange range = VisibleHexRange();
  range.first_row = std::max(view_top - 2, 0);
  DrawHexes(range, show_range_buffer == -1 ? HexTarget::range : HexTarget::normal);
  BlitPic1();
}

void MainMapWindow::Wait() {
  dialog_answer = kWaitingForKey;
  while (dialog_answer == kWaitingForKey && Loaded()) DoEvents();
}

void MainMapWindow::NextCountry() {}

void MainMapWindow::uLabel2() {}
