#pragma once
// Another wargame's file set for the map editor's import, in that game's layouts: a map set file
// (.set) whose hexes hold tiles of our sheet, road direction bytes and owners; its scenario (.scn) with
// victory and deployment hexes and units; that game's equipment file, of which the import reads the unit
// names; an empty hex-name file. And a small region picture for the Bitmap Utility's conversion. All
// of it from the readable sources in sources/foreign.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "demo/hex_map.h"

// One unit of a foreign scenario.
struct DemoForeignUnit {
  int type = 0;           // record of the foreign equipment file
  int transport1 = 0;
  int nation = 0;
  int transport2 = 0;
  int x = 0, y = 0;       // the foreign game's column and row
  int strength = 0;
  int entrenchment = 0;
  int experience = 0;
};

// A foreign scenario, its values in the order of the file.
struct DemoForeignScenario {
  std::array<int, 6> side1{}, side2{}, extra6{};  // nation slots of each side, then six bytes kept as they are
  int core_max = 0, aux_max = 0, side2_limit = 0;
  int turns = 0, day = 0, month = 0, year = 0, days_per_turn = 0;  // the year less 1900
  int pool1 = 0, pool2 = 0, interval1 = 0, interval2 = 0;
  std::array<int, 4> extra4{};
  std::vector<std::pair<int, int>> victory;      // victory hexes
  std::vector<std::pair<int, int>> deployment;   // deployment hexes
  int prestige1 = 0, prestige2 = 0, air1 = 0, air2 = 0, naval1 = 0, naval2 = 0;
  std::array<int, 8> extra8{};
  std::vector<DemoForeignUnit> units;
};

// The road byte of a hex of the map: a bit for each direction its roads leave toward (1 north,
// 2 north-east, 8 south-east, 16 south, 32 south-west, 128 north-west).
int ForeignRoadByte(const DemoMap& map, int x, int y);
// The map in the foreign set layout: a 101-byte header, X and Y at bytes 102 and 104, then planes of
// one 16-bit value, road bytes, owners, one byte and the 16-bit tiles for every hex, row by row. The
// map is laid out as the editor shows the set once imported: the set holds its columns 1..max_x as
// columns 0..max_x - 1 (column 0, which the import makes a copy of column 1, is not written).
std::string ForeignSetBytes(const DemoMap& map);
// The scenario in the foreign layout (victory list ended by -1 within its 80 bytes, the deployment
// count at byte 118, then the deployment hexes, the values after them and 14 bytes a unit).
std::string ForeignScenarioBytes(const DemoForeignScenario& scenario);
// The foreign equipment file of these names: a 2-byte header (the count), then 50 bytes a record, the
// name first, padded with NULs (the values after it are left 0).
std::string ForeignEquipmentBytes(const std::vector<std::string>& names);

// Writes dvset\map12.set and dvset\game012.scn, data\mordelix.eqp, an empty dv_files\mapnames.str and
// pictures\region.bmp below `target` from `sources`/foreign; returns "" or what went wrong.
std::string WriteDemoForeignSet(const std::string& sources, const std::string& target);
