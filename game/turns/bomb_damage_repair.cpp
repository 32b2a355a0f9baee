// Bomb-damage repair: the new turn's pass in which damaged hexes recover and their cut roads reopen.
//
// The pass touches every hex of the map every turn, so it keeps what it can in memory: the map file's
// links are read again only when the file changed, the damage of the whole map is read at once, and
// only the stretches of the damage file that changed are written back.

#include "game/turns/bomb_damage_repair.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

// Damage from which a hex's roads stay cut.
constexpr int kLinksCutDamage = 200;
constexpr uint8_t kRoad = 1;
// Unchanged bytes between two changed stretches of the damage file that are written over rather than
// split into two writes.
constexpr int64_t kLargestGapWrittenOver = 256;

// The map file's own links, as last read, with what identifies the file they came from.
struct MapLinks {
  std::string path;
  int64_t length = -1;
  int64_t modified = -1;
  int16_t max_x = -1, max_y = -1;
  bool unreadable = false;       // the file could not give the links (the player has been told)
  VbTable<uint8_t> links;        // the layers as the map file holds them (original_terrain_map's shape)
  std::vector<uint8_t> roads;    // per hex (x-major): 1 when some hexside of the map file is a road
};
MapLinks& CachedLinks() {
  static MapLinks cached;
  return cached;
}

std::string MapFilePath() { return GamePath((scenario_type == 2 ? "\\world\\" : scenario_folder) + map_file); }

// Fills original_terrain_map with the links of the loaded map's file: from memory while the file is
// unchanged, else read again. False when no map file is named, or when the file cannot give the loaded
// map its links (missing, damaged or of another size): the player is told once for that file, and the
// links are left as they were.
bool RefreshMapLinks() {
  if (map_file.empty()) return false;
  MapLinks& cached = CachedLinks();
  const std::string path = MapFilePath();
  const int64_t length = FileLength(path), modified = FileModifiedTime(path);
  if (cached.path == path && cached.length == length && cached.modified == modified && cached.max_x == map_max_x &&
      cached.max_y == map_max_y) {
    if (cached.unreadable) return false;
    original_terrain_map = cached.links;
    return true;
  }
  const int16_t kept_x = map_max_x, kept_y = map_max_y, kept_version = map_version;
  VbTable<uint8_t> kept = original_terrain_map;
  std::string fault;
  try {
    ReloadMapHexLayers();
    if (map_max_x != kept_x || map_max_y != kept_y)
      fault = path + ": the map file is not the size of the map in play.";
  } catch (const std::exception& error) {
    fault = error.what();
  }
  if (!fault.empty()) {
    original_terrain_map = std::move(kept);
    map_max_x = kept_x;
    map_max_y = kept_y;
    map_version = kept_version;
    cached = MapLinks{};
    cached.path = path;
    cached.length = length;
    cached.modified = modified;
    cached.max_x = map_max_x;
    cached.max_y = map_max_y;
    cached.unreadable = true;
    MsgBox(fault + "\rBombed roads cannot reopen until the map file is mended.", vbOKOnly);
    return false;
  }
  cached.path = path;
  cached.length = length;
  cached.modified = modified;
  cached.max_x = map_max_x;
  cached.max_y = map_max_y;
  cached.links = original_terrain_map;
  const int columns = map_max_x + 1, rows = map_max_y + 1;
  cached.roads.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y)
      for (int d = 1; d <= kTerrainLayerMax; ++d)
        if (original_terrain_map(x, y, d) == kRoad) cached.roads[static_cast<size_t>(x) * rows + y] = 1;
  return true;
}

int TwoDice() { return static_cast<int>(Int(6 * Rnd() + 1)) + static_cast<int>(Int(6 * Rnd() + 1)); }

// Writes the stretches of `after` that differ from `before` (both from byte offset `offset` of the damage
// file on), joining stretches separated by small gaps into one write.
void WriteChangedStretches(int64_t offset, const std::string& before, const std::string& after) {
  const int64_t size = static_cast<int64_t>(after.size());
  int64_t start = -1, end = -1;  // the stretch being gathered: [start, end)
  for (int64_t i = 0; i < size; ++i) {
    if (before[static_cast<size_t>(i)] == after[static_cast<size_t>(i)]) continue;
    if (start >= 0 && i - end > kLargestGapWrittenOver) {
      WriteBombDamageBytes(offset + start, after.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
      start = -1;
    }
    if (start < 0) start = i;
    end = i + 1;
  }
  if (start >= 0)
    WriteBombDamageBytes(offset + start, after.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

}  // namespace

void RestoreHexLinks(int16_t x, int16_t y, int16_t& count) {
  count = 0;
  if (x < 0 || y < 0 || terrain_map.Dimensions() != 3 || original_terrain_map.Dimensions() != 3) return;
  if (x > terrain_map.Upper(1) || y > terrain_map.Upper(2) || x > original_terrain_map.Upper(1) ||
      y > original_terrain_map.Upper(2))
    return;
  for (int d = 1; d <= kTerrainLayerMax; ++d) {
    if (original_terrain_map(x, y, d) == kRoad && terrain_map(x, y, d) == 0) {
      terrain_map.Cell(x, y, d) = kRoad;
      ++count;
    }
  }
}

void ForgetRepairMapLinks() { CachedLinks() = MapLinks{}; }

size_t RepairMapLinksRoom() {
  const MapLinks& cached = CachedLinks();
  return cached.links.size() * sizeof(uint8_t) + cached.roads.capacity() * sizeof(uint8_t);
}

void RepairBombDamage() {
  if (map_max_x < 0 || map_max_y < 0 || control_map.Dimensions() != 3 || control_map.Upper(1) < map_max_x ||
      control_map.Upper(2) < map_max_y)
    return;
  const bool links_known = RefreshMapLinks();
  const std::vector<uint8_t>& roads = CachedLinks().roads;
  const int columns = map_max_x + 1, rows = map_max_y + 1;
  auto reopen = [&](int16_t x, int16_t y) {
    if (!links_known || roads[static_cast<size_t>(x) * rows + y] == 0) return;
    int16_t count = 0;
    RestoreHexLinks(x, y, count);
  };

  // The damage file holds each column's rows one after the other; a single map holds its columns one
  // after the other too, so its whole damage is one stretch, while the window of a world game is read
  // column by column.
  const int span = scenario_type == 2 ? 1 : columns;
  for (int first = 0; first < columns; first += span) {
    const int last = std::min(columns, first + span) - 1;
    const int64_t offset = BombDamageOffset(first, 0);
    const std::string before = ReadBombDamageBytes(offset, int64_t{last - first + 1} * rows);
    std::string after = before;
    for (int x = first; x <= last; ++x) {
      for (int y = 0; y < rows; ++y) {
        const size_t at = static_cast<size_t>(x - first) * rows + y;
        const int b = static_cast<uint8_t>(after[at]);
        if (control_map(x, y, 0) == 0) {
          // Nobody holds the hex: nobody keeps its ruins.
          if (b > 0) after[at] = 0;
          continue;
        }
        const auto hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
        if (b < kLinksCutDamage) reopen(hx, hy);
        if (b == 0) continue;
        const int repaired = TwoDice() + TwoDice() + TwoDice();
        const int n = std::max(0, b - repaired);
        after[at] = static_cast<char>(n);
        if (b >= kLinksCutDamage && n < kLinksCutDamage) reopen(hx, hy);
      }
    }
    WriteChangedStretches(offset, before, after);
  }
}
