#include "tests/support/map_editor_folder.h"

#include "platform/draw/shapes.h"
#include "platform/draw/surface.h"

namespace {

const char* const kTerrainNames[MapEditorFolder::kTerrainKinds] = {
    "Sea",   "Clear",       "River",  "Mountain", "Hills",   "City",     "Airfield", "Swamp", "Forest", "Fortification",
    "Woods", "Stream", "Major River", "Desert",   "Port",    "Beach",    "Shallows", "Rough", "Village", "Slope"};

std::string TerrainTable() {
  std::string text = "Terrain kinds\r\n" + std::to_string(MapEditorFolder::kTerrainKinds) + "\r\nname tem max_entrench value3 red green blue los\r\n";
  for (int kind = 0; kind < MapEditorFolder::kTerrainKinds; ++kind)
    text += std::string(kTerrainNames[kind]) + ",0,1,0," + std::to_string(10 * kind) + "," +
            std::to_string(100 + kind) + "," + std::to_string(200 + kind) + ",0\r\n";
  return text;
}

}  // namespace

const std::vector<int>& MapEditorFolder::TileKinds() {
  static const std::vector<int> kinds = {0,  1, 1,  8,  8,  10, 3,  5,  1,  1,  12, 2,  14, 6,  4,  1,
                                         0,  1, 13, 7,  8,  10, 12, 11, 15, 16, 17, 18, 19, 9,  1,  1};
  return kinds;
}

const std::vector<int>& MapEditorFolder::RandomTiles() {
  static const std::vector<int> tiles = {0, 1, 2, 3, 4, 15, 16};
  return tiles;
}

const std::vector<int>& MapEditorFolder::RoadTiles() {
  static const std::vector<int> tiles = {8, 9, 17};
  return tiles;
}

MapEditorFolder::MapEditorFolder() {
  WriteSheet(16, 2);
  std::string hexdata = std::to_string(TileKinds().size()) + "\r\n", tiletype;
  for (size_t t = 0; t < TileKinds().size(); ++t) {
    hexdata += std::to_string(TileKinds()[t]) + (t % 16 == 15 ? "\r\n" : ",");
    tiletype += static_cast<char>(TileKinds()[t]);
  }
  Write("data/hexdata.txt", hexdata);
  Write("data/terrain.txt", TerrainTable());
  WriteMapEdit("tiletype.dat", tiletype);
  std::string random(TileKinds().size(), '\0');
  for (int t : RandomTiles()) random[t] = 1;
  WriteMapEdit("randomtile.dat", random);
  // Sides N, NE, SE, S, SW, NW of the three road tiles.
  std::string roads(TileKinds().size() * 6, '\0');
  for (int side : {0, 3}) roads[8 * 6 + side] = 1;
  for (int side : {1, 4}) roads[9 * 6 + side] = 1;
  for (int side : {2, 5}) roads[17 * 6 + side] = 1;
  WriteMapEdit("roadinfo.dat", roads);
  Write("default/nations/nations.txt", "2\r\nBelmark,9\r\nAlvora,7\r\n");
}

void MapEditorFolder::WriteSheet(int columns, int rows, int cell_width, int cell_height) const {
  Surface sheet(columns * cell_width, rows * cell_height);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      FillRect(sheet, column * cell_width, row * cell_height, cell_width, cell_height,
               TileColour(row * 16 + column));
  Write("bmp/mapl.bmp", "");
  sheet.SaveBmp(*this / "bmp/mapl.bmp");
}

int MapEditorFolder::TileColour(int tile) { return RGB(20 + 7 * tile % 230, 40 + 3 * tile % 200, 200 - tile % 150); }

void MapEditorFolder::WriteMapEdit(const std::string& name, const std::string& bytes) const {
  Write("mapedit/" + name, bytes);
}
