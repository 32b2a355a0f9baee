/*
 * Looks outward from a hex for the nearest enemy, ring by ring, and stops at the first hit, so a
 * nearer ring wins over a farther one. Results go back through the reference arguments; when
 * nothing is found, x and y keep the caller's hex.
 */
#include "game/computer/target_queries.h"

#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

// STAND-IN: the computer's target queries come with its force assessment; until then this is the search
// that stepping aside asks of it, as the queries will make it.
void FindEnemyAtOrNearHex(int16_t& x, int16_t& y, int16_t& distance, int16_t radius, int16_t& unit) {
  distance = -1;
  unit = 0;
  if (!OnMap(x, y)) return;
  const int16_t centre = ground_stack(x, y);
  // The centre hex is judged by other rules than the rings: a unit of full strength 1 counts here,
  // while enemy control without a unit does not.
  if (IsGameUnit(centre) && AtWar(unit_table(centre, UnitField::nation), current_nation) == 1 &&
      unit_table(centre, UnitField::move_mode) != 6) {
    unit = centre;
    distance = 0;
    return;
  }
  for (int ring = 1; ring <= radius; ++ring) {
    const bool found = WalkHexRing(x, y, ring, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy)) return false;
      const int16_t top = ground_stack(hx, hy);
      if (IsGameUnit(top) && unit_equipment(9, top) <= 1 && AtWar(unit_table(top, UnitField::nation), current_nation) == 1 &&
          unit_table(top, UnitField::surface_or_air) == 0 && unit_table(top, UnitField::full_strength) > 1) {
        unit = top;
      } else if (AtWar(control_map(hx, hy, 0), current_nation) == 1 && HexHasOpenLinks(hx, hy) == 1) {
        unit = -1;
      } else {
        return false;
      }
      distance = static_cast<int16_t>(ring);
      x = hx;
      y = hy;
      return true;
    });
    if (found) return;
  }
}
