#include "game/movement/hex_queries.h"

#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/airfield_lists.h"

namespace {

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

int16_t Field(int unit, int field) { return unit_table(unit, field); }

bool AtWarWithCurrentNation(int unit) {
  const int nation = Field(unit, UnitField::nation);
  return nation >= 0 && nation <= war_matrix.Upper(1) && current_nation >= 0 &&
         current_nation <= war_matrix.Upper(2) && war_matrix(nation, current_nation) == 1;
}

bool AlliedWithCurrentNation(int nation) {
  return nation >= 0 && nation <= alliance_matrix.Upper(1) && current_nation >= 0 &&
         current_nation <= alliance_matrix.Upper(2) && alliance_matrix(nation, current_nation) == 1;
}

// Calls visit(unit) for each unit of the hex's ground chain, stopping early when it returns true.
template <class Visit>
bool AnyGroundUnit(int x, int y, Visit&& visit) {
  return AnyUnitInChain(ground_stack(x, y), visit);
}

// Calls visit(x, y) for the hex and each neighbour on the map, stopping early when it returns true.
template <class Visit>
bool AnyHexAround(int16_t x, int16_t y, bool with_centre, Visit&& visit) {
  if (with_centre && OnMap(x, y) && visit(x, y)) return true;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && visit(nx, ny)) return true;
  }
  return false;
}

int GroundStrength(int x, int y) {
  int sum = 0;
  AnyGroundUnit(x, y, [&](int u) { sum += Field(u, UnitField::strength); return false; });
  return sum;
}

}  // namespace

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

// STAND-IN: movement and sight keep the carrier decks; until then a scan of the allied carriers' decks.
int16_t NearestCarrierWithRoom(int16_t, int16_t x, int16_t y, int16_t& carrier) {
  carrier = 0;
  int best = 1000;
  const int count = friendly_carriers.empty() ? 0 : friendly_carriers(0);
  const int need = cur_unit >= 0 && cur_unit <= unit_count ? Field(cur_unit, UnitField::strength) : 0;
  for (int k = 1; k <= count && k <= friendly_carriers.Upper(); ++k) {
    const int c = friendly_carriers(k);
    if (c < 1 || c > unit_count) continue;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(static_cast<int16_t>(c), capacity, used, free);
    if (free < need) continue;
    const int distance = HexDistance(x, y, Field(c, UnitField::mapx), Field(c, UnitField::mapy));
    if (distance < best) {
      best = distance;
      carrier = static_cast<int16_t>(c);
    }
  }
  return static_cast<int16_t>(best);
}

// STAND-IN: movement and sight bring the hex searches; this body answers the conditions the
// button bar and the replacement allowance ask, as that issue promises them.
void FindHexByCondition(int16_t& x, int16_t& y, int16_t radius, int16_t condition, int16_t& value,
                        int16_t& found) {
  (void)radius;
  found = 0;
  value = 0;
  if (!OnMap(x, y)) return;
  switch (condition) {
    case 1: {
      int count = 0;
      if (cur_unit > 0 && cur_unit <= unit_count && Field(cur_unit, UnitField::surface_or_air) == 1) {
        const int top = air_stack(x, y);
        if (top > 0 && top <= unit_count && AtWarWithCurrentNation(top)) ++count;
      }
      AnyHexAround(x, y, false, [&](int16_t nx, int16_t ny) {
        const int top = cur_layer_air != 0 ? air_stack(nx, ny) : ground_stack(nx, ny);
        if (top > 0 && top <= unit_count && AtWarWithCurrentNation(top)) ++count;
        return false;
      });
      found = static_cast<int16_t>(count);
      break;
    }
    case 6:
      found = AnyHexAround(x, y, true, [](int16_t nx, int16_t ny) {
        return AnyGroundUnit(nx, ny, [](int u) {
          return Field(u, UnitField::clss) == 17 && Field(u, UnitField::trans2) == 0 &&
                 Field(u, UnitField::moved) == 0 && AlliedWithCurrentNation(Field(u, UnitField::nation));
        });
      }) ? 1 : 0;
      break;
    case 40: {
      int best = -1;
      int16_t best_x = x, best_y = y;
      AnyHexAround(x, y, false, [&](int16_t nx, int16_t ny) {
        const int kind = terrain_map(nx, ny, 0);
        if (kind != 0 && kind != 14) return false;
        const int top = ground_stack(nx, ny);
        if (top > 0 && top <= unit_count && !AlliedWithCurrentNation(Field(top, UnitField::nation))) return false;
        const int strength = GroundStrength(nx, ny);
        if (best < 0 || strength < best) {
          best = strength;
          best_x = nx;
          best_y = ny;
        }
        return false;
      });
      if (best >= 0) {
        found = 1;
        x = best_x;
        y = best_y;
      }
      break;
    }
    case 47:
      found = AnyHexAround(x, y, true, [](int16_t nx, int16_t ny) {
        return AnyGroundUnit(nx, ny, [](int u) {
          return Field(u, UnitField::clss) == 15 && Field(u, UnitField::move_mode) == 9 &&
                 Field(u, UnitField::trans2) == 0 && Field(u, UnitField::side) == current_side;
        });
      }) ? 1 : 0;
      break;
    default:
      break;
  }
}
