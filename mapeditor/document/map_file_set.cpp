#include "mapeditor/document/map_file_set.h"

#include <bit>
#include <cctype>
#include <cstring>
#include <utility>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/text.h"

namespace {

constexpr int kMarkLength = 8;
constexpr int16_t kLastVersionWithoutObjectives = 544;
constexpr int16_t kLastVersionWithoutSetName = 557;
constexpr int kObjectiveFields = 6;
// Terrain kinds whose hexes the older layout gives roads on every side: city and port.
constexpr uint8_t kCityTerrain = 5;
constexpr uint8_t kPortTerrain = 14;

static_assert(std::endian::native == std::endian::little, "the map files are little-endian like this machine");

void AppendInt16(std::string& bytes, int value) {
  const auto word = static_cast<uint16_t>(value);
  bytes += static_cast<char>(word & 0xFF);
  bytes += static_cast<char>(word >> 8);
}

// A whole grid in one transfer, first index fastest, as the files hold it.
template <typename T>
void AppendTable(std::string& bytes, const VbTable<T>& table) {
  bytes.append(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(T));
}

// Reads the bytes of a map file one item after the other, each checked against what is left.
class MapFileCursor {
 public:
  MapFileCursor(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}

  int16_t Int16(const char* what) {
    Need(2, what);
    int16_t value;
    std::memcpy(&value, bytes_.data() + position_, 2);
    position_ += 2;
    return value;
  }
  uint8_t Byte(const char* what) {
    Need(1, what);
    return static_cast<uint8_t>(bytes_[position_++]);
  }
  template <typename T>
  void Table(VbTable<T>& table, const char* what) {
    const size_t count = table.size() * sizeof(T);
    Need(count, what);
    std::memcpy(table.data(), bytes_.data() + position_, count);
    position_ += count;
  }
  std::string Text(size_t length, const char* what) {
    Need(length, what);
    std::string text = bytes_.substr(position_, length);
    position_ += length;
    return text;
  }
  [[noreturn]] void Fail(const std::string& fault) const { throw DataFileError(path_, fault); }
  // Stops unless `count` more bytes follow, before anything is made for them.
  void Need(size_t count, const char* what) const {
    if (bytes_.size() - position_ >= count) return;
    Fail("the file is " + std::to_string(bytes_.size()) + " bytes long and ends before " + what + " (" +
         std::to_string(count) + " bytes from offset " + std::to_string(position_) + ")");
  }

 private:
  std::string path_;
  std::string bytes_;
  size_t position_ = 0;
};

std::string HexText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The size must be one the editor can hold, and the file long enough for its 15 bytes a hex, before
// any grid is made for it.
void CheckSize(MapFileCursor& file, int max_x, int max_y) {
  if (const std::string fault = MapSizeFault(max_x, max_y); !fault.empty()) file.Fail(fault);
  file.Need(15 * static_cast<size_t>(max_x + 1) * static_cast<size_t>(max_y + 1), "the end of its grids");
}

void DimensionContents(MapSetContents& map) {
  map.terrain.Redim(map.max_x, map.max_y, 6);
  map.tiles.Redim(map.max_x, map.max_y);
  map.control.Redim(map.max_x, map.max_y, 1);
  map.deployment.Redim(map.max_x, map.max_y);
  map.land_mass.Redim(map.max_x, map.max_y);
  map.elevation.Redim(map.max_x, map.max_y);
}

void CheckObjectives(MapFileCursor& file, const MapSetContents& map) {
  for (int row = 1; row <= map.objective_count; ++row) {
    const int x = map.objectives(row, 0), y = map.objectives(row, 1), home = map.objectives(row, 4);
    if (x < 0 || x > map.max_x || y < 0 || y > map.max_y)
      file.Fail("objective " + std::to_string(row) + " lies at " + HexText(x, y) + ", off the map");
    if (home < 0 || home > 255)
      file.Fail("objective " + std::to_string(row) + " has home nation " + std::to_string(home) +
                ", which is not a nation number");
  }
}

// Which items of the current layout a file holds: the map file's, by its version, or the undo
// snapshot's items 1 to 11 whatever its version.
enum class MapFileItems { kByVersion, kSnapshot };

void ReadCurrentLayout(MapFileCursor& file, MapSetContents& map, MapFileItems items) {
  file.Text(kMarkLength, "its version mark");
  map.version = file.Int16("the version");
  map.max_x = file.Int16("the highest column");
  map.max_y = file.Int16("the highest row");
  CheckSize(file, map.max_x, map.max_y);
  DimensionContents(map);
  file.Table(map.terrain, "the end of the terrain grid");
  file.Table(map.tiles, "the end of the tile grid");
  file.Table(map.control, "the end of the control grid");
  file.Table(map.deployment, "the end of the deployment grid");
  file.Table(map.land_mass, "the end of the land-mass grid");
  if (items == MapFileItems::kSnapshot || map.version > kLastVersionWithoutObjectives) {
    map.has_objectives = true;
    map.objective_count = file.Int16("the objective count");
    if (map.objective_count < 0)
      file.Fail("the objective count is " + std::to_string(map.objective_count));
    map.objectives.Redim(map.objective_count, kObjectiveFields - 1);
    file.Table(map.objectives, "the end of the objective list");
    CheckObjectives(file, map);
  }
  if (items == MapFileItems::kByVersion && map.version > kLastVersionWithoutSetName) {
    const int16_t length = file.Int16("the nations-set name");
    if (length < 0) file.Fail("the nations-set name is " + std::to_string(length) + " characters long");
    map.set_name = file.Text(static_cast<size_t>(length), "the end of the nations-set name");
  }
}

// The older layout visits the hexes column by column, y fastest, each item of a hex together.
void ReadOlderLayout(MapFileCursor& file, MapSetContents& map) {
  map.older_layout = true;
  map.max_x = file.Int16("the highest column");
  map.max_y = file.Int16("the highest row");
  // Any file without the mark comes here, a picture or a text among them, whose first bytes read as a
  // size no map has: that it is no map at all is what the person needs to hear.
  if (std::string fault = MapSizeFault(map.max_x, map.max_y); !fault.empty()) {
    fault[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(fault[0])));
    file.Fail("the file does not begin with \"" + std::string(kMapFileMark) +
              "\", as a map file does, and is no map of the older layout either: " + fault);
  }
  CheckSize(file, map.max_x, map.max_y);
  DimensionContents(map);
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) {
      for (int layer = 0; layer <= 6; ++layer) map.terrain(x, y, layer) = file.Byte("the end of the hex grid");
      const uint8_t kind = map.terrain(x, y, 0);
      if (kind == kPortTerrain || kind == kCityTerrain)
        for (int layer = 1; layer <= 6; ++layer) map.terrain(x, y, layer) = 1;
      const int16_t tile = file.Int16("the end of the hex grid");
      map.tiles(x, y) = tile;
      // The tile says what the hex is: a hex whose terrain byte disagrees takes the tile's terrain. A
      // tile the sheet does not have says nothing, and the byte stays.
      if (IsTile(tile) && tile_terrain(tile) != kind) map.terrain(x, y, 0) = tile_terrain(tile);
    }
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) {
      map.control(x, y, 0) = file.Byte("the end of the control grid");
      map.control(x, y, 1) = file.Byte("the end of the control grid");
    }
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) map.deployment(x, y) = file.Int16("the end of the deployment grid");
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) map.land_mass(x, y) = file.Int16("the end of the land-mass grid");
}

void ReadElevation(const std::string& map_path, MapSetContents& map) {
  const std::string path = WithoutLastCharacters(map_path, 4) + ".lev";
  if (map.older_layout || !FileExists(path)) {
    map.elevation.Fill(127);
    return;
  }
  MapFileCursor file(path, ReadWholeFile(path));
  file.Table(map.elevation, "the end of the elevation grid");
  map.has_elevation = true;
}

}  // namespace

std::string MapFileBytes(bool with_set_name) {
  const size_t hexes = ed_tile_map.size();
  std::string bytes;
  bytes.reserve(18 + 15 * hexes + 2 * ed_objectives.size() + ed_nations_set.size());
  bytes += kMapFileMark;
  AppendInt16(bytes, ed_map_version);
  AppendInt16(bytes, ed_map_max_x);
  AppendInt16(bytes, ed_map_max_y);
  AppendTable(bytes, ed_terrain_map);
  AppendTable(bytes, ed_tile_map);
  AppendTable(bytes, ed_control_map);
  AppendTable(bytes, ed_deployment_nation);
  AppendTable(bytes, ed_land_mass);
  AppendInt16(bytes, ed_objective_count);
  AppendTable(bytes, ed_objectives);
  if (with_set_name) {
    AppendInt16(bytes, static_cast<int>(ed_nations_set.size()));
    bytes += ed_nations_set;
  }
  return bytes;
}

std::string ElevationFileBytes() {
  std::string bytes;
  AppendTable(bytes, ed_elevation_map);
  return bytes;
}

std::string ControlFileBytes() {
  std::string bytes;
  AppendTable(bytes, ed_control_map);
  return bytes;
}

MapSetContents ReadMapSetFiles(const std::string& map_path) {
  if (!FileExists(map_path)) throw DataFileError(map_path + " not found.");
  MapSetContents map;
  std::string bytes = ReadWholeFile(map_path);
  const bool current = bytes.compare(0, kMarkLength, kMapFileMark) == 0;
  MapFileCursor file(map_path, std::move(bytes));
  if (current) {
    ReadCurrentLayout(file, map, MapFileItems::kByVersion);
  } else {
    ReadOlderLayout(file, map);
  }
  ReadElevation(map_path, map);
  return map;
}

MapSetContents ReadSnapshotFile(const std::string& path) {
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  std::string bytes = ReadWholeFile(path);
  if (bytes.compare(0, kMarkLength, kMapFileMark) != 0)
    throw DataFileError(path, "it does not begin with \"" + std::string(kMapFileMark) + "\", so it is no map snapshot");
  MapSetContents map;
  MapFileCursor file(path, std::move(bytes));
  ReadCurrentLayout(file, map, MapFileItems::kSnapshot);
  return map;
}

void PutMapSetIntoDocument(MapSetContents& contents) {
  ed_map_max_x = contents.max_x;
  ed_map_max_y = contents.max_y;
  DimensionMapGrids();
  ed_terrain_map = std::move(contents.terrain);
  ed_tile_map = std::move(contents.tiles);
  ed_control_map = std::move(contents.control);
  ed_deployment_nation = std::move(contents.deployment);
  ed_land_mass = std::move(contents.land_mass);
  ed_elevation_map = std::move(contents.elevation);
  if (contents.has_objectives) {
    ed_objective_count = contents.objective_count;
    ed_objectives = std::move(contents.objectives);
  }
}
