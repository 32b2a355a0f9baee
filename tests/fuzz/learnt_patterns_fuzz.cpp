// The map editor's learnt pattern files under any bytes: a file is read up to its end marker or its
// end, what it holds reads back the same once written, the road lookup gives a tile of the sheet or
// none, and learning into it appends the new record last.

#include <string>

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/learnt_patterns.h"
#include "mapeditor/autotile/pattern_lookups.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/map_document.h"
#include "platform/runtime/file_system.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr int kTiles = 32;
constexpr int kRoadTile = 9;

// A 3 x 3 clear map with a road tile north of its middle hex (1, 1), whose road file the input is.
void UseSmallMap() {
  max_tile = kTiles - 1;
  tile_terrain.Redim(max_tile);
  road_tile.Redim(max_tile);
  for (int tile = 0; tile < kTiles; ++tile) tile_terrain(tile) = 1;
  road_tile(kRoadTile) = 1;
  ed_map_max_x = ed_map_max_y = 2;
  DimensionMapGrids();
  for (int x = 0; x <= 2; ++x)
    for (int y = 0; y <= 2; ++y) ed_terrain_map(x, y, 0) = 1;
  ed_tile_map(1, 0) = kRoadTile;
}

bool SameRecords(const PatternRecords& a, const PatternRecords& b) {
  if (a.size() != b.size()) return false;
  for (size_t n = 0; n < a.size(); ++n)
    if (a[n].key != b[n].key || a[n].tile_item != b[n].tile_item || a[n].tile != b[n].tile) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  if (max_tile != kTiles - 1) UseSmallMap();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const PatternRecords records = ParsePatternRecords(text);
  if (!SameRecords(ParsePatternRecords(PatternFileText(records)), records))
    StopFuzzing("A pattern file does not read back as it was written.");
  const std::string path = WriteInputFile("mapedit/roadpatterns/1-0-0-0-0-0.txt", data, size);
  int16_t result = -1;
  CheckRoads(1, 1, result);
  if (result < -1 || result > max_tile) StopFuzzing("The road lookup gave a tile the sheet does not have.");
  NewRoadPattern(1, 1, kRoadTile);
  const PatternRecords learnt = ParsePatternRecords(ReadWholeFile(path));
  if (learnt.empty() || learnt.back().key != "9-0-0-0-0-0" || learnt.back().tile != kRoadTile)
    StopFuzzing("Learning did not append its record last.");
  RequireShownMessagesNameTheirFiles();
  return 0;
}
