#include "demo/map_editor_tables.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "demo/terrain_pictures.h"

namespace {

// The six side bytes of a tile's feature word (one bit per HexDirection d, bit d - 1).
std::string SideBytes(int bits) {
  std::string bytes;
  for (int s = 1; s <= 6; ++s) bytes += static_cast<char>(bits >> (DemoFileSideDirection(s) - 1) & 1);
  return bytes;
}

std::string PatternKey(const std::string& marks) {
  std::string key;
  for (int s = 1; s <= 6; ++s) key += marks[s - 1] ? static_cast<char>('0' + s) : '0';
  return key;
}

std::string ListLine(int tile) {
  char line[8];
  std::snprintf(line, sizeof line, "%03d\r\n", tile);
  return line;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

std::string WriteMapEditorTables(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target) / "mapedit";
  const auto& tiles = DemoTiles();
  std::string random, roads, auto_draw, marks;
  std::map<int, std::string> random_lists;
  std::map<std::string, std::string> pattern_lists;  // "t08/123456.txt" -> its lines
  for (size_t n = 0; n < tiles.size(); ++n) {
    const DemoTile& tile = tiles[n];
    const int t = static_cast<int>(n);
    // The river kinds draw a river even on their plain tile, so only the land and sea textures vary at random.
    const bool chosen_at_random = DemoPlainTile(tile) && !DemoRiverKind(tile.kind);
    random += static_cast<char>(chosen_at_random ? 1 : 0);
    if (chosen_at_random) random_lists[tile.kind] += ListLine(t);
    roads += SideBytes(tile.roads);

    // Declared patterns: forests and woods fill the inside of a wooded area (every side borders
    // trees), a major river continues by the sides its water leaves.
    std::string sides(6, '\0');
    bool declared = false;
    if ((tile.kind == 8 || tile.kind == 10) && DemoPlainTile(tile)) {
      sides.assign(6, '\1');
      declared = true;
    } else if (tile.kind == 12) {
      sides = SideBytes(DemoRiverBits(tile));
      declared = true;
    }
    auto_draw += static_cast<char>(declared ? 1 : 0);
    marks += sides;
    if (declared) {
      char folder_name[8];
      std::snprintf(folder_name, sizeof folder_name, "t%02d", tile.kind);
      pattern_lists[std::string(folder_name) + "/" + PatternKey(sides) + ".txt"] += ListLine(t);
    }
  }

  const std::pair<const char*, const std::string*> tables[] = {
      {"randomtile.dat", &random}, {"roadinfo.dat", &roads}, {"ptiles.dat", &auto_draw}, {"patterns.dat", &marks}};
  for (const auto& [name, bytes] : tables)
    if (!Write(folder / name, *bytes)) return (folder / name).string() + ": could not be written";
  // Every kind the sheet uses has a list, empty or not, as the editor makes them.
  int kinds = 0;
  for (const DemoTile& tile : tiles) kinds = std::max(kinds, tile.kind + 1);
  for (int kind = 0; kind < kinds; ++kind) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.rnd", kind);
    if (!Write(folder / name, random_lists[kind])) return (folder / name).string() + ": could not be written";
  }
  for (const auto& [name, lines] : pattern_lists)
    if (!Write(folder / name, lines)) return (folder / name).string() + ": could not be written";
  return {};
}
