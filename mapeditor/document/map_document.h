#pragma once
// The map editor's document: the one map held in memory as per-hex grids, its objective list, its
// names on disk, and the files the person last chose. Every editor operation reads and writes these
// globals directly.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// Map size: the highest column and row index (a map has ed_map_max_x + 1 columns).
extern int16_t ed_map_max_x;
extern int16_t ed_map_max_y;

// Per-hex grids, dimensioned (0..ed_map_max_x, 0..ed_map_max_y [, layer]), x fastest in files.
// Terrain kind (layer 0) and the hexside links toward HexDirection 1..6 (layers 1..6: 0 none, 1 road,
// 2 railroad).
extern VbTable<uint8_t> ed_terrain_map;
// Tile number of each hex on the tile sheet.
extern VbTable<int16_t> ed_tile_map;
// Controlling nation (layer 0, 0 none) and objective kind (layer 1: 0 none, 1 secondary, 2 primary,
// 3 oil resource).
extern VbTable<uint8_t> ed_control_map;
// Original owner nation of each hex (0 none).
extern VbTable<uint8_t> ed_original_owner;
// Nation whose deployment hex it is (0 none).
extern VbTable<int16_t> ed_deployment_nation;
// Land-mass number (0 water).
extern VbTable<int16_t> ed_land_mass;
// Elevation level + 127 (127 is level 0).
extern VbTable<uint8_t> ed_elevation_map;
// Distances of one objective, for the objective-path display; never saved.
extern VbTable<int16_t> ed_objective_path;

// The objective list: rows 1..ed_objective_count of (x, y, owner, owner_side, home_nation,
// turns_held); row 0 is all 0. Rebuilt from the grids before every save.
extern int16_t ed_objective_count;
extern VbTable<int16_t> ed_objectives;

// The map's file name; the main window's caption is "Main: editing " followed by it.
extern std::string map_file_name;
// Full path File > Save writes; empty after start-up, so Save does nothing until a map has a place.
extern std::string map_path;
// Full paths of the map's hex-name index (.ndx, file 11) and name file (.str, file 12).
extern std::string hex_names_ndx_path;
extern std::string hex_names_str_path;
// Full paths of a foreign set being imported and of the order of battle the import wrote.
extern std::string import_set_path;
extern std::string import_oob_path;
// The open map's own number: drawn afresh whenever another map takes the document's place (start-up,
// File > New, an opened map, an import, a picture made a map) and kept through saves under any name,
// so that the undo snapshot tells the map it was taken of from any other.
extern uint64_t map_identity;
// The file the open map was last opened from or saved to; "" while no file holds it.
extern std::string map_saved_path;
// The version written into every saved map (570).
extern int16_t ed_map_version;
// True when the map in memory holds edits that no save has written yet: every command that changes
// the map sets it; making, loading or saving a map clears it. Closing the editor asks before it
// drops such edits.
extern bool map_edited;

// Files chosen in the editor's file dialog: the full path of the last one whatever its purpose,
// the picture chosen for the bitmap utility (name only), the background picture (never set), and
// the dialog's listing ending, mode and last folder.
extern std::string chosen_file_path;
extern std::string bitmap_path;
extern std::string background_bitmap_path;
extern std::string file_dialog_ext;
extern int16_t file_dialog_mode;
extern std::string file_dialog_folder;

// Re-dimensions every per-hex grid for the current map size, every element 0.
void DimensionMapGrids();
// Another map takes the document's place: a fresh map_identity, and `file` (the file it was opened
// from, "" for a new map) as map_saved_path.
void BeginAnotherMap(const std::string& file);
