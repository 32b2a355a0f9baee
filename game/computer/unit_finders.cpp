#include "game/computer/unit_finders.h"

#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

namespace {

constexpr int kAirMode = 5, kNavalMode = 6;
constexpr int kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10;
constexpr int kLightNaval = 12, kAirCarrier = 14, kNavalTransport = 17;
constexpr int kTargetTypeWord = 9;
constexpr int kNoAirAttacker = 32000;

int Field(int u, int f) { return unit_table(u, f); }
bool Enemy(int u) { return AtWar(Field(u, UnitField::nation), current_nation) == 1; }
bool Alive(int u) { return Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0; }

}  // namespace

// STAND-IN: the computer core brings its unit finders; these bodies keep the promises its searches rely on.
void FindNearestFriendOfClass(int16_t x, int16_t y, int16_t& distance, int16_t& max_distance, int16_t& unit_class,
                              int16_t& unit) {
  distance = -1;
  unit = 0;
  int best = max_distance;
  for (int i = 1; i <= unit_count; ++i) {
    if (i == cur_unit || Field(i, UnitField::side) != current_side || Field(i, UnitField::clss) != unit_class || !Alive(i))
      continue;
    const int d = HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
    if (d <= best) {
      best = d;
      distance = static_cast<int16_t>(d);
      unit = static_cast<int16_t>(i);
    }
  }
}

// STAND-IN: see FindNearestFriendOfClass.
void FindEnemyAtOrNearHex(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius, int16_t& unit) {
  distance = -1;
  if (OnMap(x, y)) {
    const int head = ground_stack(x, y);
    if (IsGameUnit(head) && Enemy(head) && Field(head, UnitField::move_mode) != kNavalMode) {
      unit = static_cast<int16_t>(head);
      distance = 0;
      return;
    }
  }
  for (int r = 1; r <= radius; ++r) {
    int16_t fx = 0, fy = 0;
    const bool found = WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy)) return false;
      const int head = ground_stack(hx, hy);
      if (IsGameUnit(head) && UnitEquipmentWord(head, kTargetTypeWord) <= 1 && Enemy(head) &&
          Field(head, UnitField::surface_or_air) == 0 && Field(head, UnitField::full_strength) >= 2) {
        unit = static_cast<int16_t>(head);
      } else if (AtWar(control_map(hx, hy, 0), current_nation) == 1 && HexHasOpenLinks(hx, hy) == 1) {
        unit = -1;
      } else {
        return false;
      }
      fx = hx;
      fy = hy;
      return true;
    });
    if (found) {
      distance = static_cast<int16_t>(r);
      x = fx;
      y = fy;
      return;
    }
  }
}

// STAND-IN: see FindNearestFriendOfClass.
void FindNearestEnemyOfClassInRegion(int16_t x, int16_t y, int16_t& distance, int16_t max_distance,
                                     int16_t unit_class, int16_t& unit) {
  distance = -1;
  unit = 0;
  if (!OnMap(x, y)) return;
  const int region = land_mass(x, y);
  int best = max_distance;
  for (int i = 1; i <= unit_count; ++i) {
    if (Field(i, UnitField::clss) != unit_class || !Enemy(i) || !Alive(i)) continue;
    const int ux = Field(i, UnitField::mapx), uy = Field(i, UnitField::mapy);
    if (!OnMap(ux, uy) || land_mass(ux, uy) != region) continue;
    const int d = HexDistance(x, y, ux, uy);
    if (d <= best) {
      best = d;
      distance = static_cast<int16_t>(d);
      unit = static_cast<int16_t>(i);
    }
  }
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

// STAND-IN: see FindNearestFriendOfClass.
void CountEnemyGunsCovering(int16_t x, int16_t y, int16_t, int16_t& count) {
  int n = 0;
  for (int i = 1; i <= unit_count; ++i) {
    const int range = Field(i, UnitField::weapon_range);
    if (range > 0 && Enemy(i) && HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy)) <= range) ++n;
  }
  count = static_cast<int16_t>(n);
}
