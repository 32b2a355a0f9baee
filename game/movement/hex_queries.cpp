#include "game/movement/hex_queries.h"

#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/airfield_lists.h"

// STAND-IN: movement and sight answer this with their hex queries; until then a plain scan of the
// side's airfields, the first of equals winning.
int16_t NearestOwnAirfield(int16_t x, int16_t y, int16_t& airfield) {
  airfield = 0;
  int best = 1000;
  const int count = side_airfields.empty() ? 0 : side_airfields(0);
  for (int k = 1; k <= count && k <= side_airfields.Upper(); ++k) {
    const int row = side_airfields(k);
    if (row < 1 || row > airfields.Upper(1)) continue;
    const int distance = HexDistance(x, y, airfields(row, AirfieldField::x), airfields(row, AirfieldField::y));
    if (distance < best) {
      best = distance;
      airfield = static_cast<int16_t>(row);
    }
  }
  return static_cast<int16_t>(best);
}

// STAND-IN: movement and sight keep the carrier decks; until then no carrier has room.
int16_t NearestCarrierWithRoom(int16_t, int16_t, int16_t, int16_t& carrier) {
  carrier = 0;
  return 1000;
}
