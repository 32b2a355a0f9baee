/*
 * Rates the danger from enemy ships and aircraft near the current unit as 6, 1 or 0. Ship counts
 * come from AssessForcesAround, which may also move the centre hex to the mean position of enemy
 * ground units. The aircraft pass then measures its distances from that hex, so it has to run
 * second.
 */
#include "game/computer/force_counts.h"

#include "game/computer/unit_finders.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kTargetTypeWord = 9;
constexpr int kAirTargetType = 2;
constexpr int16_t kWarshipBox = 12;
constexpr int16_t kWarshipMode = MoveMode::naval;
constexpr int16_t kWarshipsAround = 6;

int Field(int u, int field) { return unit_table(u, field); }

}  // namespace

void IsOutnumberedInAir(int16_t& flag) {
  flag = kWarshipsAround;
  const int c = cur_unit;
  int16_t x = IsGameUnit(c) ? Field(c, UnitField::mapx) : 0, y = IsGameUnit(c) ? Field(c, UnitField::mapy) : 0;
  VbTable<int16_t> enemy_by_class, own_by_class;
  int16_t enemy_count = 0, own_count = 0;
  int32_t enemy_power = 0, own_power = 0;
  AssessForcesAround(x, y, enemy_by_class, own_by_class, enemy_count, enemy_power, own_count, own_power, kWarshipBox,
                     kWarshipMode);
  // Both sides of the test are worked out, so the die is rolled whether or not warships are near.
  const bool no_warships = enemy_count == 0;
  const bool roll_of_one = Int(Rnd() * 6) + 1 == 1;
  if (no_warships || roll_of_one) flag = 0;
  if (flag == kWarshipsAround) return;
  // The ship counts are the starting totals, and each aircraft whose fuel exceeds its distance to
  // the centre adds one. With no enemy ships, two own ships and three enemy aircraft in reach, 3 >
  // 2 gives 1; equal totals give 0.
  int enemy = enemy_count, own = own_count;
  for (int u = 1; u <= unit_count; ++u) {
    if (UnitEquipmentWord(u, kTargetTypeWord) != kAirTargetType) continue;
    if (HexDistance(x, y, Field(u, UnitField::mapx), Field(u, UnitField::mapy)) >= Field(u, UnitField::fuel)) continue;
    if (Field(u, UnitField::side) == current_side)
      ++own;
    else if (AtWar(Field(u, UnitField::nation), current_nation) == 1)
      ++enemy;
  }
  flag = enemy > own ? 1 : 0;
}
