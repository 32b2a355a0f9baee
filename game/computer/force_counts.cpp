#include "game/computer/force_counts.h"

#include <algorithm>

#include "game/data/hex_stacks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kLastClass = 20;
constexpr int kTargetTypeWord = 9;
constexpr int kAirTargetType = 2;
constexpr int kWarshipReach = 12;

int Field(int u, int field) { return unit_table(u, field); }

int SideOfNation(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : -1;
}

// The classes each mode sums into the enemy and the own count.
bool EnemyClassCounts(int mode, int c) {
  switch (mode) {
    case 0: return (c >= 0 && c <= 6) || c == 16 || c == 17;
    case 1: return c == 8;
    case 2: return c == 4 || c == 13;
    case 6: return c >= 11 && c <= 13;
    case 13: return (c >= 0 && c <= 6) || c == 8;
    default: return false;
  }
}
bool OwnClassCounts(int mode, int c) {
  switch (mode) {
    case 0: case 13: return c >= 0 && c <= 6;
    case 1: return c == 8;
    case 6: return c >= 11 && c <= 13;
    default: return false;
  }
}

}  // namespace

// STAND-IN: the computer core brings its force assessment; this body counts as its callers here rely on.
void AssessForcesAround(int16_t& x, int16_t& y, VbTable<int16_t>& enemy_by_class, VbTable<int16_t>& own_by_class,
                        int16_t& enemy_count, int32_t& enemy_power, int16_t& own_count, int32_t& own_power,
                        int16_t half_size, int16_t mode) {
  enemy_by_class.Redim(kLastClass);
  own_by_class.Redim(kLastClass);
  enemy_count = own_count = 0;
  enemy_power = own_power = 0;
  const int lo_x = std::max(x - half_size, 0), hi_x = std::min<int>(x + half_size, map_max_x);
  const int lo_y = std::max(y - half_size, 0), hi_y = std::min<int>(y + half_size, map_max_y);
  long long sum_x = 0, sum_y = 0, ground_enemies = 0;
  auto count = [&](int u, bool enemy, bool own) {
    const int c = Field(u, UnitField::clss);
    const int power = static_cast<int>(RoundHalfEven((Field(u, UnitField::soft_attack) + Field(u, UnitField::morale_state)) / 2.0)) *
                      Field(u, UnitField::strength);
    if (c < 0 || c > kLastClass) return;
    if (enemy) {
      enemy_by_class(c) = ClampToInt16(enemy_by_class(c) + 1);
      if (EnemyClassCounts(mode, c)) {
        enemy_count = ClampToInt16(enemy_count + 1);
        enemy_power += power;
      }
    } else if (own) {
      own_by_class(c) = ClampToInt16(own_by_class(c) + 1);
      if (OwnClassCounts(mode, c)) {
        own_count = ClampToInt16(own_count + 1);
        own_power += power;
      }
    }
  };
  for (int hx = lo_x; hx <= hi_x; ++hx)
    for (int hy = lo_y; hy <= hi_y; ++hy) {
      AnyUnitInChain(ground_stack(hx, hy), [&](int u) {
        if (Field(u, UnitField::full_strength) <= 1) return false;
        const bool enemy = AtWar(Field(u, UnitField::nation), current_nation) == 1;
        count(u, enemy, SideOfNation(Field(u, UnitField::nation)) == current_side);
        if (enemy) {
          sum_x += hx;
          sum_y += hy;
          ++ground_enemies;
        }
        return false;
      });
      AnyUnitInChain(air_stack(hx, hy), [&](int u) {
        count(u, AtWar(Field(u, UnitField::nation), current_nation) == 1,
              Allied(Field(u, UnitField::nation), current_nation) == 1);
        return false;
      });
    }
  if (ground_enemies > 0) {
    x = static_cast<int16_t>(sum_x / ground_enemies);
    y = static_cast<int16_t>(sum_y / ground_enemies);
  }
}

// STAND-IN: the computer's orders bring this test with their air and sea plans; this body answers as the
// move's crossing by sea relies on.
void IsOutnumberedInAir(int16_t& flag) {
  flag = 0;
  const int c = cur_unit;
  if (!IsGameUnit(c)) return;
  const int cx = Field(c, UnitField::mapx), cy = Field(c, UnitField::mapy);
  auto live = [](int u) { return Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0; };
  bool warships = false;
  for (int u = 1; u <= unit_count && !warships; ++u) {
    const int k = Field(u, UnitField::clss);
    warships = live(u) && k >= 11 && k <= 13 && AtWar(Field(u, UnitField::nation), current_nation) == 1 &&
               HexDistance(Field(u, UnitField::mapx), Field(u, UnitField::mapy), cx, cy) <= kWarshipReach;
  }
  if (warships && Int(Rnd() * 6) + 1 != 1) {
    flag = 6;
    return;
  }
  int enemy = 0, own = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (!live(u) || UnitEquipmentWord(u, kTargetTypeWord) != kAirTargetType) continue;
    if (Field(u, UnitField::fuel) <= HexDistance(Field(u, UnitField::mapx), Field(u, UnitField::mapy), cx, cy)) continue;
    if (AtWar(Field(u, UnitField::nation), current_nation) == 1) ++enemy;
    else if (Field(u, UnitField::side) == current_side) ++own;
  }
  if (enemy > own) flag = 1;
}
