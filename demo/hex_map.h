#pragma once
// A map of the demo world built in memory and written as the map editor saves a map set: the map file
// (.map, version 570), the elevation (.lev) and control (.ctl) files, the hex-name index and names (.ndx,
// .str) and the strategic picture (.bmp: a block of pixels per hex but the last column and row, road hexes
// marked black). The benchmarks build their large map with it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Hexside links: what joins a hex to its neighbour across one side.
inline constexpr uint8_t kRoadLink = 1;
inline constexpr uint8_t kRailLink = 2;

// One map of (max_x + 1) x (max_y + 1) hexes; every grid is row by row, x fastest, as the files hold it.
struct DemoMap {
  int max_x = 0;                         // highest column
  int max_y = 0;                         // highest row
  std::vector<uint8_t> terrain;          // 7 planes: the terrain kind, then the links toward directions 1..6
  std::vector<int16_t> tiles;            // tile number of each hex
  std::vector<uint8_t> control;          // 2 planes: the controlling nation, then the objective kind
  std::vector<int16_t> deployment;       // the nation that deploys in each hex, 0 none
  std::vector<int16_t> land_mass;        // number of each connected land area, 0 sea
  std::vector<uint8_t> elevation;        // height plus 127
  std::vector<int16_t> home_nation;      // the original owner of each objective hex
  std::vector<std::pair<int, std::string>> names;  // (hex index, name) in the order the names were given
  std::string set_name = "default";      // the equipment set the map was made with

  // Index of hex (x, y) within a plane.
  int Hex(int x, int y) const { return y * (max_x + 1) + x; }
  // Number of hexes.
  int Hexes() const { return (max_x + 1) * (max_y + 1); }
  uint8_t& Kind(int x, int y) { return terrain[static_cast<size_t>(Hex(x, y))]; }
  uint8_t Kind(int x, int y) const { return terrain[static_cast<size_t>(Hex(x, y))]; }
  // The link of (x, y) toward direction d (1 to 6).
  uint8_t& Link(int x, int y, int d) { return terrain[static_cast<size_t>(d * Hexes() + Hex(x, y))]; }
  uint8_t& Controller(int x, int y) { return control[static_cast<size_t>(Hex(x, y))]; }
  uint8_t& ObjectiveKind(int x, int y) { return control[static_cast<size_t>(Hexes() + Hex(x, y))]; }
};

// A map of columns x rows hexes, all sea, level 0 (elevation 127), no control.
DemoMap NewDemoMap(int columns, int rows);
// The hex next to (x, y) in direction d (1 south-east, 2 south, 3 south-west, 4 north-west, 5 north,
// 6 north-east); every even column lies half a row lower. False when it lies off the map.
bool NeighbourHex(const DemoMap& map, int x, int y, int d, int& nx, int& ny);
// The direction from (x, y) to the neighbouring hex (nx, ny), 0 when they are not neighbours.
int DirectionToNeighbour(const DemoMap& map, int x, int y, int nx, int ny);
// Links two neighbouring hexes across their common side (both sides of it); false when they are not
// neighbours.
bool LinkHexes(DemoMap& map, int x, int y, int nx, int ny, uint8_t link);
// Gives every hex the demo tile that fits its terrain kind and links best.
void ChooseTiles(DemoMap& map);
// Numbers the connected areas of land hexes (every kind but sea and shallows) from 1.
void NumberLandMasses(DemoMap& map);
// Numbers the connected bodies of water (sea and shallows) after the land areas, leaving one number
// unused between them as the map editor's "Determine Separate Land Masses" does, so that a lake is a
// water body of its own.
void NumberWaterBodies(DemoMap& map);

// The terrain colours of the terrain table (red, green, blue of each kind), for the strategic picture;
// throws std::runtime_error naming the file when it cannot be read.
std::vector<uint32_t> ReadTerrainColours(const std::string& terrain_table);
// The pixels a hex of the strategic picture at which the picture of `map` covers the game's strategic
// view as it opens; 1 for a map that covers it at a pixel a hex.
int StrategicPictureScale(const DemoMap& map);
// Writes the map set base + "map", "lev", "ctl", "ndx", "str", "bmp" (base being the path less "map");
// the objective list is built from the control grid as the map editor builds it before a save. The
// strategic picture gives each hex `picture_scale` x `picture_scale` pixels, even columns half a hex
// lower, as the game places hexes on it (the map editor's own saves give a pixel a hex). Returns "" or a
// message naming what could not be written.
std::string WriteDemoMapSet(const DemoMap& map, const std::string& map_path, const std::vector<uint32_t>& colours,
                            int picture_scale = 1);
// The bytes of the map file alone (the map editor's current layout).
std::string MapFileBytes(const DemoMap& map);
