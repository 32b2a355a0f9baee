#include "mapeditor/autotile/pattern_lookups.h"

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/pattern_keys.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/map_document.h"
#include "platform/runtime/file_system.h"

namespace {

using terrain_kind::kRiver;

// The records of a pattern file (within the caller's batch); a file that does not exist is created
// holding the end marker alone, so the mapmaker finds every side mask the editor has asked for.
const PatternRecords& RecordsCreatingFile(PatternFamily family, const std::string& mask, int kind = 0) {
  const std::string folder = LearntPatternFolder(family, kind);
  const std::string path = folder + mask + ".txt";
  if (const PatternRecords* records = FindPatternFile(path)) return *records;
  if (!FolderExists(folder)) CreateFolder(folder);
  return ChangePatternFile(path);
}

// The tile of the first record of hex (x, y)'s key, in its family's file for the hex's side mask,
// that `fits`; -1 when none does.
template <typename Fits>
int FirstFittingTile(int16_t x, int16_t y, PatternFamily family, int kind, Fits fits) {
  const NeighbourKey neighbours = BuildNeighbourKey(x, y, family, kind);
  LearntPatternBatch batch;
  if (family == PatternFamily::kRoad) {
    // The road lookup makes no file. A road file holds records for every way the sheet's many road
    // pieces meet, so only the records of the hex's key are looked at, not the whole file for each hex.
    const std::string path = LearntPatternPath(family, neighbours.mask);
    const PatternRecords* records = FindPatternFile(path);
    if (!records) return -1;
    for (const size_t n : PlacesOfKey(path, neighbours.key))
      if (fits((*records)[n].tile)) return (*records)[n].tile;
    return -1;
  }
  // The others make the file of a side mask not seen before.
  for (const PatternRecord& record : RecordsCreatingFile(family, neighbours.mask, kind))
    if (record.key == neighbours.key && fits(record.tile)) return record.tile;
  return -1;
}

}  // namespace

void CheckRoads(int16_t x, int16_t y, int16_t& result) {
  const int kind = ed_terrain_map(x, y, 0);
  if (RiverKind(kind)) {
    CheckBridges(x, y, result);
    return;
  }
  // A road keeps the hex's kind of ground: a record of another kind is passed over.
  result = static_cast<int16_t>(FirstFittingTile(
      x, y, PatternFamily::kRoad, 0, [kind](int tile) { return IsTile(tile) && TerrainOfTile(tile) == kind; }));
}

void CheckBridges(int16_t x, int16_t y, int16_t& result) {
  result = static_cast<int16_t>(FirstFittingTile(x, y, PatternFamily::kBridge, 0, IsTile));
  if (result >= 0) return;
  // Nothing learnt: the first bridge of the sheet.
  for (int tile = 0; tile <= max_tile; ++tile)
    if (TerrainOfTile(tile) == kRiver && IsRoadTile(tile)) {
      result = static_cast<int16_t>(tile);
      return;
    }
}

void CheckRivers(int16_t x, int16_t y, int16_t& result) {
  const int tile = FirstFittingTile(x, y, PatternFamily::kRiver, 0, IsTile);
  // A bridge is never given as a river tile.
  result = static_cast<int16_t>(IsRoadTile(tile) ? -1 : tile);
}

void TilePattern(int16_t x, int16_t y, int16_t& result) {
  const int kind = TerrainOfTile(current_tile);
  // The first record of the key decides, even when its tile no longer fits.
  const int tile = FirstFittingTile(x, y, PatternFamily::kTile, kind, [](int) { return true; });
  result = static_cast<int16_t>(IsTile(tile) && TerrainOfTile(tile) == kind ? tile : -1);
}
