/*
 * Loads a map in two stages. ReadMapSet reads and checks the files into a separate MapSet and
 * throws DataFileError on a fault; ApplyMapSet then moves the grids into the tables the game
 * shares, so a map that fails to read leaves the current one in place. StartWindow::load_map joins
 * the two. BuildObjectiveTable works on the applied grids and also needs the nation and side
 * tables filled, while LookUpHexName depends on the two name files that ApplyMapSet leaves open.
 */
#include "game/data/map_set.h"

#include <bit>
#include <cstring>

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/hex_capture.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

static_assert(std::endian::native == std::endian::little, "map grids are copied as the file stores them");

constexpr int kHeaderLength = 14;  // "Version ", the version word, the highest column and row
constexpr int kNameLength = 20;

// The map file's name less its last three characters: the base of its companions (the dot stays).
std::string MapBase(const std::string& map_file) {
  // "europe.map" gives "europe.", to which callers add "ndx", "str" or "lev". A name shorter than
  // three characters gives an empty base instead of letting the unsigned subtraction wrap round.
  return map_file.substr(0, map_file.size() >= 3 ? map_file.size() - 3 : 0);
}

// Reads a map file's items in order, each checked against what is left of the file.
class MapFileCursor {
 public:
  MapFileCursor(const std::string& path, const std::string& bytes) : path_(path), bytes_(bytes) {}

  // Fails unless `count` more bytes are left for `what`.
  void Need(size_t count, const std::string& what) const {
    // The position is compared first because the unsigned subtraction would wrap to a huge number
    // if Seek had gone past the end. Subtracting, rather than adding count to the position, also
    // keeps a very large count from overflowing.
    if (position_ > bytes_.size() || bytes_.size() - position_ < count)
      throw DataFileError(path_, "ends at byte " + std::to_string(bytes_.size()) + ", within " + what + " (" +
                                     std::to_string(count) + " bytes from byte " + std::to_string(position_) + ")");
  }
  int16_t Int16(const std::string& what) {
    Need(2, what);
    int16_t value;
    std::memcpy(&value, bytes_.data() + position_, 2);
    position_ += 2;
    return value;
  }
  // Fills a whole table, which has already been sized, as the file stores it: first index fastest.
  template <typename T>
  void Table(VbTable<T>& table, const std::string& what) {
    const size_t count = table.size() * sizeof(T);
    Need(count, what);
    std::memcpy(table.data(), bytes_.data() + position_, count);
    position_ += count;
  }
  void Skip(size_t count, const std::string& what) {
    Need(count, what);
    position_ += count;
  }
  std::string Text(size_t count, const std::string& what) {
    Need(count, what);
    std::string text = bytes_.substr(position_, count);
    position_ += count;
    return text;
  }
  void Seek(size_t position) { position_ = position; }

 private:
  // Both are references, so the path and the bytes must outlive the cursor, as the local strings
  // of its callers do.
  const std::string& path_;
  const std::string& bytes_;
  size_t position_ = 0;
};

std::string HexText(int x, int y) { return "hex (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A nation number read from a map must name a nation of the set, since the game looks it up in its
// nation tables.
void CheckNation(int value, int nations, const std::string& path, const std::string& what) {
  // Both ends are allowed: with 12 nations, 0 to 12 pass and 13 fails.
  if (value < 0 || value > nations)
    throw DataFileError(path, what + " is nation " + std::to_string(value) + ", and the equipment set has " +
                                  std::to_string(nations) + " nations");
}

void CheckGrids(const MapSet& map, int nations, int terrain_kinds) {
  for (int y = 0; y <= map.max_y; ++y)
    for (int x = 0; x <= map.max_x; ++x) {
      // Kinds number from 0, so a table of 15 kinds admits 0 to 14. A terrain_kinds of 0 turns
      // this test off.
      if (terrain_kinds > 0 && map.terrain(x, y, 0) >= terrain_kinds)
        throw DataFileError(map.map_path, HexText(x, y) + " has terrain kind " + std::to_string(map.terrain(x, y, 0)) +
                                              ", and the terrain table has " + std::to_string(terrain_kinds) + " kinds");
      // The message is only made for a value that is wrong: this runs for every hex of the map.
      if (map.control(x, y, 0) > nations || map.deployment(x, y) < 0 || map.deployment(x, y) > nations) {
        // At least one of these two calls throws; the first returns quietly when only the
        // deployment nation is wrong.
        CheckNation(map.control(x, y, 0), nations, map.map_path, "the controller of " + HexText(x, y));
        CheckNation(map.deployment(x, y), nations, map.map_path, "the deployment nation of " + HexText(x, y));
      }
    }
  // BuildObjectiveTable uses these positions and nations as table indexes without testing them
  // again, so a bad row has to be stopped here. Row 0 is stored in the file too, but objectives
  // are numbered from 1.
  for (int k = 1; k <= map.objective_count && map.has_objectives; ++k) {
    const std::string row = "objective " + std::to_string(k);
    const int x = map.objectives(k, ObjectiveField::x), y = map.objectives(k, ObjectiveField::y);
    if (x < 0 || y < 0 || x > map.max_x || y > map.max_y)
      throw DataFileError(map.map_path, row + " lies at " + HexText(x, y) + ", off the map");
    CheckNation(map.objectives(k, ObjectiveField::owner), nations, map.map_path, "the owner of " + row);
    CheckNation(map.objectives(k, ObjectiveField::home_nation), nations, map.map_path, "the home nation of " + row);
  }
}

}  // namespace

// The "ndx" file alone decides where a set lives. Any folder other than the plain scenario folder
// has that one as its second choice.
std::string MapSetFolder(const std::string& folder, const std::string& map_file) {
  if (FileExists(GamePath(folder + MapBase(map_file) + "ndx"))) return folder;
  const std::string other = folder == "\\scenario\\" ? "\\scenario\\dvqx\\" : "\\scenario\\";
  // A set missing from both folders is reported where it was first looked for.
  return FileExists(GamePath(other + MapBase(map_file) + "ndx")) ? other : folder;
}

// Reads the parts strictly in file order, since each one begins where the last ended, and touches
// none of the game's shared tables. The nation and terrain counts come from the caller because the
// map file itself does not say which numbers are valid.
MapSet ReadMapSet(const std::string& folder, const std::string& map_file, int nations, int terrain_kinds,
                  const std::function<void(const MapSet&)>& check_size) {
  MapSet map;
  map.folder = folder;
  map.file_name = map_file;
  map.map_path = GamePath(folder + map_file);
  const std::string base = folder + MapBase(map_file);
  for (const std::string& name : {map_file, MapBase(map_file) + "ndx", MapBase(map_file) + "str"})
    if (!FileExists(GamePath(folder + name))) throw DataFileError(GamePath(folder + name) + " not found.");

  const std::string bytes = ReadWholeFile(map.map_path);
  MapFileCursor file(map.map_path, bytes);
  file.Skip(8, "the header");
  map.version = file.Int16("the version");
  map.max_x = file.Int16("the highest column");
  map.max_y = file.Int16("the highest row");
  // The largest size accepted, 32766, keeps the number of columns or rows, which is one more,
  // within an int16_t.
  if (map.max_x < 0 || map.max_y < 0 || map.max_x > 32766 || map.max_y > 32766)
    throw DataFileError(map.map_path, "the map's highest column and row are " + std::to_string(map.max_x) + " and " +
                                          std::to_string(map.max_y));
  // Called once the size is known but before any grid is allocated, so a caller can refuse the map
  // by throwing.
  if (check_size) check_size(map);
  // The grids are sized only once the file is known to hold them, so a damaged size cannot ask for
  // more memory than the file could fill.
  const size_t hexes = (static_cast<size_t>(map.max_x) + 1) * (static_cast<size_t>(map.max_y) + 1);
  // Each hex takes 15 bytes: seven terrain layers and two control layers of one byte make 9, and
  // the tiles, deployment nations and land masses share the other 6. A map of 100 x 80 hexes needs
  // 120000 bytes here.
  file.Need(15 * hexes, "the grids of " + std::to_string(hexes) + " hexes");
  map.terrain.Redim(map.max_x, map.max_y, 6);
  map.tiles.Redim(map.max_x, map.max_y);
  map.control.Redim(map.max_x, map.max_y, 1);
  map.deployment.Redim(map.max_x, map.max_y);
  map.land_mass.Redim(map.max_x, map.max_y);
  file.Table(map.terrain, "the terrain layers");
  file.Table(map.tiles, "the tiles");
  file.Table(map.control, "the control layers");
  file.Table(map.deployment, "the deployment nations");
  file.Table(map.land_mass, "the land masses");
  // Later versions append parts after the grids, each behind its own test. A version 560 map, for
  // example, has objectives and a set name but no contours.
  if (map.version > 544) {
    map.has_objectives = true;
    map.objective_count = file.Int16("the objective count");
    if (map.objective_count < 0)
      throw DataFileError(map.map_path, "the objective count is " + std::to_string(map.objective_count));
    // A row is six 16-bit fields, 12 bytes, and row 0 is stored as well: 10 objectives take 12 *
    // 11 = 132 bytes.
    file.Need(12 * (static_cast<size_t>(map.objective_count) + 1), "the objective table");
    map.objectives.Redim(map.objective_count, 5);
    file.Table(map.objectives, "the objective table");
  }
  if (map.version > 557) {
    const int16_t length = file.Int16("the equipment set's name");
    if (length < 0) throw DataFileError(map.map_path, "the equipment set's name is " + std::to_string(length) + " bytes long");
    map.set_name = file.Text(static_cast<size_t>(length), "the equipment set's name");
  }
  if (map.version > 570) {
    map.has_contours = true;
    map.contours.Redim(map.max_x, map.max_y);
    file.Table(map.contours, "the contours");
  }
  CheckGrids(map, nations, terrain_kinds);

  map.elevation = ReadElevationFile(GamePath(base + "lev"), map.max_x, map.max_y);
  return map;
}

// Only a missing file gives level ground; one that is too short for the map throws.
VbTable<uint8_t> ReadElevationFile(const std::string& path, int max_x, int max_y) {
  VbTable<uint8_t> heights(max_x, max_y);
  // A map made without heights is level, as the map editor shows it: level 0 is stored as 127.
  if (!FileExists(path)) {
    heights.Fill(kLevelGround);
    return heights;
  }
  const std::string levels = ReadWholeFile(path);
  MapFileCursor elevation(path, levels);
  elevation.Table(heights, "the elevation of " + std::to_string(heights.size()) + " hexes");
  return heights;
}

// Moves the grids out of `map` instead of copying them, so the caller must not use them afterwards
// or apply the same set twice.
void ApplyMapSet(MapSet& map) {
  // A new map: its control file is read afresh at its first capture, its links at the first repairs.
  ForgetMapTimeControl();
  ForgetRepairMapLinks();
  scenario_folder = map.folder;
  // The set's own name files: the game's map_file may still name the map of the game before.
  const std::string index = GamePath(map.folder + MapBase(map.file_name) + "ndx");
  const std::string names = GamePath(map.folder + MapBase(map.file_name) + "str");
  // Closed even when the new set has no name files; otherwise LookUpHexName would go on reading
  // the names of the previous map.
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  // Opening creates a missing file: a set without its name files has no hex names, and nothing is made.
  if (FileExists(index) && FileExists(names)) {
    OpenFileForBinary(kHexNameIndexFileNumber, index);
    OpenFileForBinary(kHexNameFileNumber, names);
  }
  map_version = map.version;
  map_max_x = map.max_x;
  map_max_y = map.max_y;
  const int x = map_max_x, y = map_max_y;
  // The debug reload (13) leaves these grids as they are, the unit stacks among them, which is why
  // load_map insists on an unchanged map size.
  if (dialog_kind != 13) {
    air_stack.Redim(x, y);
    ground_stack.Redim(x, y);
    original_terrain_map.Redim(x, y, 6);
    contour_map.Redim(x, y);
    if (Weather_Rules == 1) weather_map.Redim(x, y);
    recon_map.Redim(1, x, y);
    zoc_map.Redim(1, x, y);
  }
  terrain_map = std::move(map.terrain);
  tile_map = std::move(map.tiles);
  control_map = std::move(map.control);
  maze = std::move(map.deployment);
  land_mass = std::move(map.land_mass);
  // For an older map the count and table stay untouched here, and BuildObjectiveTable makes them
  // from the control layers.
  if (map.has_objectives) {
    objective_count = map.objective_count;
    objectives = std::move(map.objectives);
  }
  if (map.has_contours) contour_map = std::move(map.contours);
  // Deployment hexes show as the deploying nation's, marked with objective kind 9 until the deployment
  // window clears them.
  for (int col = 0; col <= x; ++col)
    for (int row = 0; row <= y; ++row)
      if (control_map(col, row, 0) == 0 && maze(col, row) > 0) {
        // Only a hex without a controller gets here, so one already held keeps both its controller
        // and its kind.
        control_map.Cell(col, row, 0) = static_cast<uint8_t>(maze(col, row));
        control_map.Cell(col, row, 1) = 9;
      }
  elevation_map = std::move(map.elevation);
}

void StartWindow::load_map() {
  // Terrain kinds count from 0, so their number is the highest index of terrain_names plus one.
  MapSet map = ReadMapSet(MapSetFolder(scenario_folder, map_file), map_file, nation_count, terrain_names.Upper() + 1);
  // The debug reload reads into the game's own grids, so the map must still have their size.
  if (dialog_kind == 13 && (map.max_x != map_max_x || map.max_y != map_max_y))
    throw DataFileError(map.map_path, "the map is now " + std::to_string(map.max_x + 1) + " x " +
                                          std::to_string(map.max_y + 1) + " hexes, and the game's map " +
                                          std::to_string(map_max_x + 1) + " x " + std::to_string(map_max_y + 1));
  ApplyMapSet(map);
}

// Numbers the objectives, counts them for each side and sums their values by nation. Newer maps
// bring the table with them; for older ones it is built by scanning the grids. The production
// factors are divided in place, so a second run over the same nation tables would divide them
// again.
void BuildObjectiveTable() {
  VbTable<int16_t> value(nation_count);
  if (map_version > 544) {
    airfield_count = 0;
    for (int i = 1; i <= objective_count; ++i) {
      const int owner = objectives(i, ObjectiveField::owner);
      const int x = objectives(i, ObjectiveField::x), y = objectives(i, ObjectiveField::y);
      SideRecord.objectives_held(NationRecord.side(owner)) += 1;
      objectives(i, ObjectiveField::owner_side) = NationRecord.side(owner);
      const int kind = terrain_map(x, y, 0);
      if (kind == 5 || kind == 14) {
        // Credited to the home nation's code, not to the owner, so an objective held by another
        // nation still counts for its home.
        int16_t& sum = value(NationRecord.home_code(objectives(i, ObjectiveField::home_nation)));
        sum = static_cast<int16_t>(sum + control_map(x, y, 1));
      } else if (kind == 6) {
        ++airfield_count;
      }
    }
    BuildAirfieldTable();
  } else {
    // The tables are sized from a first pass. The second pass applies the same two tests, so k and
    // j end exactly at these counts.
    int objective_hexes = 0, airfield_hexes = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        if (control_map(x, y, 1) != 0) ++objective_hexes;
        if (terrain_map(x, y, 0) == 6) ++airfield_hexes;
      }
    objective_count = static_cast<int16_t>(objective_hexes);
    airfield_count = static_cast<int16_t>(airfield_hexes);
    objectives.Redim(objective_count, 5);
    SideRecord.objectives_held.Redim(side_count);
    airfields.Redim(airfield_count, 3);
    int k = 0, j = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        const int controller = control_map(x, y, 0);
        if (control_map(x, y, 1) != 0) {
          ++k;
          objectives(k, ObjectiveField::x) = static_cast<int16_t>(x);
          objectives(k, ObjectiveField::y) = static_cast<int16_t>(y);
          objectives(k, ObjectiveField::owner) = static_cast<int16_t>(controller);
          objectives(k, ObjectiveField::owner_side) = NationRecord.side(controller);
          objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(controller);
          objectives(k, ObjectiveField::turns_held) = 3;
          SideRecord.objectives_held(NationRecord.side(controller)) += 1;
          const int kind = terrain_map(x, y, 0);
          if (kind == 5 || kind == 14) value(controller) = static_cast<int16_t>(value(controller) + control_map(x, y, 1));
        }
        if (terrain_map(x, y, 0) == 6) {
          ++j;
          airfields(j, AirfieldField::side) = NationRecord.side(controller);
          airfields(j, AirfieldField::x) = static_cast<int16_t>(x);
          airfields(j, AirfieldField::y) = static_cast<int16_t>(y);
          airfields(j, AirfieldField::turns_held) = 3;
        }
      }
  }
  if (scenario_type == 2 || Prestige_Production != 1) return;
  for (int i = 1; i <= nation_count; ++i) {
    const int total = value(NationRecord.home_code(i));
    // With a total of 40, a factor of 20 becomes 0.5 for each point of objective value. A total of
    // 0 leaves the factor alone and avoids a division by zero.
    if (total > 0) NationRecord.production_factor(i) /= static_cast<float>(total);
  }
}

void StartWindow::ObjectiveTable() { BuildObjectiveTable(); }

std::string LookUpHexName(int16_t x, int16_t y) {
  if (!IsFileNumberOpen(kHexNameIndexFileNumber) || !IsFileNumberOpen(kHexNameFileNumber)) return {};
  // The index holds one 4-byte position per hex, row by row, and file positions count from 1. On a
  // map 100 columns wide, hex (5, 2) is at 4 * (5 + 200) + 1 = 821.
  const int64_t entry = 4 * (int64_t{x} + int64_t{y} * (map_max_x + 1)) + 1;
  if (entry < 1) return {};
  const int32_t position = BinaryFileNumber(kHexNameIndexFileNumber).GetInt32(entry);
  // An index entry below 1 points nowhere in the name file, so the hex has no name.
  if (position < 1) return {};
  return BinaryFileNumber(kHexNameFileNumber).GetPaddedText(position, kNameLength);
}

// Refreshes only original_terrain_map and the map's version and size; terrain_map and the other
// grids are not read again.
void ReloadMapHexLayers() {
  const std::string path = GamePath((scenario_type == 2 ? "\\world\\" : scenario_folder) + map_file);
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  BinaryFile file(path);
  const int16_t version = file.GetInt16(9);
  const int16_t max_x = file.GetInt16(11), max_y = file.GetInt16(13);
  const int64_t layers = 7 * (int64_t{max_x} + 1) * (int64_t{max_y} + 1);
  // The sign tests are needed beside the length test: a highest column of -1 makes `layers` 0,
  // which nearly any file could satisfy. The shared version and size are assigned only after this
  // passes.
  if (max_x < 0 || max_y < 0 || file.Length() < kHeaderLength + layers)
    throw DataFileError(path, "its terrain layers for " + std::to_string(max_x + 1) + " x " + std::to_string(max_y + 1) +
                                  " hexes run past its end");
  map_version = version;
  map_max_x = max_x;
  map_max_y = max_y;
  original_terrain_map.Redim(max_x, max_y, 6);
  file.GetTable(kHeaderLength + 1, original_terrain_map);
}
