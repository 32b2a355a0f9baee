#include "game/computer/sight_cache.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/line_of_sight.h"

namespace {

bool enabled = true;

// The unit words a sight line's hindrance can depend on.
constexpr std::array<int, 7> kWatchedFields = {UnitField::next_unit, UnitField::mapx,   UnitField::mapy,
                                               UnitField::strength,  UnitField::spotted, UnitField::status,
                                               UnitField::clss};

struct Cache {
  std::unordered_map<uint64_t, int16_t> answers;
  std::vector<int16_t> units;  // the watched columns when the answers were given
  int count = -1, max_x = -1, max_y = -1, turn_of = -1;
  const void* ground = nullptr;
  const void* heights = nullptr;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::vector<int16_t> WatchedColumns() {
  std::vector<int16_t> columns;
  if (unit_table.Dimensions() != 2 || unit_table.Upper(1) < unit_count) return columns;
  const size_t stride = static_cast<size_t>(unit_table.Upper(1) + 1), n = static_cast<size_t>(unit_count) + 1;
  for (int field : kWatchedFields) {
    const int16_t* column = unit_table.data() + stride * static_cast<size_t>(field);
    columns.insert(columns.end(), column, column + n);
  }
  return columns;
}

uint64_t Key(int x1, int y1, int x2, int y2) {
  auto word = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
  return word(x1) << 48 | word(y1) << 32 | word(x2) << 16 | word(y2);
}

// Whether the watched columns hold what `kept` holds, compared where they lie (most checks find them
// unchanged: no copy is made for them).
bool SameWatchedColumns(const std::vector<int16_t>& kept) {
  if (unit_table.Dimensions() != 2 || unit_table.Upper(1) < unit_count) return kept.empty();
  const size_t stride = static_cast<size_t>(unit_table.Upper(1) + 1), n = static_cast<size_t>(unit_count) + 1;
  if (kept.size() != n * kWatchedFields.size()) return false;
  for (size_t k = 0; k < kWatchedFields.size(); ++k) {
    const int16_t* column = unit_table.data() + stride * static_cast<size_t>(kWatchedFields[k]);
    if (std::memcmp(column, kept.data() + k * n, n * sizeof(int16_t)) != 0) return false;
  }
  return true;
}

}  // namespace

void CheckSightCache() {
  Cache& cache = TheCache();
  const bool same_world = cache.count == unit_count && cache.max_x == map_max_x && cache.max_y == map_max_y &&
                          cache.turn_of == turn && cache.ground == ground_stack.data() &&
                          cache.heights == elevation_map.data();
  if (same_world && SameWatchedColumns(cache.units)) return;
  cache.answers.clear();
  cache.units = WatchedColumns();
  cache.count = unit_count;
  cache.max_x = map_max_x;
  cache.max_y = map_max_y;
  cache.turn_of = turn;
  cache.ground = ground_stack.data();
  cache.heights = elevation_map.data();
}

void ClearSightCache() { TheCache() = Cache{}; }

size_t SightCacheRoom() {
  const Cache& cache = TheCache();
  // Each answer is a node of its key, its value and the link to the next; each bucket a pointer (the one
  // bucket of a table never filled lies inside the table).
  const size_t buckets = cache.answers.bucket_count() > 1 ? cache.answers.bucket_count() : 0;
  return cache.answers.size() * (sizeof(void*) + sizeof(std::pair<const uint64_t, int16_t>)) +
         buckets * sizeof(void*) + cache.units.capacity() * sizeof(int16_t);
}

void SetSightCacheEnabled(bool on) {
  enabled = on;
  ClearSightCache();
}

int16_t RememberedSightHindrance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (!enabled) {
    ComputeRangeAndLos(x1, y1, x2, y2);
    return los_hindrance;
  }
  auto& answers = TheCache().answers;
  const uint64_t key = Key(x1, y1, x2, y2);
  if (const auto found = answers.find(key); found != answers.end()) {
    los_hindrance = found->second;
    return los_hindrance;
  }
  ComputeRangeAndLos(x1, y1, x2, y2);
  answers.emplace(key, los_hindrance);
  return los_hindrance;
}
