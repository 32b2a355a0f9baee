/*
 * Checks three assessments made on the shared unit tables: the enemy threat at a hex, split by
 * kind of attack; the worth of own units around a hex; and the fire a unit would meet at a hex it
 * does not stand on. The tests place units, ask, and compare with small sums, mostly attack times
 * strength factors. Since the assessments work on globals, some tests also check that cur_unit,
 * positions, loads and chains read as before. A randomized test compares answers given under a
 * live EnemyThreatCache with those given without one.
 */
#include "game/movement/threat_assessment.h"

#include <gtest/gtest.h>

#include <random>

#include "game/dialogs/combat_results_window.h"
#include "game/fire/fire_resolution.h"
#include "tests/support/search_world.h"

namespace {

struct Totals {
  int16_t soft = 0, hard = 0, air = 0, naval = 0;
  bool operator==(const Totals&) const = default;
};

// The layer argument names the layer to leave out: 0 drops the tank in a test below, while the
// default 3 lets both ground and air units count.
Totals Threat(int16_t x, int16_t y, int16_t layer = 3) {
  Totals t;
  AssessEnemyThreatAt(x, y, t.soft, t.hard, t.air, t.naval, layer);
  return t;
}

// The search world with open clear land east of the sea and the river.
class ThreatAssessment : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeSearchWorld();
    for (int x = 2; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = Terrain::clear;
  }
  // The results window is global, so one opened here would still be loaded in the next test, and a
  // later check expects it closed.
  void TearDown() override { Form21.Unload(); }
};

TEST_F(ThreatAssessment, ArtilleryShellsWithinItsWeaponRangeWhenSeenAndSupplied) {
  struct Case { int x; int spotted; int ammo; int16_t soft; const char* why; };
  const std::vector<Case> cases = {{8, 1, 5, 12, "5 hexes, weapon range 5: 3 factors x soft attack 4"},
                                   {9, 1, 5, 0, "6 hexes"},
                                   {8, 0, 5, 0, "not spotted"},
                                   {8, 1, 0, 0, "no ammunition"}};
  for (const Case& c : cases) {
    PlaceTestUnit(SearchUnit::artillery, c.x, 5, {{UnitField::spotted, c.spotted}, {UnitField::ammo, c.ammo}});
    EXPECT_EQ(Threat(3, 5), (Totals{c.soft, 0, 0, 0})) << c.why;
    UnlinkUnitFromHex(SearchUnit::artillery);
  }
}

TEST_F(ThreatAssessment, AUnitThatCanReachANeighbourBringsItsEquipmentAttacks) {
  // Unit words 33 to 35 hold the tank's morale state and order hex, not its attacks.
  PlaceTestUnit(SearchUnit::tank, 8, 5,
                {{UnitField::morale_state, 1}, {UnitField::order_x, 40}, {UnitField::order_y, 40}});
  cur_unit = SearchUnit::infantry;
  EXPECT_EQ(Threat(4, 5), (Totals{12, 30, 0, 12})) << "soft 2, hard 5, naval 2, 6 factors; no air attack for tanks";
  EXPECT_EQ(cur_unit, SearchUnit::infantry);
  EXPECT_EQ(range_limit, 4) << "the reach of the last unit tested";
  EXPECT_EQ(unit_table(0, UnitField::side), 0);
  EXPECT_EQ(Threat(4, 5, 0), Totals{}) << "the ground layer left out";
  // From (8, 5) the nearest neighbour of (4, 5) is three hexes off, too far for a tank that can
  // take one step.
  unit_table(SearchUnit::tank, UnitField::fuel) = 1;
  EXPECT_EQ(Threat(4, 5), Totals{}) << "one hex of fuel and a weapon range of 1 reach no neighbour";
  unit_table(SearchUnit::tank, UnitField::fuel) = 20;
  // The wall runs the whole height of the map, leaving no way round. Fuel was put back first, so
  // terrain alone explains the zero.
  for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(5, y, 0) = Terrain::mountain;
  EXPECT_EQ(Threat(3, 5), Totals{}) << "mountains in the way take all 4 points: the neighbours of (3, 5) lie beyond 5";

  // The fighter counts its air attack.
  PlaceTestUnit(SearchUnit::fighter, 9, 8);
  EXPECT_EQ(Threat(9, 5).air, 24);
}

// The products are 40000 and 100000, past the 16-bit limit of 32767. Plain wrapping would turn the
// first into -25536 and make a huge threat look negative.
TEST_F(ThreatAssessment, TotalsAreHeldAtTheSixteenBitEnds) {
  PlaceTestUnit(SearchUnit::tank, 8, 5, {{UnitField::strength, 20000}});
  const Totals t = Threat(6, 5);
  EXPECT_EQ(t.soft, 32767) << "2 x 20000";
  EXPECT_EQ(t.hard, 32767) << "5 x 20000";
}

// Each world is asked about the same hexes twice, first without a cache and then while one is
// alive. Nothing in the world may change in between, since both sets of answers must describe the
// same state.
TEST_F(ThreatAssessment, TheCachedFormGivesThePlainAnswersOnRandomWorlds) {
  std::mt19937 rng(4321);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int world = 0; world < 40; ++world) {
    std::vector<WorldUnit> units;
    const int n = pick(4, 14);
    for (int i = 0; i < n; ++i) {
      const int clss = std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9, 11}[static_cast<size_t>(pick(0, 8))];
      const int16_t layer = clss == 8 || clss == 9 ? 1 : 0;
      const int nation = pick(1, 3);
      units.push_back({layer, static_cast<int16_t>(pick(1, 12)), static_cast<int16_t>(nation),
                       static_cast<int16_t>(nation == 3 ? 2 : 1), static_cast<int16_t>(clss)});
    }
    MakeSightAndReachWorld(16, 14, units);
    const uint8_t kinds[] = {Terrain::clear, Terrain::clear, Terrain::forest, Terrain::river_c, Terrain::city,
                             Terrain::sea, Terrain::mountain};
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = kinds[pick(0, 6)];
        if (pick(0, 5) == 0) LinkHexes(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(pick(1, 6)));
      }
    // Ranges that start at 0 bring in units without movement, fuel or ammunition, and about one
    // unit in four is not spotted, so the cut-offs are exercised as well as the sums.
    for (int u = 1; u <= unit_count; ++u) {
      const int layer = unit_table(u, UnitField::surface_or_air);
      SetUnitFields(u, {{UnitField::move_mode, layer == 1 ? Mode::air : std::vector<int>{0, 1, 2, 3}[static_cast<size_t>(pick(0, 3))]},
                        {UnitField::move_rate, pick(0, 8)}, {UnitField::fuel, pick(0, 10)},
                        {UnitField::moves_used, pick(0, 2)}, {UnitField::weapon_range, pick(0, 4)},
                        {UnitField::ammo, pick(0, 3)}, {UnitField::spotted, pick(0, 3) > 0},
                        {UnitField::soft_attack, pick(0, 9)}, {UnitField::bomb_load, pick(0, 1)}});
      SetEquipmentWords(u, {{2, pick(0, 9)}, {3, pick(0, 9)}, {4, pick(0, 9)}, {5, pick(0, 9)}, {9, layer == 1 ? 2 : pick(0, 1)}});
      PlaceTestUnit(u, pick(0, map_max_x), pick(0, map_max_y));
    }
    computer_busy = pick(0, 1) == 0 ? 0 : -1;
    std::vector<std::pair<int16_t, int16_t>> hexes;
    for (int q = 0; q < 12; ++q) hexes.push_back({static_cast<int16_t>(pick(0, map_max_x)), static_cast<int16_t>(pick(0, map_max_y))});
    for (int16_t layer : {0, 1, 3}) {
      std::vector<std::pair<Totals, int16_t>> plain;
      for (auto [x, y] : hexes) {
        // A marker value: where the plain form leaves range_limit alone it stays -7, and the
        // cached form must then leave it alone too.
        range_limit = -7;
        const Totals t = Threat(x, y, layer);
        plain.push_back({t, range_limit});
      }
      // Built anew for each layer value and destroyed at the end of the pass, so the next plain
      // answers are taken with this cache gone.
      EnemyThreatCache cache;
      for (size_t q = 0; q < hexes.size(); ++q) {
        range_limit = -7;
        EXPECT_EQ(Threat(hexes[q].first, hexes[q].second, layer), plain[q].first) << "world " << world << " hex " << q;
        EXPECT_EQ(range_limit, plain[q].second) << "world " << world << " hex " << q;
      }
    }
  }
}

TEST_F(ThreatAssessment, OwnWorthAroundAHex) {
  PlaceTestUnit(SearchUnit::infantry, 5, 5);   // 10
  PlaceTestUnit(SearchUnit::engineer, 5, 4);   // 12, an ally of another nation but of the side
  PlaceTestUnit(SearchUnit::depot, 5, 6);      // 5 beneath...
  // Placed after the depot so that it heads the chain; the sum is then 10 + 12 = 22, without the
  // depot's 5.
  PlaceTestUnit(SearchUnit::tank, 5, 6);       // ...an enemy at the head: the chain counts nothing
  EXPECT_EQ(SumFriendlyValueAround(5, 5), 22);
  // An aircraft of the side that has flown counts three times, unless it is a fighter.
  unit_table(SearchUnit::fighter, UnitField::side) = 1;
  unit_table(SearchUnit::fighter, UnitField::nation) = 1;
  PlaceTestUnit(SearchUnit::fighter, 4, 5, {{UnitField::moved, 1}});
  // A flown fighter adds nothing at all, not even its worth once.
  EXPECT_EQ(SumFriendlyValueAround(5, 5), 22) << "a fighter";
  // As class 9 the same aircraft counts: its worth of 40, taken three times, adds 120.
  unit_table(SearchUnit::fighter, UnitField::clss) = 9;
  EXPECT_EQ(SumFriendlyValueAround(5, 5), 22 + 120);
  unit_equipment(22, SearchUnit::fighter) = 20000;
  EXPECT_EQ(SumFriendlyValueAround(5, 5), 32767) << "three times 20000 is held at the 16-bit end";
}

// Our infantry weighed at (3, 5) against the enemy east of it.
class FireAgainstUnit : public ThreatAssessment {
 protected:
  void SetUp() override {
    ThreatAssessment::SetUp();
    // The infantry stands at (2, 2), not at the hex being weighed, so a position not given back
    // would show.
    PlaceTestUnit(SearchUnit::infantry, 2, 2);
    cur_unit = SearchUnit::infantry;
    PlaceTestUnit(SearchUnit::tank, 7, 5);
    PlaceTestUnit(SearchUnit::artillery, 8, 5);
    PlaceTestUnit(SearchUnit::fighter, 9, 8);
  }
  static int16_t Fire(int16_t filter) { return EnemyFireAgainstUnitAt(3, 5, SearchUnit::infantry, filter); }
};

TEST_F(FireAgainstUnit, TheFilterChoosesTheFirers) {
  // Scores: the tank 2 x 6 = 12, the artillery 4 x 3 = 12, the fighter 1 x 4 = 4.
  struct Case { int16_t filter; int16_t score; const char* why; };
  // Filter -1 adds tank and artillery, 12 + 12 = 24, and leaves out the fighter's 4. The tank
  // counts from four hexes away with a weapon range of 1, so here its movement is taken into
  // account.
  for (const Case& c : std::vector<Case>{{-1, 24, "every unit that is no aircraft"},
                                         {4, 12, "artillery; the tank's weapon range is 1"},
                                         {2, 12, "units of class 2"},
                                         {8, 4, "fighters"},
                                         {5, 0, "no anti-aircraft here"}})
    EXPECT_EQ(Fire(c.filter), c.score) << c.why;
  EXPECT_EQ(unit_table(SearchUnit::infantry, UnitField::mapx), 2) << "the unit's recorded position is given back";
  EXPECT_EQ(unit_table(SearchUnit::infantry, UnitField::mapy), 2);

  unit_table(SearchUnit::tank, UnitField::morale_state) = 1;
  EXPECT_EQ(Fire(-1), 12) << "a pinned unit never fires";
  unit_table(SearchUnit::artillery, UnitField::ammo) = 0;
  EXPECT_EQ(Fire(-1), 0) << "nor one without ammunition";
  // Ammunition is restored so that the next zero can come from distance alone.
  unit_table(SearchUnit::artillery, UnitField::ammo) = 5;
  UnlinkUnitFromHex(SearchUnit::artillery);
  PlaceTestUnit(SearchUnit::artillery, 9, 5);
  EXPECT_EQ(Fire(4), 0) << "artillery does not move into range: 6 hexes against a range of 5";
  // Here 255 bars the class from firing at the target's class. The artillery returns to five
  // hexes, where it scored 12, so range cannot explain the zero.
  class_ranges(4, 0) = 255;
  UnlinkUnitFromHex(SearchUnit::artillery);
  PlaceTestUnit(SearchUnit::artillery, 8, 5);
  EXPECT_EQ(Fire(4), 0) << "its class cannot fire at infantry";
}

// With soft attack 0 half the strength is scored, and an exact half goes to the even number: 3
// gives 1.5, rounded to 2, and 5 gives 2.5, also rounded to 2. Truncation would give 1 for the
// first, rounding up 3 for the second. With soft attack 4 the usual product returns, 3 x 4 = 12.
TEST_F(FireAgainstUnit, AirDefenceWithoutAShotCountsHalfItsStrength) {
  struct Case { int strength; int words; int16_t score; };
  for (const Case& c : std::vector<Case>{{3, 0, 2}, {5, 0, 2}, {3, 4, 12}}) {
    SetUnitFields(SearchUnit::artillery, {{UnitField::clss, 6}, {UnitField::strength, c.strength}});
    unit_equipment(2, SearchUnit::artillery) = static_cast<int16_t>(c.words);
    EXPECT_EQ(Fire(5), c.score) << c.strength << " factors, soft attack " << c.words;
  }
}

TEST_F(FireAgainstUnit, AnAssessmentLeavesLoadsAsTheyWereAndOpensNoWindow) {
  // The enemy tank is a ground transport carrying the artillery, flagged as mounted.
  UnlinkUnitFromHex(SearchUnit::artillery);
  // The field mounted_on has two uses: on the transport it is a flag, on the cargo it is the
  // carrier's number. The load is linked both ways, through the carrier's trans2 and the cargo's
  // mounted_on, so both ends are checked afterwards.
  SetUnitFields(SearchUnit::tank, {{UnitField::clss, 15}, {UnitField::mounted_on, 1}, {UnitField::trans2, SearchUnit::artillery}});
  SetUnitFields(SearchUnit::artillery, {{UnitField::status, -1}, {UnitField::mounted_on, SearchUnit::tank}, {UnitField::next_unit, 0}});
  // A second unit in the hex gives the chain an order that an assessment could disturb.
  PlaceTestUnit(SearchUnit::depot, 7, 5);
  unit_table(SearchUnit::depot, UnitField::side) = 2;
  unit_table(SearchUnit::depot, UnitField::nation) = 3;
  const std::vector<int> chain_before = ChainFrom(ground_stack(7, 5));
  const int last_firer = last_fire_firer;
  Fire(-1);
  Fire(-1);
  EXPECT_EQ(ChainFrom(ground_stack(7, 5)), chain_before);
  EXPECT_EQ(unit_table(SearchUnit::tank, UnitField::trans2), SearchUnit::artillery);
  EXPECT_EQ(unit_table(SearchUnit::tank, UnitField::mounted_on), 1);
  EXPECT_EQ(unit_table(SearchUnit::artillery, UnitField::status), -1);
  EXPECT_EQ(unit_table(SearchUnit::artillery, UnitField::mounted_on), SearchUnit::tank);
  EXPECT_FALSE(Form21.Loaded()) << "the same firer and target twice open no results window";
  EXPECT_EQ(last_fire_firer, last_firer) << "nor remember a pair for the hover read-outs";
}

}  // namespace
