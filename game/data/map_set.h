#pragma once
// The map set of a scenario, as the map editor writes it: the map file (.map) with the terrain, tiles,
// control, deployment nations, land masses, objective table and contours; the elevation file (.lev);
// and the two hex-name files (.ndx index, .str names), which stay open as files 11 and 12 for the game.
// The companions share the map file's name less its last three characters.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/vb_table.h"

// What a map set holds, read whole and checked before any table changes.
struct MapSet {
  std::string folder;                // the scenario folder the set was found in
  std::string file_name;             // the map file's name, which its companions share
  std::string map_path;              // full path of the map file
  int16_t version = 0;               // the map file's version word
  int16_t max_x = 0;                 // highest column
  int16_t max_y = 0;                 // highest row
  VbTable<uint8_t> terrain;          // (x, y, 0..6) terrain kind and hexside links
  VbTable<int16_t> tiles;            // (x, y) tile numbers
  VbTable<uint8_t> control;          // (x, y, 0..1) controller and objective kind
  VbTable<int16_t> deployment;       // (x, y) deployment nation
  VbTable<int16_t> land_mass;        // (x, y) land-mass numbers
  bool has_objectives = false;       // the file carries an objective table (version above 544)
  int16_t objective_count = 0;       // rows 1..objective_count of `objectives`
  VbTable<int16_t> objectives;       // (0..objective_count, 0..5)
  std::string set_name;              // the equipment set the map was made with (version above 557)
  bool has_contours = false;         // the file carries contours (version above 570)
  VbTable<uint8_t> contours;         // (x, y)
  VbTable<uint8_t> elevation;        // (x, y) height plus 127; level 0 (127) without an elevation file
};

// The stored elevation of level ground (height plus 127).
constexpr uint8_t kLevelGround = 127;

// The scenario folder in which the map set of `map_file` is looked up: `folder` when its name index
// is there, else the other scenario folder ("\scenario\" and "\scenario\dvqx\" stand in for each other)
// when it is there.
std::string MapSetFolder(const std::string& folder, const std::string& map_file);
// Reads the map set of `map_file` in `folder`. A missing map or name file, a file too short for what it
// announces, a terrain kind beyond the `terrain_kinds` kinds of the terrain table, or a controller,
// deployment nation, objective owner or home nation beyond the `nations` nations, or an objective off the
// map, throws DataFileError naming the file and the fault. `check_size`, when given, sees the set as soon
// as the map file's size is read (nothing else is), and throws for a size its caller cannot take, before
// any companion is read against that size.
MapSet ReadMapSet(const std::string& folder, const std::string& map_file, int nations, int terrain_kinds,
                  const std::function<void(const MapSet&)>& check_size = {});
// The heights of the elevation file (.lev) at `path` for a map of highest column and row (max_x, max_y),
// a byte a hex, column fastest; level ground (127) everywhere when the file is missing. A file too short
// throws DataFileError naming it.
VbTable<uint8_t> ReadElevationFile(const std::string& path, int max_x, int max_y);
// Puts a map set into the game: scenario_folder, the map counters, the per-hex grids created for its
// size (or, while `dialog_kind` is 13, only those the file holds), the objectives, the deployment marks
// (a hex without controller whose deployment nation is above 0 takes that nation and objective kind 9),
// the elevation; opens its own hex-name files (those of `map.file_name`) as files 11 and 12, creating
// none where they are missing.
void ApplyMapSet(MapSet& map);

// Completes the objective table (owner sides, or the whole table from the control grid for maps of
// version 544 and below) and the airfield table, counts each side's objectives, and in a production game
// divides each nation's production factor by the value of its home cities and ports (the start
// window's ObjectiveTable).
void BuildObjectiveTable();
// The 20-character name of hex (x, y) from the open hex-name files, blanks included; "" when it has none.
std::string LookUpHexName(int16_t x, int16_t y);
// Reads the map file's terrain layers again into `original_terrain_map`, for the bomb-repair pass.
void ReloadMapHexLayers();
