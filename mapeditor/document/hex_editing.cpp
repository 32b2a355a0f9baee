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
  // The game's tables have no row for such a kind, and Verify Hex Data would take it away again.
  MsgBox("Tile " + std::to_string(tile) + " is of terrain type " + std::to_string(kind) +
             ", which data\\terrain.txt does not have (types 0 to " + std::to_string(ed_terrain_max) +
             "). The tile was not placed.",
         vbOKOnly + vbExclamation);
  return false;
}

namespace {

// Every hex (x outer, y inner) whose tile is off the sheet or whose terrain kind the table lacks,
// counted with the first of each; with `repair` they become 0, and so does the objective kind of a
// hex without controller (not counted).
HexDataFaults ScanHexData(bool repair) {
  HexDataFaults faults;
  const auto count = [](int& counted, int& first_x, int& first_y, int x, int y) {
    if (counted++ == 0) {
      first_x = x;
      first_y = y;
    }
  };
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      if (!IsTile(ed_tile_map(x, y))) {
        if (repair) ed_tile_map(x, y) = 0;
        count(faults.tiles, faults.tile_x, faults.tile_y, x, y);
      }
      if (!TerrainInTable(ed_terrain_map(x, y, 0))) {
        if (repair) ed_terrain_map(x, y, 0) = 0;
        count(faults.kinds, faults.kind_x, faults.kind_y, x, y);
      }
      if (repair && ed_control_map(x, y, 1) != 0 && ed_control_map(x, y, 0) == 0) ed_control_map(x, y, 1) = 0;
    }
  return faults;
}

// "3 hexes hold <what>, the first at (x, y)" (told of an opened map) or "3 hexes held <what>, now
// <repair>, ..." (told of a repair), for tiles and for terrain kinds, each that has any, joined by "; ".
std::string HexDataFaultParts(const HexDataFaults& faults, bool repaired) {
  const auto part = [repaired](int hexes, const std::string& what, const char* now, int x, int y) {
    const char* holds = repaired ? " held " : hexes == 1 ? " holds " : " hold ";
    return std::to_string(hexes) + (hexes == 1 ? " hex" : " hexes") + holds + what +
           (repaired ? std::string(", now ") + now : "") + (hexes == 1 ? ", at (" : ", the first at (") +
           std::to_string(x) + ", " + std::to_string(y) + ")";
  };
  std::vector<std::string> parts;
  if (faults.tiles > 0)
    parts.push_back(part(faults.tiles, "a tile off the tile sheet (tiles 0 to " + std::to_string(max_tile) + ")",
                         "tile 0", faults.tile_x, faults.tile_y));
  if (faults.kinds > 0)
    parts.push_back(part(faults.kinds,
                         "a terrain type data\\terrain.txt does not have (types 0 to " +
                             std::to_string(ed_terrain_max) + ")",
                         "type 0", faults.kind_x, faults.kind_y));
  std::string text;
  for (size_t n = 0; n < parts.size(); ++n) text += (n > 0 ? "; " : "") + parts[n];
  return text;
}

}  // namespace

HexDataFaults FindHexDataFaults() { return ScanHexData(false); }

HexDataFaults RepairHexData() { return ScanHexData(true); }

std::string HexDataRepairsText(const HexDataFaults& repairs) {
  return "Errors found and repaired: " + HexDataFaultParts(repairs, true) + ".";
}

std::string HexDataFaultsText(const std::string& map, const HexDataFaults& faults) {
  return map + ": " + HexDataFaultParts(faults, false) +
         ". The map was made with a larger tile sheet or terrain table, or is damaged: a hex whose tile is off "
         "the sheet shows black, and Options > Verify Hex Data repairs them all.";
}

void TakeTileOfHex(int16_t x, int16_t y) {
  if (IsTile(ed_tile_map(x, y))) current_tile = ed_tile_map(x, y);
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
