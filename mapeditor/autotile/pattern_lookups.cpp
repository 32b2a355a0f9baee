#include "mapeditor/autotile/pattern_lookups.h"

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/pattern_keys.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/map_document.h"
#include "platform/runtime/file_system.h"

namespace {

constexpr int kRiver = 2;

bool TileOnTable(int tile) { return tile >= 0 && tile <= max_tile; }

bool IsRoadTile(int tile) { return tile >= 0 && tile <= road_tile.Upper() && road_tile(tile) == 1; }

// The records of a pattern file (within the caller's batch); a file that does not exist is created
// holding the end marker alone, so the mapmaker finds every side mask the editor has asked for.
const PatternRecords& RecordsCreatingFile(PatternFamily family, const std::string& mask, int kind = 0) {
  const std::string folder = LearntPatternFolder(family, kind);
  const std::string path = folder + mask + ".txt";
  if (const PatternRecords* records = FindPatternFile(path)) return *records;
  if (!FolderExists(folder)) CreateFolder(folder);
  return ChangePatternFile(path);
}

}  // namespace

void CheckRoads(int16_t x, int16_t y, int16_t& result) {
  const int kind = ed_terrain_map(x, y, 0);
  if (RiverKind(kind)) {
    CheckBridges(x, y, result);
    return;
  }
  result = -1;
  const NeighbourKey neighbours = BuildNeighbourKey(x, y, PatternFamily::kRoad);
  LearntPatternBatch batch;
  const PatternRecords* records = FindPatternFile(LearntPatternPath(PatternFamily::kRoad, neighbours.mask));
  if (!records) return;
  // A road keeps the hex's kind of ground: a record of another kind is passed over.
  for (const PatternRecord& record : *records)
    if (record.key == neighbours.key && TileOnTable(record.tile) && TerrainOfTile(record.tile) == kind) {
      result = static_cast<int16_t>(record.tile);
      return;
    }
}

void CheckBridges(int16_t x, int16_t y, int16_t& result) {
  result = -1;
  const NeighbourKey neighbours = BuildNeighbourKey(x, y, PatternFamily::kBridge);
  LearntPatternBatch batch;
  for (const PatternRecord& record : RecordsCreatingFile(PatternFamily::kBridge, neighbours.mask))
    if (record.key == neighbours.key && TileOnTable(record.tile)) {
      result = static_cast<int16_t>(record.tile);
      return;
    }
  // Nothing learnt: the first bridge of the sheet.
  for (int tile = 0; tile <= max_tile; ++tile)
    if (TerrainOfTile(tile) == kRiver && IsRoadTile(tile)) {
      result = static_cast<int16_t>(tile);
      return;
    }
}

void CheckRivers(int16_t x, int16_t y, int16_t& result) {
  result = -1;
  const NeighbourKey neighbours = BuildNeighbourKey(x, y, PatternFamily::kRiver);
  LearntPatternBatch batch;
  for (const PatternRecord& record : RecordsCreatingFile(PatternFamily::kRiver, neighbours.mask))
    if (record.key == neighbours.key && TileOnTable(record.tile)) {
      // A bridge is never given as a river tile.
      if (!IsRoadTile(record.tile)) result = static_cast<int16_t>(record.tile);
      return;
    }
}

void TilePattern(int16_t x, int16_t y, int16_t& result) {
  result = -1;
  const int kind = TerrainOfTile(current_tile);
  const NeighbourKey neighbours = BuildNeighbourKey(x, y, PatternFamily::kTile, kind);
  LearntPatternBatch batch;
  for (const PatternRecord& record : RecordsCreatingFile(PatternFamily::kTile, neighbours.mask, kind))
    if (record.key == neighbours.key) {
      // The first record of the key decides, even when its tile no longer fits.
      if (TileOnTable(record.tile) && TerrainOfTile(record.tile) == kind) result = static_cast<int16_t>(record.tile);
      return;
    }
}
