#pragma once
// The terrain kind of every tile picture: the tile list of "\data\hexdata.txt" and the map editor's
// tile-type table "\mapedit\tiletype.dat", and the two uses the game makes of them.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// The tile list: element t = the terrain kind of tile t; a missing or damaged file throws DataFileError.
VbTable<uint8_t> ReadHexDataFile(const std::string& path);
// The tile-type table, one byte a tile; empty when the file is missing or empty.
VbTable<uint8_t> ReadTileTypeFile(const std::string& path);
// Puts into `dialog_answer` the lowest tile whose kind in the tile list is the kind given in
// `dialog_answer`; leaves it unchanged when no tile has that kind, or when the list cannot be read
// (which is reported).
void FindHexDataIndex();
// Gives every airfield hex of the map a tile of airfield kind, when its tile is of another kind.
void FixHexTerrainTypes();
