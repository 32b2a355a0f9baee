#pragma once
// The files of another wargame's set that the import reads: the map set file (.set) and its scenario
// (game0NN.scn), each read whole and checked against its own length, the editor's map limits, the tile
// sheet and the loaded nations set before anything of the open map changes. A fault throws
// DataFileError naming the file and the item.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the map set file gives the import, foreign hex (x, y) at element y * (max_x + 1) + x.
struct ForeignSet {
  int max_x = 0;                // X, the highest foreign column (the editor's map is one column wider)
  int max_y = 0;                // Y, the highest row
  std::vector<uint8_t> roads;   // road direction bytes
  std::vector<uint8_t> owners;  // owner nation of each hex, 0 none
  std::vector<int16_t> tiles;   // tile number of each hex on the editor's sheet

  // Index of foreign hex (x, y) within a plane.
  int Hex(int x, int y) const { return y * (max_x + 1) + x; }
};

// One unit of the foreign scenario, its fields in file order (14 bytes).
struct ForeignUnitRecord {
  int16_t unit_type = 0;     // record number in the foreign equipment file
  int16_t transport1 = 0;    // written as trans1
  uint8_t nation = 0;        // nation number
  int16_t transport2 = 0;    // written as trans2
  int16_t x = 0;             // foreign column
  int16_t y = 0;             // row
  uint8_t strength = 0;
  uint8_t entrenchment = 0;
  uint8_t experience = 0;
};

// The foreign scenario, its fields in file order. Lists of six, four and eight bytes are indexed from 1
// (element 0 unused), as the scenario numbers its nation slots.
struct ForeignScenario {
  std::array<uint8_t, 7> side1_nations{};  // nation numbers of side 1, 0 an empty slot
  std::array<uint8_t, 7> side2_nations{};  // nation numbers of side 2
  std::array<uint8_t, 7> extra6{};         // copied through
  uint8_t side1_core_max = 0;
  uint8_t side1_aux_max = 0;
  uint8_t side2_limit = 0;                 // side 2's auxiliary maximum is this less side1_core_max
  uint8_t scenario_turns = 0;
  uint8_t start_day = 0;
  uint8_t start_month = 0;
  uint8_t start_year = 0;                  // the year less 1900
  uint8_t days_per_turn = 0;
  int16_t side1_prestige_pool = 0;
  int16_t side2_prestige_pool = 0;
  uint8_t side1_prestige_interval = 0;
  uint8_t side2_prestige_interval = 0;
  std::array<uint8_t, 5> extra4{};         // copied through
  std::vector<std::pair<int16_t, int16_t>> victory_hexes;     // foreign (x, y) of each victory hex
  int16_t deployment_entries = 0;                             // D: D - 1 deployment hexes follow
  std::vector<std::pair<int16_t, int16_t>> deployment_hexes;  // foreign (x, y) of each deployment hex
  int16_t side1_prestige = 0;
  int16_t side2_prestige = 0;
  uint8_t side1_air_transport = 0;
  uint8_t side2_air_transport = 0;
  uint8_t side1_naval_transport = 0;
  uint8_t side2_naval_transport = 0;
  std::array<uint8_t, 9> extra8{};         // copied through
  std::vector<ForeignUnitRecord> units;    // every whole record of the unit area, in file order
};

// What the files are checked against.
struct ForeignLimits {
  int largest_max_x = 0;  // the highest foreign column the editor's map can take (one column is added)
  int largest_max_y = 0;  // the highest row it can take
  int max_tile = 0;       // tiles run 0 to this
  int nations = 0;        // nation numbers run 1 to this (0 none)
  int map_max_x = 0;      // for a scenario: the set's X and Y, so that (x + 1, y) lies on the new map
  int map_max_y = 0;
  int equipment_records = -1;  // unit types run 0 to this less 1; -1: no equipment file, types not checked
  std::string equipment_file;  // the equipment file's path, for messages
};

// The road directions of a set's road byte: element d (1..6) is true for a road toward HexDirection d.
// Each step of a chain of thresholds that applies sets one side and takes its amount off: 128 NW, 32 SW,
// 16 S, 8 SE, 2 NE, then 1 N (64 thus sets five sides and 4 two).
std::array<bool, 7> ForeignRoadSides(int road_byte);

// Reads a map set file: X and Y (positions 102 and 104), then the road, owner and tile planes. Faults:
// a file shorter than its header or its planes, a size the editor cannot hold, an owner outside the
// nations set, a tile not on the sheet.
ForeignSet ReadForeignSet(const std::string& path, const ForeignLimits& limits);
// Reads a foreign scenario: the fixed part, the victory hexes up to the -1 that ends their list, the
// deployment hexes, the part after them and every whole 14-byte unit record (bytes after the last whole
// record are no unit). Faults: a file that ends inside a part or before the -1, a count that runs past
// the file, a hex whose editor hex (x + 1, y) is off the map, a nation outside the nations set, a
// negative unit type or one beyond the equipment file, a date that is no date, no turns, turns of no
// days, a negative prestige or prestige pool.
ForeignScenario ReadForeignScenario(const std::string& path, const ForeignLimits& limits);

// The two characters that stand before ".set" at the end of a set file's path (the scenario number
// NN), or "" when the name is too short or they are not letters or digits (so that no name built from
// them can lead anywhere else).
std::string ForeignScenarioNumber(const std::string& set_path);
