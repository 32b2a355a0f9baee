#pragma once
// The files of a world game, read whole and checked before any table changes, and written whole: the
// world description "\world\world.dat", the sector maps "\worldsectors\ccrr.map", the window files
// "\world\sccrr.map" (with their heights, hex names and pictures) and the world objective file "\world\mobj.dat".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/map_set.h"
#include "platform/runtime/vb_table.h"

// The size of a world as world.dat gives it.
struct WorldDescription {
  int16_t max_col = 0;  // highest sector column
  int16_t max_row = 0;  // highest sector row
  int16_t width = 0;    // highest column inside a sector map (w)
  int16_t height = 0;   // highest row inside a sector map (h)
  int WorldMaxX() const { return (max_col + 1) * width; }
  int WorldMaxY() const { return (max_row + 1) * height; }
};

// Reads the four numbers of a world description (each after its label). A world of fewer than 3 sector
// columns or rows (a window holds 3 by 3 distinct sectors), more than 100 (sector files are named with
// two digits), or a size whose world or window does not fit the map tables throws DataFileError naming
// the file.
WorldDescription ParseWorldDescription(const std::string& path, const std::string& contents);
// The same from "\world\world.dat"; a missing file throws "<path> not found.".
WorldDescription ReadWorldDescription();

// "cc" + "rr": a sector's or window's column and row as two digits each.
std::string SectorDigits(int col, int row);
// The game path of sector (col, row)'s file with `extension` ("map", "ndx", "str", "bmp").
std::string SectorFile(int col, int row, const std::string& extension);
// The game path of window (col, row)'s file with `extension`.
std::string WindowFile(int col, int row, const std::string& extension);

// Reads and checks sector (col, row)'s map set: it must exist, have the world's sector size and carry an
// objective table; its nations and terrain kinds are checked as a scenario's map. Throws DataFileError.
MapSet ReadSectorMap(const WorldDescription& world, int col, int row, int nations, int terrain_kinds);

// One window of 3 by 3 sectors as its window file holds it.
struct WorldWindow {
  int16_t max_x = 0;                // 3w
  int16_t max_y = 0;                // 3h
  VbTable<uint8_t> terrain;         // (x, y, 0..6)
  VbTable<int16_t> tiles;           // (x, y)
  VbTable<uint8_t> control;         // (x, y, 0..1) controller and objective kind
  VbTable<int16_t> deployment;      // (x, y), all 0
  VbTable<int16_t> land_mass;       // (x, y) land areas and water bodies
  int16_t objective_count = 0;
  VbTable<int16_t> objectives;      // (0..objective_count, 0..5)
  int16_t airfield_count = 0;
  VbTable<int16_t> airfields;       // (0..airfield_count, 0..3)
};

// A window sized (max_x, max_y) with every grid clear and no objective or airfield.
WorldWindow EmptyWorldWindow(int max_x, int max_y);
// The bytes of a window file.
std::string WorldWindowBytes(const WorldWindow& window, int16_t version);
// Reads a window file: it must be of the world's window size (3w by 3h), hold every grid, count and table
// it announces, and name only nations up to `nations`, terrain kinds below `terrain_kinds` (0: not
// checked) and hexes on the window. Throws DataFileError naming the file.
WorldWindow ParseWorldWindow(const std::string& path, const std::string& bytes, const WorldDescription& world,
                             int nations, int terrain_kinds);

// The hex-name index and names of one window, each written whole.
struct WindowHexNames {
  std::string index;  // one int32 per window hex at 4 x (x + y x (3w + 1)): 1-based position in `names`
  std::string names;  // 20-byte names
};
// Window hex names from the nine sectors' own index and name files: `sector_index` and `sector_names`
// are the files of the sector at (i, j) of the window (i, j = 0..2), "" where a sector has none; a
// position outside its sector's names file gives no name.
WindowHexNames BuildWindowHexNames(const WorldDescription& world, const std::string (&sector_index)[3][3],
                                   const std::string (&sector_names)[3][3]);

// The world objective file.
struct WorldObjectiveFile {
  int16_t count = 0;                                // world objectives 1..count
  VbTable<int16_t> objectives;                      // (0..count, 0..6), as world_objectives
  VbTable<int16_t> xy;                              // (0..count, 0..1), as world_objective_xy
  std::vector<std::optional<int32_t>> home_values;  // per home code 0..nations; nullopt: never received anything
  VbTable<int16_t> objectives_held;                 // per side 0..sides
};

// The bytes of mobj.dat.
std::string WorldObjectiveFileBytes(const WorldObjectiveFile& file);
// Reads mobj.dat for `nations` nations and `sides` sides: a short file, an unknown number code, a
// negative count or a nation beyond `nations` throws DataFileError naming the file.
WorldObjectiveFile ParseWorldObjectiveFile(const std::string& path, const std::string& bytes, int nations, int sides);
// True when every objective of the file lies in the world, in the sector its record names: a file left
// from another world is not.
bool WorldObjectiveFileFitsWorld(const WorldObjectiveFile& file, const WorldDescription& world);
