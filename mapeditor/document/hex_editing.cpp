#include "mapeditor/document/hex_editing.h"

#include <string>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kAirfield = 6;

const char* ObjectiveKindText(int kind) {
  switch (kind) {
    case 1: return " Secondary Obj.";
    case 2: return " Primary Obj.";
    case 3: return " Oil Resource";
    default: return "";
  }
}

}  // namespace

std::string NationName(int nation) {
  if (nation == 0) return "";
  if (nation > 0 && nation <= ed_nation_count && nation <= ed_nation_names.Upper()) return ed_nation_names(nation);
  return "nation " + std::to_string(nation);
}

std::string HexStatusText(int16_t x, int16_t y) {
  const int kind = ed_terrain_map(x, y, 0);
  const int controller = ed_control_map(x, y, 0), objective = ed_control_map(x, y, 1);
  const int owner = ed_original_owner(x, y);
  // Each piece brings its own spaces, as the mapmaker is used to reading them.
  std::string text = "Hex: (" + Str(x) + ", " + Str(y) + ") ";
  text += TerrainName(kind) + "(" + PlainNumber(kind) + ") ";
  text += " LM(" + PlainNumber(ed_land_mass(x, y)) + ") ";
  if (controller != 0 || objective != 0) {
    text += NationName(controller);
    if (owner != controller) text += " (" + NationName(owner) + ") ";
    text += ObjectiveKindText(objective) + Format(objective, "(00)");
  }
  text += " Tile # (" + Str(ed_tile_map(x, y)) + ")";
  text += ReadHexName(x, y);
  int16_t distance = 0;
  DistanceInHexes(sel_x, sel_y, x, y, distance);
  text += " d=" + PlainNumber(distance);
  text += " Elev:" + PlainNumber(ed_elevation_map(x, y) - 127);
  return text;
}

bool TerrainInTable(int kind) { return ed_terrain_max < 0 || (kind >= 0 && kind <= ed_terrain_max); }

bool TileMayBePlaced(int16_t tile) {
  const int kind = TerrainOfTile(tile);
  if (TerrainInTable(kind)) return true;
  // A map holding such a kind could not be opened again, and the game's tables have no row for it.
  MsgBox("Tile " + std::to_string(tile) + " is of terrain type " + std::to_string(kind) +
             ", which data\\terrain.txt does not have (types 0 to " + std::to_string(ed_terrain_max) +
             "). The tile was not placed.",
         vbOKOnly + vbExclamation);
  return false;
}

HexDataRepairs RepairHexData() {
  HexDataRepairs repairs;
  const auto count = [](int& counted, int& first_x, int& first_y, int x, int y) {
    if (counted++ == 0) {
      first_x = x;
      first_y = y;
    }
  };
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      if (ed_tile_map(x, y) < 0 || ed_tile_map(x, y) > max_tile) {
        ed_tile_map(x, y) = 0;
        count(repairs.tiles, repairs.tile_x, repairs.tile_y, x, y);
      }
      if (!TerrainInTable(ed_terrain_map(x, y, 0))) {
        ed_terrain_map(x, y, 0) = 0;
        count(repairs.kinds, repairs.kind_x, repairs.kind_y, x, y);
      }
      if (ed_control_map(x, y, 1) != 0 && ed_control_map(x, y, 0) == 0) ed_control_map(x, y, 1) = 0;
    }
  return repairs;
}

std::string HexDataRepairsText(const HexDataRepairs& repairs) {
  // "3 hexes held <what>, now <what now>, the first at (x, y)"
  const auto part = [](int hexes, const std::string& held, const std::string& now, int x, int y) {
    return std::to_string(hexes) + (hexes == 1 ? " hex" : " hexes") + " held " + held + ", now " + now +
           (hexes == 1 ? ", at (" : ", the first at (") + std::to_string(x) + ", " + std::to_string(y) + ")";
  };
  std::vector<std::string> parts;
  if (repairs.tiles > 0)
    parts.push_back(part(repairs.tiles, "a tile off the tile sheet (tiles 0 to " + std::to_string(max_tile) + ")",
                         "tile 0", repairs.tile_x, repairs.tile_y));
  if (repairs.kinds > 0)
    parts.push_back(part(repairs.kinds,
                         "a terrain type data\\terrain.txt does not have (types 0 to " +
                             std::to_string(ed_terrain_max) + ")",
                         "type 0", repairs.kind_x, repairs.kind_y));
  std::string text = "Errors found and repaired: ";
  for (size_t n = 0; n < parts.size(); ++n) text += (n > 0 ? "; " : "") + parts[n];
  return text + ".";
}

int16_t TileOfSameKind(int16_t tile, int step) {
  if (tile < 0 || tile > max_tile) return tile;
  const int kind = tile_terrain(tile), road = road_tile(tile);
  int t = tile;
  do {
    t += step;
    if (t < 0) t = max_tile;
    if (t > max_tile) t = 0;
  } while (tile_terrain(t) != kind || road_tile(t) != road);
  return static_cast<int16_t>(t);
}

void AirfieldOwnersFromControl() {
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y)
      if (ed_terrain_map(x, y, 0) == kAirfield) ed_original_owner(x, y) = ed_control_map(x, y, 0);
}
