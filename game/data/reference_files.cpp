#include "game/data/reference_files.h"

#include <algorithm>
#include <tuple>

#include "game/computer/purchase_weights.h"
#include "game/data/equipment_file.h"
#include "game/data/move_modes.h"
#include "game/data/nations_file.h"
#include "game/fire/battle_markers.h"
#include "game/data/reference_reader.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

VbTable<uint8_t> class_ranges;
VbTable<std::string> terrain_names;
VbTable<uint8_t> terrain_values;
VbTable<uint8_t> terrain_value3;
VbTable<uint8_t> terrain_los;
VbTable<uint8_t> move_costs;
VbTable<std::string> move_mode_names;
VbTable<uint8_t> move_mode_uses_fuel;
uint8_t flag_offset_x = 20;
uint8_t flag_offset_y = 30;
int16_t stack_slot_width = 60;
int16_t stack_slot_height = 50;
VbTable<std::string> month_names;
VbTable<std::string> weather_state_names;
VbTable<uint8_t> weather_transitions;
VbTable<int16_t> terrain_class_mods;
VbTable<int16_t> research_table;
VbTable<int16_t> sa_table;
VbTable<int16_t> ap_tk_table;
VbTable<int16_t> weapons_table;
int32_t listbox_back_color = 0;
int32_t listbox_fore_color = 0;
int16_t generic_depot = 0;
int16_t generic_id2 = 0;
int16_t generic_partisan = 0;
int16_t generic_rail = 0;
int16_t generic_build1 = 0;
int16_t generic_build2 = 0;
int16_t generic_build3 = 0;
int16_t generic_build4 = 0;
int16_t generic_id9 = 0;

namespace {

constexpr int kWeatherStates = 24;

// A count read from a file sizes a table: it must be at least 1 and small enough to be sane.
int Count(ReferenceReader& file, const std::string& what, int high) { return file.Number(what, 1, high); }

// The one message of a movement-cost file whose blocks (`headless` of its `blocks`) lack their "*"
// header: how many, and where the first is.
std::string MissingHeadersMessage(const std::string& path, int headless, int blocks, const std::string& first_fault) {
  std::string message = "Error with Movecost.txt file. " + path + ": ";
  if (headless > 1)
    message += std::to_string(headless) + " of its " + std::to_string(blocks) +
               " blocks of costs lack their \"*\" header; the first: ";
  return message + first_fault + ".";
}

}  // namespace

ClassFile ReadClassesFile(const std::string& path) {
  ReferenceReader file(path);
  ClassFile result;
  result.last_class_index = file.Byte("the highest class");
  const int c = result.last_class_index;
  file.SkipLabel();
  result.class_ranges.Redim(c, c);
  for (int attacker = 0; attacker <= c; ++attacker) {
    file.SkipLabel();
    for (int target = 0; target <= c; ++target) result.class_ranges(attacker, target) = file.Byte("a range");
  }
  return result;
}

TerrainFile ReadTerrainFile(const std::string& path) {
  ReferenceReader file(path);
  file.SkipLabel();
  const int n = Count(file, "the number of terrain kinds", 256);
  file.SkipLabel();
  TerrainFile result;
  result.names.Redim(n - 1);
  result.values.Redim(n - 1, 1);
  result.value3.Redim(n - 1);
  result.los.Redim(n - 1);
  for (int t = 0; t < n; ++t) {
    result.names(t) = file.Text();
    result.values(t, 0) = file.Byte("the terrain effect");
    result.values(t, 1) = file.Byte("the greatest entrenchment");
    result.value3(t) = file.Byte("the fourth value");
    for (int colour = 0; colour < 3; ++colour) file.Byte("a colour");  // the map editor's colours
    result.los(t) = file.Byte("the line-of-sight value");
  }
  return result;
}

MoveCostFile ReadMoveCostFile(const std::string& path, int terrain_count) {
  ReferenceReader file(path);
  file.SkipLabel();
  const int m = Count(file, "the number of move modes", 256);
  MoveCostFile result;
  result.costs.Redim(terrain_count - 1, m - 1, 2);
  // Blocks without their "*" header are read on, as the game always has, and told in one message at
  // the end: a file that lost every header would otherwise ask for one box a block.
  int headless = 0;
  std::string first_fault;
  try {
    for (int mode = 0; mode < m; ++mode) {
      const std::string header = file.Text();
      if ((header.empty() || header[0] != '*') && headless++ == 0)
        first_fault = "item " + std::to_string(file.ItemsRead()) + " (\"" + header +
                      "\") should begin the block of move mode " + std::to_string(mode) + " with \"*\"";
      for (int t = 0; t < terrain_count; ++t) {
        file.SkipLabel();
        for (int condition = 0; condition < 3; ++condition) result.costs(t, mode, condition) = file.Byte("a movement cost");
      }
    }
  } catch (const DataFileError& error) {
    // A missing header usually puts the rows after it out of step; the header's own message says where
    // the fault began, so it comes first.
    if (headless == 0) throw;
    throw DataFileError(MissingHeadersMessage(file.Path(), headless, m, first_fault) + "\n" + error.what());
  }
  if (headless > 0) result.warning = MissingHeadersMessage(file.Path(), headless, m, first_fault);
  return result;
}

MoveModeFile ReadMoveModeFile(const std::string& path) {
  ReferenceReader file(path);
  file.SkipLabel();
  const int m = Count(file, "the number of move modes", 256);
  MoveModeFile result;
  result.names.Redim(m - 1);
  result.uses_fuel.Redim(m - 1);
  for (int mode = 0; mode < m; ++mode) {
    file.SkipLabel();
    // A name is the label the windows show for the mode: the rules go by its number, whatever it reads.
    result.names(mode) = file.Text();
    const int uses_fuel = file.Number("the uses-fuel flag of mode " + std::to_string(mode), 0, 1);
    result.uses_fuel(mode) = static_cast<uint8_t>(uses_fuel);
  }
  return result;
}

void CheckSameMoveModes(const std::string& modes_path, const MoveModeFile& modes, const std::string& costs_path,
                        const MoveCostFile& costs) {
  // A mode with costs but no name and fuel flag (or the other way round) would move by costs the
  // windows cannot name, or be named and never move.
  const int named = modes.names.Upper() + 1, costed = costs.costs.Upper(2) + 1;
  const std::string listed = std::to_string(named) + (named == 1 ? " move mode" : " move modes");
  if (named != costed)
    throw DataFileError(modes_path, "lists " + listed + ", while " + costs_path + " holds the costs of " +
                                        std::to_string(costed) + "; the two files list the same modes");
  // The rules move units of every mode up to rail; a unit of a mode without costs could enter no hex.
  if (named < kMoveModeCount)
    throw DataFileError(modes_path + " and " + costs_path + " hold " + listed + ", while the game's rules move units of " +
                        std::to_string(kMoveModeCount) + " modes, 0 to " + std::to_string(kMoveModeCount - 1) + ".");
}

std::pair<uint8_t, uint8_t> ReadFlagOffsetFile(const std::string& path) {
  ReferenceReader file(path);
  const uint8_t x = file.Byte("the x offset");
  return {x, file.Byte("the y offset")};
}

std::pair<int16_t, int16_t> ReadBigIconsFile(const std::string& path) {
  ReferenceReader file(path);
  file.SkipLabel();
  const int16_t width = file.Int16("the slot width");
  return {width, file.Int16("the slot height")};
}

VbTable<std::string> ReadMonthsFile(const std::string& path) {
  ReferenceReader file(path);
  VbTable<std::string> names(12);
  for (int month = 1; month <= 12; ++month) names(month) = file.Text();
  return names;
}

WeatherFile ReadWeatherFile(const std::string& path) {
  ReferenceReader file(path);
  file.SkipLabel();
  WeatherFile result;
  result.names.Redim(kWeatherStates - 1);
  result.transitions.Redim(kWeatherStates - 1, 2, 1);
  for (int state = 0; state < kWeatherStates; ++state) {
    file.SkipLabel();
    result.names(state) = file.Text();
    for (int band = 0; band < 3; ++band)
      for (int roll = 0; roll < 2; ++roll)
        result.transitions(state, band, roll) =
            static_cast<uint8_t>(file.Number("a next weather state", 0, kWeatherStates - 1));
  }
  return result;
}

VbTable<int16_t> ReadCombatModifierFile(const std::string& path, int terrain_count, int last_class) {
  ReferenceReader file(path);
  file.SkipLabel();
  file.SkipLabel();
  VbTable<int16_t> mods(terrain_count - 1, last_class);
  for (int t = 0; t < terrain_count; ++t) {
    file.SkipLabel();
    for (int c = 0; c <= last_class; ++c) mods(t, c) = file.Int16("a modifier");
  }
  return mods;
}

VbTable<int16_t> ReadResearchFile(const std::string& path, int last_class) {
  ReferenceReader file(path);
  for (int header = 0; header < 15; ++header) file.SkipLabel();
  VbTable<int16_t> research(last_class, 14);
  for (int c = 0; c <= last_class; ++c) {
    file.SkipLabel();
    for (int slot = 1; slot <= 14; ++slot) research(c, slot) = file.Int16("a research cost");
  }
  return research;
}

VbTable<int16_t> ReadSmallArmsFile(const std::string& path) {
  ReferenceReader file(path);
  VbTable<int16_t> table(10, 15);
  for (int row = 0; row <= 15; ++row)
    for (int column = 0; column <= 10; ++column) table(column, row) = file.Int16("a fire table value");
  return table;
}

VbTable<int16_t> ReadArmourPiercingFile(const std::string& path) {
  ReferenceReader file(path);
  VbTable<int16_t> table(2, 15);
  for (int calibre = 0; calibre <= 2; ++calibre)
    for (int bracket = 0; bracket <= 15; ++bracket) table(calibre, bracket) = file.Int16("a to-kill modifier");
  return table;
}

VbTable<int16_t> ReadWeaponsTableFile(const std::string& path) {
  ReferenceReader file(path);
  std::vector<std::string> header;
  do {
    if (file.AtEnd()) file.Fail("the header ends without its \"-1\" item");
    header.push_back(file.Text());
  } while (header.back() != "-1");
  const int columns = static_cast<int>(header.size());
  // The rows are gathered first and the table made once at the end: growing the table by one row at a
  // time would copy it whole for every row, and a long table would take minutes to read.
  std::vector<int16_t> values;
  int rows = 0;
  while (!file.AtEnd()) {
    ++rows;
    for (int k = 0; k < columns; ++k) {
      if (file.AtEnd()) file.Fail("weapon row " + std::to_string(rows) + " ends after " + std::to_string(k) + " of its " +
                                  std::to_string(columns) + " items");
      if (header[static_cast<size_t>(k)] == "wpn_description") {
        file.SkipLabel();
        values.push_back(0);
      } else {
        values.push_back(file.LeadingNumber());
      }
    }
  }
  VbTable<int16_t> table(columns - 1, rows);
  // Row 0 holds no weapon; row r's values follow one another, as the table keeps a row's columns.
  std::copy(values.begin(), values.end(), table.data() + columns);
  return table;
}

GenericEquipmentIds ReadGenericEquipmentFile(const std::string& path) {
  ReferenceReader file(path);
  GenericEquipmentIds ids;
  for (int16_t* id : {&ids.depot, &ids.id2, &ids.partisan, &ids.rail, &ids.build1, &ids.build2, &ids.build3,
                      &ids.build4, &ids.id9}) {
    file.SkipLabel();
    *id = file.Int16("an equipment number");
  }
  return ids;
}

ListColours ReadColorsFile(const std::string& path) {
  ReferenceReader file(path);
  ListColours colours;
  while (!file.AtEnd()) {
    if (file.Text() != "listbox") continue;
    int32_t* targets[] = {&colours.back, &colours.fore};
    for (int32_t* target : targets) {
      file.SkipLabel();
      const int red = file.Byte("red"), green = file.Byte("green"), blue = file.Byte("blue");
      *target = red + 256 * green + 65536 * blue;
    }
    colours.found = true;
  }
  return colours;
}

std::string LoadStartupReferenceTables() {
  try {
    ClassFile classes = ReadClassesFile(GamePath("\\data\\classes.txt"));
    TerrainFile terrain = ReadTerrainFile(GamePath("\\data\\terrain.txt"));
    const int terrain_count = terrain.names.Upper() + 1;
    const std::string costs_path = GamePath("\\data\\movecost.txt");
    MoveCostFile costs = ReadMoveCostFile(costs_path, terrain_count);
    if (!costs.warning.empty()) MsgBox(costs.warning);
    const std::string modes_path = GamePath("\\data\\movemode.txt");
    MoveModeFile modes = ReadMoveModeFile(modes_path);
    CheckSameMoveModes(modes_path, modes, costs_path, costs);
    const std::string flags_path = GamePath("\\flags.xy");
    const auto flags = FileExists(flags_path) ? ReadFlagOffsetFile(flags_path) : std::pair<uint8_t, uint8_t>{20, 30};
    const std::string slots_path = GamePath("\\data\\bigicons.txt");
    const auto slots = FileExists(slots_path) ? ReadBigIconsFile(slots_path) : std::pair<int16_t, int16_t>{60, 50};
    VbTable<std::string> months = ReadMonthsFile(GamePath("\\data\\months.txt"));
    WeatherFile weather = ReadWeatherFile(GamePath("\\weather.txt"));
    VbTable<int16_t> mods =
        ReadCombatModifierFile(GamePath("\\data\\cmbtmod.txt"), terrain_count, classes.last_class_index);
    VbTable<int16_t> research = ReadResearchFile(GamePath("\\data\\rd.csv"), classes.last_class_index);
    VbTable<int16_t> small_arms = ReadSmallArmsFile(GamePath("\\data\\sa.csv"));
    VbTable<int16_t> armour = ReadArmourPiercingFile(GamePath("\\data\\AP_TK.csv"));

    // Every file read well: only now do the tables change, all together.
    last_class_index = classes.last_class_index;
    class_ranges = std::move(classes.class_ranges);
    terrain_names = std::move(terrain.names);
    terrain_values = std::move(terrain.values);
    terrain_value3 = std::move(terrain.value3);
    terrain_los = std::move(terrain.los);
    move_costs = std::move(costs.costs);
    move_mode_names = std::move(modes.names);
    move_mode_uses_fuel = std::move(modes.uses_fuel);
    std::tie(flag_offset_x, flag_offset_y) = flags;
    std::tie(stack_slot_width, stack_slot_height) = slots;
    month_names = std::move(months);
    weather_state_names = std::move(weather.names);
    weather_transitions = std::move(weather.transitions);
    terrain_class_mods = std::move(mods);
    research_table = std::move(research);
    sa_table = std::move(small_arms);
    ap_tk_table = std::move(armour);
  } catch (const DataFileError& error) {
    return error.what();
  }
  return {};
}

void StartWindow::BasicArrays() {
  // A required reference file that is missing or damaged stops the reading; the start window shows
  // the message naming the file and the fault.
  if (std::string fault = LoadBasicArrays(); !fault.empty()) throw DataFileError(fault);
}

std::string LoadBasicArrays() {
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
  map_markers.Redim(2, 0);
  std::string set = "default";
  if (std::string fault = LoadNationsFile(set); !fault.empty()) return fault;
  if (std::string fault = LoadStartupReferenceTables(); !fault.empty()) return fault;
  // The research and war arrays and the purchase weights are made once the class table is known, so
  // that their class dimension is the real one.
  NationRecord.rd_level.Redim(nation_count);
  NationRecord.rd_points.Redim(nation_count, last_class_index, 30);
  war_matrix.Redim(nation_count, nation_count);
  purchase_weights.Redim(nation_count, last_class_index);
  LoadGenericEquipmentIds();
  return {};
}

void LoadWeaponsTable() {
  weapons_table.Erase();
  const std::string path = GamePath("\\default\\equipment\\weapons_table.csv");
  if (!FileExists(path)) {
    MsgBox(path + "not found !");
    return;  // the table stays empty; the game's rules find no gun rather than reading a missing file
  }
  try {
    weapons_table = ReadWeaponsTableFile(path);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}

void LoadColorsFile() {
  const std::string path = GamePath("\\graphics\\colors.txt");
  if (!FileExists(path)) return;
  try {
    const ListColours colours = ReadColorsFile(path);
    if (!colours.found) return;
    listbox_back_color = colours.back;
    listbox_fore_color = colours.fore;
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}

void LoadGenericEquipmentIds() {
  if (!FileExists(EquipmentFilePath())) ConvertForeignEquipmentFile();
  GenericEquipmentIds ids;
  const std::string path = EquipmentSetPath("\\equipment\\generic.eqs");
  if (path.empty() || !FileExists(path)) {
    // Without the list every generic number stays 0: the game goes on with an empty list.
    MsgBox((path.empty() ? "\\" + EquipmentSetName() + "\\equipment\\generic.eqs" : path) + " not found.");
  } else {
    try {
      ids = ReadGenericEquipmentFile(path);
    } catch (const DataFileError& error) {
      MsgBox(error.what());
      ids = GenericEquipmentIds{};
    }
  }
  generic_depot = ids.depot;
  generic_id2 = ids.id2;
  generic_partisan = ids.partisan;
  generic_rail = ids.rail;
  generic_build1 = ids.build1;
  generic_build2 = ids.build2;
  generic_build3 = ids.build3;
  generic_build4 = ids.build4;
  generic_id9 = ids.id9;
}

void WarnIfFileMissing(const std::string& path) {
  if (!FileExists(path)) MsgBox(path + " not found.");
}

void FreeReferenceTables() {
  for (auto* table : {&class_ranges, &terrain_values, &terrain_value3, &terrain_los, &move_costs, &move_mode_uses_fuel,
                      &weather_transitions})
    table->Erase();
  for (auto* table : {&terrain_names, &move_mode_names, &month_names, &weather_state_names}) table->Erase();
  for (auto* table : {&terrain_class_mods, &research_table, &sa_table, &ap_tk_table, &weapons_table}) table->Erase();
}
