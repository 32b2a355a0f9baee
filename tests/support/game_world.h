#pragma once
// Small worlds in the game's tables for the game's tests: a map of a few hexes with its grids, a few
// units, nations and sides, and the map sets and scenarios of such worlds written as files. Header-only,
// so that only the suites that include it need the game's library.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "demo/hex_map.h"
#include "demo/scenario_writer.h"
#include "game/commands/game_messages.h"
#include "game/commands/unit_labels.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"
#include "tests/support/start_values.h"

// One unit of a small world: the fields the hex stacks and the readers look at.
struct WorldUnit {
  int16_t layer = 0;      // UnitRecord.surface_or_air: 0 ground, 1 air
  int16_t strength = 5;   // factors
  int16_t nation = 1;     // owning nation
  int16_t side = 1;       // owning side
  int16_t clss = 0;       // unit class
};

// Creates the tables of a world of columns x rows hexes with the given units (unit 1 first), `nations`
// nations all allied with each other on side 1, and `sides` sides; the units stand off the map.
inline void MakeSmallWorld(int columns, int rows, const std::vector<WorldUnit>& units, int nations = 2, int sides = 2) {
  map_max_x = static_cast<int16_t>(columns - 1);
  map_max_y = static_cast<int16_t>(rows - 1);
  ground_stack.Redim(map_max_x, map_max_y);
  air_stack.Redim(map_max_x, map_max_y);
  terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
  control_map.Redim(map_max_x, map_max_y, 1);
  zoc_map.Redim(1, map_max_x, map_max_y);
  nation_count = static_cast<uint8_t>(nations);
  side_count = static_cast<int16_t>(sides);
  CreateSideArrays();
  CreateNationsFileArrays();
  CreateOrderOfBattleNationArrays();
  for (int a = 1; a <= nations; ++a) {
    NationRecord.side(a) = 1;
    for (int b = 1; b <= nations; ++b) alliance_matrix(a, b) = 1;
  }
  unit_count = static_cast<int16_t>(units.size());
  unit_field_max = 65;
  CreateUnitTables();
  for (int u = 1; u <= unit_count; ++u) {
    const WorldUnit& unit = units[static_cast<size_t>(u - 1)];
    unit_table(u, UnitField::surface_or_air) = unit.layer;
    unit_table(u, UnitField::strength) = unit.strength;
    unit_table(u, UnitField::nation) = unit.nation;
    unit_table(u, UnitField::side) = unit.side;
    unit_table(u, UnitField::clss) = unit.clss;
    unit_table(u, UnitField::status) = -2;
  }
}

// No game at all: what the game's own files keep from call to call forgotten (kept searches, order texts,
// wrecks, messages shown, pictures and the equipment names read, the computer's values and recorded
// steps), then every global of the game back to what it held when the program started (its tables,
// counts, flags, options, texts, back buffers and pictures: RestoreProgramGlobalsToStart).
inline void ClearGameState() {
  EraseAllGameTables();
  ClearBattleMarkers();
  DeleteBackBuffers();
  DeleteInterfaceBitmaps();
  FreeReferenceTables();
  ForgetStrategicPicture();
  ClearRecentGameMessages();
  RecordAiSteps(false);
  ResetComputerNationValues();
  ForgetCachedEquipmentNames();
  RestoreProgramGlobalsToStart();
}

// The game options as a run starts, before any options file is read: every one 0, so that the options a
// test's game folder held (the demo's advanced supply, weather grid ...) do not rule the next test.
inline void ClearGameOptions() {
  for (uint8_t* option : {&Show_unspotted, &Naval_Transport, &Weather_Rules}) *option = 0;
  for (int16_t* option : {&Supply_Rules, &Prestige_Production, &AutoSave, &Combat_Overruns, &Disband_Option, &aiWar,
                          &Naval_Air_Rules, &Naval_Speed_Multiplier, &Fuel_Percentage, &Sound_Effects,
                          &Leader_Command_Control, &Allied_Equipment_Purchase, &Partisans, &Replacement_Rule,
                          &Combat_System, &New_Unit_Placement, &Rail_Movement_Rule, &New_Unit_Training,
                          &Critical_Hit_Number, &Lend_Lease, &RD_Opt, &unused_option})
    *option = 0;
  AI_Setting = 0;
  ai_experience_bonus = 0;
}

// Gives unit u the listed (UnitField, value) pairs.
inline void SetUnitFields(int u, std::initializer_list<std::pair<int, int>> fields) {
  for (const auto& [field, value] : fields) unit_table(u, field) = static_cast<int16_t>(value);
}

// Gives unit u's own equipment copy the listed (word, value) pairs.
inline void SetEquipmentWords(int u, std::initializer_list<std::pair<int, int>> words) {
  for (const auto& [word, value] : words) unit_equipment(word, u) = static_cast<int16_t>(value);
}

// Puts two nations at war with each other and ends their alliance.
inline void SetAtWar(int a, int b) {
  war_matrix(a, b) = war_matrix(b, a) = 1;
  alliance_matrix(a, b) = alliance_matrix(b, a) = 0;
}

// Appends an objective row of `owner` on (x, y), its home the owner's, held for 5 turns; returns the row.
// The map's control grids are the caller's to set.
inline int AppendObjectiveRow(int x, int y, int owner) {
  const int o = ++objective_count;
  objectives.RedimPreserve(o, 5);
  objectives(o, ObjectiveField::x) = static_cast<int16_t>(x);
  objectives(o, ObjectiveField::y) = static_cast<int16_t>(y);
  objectives(o, ObjectiveField::owner) = static_cast<int16_t>(owner);
  objectives(o, ObjectiveField::owner_side) = NationRecord.side(owner);
  objectives(o, ObjectiveField::home_nation) = static_cast<int16_t>(owner);
  objectives(o, ObjectiveField::turns_held) = 5;
  return o;
}

// The hexes marked 1 in the route field `maze` (lit where a unit bought may go down, or a move or an
// embarkation may end), column by column.
inline std::vector<std::pair<int, int>> HexesMarkedInMaze() {
  std::vector<std::pair<int, int>> marked;
  for (int x = 0; x <= map_max_x && x <= maze.Upper(1); ++x)
    for (int y = 0; y <= map_max_y && y <= maze.Upper(2); ++y)
      if (maze(x, y) == 1) marked.push_back({x, y});
  return marked;
}

// The members of a chain from its head, in order.
inline std::vector<int> ChainFrom(int head) {
  std::vector<int> members;
  for (int u = head; u != 0 && members.size() <= static_cast<size_t>(unit_count); u = unit_table(u, UnitField::next_unit))
    members.push_back(u);
  return members;
}

// A map of columns x rows clear hexes held by nation 1, named "hex" files in the map's own set.
inline DemoMap ClearMap(int columns, int rows) {
  DemoMap map = NewDemoMap(columns, rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      map.Kind(x, y) = 1;
      map.Controller(x, y) = 1;
    }
  return map;
}

// A battle of two sides (nation 1 against nation 2) on `map_file` with the given units, whose order of
// battle is "<name>.oob"; written by WriteDemoScenario below `folder`'s "\scenario\" folder.
inline DemoScenario SmallBattle(const std::string& folder, const std::string& name, const std::string& map_file,
                                const std::vector<DemoScenarioUnit>& units) {
  DemoScenario s;
  s.scenario_path = folder + "/scenario/" + name + ".scn";
  s.map_file = map_file;
  s.picture_file = map_file.substr(0, map_file.size() - 3) + "bmp";
  s.oob_file = name + ".oob";
  s.sides = {"North", "South"};
  s.nations = {{1, "Alvora", 1, 1, 7}, {2, "Belmark", 1, 2, 9}};
  s.units = units;
  return s;
}
