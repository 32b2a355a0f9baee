/*
 * Keeps each carrier's aircraft as a linked list headed in its hangar_table row, using the units'
 * own next_unit links. Landing asks the load query for room and pushes the aircraft on the front;
 * the release pops from the front until the deck is empty. A landed aircraft holds its carrier in
 * trans1 and carrier and has status -1.
 */
#include "game/movement/carrier_decks.h"

#include <algorithm>

#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/move_state.h"

VbTable<int16_t> hangar_table;

namespace {

// The number of rows in use, bounded by the rows the table holds.
int DeckRows() {
  if (hangar_table.Dimensions() != 2) return 0;
  return std::min<int>(hangar_table(0, 0), hangar_table.Upper(1));
}

// The row of carrier c, or 0 when it has none (row 0 is never a carrier's).
int DeckRowOf(int c) {
  for (int row = 1; row <= DeckRows(); ++row)
    if (hangar_table(row, 0) == c) return row;
  return 0;
}


}  // namespace

void GetFlightDeckLoad(int16_t c, int16_t& capacity, int16_t& used, int16_t& free) {
  used = 0;
  if (const int row = DeckRowOf(c)) {
    capacity = hangar_table(row, 2);
    int sum = 0;
    // The step count ends the walk even if the links form a loop: with unit_count 3, at most 4
    // aircraft are added up.
    for (int a = hangar_table(row, 1), steps = 0; IsUnit(a) && steps <= unit_count; ++steps) {
      sum += unit_table(a, UnitField::strength);
      if (unit_table(a, UnitField::next_unit) == a) unit_table(a, UnitField::next_unit) = 0;
      a = unit_table(a, UnitField::next_unit);
    }
    used = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
  }
  free = static_cast<int16_t>(std::clamp(capacity - used, -32768, 32767));
}

void LandAircraftOnCarrier(int16_t a, int16_t c) {
  int16_t capacity = 0, used = 0, free = 0;
  GetFlightDeckLoad(c, capacity, used, free);
  const int row = DeckRowOf(c);
  // The row test matters by itself: without a row free is 0, which would admit an aircraft of
  // strength 0 and write into row 0.
  if (row > 0 && free >= unit_table(a, UnitField::strength)) {
    unit_table(a, UnitField::fuel) = unit_table(a, UnitField::max_fuel);
    unit_table(a, UnitField::ammo) = unit_table(a, UnitField::max_ammo);
    unit_table(a, UnitField::moved) = 1;
    UnlinkUnitFromHex(a);
    unit_table(a, UnitField::next_unit) = hangar_table(row, 1);
    unit_table(a, UnitField::trans1) = c;
    unit_table(a, UnitField::carrier) = c;
    unit_table(a, UnitField::status) = -1;
    hangar_table(row, 1) = a;
  } else if (unit_table(a, UnitField::fuel) < 1) {
    unit_table(a, UnitField::fuel) = 1;
  }
  no_undo = 1;
}

void ReleaseCarrierDeckAircraft() {
  for (int row = 1; row <= DeckRows(); ++row) {
    const int c = hangar_table(row, 0);
    if (!IsUnit(c) || unit_table(c, UnitField::side) != current_side || unit_table(c, UnitField::status) < 0) continue;
    for (int steps = 0; IsUnit(hangar_table(row, 1)) && steps <= unit_count; ++steps) {
      const int16_t a = hangar_table(row, 1);
      // The head moves on before the link is cleared, or the rest of the deck would be lost: from
      // 7, 5 the head becomes 5, then 7 is placed.
      hangar_table(row, 1) = unit_table(a, UnitField::next_unit);
      unit_table(a, UnitField::next_unit) = 0;
      PlaceUnitInHex(unit_table(c, UnitField::mapx), unit_table(c, UnitField::mapy), a);
      unit_table(a, UnitField::trans1) = 0;
      unit_table(a, UnitField::carrier) = 0;
    }
  }
}
