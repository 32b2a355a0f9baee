#include "game/purchase/new_unit_placement.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/orders_menu.h"
#include "game/commands/show_hex.h"
#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/debug_switches.h"
#include "game/data/options_file.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/upgrade_window.h"
#include "game/turns/resupply.h"
#include "game/turns/history_log.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

std::string new_unit_name;
int16_t purchase_base_unit = 0;

int16_t unit_made_by_rules = 0;

void CreateUnitForRules(int16_t source, int16_t equipment, int16_t x, int16_t y, int16_t strength) {
  // The points of the nation and side the unit is made for are put back afterwards as well, so that no
  // way of placing it can charge them.
  const int nation = unit_table(source, UnitField::nation), side = unit_table(source, UnitField::side);
  const bool nation_points = nation >= 0 && nation <= NationRecord.production_points.Upper();
  const bool side_points = side >= 0 && side <= SideRecord.points.Upper();
  const int32_t points_before = nation_points ? NationRecord.production_points(nation) : 0;
  const int32_t side_before = side_points ? SideRecord.points(side) : 0;
  unit_made_by_rules = 1;
  CreateUnitFromCopy(source, equipment, 0, x, y, strength);
  unit_made_by_rules = 0;
  if (nation_points) NationRecord.production_points(nation) = points_before;
  if (side_points) SideRecord.points(side) = side_before;
}

namespace {

// Unit classes with rules of their own here.
namespace Class {
enum : int {
  infantry = 0,
  tank = 1,
  recon = 2,
  anti_tank = 3,
  artillery = 4,
  fortification = 7,
  submarine = 11,
  destroyer = 12,
  cruiser = 13,
  carrier = 14,
  first_transport = 15,
  depot = 18,
  leader = 20,
};
}
// Words of the unit's equipment copy read here.
constexpr int kCostWord = 22;
constexpr int kPassengerTypeWord = 30;
constexpr int kEngineerWord = 35;
constexpr int kAirbornePassenger = 3;
// Terrain kinds a bought unit is put down on.
constexpr int kSea = 0;
constexpr int kCity = 5;
constexpr int kAirfield = 6;
constexpr int kPort = 14;
constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
// A hex wrecked by bombing takes no new units.
constexpr int kWreckedAbove = 200;
// The template of a command version of a bought unit.
constexpr int kCommandVersionDialog = 2001;
// The most factors a new unit draws from the veteran pool.
constexpr int kMostVeteranFactors = 10;

int16_t& U(int u, int field) { return unit_table(u, field); }

int SideComputer(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper() ? SideRecord.computer(side) : 0;
}

// True when equipment record n lies whole in the set's equipment file and its name in the names file.
bool EquipmentRecordExists(int n) {
  const std::string records = EquipmentFilePath(), names = EquipmentNamesPath();
  return n >= 0 && !records.empty() && !names.empty() &&
         FileLength(records) >= (int64_t{n} + 1) * EquipmentRecord::kByteSize && FileLength(names) >= (int64_t{n} + 1) * 20;
}

// Grows every per-unit table to unit_count, keeping its contents.
void GrowUnitTables() {
  unit_table.RedimPreserve(unit_count, unit_field_max);
  for (int f = 0; f <= unit_field_max; ++f) unit_table(0, f) = 0;
  unit_equipment.RedimPreserve(kEquipmentWordMax, unit_count);
  for (VbTable<uint8_t>* table : {&UnitOrd, &unit_checked})
    if (table->Dimensions() == 1) table->RedimPreserve(unit_count);
  for (VbTable<int16_t>* table : {&unit_aux, &unit_supply_aux})
    if (table->Dimensions() == 1) table->RedimPreserve(unit_count);
}

// For each unit index, whether a hex chain, a load or a carrier deck holds it.
std::vector<bool> IndexesInChains() {
  std::vector<bool> held(static_cast<size_t>(unit_count) + 1);
  auto mark = [&](int u) {
    if (u >= 1 && u <= unit_count) held[static_cast<size_t>(u)] = true;
  };
  for (int v = 1; v <= unit_count; ++v) {
    mark(U(v, UnitField::next_unit));
    mark(U(v, UnitField::trans2));
  }
  for (const VbTable<int16_t>* stack : {&ground_stack.Table(), &std::as_const(air_stack)}) {
    const int16_t* head = stack->data();
    for (size_t i = 0; i < stack->size(); ++i) mark(head[i]);
  }
  if (hangar_table.Dimensions() == 2)
    for (int row = 1; row <= hangar_table.Upper(1); ++row) mark(hangar_table(row, 1));
  return held;
}

// Index n is taken by a new unit: nothing of the game may still point at it.
void ClearLinksTo(int n) {
  for (int v = 1; v <= unit_count; ++v) {
    if (v == n) continue;
    for (int field : {UnitField::cmdr, UnitField::trans1, UnitField::carrier, UnitField::order_target,
                      UnitField::spotter, UnitField::acquired_target})
      if (U(v, field) == n) U(v, field) = 0;
  }
  // A lost carrier's deck goes with it.
  if (hangar_table.Dimensions() == 2)
    for (int row = 1; row <= hangar_table.Upper(1); ++row)
      if (hangar_table(row, 0) == n) RemoveCarrierFromList(static_cast<int16_t>(n));
}

// Step 8, under free purchases: the new unit answers to a gun, artillery or leader unit of the hex,
// else to the last unit of the hex, which then commands.
void AttachToCommanderInHex(int n, int x, int y) {
  int commander = 0, last = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int v) {
    last = v;
    const int clss = U(v, UnitField::clss);
    if (clss == Class::anti_tank || clss == Class::artillery || clss == Class::leader) {
      commander = v;
      return true;
    }
    return false;
  });
  if (commander == 0 && last != 0) {
    commander = last;
    if (U(last, UnitField::cmdr) == 0) U(last, UnitField::cmdr) = static_cast<int16_t>(last);
    U(last, UnitField::command_level) = 1;
  }
  if (commander != 0) U(n, UnitField::cmdr) = static_cast<int16_t>(commander);
}

// Step 14: a new unit of a production scenario draws veterans from its nation's pool, then the
// training penalty (experience counts hundredths).
void SettleExperience(int n) {
  const int nation = U(n, UnitField::nation);
  if (nation >= 0 && nation <= NationRecord.veteran_pool_factors.Upper() &&
      nation <= NationRecord.veteran_pool_experience.Upper() && NationRecord.veteran_pool_factors(nation) > 0) {
    int32_t& pool = NationRecord.veteran_pool_factors(nation);
    int32_t& pool_experience = NationRecord.veteran_pool_experience(nation);
    const int32_t drawn = std::min<int32_t>(pool, kMostVeteranFactors);
    pool -= drawn;
    U(n, UnitField::exp) = ClampToInt16(RoundHalfEven(static_cast<double>(pool_experience) * drawn / 10.0));
    if (pool == 0) pool_experience = 0;
  }
  if (New_Unit_Training != 1 || turn <= 1 || U(n, UnitField::full_strength) <= 1 || U(n, UnitField::uRec) == generic_partisan)
    return;
  long long exp = U(n, UnitField::exp);
  switch (U(n, UnitField::clss)) {
    case 0:
      exp -= 200;
      if (unit_equipment(kEngineerWord, n) > 0) exp -= 100;
      if (U(n, UnitField::initiative) > 0) exp -= 50LL * U(n, UnitField::initiative);
      if (U(n, UnitField::move_rate) > 3) exp -= 100;
      if (unit_equipment(kPassengerTypeWord, n) == kAirbornePassenger) exp -= 100;
      break;
    case 1: case 2: case 3: case 5: exp -= 300; break;
    case 7: exp -= 100; break;
    case 8: case 9: case 10: exp -= 600; break;
    case 11: exp = -100; break;
    case 12: case 14: exp = -300; break;
    case 13: exp = -600; break;
    default: exp -= 400; break;  // 4, 6 and every class above 14
  }
  U(n, UnitField::exp) = ClampToInt16(exp);
}

// Steps 3 to 20: the template becomes unit n at hex (x, y); returns n, or 0 when the game has no room.
int16_t PlaceTemplate(int16_t x, int16_t y) {
  const int16_t n = FirstFreeUnitIndex();
  if (n == 0) {
    MsgBox(kNoRoomForUnits, vbOKOnly);
    return 0;
  }
  WriteUnitName(n, new_unit_name);
  for (int f = 0; f <= unit_field_max; ++f) U(n, f) = f <= new_unit.Upper() ? new_unit(f) : int16_t{0};
  LoadEquipmentRecord(U(n, UnitField::uRec));
  for (int w = 1; w <= kEquipmentWordMax; ++w) unit_equipment(w, n) = w <= equipment_record.Upper() ? equipment_record(w) : int16_t{0};
  if (U(n, UnitField::order_y) > 0) {
    // The purchase window's engineer boxes travel in the template's order row.
    unit_equipment(kEngineerWord, n) = U(n, UnitField::order_y);
    U(n, UnitField::order_y) = 0;
  }
  // A unit the rules make (a leader, a hero) is no purchase: it costs nothing.
  if (unit_made_by_rules == 0 && current_nation >= 0 && current_nation <= NationRecord.production_points.Upper()) {
    int32_t& points = NationRecord.production_points(current_nation);
    points = ClampToInt32(static_cast<long long>(points) - static_cast<long long>(unit_equipment(kCostWord, n)) * U(n, UnitField::strength));
  }
  if (free_purchase == -1) AttachToCommanderInHex(n, x, y);

  int16_t& head = U(n, UnitField::surface_or_air) == 0 ? ground_stack.Cell(x, y) : air_stack(x, y);
  U(n, UnitField::next_unit) = head;
  head = n;
  U(n, UnitField::mapx) = x;
  U(n, UnitField::mapy) = y;

  if (scenario_type == 1) U(n, UnitField::core) = static_cast<int16_t>(computer_busy == -1 ? 0 : 1);
  if (free_purchase != -1) {
    // A new unit neither moves nor fires in the turn it is placed.
    U(n, UnitField::moved) = 1;
    U(n, UnitField::moves_used) = U(n, UnitField::move_rate);
    U(n, UnitField::fired) = 1;
  }
  const int clss = U(n, UnitField::clss);
  if (clss == Class::artillery && U(n, UnitField::cmdr) == 0) U(n, UnitField::cmdr) = n;
  if (clss == Class::carrier) U(n, UnitField::cmdr) = n;
  if (clss == Class::infantry && unit_equipment(kPassengerTypeWord, n) == kAirbornePassenger) U(n, UnitField::cmdr) = 0;

  ApplyEquipmentToUnit(n);
  RevealAroundUnit(n);
  if (scenario_type == 1) SettleExperience(n);
  if (clss == Class::leader) U(n, UnitField::strength) = 1;
  // ApplyEquipmentToUnit loaded the carrier's own record: its deck capacity.
  if (clss == Class::carrier) AddCarrierToList(n);
  if (clss == Class::tank || clss == Class::recon) U(n, UnitField::mounted_on) = 1;
  const int nation = U(n, UnitField::nation);
  if (nation >= 0 && nation <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(nation) > 0)
    U(n, UnitField::exp) = ClampToInt16(static_cast<long long>(U(n, UnitField::exp)) + ai_experience_bonus);
  cur_unit = n;
  new_unit_pending = 0;

  const int side = U(n, UnitField::side);
  if (scenario_type == 0 && clss < Class::first_transport && side >= 0 && side <= SideRecord.core_used.Upper() &&
      side <= SideRecord.core_slots.Upper() && side <= SideRecord.aux_used.Upper()) {
    if (SideRecord.core_used(side) < SideRecord.core_slots(side)) {
      U(n, UnitField::core) = 1;
      ++SideRecord.core_used(side);
    } else {
      U(n, UnitField::core) = 0;
      if (SideRecord.aux_used(side) < 255) ++SideRecord.aux_used(side);
    }
  }
  if (computer_busy == 0 && Form1.Loaded()) Form1->Show_Stack(x, y);
  if (debug_mode == 13 && unit_made_by_rules == 0) {
    const std::string kept = history_file;
    history_file = "newunits";
    AppendHistoryLog(std::to_string(n) + " " + ReadUnitName(n) + "(" + std::to_string(x) + "," + std::to_string(y) + ")" +
                     (nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : std::string()));
    history_file = kept;
  }
  return n;
}

// Step 21: the template becomes a copy of unit n on the transport's equipment.
void MakeTransportTemplate(int n, int16_t transport) {
  for (int f = 0; f <= unit_field_max; ++f) new_unit(f) = U(n, f);
  LoadEquipmentRecord(transport);
  new_unit(UnitField::uRec) = transport;
  new_unit(UnitField::trans1) = 0;
  new_unit(UnitField::clss) = equipment_record(1);
  new_unit(UnitField::close_def) = equipment_record(8);
  for (int f = 42; f <= 49; ++f) new_unit(f) = equipment_record(f - 30);
  new_unit(UnitField::fuel) = new_unit(UnitField::max_fuel);
  new_unit(UnitField::ammo) = new_unit(UnitField::max_ammo);
  std::string name = equipment_name;
  new_unit_name = TrimTrailingNullsAndSpaces(name);
}

// Step 22: the bought unit becomes its command version.
void MakeCommandUnit(int n) {
  U(n, UnitField::clss) = Class::leader;
  U(n, UnitField::strength) = 1;
  U(n, UnitField::full_strength) = 1;
  unit_equipment(3, n) = 0;
  unit_equipment(24, n) = 1;
  std::string name = ReadUnitName(n);
  WriteUnitName(static_cast<int16_t>(n), "CMD " + name);
  message_text = ReadUnitName(static_cast<int16_t>(n));
}

// The hex (x, y) of the placement field gets `value` when it lies on the map.
void Mark(int x, int y, int16_t value) {
  if (OnMap(x, y)) maze(x, y) = value;
}

// The base-unit rule: the base unit's hex and every neighbour its move mode can enter on dry ground.
void MarkAroundBaseUnit(int mode) {
  const int16_t bx = U(purchase_base_unit, UnitField::mapx), by = U(purchase_base_unit, UnitField::mapy);
  if (!OnMap(bx, by)) return;
  maze(bx, by) = 1;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t x = bx, y = by;
    StepToNeighbourHex(x, y, direction);
    if (OnMap(x, y) && MoveCost(terrain_map(x, y, 0), mode, 0) != kImpassableCost) maze(x, y) = 1;
  }
}

// The control rule: hexes current_nation controls, by the kind of unit.
void MarkControlledHexes(int mode) {
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (control_map(x, y, 0) != current_nation) continue;
      const int terrain = terrain_map(x, y, 0);
      bool allowed = false;
      if (mode == kAirMode) {
        allowed = air_stack(x, y) == 0;
      } else if (mode == kNavalMode) {
        allowed = terrain == kPort;
      } else {
        const int head = ground_stack(x, y);
        allowed = terrain != kSea && (head == 0 || (IsUnit(head) && U(head, UnitField::clss) == Class::depot));
      }
      if (allowed) maze(x, y) = 1;
    }
}

// The home-objective rule: around the template nation's objectives held three turns or more, the
// hexes the unit may stand on.
void MarkAroundHomeObjectives(int mode) {
  const int nation = new_unit(UnitField::nation);
  const bool air = new_unit(UnitField::surface_or_air) == 1;
  const int home_code = nation >= 0 && nation <= NationRecord.home_code.Upper() ? NationRecord.home_code(nation) : -1;
  for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
    if (objectives(k, ObjectiveField::owner) != nation || objectives(k, ObjectiveField::turns_held) <= 2) continue;
    const int16_t x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    if (!OnMap(x, y)) continue;
    const int terrain = terrain_map(x, y, 0);
    const bool suits = air ? terrain == kAirfield : mode == kNavalMode ? terrain == kPort : terrain == kCity || terrain == kPort;
    if (!suits) continue;
    if (New_Unit_Placement == 1 && objectives(k, ObjectiveField::home_nation) != home_code) continue;
    ReadBombDamage(x, y);
    if (bomb_damage > kWreckedAbove) continue;
    Mark(x, y, 1);
    Mark(x, y - 1, 1);
    Mark(x, y + 1, 1);
    Mark(x - 1, y, 1);
    Mark(x + 1, y, 1);
    // Even columns lie half a row lower: their other neighbours are on the row below.
    const int side_row = IsEvenColumn(x) ? y + 1 : y - 1;
    if (side_row != 0 && side_row != map_max_y) {
      Mark(x - 1, side_row, 1);
      Mark(x + 1, side_row, 1);
    }
  }
  if (new_unit(UnitField::clss) == Class::fortification) {
    // Engineers of the nation that have not moved may raise works where they stand.
    for (int u = 1; u <= unit_count; ++u) {
      if (U(u, UnitField::nation) != nation || unit_equipment(kEngineerWord, u) < 1 || U(u, UnitField::status) < 0 ||
          U(u, UnitField::moved) != 0)
        continue;
      const int16_t x = U(u, UnitField::mapx), y = U(u, UnitField::mapy);
      if (!OnMap(x, y)) continue;
      maze(x, y) = 1;
      ShowHexOnMaps(x, y);
    }
  }
  const bool fortification = new_unit(UnitField::clss) == Class::fortification;
  const bool depot = new_unit(UnitField::clss) == Class::depot;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (maze(x, y) != 1) {
        maze(x, y) = -1;
        continue;
      }
      // The hex's own ground condition, read here only: the map's is kept with the game.
      if (MoveCost(terrain_map(x, y, 0), mode, GroundConditionAt(x, y)) == kImpassableCost) {
        maze(x, y) = -1;
        continue;
      }
      bool refused = false;
      if (!air) {
        const int head = ground_stack(x, y);
        if (fortification) {
          refused = AnyUnitInChain(head, [](int v) { return U(v, UnitField::clss) == Class::fortification; });
        } else if (head != 0) {
          refused = !depot && !(IsUnit(head) && U(head, UnitField::clss) == Class::depot);
        }
      } else {
        refused = air_stack(x, y) != 0;
      }
      if (refused) maze(x, y) = -1;
    }
}

}  // namespace

int16_t FirstFreeUnitIndex() {
  std::vector<bool> held;
  for (int u = 1; u <= unit_count; ++u) {
    if (U(u, UnitField::strength) >= 1) continue;
    if (held.empty()) held = IndexesInChains();
    if (held[static_cast<size_t>(u)]) continue;
    ClearLinksTo(u);
    return static_cast<int16_t>(u);
  }
  if (unit_count >= kMostUnits) return 0;
  ++unit_count;
  GrowUnitTables();
  return unit_count;
}

void PlaceNewUnit(int16_t x, int16_t y) {
  if (SideComputer(current_side) == 0) ShowHexOnMaps(x, y);
  const int16_t transport = new_transport_equipment;
  new_transport_equipment = 0;
  new_unit_pending = 0;
  if (!OnMap(x, y) || new_unit.Upper() < unit_field_max || new_unit(UnitField::strength) < 1) {
    cur_unit = 0;
    return;
  }
  const int16_t unit = PlaceTemplate(x, y);
  if (unit == 0) {
    cur_unit = 0;
    return;
  }
  int16_t last = unit;
  if (transport >= 1 && EquipmentRecordExists(transport)) {
    MakeTransportTemplate(unit, transport);
    const int16_t carried_by = PlaceTemplate(x, y);
    if (carried_by != 0) last = carried_by;
  }
  if (dialog_kind == kCommandVersionDialog) {
    // The command version is of the unit bought, not of the transport bought with it.
    dialog_kind = 0;
    MakeCommandUnit(unit);
  }
  cur_unit = last;
  ShowHexOnMaps(U(last, UnitField::mapx), U(last, UnitField::mapy));
  ValidateUnits();
}

void MarkNewUnitPlacementHexes() {
  StartRouteField(MazeKind::placement);
  if (new_unit.Upper() < unit_field_max) return;
  const int mode = new_unit(UnitField::move_mode);
  if (free_purchase == -1) {
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        const int terrain = terrain_map(x, y, 0);
        const bool allowed = mode == kAirMode ? true : mode == kNavalMode ? terrain == kSea || terrain == kPort : terrain != kSea;
        if (allowed) maze(x, y) = 1;
      }
    return;
  }
  if (Prestige_Production == 2 && purchase_base_unit > 0 && IsUnit(purchase_base_unit)) {
    MarkAroundBaseUnit(mode);
  } else if ((scenario_type == 1 && turn == 1) || map_click_mode == 1) {
    MarkControlledHexes(mode);
  } else {
    MarkAroundHomeObjectives(mode);
  }
}

void MainMapWindow::PutNewUnitDown(int16_t x, int16_t y) { PlaceNewUnit(x, y); }

void MainMapWindow::NewUnitPlacementHexes() {
  MarkNewUnitPlacementHexes();
  if (SideComputer(current_side) != 0) return;
  // The range view lights the marked hexes: a field of reach 1, seen from no unit.
  cur_unit = 0;
  if (unit_table.Upper(1) >= 0 && new_unit.Upper() >= unit_field_max) {
    unit_table(0, UnitField::move_rate) = 1;
    unit_table(0, UnitField::fuel) = new_unit(UnitField::fuel);
    unit_table(0, UnitField::surface_or_air) = new_unit(UnitField::surface_or_air);
  }
  range_limit = 1;
  show_range_buffer = -1;
  draw_dc = &range_buffer_dc;
  const HexRange range = VisibleHexRange();
  for (int x = range.first_column; x <= range.last_column; ++x)
    for (int y = range.first_row; y <= range.last_row; ++y) Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
  BlitPic1();
}

void MainMapWindow::UpgradeUnit() {
  if (!IsUnit(cur_unit)) return;
  if (Prestige_Production == 2 && purchase_base_unit == 0) {
    // Asked as the rules ask it; where the unit stands decides nothing about its upgrade.
    int16_t refit_here = 0;
    CanRefitHere(refit_here);
  }
  Upgrade->Show(vbModal);
  if (IsUnit(cur_unit) && unit_table(cur_unit, UnitField::moved) == 1) {
    show_range_buffer = 0;
    RedrawBuffers();
  }
  // In economy mode 2 the nation's points stay where they are: the production unit's cost word only
  // mirrors them, as the purchase command already leaves it.
}
