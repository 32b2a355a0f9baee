#include "mapeditor/autotile/tile_choice.h"

#include <set>
#include <utility>
#include <vector>

#include "mapeditor/autotile/pattern_keys.h"
#include "mapeditor/autotile/pattern_lookups.h"
#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// Terrain kinds the choice treats apart.
using terrain_kind::kSea, terrain_kind::kRiver, terrain_kind::kCity, terrain_kind::kAirfield,
      terrain_kind::kForest, terrain_kind::kWoods, terrain_kind::kStream, terrain_kind::kMajorRiver, terrain_kind::kPort;
// The tile older maps used for a hex without a proper tile; it is always chosen anew.
constexpr int kPlaceHolderTile = 544;

// Whether the neighbour at (nx, ny) marks its side in the terrain key of a tile of `kind`. Every
// column and row of the map is on it, column and row 0 included: a coast at the map's first column
// has land to its west like any other.
bool Marked(int nx, int ny, int kind) {
  if (!HexOnMap(nx, ny)) return kind == kSea;  // beyond the edge lies the sea
  const int terrain = ed_terrain_map(nx, ny, 0);
  switch (kind) {
    case kSea: return terrain == kSea || terrain == kPort;
    case kCity: return terrain == kCity || terrain == kPort;
    case kPort: return terrain == kSea || terrain == kPort;
    default: return terrain == kind;
  }
}

// Makes the folder of a kind's terrain pattern lists, where the pattern tools put them. A pass asks
// for every hex, so each folder is looked for once per program folder.
// The folders made, by program folder and kind.
std::set<std::pair<std::string, int>> made_list_folders;

void MakeListFolder(int kind) {
  std::set<std::pair<std::string, int>>& made = made_list_folders;
  if (!made.emplace(ProgramFolder(), kind).second) return;
  const std::string folder = MapEditPath("t" + Format(kind, "00"));
  if (!FolderExists(folder)) CreateFolder(folder);
}

// A random line of a terrain pattern list, or -1 when the list is missing or empty.
int16_t RandomLineOf(const std::vector<int16_t>* tiles) {
  if (!tiles || tiles->empty()) return -1;
  return (*tiles)[RandomListLine(static_cast<int>(tiles->size())) - 1];
}

// The own-kind list: lines 1..r are read, and a line of another kind makes the whole list stale.
int16_t OwnKindLine(int kind, const std::string& key) {
  const std::vector<int16_t>* tiles = TerrainPatternList(kind, key);
  if (!tiles || tiles->empty()) return -1;
  const int line = RandomListLine(static_cast<int>(tiles->size()));
  // A line off the sheet is no tile of another kind: only where it is drawn does it give nothing.
  for (int n = 0; n < line; ++n)
    if (IsTile((*tiles)[n]) && TerrainOfTile((*tiles)[n]) != kind) {
      DeleteTileList(PatternListPath(kind, key));
      return -2;  // stale: no other source is asked
    }
  return (*tiles)[line - 1];
}

// The lowest plain and road tiles of each terrain kind, found once for a whole pass.
struct FirstTiles {
  std::vector<int> plain, road;
  FirstTiles() : plain(256, -1), road(256, -1) {
    for (int tile = max_tile; tile >= 0; --tile) (IsRoadTile(tile) ? road : plain)[TerrainOfTile(tile)] = tile;
  }
};

void NewTileFrom(const FirstTiles& first, int16_t x, int16_t y) {
  const int kind = ed_terrain_map(x, y, 0);
  const bool roads_everywhere = kind == kSea || kind == kCity || kind == kAirfield || kind == kPort;
  const int link = roads_everywhere ? 0 : GetFirstHexSide(x, y);
  if (link == 0) {
    if (first.plain[kind] < 0) return;
    current_tile = static_cast<int16_t>(first.plain[kind]);
    randomtile();
    ed_tile_map(x, y) = current_tile;
  } else if (first.road[kind] >= 0) {
    ed_tile_map(x, y) = static_cast<int16_t>(first.road[kind]);
  }
}

}  // namespace

std::string TerrainKey(int16_t x, int16_t y, int kind) {
  std::string key;
  for (int side = 1; side <= 6; ++side) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, static_cast<int16_t>(FileSideDirection(side)));
    key += Marked(nx, ny, kind) ? static_cast<char>('0' + side) : '0';
  }
  return key;
}

void AutoDrawTile(int16_t x, int16_t y, int16_t& result) {
  if (!IsTile(current_tile)) return;  // no kind to choose for
  const int kind = tile_terrain(current_tile);
  MakeListFolder(kind);
  switch (kind) {
    case kSea:
    case kCity:
    case kPort: {
      const int16_t tile = RandomLineOf(TerrainPatternList(kind, TerrainKey(x, y, kind)));
      if (tile >= 0) result = tile;
      break;
    }
    case kRiver:
    case kStream:
      if (IsRoadTile(ed_tile_map(x, y))) {
        CheckBridges(x, y, result);
      } else {
        CheckRivers(x, y, result);
      }
      break;
    case kForest:
    case kWoods:
    case kMajorRiver:
      TerrainPattern(x, y, result);
      if (result == -1) TilePattern(x, y, result);
      break;
    default: {
      const int16_t tile = OwnKindLine(kind, TerrainKey(x, y, kind));
      if (tile == -2) {
        result = -1;
        return;
      }
      if (tile >= 0) result = tile;
      if (result == -1) TilePattern(x, y, result);
      break;
    }
  }
  if (!IsTile(result)) result = -1;
}

void ConnectRoads(int16_t x, int16_t y) {
  for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = 0;
  const int tile = ed_tile_map(x, y);
  // Only a road tile has a row of sides: the rows are looked through for it alone, not for every hex of
  // a pass over the map, now that the sheet has road pieces for every turn and crossing.
  const int road_tiles = IsRoadTile(tile) ? road_tile_sides(0, 0) : 0;
  for (int k = 1; k <= road_tiles && k <= road_tile_sides.Upper(2); ++k)
    if (road_tile_sides(0, k) == tile) {
      for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = static_cast<uint8_t>(road_tile_sides(side, k));
      break;
    }
  const int kind = ed_terrain_map(x, y, 0);
  if (kind == kCity || kind == kAirfield || kind == kPort)
    for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = 1;
}

void NewTile(int16_t x, int16_t y) { NewTileFrom(FirstTiles(), x, y); }

void UpdateTiles() {
  const FirstTiles first;
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      const auto hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
      if (!IsTile(ed_tile_map(x, y))) NewTileFrom(first, hx, hy);
      const int tile = ed_tile_map(x, y);
      if (!IsTile(tile)) continue;  // the sheet has no tile of its kind
      if (tile_terrain(tile) != ed_terrain_map(x, y, 0) || tile == kPlaceHolderTile) NewTileFrom(first, hx, hy);
    }
}

void ForgetMadeListFolders() { made_list_folders = {}; }
