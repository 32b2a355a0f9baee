/*
 * Counts the units in a square of hexes, ground and air, as enemies of current_nation or as its
 * own side and allies, and weighs their power. The given point is first the centre of the square
 * and then a result, since it is moved to the mean hex of the ground enemies. The per-class tables
 * are filled whatever the mode; the mode only chooses which classes enter the two totals.
 */
#include <algorithm>

#include "game/computer/unit_finders.h"
#include "game/movement/map_facts.h"

namespace {

// The classes that `mode` sums into the enemy count and into the own count.
bool SummedEnemy(int mode, int c) {
  switch (mode) {
    case 0: return (c >= 0 && c <= 6) || c == 16 || c == 17;
    case 1: return c == 8;
    case 2: return c == 4 || c == 13;
    case 6: return c >= 11 && c <= 13;
    case 13: return (c >= 0 && c <= 6) || c == 8;
    // A mode not listed leaves the enemy total at zero, while the tables and the mean position are
    // still worked out.
    default: return false;
  }
}
bool SummedOwn(int mode, int c) {
  switch (mode) {
    // Mode 2 has no case here, so its own count and power stay zero.
    case 0: case 13: return c >= 0 && c <= 6;
    case 1: return c == 8;
    case 6: return c >= 11 && c <= 13;
    default: return false;
  }
}

}  // namespace

// STAND-IN: the computer core brings its force counts; this body keeps what the move executor and the
// objective searches read of them (the enemy count of the square, and the mean enemy position).
void AssessForcesAround(int16_t& x, int16_t& y, VbTable<int16_t>& enemy_by_class, VbTable<int16_t>& own_by_class,
                        int16_t& enemy_count, int32_t& enemy_power, int16_t& own_count, int32_t& own_power,
                        int16_t half_size, int16_t mode) {
  const int classes = std::max<int>(last_class_index, 20);
  enemy_by_class.Redim(classes);
  own_by_class.Redim(classes);
  enemy_count = own_count = 0;
  enemy_power = own_power = 0;
  long long sum_x = 0, sum_y = 0, ground_enemies = 0;
  const int x0 = std::max(0, x - half_size), x1 = std::min<int>(map_max_x, x + half_size);
  const int y0 = std::max(0, y - half_size), y1 = std::min<int>(map_max_y, y + half_size);
  for (int hy = y0; hy <= y1; ++hy)
    for (int hx = x0; hx <= x1; ++hx)
      for (int layer = 0; layer <= 1; ++layer)
        AnyUnitInChain(layer == 0 ? ground_stack(hx, hy) : air_stack(hx, hy), [&](int u) {
          const int c = unit_table(u, UnitField::clss), nation = unit_table(u, UnitField::nation);
          if (layer == 0 && unit_table(u, UnitField::full_strength) <= 1) return false;
          // The two values are averaged in integers before the strength is applied: 7 and 4 at
          // strength 10 give 5 * 10 = 50, not 55.
          const long long power = (unit_table(u, 32) + unit_table(u, 33)) / 2 * unit_table(u, UnitField::strength);
          if (AtWar(nation, current_nation) == 1) {
            if (c >= 0 && c <= classes) ++enemy_by_class(c);
            if (SummedEnemy(mode, c)) {
              ++enemy_count;
              enemy_power = static_cast<int32_t>(enemy_power + power);
            }
            // Aircraft are counted but do not pull the mean; a ground enemy does, even when the
            // mode leaves its class out of the total.
            if (layer == 0) {
              sum_x += hx;
              sum_y += hy;
              ++ground_enemies;
            }
          } else if (layer == 0 ? nation >= 0 && nation <= NationRecord.side.Upper() && NationRecord.side(nation) == current_side
                                : Allied(nation, current_nation) == 1) {
            if (c >= 0 && c <= classes) ++own_by_class(c);
            if (SummedOwn(mode, c)) {
              ++own_count;
              own_power = static_cast<int32_t>(own_power + power);
            }
          }
          return false;
        });
  // Without ground enemies the point stays as given, which also avoids a division by zero.
  if (ground_enemies > 0) {
    x = static_cast<int16_t>(sum_x / ground_enemies);
    y = static_cast<int16_t>(sum_y / ground_enemies);
  }
}
