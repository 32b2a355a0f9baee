#include "game/fire/unit_elimination.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/fire/fire_results.h"
#include "game/mapview/map_view.h"
#include "game/mapview/markers.h"
#include "game/mapview/view_redraws.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/zones_of_control.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

constexpr int kCarrierClass = 14, kAirTransportClass = 16, kNavalTransportClass = 17, kLeaderClass = 20;


int16_t& Field(int u, int field) { return unit_table(u, field); }

std::function<void(const std::string&)> loss_box_report;

// Shows one box of a loss, or hands it to whoever takes them instead.
void LossBox(const std::string& text) {
  if (loss_box_report) loss_box_report(text);
  else MsgBox(text);
}

// Takes u out of whatever chain holds it: the load of the vehicle it rides, or its hex's chain.
void Detach(int16_t u) {
  if (Field(u, UnitField::status) == -1 && IsUnit(Field(u, UnitField::mounted_on))) UnlinkPassenger(u);
  else UnlinkUnitFromHex(u);
}

// Lowers a side count by one, never below 0.
template <class T>
void CountDown(VbTable<T>& table, int side) {
  if (side >= 0 && side <= table.Upper() && table(side) > 0) --table(side);
}

// A log that cannot be written loses its record, never the fire that destroyed the unit.
void AppendLossRecord(int16_t u) {
  try {
    AppendToFile(LossLogPath(Field(u, UnitField::side)), LossRecordOf(u));
  } catch (const DataFileError&) {
  }
}

// A unit of u's side on the map, with strength and arrived (status 0 or above).
bool StandsForSide(int n, int side) {
  return Field(n, UnitField::side) == side && Field(n, UnitField::status) >= 0 && Field(n, UnitField::EnterTurn) <= turn &&
         Field(n, UnitField::strength) > 0;
}

// A unit leader u may escape to: one of his side on the map whose hex he can stand on. A ship at sea
// (or an aircraft over it) is no refuge: a leader put down there could never move again.
bool RefugeFor(int n, int16_t u) {
  return n != u && StandsForSide(n, Field(u, UnitField::side)) &&
         TerrainTakesUnit(u, Field(n, UnitField::mapx), Field(n, UnitField::mapy));
}

// Where leader u escapes to: a unit under his command in another hex, else the nearest friendly unit
// (the first found within 11 hexes); 0 when there is none.
int16_t EscapeTarget(int16_t u) {
  const int x0 = Field(u, UnitField::mapx), y0 = Field(u, UnitField::mapy);
  for (int n = 1; n <= unit_count; ++n)
    if (RefugeFor(n, u) && Field(n, UnitField::cmdr) == u && (Field(n, UnitField::mapx) != x0 || Field(n, UnitField::mapy) != y0))
      return static_cast<int16_t>(n);
  int16_t choice = 0;
  int best = 1000;
  for (int n = 1; n <= unit_count; ++n) {
    if (!RefugeFor(n, u)) continue;
    const int d = HexDistance(x0, y0, Field(n, UnitField::mapx), Field(n, UnitField::mapy));
    if (d > 0 && d < best) {
      best = d;
      choice = static_cast<int16_t>(n);
      if (d < 12) break;
    }
  }
  return choice;
}

// The leader steps: each leader at the head of the hex escapes or is killed in turn.
void EliminateLeader(int16_t& u) {
  const int16_t x0 = Field(u, UnitField::mapx), y0 = Field(u, UnitField::mapy);
  for (int steps = 0; steps <= unit_count; ++steps) {
    std::string name = ReadUnitName(u);
    TrimTrailingNullsAndSpaces(name);
    WriteUnitName(u, "Replacement");
    const int16_t target = EscapeTarget(u);
    Detach(u);
    if (target == 0) {
      LossBox("Leader Killed");
      Field(u, UnitField::strength) = 0;
      Field(u, UnitField::status) = -2;
    } else {
      Field(u, UnitField::mounted_on) = 0;
      PlaceUnitInHex(Field(target, UnitField::mapx), Field(target, UnitField::mapy), u);
      // The message names the leader as he was known before he became a replacement.
      ShowGameMessage(name + "\r" + " was almost killed !" + "\r");
      Field(u, UnitField::strength) = 1;
      ShowHexOnMaps(x0, y0);
    }
    const int16_t head = ground_stack(x0, y0);
    if (!IsUnit(head) || Field(head, UnitField::clss) != kLeaderClass || head == u) break;
    u = head;
  }
  ClearZoneOfControlAt(Field(u, UnitField::surface_or_air), x0, y0);
  RefreshZoneOfControl(x0, y0);
}

// What becomes of the units a lost unit t carries. Whatever a naval or air transport carries goes down
// with it, and so does the load of a unit that is itself carried or off the map: each is lost as any
// unit is, its factors counted, its side's slot freed and the loss logged. The riders of a vehicle
// that stood on the map bail out into its hex and fight on, as they do when fire strikes their hex:
// the vehicle's loss has already struck its first rider, and a rider is only ever lost by its own
// strength. The aircraft on a carrier's deck are the deck's (RemoveCarrierFromList). `names`, when
// given, stands for the unit table in the search for what t carries.
void SettleOneLoad(int16_t t, bool stood_on_map, const CarryingNames* names) {
  const int clss = Field(t, UnitField::clss);
  if (clss == kCarrierClass) return;
  const bool lost_with_it = clss == kAirTransportClass || clss == kNavalTransportClass || !stood_on_map;
  const std::vector<int16_t> carried = UnitsCarriedBy(t, names);
  // No unit names a lost unit as what carries it any more.
  Field(t, UnitField::trans2) = 0;
  for (int16_t r : carried) {
    if (Field(t, UnitField::trans1) == r) Field(t, UnitField::trans1) = 0;
    Field(r, UnitField::next_unit) = 0;
    Field(r, UnitField::mounted_on) = 0;
    if (Field(r, UnitField::carrier) == t) Field(r, UnitField::carrier) = 0;
  }
  for (int16_t r : carried) {
    if (Field(r, UnitField::strength) <= 0) continue;
    if (lost_with_it) {
      ApplyStrengthLoss(r, Field(r, UnitField::strength));
    } else {
      PlaceUnitInHex(Field(t, UnitField::mapx), Field(t, UnitField::mapy), r);
      Field(r, UnitField::spotted) = Field(t, UnitField::spotted);
    }
  }
}

// The loads still to settle while the loss of a unit goes on: the loss of a unit in a load, which would
// settle that unit's own load, adds it here instead, and the first loss settles them one after another.
// So a chain of loads of any length is settled in a loop, never a call within a call for each link,
// and each unit's load once.
struct LoadsToSettle {
  std::vector<std::pair<int16_t, bool>> pending;  // a unit lost, and whether it stood on the map
};
LoadsToSettle* loads_to_settle = nullptr;

void SettleTheLoad(int16_t t, bool stood_on_map) {
  if (loads_to_settle != nullptr) {
    loads_to_settle->pending.emplace_back(t, stood_on_map);
    return;
  }
  LoadsToSettle loads;
  loads_to_settle = &loads;
  struct Finished {
    ~Finished() { loads_to_settle = nullptr; }
  } finished;
  SettleOneLoad(t, stood_on_map, nullptr);
  if (loads.pending.empty()) return;
  // The loss goes on into the load: who names whom as carrier is read once for all of it (settling a
  // load only clears such names). The loads are settled in the order their units were lost.
  const CarryingNames names;
  std::vector<bool> settled(static_cast<size_t>(unit_count) + 1, false);
  if (IsUnit(t)) settled[static_cast<size_t>(t)] = true;
  std::reverse(loads.pending.begin(), loads.pending.end());
  while (!loads.pending.empty()) {
    const auto [u, stood] = loads.pending.back();
    loads.pending.pop_back();
    if (!IsUnit(u) || settled[static_cast<size_t>(u)]) continue;
    settled[static_cast<size_t>(u)] = true;
    const size_t before = loads.pending.size();
    SettleOneLoad(u, stood, &names);
    std::reverse(loads.pending.begin() + static_cast<std::ptrdiff_t>(before), loads.pending.end());
  }
}

void EliminateOtherUnit(int16_t u) {
  const int side = Field(u, UnitField::side);
  const int clss = Field(u, UnitField::clss);
  const int nation = Field(u, UnitField::nation);
  if (clss == kAirTransportClass) {
    CountDown(SideRecord.air_transport_owned, side);
    CountDown(SideRecord.air_transport_used, side);
  } else if (clss == kNavalTransportClass) {
    CountDown(SideRecord.naval_transport_owned, side);
    CountDown(SideRecord.naval_transport_used, side);
  }
  if (side > 0 && side != current_side) AppendLossRecord(u);
  const bool stood_on_map = Field(u, UnitField::status) >= 0;
  Field(u, UnitField::strength) = 0;
  Detach(u);
  SettleTheLoad(u, stood_on_map);
  const int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
  if (u == cur_unit) {
    // Only the unit's hex changed: where the normal view was shown already, that hex alone is drawn
    // again (a computer that disbands hundreds of units would redraw the view for each).
    const bool normal_shown = show_range_buffer == 0 && BackBuffersExist();
    show_range_buffer = 0;
    if (normal_shown)
      RedrawHex(x, y);
    else
      Form1->RedrawBuffers();
  }
  const bool at_war = current_nation >= 0 && current_nation <= war_matrix.Upper(1) && nation >= 0 &&
                      nation <= war_matrix.Upper(2) && war_matrix(current_nation, nation) == 1;
  if ((current_side != 0 && side != current_side) || (current_side == 0 && at_war)) {
    ClearZoneOfControlAt(Field(u, UnitField::surface_or_air), x, y);
    RefreshZoneOfControl(x, y);
  }
  if (clss < 15 && scenario_type == 0) {
    if (Field(u, UnitField::core) == 1) {
      if (side >= 0 && side <= SideRecord.core_used.Upper() && SideRecord.core_used(side) > 1) --SideRecord.core_used(side);
    } else {
      CountDown(SideRecord.aux_used, side);
    }
  }
  if (clss == kCarrierClass) RemoveCarrierFromList(u);
  const int16_t equipment = Field(u, UnitField::uRec);
  if (Field(u, UnitField::move_mode) == MoveMode::naval && equipment != generic_id9 && equipment != generic_build4)
    AnimateHexExplosion(x, y);
}

}  // namespace

std::string LossLogPath(int16_t side) { return GamePath("\\" + std::to_string(side) + " .log"); }

std::string LossRecordOf(int16_t u) {
  auto word = [](int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    return std::string{static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
  };
  std::string name = ReadUnitName(u);
  name.resize(20, ' ');
  return word(Field(u, UnitField::nation)) + name + word(Field(u, UnitField::mapx)) + word(Field(u, UnitField::mapy));
}

void SendLossBoxesTo(std::function<void(const std::string&)> report) { loss_box_report = std::move(report); }

void EliminateUnit(int16_t& u) {
  if (!IsUnit(u)) return;
  if (Field(u, UnitField::clss) == 0 && unit_equipment(36, u) >= 1) LossBox("SW dropped ?");
  // A rider shown on its vehicle: the vehicle that carries it goes with it.
  const int16_t vehicle = Field(u, UnitField::trans1);
  if (unit_equipment(23, u) == unit_equipment(41, u) && IsUnit(vehicle) && vehicle != u &&
      Field(vehicle, UnitField::trans2) == u && Field(vehicle, UnitField::status) == -1) {
    Field(vehicle, UnitField::strength) = 0;
    Detach(vehicle);
  }
  if (Field(u, UnitField::clss) == kLeaderClass) EliminateLeader(u);
  else EliminateOtherUnit(u);
}
