#include "mapeditor/autotile/pattern_keys.h"

#include <map>
#include <tuple>

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// Terrain kinds whose hexes carry roads on every side.
using terrain_kind::kCity, terrain_kind::kAirfield, terrain_kind::kPort;
// A hexside layer's value for a road link.
constexpr int kRoadLink = 1;

// A road leads on from a neighbour that is a city, airfield or port, that has a road hexside, or
// whose tile is a road tile. The writers used to count road hexsides and the lookups airfields; both
// now count both, so every key a writer made before is still asked for where it fits.
bool RoadConnected(int x, int y) {
  const int terrain = ed_terrain_map(x, y, 0);
  if (terrain == kCity || terrain == kAirfield || terrain == kPort) return true;
  for (int d = 1; d <= 6; ++d)
    if (ed_terrain_map(x, y, d) == kRoadLink) return true;
  return IsRoadTile(ed_tile_map(x, y));
}

bool Connected(int x, int y, PatternFamily family, int kind) {
  const int tile_kind = TerrainOfTile(ed_tile_map(x, y));
  switch (family) {
    case PatternFamily::kRoad: return RoadConnected(x, y);
    // A bridge joins the roads and the water on either side of it.
    case PatternFamily::kBridge: return RoadConnected(x, y) || RiverKind(ed_terrain_map(x, y, 0)) || RiverKind(tile_kind);
    case PatternFamily::kRiver: return RiverKind(tile_kind);
    case PatternFamily::kTile: return tile_kind == kind;
  }
  return false;
}

}  // namespace

bool RiverKind(int kind) { return kind == 2 || kind == 11 || kind == 12; }

NeighbourKey BuildNeighbourKey(int16_t x, int16_t y, PatternFamily family, int kind) {
  const char* separator = family == PatternFamily::kTile ? "" : "-";
  NeighbourKey result;
  for (int side = 1; side <= 6; ++side) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, static_cast<int16_t>(FileSideDirection(side)));
    const bool connected = HexOnMap(nx, ny) && Connected(nx, ny, family, kind);
    if (side > 1) {
      result.key += "-";
      result.mask += separator;
    }
    result.key += connected ? std::to_string(ed_tile_map(nx, ny)) : "0";
    result.mask += connected ? "1" : "0";
  }
  return result;
}

namespace {
// The folders found, by program folder, family and kind.
std::map<std::tuple<std::string, PatternFamily, int>, std::string> learnt_pattern_folders;
}  // namespace

std::string LearntPatternFolder(PatternFamily family, int kind) {
  // Finding a folder whatever its letter case reads the folders above it; a pass asks for every hex,
  // so each folder is found once per program folder.
  std::map<std::tuple<std::string, PatternFamily, int>, std::string>& found = learnt_pattern_folders;
  const auto where = std::make_tuple(ProgramFolder(), family, family == PatternFamily::kTile ? kind : 0);
  const auto known = found.find(where);
  if (known != found.end()) return known->second;
  std::string folder;
  switch (family) {
    case PatternFamily::kRoad: folder = GamePath("\\mapedit\\roadpatterns\\"); break;
    case PatternFamily::kBridge: folder = GamePath("\\mapedit\\bridgepatterns\\"); break;
    case PatternFamily::kRiver: folder = GamePath("\\mapedit\\riverpatterns\\"); break;
    case PatternFamily::kTile: folder = GamePath("\\mapedit\\tilep" + Format(kind, "00") + "\\"); break;
  }
  return found.emplace(where, folder).first->second;
}

void ForgetLearntPatternFolders() { learnt_pattern_folders = {}; }

std::string LearntPatternPath(PatternFamily family, const std::string& mask, int kind) {
  return LearntPatternFolder(family, kind) + mask + ".txt";
}
