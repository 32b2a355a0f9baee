// The purchase programmes' quick queries against their plain forms, on random worlds crowded with stacks
// on the ground and in the air: every answer of AssessForcesAround (class counts, selections, powers and
// the moved hex) equals the one that walking every hex of the box, column by column, gives when written
// out here; the counts from running sums made once equal AssessForcesAround's for every square; the
// distance to the nearest enemy aircraft gathered once equals FindNearestEnemyAirUnit's.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/computer/air_naval_purchases.h"
#include "game/computer/air_strikes.h"
#include "game/computer/unit_finders.h"
#include "game/data/hex_stacks.h"
#include "game/movement/map_facts.h"
#include "tests/support/computer_core_world.h"

namespace {

class BudgetSweeps : public ComputerCoreWorld {
 protected:
  // A world of 4..33 x 4..33 hexes with 1..120 units of the three nations, of any class, on the ground
  // or in the air, some off the map; the asking nation drawn from the three.
  template <class Pick>
  void MakeCrowd(Pick&& pick, int& columns, int& rows) {
    columns = 4 + pick(30);
    rows = 4 + pick(30);
    std::vector<CoreUnit> units;
    const int count = 1 + pick(120);
    for (int i = 0; i < count; ++i) {
      CoreUnit u;
      u.x = static_cast<int16_t>(pick(12) == 0 ? -1 : pick(columns));
      u.y = static_cast<int16_t>(u.x < 0 ? -1 : pick(rows));
      u.nation = static_cast<int16_t>(1 + pick(3));
      u.clss = static_cast<int16_t>(pick(21));
      u.strength = static_cast<int16_t>(1 + pick(12));
      u.layer = static_cast<int16_t>(pick(3) == 0 ? 1 : 0);
      u.move_mode = static_cast<int16_t>(u.layer == 1 || pick(8) == 0 ? 5 : 3);
      units.push_back(u);
    }
    Make(units, columns, rows);
    current_nation = static_cast<int16_t>(1 + pick(3));
    current_side = NationRecord.side(current_nation);
  }
};

struct Answer {
  std::vector<int> enemy_by_class, own_by_class;
  int enemy = 0, own = 0;
  long long enemy_power = 0, own_power = 0;
  int x = 0, y = 0;
};

bool SummedEnemy(int mode, int c) {
  if (mode == 0) return (c >= 0 && c <= 6) || c == 16 || c == 17;
  if (mode == 2) return c == 4 || c == 13;
  if (mode == 6) return c >= 11 && c <= 13;
  return false;
}
bool SummedOwn(int mode, int c) {
  if (mode == 0) return c >= 0 && c <= 6;
  if (mode == 6) return c >= 11 && c <= 13;
  return false;
}

// The rule written out plainly: every hex of the box cut to the map, its ground chain (units of more
// than one factor: enemies and the side's own) and its air chain (enemies and allies).
Answer PlainCount(int x, int y, int half_size, int mode) {
  Answer a;
  a.enemy_by_class.assign(21, 0);
  a.own_by_class.assign(21, 0);
  a.x = x;
  a.y = y;
  long long sum_x = 0, sum_y = 0, ground_enemies = 0;
  auto count = [&](int u, bool enemy) {
    const int c = unit_table(u, UnitField::clss);
    const long long power = (unit_table(u, UnitField::soft_attack) + unit_table(u, UnitField::morale_state)) / 2 *
                            static_cast<long long>(unit_table(u, UnitField::strength));
    ++(enemy ? a.enemy_by_class : a.own_by_class)[static_cast<size_t>(c)];
    (enemy ? a.enemy_power : a.own_power) += power;
    if (enemy ? SummedEnemy(mode, c) : SummedOwn(mode, c)) ++(enemy ? a.enemy : a.own);
  };
  for (int hx = std::max(0, x - half_size); hx <= std::min<int>(map_max_x, x + half_size); ++hx)
    for (int hy = std::max(0, y - half_size); hy <= std::min<int>(map_max_y, y + half_size); ++hy) {
      for (int u = ground_stack(hx, hy); u > 0; u = unit_table(u, UnitField::next_unit)) {
        if (unit_table(u, UnitField::full_strength) <= 1) continue;
        const int nation = unit_table(u, UnitField::nation);
        if (war_matrix(nation, current_nation) == 1) {
          count(u, true);
          sum_x += hx;
          sum_y += hy;
          ++ground_enemies;
        } else if (NationRecord.side(nation) == current_side) {
          count(u, false);
        }
      }
      for (int u = air_stack(hx, hy); u > 0; u = unit_table(u, UnitField::next_unit)) {
        const int nation = unit_table(u, UnitField::nation);
        if (war_matrix(nation, current_nation) == 1) count(u, true);
        else if (alliance_matrix(nation, current_nation) == 1) count(u, false);
      }
    }
  if (ground_enemies > 0) {
    a.x = static_cast<int>(sum_x / ground_enemies);
    a.y = static_cast<int>(sum_y / ground_enemies);
  }
  return a;
}

Answer GameCount(int x, int y, int half_size, int mode) {
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y), enemy = 0, own = 0;
  int32_t enemy_power = 0, own_power = 0;
  VbTable<int16_t> enemy_by_class, own_by_class;
  AssessForcesAround(hx, hy, enemy_by_class, own_by_class, enemy, enemy_power, own, own_power,
                     static_cast<int16_t>(half_size), static_cast<int16_t>(mode));
  Answer a;
  for (int c = 0; c <= 20; ++c) {
    a.enemy_by_class.push_back(enemy_by_class(c));
    a.own_by_class.push_back(own_by_class(c));
  }
  a.enemy = enemy;
  a.own = own;
  a.enemy_power = enemy_power;
  a.own_power = own_power;
  a.x = hx;
  a.y = hy;
  return a;
}

TEST_F(BudgetSweeps, EveryBoxOfRandomCrowdedWorldsCountsAsThePlainWalkOfItsHexes) {
  std::mt19937 random(57);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int world = 0; world < 30; ++world) {
    int columns = 0, rows = 0;
    MakeCrowd(pick, columns, rows);
    for (int u = 1; u <= unit_count; ++u)
      SetUnitFields(u, {{UnitField::soft_attack, static_cast<int16_t>(pick(40))},
                        {UnitField::morale_state, static_cast<int16_t>(pick(9))},
                        {UnitField::full_strength, static_cast<int16_t>(pick(4))}});
    for (int query = 0; query < 40; ++query) {
      const int x = pick(columns + 4) - 2, y = pick(rows + 4) - 2, half = pick(40);
      const int mode = std::vector<int>{0, 2, 6, 3}[static_cast<size_t>(pick(4))];
      const Answer plain = PlainCount(x, y, half, mode), game = GameCount(x, y, half, mode);
      const auto where = testing::Message() << "world " << world << " box (" << x << ", " << y << ") half " << half
                                            << " mode " << mode << " nation " << current_nation;
      EXPECT_EQ(game.enemy_by_class, plain.enemy_by_class) << where;
      EXPECT_EQ(game.own_by_class, plain.own_by_class) << where;
      EXPECT_EQ(game.enemy, plain.enemy) << where;
      EXPECT_EQ(game.own, plain.own) << where;
      EXPECT_EQ(game.enemy_power, plain.enemy_power) << where;
      EXPECT_EQ(game.own_power, plain.own_power) << where;
      EXPECT_EQ(game.x, plain.x) << where;
      EXPECT_EQ(game.y, plain.y) << where;
    }
    EndSightAndReachWorld();
  }
}

TEST_F(BudgetSweeps, TheRunningSumsCountEverySquareAsTheForceCountDoes) {
  std::mt19937 random(58);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int crowded = 0;
  for (int world = 0; world < 30; ++world) {
    int columns = 0, rows = 0;
    MakeCrowd(pick, columns, rows);
    for (int u = 1; u <= unit_count; ++u)
      unit_table(u, UnitField::full_strength) = static_cast<int16_t>(pick(4));
    for (int16_t mode : {0, 2, 6, 3}) {
      ForceBoxCounts sums(mode);
      for (int query = 0; query < 40; ++query) {
        const int16_t x = static_cast<int16_t>(pick(columns + 10) - 5), y = static_cast<int16_t>(pick(rows + 10) - 5);
        const int16_t half = static_cast<int16_t>(pick(45) - 2);
        int16_t enemy = -1, own = -1;
        sums.Count(x, y, half, enemy, own);
        const Answer plain = GameCount(x, y, half, mode);
        const auto where = testing::Message() << "world " << world << " box (" << x << ", " << y << ") half "
                                              << half << " mode " << mode << " nation " << current_nation;
        EXPECT_EQ(enemy, plain.enemy) << where;
        EXPECT_EQ(own, plain.own) << where;
        crowded += plain.enemy > 0 && plain.own > 0;
      }
    }
    EndSightAndReachWorld();
  }
  EXPECT_GT(crowded, 200);  // most squares hold both sides
}

TEST_F(BudgetSweeps, TheEnemyAircraftGatheredOnceAreAsNearAsTheSearchOfTheWholeTableFindsThem) {
  std::mt19937 random(59);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int with_aircraft = 0, without = 0;
  for (int world = 0; world < 40; ++world) {
    int columns = 0, rows = 0;
    MakeCrowd(pick, columns, rows);
    // Some aircraft are destroyed or out of the game.
    for (int u = 1; u <= unit_count; ++u) {
      if (pick(6) == 0) unit_table(u, UnitField::strength) = 0;
      if (pick(6) == 0) unit_table(u, UnitField::status) = static_cast<int16_t>(-1 - pick(2));
    }
    const EnemyAircraftDistance nearest;
    for (int query = 0; query < 30; ++query) {
      const int16_t x = static_cast<int16_t>(pick(columns)), y = static_cast<int16_t>(pick(rows));
      int16_t distance = 0, unit = 0;
      FindNearestEnemyAirUnit(x, y, distance, unit);
      EXPECT_EQ(nearest.From(x, y), distance) << "world " << world << " hex (" << x << ", " << y << ")";
      ++(distance < map_max_x + map_max_y ? with_aircraft : without);
    }
    EndSightAndReachWorld();
  }
  EXPECT_GT(with_aircraft, 100);  // the worlds hold enemy aircraft near and far,
  EXPECT_GT(without, 10);         // and some hold none
}

}  // namespace
