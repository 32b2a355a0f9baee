#include "game/turns/airfield_lists.h"

#include "game/data/tables.h"

VbTable<int16_t> side_airfields;

// STAND-IN: the turn sequence lists the side's airfields; until then the list is empty.
void ListSideAirfields() { side_airfields.Redim(0); }

// STAND-IN: the turn sequence follows the owners of the airfields.
void RefreshAirfieldOwners() {}

// STAND-IN: the turn sequence keeps the airfields; this is the table it promises to build.
void BuildAirfieldTable() {
  int count = 0;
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
      airfields(row, AirfieldField::side) = NationRecord.side(control_map(x, y, 0));
      airfields(row, AirfieldField::x) = static_cast<int16_t>(x);
      airfields(row, AirfieldField::y) = static_cast<int16_t>(y);
      airfields(row, AirfieldField::turns_held) = 3;
    }
}
