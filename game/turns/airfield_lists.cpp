/*
 * Keeps a table of the map's airfields and, drawn from it, the list of rows for the side to move.
 * A rebuild scans the terrain; the other changes touch only the side column, so the row numbers in
 * the list stay good until the next rebuild. SetAirfieldOwner renews the list itself, whereas
 * after BuildAirfieldTable or RefreshAirfieldOwners it keeps its old rows until ListSideAirfields
 * is called.
 */
#include "game/turns/airfield_lists.h"

#include <vector>

#include "game/data/tables.h"

VbTable<int16_t> side_airfields;

namespace {
// The controller of hex (x, y); 0 off the map.
int ControllerAt(int x, int y) {
  return x >= 0 && y >= 0 && x <= control_map.Upper(1) && y <= control_map.Upper(2) ? control_map(x, y, 0) : 0;
}
// The side of nation n (the entry of nation 0 for an uncontrolled hex); 0 for a number the nation
// table does not hold.
int16_t SideOfNation(int n) { return n >= 0 && n <= NationRecord.side.Upper(1) ? NationRecord.side(n) : 0; }
}  // namespace

void ListSideAirfields() {
  std::vector<int16_t> rows;
  for (int k = 1; k <= airfield_count && k <= airfields.Upper(1); ++k) {
    const bool listed = current_side != 0
                            ? airfields(k, AirfieldField::side) == current_side
                            : ControllerAt(airfields(k, AirfieldField::x), airfields(k, AirfieldField::y)) == current_nation;
    if (listed) rows.push_back(static_cast<int16_t>(k));
  }
  // Element 0 exists even when no row was found, so readers can always take the count first. Rows
  // 2 and 5 give the elements 2, 2, 5.
  side_airfields.Redim(static_cast<int>(rows.size()));
  side_airfields(0) = static_cast<int16_t>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) side_airfields(static_cast<int>(i + 1)) = rows[i];
}

void RefreshAirfieldOwners() {
  for (int k = 1; k <= airfield_count && k <= airfields.Upper(1); ++k)
    airfields(k, AirfieldField::side) =
        SideOfNation(ControllerAt(airfields(k, AirfieldField::x), airfields(k, AirfieldField::y)));
}

void BuildAirfieldTable() {
  int count = 0;
  // Counted first so that the table is sized once. The second scan must use the same test, or its
  // rows would not match airfield_count.
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (terrain_map(x, y, 0) == 6) ++count;
  airfield_count = static_cast<int16_t>(count);
  airfields.Redim(airfield_count, 3);
  int row = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (terrain_map(x, y, 0) != 6) continue;
      ++row;
      airfields(row, AirfieldField::side) = SideOfNation(control_map(x, y, 0));
      airfields(row, AirfieldField::x) = static_cast<int16_t>(x);
      airfields(row, AirfieldField::y) = static_cast<int16_t>(y);
      airfields(row, AirfieldField::turns_held) = 3;
    }
}

void SetAirfieldOwner(int16_t x, int16_t y, int16_t side) {
  for (int k = 1; k <= airfield_count && k <= airfields.Upper(1); ++k)
    if (airfields(k, AirfieldField::x) == x && airfields(k, AirfieldField::y) == y) {
      airfields(k, AirfieldField::side) = side;
      break;
    }
  // Runs even when no airfield matched.
  ListSideAirfields();
}
