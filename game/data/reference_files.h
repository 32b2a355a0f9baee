#pragma once
// The hand-made reference tables of the game folder: unit classes and their fire ranges, terrain,
// movement costs and modes, months, weather transitions, research costs, the small-arms, armour-piercing
// and weapons tables, flag offsets, stack-slot size, list colours and the generic equipment numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/vb_table.h"

// ---- Tables filled from the reference files ----------------------------------------------------------

// (attacker class, target class): 255 = cannot fire at it, else the range its weapon range is raised to.
extern VbTable<uint8_t> class_ranges;
// Name of each terrain kind 0..N-1.
extern VbTable<std::string> terrain_names;
// (terrain, 0): effect on to-hit, times 10 the least entrenchment there; (terrain, 1): greatest entrenchment.
extern VbTable<uint8_t> terrain_values;
// Fourth item of each terrain row; held, no rule reads it.
extern VbTable<uint8_t> terrain_value3;
// Line of sight through each terrain: 255 raises it one level, other non-zero values hinder.
extern VbTable<uint8_t> terrain_los;
// (terrain, move mode, ground condition): movement points to enter a hex; 255 = impassable.
extern VbTable<uint8_t> move_costs;
// Name of each move mode 0..M-1.
extern VbTable<std::string> move_mode_names;
// 1 = units of that move mode carry fuel.
extern VbTable<uint8_t> move_mode_uses_fuel;
// Offset across of the nation flag inside a hex (20 without the file).
extern uint8_t flag_offset_x;
// Offset down of the nation flag inside a hex (30 without the file).
extern uint8_t flag_offset_y;
// Width of a stack-panel slot (60 without the file).
extern int16_t stack_slot_width;
// Height of a stack-panel slot (50 without the file).
extern int16_t stack_slot_height;
// Month names 1..12; element 0 is empty.
extern VbTable<std::string> month_names;
// Name of each weather state 0..23.
extern VbTable<std::string> weather_state_names;
// (state, band 0..2, roll 0..1): the next weather state of a hex.
extern VbTable<uint8_t> weather_transitions;
// (terrain, class): combat modifiers; held, no rule reads them.
extern VbTable<int16_t> terrain_class_mods;
// (class, research slot 1..14): research points of one improvement step; slot 0 is 0.
extern VbTable<int16_t> research_table;
// (column 0..10, row 0..15): the small-arms fire table.
extern VbTable<int16_t> sa_table;
// (calibre class 0..2, range bracket 0..15): armour-piercing to-kill modifiers.
extern VbTable<int16_t> ap_tk_table;
// (column, weapon row): the weapons table of the "default" set; row 0 holds no weapon.
extern VbTable<int16_t> weapons_table;
// Background colour of the purchase window's lists (red + 256 green + 65536 blue); 0 without the file.
extern int32_t listbox_back_color;
// Text colour of the purchase window's lists.
extern int32_t listbox_fore_color;
// The equipment numbers of the generic list of the current set, in file order:
// the supply depot a split or a computer opponent creates;
extern int16_t generic_depot;
// the second entry, which no rule reads;
extern int16_t generic_id2;
// the partisans that rise in occupied land;
extern int16_t generic_partisan;
// the rail unit;
extern int16_t generic_rail;
// the first object of the engineers' builds;
extern int16_t generic_build1;
// the second object of the engineers' builds;
extern int16_t generic_build2;
// the third object of the engineers' builds;
extern int16_t generic_build3;
// the fourth object of the engineers' builds: mines;
extern int16_t generic_build4;
// the ninth entry, which no rule reads.
extern int16_t generic_id9;

// ---- What each file holds, read whole before any table changes -------------------------------------

// The class file: the highest class C and the (C + 1) x (C + 1) fire ranges.
struct ClassFile {
  uint8_t last_class_index = 0;   // the highest class C
  VbTable<uint8_t> class_ranges;  // (attacker, target) fire ranges
};
// The terrain file: N kinds with their names and values.
struct TerrainFile {
  VbTable<std::string> names;  // name of each kind
  VbTable<uint8_t> values;     // (kind, 0..1) terrain effect and greatest entrenchment
  VbTable<uint8_t> value3;     // the fourth item of each row
  VbTable<uint8_t> los;        // line-of-sight value of each kind
};
// The movement-cost file, with the warning its reading gave (blocks without their "*" header).
struct MoveCostFile {
  VbTable<uint8_t> costs;  // (terrain, mode, ground condition)
  std::string warning;     // one message to show, however many blocks it tells of; the reading went on
};
// The move-mode file.
struct MoveModeFile {
  VbTable<std::string> names;  // name of each mode
  VbTable<uint8_t> uses_fuel;  // 1 = the mode carries fuel
};
// The weather file.
struct WeatherFile {
  VbTable<std::string> names;    // name of each state
  VbTable<uint8_t> transitions;  // (state, band, roll) next state
};
// The nine numbers of a set's generic equipment list, in file order.
struct GenericEquipmentIds {
  int16_t depot = 0, id2 = 0, partisan = 0, rail = 0, build1 = 0, build2 = 0, build3 = 0, build4 = 0, id9 = 0;
};
// The list colours of the colours file; `found` is false when it holds no "listbox" entry.
struct ListColours {
  bool found = false;  // the file holds a "listbox" entry
  int32_t back = 0;    // background colour
  int32_t fore = 0;    // text colour
};

// Each reader reads one file whole; a missing, short or malformed file throws DataFileError naming the
// file and the item where the fault lies.

// "\data\classes.txt".
ClassFile ReadClassesFile(const std::string& path);
// "\data\terrain.txt".
TerrainFile ReadTerrainFile(const std::string& path);
// "\data\movecost.txt" for `terrain_count` terrain kinds.
MoveCostFile ReadMoveCostFile(const std::string& path, int terrain_count);
// "\data\movemode.txt": each mode's name, a label read as it stands, and its uses-fuel flag, 0 or 1.
MoveModeFile ReadMoveModeFile(const std::string& path);
// Throws DataFileError naming the move-mode file when it lists another number of modes than the
// movement-cost file holds costs for, and naming both when they hold fewer than the rules use.
void CheckSameMoveModes(const std::string& modes_path, const MoveModeFile& modes, const std::string& costs_path,
                        const MoveCostFile& costs);
// "\flags.xy": the flag offset x and y.
std::pair<uint8_t, uint8_t> ReadFlagOffsetFile(const std::string& path);
// "\data\bigicons.txt": the stack-slot width and height.
std::pair<int16_t, int16_t> ReadBigIconsFile(const std::string& path);
// "\data\months.txt": month names 1..12.
VbTable<std::string> ReadMonthsFile(const std::string& path);
// "\weather.txt".
WeatherFile ReadWeatherFile(const std::string& path);
// "\data\cmbtmod.txt" for `terrain_count` kinds and classes 0..`last_class`.
VbTable<int16_t> ReadCombatModifierFile(const std::string& path, int terrain_count, int last_class);
// "\data\rd.csv" for classes 0..`last_class`.
VbTable<int16_t> ReadResearchFile(const std::string& path, int last_class);
// "\data\sa.csv".
VbTable<int16_t> ReadSmallArmsFile(const std::string& path);
// "\data\AP_TK.csv".
VbTable<int16_t> ReadArmourPiercingFile(const std::string& path);
// The weapons table file.
VbTable<int16_t> ReadWeaponsTableFile(const std::string& path);
// A set's "\equipment\generic.eqs".
GenericEquipmentIds ReadGenericEquipmentFile(const std::string& path);
// "\graphics\colors.txt".
ListColours ReadColorsFile(const std::string& path);

// ---- Loaders of the game ------------------------------------------------------------------------------

// Everything the start window reads at the first start, in the game's order: the purchase templates and
// the marker list, the default set's nations (with flags, icons and generic list), the start-up tables,
// the research and war arrays and the purchase weights. Returns "" or the message of the first fault
// of a required file.
std::string LoadBasicArrays();
// Reads the start-up reference files from the class table to the armour-piercing table, in the game's
// order, into their tables. Returns "" or the message of the first fault; on a fault the tables of that
// file and the files after it are left as they were. Warnings that do not stop the reading are shown.
std::string LoadStartupReferenceTables();
// Reads the weapons table of the "default" set; a missing or damaged file is reported and leaves the
// table empty.
void LoadWeaponsTable();
// Reads the list colours when the colours file exists; a damaged file is reported and changes nothing.
void LoadColorsFile();
// Makes sure the current set has an equipment file (converting a foreign one), then reads its generic
// list; a missing or damaged list is reported and leaves every generic number 0.
void LoadGenericEquipmentIds();
// Shows "<path> not found." when no file lies at `path`; the caller goes on either way.
void WarnIfFileMissing(const std::string& path);
// Erases every reference table, as the start window's Quit does.
void FreeReferenceTables();
