#include "game/commands/hangar_deck.h"

#include <algorithm>

#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/carrier_decks.h"

namespace {

// The row of carrier c in hangar_table, 0 when it has none.
int DeckRowOf(int c) {
  if (hangar_table.Dimensions() != 2 || !IsUnit(c)) return 0;
  const int rows = std::min<int>(hangar_table(0, 0), hangar_table.Upper(1));
  for (int row = 1; row <= rows; ++row)
    if (hangar_table(row, 0) == c) return row;
  return 0;
}

}  // namespace

std::vector<int16_t> DeckAircraft(int16_t c) {
  std::vector<int16_t> aircraft;
  const int row = DeckRowOf(c);
  if (row == 0) return aircraft;
  AnyUnitInChain(hangar_table(row, 1), [&aircraft](int a) {
    aircraft.push_back(static_cast<int16_t>(a));
    return false;
  });
  return aircraft;
}

void LaunchAircraft(int16_t c, int16_t a) {
  const int row = DeckRowOf(c);
  if (row == 0 || !IsUnit(a)) return;
  const std::vector<int16_t> aircraft = DeckAircraft(c);
  if (std::find(aircraft.begin(), aircraft.end(), a) == aircraft.end()) return;
  hangar_table(row, 1) = 0;
  for (int16_t other : aircraft) {
    if (other == a) continue;
    unit_table(other, UnitField::next_unit) = hangar_table(row, 1);
    hangar_table(row, 1) = other;
  }
  unit_table(a, UnitField::status) = 0;
  unit_table(a, UnitField::trans1) = 0;
  unit_table(a, UnitField::carrier) = 0;
  unit_table(a, UnitField::next_unit) = 0;
  PlaceUnitInHex(unit_table(c, UnitField::mapx), unit_table(c, UnitField::mapy), a);
}

void LoadUnitAboardTransport(int16_t C, int16_t u) {
  if (!IsUnit(C) || !IsUnit(u) || C == u) return;
  UnlinkUnitFromHex(u);
  // Carried, not waiting off the map: a unit of status -2 would be put back on its old hex by the next
  // arrivals. It goes to the front of the load, so that the units already aboard stay reachable.
  unit_table(u, UnitField::status) = -1;
  unit_table(u, UnitField::carrier) = C;
  // A load of a ground vehicle, as a rider is: the unit names its vehicle, so that the validation of the
  // units (at every save, load and end of a side) knows it aboard and leaves it there, and a loss takes
  // it out of the vehicle's load rather than out of a hex it is not in.
  unit_table(u, UnitField::mounted_on) = C;
  unit_table(u, UnitField::next_unit) = unit_table(C, UnitField::trans2);
  unit_table(C, UnitField::trans2) = u;
}
