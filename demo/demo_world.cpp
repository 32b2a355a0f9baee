/*
 * Cuts one large map into equal sector maps that share their border hexes, then writes a short
 * description of the division. WriteDemoWorld reads the division and the map from the same source
 * and checks that they agree before CutSector indexes the grids. Each sector is cut and written in
 * turn, and the description comes last. The first failure ends the run with a message, exceptions
 * included, and leaves the files already written in place.
 */
#include "demo/demo_world.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "demo/demo_battles.h"
#include "demo/hex_map.h"
#include "demo/source_lines.h"

namespace {

// The world's division: sector columns and rows, and the highest column and row inside a sector map.
struct Sectors {
  // As `width` and `height` are highest numbers counted from 0, a sector map holds (width + 1) x
  // (height + 1) hexes.
  int columns = 0, rows = 0, width = 0, height = 0;
};

// The first line with the key and four readable numbers wins; a `sectors` line that is cut short
// is passed over like any other line.
Sectors ReadSectors(const std::string& path) {
  for (const SourceLine& line : ReadSourceLines(path)) {
    std::istringstream words(line.text);
    std::string key;
    Sectors s;
    if (words >> key && key == "sectors" && words >> s.columns >> s.rows >> s.width >> s.height) return s;
  }
  throw std::runtime_error(path + ": no line \"sectors <columns> <rows> <width> <height>\"");
}

// Sector (c, r)'s map: its hex (x, y) is world hex (c x w + x, r x h + y) of the world source, column 0
// being the world's column before it (the last one for sector column 0), row 0 the source's row above.
DemoMap CutSector(const DemoMap& world, const Sectors& s, int c, int r) {
  DemoMap sector = NewDemoMap(s.width + 1, s.height + 1);
  const int world_columns = s.columns * s.width;
  for (int y = 0; y <= s.height; ++y)
    for (int x = 0; x <= s.width; ++x) {
      // With width 20, column 0 of sector column 2 is world column 40, which is also column 20 of
      // sector column 1.
      int wx = c * s.width + x;
      // The world joins up from east to west, so the first sector's border column comes from the
      // last world column. World column 0 itself is never copied. Rows do not wrap.
      if (wx == 0) wx = world_columns;
      const int wy = r * s.height + y;
      const int from = world.Hex(wx, wy), to = sector.Hex(x, y);
      // Planes lie one after another, so each side needs its own map's hex count as the step
      // between them.
      for (int plane = 0; plane < 7; ++plane)
        sector.terrain[static_cast<size_t>(plane * sector.Hexes() + to)] = world.terrain[static_cast<size_t>(plane * world.Hexes() + from)];
      sector.tiles[static_cast<size_t>(to)] = world.tiles[static_cast<size_t>(from)];
      for (int plane = 0; plane < 2; ++plane)
        sector.control[static_cast<size_t>(plane * sector.Hexes() + to)] = world.control[static_cast<size_t>(plane * world.Hexes() + from)];
      sector.elevation[static_cast<size_t>(to)] = world.elevation[static_cast<size_t>(from)];
      sector.home_nation[static_cast<size_t>(to)] = world.home_nation[static_cast<size_t>(from)];
      // Column and row 0 belong to the sectors before: only the sector's own hexes carry objectives.
      if (x == 0 || y == 0) sector.control[static_cast<size_t>(sector.Hexes() + to)] = 0;
    }
  // Border hexes are left out, so a name goes to one sector only: with width 20, a name at world
  // column 20 lands in sector column 0 and not in column 1.
  for (const auto& [hex, name] : world.names) {
    const int wx = hex % (world.max_x + 1), wy = hex / (world.max_x + 1);
    const int x = wx - c * s.width, y = wy - r * s.height;
    if (x >= 1 && y >= 1 && x <= s.width && y <= s.height) sector.names.emplace_back(sector.Hex(x, y), name);
  }
  NumberLandMasses(sector);
  return sector;
}

}  // namespace

std::string WriteDemoWorld(const std::string& sources, const std::string& target) {
  namespace fs = std::filesystem;
  try {
    const std::string path = sources + "/world/world.txt";
    const Sectors s = ReadSectors(path);
    const DemoMap world = ReadMapSource(path);
    // CutSector reads up to these columns and rows without checking. Three sectors of width 20
    // need a highest column of 60, that is 61 columns.
    if (world.max_x != s.columns * s.width || world.max_y != s.rows * s.height)
      return path + ": the grids must be " + std::to_string(s.columns * s.width + 1) + " x " +
             std::to_string(s.rows * s.height + 1) + " hexes for its sectors";
    const std::vector<uint32_t> colours = ReadTerrainColours(sources + "/reference/data/terrain.txt");
    // Opening an output stream does not create folders, so they must exist first.
    fs::create_directories(fs::path(target) / "worldsectors");
    fs::create_directories(fs::path(target) / "world");
    for (int c = 0; c < s.columns; ++c)
      for (int r = 0; r < s.rows; ++r) {
        char name[32];
        // Column first, then row, each padded to two digits: column 3, row 11 gives 0311.map.
        std::snprintf(name, sizeof name, "%02d%02d.map", c, r);
        if (std::string failure = WriteDemoMapSet(CutSector(world, s, c, r), target + "/worldsectors/" + name, colours);
            !failure.empty())
          return failure;
      }
    // The file holds the highest sector numbers, not the counts: three sector columns are written
    // as 2.
    std::ofstream description(target + "/world/world.dat", std::ios::binary | std::ios::trunc);
    description << "\"highest sector column\"," << s.columns - 1 << "\r\n\"highest sector row\"," << s.rows - 1
                << "\r\n\"sector width\"," << s.width << "\r\n\"sector height\"," << s.height << "\r\n";
    if (!description) return target + "/world/world.dat: could not be written";
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}
