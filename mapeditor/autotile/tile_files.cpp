/*
 * Reads and writes the per-tile records of the files under \mapedit\, one byte or six a tile. The
 * exported pairs pick the file name and position; the helpers above them open the file, make one
 * transfer and keep nothing for the next call. No function checks the tile number, so callers must
 * pass one from 0 up.
 */
#include "mapeditor/autotile/tile_files.h"

#include "platform/runtime/binary_file.h"
#include "platform/runtime/paths.h"

namespace {

uint8_t ReadByte(const char* name, int64_t position) {
  BinaryFile file(MapEditPath(name));
  return file.GetByte(position);
}

void WriteByte(const char* name, int64_t position, uint8_t value) {
  BinaryFile file(MapEditPath(name));
  file.PutByte(position, value);
}

// Tile 2 has its six bytes at 13 to 18. The offset is multiplied in 64 bits, and the loop needs
// all six bytes back from GetBytes.
TileSides ReadSides(const char* name, int tile) {
  BinaryFile file(MapEditPath(name));
  const std::string bytes = file.GetBytes(static_cast<int64_t>(tile) * 6 + 1, 6);
  TileSides sides{};
  for (int s = 0; s < 6; ++s) sides[s] = static_cast<uint8_t>(bytes[s]);
  return sides;
}

void WriteSides(const char* name, int tile, const TileSides& sides) {
  BinaryFile file(MapEditPath(name));
  file.PutBytes(static_cast<int64_t>(tile) * 6 + 1, std::string(sides.begin(), sides.end()));
}

}  // namespace

std::string MapEditPath(const std::string& name) { return GamePath("\\mapedit\\" + name); }

// Adds 4 and takes off one turn of six, so side 3 gives 7 and then 1; the side must therefore be 1
// to 6.
int FileSideDirection(int side) { return side + 4 > 6 ? side + 4 - 6 : side + 4; }

// Any nonzero byte counts as a mark: 1, 0, 0, 1, 0, 0 gives "100400".
std::string PatternKey(const TileSides& marks) {
  std::string key;
  for (int s = 1; s <= 6; ++s) key += marks[s - 1] != 0 ? static_cast<char>('0' + s) : '0';
  return key;
}

uint8_t ReadTileTypeByte(int tile) { return ReadByte("tiletype.dat", tile + 1); }
void WriteTileTypeByte(int tile, uint8_t kind) { WriteByte("tiletype.dat", tile + 1, kind); }
uint8_t ReadRandomTileByte(int tile) { return ReadByte("randomtile.dat", tile + 1); }
void WriteRandomTileByte(int tile, uint8_t flag) { WriteByte("randomtile.dat", tile + 1, flag); }
uint8_t ReadAutoDrawByte(int tile) { return ReadByte("ptiles.dat", tile + 1); }
void WriteAutoDrawByte(int tile, uint8_t flag) { WriteByte("ptiles.dat", tile + 1, flag); }
TileSides ReadRoadInfoSides(int tile) { return ReadSides("roadinfo.dat", tile); }
void WriteRoadInfoSides(int tile, const TileSides& sides) { WriteSides("roadinfo.dat", tile, sides); }
TileSides ReadPatternSides(int tile) { return ReadSides("patterns.dat", tile); }
void WritePatternSides(int tile, const TileSides& sides) { WriteSides("patterns.dat", tile, sides); }
