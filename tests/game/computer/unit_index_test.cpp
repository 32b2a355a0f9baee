// The computer's queries through the spatial index of units (and the units kept listed by class), and
// its remembered sight lines, against the plain scans of the whole table on many random worlds: the same
// answers, ties included, also after units have moved, fallen, changed class or been spotted.

#include <random>

#include "game/computer/sight_cache.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_index.h"
#include "game/data/hex_info_file.h"
#include "game/movement/hex_queries.h"
#include "game/movement/line_of_sight.h"
#include "tests/support/computer_core_world.h"

namespace {

class UnitIndex : public ComputerCoreWorld {
 protected:
  void TearDown() override {
    SetUnitIndexEnabled(true);
    SetSightCacheEnabled(true);
    hex_width = hex_height = column_step = row_step = 0;
    ComputerCoreWorld::TearDown();
  }

  // A world of 30 x 24 hexes with 80 units of three nations at random (a few recorded off the map,
  // some beyond its edge, some dead), stacked at times, with ranges, classes, layers and land masses.
  void MakeRandomWorld(std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<CoreUnit> units;
    for (int u = 0; u < 80; ++u) {
      CoreUnit c;
      c.x = static_cast<int16_t>(pick(0, 29));
      c.y = static_cast<int16_t>(pick(0, 23));
      c.nation = static_cast<int16_t>(pick(1, 3));
      c.clss = static_cast<int16_t>(pick(0, 9));
      c.strength = static_cast<int16_t>(pick(1, 9));
      c.layer = static_cast<int16_t>(pick(0, 4) == 0 ? 1 : 0);
      c.target_type = static_cast<int16_t>(pick(0, 3));
      units.push_back(c);
    }
    Make(units, 30, 24);
    for (int u = 1; u <= unit_count; ++u) {
      unit_table(u, UnitField::weapon_range) = static_cast<int16_t>(pick(0, 8));
      if (pick(0, 9) == 0) unit_table(u, UnitField::strength) = 0;
      if (pick(0, 12) == 0) {
        UnlinkUnitFromHex(static_cast<int16_t>(u));
        unit_table(u, UnitField::status) = -2;
        if (pick(0, 1) == 0) unit_table(u, UnitField::mapx) = static_cast<int16_t>(pick(-3, 40));
      }
    }
    for (int x = 15; x <= 29; ++x)
      for (int y = 0; y <= 23; ++y) land_mass(x, y) = 2;
  }

  // Every query from (x, y) with `limit`, as one list of numbers.
  static std::vector<int> Answers(int16_t x, int16_t y, int16_t limit, int16_t clss) {
    std::vector<int> a;
    int16_t distance = 0, unit = 0;
    FindNearestEnemyUnit(x, y, distance, limit, unit);
    a.insert(a.end(), {distance, unit});
    FindNearestEnemyGroundLayerUnit(x, y, distance, limit);
    a.push_back(distance);
    FindNearestEnemyOfClassInRegion(x, y, distance, limit, clss, unit);
    a.insert(a.end(), {distance, unit});
    int16_t max_distance = limit, unit_class = clss;
    FindNearestFriendOfClass(x, y, distance, max_distance, unit_class, unit);
    a.insert(a.end(), {distance, unit});
    int16_t lx = x, ly = y;
    FindNearestEnemyLandUnit(lx, ly, distance, limit);
    a.insert(a.end(), {distance, lx, ly});
    int16_t count = 0;
    CountEnemyGunsCovering(x, y, 0, count);
    a.push_back(count);
    int16_t friends = 0, friend_unit = 0;
    FindFriendlyUnitOfClassNear(x, y, limit, clss, friends, friend_unit);
    a.insert(a.end(), {friends, friend_unit});
    return a;
  }
};

// The classes at the edges of those kept listed, the last unit of the table among them: each listed class
// holds its units in index order, a class past the listed ones (or below 0) is left to the plain scan, and
// the search for a friendly unit of a class answers as that scan does for each.
TEST_F(UnitIndex, UnitsListedByClassUpToTheLastListedClassAndTheLastUnit) {
  const int16_t beyond = kListedUnitClasses, last = kListedUnitClasses - 1;
  Make({{2, 2, 1, 0}, {3, 2, 1, last}, {4, 2, 1, beyond}, {5, 2, 1, -1}, {6, 2, 1, last}, {7, 2, 1, 0}}, 12, 8);
  struct Case {
    int16_t clss;
    bool listed;
    std::vector<int16_t> units;
  };
  const Case cases[] = {{0, true, {1, 6}}, {last, true, {2, 5}}, {beyond, false, {}}, {-1, false, {}}, {1, true, {}}};
  for (const Case& c : cases) {
    const std::vector<int16_t>* listed = UnitsOfClass(c.clss);
    ASSERT_EQ(listed != nullptr, c.listed) << "class " << c.clss;
    if (listed != nullptr) {
      EXPECT_EQ(*listed, c.units) << "class " << c.clss;
    }
    // From the last unit's hex, and from the first's, with room for every unit of the world.
    for (const int16_t x : {7, 2}) {
      cur_unit = 0;
      int16_t count[2] = {}, unit[2] = {};
      for (const bool indexed : {true, false}) {
        SetUnitIndexEnabled(indexed);
        FindFriendlyUnitOfClassNear(x, 2, 20, c.clss, count[indexed], unit[indexed]);
      }
      EXPECT_EQ(count[1], count[0]) << "class " << c.clss << " from " << x;
      EXPECT_EQ(unit[1], unit[0]) << "class " << c.clss << " from " << x;
    }
  }
  // Nearest of its class from the last unit's own hex is the last unit.
  int16_t count = 0, unit = 0;
  SetUnitIndexEnabled(true);
  FindFriendlyUnitOfClassNear(7, 2, 20, 0, count, unit);
  EXPECT_EQ(unit, 6);
}

TEST_F(UnitIndex, IndexedQueriesAnswerAsThePlainScansOnRandomWorlds) {
  std::mt19937 random(20261215);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int world = 0; world < 40; ++world) {
    MakeRandomWorld(random);
    for (int round = 0; round < 3; ++round) {
      for (int q = 0; q < 25; ++q) {
        const int16_t x = static_cast<int16_t>(pick(0, 29)), y = static_cast<int16_t>(pick(0, 23));
        const int16_t limit = static_cast<int16_t>(pick(-1, 40)), clss = static_cast<int16_t>(pick(0, 9));
        cur_unit = static_cast<int16_t>(pick(0, unit_count));
        SetUnitIndexEnabled(true);
        const std::vector<int> indexed = Answers(x, y, limit, clss);
        SetUnitIndexEnabled(false);
        const std::vector<int> plain = Answers(x, y, limit, clss);
        ASSERT_EQ(indexed, plain) << "world " << world << " round " << round << " at " << x << "," << y
                                  << " limit " << limit;
      }
      // Units move (now and then off the map and back), fall and arrive between the rounds; the index
      // follows.
      for (int n = 0; n < 10; ++n) {
        const int u = pick(1, unit_count);
        unit_table(u, UnitField::mapx) = static_cast<int16_t>(pick(0, 9) == 0 ? pick(-3, 33) : pick(0, 29));
        unit_table(u, UnitField::mapy) = static_cast<int16_t>(pick(0, 9) == 0 ? pick(-3, 27) : pick(0, 23));
        if (n % 3 == 0) unit_table(pick(1, unit_count), UnitField::strength) = 0;
        // A unit changes its class now and then: the units listed by class follow.
        if (n % 4 == 1) unit_table(pick(1, unit_count), UnitField::clss) = static_cast<int16_t>(pick(0, 9));
      }
      if (round == 1) --unit_count;
    }
  }
}

TEST_F(UnitIndex, RememberedSightLinesAnswerAsNewTracesUntilAUnitMovesIsSpottedOrFalls) {
  std::mt19937 random(7);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  hex_width = 60;
  hex_height = 50;
  column_step = 45;
  row_step = 50;
  for (int world = 0; world < 10; ++world) {
    MakeRandomWorld(random);
    for (int n = 0; n < 120; ++n) {
      const int x = pick(0, 29), y = pick(0, 23);
      terrain_map.Cell(x, y, 0) = static_cast<uint8_t>(pick(0, 2) == 0 ? Terrain::forest : Terrain::hills);
      elevation_map(x, y) = static_cast<uint8_t>(127 + pick(0, 3));
    }
    SetSightCacheEnabled(true);
    for (int round = 0; round < 3; ++round) {
      CheckSightCache();
      for (int q = 0; q < 60; ++q) {
        const int16_t x1 = static_cast<int16_t>(pick(0, 29)), y1 = static_cast<int16_t>(pick(0, 23));
        const int16_t x2 = static_cast<int16_t>(pick(0, 29)), y2 = static_cast<int16_t>(pick(0, 23));
        for (int again = 0; again < 2; ++again) {
          const int16_t remembered = RememberedSightHindrance(x1, y1, x2, y2);
          ComputeRangeAndLos(x1, y1, x2, y2);
          ASSERT_EQ(remembered, los_hindrance) << "world " << world << " round " << round;
        }
      }
      // A strong unit moves into the open, another falls.
      const int u = pick(1, unit_count);
      UnlinkUnitFromHex(static_cast<int16_t>(u));
      unit_table(u, UnitField::strength) = 9;
      unit_table(u, UnitField::clss) = 1;
      PlaceUnitInHex(static_cast<int16_t>(pick(0, 29)), static_cast<int16_t>(pick(0, 23)), static_cast<int16_t>(u));
      unit_table(pick(1, unit_count), UnitField::strength) = 0;
    }
  }
}

}  // namespace
