#pragma once
// The saved game: one binary layout for saved games (.sav), e-mail turns (.eml), the automatic saves
// and the scratch save. The running game is captured into a SavedGame, encoded item by item and written
// whole; a file is decoded into a SavedGame and checked whole before it replaces the running game, so a
// damaged or hostile file changes nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/map_set.h"
#include "game/data/tables.h"
#include "game/data/world_files.h"
#include "platform/runtime/vb_table.h"

// The version word this program writes.
inline constexpr int16_t kSavedGameVersion = 7;
// The value of the five check words.
inline constexpr int16_t kCheckWord = 13;

// Everything a saved game holds, in the file's terms (items in brackets).
struct SavedGame {
  int16_t version = kSavedGameVersion;       // [2] the file's version word
  int16_t campaign_flag = 0;                 // [3]
  std::string campaign_name;                 // [4] "Scenario" outside a campaign's opening
  std::string scenario_file;                 // [5]
  std::string map_file;                      // [6]
  std::string strategic_map_file;            // [7]
  int16_t side_count = 0;                    // [8]
  int16_t max_x = 0;                         // highest column of the map set (not in the file)
  int16_t max_y = 0;                         // highest row of the map set (not in the file)
  VbTable<uint8_t> control_map;              // [9]
  VbTable<int16_t> ground_stack;             // [10]
  VbTable<int16_t> air_stack;                // [11]
  SideTables sides;                          // [12-18, 32-37, 45]
  int16_t unit_count = 0;                    // [19]
  std::string unit_names;                    // [20-21] the whole unit-name file
  uint8_t nation_count = 0;                  // [22]
  std::string equipment_set;                 // [23]
  VbTable<int16_t> unit_table;               // [24]
  VbTable<int16_t> unit_equipment;           // [25]
  int16_t objective_count = 0;               // [26]
  VbTable<int16_t> objectives;               // [27]
  NationTables nations;                      // [28-31, 38-39, 65, 73-76, 78, 82, 85-86, 92-93, 95, 107-110,
                                             //  113-114, 121-123, 126-129, 131, 138]
  int16_t current_side = 0;                  // [40, 51]
  int16_t turn = 0;                          // [41]
  uint8_t day = 0;                           // [42]
  uint8_t month = 0;                         // [43]
  int16_t year = 0;                          // [44]
  int16_t last_turn = 0;                     // [46]
  uint8_t start_day = 0;                     // [47]
  uint8_t start_month = 0;                   // [48]
  int16_t start_year = 0;                    // [49]
  double turn_length = 0;                    // [50]
  bool turn_length_reset = false;            // [50] stored as the integer 1 rather than a float
  uint8_t weather = 0;                       // [52]
  uint8_t ground_condition = 0;              // [53]
  uint8_t weather_zone = 0;                  // [54]
  int16_t oob_loaded = 0;                    // [55]
  int16_t hex_outlines_on = 0;               // [56]
  int16_t airfield_count = 0;                // [57]
  int16_t deployment_pending = 0;            // [58]
  int16_t AutoSave = 0;                      // [59]
  int16_t Supply_Rules = 0;                  // [60]
  int16_t Prestige_Production = 0;           // [61]
  uint8_t Show_unspotted = 0;                // [62]
  uint8_t Naval_Transport = 0;               // [63]
  std::string scenario_title;                // [64]
  VbTable<uint8_t> war_matrix;               // [66]
  VbTable<uint8_t> alliance_matrix;          // [67]
  int16_t Combat_Overruns = 0;               // [68]
  uint8_t Weather_Rules = 0;                 // [69]
  VbTable<uint8_t> weather_map;              // [70] only under Weather_Rules 1
  std::string bomb_damage;                   // [71-72] the whole bomb-damage file
  float AI_Setting = 0;                      // [77]
  VbTable<int16_t> relations;                // [79]
  int16_t aiWar = 0;                         // [80]
  int16_t politics = 0;                      // [81]
  int16_t Naval_Air_Rules = 0;               // [83]
  int16_t Naval_Speed_Multiplier = 0;        // [84]
  int16_t Allied_Equipment_Purchase = 0;     // [87]
  int16_t Partisans = 0;                     // [88]
  int16_t scenario_type = 0;                 // [89]
  int32_t ai_experience_bonus = 0;           // [90]
  VbTable<uint8_t> terrain_map;              // [91]
  int16_t Replacement_Rule = 0;              // [94]
  int16_t Combat_System = 0;                 // [96]
  int16_t world_objective_count = 0;         // [97] only in a world game
  VbTable<uint8_t> world_objectives;         // [98] only in a world game
  VbTable<int16_t> world_objective_xy;       // [99] only in a world game
  int16_t sector_col = 0;                    // [101]
  int16_t sector_row = 0;                    // [102]
  int16_t world_max_x = 0;                   // highest world column (not in the file)
  int16_t world_max_y = 0;                   // highest world row (not in the file)
  WorldDescription world;                    // the world's sectors (not in the file)
  VbTable<uint8_t> world_control_map;        // [103] only in a world game
  std::string history_file;                  // [105-106]
  VbTable<int16_t> unit_supply_aux;          // [111] only under Supply_Rules 4
  int16_t Rail_Movement_Rule = 0;            // [112]
  VbTable<int16_t> treaty_until_turn;        // [115]
  VbTable<int16_t> reparations;              // [116]
  int32_t production_mean = 0;               // [117]
  int16_t New_Unit_Training = 0;             // [118]
  VbTable<uint8_t> obj_status;               // [119]
  VbTable<int16_t> hangar_table;             // [124-125] (row, value) as the game keeps it
  int16_t Lend_Lease = 0;                    // [130]
  uint8_t last_class_index = 0;              // highest class of the reference data (not in the file)
  int16_t RD_Opt = 0;                        // [132]
  VbTable<uint8_t> UnitOrd;                  // [134]
  VbTable<int16_t> supply_map;               // [136] only under Supply_Rules above 1
  int16_t unused_option = 0;                 // [137]
};

// What a reader needs from outside the file: the map set its map names, and the number of nations of
// its equipment set. Each may throw DataFileError.
struct SavedGameSources {
  // The map set of `map_file` (its size sizes the map tables); called after item 6.
  std::function<MapSet(const SavedGame&)> map_set;
  // The number of nations of the saved game's equipment set; called after item 23.
  std::function<int(const SavedGame&)> nations;
};

// The running game as a saved game: every table of the layout with exactly the layout's dimensions
// (elements a table lacks are 0). Reads the open unit-name and bomb-damage files.
SavedGame CaptureSavedGame();
// The bytes of the file that holds `game`.
std::string EncodeSavedGame(const SavedGame& game);
// Decodes and checks the bytes of the file at `path` (named in messages). A file that ends early, holds
// a count or a value the tables cannot take, a number out of its meaning (a date, a turn beyond the one
// after the last, a supply rule, a place outside the world), a unit carried deeper than any rule carries
// one or by a unit it carries itself, a name that would lead out of its folder, a map set that cannot be
// read, or a check word other than 13 throws
// DataFileError naming the file, the item and its byte; the game is not touched and no file is written.
// `map` gets the map set read for it.
SavedGame DecodeSavedGame(const std::string& path, const std::string& bytes, const SavedGameSources& sources,
                          MapSet& map);
// The sources of a reader in the game folder: the map set found as a scenario's is, and the nations
// file of the saved set.
SavedGameSources GameFolderSources();

// Writes the running game to `path` through a temporary file; a failure throws DataFileError and
// leaves an older file at `path` as it was.
void WriteSavedGameFile(const std::string& path);
// Puts a decoded game into the running game: the nations file of its set, its map set, every table of
// the layout, the unit-name, bomb-damage and supply-map files, the date, and controllers and owners
// beyond the nations cleared. A fault of the nations file throws DataFileError before anything changed.
void ApplySavedGame(SavedGame& game, MapSet& map);
// Reads and checks the file at `path` (and the home codes of its scenario) and puts it into the running
// game (DecodeSavedGame, then ApplySavedGame); a fault throws DataFileError and changes nothing. Returns
// the file's version word.
int16_t ReadSavedGameFile(const std::string& path);
