#include "mapeditor/autotile/learnt_patterns.h"

#include <algorithm>

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/pattern_keys.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/runtime/file_system.h"

namespace {

using terrain_kind::kClear, terrain_kind::kMountain, terrain_kind::kCity, terrain_kind::kAirfield,
      terrain_kind::kForest, terrain_kind::kPort;
// A key with no connected side.
constexpr const char* kLonelyKey = "0-0-0-0-0-0";

// What a rewrite keeps of a record already in the file (road files: see NewRoadPattern).
enum class RecordRule {
  kRiver,  // records of other keys whose tiles are on the sheet and of the learnt tile's terrain kind
  kTile,   // every record; those of the new key take the learnt tile, and one with it already goes
};

// The path of the pattern file of a family, kind and side mask; its folder is made when missing.
std::string PatternFileMakingFolder(PatternFamily family, int kind, const std::string& mask) {
  const std::string folder = LearntPatternFolder(family, kind);
  if (!FolderExists(folder)) CreateFolder(folder);
  return folder + mask + ".txt";
}

// Rewrites one pattern file: the kept records, then the new record. A new river or bridge file starts
// from the record of a hex with no connected side and tile 0.
void Rewrite(PatternFamily family, int kind, const NeighbourKey& neighbours, int tile, RecordRule rule) {
  if (!IsTile(tile)) return;  // a tile the sheet does not have is nothing to learn
  const std::string path = PatternFileMakingFolder(family, kind, neighbours.mask);
  LearntPatternBatch batch;
  const bool is_new = FindPatternFile(path) == nullptr;
  PatternRecords& records = ChangePatternFile(path);
  if (is_new && (family == PatternFamily::kBridge || family == PatternFamily::kRiver))
    records.push_back(NewPatternRecord(kLonelyKey, 0));
  // River and bridge files keep to the learnt tile's kind. The hex itself still holds what it held
  // before a placement by hand, which would drop every earlier record of a river drawn over clear.
  const int reference_kind = TerrainOfTile(tile);
  size_t kept = 0;
  for (size_t n = 0; n < records.size(); ++n) {
    PatternRecord& record = records[n];
    const bool same_key = record.key == neighbours.key;
    bool drop = false;
    switch (rule) {
      case RecordRule::kRiver:
        drop = same_key || !IsTile(record.tile) || TerrainOfTile(record.tile) != reference_kind;
        break;
      case RecordRule::kTile:
        // Every record of the key takes the learnt tile; those that had it already go.
        drop = same_key && record.tile == tile;
        if (same_key && !drop) record = NewPatternRecord(record.key, tile);
        break;
    }
    if (drop) continue;
    if (kept != n) records[kept] = std::move(record);
    ++kept;
  }
  records.resize(kept);
  records.push_back(NewPatternRecord(neighbours.key, tile));
}

// The bulk passes visit every hex, columns outer, rows inner.
template <typename Visit>
void EveryHex(Visit visit) {
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) visit(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

}  // namespace

void NewRoadPattern(int16_t x, int16_t y, int16_t tile) {
  if (!IsTile(tile)) return;
  const bool bridge = RiverKind(TerrainOfTile(tile));
  const PatternFamily family = bridge ? PatternFamily::kBridge : PatternFamily::kRoad;
  const NeighbourKey neighbours = BuildNeighbourKey(x, y, family);
  if (neighbours.key == kLonelyKey) return;
  if (bridge) {
    Rewrite(family, 0, neighbours, tile, RecordRule::kRiver);
    return;
  }
  // A road file keeps the records of other keys whose tiles are on the sheet. It holds a record for
  // every way the sheet's road pieces meet, and a whole-map pass learns into it once per road hex:
  // the key's records are found by the file's key index, not by a walk of the file.
  LearntPatternBatch batch;
  ReplaceRecordsOfKey(PatternFileMakingFolder(family, 0, neighbours.mask), neighbours.key, tile, IsTile);
}

void NewPattern(int16_t x, int16_t y, int16_t tile) {
  const int kind = TerrainOfTile(tile);
  if (kind == kClear) return;
  if (RiverKind(kind)) {
    if (IsRoadTile(tile)) {
      NewBridgePattern(x, y, tile);
    } else {
      NewRiverPattern(x, y, tile);
    }
    return;
  }
  SavePattern(x, y, tile);
}

void NewBridgePattern(int16_t x, int16_t y, int16_t tile) {
  Rewrite(PatternFamily::kBridge, 0, BuildNeighbourKey(x, y, PatternFamily::kBridge), tile, RecordRule::kRiver);
}

void NewRiverPattern(int16_t x, int16_t y, int16_t tile) {
  Rewrite(PatternFamily::kRiver, 0, BuildNeighbourKey(x, y, PatternFamily::kRiver), tile, RecordRule::kRiver);
}

void SavePattern(int16_t x, int16_t y, int16_t tile) {
  const int kind = TerrainOfTile(tile);
  Rewrite(PatternFamily::kTile, kind, BuildNeighbourKey(x, y, PatternFamily::kTile, kind), tile, RecordRule::kTile);
}

void MemorizeRoadPatterns(const std::function<void(int column)>& after_column) {
  LearntPatternBatch batch;
  for (int x = 0; x <= ed_map_max_x; ++x) {
    for (int y = 0; y <= ed_map_max_y; ++y) {
      const int terrain = ed_terrain_map(x, y, 0);
      const int16_t tile = ed_tile_map(x, y);
      if (terrain != kCity && terrain != kAirfield && terrain != kPort && !IsRoadTile(tile)) continue;
      if (!IsTile(tile)) continue;  // nothing to learn, and the current tile stays one of the sheet's
      current_tile = tile;
      NewRoadPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), tile);
    }
    if (after_column) after_column(x);
  }
}

void MemoriseRiverPatterns() {
  LearntPatternBatch batch;
  EveryHex([](int16_t x, int16_t y) {
    if (RiverKind(ed_terrain_map(x, y, 0))) NewRiverPattern(x, y, ed_tile_map(x, y));
  });
}

void MemoriseMountainPatterns() {
  LearntPatternBatch batch;
  EveryHex([](int16_t x, int16_t y) {
    const int terrain = ed_terrain_map(x, y, 0);
    if (RiverKind(terrain)) NewRiverPattern(x, y, ed_tile_map(x, y));
    if (terrain == kMountain) SavePattern(x, y, ed_tile_map(x, y));
  });
}

void ForestPatternPass() {
  Form1->SetMousePointer(vbHourglass);
  {
    LearntPatternBatch batch;
    const int last_x = std::min<int>(ed_view_left + ed_view_columns, ed_map_max_x);
    const int last_y = std::min<int>(ed_view_top + ed_view_rows, ed_map_max_y);
    for (int x = std::max<int>(ed_view_left, 0); x <= last_x; ++x)
      for (int y = std::max<int>(ed_view_top, 0); y <= last_y; ++y)
        if (ed_terrain_map(x, y, 0) == kForest)
          NewPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), ed_tile_map(x, y));
  }
  Form1->SetMousePointer(vbArrow);
}
