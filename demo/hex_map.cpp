#include "demo/hex_map.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "demo/demo_picture.h"
#include "demo/terrain_pictures.h"
#include "platform/runtime/file_system.h"

namespace {

constexpr int16_t kMapVersion = 570;
constexpr int kNameLength = 20;

void PutMapInt16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

template <typename T>
void PutGrid(std::string& bytes, const std::vector<T>& grid) {
  for (T value : grid) {
    if constexpr (sizeof(T) == 1) bytes += static_cast<char>(value);
    else PutMapInt16(bytes, value);
  }
}

int OppositeDirection(int d) { return d + 3 > 6 ? d - 3 : d + 3; }

// The objective rows the map editor builds before it saves: every hex with an objective kind and a
// controller, column by column; a kind left on a hex without controller is cleared.
std::vector<std::array<int16_t, 6>> BuildObjectiveList(DemoMap& map) {
  std::vector<std::array<int16_t, 6>> rows;
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) {
      if (map.ObjectiveKind(x, y) == 0) continue;
      if (map.Controller(x, y) == 0) {
        map.ObjectiveKind(x, y) = 0;
        continue;
      }
      rows.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), map.Controller(x, y), 0,
                      map.home_nation[static_cast<size_t>(map.Hex(x, y))], 3});
    }
  return rows;
}

std::string MapBytes(DemoMap& map) {
  const auto objectives = BuildObjectiveList(map);
  std::string bytes = "Version ";
  PutMapInt16(bytes, kMapVersion);
  PutMapInt16(bytes, map.max_x);
  PutMapInt16(bytes, map.max_y);
  PutGrid(bytes, map.terrain);
  PutGrid(bytes, map.tiles);
  PutGrid(bytes, map.control);
  PutGrid(bytes, map.deployment);
  PutGrid(bytes, map.land_mass);
  PutMapInt16(bytes, static_cast<int>(objectives.size()));
  // Field by field, each over rows 0..C; row 0 holds no objective.
  for (int field = 0; field < 6; ++field) {
    PutMapInt16(bytes, 0);
    for (const auto& row : objectives) PutMapInt16(bytes, row[static_cast<size_t>(field)]);
  }
  PutMapInt16(bytes, static_cast<int>(map.set_name.size()));
  bytes += map.set_name;
  return bytes;
}

}  // namespace

DemoMap NewDemoMap(int columns, int rows) {
  DemoMap map;
  map.max_x = columns - 1;
  map.max_y = rows - 1;
  const size_t hexes = static_cast<size_t>(map.Hexes());
  map.terrain.assign(7 * hexes, 0);
  map.tiles.assign(hexes, 0);
  map.control.assign(2 * hexes, 0);
  map.deployment.assign(hexes, 0);
  map.land_mass.assign(hexes, 0);
  map.elevation.assign(hexes, 127);
  map.home_nation.assign(hexes, 0);
  return map;
}

bool NeighbourHex(const DemoMap& map, int x, int y, int d, int& nx, int& ny) {
  const bool even = x % 2 == 0;
  static const int dx[7] = {0, 1, 0, -1, -1, 0, 1};
  // Row steps for directions 1..6 in an even column (lower) and an odd one (higher).
  static const int dy_even[7] = {0, 1, 1, 1, 0, -1, 0};
  static const int dy_odd[7] = {0, 0, 1, 0, -1, -1, -1};
  if (d < 1 || d > 6) return false;
  nx = x + dx[d];
  ny = y + (even ? dy_even[d] : dy_odd[d]);
  return nx >= 0 && ny >= 0 && nx <= map.max_x && ny <= map.max_y;
}

int DirectionToNeighbour(const DemoMap& map, int x, int y, int nx, int ny) {
  for (int d = 1; d <= 6; ++d) {
    int cx = 0, cy = 0;
    if (NeighbourHex(map, x, y, d, cx, cy) && cx == nx && cy == ny) return d;
  }
  return 0;
}

bool LinkHexes(DemoMap& map, int x, int y, int nx, int ny, uint8_t link) {
  const int d = DirectionToNeighbour(map, x, y, nx, ny);
  if (d == 0) return false;
  map.Link(x, y, d) = link;
  map.Link(nx, ny, OppositeDirection(d)) = link;
  return true;
}

void ChooseTiles(DemoMap& map) {
  const auto& tiles = DemoTiles();
  for (int y = 0; y <= map.max_y; ++y)
    for (int x = 0; x <= map.max_x; ++x) {
      int roads = 0, rails = 0;
      for (int d = 1; d <= 6; ++d) {
        if (map.Link(x, y, d) == kRoadLink) roads |= 1 << (d - 1);
        if (map.Link(x, y, d) == kRailLink) rails |= 1 << (d - 1);
      }
      // The tile of the hex's kind whose pictured roads and railways differ least from its links, and
      // that pictures none where the hex has no link (a road drawn there would be one no unit travels);
      // the plain tile of each kind comes first, so it wins a tie.
      int best = map.Kind(x, y), best_score = 1 << 20;
      for (size_t n = 0; n < tiles.size(); ++n) {
        if (tiles[n].kind != map.Kind(x, y) || (tiles[n].roads & ~roads) != 0 || (tiles[n].rails & ~rails) != 0) continue;
        const int score = std::popcount(static_cast<unsigned>(tiles[n].roads ^ roads)) +
                          std::popcount(static_cast<unsigned>(tiles[n].rails ^ rails)) + (tiles[n].variant != 0 ? 1 : 0);
        if (score < best_score) {
          best_score = score;
          best = static_cast<int>(n);
        }
      }
      map.tiles[static_cast<size_t>(map.Hex(x, y))] = static_cast<int16_t>(best);
    }
}

namespace {

// Gives number `next` to the hex (x, y) and every hex joined to it through hexes that are `member`s.
template <typename Member>
void NumberArea(DemoMap& map, int x, int y, int16_t next, Member member) {
  std::deque<std::pair<int, int>> open{{x, y}};
  map.land_mass[static_cast<size_t>(map.Hex(x, y))] = next;
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop_front();
    for (int d = 1; d <= 6; ++d) {
      int nx = 0, ny = 0;
      if (!NeighbourHex(map, cx, cy, d, nx, ny) || !member(nx, ny)) continue;
      int16_t& mass = map.land_mass[static_cast<size_t>(map.Hex(nx, ny))];
      if (mass != 0) continue;
      mass = next;
      open.emplace_back(nx, ny);
    }
  }
}

}  // namespace

void NumberLandMasses(DemoMap& map) {
  auto land = [&](int x, int y) { return map.Kind(x, y) != 0 && map.Kind(x, y) != 16; };
  std::fill(map.land_mass.begin(), map.land_mass.end(), 0);
  int16_t next = 0;
  for (int y = 0; y <= map.max_y; ++y)
    for (int x = 0; x <= map.max_x; ++x)
      if (land(x, y) && map.land_mass[static_cast<size_t>(map.Hex(x, y))] == 0) NumberArea(map, x, y, ++next, land);
}

void NumberWaterBodies(DemoMap& map) {
  auto water = [&](int x, int y) { return map.Kind(x, y) == 0 || map.Kind(x, y) == 16; };
  int16_t next = 1;
  for (const int16_t mass : map.land_mass) next = std::max(next, mass);
  // The number after the last land area stays unused, as the map editor leaves it.
  ++next;
  for (int y = 0; y <= map.max_y; ++y)
    for (int x = 0; x <= map.max_x; ++x)
      if (water(x, y) && map.land_mass[static_cast<size_t>(map.Hex(x, y))] == 0) NumberArea(map, x, y, ++next, water);
}

std::vector<uint32_t> ReadTerrainColours(const std::string& terrain_table) {
  std::ifstream in(terrain_table);
  if (!in) throw std::runtime_error(terrain_table + " not found.");
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  const int kinds = std::stoi(line);
  std::getline(in, line);
  std::vector<uint32_t> colours;
  for (int k = 0; k < kinds && std::getline(in, line); ++k) {
    std::vector<std::string> items;
    std::istringstream row(line);
    for (std::string item; std::getline(row, item, ',');) items.push_back(item);
    if (items.size() < 8) throw std::runtime_error(terrain_table + ": row " + std::to_string(k) + " is short");
    colours.push_back(Rgb(std::stoi(items[4]), std::stoi(items[5]), std::stoi(items[6])));
  }
  return colours;
}

std::string MapFileBytes(const DemoMap& map) {
  DemoMap copy = map;
  return MapBytes(copy);
}

int StrategicPictureScale(const DemoMap& map) {
  // The strategic view opens 312 x 206 pixels; its frame and menu bar leave about 312 x 186 inside.
  constexpr int kViewWidth = 312, kViewHeight = 186;
  const int columns = std::max(1, map.max_x), rows = std::max(1, map.max_y);
  return std::max({1, (kViewWidth + columns - 1) / columns, (kViewHeight + rows - 1) / rows});
}

std::string WriteDemoMapSet(const DemoMap& given, const std::string& map_path, const std::vector<uint32_t>& colours,
                            int picture_scale) {
  DemoMap map = given;
  const std::string base = map_path.substr(0, map_path.size() - 3);
  try {
    WriteWholeFile(map_path, MapBytes(map));
    WriteWholeFile(base + "lev", std::string(map.elevation.begin(), map.elevation.end()));
    WriteWholeFile(base + "ctl", std::string(map.control.begin(), map.control.end()));
    // The names file holds one 20-character record per name, in the order given; the index points at
    // each named hex's record by its 1-based byte position.
    std::vector<int32_t> index(static_cast<size_t>(map.Hexes()), 0);
    std::string names;
    for (const auto& [hex, name] : map.names) {
      index[static_cast<size_t>(hex)] = static_cast<int32_t>(names.size() + 1);
      names += (name + std::string(kNameLength, ' ')).substr(0, kNameLength);
    }
    std::string index_bytes(index.size() * 4, '\0');
    static_assert(std::endian::native == std::endian::little, "the index is written as little-endian words");
    std::memcpy(index_bytes.data(), index.data(), index_bytes.size());
    WriteWholeFile(base + "ndx", index_bytes);
    WriteWholeFile(base + "str", names);
  } catch (const std::exception& error) {
    return error.what();
  }
  // The picture as the map editor's save writes it, a block of pixels a hex in its terrain's colour,
  // without the last column and row (the game divides its width by the highest column to find its
  // pixels a hex); one block at least. A road hex is black at a pixel a hex, and carries a black
  // square in its middle on a larger block.
  const int scale = std::max(1, picture_scale);
  DemoPicture picture(std::max(1, map.max_x) * scale, std::max(1, map.max_y) * scale);
  for (int x = 0; x <= map.max_x; ++x)
    for (int y = 0; y <= map.max_y; ++y) {
      const size_t kind = map.Kind(x, y), tile = static_cast<size_t>(map.tiles[static_cast<size_t>(map.Hex(x, y))]);
      const bool road = tile < DemoTiles().size() && DemoTiles()[tile].roads != 0;
      // Even columns stand half a hex lower; the first hex of such a column also fills the strip above.
      const int shift = x % 2 == 0 ? scale / 2 : 0;
      const int top = y * scale + shift, above = y == 0 ? shift : 0;
      const int left = x * scale;
      picture.FillRect(left, top - above, scale, scale + above, kind >= colours.size() ? kBlack : colours[kind]);
      if (!road) continue;
      const int mark = scale == 1 ? 1 : std::max(2, scale / 3);
      picture.FillRect(left + (scale - mark) / 2, top + (scale - mark) / 2, mark, mark, kBlack);
    }
  if (!picture.SaveBmp(base + "bmp")) return base + "bmp: could not be written";
  return {};
}
