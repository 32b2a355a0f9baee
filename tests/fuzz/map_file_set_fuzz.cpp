// The map editor's reader of map files under any bytes: a map file of either layout is read and
// checked, or refused naming itself; a map it lets in can be put into the document, given its
// original owners and written again.

#include <string>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/objective_list.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The demo sheet's tiles and the terrain table's kinds, which a map is checked against.
constexpr int kTiles = 128;
constexpr int kTerrainKinds = 20;

void UseDemoTables() {
  max_tile = kTiles - 1;
  tile_terrain.Redim(max_tile);
  for (int tile = 0; tile < kTiles; ++tile) tile_terrain(tile) = static_cast<uint8_t>(tile % kTerrainKinds);
  ed_terrain_max = kTerrainKinds - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  if (max_tile != kTiles - 1) UseDemoTables();
  const std::string path = WriteInputFile("scenario/fuzzed.map", data, size);
  try {
    MapSetContents contents = ReadMapSetFiles(path);
    const bool has_objectives = contents.has_objectives;
    PutMapSetIntoDocument(contents);
    // As the editor's load does: a file without a list gets one from its grids, then the owners.
    if (!has_objectives) BuildObjectiveList();
    BuildOwnerGrid();
    if (MapFileBytes().size() < 18) StopFuzzing("A map came in that cannot be written again.");
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
  RequireShownMessagesNameTheirFiles();
  return 0;
}
