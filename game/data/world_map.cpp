/*
 * Joins the sector maps of a world into overlapping windows of 3 by 3 sectors and keeps one window
 * in the global map tables. LoadWorldMapHeader sets the world's size and starts
 * BuildWorldMapFromSectors when the first window file is absent. To move the window, a caller sets
 * sector_col and sector_row and calls LoadWorldSector, which falls back on loaded_sector_col and
 * loaded_sector_row if the files are refused. Columns wrap round the world and rows do not, so the
 * functions that turn window positions into world positions and back depend on the current
 * sector_col and sector_row. Later in the game, the world's own records of owners and control
 * replace those in the window file.
 */
#include "game/data/world_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/computer/city_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/world_files.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/sea_routes.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/airfield_lists.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

// The value in terrain layer 0 that marks a hex as an airfield.
int16_t world_sector_max_col = 0;
int16_t world_sector_max_row = 0;
int16_t sector_width = 0;
int16_t sector_height = 0;
// World positions count from 1, so 5 sector columns of width 20 give columns 1 to 100; column 0
// belongs to no sector.
int16_t world_max_x = 0;
int16_t world_max_y = 0;
// Holds -1 while the windows are being built; the second SetWorld in BuildWorldMapFromSectors puts
// the number back.
int16_t world_sectors = 0;
int16_t world_wraps = 0;
// The window asked for, named by its top left sector. It may be out of range until LoadWorldWindow
// wraps the column and limits the row.
int16_t sector_col = 0;
int16_t sector_row = 0;
// The window whose tables are in memory. It changes only after a load has passed its checks, so it
// can differ from sector_col and sector_row during a load.
int16_t loaded_sector_col = 0;
int16_t loaded_sector_row = 0;
int16_t world_objective_count = 0;
VbTable<int16_t> world_objectives;
VbTable<int16_t> world_objective_xy;
// The controller of each hex by world position; after turn 1 it overrides the control layer read
// from a window file.
VbTable<uint8_t> world_control_map;
Surface world_picture_dc;

namespace {

constexpr int kAirfieldTerrain = 6;
constexpr int kWorldControlFileNumber = 17;
// The window files' header length: "Version ", the version word, the highest column and row.
constexpr int kHeaderLength = 14;

// Terrain kinds count from 0, so a highest index of 11 means 12 kinds.
int TerrainKinds() { return terrain_names.Upper() + 1; }

// The casts to 16 bits rely on the world description having been checked: it is refused when the
// world does not fit the map tables.
void SetWorld(const WorldDescription& world) {
  world_sector_max_col = world.max_col;
  world_sector_max_row = world.max_row;
  sector_width = world.width;
  sector_height = world.height;
  world_max_x = static_cast<int16_t>(world.WorldMaxX());
  world_max_y = static_cast<int16_t>(world.WorldMaxY());
  world_sectors = static_cast<int16_t>(world.max_col * world.max_row);
}

// The map tables sized to one window of 3 by 3 sectors.
void SizeWindowTables() {
  // Callers must set map_max_x and map_max_y first, as every table here takes its size from them.
  const int x = map_max_x, y = map_max_y;
  ground_stack.Redim(x, y);
  air_stack.Redim(x, y);
  tile_map.Redim(x, y);
  land_mass.Redim(x, y);
  maze.Redim(x, y);
  control_map.Redim(x, y, 1);
  terrain_map.Redim(x, y, 6);
  original_terrain_map.Redim(x, y, 6);
  if (Weather_Rules == 1) weather_map.Redim(x, y);
  zoc_map.Redim(1, x, y);
  recon_map.Redim(1, x, y);
  // A window's heights come from its elevation file; the window files carry no contours.
  elevation_map.Redim(x, y);
  elevation_map.Fill(kLevelGround);
  contour_map.Redim(x, y);
}

// The world objective number stored for world hex (wx, wy) in the bytes of mobjective.ndx.
int16_t IndexEntry(const std::string& index, int wx, int wy) {
  if (wx < 0 || wy < 0 || wx > world_max_x || wy > world_max_y) return 0;
  // Two bytes an entry, column fastest, with column 0 counted: in a world 100 columns wide, hex
  // (5, 2) lies at 2 x (5 + 2 x 101) = 414. The 64-bit sum keeps a large world from overflowing.
  const int64_t at = 2 * (int64_t{wx} + int64_t{wy} * (world_max_x + 1));
  // An empty or short index gives 0, which LoadWorldWindow takes as no world objective at this
  // hex.
  if (at < 0 || static_cast<size_t>(at) + 2 > index.size()) return 0;
  int16_t k = 0;
  std::memcpy(&k, index.data() + at, 2);
  return k;
}

// The window's objectives and airfields from its control layers and terrain, hex by hex, column by
// column; each objective is held by the hex's controller, for 3 turns.
void ScanWindowObjectives(WorldWindow& window, const std::vector<int16_t>& home_at) {
  // A nation outside the table gets side 0 instead of reading past the end.
  auto side_of = [](int nation) {
    return nation >= 0 && nation <= NationRecord.side.Upper() ? static_cast<int16_t>(NationRecord.side(nation)) : int16_t{0};
  };
  // The first pass only counts, since the tables must have their size before the second pass fills
  // them.
  int objectives_found = 0, airfields_found = 0;
  for (int x = 0; x <= window.max_x; ++x)
    for (int y = 0; y <= window.max_y; ++y) {
      if (window.control(x, y, 1) != 0) ++objectives_found;
      if (window.terrain(x, y, 0) == kAirfieldTerrain) ++airfields_found;
    }
  // Counts are stored in 16 bits. Hexes beyond the limit are left out, and the second pass checks
  // the same count so that it stops at the table's end.
  window.objective_count = static_cast<int16_t>(std::min(objectives_found, 32766));
  window.airfield_count = static_cast<int16_t>(std::min(airfields_found, 32766));
  window.objectives.Redim(window.objective_count, 5);
  window.airfields.Redim(window.airfield_count, 3);
  int k = 0, a = 0;
  const size_t columns = static_cast<size_t>(window.max_x) + 1;
  for (int x = 0; x <= window.max_x; ++x)
    for (int y = 0; y <= window.max_y; ++y) {
      const int controller = window.control(x, y, 0);
      if (window.control(x, y, 1) != 0 && k < window.objective_count) {
        ++k;
        window.objectives(k, ObjectiveField::x) = static_cast<int16_t>(x);
        window.objectives(k, ObjectiveField::y) = static_cast<int16_t>(y);
        window.objectives(k, ObjectiveField::owner) = static_cast<int16_t>(controller);
        window.objectives(k, ObjectiveField::owner_side) = side_of(controller);
        window.objectives(k, ObjectiveField::turns_held) = 3;
        // The sector maps name each objective's home nation; a hex without one is home to its holder.
        const int noted = home_at[static_cast<size_t>(y) * columns + static_cast<size_t>(x)];
        // With controller 2, a noted nation of 4 makes the home 4, while a noted 0 falls back to
        // 2.
        int home = controller;
        if (noted != controller) home = noted;
        if (home == 0) home = controller;
        window.objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(home);
      }
      if (window.terrain(x, y, 0) == kAirfieldTerrain && a < window.airfield_count) {
        ++a;
        window.airfields(a, AirfieldField::side) = side_of(controller);
        window.airfields(a, AirfieldField::x) = static_cast<int16_t>(x);
        window.airfields(a, AirfieldField::y) = static_cast<int16_t>(y);
        window.airfields(a, AirfieldField::turns_held) = 3;
      }
    }
}

// Window (col, row) from the sector maps (index col + row x columns of `sectors`).
void BuildWindow(const WorldDescription& world, const std::vector<MapSet>& sectors, int col, int row) {
  // Also overwrites the global terrain_map, land_mass and world_picture_dc as working space, so a
  // window has to be loaded again after the build.
  const int w = world.width, h = world.height;
  WorldWindow window = EmptyWorldWindow(3 * w, 3 * h);
  const size_t columns = static_cast<size_t>(window.max_x) + 1;
  // Home nations by window hex, row after row, in the same layout as the heights; 0 means that no
  // sector map named one.
  std::vector<int16_t> home_at(columns * (static_cast<size_t>(window.max_y) + 1), 0);
  std::string index[3][3], names[3][3];
  // The window's heights, a byte a hex, column fastest; column and row 0 lie outside the world.
  std::string heights((static_cast<size_t>(window.max_x) + 1) * (static_cast<size_t>(window.max_y) + 1),
                      static_cast<char>(kLevelGround));
  // The surface serves every window in turn. Without clearing, a sector that has no picture would
  // show part of the window built before.
  world_picture_dc.Clear(0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      int sc = col + i;
      // With sector columns 0 to 4, the window at column 4 takes sectors 4, 0 and 1. Rows need no
      // such step because the caller stops two rows before the last.
      if (sc > world.max_col) sc -= world.max_col + 1;
      const int sr = row + j;
      const MapSet& sector = sectors[static_cast<size_t>(sc) + static_cast<size_t>(sr) * (world.max_col + 1)];
      index[i][j] = ReadWholeFile(GamePath(SectorFile(sc, sr, "ndx")));
      names[i][j] = ReadWholeFile(GamePath(SectorFile(sc, sr, "str")));
      Surface picture;
      if (picture.Load(GamePath(SectorFile(sc, sr, "bmp"))))
        BitBlt(world_picture_dc, i * w, j * h, w + 1, h + 1, picture, 0, 0, SRCCOPY);
      for (int x = 1; x <= w; ++x)
        for (int y = 1; y <= h; ++y) {
          // Each sector's columns 1 to w follow directly on those of its neighbour: with w = 20,
          // column 5 of the third sector becomes window column 45.
          const int wx = x + i * w, wy = y + j * h;
          for (int layer = 0; layer <= 6; ++layer) window.terrain(wx, wy, layer) = sector.terrain(x, y, layer);
          window.tiles(wx, wy) = sector.tiles(x, y);
          window.control(wx, wy, 0) = sector.control(x, y, 0);
          window.control(wx, wy, 1) = sector.control(x, y, 1);
          window.land_mass(wx, wy) = sector.land_mass(x, y);
          heights[static_cast<size_t>(wy) * columns + static_cast<size_t>(wx)] = static_cast<char>(sector.elevation(x, y));
        }
      for (int k = 1; k <= sector.objective_count; ++k) {
        const int x = sector.objectives(k, ObjectiveField::x), y = sector.objectives(k, ObjectiveField::y);
        const int home = sector.objectives(k, ObjectiveField::home_nation);
        // Column and row 0 of a sector map are not part of the world.
        if (home > 0 && x >= 1 && y >= 1 && x <= w && y <= h)
          home_at[static_cast<size_t>(y + j * h) * columns + static_cast<size_t>(x + i * w)] = static_cast<int16_t>(home);
      }
    }
  world_picture_dc.SaveBmp(GamePath(WindowFile(col, row, "bmp")));
  ScanWindowObjectives(window, home_at);
  // The water bodies are numbered on the window's own terrain.
  terrain_map = window.terrain;
  BuildWaterBodyMap();
  window.land_mass = land_mass;
  SaveFileAtomically(GamePath(WindowFile(col, row, "map")), WorldWindowBytes(window, save_version));
  SaveFileAtomically(GamePath(WindowFile(col, row, "lev")), heights);
  // Each window's hex names are written whole, so a rebuild never leaves names of an earlier build.
  const WindowHexNames hex_names = BuildWindowHexNames(world, index, names);
  SaveFileAtomically(GamePath(WindowFile(col, row, "ndx")), hex_names.index);
  SaveFileAtomically(GamePath(WindowFile(col, row, "str")), hex_names.names);
}

// Restores the screen's pointer however the build ends.
struct HourglassWhile {
  HourglassWhile() { SetScreenMousePointer(vbHourglass); }
  ~HourglassWhile() { SetScreenMousePointer(vbDefault); }
};

}  // namespace

// Window files are checked against the size held in memory, so world.dat is not read again for
// each window.
WorldDescription CurrentWorld() {
  WorldDescription world;
  world.max_col = world_sector_max_col;
  world.max_row = world_sector_max_row;
  world.width = sector_width;
  world.height = sector_height;
  return world;
}

// Takes off one world width past the eastern edge: with 100 world columns, width 20 and sector_col
// 4, window column 25 is 105 and becomes 5. One subtraction is enough because a window is never
// wider than the world.
int WorldColumnOfWindowColumn(int x) {
  int wx = x + sector_col * sector_width;
  if (wx > world_max_x) wx -= world_max_x;
  return wx;
}

// Nothing wraps here; the result stays in the world because LoadWorldWindow holds sector_row at
// least two below the last sector row.
int WorldRowOfWindowRow(int y) { return y + sector_row * sector_height; }

// The inverse for columns on the window: with sector_col 4 and width 20, world column 5 gives -75,
// then 25. A column off the window comes out above the window's width, so callers have to compare
// the result with map_max_x.
int WindowColumnOfWorldColumn(int wx) {
  int x = wx - sector_col * sector_width;
  if (x <= 0) x += world_max_x;
  return x;
}

// Opens the index file for a single entry. LoadWorldWindow, which needs many, reads the file whole
// and uses IndexEntry.
int16_t WorldObjectiveAtWorldHex(int wx, int wy) {
  if (wx < 0 || wy < 0 || wx > world_max_x || wy > world_max_y) return 0;
  const std::string path = GamePath("\\world\\mobjective.ndx");
  if (!FileExists(path)) return 0;
  BinaryFile file(path);
  // The same place as in IndexEntry, plus 1 because file positions count from 1.
  return file.GetInt16(2 * (int64_t{wx} + int64_t{wy} * (world_max_x + 1)) + 1);
}

int16_t ReadWorldObjectiveIndex(int16_t x, int16_t y) {
  return WorldObjectiveAtWorldHex(WorldColumnOfWindowColumn(x), WorldRowOfWindowRow(y));
}

// Changes no table, so it can run before a game is given up for another. The sector maps are
// checked only when the first window file is absent, as only then will they be needed for a build.
void CheckWorldFiles(int nations, int terrain_kinds) {
  const WorldDescription world = ReadWorldDescription();
  const std::string first = GamePath(WindowFile(0, 0, "map"));
  if (FileExists(first)) {
    ParseWorldWindow(first, ReadWholeFile(first), world, nations, terrain_kinds);
    return;
  }
  for (int c = 0; c <= world.max_col; ++c)
    for (int r = 0; r <= world.max_row; ++r) ReadSectorMap(world, c, r, nations, terrain_kinds);
}

// With window files present, this only sizes the tables and leaves loading a window to the caller.
// The build path ends with window (0, 0) loaded.
void LoadWorldMapHeader() {
  Prestige_Production = 1;
  const WorldDescription world = ReadWorldDescription();
  const std::string first = GamePath(WindowFile(0, 0, "map"));
  if (!FileExists(first)) {
    // The build reads and checks every sector before it changes a table.
    BuildWorldMapFromSectors();
    world_control_map.Redim(world_max_x, world_max_y);
    return;
  }
  // The window tables are sized from world.dat: a window file of another size, or too short for its
  // size, is refused first.
  const std::string header = BinaryFile(first).GetBytes(1, kHeaderLength);
  int16_t sizes[2] = {};
  // The sizes follow 8 bytes of label and 2 of version.
  std::memcpy(sizes, header.data() + 10, sizeof sizes);
  if (sizes[0] != 3 * world.width || sizes[1] != 3 * world.height)
    throw DataFileError(first, "the window's highest column and row are " + std::to_string(sizes[0]) + " and " +
                                   std::to_string(sizes[1]) + ", and a window of the sectors of world.dat has " +
                                   std::to_string(3 * world.width) + " and " + std::to_string(3 * world.height) +
                                   " (the window files are of another world; delete them to have them built anew)");
  const int64_t hexes = (3 * int64_t{world.width} + 1) * (3 * int64_t{world.height} + 1);
  // Each hex takes 15 bytes: 7 terrain layers, 2 control bytes and 2 bytes each for tile,
  // deployment and land mass. Sectors of 20 by 20 give 61 x 61 = 3721 hexes, so at least 55829
  // bytes with the header.
  if (FileLength(first) < kHeaderLength + 15 * hexes)
    throw DataFileError(first, "the window file is " + std::to_string(FileLength(first)) +
                                   " bytes long, too short for a window of " + std::to_string(hexes) + " hexes");
  SetWorld(world);
  map_max_x = static_cast<int16_t>(3 * world.width);
  map_max_y = static_cast<int16_t>(3 * world.height);
  SizeWindowTables();
  world_control_map.Redim(world_max_x, world_max_y);
  map_file = "s0000.map";
  world_picture_dc.Create(map_max_x, map_max_y);
}

// All sectors are held in memory at once, since each can appear in up to nine windows. A bad
// sector map throws here, before any table or file has changed.
void BuildWorldMapFromSectors() {
  const WorldDescription world = ReadWorldDescription();
  std::vector<MapSet> sectors(static_cast<size_t>(world.max_col + 1) * static_cast<size_t>(world.max_row + 1));
  for (int r = 0; r <= world.max_row; ++r)
    for (int c = 0; c <= world.max_col; ++c)
      sectors[static_cast<size_t>(c) + static_cast<size_t>(r) * (world.max_col + 1)] =
          ReadSectorMap(world, c, r, nation_count, TerrainKinds());

  HourglassWhile hourglass;
  SetWorld(world);
  world_sectors = -1;
  map_max_x = static_cast<int16_t>(3 * world.width);
  map_max_y = static_cast<int16_t>(3 * world.height);
  world_picture_dc.Create(map_max_x, map_max_y);
  BuildHexPixelTable();
  SizeWindowTables();
  recon_map.Redim(1, map_max_x, map_max_y);

  // The hex name files are closed before their files are deleted and written anew.
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  CreateFolder(GamePath("\\world"));
  for (const char* name : {"\\world\\world.ndx", "\\world\\world.str"})
    if (FileExists(GamePath(name))) DeleteFile(GamePath(name));
  // Every column starts a window because columns wrap, but the last two rows cannot. Sector
  // columns 0 to 4 and rows 0 to 3 give 5 x 2 = 10 windows.
  for (int c = 0; c <= world.max_col; ++c)
    for (int r = 0; r <= world.max_row - 2; ++r) BuildWindow(world, sectors, c, r);
  SetWorld(world);

  OpenFileForBinary(kHexNameIndexFileNumber, GamePath("\\world\\world.ndx"));
  OpenFileForBinary(kHexNameFileNumber, GamePath("\\world\\world.str"));
  CloseFile(kWorldControlFileNumber);
  OpenFileForBinary(kWorldControlFileNumber, GamePath("\\world\\control.dat"));
  // Status -2 marks a unit as waiting off the window. LoadWorldWindow places only such units, so
  // without this none would appear on window (0, 0).
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::status) = -2;
  sector_col = 0;
  sector_row = 0;
  LoadWorldSector();
}

// Returns false after showing the message when the files are refused. Only DataFileError is
// caught; other exceptions pass on to the caller.
bool LoadWorldSector() {
  try {
    LoadWorldWindow();
    return true;
  } catch (const DataFileError& error) {
    // The window loaded stays, with its units; the game goes on there.
    sector_col = loaded_sector_col;
    sector_row = loaded_sector_row;
    MsgBox(error.what(), vbOKOnly);
    return false;
  }
}

// Works in a fixed order: settle the window's position, read and check the files, replace the
// tables, bring in the world's records, place the units, then redraw. Anything that can refuse a
// file belongs before ShiftUnitsByOffset, because LoadWorldSector restores only the sector
// numbers.
void LoadWorldWindow() {
  if (sector_width <= 0 || sector_height <= 0 || world_sector_max_col < 0) return;  // no world is set up
  const WorldDescription world = CurrentWorld();
  const int columns = world.max_col + 1;
  // The last row that can start a window is max_row - 2; a request beyond either edge stops at the
  // edge.
  sector_row = static_cast<int16_t>(std::max(0, std::min<int>(sector_row, world.max_row - 2)));
  // The remainder of a negative number is negative, so the columns are added before a second
  // remainder: of 5 columns, -1 becomes 4 and 5 becomes 0.
  sector_col = static_cast<int16_t>(((sector_col % columns) + columns) % columns);
  if (turn > 0 && Form1.Loaded()) {
    const std::string digits = SectorDigits(sector_col, sector_row);
    Form1->Label10->SetCaption(digits.substr(0, 2) + " " + digits.substr(2));
  }

  // The window and the world's objective index are read whole before anything changes.
  const std::string path = GamePath(WindowFile(sector_col, sector_row, "map"));
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  WorldWindow window = ParseWorldWindow(path, ReadWholeFile(path), world, nation_count, TerrainKinds());
  VbTable<uint8_t> heights = ReadElevationFile(GamePath(WindowFile(sector_col, sector_row, "lev")), window.max_x, window.max_y);
  std::string index;
  // The index is needed only after turn 1; until then the window file's own owners stand.
  if (turn > 1 && FileExists(GamePath("\\world\\mobjective.ndx"))) index = ReadWholeFile(GamePath("\\world\\mobjective.ndx"));

  // Runs while the tables and loaded_sector_col still describe the old window, though sector_col
  // already names the new one.
  ShiftUnitsByOffset();
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  const std::string names_index = GamePath(WindowFile(sector_col, sector_row, "ndx"));
  const std::string names = GamePath(WindowFile(sector_col, sector_row, "str"));
  // The names are opened only as a pair; if either file is absent, both numbers stay closed.
  if (FileExists(names_index) && FileExists(names)) {
    OpenFileForBinary(kHexNameIndexFileNumber, names_index);
    OpenFileForBinary(kHexNameFileNumber, names);
  }
  map_file = "s" + SectorDigits(sector_col, sector_row) + ".map";

  map_max_x = window.max_x;
  map_max_y = window.max_y;
  TakeWindowColumnParity();
  // The tables that are not replaced below, such as recon_map and zoc_map, get their size here
  // when the window's size differs.
  if (ground_stack.Upper(1) != map_max_x || ground_stack.Upper(2) != map_max_y || elevation_map.Upper(1) != map_max_x)
    SizeWindowTables();
  terrain_map = std::move(window.terrain);
  tile_map = std::move(window.tiles);
  control_map = std::move(window.control);
  maze = std::move(window.deployment);
  land_mass = std::move(window.land_mass);
  elevation_map = std::move(heights);
  objective_count = window.objective_count;
  objectives = std::move(window.objectives);
  airfield_count = window.airfield_count;
  airfields = std::move(window.airfields);

  auto side_of = [](int nation) {
    return nation >= 0 && nation <= NationRecord.side.Upper() ? static_cast<int16_t>(NationRecord.side(nation)) : int16_t{0};
  };
  // The window file keeps the state it was built with. After turn 1, owner, side and turns held
  // come from the world's records, while the home nation stays as built.
  if (turn > 1) {
    for (int k = 1; k <= objective_count; ++k) {
      const int wx = WorldColumnOfWindowColumn(objectives(k, ObjectiveField::x));
      const int wy = WorldRowOfWindowRow(objectives(k, ObjectiveField::y));
      const int m = IndexEntry(index, wx, wy);
      // An objective without a valid world record keeps the values of the window file.
      if (m < 1 || m > world_objective_count || m > world_objectives.Upper(1)) continue;
      const int owner = world_objectives(m, WorldObjectiveField::owner);
      objectives(k, ObjectiveField::owner) = static_cast<int16_t>(owner);
      objectives(k, ObjectiveField::owner_side) = side_of(owner);
      objectives(k, ObjectiveField::turns_held) = world_objectives(m, WorldObjectiveField::turns_held);
    }
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        // A hex nobody controls in the file stays so. This also passes over window column 0, whose
        // world position would otherwise fall on the last column of the sector to the west.
        if (control_map(x, y, 0) == 0) continue;
        const int wx = WorldColumnOfWindowColumn(x), wy = WorldRowOfWindowRow(y);
        if (wx <= world_control_map.Upper(1) && wy <= world_control_map.Upper(2))
          control_map.Cell(x, y, 0) = world_control_map(wx, wy);
      }
  }
  // Lists the airfields of the side to move that are also objectives, after the owners above are
  // up to date.
  if (current_side > 0) {
    std::vector<int16_t> held;
    for (int k = 1; k <= objective_count; ++k) {
      const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
      if (terrain_map(x, y, 0) != kAirfieldTerrain || side_of(control_map(x, y, 0)) != current_side) continue;
      for (int a = 1; a <= airfield_count; ++a)
        if (airfields(a, AirfieldField::x) == x && airfields(a, AirfieldField::y) == y) {
          held.push_back(static_cast<int16_t>(a));
          // The airfield records still hold the values of the build, so side and turns held are
          // copied from the objective on the same hex.
          airfields(a, AirfieldField::side) = objectives(k, ObjectiveField::owner_side);
          airfields(a, AirfieldField::turns_held) = objectives(k, ObjectiveField::turns_held);
          break;
        }
    }
    side_airfields.Redim(static_cast<int>(held.size()));
    // Entry 0 holds the count and the airfield numbers follow: airfields 3 and 7 give 2, 3, 7.
    side_airfields(0) = static_cast<int16_t>(held.size());
    for (size_t i = 0; i < held.size(); ++i) side_airfields(static_cast<int>(i) + 1) = held[i];
  }
  // The window's units come onto it whatever the turn: a new game's units stand on the map from its
  // opening, so side 1 finds them there in its first turn (the production phase before that turn visits
  // every window and leaves the first one loaded again).
  if (unit_count > 0) {
    // The stacks start anew even when the size is unchanged, so no unit of the previous window
    // remains in them.
    ground_stack.Redim(map_max_x, map_max_y);
    air_stack.Redim(map_max_x, map_max_y);
    const int top = sector_row * world.height;
    for (int16_t u = 1; u <= unit_count; ++u) {
      // Only units that wait off the window, have strength left and have reached their turn of
      // entry are placed.
      if (unit_table(u, UnitField::status) != -2 || unit_table(u, UnitField::strength) < 1 ||
          unit_table(u, UnitField::EnterTurn) > turn)
        continue;
      // The window starts one column and one row after its offset: column and row 0 are outside the world.
      const int x = WindowColumnOfWorldColumn(unit_table(u, UnitField::mapx));
      // With sector_row 2 and height 20, world row 45 becomes window row 5. Rows off the window
      // fall outside 1 to map_max_y and the unit goes on waiting.
      const int y = unit_table(u, UnitField::mapy) - top;
      if (x < 1 || x > map_max_x || y < 1 || y > map_max_y) continue;
      PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), u);
    }
    // Sight and zones of control are worked out after all units are placed, and only when a nation
    // is to move.
    if (current_nation >= 1 && current_nation <= nation_count) {
      CheckLinesOfSight(1);
      BuildZoneOfControlMap();
    }
  }
  // From here the new window counts as loaded, and a later refused load returns to it.
  loaded_sector_col = sector_col;
  loaded_sector_row = sector_row;

  // A window without a picture gets a blank surface of its own size, not the previous window's
  // picture.
  if (!world_picture_dc.Load(GamePath(WindowFile(sector_col, sector_row, "bmp"))))
    world_picture_dc.Create(map_max_x, map_max_y);
  if (turn > 0 && strategic_view_open == -1 && Form1.Loaded()) Form1->ZoomMap();
  if (computer_busy != -1) {
    if (show_range_buffer == -1 && Form1.Loaded() && cur_unit >= 1 && cur_unit <= unit_count) {
      // A selected unit that was not placed on this window still has status -2 and is no longer
      // selected.
      if (unit_table(cur_unit, UnitField::status) < -1) cur_unit = 0;
      else Form1->PickUpStuff();
    }
  } else {
    // While the computer moves, its city lists are built again for the objectives and units of the
    // new window.
    BuildAiCityLists();
  }
}

// Reads a window without touching the global map tables. A world must be set up already, as the
// file is checked against CurrentWorld.
MapSet ReadWorldWindowAsMapSet(const std::string& window_file, int nations) {
  const std::string path = GamePath("\\world\\" + window_file);
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  WorldWindow window = ParseWorldWindow(path, ReadWholeFile(path), CurrentWorld(), nations, TerrainKinds());
  MapSet map;
  map.folder = "\\world\\";
  map.file_name = window_file;
  map.map_path = path;
  // The version is the one this program saves with, not the one read from the file.
  map.version = save_version;
  map.max_x = window.max_x;
  map.max_y = window.max_y;
  map.terrain = std::move(window.terrain);
  map.tiles = std::move(window.tiles);
  map.control = std::move(window.control);
  map.deployment = std::move(window.deployment);
  map.land_mass = std::move(window.land_mass);
  map.has_objectives = true;
  map.objective_count = window.objective_count;
  map.objectives = std::move(window.objectives);
  // Cuts off the three letters of the extension and keeps the dot, so "s0203.map" leads to
  // "s0203.lev".
  const std::string base = window_file.substr(0, window_file.size() >= 3 ? window_file.size() - 3 : 0);
  map.elevation = ReadElevationFile(GamePath("\\world\\" + base + "lev"), map.max_x, map.max_y);
  return map;
}

void TakeWindowColumnParity() {
  // Tells whether window columns and world columns differ in odd and even, which decides how hex
  // columns are staggered. Width 15 and sector_col 1 give 1; an even width gives 0 for every
  // window.
  const int16_t parity = scenario_type == 2 && sector_width > 0 ? static_cast<int16_t>((sector_col * sector_width) & 1) : 0;
  if (parity == column_parity) return;
  column_parity = parity;
  // The pixel table depends on the parity, but is rebuilt only if it has been built before.
  if (hex_pixel.Dimensions() == 3) BuildHexPixelTable();
}

// For map tables that are already filled: it reads no window file and brings only the parity, the
// loaded window's numbers and the picture into line with sector_col and sector_row.
void RestoreSavedWorldWindow() {
  TakeWindowColumnParity();
  loaded_sector_col = sector_col;
  loaded_sector_row = sector_row;
  if (!world_picture_dc.Load(GamePath(WindowFile(sector_col, sector_row, "bmp"))))
    world_picture_dc.Create(map_max_x, map_max_y);
}

// Takes a world position, not a window position, and asks for the window with that hex's sector in
// the middle.
void RecentreWorldWindow(int16_t x, int16_t y) {
  if (sector_width <= 0 || sector_height <= 0) return;  // no world is loaded
  // Positions count from 1, so with width 20 columns 41 to 60 belong to sector column 2.
  const int column = (x - 1) / sector_width;
  const int row = (y - 1) / sector_height;
  if (column == sector_col + 1 && row == sector_row + 1) return;
  // The middle sector is one after the window's first, so sector column 2 asks for window 1.
  // Sector column 0 asks for -1, which LoadWorldWindow wraps to the last column; a row of -1 is
  // limited to 0.
  sector_col = static_cast<int16_t>(column - 1);
  sector_row = static_cast<int16_t>(row - 1);
  LoadWorldSector();
}
