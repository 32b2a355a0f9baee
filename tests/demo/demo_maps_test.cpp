// The demo's maps as the generator lays them: the battle maps and the world the sector maps are cut
// from.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_battles.h"
#include "demo/hex_map.h"
#include "demo/terrain_pictures.h"

namespace {

// Every map source of the demo folder: the battle maps and the world.
std::vector<std::string> MapSources() {
  namespace fs = std::filesystem;
  std::vector<std::string> sources;
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVEX_DEMO_SOURCES) / "maps"))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path().string());
  sources.push_back(std::string(DRAVEX_DEMO_SOURCES) + "/world/world.txt");
  return sources;
}

// A town, port, airfield or village: its picture is the place the roads and railways meet.
bool Settlement(int kind) { return kind == 5 || kind == 6 || kind == 14 || kind == 18; }

// The sides (bits 0..5 for directions 1..6) across which hex (x, y) is linked by `link`.
int LinkedSides(DemoMap& map, int x, int y, uint8_t link) {
  int sides = 0;
  for (int d = 1; d <= 6; ++d)
    if (map.Link(x, y, d) == link) sides |= 1 << (d - 1);
  return sides;
}

// Units travel by road and rail along the links; the game shows the roads and railways as the tiles
// draw them. So every hex's tile draws a road toward each side it is linked across by road and a railway
// toward each side linked by rail, and none elsewhere: a road never vanishes over hills or a river where
// units still travel by it, nor shows where they cannot. A road or railway that reaches a town, port,
// airfield or village may end at its picture there.
TEST(DemoMaps, EveryHexShowsTheRoadsAndRailwaysItsLinksRun) {
  const auto& tiles = DemoTiles();
  for (const std::string& source : MapSources()) {
    SCOPED_TRACE(std::filesystem::path(source).filename().string());
    DemoMap map = ReadMapSource(source);
    int roads_seen = 0;
    for (int y = 0; y <= map.max_y; ++y)
      for (int x = 0; x <= map.max_x; ++x) {
        const int roads = LinkedSides(map, x, y, kRoadLink), rails = LinkedSides(map, x, y, kRailLink);
        const size_t tile = static_cast<size_t>(map.tiles[static_cast<size_t>(map.Hex(x, y))]);
        ASSERT_LT(tile, tiles.size());
        const DemoTile& shown = tiles[tile];
        const std::string where = "hex " + std::to_string(x) + "," + std::to_string(y) + " of kind " +
                                  std::to_string(map.Kind(x, y)) + ", road sides " + std::to_string(roads) +
                                  ", rail sides " + std::to_string(rails) + ", tile " + std::to_string(tile);
        EXPECT_EQ(shown.roads & ~roads, 0) << where << ": a road drawn where no unit travels by road";
        EXPECT_EQ(shown.rails & ~rails, 0) << where << ": a railway drawn where no unit travels by rail";
        if (!Settlement(map.Kind(x, y))) {
          EXPECT_EQ(shown.roads, roads) << where << ": the road vanishes";
          EXPECT_EQ(shown.rails, rails) << where << ": the railway vanishes";
        }
        roads_seen += roads != 0;
      }
    EXPECT_GT(roads_seen, 10) << "the map has roads";
  }
}

}  // namespace
