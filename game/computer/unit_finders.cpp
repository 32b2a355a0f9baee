#include "game/computer/unit_finders.h"

#include <algorithm>
#include <array>

#include "game/computer/ai_phase.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/unit_index.h"
#include "game/data/move_modes.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/movement_range.h"
#include "game/movement/objective_searches.h"

namespace {

constexpr int kAirMode = MoveMode::air, kNavalMode = MoveMode::naval;
constexpr int kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10;
constexpr int kLightNaval = 12, kAirCarrier = 14, kNavalTransport = 17;
constexpr int kTargetTypeWord = 9;
constexpr int kNoAirAttacker = 32000;

int Field(int u, int f) { return unit_table(u, f); }
bool Enemy(int u) { return AtWar(Field(u, UnitField::nation), current_nation) == 1; }
bool Alive(int u) { return Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0; }
bool Empty(int x, int y) { return ground_stack(x, y) == 0; }
bool Reachable(int x, int y) { return maze(x, y) > 0 && maze(x, y) <= range_limit; }

// The nearest-unit scan: every unit that `qualifies` is measured from (x, y); one at the best distance
// so far or nearer (the limit at first) becomes the answer, so of equally near units the highest index
// wins. Through the index only the regions that can hold a unit that near are visited; the answer is
// the scan's.
template <class Qualifies>
void NearestUnit(int x, int y, int limit, int16_t& distance, int16_t& unit, Qualifies&& qualifies) {
  distance = -1;
  unit = 0;
  int best = limit, best_unit = 0;
  auto consider = [&](int i) {
    if (!qualifies(i)) return;
    const int d = HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
    if (d < best || (d == best && i > best_unit)) {
      best = d;
      best_unit = i;
    }
  };
  if (IndexCovers(x, y))
    ForUnitsByRings(x, y, [&](int nearest) { return nearest <= best; }, consider);
  else
    for (int i = 1; i <= unit_count; ++i) consider(i);
  if (best_unit > 0) {
    distance = static_cast<int16_t>(best);
    unit = static_cast<int16_t>(best_unit);
  }
}

// The ring walk 1..radius around (x, y) over the hexes on the map; the first hex that passes ends it,
// with (x, y) := that hex and its ring returned; -1 (x, y unchanged) when none passes.
template <class Passes>
int FirstRingHex(int16_t& x, int16_t& y, int radius, Passes&& passes) {
  // Rings past the map's farthest hex hold none to pass.
  const int last = std::min(radius, FarthestMapRing(x, y));
  for (int r = 1; r <= last; ++r) {
    int16_t fx = 0, fy = 0;
    const bool found = WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy) || !passes(hx, hy)) return false;
      fx = hx;
      fy = hy;
      return true;
    });
    if (found) {
      x = fx;
      y = fy;
      return r;
    }
  }
  return -1;
}

}  // namespace

void FindNearestEnemyUnit(int16_t x, int16_t y, int16_t& distance, int16_t limit, int16_t& unit) {
  // The scan meets many units: their nation and strength are read straight from the table's columns,
  // and each nation's war with the current one is looked up once.
  const int last = unit_table.Dimensions() == 2 && unit_table.Upper(2) >= std::max(UnitField::nation, UnitField::strength)
                       ? unit_table.Upper(1)
                       : -1;
  auto column = [](int field) {
    return unit_table.data() + static_cast<size_t>(unit_table.Upper(1) + 1) * static_cast<size_t>(field);
  };
  const int16_t* const nation = last >= 0 ? column(UnitField::nation) : nullptr;
  const int16_t* const strength = last >= 0 ? column(UnitField::strength) : nullptr;
  std::array<int8_t, 64> war;
  war.fill(-1);
  NearestUnit(x, y, limit, distance, unit, [&](int i) {
    if (i < 0 || i > last) return Enemy(i) && Field(i, UnitField::strength) > 0;
    const int n = nation[i];
    if (n < 0 || n >= static_cast<int>(war.size())) {
      if (AtWar(n, current_nation) != 1) return false;
    } else {
      int8_t& known = war[static_cast<size_t>(n)];
      if (known < 0) known = static_cast<int8_t>(AtWar(n, current_nation) == 1);
      if (known != 1) return false;
    }
    return strength[i] > 0;
  });
}

void FindNearestEnemyGroundLayerUnit(int16_t x, int16_t y, int16_t& distance, int16_t limit) {
  int16_t unit = 0;
  NearestUnit(x, y, limit, distance, unit,
              [](int i) { return Enemy(i) && Field(i, UnitField::surface_or_air) == 0 && Alive(i); });
}

void FindNearestEnemyOfClassInRegion(int16_t x, int16_t y, int16_t& distance, int16_t max_distance,
                                     int16_t unit_class, int16_t& unit) {
  if (!OnMap(x, y)) {
    distance = -1;
    unit = 0;
    return;
  }
  const int region = land_mass(x, y);
  NearestUnit(x, y, max_distance, distance, unit, [&](int i) {
    if (Field(i, UnitField::clss) != unit_class || !Enemy(i) || !Alive(i)) return false;
    const int ux = Field(i, UnitField::mapx), uy = Field(i, UnitField::mapy);
    return OnMap(ux, uy) && land_mass(ux, uy) == region;
  });
}

void FindNearestFriendOfClass(int16_t x, int16_t y, int16_t& distance, int16_t& max_distance, int16_t& unit_class,
                              int16_t& unit) {
  const int wanted = unit_class;
  NearestUnit(x, y, max_distance, distance, unit, [wanted](int i) {
    return i != cur_unit && Field(i, UnitField::clss) == wanted && Field(i, UnitField::side) == current_side &&
           Alive(i);
  });
}

void FindNearestEnemyLandUnit(int16_t& x, int16_t& y, int16_t& distance, int16_t limit) {
  const int16_t caller_nation = current_nation;
  if (current_nation > nation_count) {
    int reference = 0;
    for (int n = 1; n <= nation_count && reference == 0; ++n)
      if (n <= NationRecord.side.Upper() && NationRecord.side(n) == current_side) reference = n;
    // No nation of the side: nobody can be judged an enemy, so nothing is found.
    if (reference == 0) {
      distance = -1;
      return;
    }
    current_nation = static_cast<int16_t>(reference);
  }
  int16_t unit = 0;
  NearestUnit(x, y, limit, distance, unit,
              [](int i) { return Enemy(i) && UnitEquipmentWord(i, kTargetTypeWord) < 2 && Alive(i); });
  current_nation = caller_nation;
  if (unit > 0) {
    x = Field(unit, UnitField::mapx);
    y = Field(unit, UnitField::mapy);
  }
}

void FindEnemyAtOrNearHex(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius, int16_t& unit) {
  distance = -1;
  unit = 0;
  if (OnMap(x, y)) {
    const int head = ground_stack(x, y);
    if (IsGameUnit(head) && Enemy(head) && Field(head, UnitField::move_mode) != kNavalMode) {
      unit = static_cast<int16_t>(head);
      distance = 0;
      return;
    }
  }
  int16_t found_unit = 0;
  const int ring = FirstRingHex(x, y, radius, [&](int16_t hx, int16_t hy) {
    const int head = ground_stack(hx, hy);
    if (IsGameUnit(head) && UnitEquipmentWord(head, kTargetTypeWord) <= 1 && Enemy(head) &&
        Field(head, UnitField::surface_or_air) == 0 && Field(head, UnitField::full_strength) > 1) {
      found_unit = static_cast<int16_t>(head);
      return true;
    }
    if (AtWar(control_map(hx, hy, 0), current_nation) == 1 && HexHasOpenLinks(hx, hy) == 1) {
      found_unit = -1;
      return true;
    }
    return false;
  });
  if (ring > 0) {
    distance = static_cast<int16_t>(ring);
    unit = found_unit;
  }
}

void FindEmptyHexNearEnemy(int16_t& x, int16_t& y, int16_t& ring, int16_t radius) {
  ring = -1;
  const int16_t centre_x = x, centre_y = y;
  const int first = FirstRingHex(x, y, radius, [](int16_t hx, int16_t hy) {
    return Empty(hx, hy) && AtWar(control_map(hx, hy, 0), current_nation) == 1 && ZoneAt(0, hx, hy) == 0 &&
           HexHasOpenLinks(hx, hy) == 1;
  });
  if (first < 0) return;
  ring = static_cast<int16_t>(first);
  if (first < radius) return;
  // A hit in the outermost ring may lie beyond this turn's move: it stands only when the unit reaches it.
  // Without a current unit nothing reaches it.
  if (!IsGameUnit(cur_unit)) {
    ring = -1;
    return;
  }
  ComputeMovementRange(0);
  if (Reachable(x, y)) return;
  ring = -1;
  int16_t sx = centre_x, sy = centre_y;
  const int second = FirstRingHex(sx, sy, radius, [](int16_t hx, int16_t hy) {
    return Reachable(hx, hy) && Empty(hx, hy) && AtWar(control_map(hx, hy, 0), current_nation) == 1 &&
           HexHasOpenLinks(hx, hy) == 1;
  });
  if (second < 0) return;
  x = sx;
  y = sy;
  ring = static_cast<int16_t>(second);
}

void FindOwnedHexInRings(int16_t& x, int16_t& y, int16_t& distance, int16_t radius, int16_t mode) {
  distance = -1;
  int home_region = -1;
  if (mode == 2) {
    if (!IsGameUnit(cur_unit)) return;
    const int ux = Field(cur_unit, UnitField::mapx), uy = Field(cur_unit, UnitField::mapy);
    if (!OnMap(ux, uy)) return;
    home_region = land_mass(ux, uy);
  }
  const int ring = FirstRingHex(x, y, radius, [&](int16_t hx, int16_t hy) {
    const int terrain = terrain_map(hx, hy, 0);
    switch (mode) {
      case 0:
        return terrain != 0 && terrain != 2 && terrain != 11 && terrain != 12 &&
               control_map(hx, hy, 0) == current_nation && Empty(hx, hy);
      case 1:
        return terrain != 0 && HexHasOpenLinks(hx, hy) == 1 &&
               (ZoneAt(0, hx, hy) != 0 || Allied(control_map(hx, hy, 0), current_nation) == 0);
      case 2:
        return land_mass(hx, hy) == home_region && AnyUnitInChain(ground_stack(hx, hy), [](int u) { return Enemy(u); });
      default:
        return false;
    }
  });
  if (ring > 0) distance = static_cast<int16_t>(ring);
}

// A flying current unit asks how far the nearest enemy fighter or tactical bomber in the air is; any
// other asks for the nearest enemy (or enemy objective it cannot see) around (x, y).
void FindNearestEnemyAirAttacker(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius) {
  distance = -1;
  if (IsGameUnit(cur_unit) && Field(cur_unit, UnitField::move_mode) == kAirMode) {
    int best = kNoAirAttacker;
    for (int i = 1; i <= unit_count; ++i) {
      const int unit_class = Field(i, UnitField::clss);
      if (Field(i, UnitField::surface_or_air) != 1 || !Enemy(i) || !Alive(i) ||
          (unit_class != kFighter && unit_class != kTacticalBomber))
        continue;
      const int d = HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
      if (d < best) best = d;
    }
    distance = static_cast<int16_t>(best);
    return;
  }
  if (cur_unit > unit_count) cur_unit = 0;
  const int own_class = cur_unit >= 0 && cur_unit <= unit_table.Upper(1) ? Field(cur_unit, UnitField::clss) : 0;
  int found = 0;
  if (OnMap(x, y)) {
    const int ground = ground_stack(x, y), air = air_stack(x, y);
    if (IsGameUnit(ground) && Enemy(ground) &&
        (own_class != kNavalTransport || Field(ground, UnitField::move_mode) == kNavalMode)) {
      found = ground;
      distance = 0;
    }
    if (IsGameUnit(air) && Enemy(air)) {
      found = air;
      distance = 0;
    }
  }
  if (found != 0) return;
  const bool ships_only = own_class == kLightNaval || own_class == kAirCarrier || own_class == kNavalTransport;
  for (int ring = 1; ring <= radius + 1 && found == 0; ++ring) {
    WalkHexRing(x, y, ring, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy)) return false;
      int taken = 0;
      if (SightAt(1, hx, hy) == 1) {
        const int ground = ground_stack(hx, hy), air = air_stack(hx, hy);
        if (IsGameUnit(ground) && Enemy(ground) &&
            (!ships_only || Field(ground, UnitField::move_mode) == kNavalMode ||
             Field(ground, UnitField::clss) == kLevelBomber))
          taken = ground;
        if (IsGameUnit(air) && Enemy(air)) taken = air;
      } else if (control_map(hx, hy, 1) != 0 && AtWar(control_map(hx, hy, 0), current_nation) == 1 &&
                 own_class != kNavalTransport) {
        taken = -1;
      }
      if (taken == 0) return false;
      found = taken;
      x = hx;
      y = hy;
      distance = static_cast<int16_t>(ring);
      return true;
    });
  }
}

// No test of strength, status or layer: a gun counts wherever its record stands.
void CountEnemyGunsCovering(int16_t x, int16_t y, int16_t, int16_t& count) {
  int n = 0;
  auto consider = [&](int i) {
    const int range = Field(i, UnitField::weapon_range);
    if (range > 0 && Enemy(i) && HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy)) <= range) ++n;
  };
  if (IndexCovers(x, y)) {
    // Only guns that reach that far can cover the hex: the index is searched out to the longest range.
    ForUnitsWithin(x, y, std::max(0, LongestWeaponRange()), consider);
  } else {
    for (int i = 1; i <= unit_count; ++i) consider(i);
  }
  count = static_cast<int16_t>(n);
}

void AiMoveByForceAssessment() {
  ai_phase = 4;
  if (!IsGameUnit(cur_unit)) return;
  const int16_t x = Field(cur_unit, UnitField::mapx), y = Field(cur_unit, UnitField::mapy);
  int16_t objective = 0;
  if (ai_strategy_switch == -1) {
    FindNearestOwnObjective(x, y, 20, objective);
    unit_table(cur_unit, UnitField::order) = 3;
  } else if (ai_strategy_switch == 1 || ai_strategy_switch == 2) {
    FindNearestEnemyObjective(x, y, 1, objective);
  }
  if (objective > 0) unit_table(cur_unit, UnitField::order_target) = objective;
}
