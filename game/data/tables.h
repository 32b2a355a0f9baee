#pragma once
// The game's global tables: the units and their companions, the nation and side arrays, the
// nation-by-nation matrices, the per-hex grids of the loaded map, and the objective and airfield tables.
// Every table runs from index 0 to its highest index; two- and three-dimensional tables keep their
// first index fastest, which is the order in which saved games write them. A table created again
// without keeping its contents holds zeros (empty texts).

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/counted_table.h"
#include "game/data/unit_record.h"
#include "platform/runtime/vb_table.h"

// ---- Units -------------------------------------------------------------------------------------------

// Highest word of an equipment record, and so of each unit's own equipment copy.
inline constexpr int kEquipmentWordMax = 75;
// Highest unit class counted in the per-class loss tables.
inline constexpr int kLossClassMax = 17;

// Number of unit indexes in use: live units are 1 to unit_count; unit 0 is a scratch record.
extern int16_t unit_count;
// Highest field index of a UnitRecord (65), set when the start window loads.
extern int16_t unit_field_max;
// The current unit (0 none): the unit selected on the map, or the unit a turn loop is working on.
extern int16_t cur_unit;

// Every unit of the game: (unit 0..unit_count, field 0..unit_field_max), `UnitField` names the fields.
extern VbTable<int16_t> unit_table;
// True for a live unit index: 1 to unit_count, and held by `unit_table`.
inline bool IsUnit(int u) { return u >= 1 && u <= unit_count && u <= unit_table.Upper(1); }
// Each unit's own equipment record: (word 0..75, unit 0..unit_count); word 0 is the nation's tile row.
extern VbTable<int16_t> unit_equipment;
// Per-unit order byte (0..unit_count), kept only for the saved game.
extern VbTable<uint8_t> UnitOrd;
// Per-unit mark (0..unit_count): 1 when the next-unit command already offered the unit this cycle.
extern VbTable<uint8_t> unit_checked;
// Per-unit supply word (0..unit_count) kept in the saved game under the depot supply rules.
extern VbTable<int16_t> unit_supply_aux;
// Per-unit scratch word (0..unit_count) of the phases; not kept in the saved game.
extern VbTable<int16_t> unit_aux;
// Template (0..unit_field_max) of a unit being bought.
extern VbTable<int16_t> new_unit;
// Template (0..unit_field_max) of the transport bought with it.
extern VbTable<int16_t> new_transport;

// Creates `unit_table` (0..unit_count, 0..unit_field_max) and `unit_equipment` (0..75, 0..unit_count),
// all zero, for the unit_count just read.
void CreateUnitTables();
// Copies unit u's row of `unit_table` into a record.
UnitRecord ReadUnitRecord(int unit);
// Writes a record into unit u's row of `unit_table`.
void WriteUnitRecord(int unit, const UnitRecord& record);

// Counts the live line units (class below 15, full strength above 4) of each side into
// `SideRecord.core_used` and `SideRecord.aux_used`. A count stops at 255, the most a side can hold.
void CountUnitsPerSide();
// Frees the game's large tables when the main map window closes; a table never created is no error.
// The searches kept from call to call go with them (ForgetKeptSearches).
void FreeGameArrays();
// Forgets what the game's searches keep from one call to the next for their speed: the computer's
// remembered sight lines and unit index, the hexes the sight lines cross, the route fields and their
// lists, the path solver's and the supply flood's buffers, the map files read for captures and repairs;
// the units' and the grids' change counts start again. Each is worked out again, the
// same, at its next use; a game opened after another starts without them, so a small game played after
// a large one holds and pays for nothing of the large one's size. Called where a game opens and when its
// tables are freed.
void ForgetKeptSearches();
// The bytes the kept searches hold now: 0 after ForgetKeptSearches.
size_t KeptSearchRoom();
// Erases every table of this file, as the start window's Quit does before the program ends.
void EraseAllGameTables();

// ---- Counters of nations, sides and the map -----------------------------------------------------------

// Number of nations of the equipment set (1 to 255); every per-nation array runs 0 to it.
extern uint8_t nation_count;
// Number of sides; every per-side array runs 0 to it.
extern int16_t side_count;
// Highest unit class, from the class table.
extern uint8_t last_class_index;
// Highest column of the loaded map.
extern int16_t map_max_x;
// Highest row of the loaded map.
extern int16_t map_max_y;
// Version word of the loaded map file.
extern int16_t map_version;
// Rows 1 to objective_count of `objectives` are in use.
extern int16_t objective_count;
// Rows 1 to airfield_count of `airfields` are in use.
extern int16_t airfield_count;
// The nation being processed.
extern int16_t current_nation;
// The side being processed: the side to move.
extern int16_t current_side;

// Stores a nation count read from `file`; a count above 255 (or below 0) cannot be held and throws
// DataFileError naming the file, instead of wrapping to a smaller number of nations.
void SetNationCount(int count, const std::string& file);

// ---- Nations ------------------------------------------------------------------------------------------

// The per-nation values, one array per field, each indexed by nation 0..nation_count.
struct NationTables {
  VbTable<std::string> name;                // nation name
  VbTable<int16_t> tile_id;                 // row of the nation's counter tiles and flags
  VbTable<uint8_t> side;                    // side the nation moves with; 0 not in play
  VbTable<int16_t> display_order;           // element i = the nation that comes i-th in name order
  VbTable<int16_t> medal_value;             // the nation's medal number
  VbTable<int16_t> home_code;               // owner code of the nation's home objectives
  VbTable<float> production_factor;         // multiplier of objective values; element 0 first-turn one
  VbTable<int32_t> production;              // production earned this turn
  VbTable<int32_t> production_points;       // spendable purchase points
  VbTable<int32_t> fuel_stock;              // fuel reserve (by side in battle scenarios)
  VbTable<int32_t> ammo_stock;              // ammunition reserve (by side in battle scenarios)
  VbTable<int16_t> victory_points;          // victory points
  VbTable<int16_t> ai_posture;              // 0 played by a person; above 0 by the computer
  VbTable<uint8_t> political_leader;        // 0 person, 1 computer: declares war and alliances
  VbTable<uint8_t> strategic_commander;     // 0 person, 1 computer: budgets and builds
  VbTable<uint8_t> tactical_command;        // 0 person, 1 computer, 2 core by person and the rest by it
  VbTable<int16_t> air_budget;              // points set aside for aircraft by the computer
  VbTable<int16_t> naval_budget;            // points set aside for ships by the computer
  VbTable<int16_t> reserve_budget;          // points held in reserve by the computer
  VbTable<int32_t> delayed_refund;          // (nation, 0..1) disband refunds waiting one and two phases
  VbTable<int32_t> factors_lost;            // (nation, class 0..17) strength factors lost
  VbTable<int32_t> units_lost;              // (nation, class 0..17) units lost
  VbTable<int16_t> rail_points;             // rail moves allowed per turn
  VbTable<int16_t> rail_moves_used;         // rail moves made this turn
  VbTable<int16_t> rd_level;                // research level
  VbTable<float> rd_progress;               // research investment count
  VbTable<int16_t> rd_points;               // (nation, class, 0..30) research points and improvements
  VbTable<int32_t> veteran_pool_factors;    // strength factors returned by disbanded units
  VbTable<int32_t> veteran_pool_experience; // mean experience of that pool
  VbTable<uint8_t> treaty_broken_bonus;     // 1 doubles the nation's production
  VbTable<uint8_t> turn_countdown;          // counted down toward 0 at each new turn
  VbTable<int16_t> spare_word_a;            // carried in saved games; no rule reads it
  VbTable<int16_t> spare_word_b;            // carried in saved games; no rule reads it
  VbTable<int16_t> spare_word_c;            // carried in saved games; no rule reads it
  VbTable<int16_t> spare_word_d;            // created with the nation arrays; no rule reads it
  VbTable<int32_t> spare_pair;              // (nation, 0..1) created with the nation arrays; unused
};
// The per-nation arrays: `NationRecord.name(n)`.
extern NationTables NationRecord;

// Creates, all zero for nation_count, the nation arrays that reading a nations file creates,
// with `treaty_until_turn`, `reparations` and the purchase weights (nation, class).
void CreateNationsFileArrays();
// Creates, all zero for nation_count, the nation arrays that reading an order of battle creates,
// with `war_matrix` and `alliance_matrix`; in a battle (scenario_type 0) the fuel and ammunition stocks
// are per side, 0..side_count.
void CreateOrderOfBattleNationArrays();

// Purchase points of current_nation.
int32_t GetNationProductionPoints();
// Stores the purchase points of current_nation.
void SetNationProductionPoints(int32_t value);

// ---- Sides --------------------------------------------------------------------------------------------

// The per-side values, one array per field, each indexed by side 0..side_count.
struct SideTables {
  VbTable<std::string> name;              // side name; element 0 is "N-A"
  VbTable<int16_t> computer;              // 0 played by a person, 1 by the computer
  VbTable<int32_t> points;                // side pool of purchase points
  VbTable<int16_t> objectives_held;       // objectives owned by the side's nations
  VbTable<uint8_t> core_slots;            // core unit slots allowed
  VbTable<uint8_t> aux_slots;             // auxiliary unit slots allowed
  VbTable<uint8_t> core_used;             // core units in play
  VbTable<uint8_t> aux_used;              // auxiliary units in play
  VbTable<int16_t> income_total;          // numerator of the battle-scenario turn-0 income step
  VbTable<uint8_t> income_divisor;        // divisor of that step
  VbTable<int16_t> air_transport_owned;   // air transports owned
  VbTable<int16_t> air_transport_used;    // air transports in use
  VbTable<int16_t> naval_transport_owned; // naval transports owned
  VbTable<int16_t> naval_transport_used;  // naval transports in use
  VbTable<int16_t> air_transport_record;  // (side, 0..30) the side's air transport type
  VbTable<int16_t> naval_transport_record;  // (side, 0..30) the side's naval transport type
  VbTable<int32_t> factors_lost;          // (side, class 0..17) strength factors lost
  VbTable<int32_t> units_lost;            // (side, class 0..17) units lost
  VbTable<uint8_t> spare_byte;            // carried in saved games; no rule reads it
  VbTable<uint8_t> spare_table;           // (side, 0..6) created with the units; no rule reads it
};
// The per-side arrays: `SideRecord.computer(s)`.
extern SideTables SideRecord;

// Creates every per-side array for side_count, all zero, the side names with element 0 "N-A"; the
// counts of units in play only in a battle (scenario_type 0).
void CreateSideArrays();
// Re-creates the two transport records (0..side_count, 0..30) all zero.
void CreateTransportRecords();
// Re-creates the shared equipment buffer (words 0..45) and the two transport records, all zero (the
// start window's BuildAirNavTranArrays).
void BuildAirNavTranArrays();

// ---- Nation-by-nation matrices (both indexes 0..nation_count) -------------------------------------

// 1 where two nations are at war; kept symmetric.
extern VbTable<uint8_t> war_matrix;
// 1 where two nations are allied; kept symmetric; a nation in play is allied with itself.
extern VbTable<uint8_t> alliance_matrix;
// Relation, -100 to 100, of the first nation toward the second.
extern VbTable<int16_t> relations;
// Turn up to which a treaty or peace between two nations holds.
extern VbTable<int16_t> treaty_until_turn;
// (payer, payee, 0..1): the term (1 a quarter, 2 a half of production) and the turns left.
extern VbTable<int16_t> reparations;

// ---- Per-hex grids of the loaded map (columns 0..map_max_x, rows 0..map_max_y) ----------------------

// Number of layers of a terrain grid: the terrain kind and the six hexside links.
inline constexpr int kTerrainLayerMax = 6;

// (x, y, layer 0..6): layer 0 the hex's terrain kind, layers 1..6 the links toward directions 1..6.
extern CountedTable<uint8_t> terrain_map;
// (x, y, layer 0..6): the map file's own terrain layers; also a scratch grid of the route solvers.
extern VbTable<uint8_t> original_terrain_map;
// (x, y): tile number of the hex.
extern VbTable<int16_t> tile_map;
// (x, y, layer 0..1): layer 0 the controlling nation, layer 1 the objective kind.
extern CountedTable<uint8_t> control_map;
// (x, y): height plus 127.
extern VbTable<uint8_t> elevation_map;
// (x, y): contour overlay cell, 0 none.
extern VbTable<uint8_t> contour_map;
// (x, y): number of the connected land area, 0 sea.
extern VbTable<int16_t> land_mass;
// (x, y): first unit of the hex's ground chain.
extern CountedTable<int16_t> ground_stack;
// (x, y): first unit of the hex's air chain.
extern VbTable<int16_t> air_stack;
// (layer 0..1, x, y): 1 where the hex is seen.
extern VbTable<uint8_t> recon_map;
// (layer 0..1, x, y): ground and air zones of control.
extern VbTable<uint8_t> zoc_map;
// (x, y): the supply field.
extern VbTable<int16_t> supply_map;
// (x, y): ground condition times 8 plus the hex's weather code.
extern VbTable<uint8_t> weather_map;
// (x, y): the shared route and range field.
extern VbTable<int16_t> maze;
// (x, y, 0..1): pixel origin of each hex.
extern VbTable<int32_t> hex_pixel;

// ---- Objectives and airfields ---------------------------------------------------------------------------

// Fields of an objective row.
namespace ObjectiveField {
enum : int { x = 0, y = 1, owner = 2, owner_side = 3, home_nation = 4, turns_held = 5 };
}
// Fields of an airfield row.
namespace AirfieldField {
enum : int { side = 0, x = 1, y = 2, turns_held = 3 };
}

// (objective 0..objective_count, field 0..5); row 0 holds no objective.
extern VbTable<int16_t> objectives;
// (airfield 0..airfield_count, field 0..3); row 0 holds no airfield.
extern VbTable<int16_t> airfields;
// Per-objective status (0..objective_count): not 0 and not 255 marks a valid supply source.
extern VbTable<uint8_t> obj_status;
// Per-objective byte shown in the hex information (0..objective_count).
extern VbTable<uint8_t> obj_pss;
