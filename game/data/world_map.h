#pragma once
// The world map of a world game (scenario type 2): a grid of sector maps of which the game holds a
// window of 3 by 3 sectors in its ordinary map tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/map_set.h"
#include "game/data/world_files.h"
#include "platform/draw/surface.h"
#include "platform/runtime/vb_table.h"

// Highest sector column of the world.
extern int16_t world_sector_max_col;
// Highest sector row of the world.
extern int16_t world_sector_max_row;
// Highest column index inside one sector map.
extern int16_t sector_width;
// Highest row index inside one sector map.
extern int16_t sector_height;
// Highest world column: world columns run 1 to it.
extern int16_t world_max_x;
// Highest world row: world rows run 1 to it.
extern int16_t world_max_y;
// 1 in a game of one map; above 1 marks a sectored world; -1 while its windows are being built.
extern int16_t world_sectors;
// -1 while the main map scrolls round a sectored world east-west (its bars wrap the loaded window).
extern int16_t world_wraps;
// First sector column of the window to load.
extern int16_t sector_col;
// First sector row of the window to load.
extern int16_t sector_row;
// First sector column of the window loaded.
extern int16_t loaded_sector_col;
// First sector row of the window loaded.
extern int16_t loaded_sector_row;

// Fields of a world objective row.
namespace WorldObjectiveField {
enum : int { sector_col = 0, sector_row = 1, owner = 2, objective_kind = 3, home_nation = 4, turns_held = 5, terrain = 6 };
}
// Rows 1 to world_objective_count of `world_objectives` are in use.
extern int16_t world_objective_count;
// (objective 0..world_objective_count, field 0..6): the objectives of the whole world; row 0 holds none.
extern VbTable<int16_t> world_objectives;
// (objective 0..world_objective_count, 0..1): the world column (0) and row (1) of each world objective.
extern VbTable<int16_t> world_objective_xy;

// The loaded window's strategic picture: one pixel per hex, 3 sectors by 3.
extern Surface world_picture_dc;

// The sectors of the world set up: its highest sector column and row and a sector's size (all 0 when no
// world is).
WorldDescription CurrentWorld();
// Reads the world description and sizes the world and the map tables to one window; builds the window
// files first when "\world\s0000.map" is missing. A fault throws DataFileError before anything changes.
void LoadWorldMapHeader();
// Builds every window file (map, heights, hex names, picture) from the sector maps, all of them read and checked
// first, then loads window (0, 0) with every unit off the map in world coordinates.
void BuildWorldMapFromSectors();
// Loads the window (sector_col, sector_row) into the map tables (the column wraps round the world, the
// row is held inside it): the units of the window left go back to world coordinates, those of the new
// window come onto it, and from turn 2 its owners come from the world tables. A damaged window file is
// told in a message naming it, and the window loaded before stays (false).
bool LoadWorldSector();
// LoadWorldSector for callers that handle the fault: a damaged window file throws DataFileError before
// anything changes.
void LoadWorldWindow();
// The window file `window_file` ("s" + column and row digits + ".map") of the "\world\" folder as a map
// set, for a saved world game; its controllers and owners are checked against `nations` nations.
MapSet ReadWorldWindowAsMapSet(const std::string& window_file, int nations);
// Puts the window a saved world game was saved in back as the loaded one: its offsets and its picture.
void RestoreSavedWorldWindow();
// Gives the map's columns the heights of their world columns: column_parity follows the loaded window's
// first world column in a world game (0 in any other game), and the hex pixels are made again when it
// changes.
void TakeWindowColumnParity();
// Checks the world files a world game opens with (world.dat, and the sector maps when the windows are
// still to be built, else the first window file); throws DataFileError naming the file at fault.
void CheckWorldFiles(int nations, int terrain_kinds);
// (sector column 0..world_sector_max_col, sector row 0..world_sector_max_row, layer 0..3) for
// current_nation: 0 the world objectives it owns, 1 those owned by nations at war with it, 2 the units of
// nations allied with it, 3 the units of nations at war with it.
extern VbTable<int16_t> sector_summary;
// Fills sector_summary for current_nation.
void CountWorldObjectivesPerSector();
// The production phase of a world game over all its sector windows: home cities give their full value,
// others half; it runs the research phase and the repair of bomb damage itself.
void CollectWorldProduction();
// Reads "\world\mobj.dat" (or builds it from the windows when missing, damaged or of another world),
// fills world_control_map from the windows, writes mobjective.ndx and scales the production factors.
void PrepareWorldMapTables();
// Settles each world objective's owner against world_control_map (a hostile controller takes it, held 1
// turn) and writes "\world\mobjective.ndx" anew.
void WriteWorldObjectiveIndex();
// Per home code 0..nation_count: the sum of the objective kinds of the world objectives (not on an
// airfield) of that home code; nullopt where nothing was added.
extern std::vector<std::optional<int32_t>> home_objective_value;
// Makes the loaded window's centre sector the one holding world hex (x, y), loading that window when
// another is loaded.
void RecentreWorldWindow(int16_t x, int16_t y);

// (world column 0..world_max_x, world row 0..world_max_y): the controller of every world hex.
extern VbTable<uint8_t> world_control_map;
// The world column of window column x: x + sector_col x w, less world_max_x past the world's last column.
int WorldColumnOfWindowColumn(int x);
// The world row of window row y.
int WorldRowOfWindowRow(int y);
// The window column of world column wx: wx - sector_col x w, plus world_max_x where that is not above 0
// (the window's part past the world's last column).
int WindowColumnOfWorldColumn(int wx);
// The world objective number of window hex (x, y) from "\world\mobjective.ndx" (0 none, also for a
// hex or file that holds none).
int16_t ReadWorldObjectiveIndex(int16_t x, int16_t y);
// The same for world hex (wx, wy).
int16_t WorldObjectiveAtWorldHex(int wx, int wy);
