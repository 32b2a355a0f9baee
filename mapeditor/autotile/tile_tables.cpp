#include "mapeditor/autotile/tile_tables.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

int16_t max_tile = -1;
VbTable<uint8_t> tile_terrain;
VbTable<uint8_t> road_tile;
VbTable<int16_t> road_tile_sides(6, 0);
int16_t ed_terrain_max = -1;
VbTable<std::string> ed_terrain_names;
VbTable<int16_t> ed_terrain_colours;

namespace {

// A number item within low..high; anything else is a fault of the file, named with the item.
int CheckedNumber(ItemReader& reader, const std::string& what, int low, int high) {
  const int value = reader.ReadNumber();
  if (value < low || value > high)
    throw DataFileError(reader.Path(), what + " is " + std::to_string(value) + ", not within " +
                                           std::to_string(low) + " to " + std::to_string(high));
  return value;
}

// The default tile terrain table: the number of tiles N, then the terrain kind of tiles 0..N-1.
std::string ReadHexDataBytes(const std::string& path) {
  ItemReader reader(path);
  const int count = CheckedNumber(reader, "the number of tiles", 0, 32767);
  std::string kinds;
  for (int t = 0; t < count; ++t)
    kinds += static_cast<char>(CheckedNumber(reader, "the terrain kind of tile " + std::to_string(t), 0, 255));
  return kinds;
}

// Rebuilds tiletype.dat from hexdata.txt and fills tile_terrain from it. The old file is replaced only
// once the new one is complete; when hexdata.txt cannot be read, what the old file holds is used.
void RebuildTileTypes(const std::string& old_bytes) {
  MsgBox("creating new 'tiletype.dat' file.", vbOKOnly);
  std::string kinds;
  try {
    kinds = ReadHexDataBytes(GamePath("\\data\\hexdata.txt"));
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()), vbOKOnly);
    for (int t = 0; t <= max_tile && t < static_cast<int>(old_bytes.size()); ++t)
      tile_terrain(t) = static_cast<uint8_t>(old_bytes[t]);
    return;
  }
  // The file mirrors the list whole; tiles the sheet does not have are not kept in the table. A list
  // of another length than the sheet makes the next start rebuild the file again.
  for (int t = 0; t <= max_tile && t < static_cast<int>(kinds.size()); ++t)
    tile_terrain(t) = static_cast<uint8_t>(kinds[t]);
  try {
    SaveFileAtomically(MapEditPath("tiletype.dat"), kinds);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()), vbOKOnly);
  }
}

// The terrain table: a label, the number of kinds C, a label, then C rows of eight items (name, three
// values not used here, red, green, blue, one more not used). The tables change only when it is whole.
void ReadTerrainTable() {
  try {
    ItemReader reader(GamePath("\\data\\terrain.txt"));
    reader.ReadText();
    const int count = CheckedNumber(reader, "the number of terrain kinds", 1, 256);
    reader.ReadText();
    VbTable<std::string> names(count - 1);
    VbTable<int16_t> colours(2, count - 1);
    for (int kind = 0; kind < count; ++kind) {
      names(kind) = reader.ReadText();
      for (int skip = 0; skip < 3; ++skip) reader.ReadText();
      const std::string which = "the colour of terrain kind " + std::to_string(kind);
      colours(2, kind) = static_cast<int16_t>(CheckedNumber(reader, which, 0, 255));
      colours(1, kind) = static_cast<int16_t>(CheckedNumber(reader, which, 0, 255));
      colours(0, kind) = static_cast<int16_t>(CheckedNumber(reader, which, 0, 255));
      reader.ReadText();
    }
    ed_terrain_max = static_cast<int16_t>(count - 1);
    ed_terrain_names = std::move(names);
    ed_terrain_colours = std::move(colours);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()), vbOKOnly);
  }
}

// A road tile and its side bytes, sides 1..6.
struct RoadSideRow {
  int tile;
  TileSides sides;
};

// Fills road_tile and road_tile_sides from the road tiles in ascending order.
void FillRoadTables(const std::vector<RoadSideRow>& rows) {
  const int count = static_cast<int>(rows.size());
  road_tile_sides.Redim(6, count);
  road_tile_sides(0, 0) = static_cast<int16_t>(count);
  for (int n = 1; n <= count; ++n) {
    const RoadSideRow& row = rows[n - 1];
    road_tile(row.tile) = 1;
    road_tile_sides(0, n) = static_cast<int16_t>(row.tile);
    for (int s = 1; s <= 6; ++s)
      if (row.sides[s - 1] > 0) road_tile_sides(FileSideDirection(s), n) = 1;
  }
}

}  // namespace

void LoadTileTypes() {
  const std::string path = MapEditPath("tiletype.dat");
  std::string bytes;
  bool fits = false;
  try {
    if (FileExists(path)) {
      bytes = ReadWholeFile(path);
      fits = static_cast<int64_t>(bytes.size()) == static_cast<int64_t>(max_tile) + 1;
    }
  } catch (const DataFileError&) {
    bytes.clear();  // unreadable: rebuilt like a missing file
  }
  tile_terrain.Redim(max_tile);
  if (fits) {
    for (int t = 0; t <= max_tile; ++t) tile_terrain(t) = static_cast<uint8_t>(bytes[t]);
  } else {
    RebuildTileTypes(bytes);
  }
  ReadTerrainTable();
}

void LoadRoadInfo() {
  road_tile.Redim(max_tile);
  road_tile_sides.Redim(6, 0);
  std::string bytes;
  const std::string path = MapEditPath("roadinfo.dat");
  try {
    BinaryFile file(path);  // made empty when missing
    bytes = file.GetBytes(1, (static_cast<int64_t>(max_tile) + 1) * 6);
  } catch (const DataFileError&) {
    MsgBox(path, vbOKOnly);
    return;
  }
  std::vector<RoadSideRow> rows;
  for (int t = 0; t <= max_tile; ++t) {
    TileSides sides{};
    for (int s = 0; s < 6; ++s) sides[s] = static_cast<uint8_t>(bytes[t * 6 + s]);
    if (std::any_of(sides.begin(), sides.end(), [](uint8_t b) { return b > 0; })) rows.push_back({t, sides});
  }
  FillRoadTables(rows);
}

void SetRoadTileSides(int tile, const TileSides& sides) {
  if (tile < 0 || tile > max_tile || tile > road_tile.Upper()) return;
  std::vector<RoadSideRow> rows;
  const int count = std::min<int>(road_tile_sides(0, 0), road_tile_sides.Upper(2));
  for (int k = 1; k <= count; ++k) {
    const int other = road_tile_sides(0, k);
    if (other == tile) continue;
    TileSides other_sides{};
    for (int s = 1; s <= 6; ++s) other_sides[s - 1] = static_cast<uint8_t>(road_tile_sides(FileSideDirection(s), k));
    rows.push_back({other, other_sides});
  }
  if (std::any_of(sides.begin(), sides.end(), [](uint8_t b) { return b > 0; })) rows.push_back({tile, sides});
  std::sort(rows.begin(), rows.end(), [](const RoadSideRow& a, const RoadSideRow& b) { return a.tile < b.tile; });
  for (int t = 0; t <= road_tile.Upper(); ++t) road_tile(t) = 0;
  FillRoadTables(rows);
}

std::string TerrainName(int kind) {
  if (kind >= 0 && kind <= ed_terrain_max) return ed_terrain_names(kind);
  return "terrain " + std::to_string(kind);
}

bool IsTile(int tile) { return tile >= 0 && tile <= max_tile; }

bool IsRoadTile(int tile) { return tile >= 0 && tile <= road_tile.Upper() && road_tile(tile) == 1; }

int TerrainOfTile(int tile) { return tile >= 0 && tile <= tile_terrain.Upper() ? tile_terrain(tile) : 0; }

int16_t GetFirstHexSide(int16_t x, int16_t y) {
  for (int d = 1; d <= 6; ++d)
    if (ed_terrain_map(x, y, d) > 0) return ed_terrain_map(x, y, d);
  return 0;
}

void RebuildTerrainFromTiles() {
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      const int tile = ed_tile_map(x, y);
      if (tile >= 0 && tile <= max_tile) ed_terrain_map(x, y, 0) = tile_terrain(tile);
    }
}
