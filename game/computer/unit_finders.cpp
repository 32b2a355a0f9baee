#include "game/computer/unit_finders.h"

#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

namespace {

constexpr int kAirMode = 5, kNavalMode = 6;
constexpr int kFighter = 8, kTacticalBomber = 9;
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

// STAND-IN: see FindNearestFriendOfClass. A current unit that does not fly counts enemies within the
// radius alone.
void FindNearestEnemyAirAttacker(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius) {
  const bool flying = IsGameUnit(cur_unit) && Field(cur_unit, UnitField::move_mode) == kAirMode;
  int best = kNoAirAttacker;
  for (int i = 1; i <= unit_count; ++i) {
    const int unit_class = Field(i, UnitField::clss);
    if (Field(i, UnitField::surface_or_air) != 1 || !Enemy(i) || !Alive(i) ||
        (unit_class != kFighter && unit_class != kTacticalBomber))
      continue;
    const int d = HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
    if ((flying || d <= radius) && d < best) best = d;
  }
  distance = static_cast<int16_t>(best);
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
