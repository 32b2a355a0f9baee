/*
 * Holds the storage for the game's shared tables and the routines that size, tally, copy and clear
 * them. The counts come first: unit_count, nation_count, side_count and last_class_index must
 * already be right when a create routine runs, because each table is sized from them and does not
 * follow a later change. Creating a table again zeroes it, so the readers fill in values after the
 * create step, not before. Leaving a game frees the large tables and quitting erases the wider
 * set; both paths end by dropping what the searches remembered.
 */
#include "game/data/tables.h"

#include "game/computer/city_lists.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/sight_cache.h"
#include "game/computer/unit_index.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/shown_unit_names.h"
#include "game/fire/battle_markers.h"
#include "game/movement/computer_routes.h"
#include "game/movement/ground_path.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/movement/supply_flood.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/hex_capture.h"
#include "platform/runtime/data_file_error.h"

int16_t unit_count = 0;
// Stays 0 until the start window loads; unit tables created before then would have a single field
// per unit.
int16_t unit_field_max = 0;
int16_t cur_unit = 0;
VbTable<int16_t> unit_table;
VbTable<int16_t> unit_equipment;
VbTable<uint8_t> UnitOrd;
VbTable<uint8_t> unit_checked;
VbTable<int16_t> unit_supply_aux;
VbTable<int16_t> unit_aux;
VbTable<int16_t> new_unit;
VbTable<int16_t> new_transport;

uint8_t nation_count = 0;
int16_t side_count = 0;
uint8_t last_class_index = 0;
int16_t map_max_x = 0;
int16_t map_max_y = 0;
int16_t map_version = 0;
int16_t objective_count = 0;
int16_t airfield_count = 0;
int16_t current_nation = 0;
int16_t current_side = 0;

// Each field is its own array, so the arrays can differ in length and one that has not been
// created has no elements to index.
NationTables NationRecord;
SideTables SideRecord;

VbTable<uint8_t> war_matrix;
VbTable<uint8_t> alliance_matrix;
VbTable<int16_t> relations;
VbTable<int16_t> treaty_until_turn;
VbTable<int16_t> reparations;

// The terrain, control and ground stack grids carry a change count, against which the kept route
// fields are checked.
CountedTable<uint8_t> terrain_map;
VbTable<uint8_t> original_terrain_map;
VbTable<int16_t> tile_map;
CountedTable<uint8_t> control_map;
VbTable<uint8_t> elevation_map;
VbTable<uint8_t> contour_map;
VbTable<int16_t> land_mass;
CountedTable<int16_t> ground_stack;
VbTable<int16_t> air_stack;
VbTable<uint8_t> recon_map;
VbTable<uint8_t> zoc_map;
VbTable<int16_t> supply_map;
VbTable<uint8_t> weather_map;
VbTable<int16_t> maze;
VbTable<int32_t> hex_pixel;

VbTable<int16_t> objectives;
VbTable<int16_t> airfields;
VbTable<uint8_t> obj_status;
VbTable<uint8_t> obj_pss;

// ---- Units

void CreateUnitTables() {
  // The index orders differ: the unit comes first here but second in the equipment table. With the
  // first index fastest, one unit's equipment words lie side by side, while its fields are
  // unit_count + 1 elements apart.
  unit_table.Redim(unit_count, unit_field_max);
  unit_equipment.Redim(kEquipmentWordMax, unit_count);
}

// The record is a copy: changes to it reach the table only through WriteUnitRecord, and it goes
// stale if the table changes meanwhile. unit_field_max must be at least kUnitFieldCount - 1, or
// the last fields fall outside the table.
UnitRecord ReadUnitRecord(int unit) {
  UnitRecord record;
  for (int f = 0; f < kUnitFieldCount; ++f) record.Field(f) = unit_table(unit, f);
  return record;
}

// Overwrites the whole row, so a change made directly in the table since the record was read is
// lost.
void WriteUnitRecord(int unit, const UnitRecord& record) {
  for (int f = 0; f < kUnitFieldCount; ++f) unit_table(unit, f) = record.Field(f);
}

// Starts both tallies from zero, so it can be repeated at any time without counting a unit twice.
// The scratch unit 0 is passed over. A living unit of class 14 with full strength 5 counts; class
// 15 or full strength 4 does not, whatever its present strength.
void CountUnitsPerSide() {
  SideRecord.core_used.Redim(side_count);
  SideRecord.aux_used.Redim(side_count);
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::strength) <= 0) continue;
    if (unit_table(u, UnitField::clss) >= 15) continue;
    if (unit_table(u, UnitField::full_strength) <= 4) continue;
    const int side = unit_table(u, UnitField::side);
    // The counters are bytes in the saved game: a side with more units than that stays at 255, which
    // still reads as "every slot used", instead of wrapping round to a small count of free slots.
    uint8_t& count = unit_table(u, UnitField::core) != 0 ? SideRecord.core_used(side)
                                                         : SideRecord.aux_used(side);
    if (count < 255) ++count;
  }
}

// The counts, such as unit_count, keep their values here, so a unit number within the count may
// have no row any more; IsUnit tests the table's bound for that reason.
void FreeGameArrays() {
  // Erasing a table that was never created is harmless, so every erase is attempted.
  NationRecord.production_points.Erase();
  maze.Erase();
  // The field's tag goes with it, or the next game would take an empty field for a solved one.
  maze_kind = MazeKind::none;
  original_terrain_map.Erase();
  unit_table.Erase();
  tile_map.Erase();
  terrain_map.Erase();
  land_mass.Erase();
  control_map.Erase();
  ground_stack.Erase();
  air_stack.Erase();
  zoc_map.Erase();
  unit_equipment.Erase();
  weapons_table.Erase();
  recon_map.Erase();
  objectives.Erase();
  own_objectives.Erase();
  hostile_objectives.Erase();
  // The wrecks belong to the game left: the next game's map starts without them.
  ClearBattleMarkers();
  // So do the computer's order texts, and all that the searches keep.
  ClearOrderTexts();
  ForgetKeptSearches();
}

// Restarting the change counts and dropping the kept answers belong together. A restarted count
// runs through the same numbers again, so an answer kept at count 5 of the old game would pass as
// current at count 5 of the next.
void ForgetKeptSearches() {
  ClearSightCache();
  ForgetCrossedHexes();
  // No answer kept against the units' change count is left, nor against the grids' (the route fields).
  RestartUnitsChangeCount();
  ForgetUnitIndex();
  ForgetKeptRouteFields();
  terrain_map.RestartChanges();
  control_map.RestartChanges();
  ground_stack.RestartChanges();
  ForgetGroundPathScratch();
  ForgetRangeLists();
  ForgetSupplyFloodMarks();
  // The map's control file kept for the captures and its links kept for the repairs.
  ForgetMapTimeControl();
  ForgetRepairMapLinks();
}

// Adds up the same nine stores that ForgetKeptSearches empties. A new store must be added to both,
// or the total no longer shows whether everything was released.
size_t KeptSearchRoom() {
  return SightCacheRoom() + CrossedHexesRoom() + UnitIndexRoom() + KeptRouteFieldRoom() + GroundPathScratchRoom() +
         RangeListsRoom() + SupplyFloodRoom() + MapTimeControlRoom() + RepairMapLinksRoom();
}

void EraseAllGameTables() {
  unit_table.Erase();
  unit_equipment.Erase();
  UnitOrd.Erase();
  unit_checked.Erase();
  unit_supply_aux.Erase();
  unit_aux.Erase();
  new_unit.Erase();
  new_transport.Erase();
  // Assigning a fresh struct drops all its arrays at once, so a field added to the struct needs no
  // line here.
  NationRecord = NationTables{};
  SideRecord = SideTables{};
  terrain_map.Erase();
  control_map.Erase();
  ground_stack.Erase();
  // The loops are split by element type, since one pointer list cannot mix them; a new table goes
  // into the list of its own type.
  for (VbTable<uint8_t>* table : {&war_matrix, &alliance_matrix, &original_terrain_map, &elevation_map,
                                  &contour_map, &recon_map, &zoc_map, &weather_map, &obj_status, &obj_pss})
    table->Erase();
  for (VbTable<int16_t>* table : {&relations, &treaty_until_turn, &reparations, &tile_map, &land_mass,
                                  &air_stack, &supply_map, &maze, &objectives, &airfields})
    table->Erase();
  hex_pixel.Erase();
  ClearOrderTexts();
  ForgetKeptSearches();
}

// ---- Nations and sides

void SetNationCount(int count, const std::string& file) {
  // The test precedes the narrowing to a byte, where 300 would become 44. On a throw the former
  // count stays in place.
  if (count < 0 || count > 255)
    throw DataFileError(file + ": " + std::to_string(count) +
                        " nations; the game holds 0 to 255 nations.");
  nation_count = static_cast<uint8_t>(count);
}

// Needs last_class_index as well as nation_count, for the research points and the purchase
// weights. Each array gets one element more than the count: 40 nations give indexes 0 to 40.
void CreateNationsFileArrays() {
  const int n = nation_count;
  NationRecord.name.Redim(n);
  NationRecord.tile_id.Redim(n);
  NationRecord.medal_value.Redim(n);
  NationRecord.home_code.Redim(n);
  NationRecord.air_budget.Redim(n);
  NationRecord.naval_budget.Redim(n);
  NationRecord.reserve_budget.Redim(n);
  NationRecord.victory_points.Redim(n);
  NationRecord.production_points.Redim(n);
  NationRecord.rd_level.Redim(n);
  NationRecord.rd_points.Redim(n, last_class_index, 30);
  NationRecord.ai_posture.Redim(n);
  NationRecord.political_leader.Redim(n);
  NationRecord.strategic_commander.Redim(n);
  NationRecord.tactical_command.Redim(n);
  NationRecord.treaty_broken_bonus.Redim(n);
  NationRecord.delayed_refund.Redim(n, 1);
  NationRecord.spare_word_b.Redim(n);
  NationRecord.spare_word_c.Redim(n);
  NationRecord.spare_word_d.Redim(n);
  NationRecord.spare_pair.Redim(n, 1);
  treaty_until_turn.Redim(n, n);
  reparations.Redim(n, n, 1);
  purchase_weights.Redim(n, last_class_index);
}

// Creates again several arrays that CreateNationsFileArrays also creates, among them the tile
// rows, budgets, postures and purchase points, so values put there earlier are wiped; names, medal
// values and research levels survive. It also needs scenario_type and side_count: with 2 sides and
// 40 nations the stocks run 0 to 2 in a battle and 0 to 40 otherwise, so a battle must index them
// by side.
void CreateOrderOfBattleNationArrays() {
  const int n = nation_count;
  NationRecord.side.Redim(n);
  NationRecord.tile_id.Redim(n);
  NationRecord.production_factor.Redim(n);
  NationRecord.production.Redim(n);
  // A battle keeps its fuel and ammunition stocks per side, in the same arrays.
  const int stocks = scenario_type == 0 ? side_count : n;
  NationRecord.fuel_stock.Redim(stocks);
  NationRecord.ammo_stock.Redim(stocks);
  NationRecord.victory_points.Redim(n);
  NationRecord.production_points.Redim(n);
  NationRecord.rail_points.Redim(n);
  NationRecord.rail_moves_used.Redim(n);
  NationRecord.rd_progress.Redim(n);
  NationRecord.veteran_pool_factors.Redim(n);
  NationRecord.veteran_pool_experience.Redim(n);
  NationRecord.factors_lost.Redim(n, kLossClassMax);
  NationRecord.units_lost.Redim(n, kLossClassMax);
  NationRecord.ai_posture.Redim(n);
  NationRecord.political_leader.Redim(n);
  NationRecord.strategic_commander.Redim(n);
  NationRecord.tactical_command.Redim(n);
  NationRecord.air_budget.Redim(n);
  NationRecord.naval_budget.Redim(n);
  NationRecord.reserve_budget.Redim(n);
  NationRecord.delayed_refund.Redim(n, 1);
  NationRecord.spare_word_a.Redim(n);
  NationRecord.spare_word_b.Redim(n);
  NationRecord.spare_word_c.Redim(n);
  NationRecord.spare_word_d.Redim(n);
  NationRecord.spare_pair.Redim(n, 1);
  war_matrix.Redim(n, n);
  alliance_matrix.Redim(n, n);
}

// Depends on current_nation being set first; the wrong nation there gives another nation's points
// without any error.
int32_t GetNationProductionPoints() { return NationRecord.production_points(current_nation); }

// Replaces the total rather than adding to it, so a purchase reads the points, subtracts the cost
// and stores the result.
void SetNationProductionPoints(int32_t value) {
  NationRecord.production_points(current_nation) = value;
}

void CreateSideArrays() {
  const int s = side_count;
  SideRecord.computer.Redim(s);
  SideRecord.aux_slots.Redim(s);
  SideRecord.core_slots.Redim(s);
  SideRecord.spare_byte.Redim(s);
  SideRecord.objectives_held.Redim(s);
  SideRecord.points.Redim(s);
  SideRecord.income_divisor.Redim(s);
  SideRecord.income_total.Redim(s);
  SideRecord.factors_lost.Redim(s, kLossClassMax);
  SideRecord.units_lost.Redim(s, kLossClassMax);
  // Only battles count their units in play here; other games count them when purchases open.
  if (scenario_type == 0) {
    // Outside a battle both arrays are left as they were until CountUnitsPerSide, which sizes them
    // itself.
    SideRecord.aux_used.Redim(s);
    SideRecord.core_used.Redim(s);
  }
  CreateTransportRecords();
  SideRecord.name.Redim(s);
  // Must follow the Redim, which empties every name.
  SideRecord.name(0) = "N-A";
  SideRecord.spare_table.Redim(s, 6);
  SideRecord.air_transport_owned.Redim(s);
  SideRecord.air_transport_used.Redim(s);
  SideRecord.naval_transport_owned.Redim(s);
  SideRecord.naval_transport_used.Redim(s);
}

// Kept apart from CreateSideArrays so that the transport types can be cleared without touching the
// numbers owned and in use.
void CreateTransportRecords() {
  SideRecord.air_transport_record.Redim(side_count, 30);
  SideRecord.naval_transport_record.Redim(side_count, 30);
}

void BuildAirNavTranArrays() {
  // The buffer is shared, so whatever record it held is lost. It has 46 words, fewer than the 76
  // of a unit's own equipment copy, so a loop over kEquipmentWordMax would overrun it.
  equipment_record.Redim(45);
  CreateTransportRecords();
}
