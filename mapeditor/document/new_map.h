#pragma once
// Making a new map: every grid at the new size, each hex holding the current tile (or a random tile
// of its terrain), level 0, no hexsides, control or names.

#include <string>

// The highest column and row index a new map may have.
inline constexpr int kLargestMapIndex = 1999;

// Why a map of highest column max_x and highest row max_y cannot be made ("" when it can): a
// negative index leaves no column or row, and one above kLargestMapIndex does not fit in memory.
std::string MapSizeFault(int max_x, int max_y);
// A path for a new map's file set that belongs to no saved map: `path` itself when no map file lies
// there, else the first free "<name>1.map", "<name>2.map" ... beside it.
std::string FreeMapPath(const std::string& path);
// Makes a new map from ed_map_max_x, ed_map_max_y, map_file_name, map_path, current_tile and
// random_tiles_on, which the caller sets first: fresh hex-name files open as 11 and 12, every grid
// dimensioned and filled, the pixel table rebuilt, the scroll limits updated and the view redrawn.
// A size MapSizeFault refuses is reported and the map in memory is kept (callers check it before
// they change the names). When a saved map already lies at map_path the new map takes a free name
// beside it, so no file of that map is touched.
void CreateNewMap();
// Fills the new map's grids (the document part of CreateNewMap): grids dimensioned, every hex given
// current_tile (first a random tile of its terrain when random_tiles_on is -1 and that terrain is
// not 0), its terrain from the tile and elevation 127; then the pixel table.
void FillNewMap();
