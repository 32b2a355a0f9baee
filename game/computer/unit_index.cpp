#include "game/computer/unit_index.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "game/data/game_state.h"
#include "game/data/tables.h"

namespace {

bool enabled = true;

// The index and what it was built from.
struct Index {
  UnitRegions regions;
  std::vector<int16_t> xs, ys;  // each unit's recorded hex when the index was built (unit 0 first)
  int count = -1, max_x = -1, max_y = -1;
};
Index& TheIndex() {
  static Index index;
  return index;
}

// The column of `field` for units 0..unit_count, straight from the table's storage (first index fastest).
const int16_t* FieldColumn(int field) {
  return unit_table.data() + static_cast<size_t>(unit_table.Upper(1) + 1) * static_cast<size_t>(field);
}

// The units of each listed class, and the class column they were drawn up from (units 0..unit_count).
struct ClassLists {
  std::vector<int16_t> column;
  std::array<std::vector<int16_t>, kListedUnitClasses> units;
};
ClassLists& TheClassLists() {
  static ClassLists lists;
  return lists;
}

void Rebuild(Index& index) {
  const size_t n = static_cast<size_t>(unit_count) + 1;
  index.count = unit_count;
  index.max_x = map_max_x;
  index.max_y = map_max_y;
  index.xs.assign(FieldColumn(UnitField::mapx), FieldColumn(UnitField::mapx) + n);
  index.ys.assign(FieldColumn(UnitField::mapy), FieldColumn(UnitField::mapy) + n);
  UnitRegions& r = index.regions;
  r.columns = map_max_x / kUnitRegionSize + 1;
  r.rows = map_max_y / kUnitRegionSize + 1;
  r.units.assign(static_cast<size_t>(r.columns * r.rows), {});
  r.off_map.clear();
  for (int u = 1; u <= unit_count; ++u) {
    const int x = index.xs[static_cast<size_t>(u)], y = index.ys[static_cast<size_t>(u)];
    if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) {
      r.off_map.push_back(static_cast<int16_t>(u));
      continue;
    }
    r.units[static_cast<size_t>(x / kUnitRegionSize + r.columns * (y / kUnitRegionSize))].push_back(
        static_cast<int16_t>(u));
  }
}

// The list of the region (or of the units off the map) that holds a unit recorded at (x, y).
std::vector<int16_t>& ListAt(UnitRegions& r, int x, int y) {
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return r.off_map;
  return r.units[static_cast<size_t>(x / kUnitRegionSize + r.columns * (y / kUnitRegionSize))];
}

// Brings an index built for this map and unit count up to date with the units' recorded hexes: each
// unit that moved leaves its old list and takes its place by index in the new one, so the lists are
// those a rebuild makes.
void Update(Index& index) {
  const int16_t* const xs = FieldColumn(UnitField::mapx);
  const int16_t* const ys = FieldColumn(UnitField::mapy);
  constexpr size_t kChunk = 64;
  const size_t n = static_cast<size_t>(unit_count) + 1;
  // Most look-ups come between two moves or none: the whole columns are compared at once first.
  if (std::memcmp(index.xs.data() + 1, xs + 1, (n - 1) * sizeof(int16_t)) == 0 &&
      std::memcmp(index.ys.data() + 1, ys + 1, (n - 1) * sizeof(int16_t)) == 0)
    return;
  for (size_t from = 1; from < n; from += kChunk) {
    const size_t count = std::min(kChunk, n - from);
    if (std::memcmp(index.xs.data() + from, xs + from, count * sizeof(int16_t)) == 0 &&
        std::memcmp(index.ys.data() + from, ys + from, count * sizeof(int16_t)) == 0)
      continue;
    for (size_t u = from; u < from + count; ++u) {
      if (index.xs[u] == xs[u] && index.ys[u] == ys[u]) continue;
      std::vector<int16_t>& old_list = ListAt(index.regions, index.xs[u], index.ys[u]);
      std::vector<int16_t>& new_list = ListAt(index.regions, xs[u], ys[u]);
      index.xs[u] = xs[u];
      index.ys[u] = ys[u];
      if (&old_list == &new_list) continue;
      const int16_t unit = static_cast<int16_t>(u);
      old_list.erase(std::lower_bound(old_list.begin(), old_list.end(), unit));
      new_list.insert(std::lower_bound(new_list.begin(), new_list.end(), unit), unit);
    }
  }
}

}  // namespace

const UnitRegions& CurrentUnitRegions() {
  Index& index = TheIndex();
  if (unit_count < 0 || unit_table.Dimensions() != 2 || unit_table.Upper(1) < unit_count) {
    index = Index{};
    return index.regions;
  }
  if (index.count == unit_count && index.max_x == map_max_x && index.max_y == map_max_y) Update(index);
  else Rebuild(index);
  return index.regions;
}

void ForgetUnitIndex() {
  TheIndex() = Index{};
  TheClassLists() = ClassLists{};
}

size_t UnitIndexRoom() {
  const Index& index = TheIndex();
  size_t room = (index.xs.capacity() + index.ys.capacity() + index.regions.off_map.capacity()) * sizeof(int16_t) +
                index.regions.units.capacity() * sizeof(std::vector<int16_t>);
  for (const std::vector<int16_t>& units : index.regions.units) room += units.capacity() * sizeof(int16_t);
  const ClassLists& lists = TheClassLists();
  room += lists.column.capacity() * sizeof(int16_t);
  for (const std::vector<int16_t>& units : lists.units) room += units.capacity() * sizeof(int16_t);
  return room;
}

const std::vector<int16_t>* UnitsOfClass(int clss) {
  if (clss < 0 || clss >= kListedUnitClasses || unit_count < 0 || unit_table.Dimensions() != 2 ||
      unit_table.Upper(2) < UnitField::clss || unit_table.Upper(1) < unit_count)
    return nullptr;
  const int16_t* const column = FieldColumn(UnitField::clss);
  const size_t n = static_cast<size_t>(unit_count) + 1;
  ClassLists& kept = TheClassLists();
  if (kept.column.size() != n || std::memcmp(kept.column.data(), column, n * sizeof(int16_t)) != 0) {
    kept.column.assign(column, column + n);
    for (std::vector<int16_t>& list : kept.units) list.clear();
    for (int j = 1; j <= unit_count; ++j)
      if (column[j] >= 0 && column[j] < kListedUnitClasses)
        kept.units[static_cast<size_t>(column[j])].push_back(static_cast<int16_t>(j));
  }
  return &kept.units[static_cast<size_t>(clss)];
}

void SetUnitIndexEnabled(bool on) { enabled = on; }

bool UnitIndexEnabled() { return enabled; }

bool IndexCovers(int x, int y) {
  return enabled && x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y && unit_table.Dimensions() == 2 &&
         unit_table.Upper(1) >= unit_count && unit_table.Upper(2) >= UnitField::mapy;
}

int LongestWeaponRange() {
  if (unit_table.Dimensions() != 2 || unit_table.Upper(1) < unit_count || unit_count < 1) return 0;
  const int16_t* ranges = FieldColumn(UnitField::weapon_range);
  return *std::max_element(ranges + 1, ranges + unit_count + 1);
}
