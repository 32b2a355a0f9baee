#pragma once
// A spatial index of the units by map region for the computer's queries: the map cut into square
// regions of kUnitRegionSize hexes, each listing the units whose recorded hex lies in it, plus one list
// of the units recorded off the map. It checks itself against the unit table at each use (every
// recorded hex, the unit count and the map's size) and is rebuilt when anything moved, fell or arrived,
// so a query through it gives exactly the answer of a scan of the whole table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Side of a region, in hexes.
inline constexpr int kUnitRegionSize = 8;

// The regions of the map and their units, as the index holds them.
struct UnitRegions {
  int columns = 0;                            // regions across
  int rows = 0;                               // regions down
  std::vector<std::vector<int16_t>> units;    // (region column + columns x region row): its units, in index order
  std::vector<int16_t> off_map;               // units recorded outside the map, in index order
};

// The index as the unit table stands now (rebuilt first when it is out of date).
const UnitRegions& CurrentUnitRegions();
// Forgets the index (it belongs to the game open); the next query builds it afresh.
void ForgetUnitIndex();
// The bytes the index holds.
size_t UnitIndexRoom();
// False makes the queries scan the whole unit table instead (tests compare the two).
void SetUnitIndexEnabled(bool on);
// True while the queries use the index (the default).
bool UnitIndexEnabled();
// The longest weapon range of the units 1..unit_count (0 when none), read straight from the table.
int LongestWeaponRange();
// The classes whose units are kept listed: 0 .. kListedUnitClasses - 1.
inline constexpr int kListedUnitClasses = 32;
// The units 1..unit_count of class `clss`, in index order, kept with a copy of the class column they were
// drawn up from (compared whole at each use: the classes seldom change). Null when the class is not one
// of the listed ones or the table cannot be read straight (the caller then scans the table).
const std::vector<int16_t>* UnitsOfClass(int clss);
// True when (x, y) lies on the map, so the index can search around it.
bool IndexCovers(int x, int y);
// Every unit (index order within each region, off-map units first) whose recorded hex lies within
// `reach` columns and rows of (x, y), in the order of the regions: visit(u) for each.
template <class Visit>
void ForUnitsWithin(int x, int y, int reach, Visit&& visit) {
  const UnitRegions& regions = CurrentUnitRegions();
  for (int16_t u : regions.off_map) visit(u);
  const int c0 = (x - reach < 0 ? 0 : x - reach) / kUnitRegionSize;
  const int r0 = (y - reach < 0 ? 0 : y - reach) / kUnitRegionSize;
  const int c1 = (x + reach) / kUnitRegionSize, r1 = (y + reach) / kUnitRegionSize;
  for (int r = r0; r <= r1 && r < regions.rows; ++r)
    for (int c = c0; c <= c1 && c < regions.columns; ++c)
      for (int16_t u : regions.units[static_cast<size_t>(c + regions.columns * r)]) visit(u);
}
// The units around (x, y) region ring by region ring: ring 0 is the region of (x, y) (with the units
// off the map), ring k the regions k regions away. visit(u) for each unit of a ring; before ring k,
// `go_on(nearest)` is asked with the least distance in hexes a unit of that ring can lie from (x, y), and
// the search ends when it answers false or no ring is left.
template <class GoOn, class Visit>
void ForUnitsByRings(int x, int y, GoOn&& go_on, Visit&& visit) {
  const UnitRegions& regions = CurrentUnitRegions();
  const int bc = x / kUnitRegionSize, br = y / kUnitRegionSize;
  for (int16_t u : regions.off_map) visit(u);
  const int last_ring = std::max(std::max(bc, regions.columns - 1 - bc), std::max(br, regions.rows - 1 - br));
  for (int k = 0; k <= last_ring; ++k) {
    if (!go_on(k == 0 ? 0 : (k - 1) * kUnitRegionSize + 1)) return;
    for (int r = br - k; r <= br + k; ++r) {
      if (r < 0 || r >= regions.rows) continue;
      const bool edge_row = r == br - k || r == br + k;
      for (int c = bc - k; c <= bc + k; c += edge_row || k == 0 ? 1 : 2 * k) {
        if (c < 0 || c >= regions.columns) continue;
        for (int16_t u : regions.units[static_cast<size_t>(c + regions.columns * r)]) visit(u);
      }
    }
  }
}
