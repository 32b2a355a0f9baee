/*
 * Fills a test's program folder with a small, fully predictable set of map editor data. The
 * constructor writes the tile sheet and the tables, taking the tile count and kinds from TileKinds
 * so that the text and byte files agree. The view pictures come only from a separate call to
 * WriteViewPictures. Fills and expected values share the same colour functions, so a test can tell
 * from one pixel which tile, marker frame or flag was drawn.
 */
#include "tests/support/map_editor_folder.h"

#include "platform/draw/shapes.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"

namespace {

// The position is the kind number used in TileKinds, so reordering the names changes what the
// tiles are. Too few names would leave null entries, which TerrainTable cannot turn into strings.
const char* const kTerrainNames[MapEditorFolder::kTerrainKinds] = {
    "Sea",   "Clear",       "River",  "Mountain", "Hills",   "City",     "Airfield", "Swamp", "Forest", "Fortification",
    "Woods", "Stream", "Major River", "Desert",   "Port",    "Beach",    "Shallows", "Rough", "Village", "Slope"};

std::string TerrainTable() {
  std::string text = "Terrain kinds\r\n" + std::to_string(MapEditorFolder::kTerrainKinds) + "\r\nname tem max_entrench value3 red green blue los\r\n";
  // The kind number is worked into the colour so that rows differ: kind 3 gives
  // "Mountain,0,1,0,30,103,203,0".
  for (int kind = 0; kind < MapEditorFolder::kTerrainKinds; ++kind)
    text += std::string(kTerrainNames[kind]) + ",0,1,0," + std::to_string(10 * kind) + "," +
            std::to_string(100 + kind) + "," + std::to_string(200 + kind) + ",0\r\n";
  return text;
}

}  // namespace

// Indexed by tile number: tile 13 has kind 6, Airfield. The length sets the size of each table the
// constructor writes.
const std::vector<int>& MapEditorFolder::TileKinds() {
  static const std::vector<int> kinds = {0,  1, 1,  8,  8,  10, 3,  5,  1,  1,  12, 2,  14, 6,  4,  1,
                                         0,  1, 13, 7,  8,  10, 12, 11, 15, 16, 17, 18, 19, 9,  1,  1};
  return kinds;
}

const std::vector<int>& MapEditorFolder::RandomTiles() {
  static const std::vector<int> tiles = {0, 1, 2, 3, 4, 15, 16};
  return tiles;
}

// The constructor sets the sides of these tiles by hand, so a change here needs the same change
// there.
const std::vector<int>& MapEditorFolder::RoadTiles() {
  static const std::vector<int> tiles = {8, 9, 17};
  return tiles;
}

MapEditorFolder::MapEditorFolder() {
  WriteSheet(16, 2);
  std::string hexdata = std::to_string(TileKinds().size()) + "\r\n", tiletype;
  for (size_t t = 0; t < TileKinds().size(); ++t) {
    // A row of the table ends after tiles 15 and 31, matching the 16 tiles in a row of the sheet.
    hexdata += std::to_string(TileKinds()[t]) + (t % 16 == 15 ? "\r\n" : ",");
    // One raw byte per tile, not a digit: kind 10 becomes the single byte 10.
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
  // Six bytes per tile, with sides counted from 0: tile 8 sets bytes 48 (north) and 51 (south).
  for (int side : {0, 3}) roads[8 * 6 + side] = 1;
  for (int side : {1, 4}) roads[9 * 6 + side] = 1;
  for (int side : {2, 5}) roads[17 * 6 + side] = 1;
  WriteMapEdit("roadinfo.dat", roads);
  Write("default/nations/nations.txt", "2\r\nBelmark,9\r\nAlvora,7\r\n");
}

// Tiles are numbered 16 to a row whatever `columns` is, so colours match tile numbers only up to
// 16 columns.
void MapEditorFolder::WriteSheet(int columns, int rows, int cell_width, int cell_height) const {
  Surface sheet(columns * cell_width, rows * cell_height);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      FillRect(sheet, column * cell_width, row * cell_height, cell_width, cell_height,
               TileColour(row * 16 + column));
  Write("bmp/mapl.bmp", "");
  sheet.SaveBmp(*this / "bmp/mapl.bmp");
}

// The remainder applies to the whole product: tile 33 gives 231 % 230 = 1, so red is 21. Each part
// stays within 0 to 255, and blue alone separates tiles 0 to 149.
int MapEditorFolder::TileColour(int tile) { return RGB(20 + 7 * tile % 230, 40 + 3 * tile % 200, 200 - tile % 150); }

void MapEditorFolder::WriteMapEdit(const std::string& name, const std::string& bytes) const {
  Write("mapedit/" + name, bytes);
}

// Holds for frames 0 to 8; frame 9 would push red to 270, past a colour byte.
int32_t MapEditorFolder::MarkerColour(int frame) { return RGB(30 * frame, 250 - 20 * frame, 90); }

int32_t MapEditorFolder::FlagColour(int nation, int size) { return RGB(60 * nation, 40 + 50 * size, 200); }

void MapEditorFolder::WriteViewPictures() const {
  constexpr int kCell = 60, kHeight = 50;
  const auto save = [this](const std::string& name, const Surface& picture) {
    Write(name, "");
    picture.SaveBmp(*this / name);
  };
  // A picture black outside its marks, and its mask: white but black under the marks.
  struct Pair {
    Surface picture, mask;
    Pair(int width, int height) : picture(width, height), mask(width, height) { mask.Clear(vbWhite); }
    // Draws the same rectangle in both surfaces, so a mask cannot drift from its picture.
    void Mark(int x, int y, int width, int height, int32_t colour) {
      FillRect(picture, x, y, width, height, colour);
      FillRect(mask, x, y, width, height, 0);
    }
  };
  Surface hex_mask(kCell, kHeight);
  hex_mask.Clear(vbWhite);
  FillRect(hex_mask, 15, 0, 30, kHeight, 0);
  save("bmp/blackhex.bmp", hex_mask);

  Pair outline(kCell, kHeight);
  outline.Mark(0, 0, kCell, 1, kOutlineColour);
  outline.Mark(0, kHeight - 1, kCell, 1, kOutlineColour);
  outline.Mark(0, 0, 1, kHeight, kOutlineColour);
  outline.Mark(kCell - 1, 0, 1, kHeight, kOutlineColour);
  save("bmp/hexp.bmp", outline.picture);
  save("bmp/hexm.bmp", outline.mask);

  Pair markers(9 * kCell, kHeight);
  for (int frame = 0; frame < 9; ++frame) markers.Mark(frame * kCell + 2, 12, 10, 10, MarkerColour(frame));
  save("bmp/fx2.bmp", markers.picture);
  save("bmp/fx2m.bmp", markers.mask);

  Pair roads(6 * kCell, kHeight), rails(6 * kCell, kHeight);
  // Sides count from 1 here, and the offset grows with the side: side 6 starts at 300 + 48 = 348,
  // inside its cell. Roads at row 42 and rails at row 2 never overlap, so both can be checked in
  // one hex.
  for (int side = 1; side <= 6; ++side) {
    roads.Mark((side - 1) * kCell + 8 * side, 42, 5, 5, kRoadColour);
    rails.Mark((side - 1) * kCell + 8 * side, 2, 5, 5, kRailColour);
  }
  save("bmp/roads.bmp", roads.picture);
  save("bmp/roadsm.bmp", roads.mask);
  save("bmp/rr.bmp", rails.picture);
  save("bmp/rrm.bmp", rails.mask);

  // Names and order must match nations.txt from the constructor, since they form the file names:
  // nation 2 at size 1 is flags/Alvora02.bmp, 20 x 13.
  const char* const nations[] = {"Belmark", "Alvora"};
  const struct { const char* suffix; int width, height; } sizes[] = {{"", 21, 14}, {"02", 20, 13}, {"03", 9, 9}};
  for (int size = 0; size < 3; ++size) {
    for (int nation = 1; nation <= 2; ++nation) {
      Surface flag(sizes[size].width, sizes[size].height);
      flag.Clear(FlagColour(nation, size));
      save(std::string("flags/") + nations[nation - 1] + sizes[size].suffix + ".bmp", flag);
    }
  }
}
