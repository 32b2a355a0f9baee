// Partisans on the purchase tests' 8 x 8 world: Alvora (1) and Belmark (2) on side 1 at war with
// Corvenia (3) and Drusia (4) on side 2. Alvora's home objectives are held by Corvenia; record 1 of the
// equipment set is the partisan type, with a price, so that a partisan that cost anything would show.
// The generator is seeded; where a seed must bring a band, the test runs over a range of seeds.

#include "game/turns/partisans.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/world_map.h"
#include "game/dialogs/debug_switches.h"
#include "game/movement/hex_neighbours.h"
#include "platform/runtime/random.h"
#include "tests/support/purchase_world.h"

namespace {

constexpr int16_t kAlvora = 1, kBelmark = 2, kCorvenia = 3;
constexpr int kPartisanRecord = 1;
constexpr int kMaxAmmo = 8;

class PartisanPhase : public PurchaseWorld {
 protected:
  void SetUp() override {
    PurchaseWorld::SetUp();
    WriteEquipment({{"Averages", {}}, Equipment("Partisan Band", 0, 40, 1, 1940, {{Eq::max_ammo, kMaxAmmo}})});
    Keep(generic_partisan, kPartisanRecord);
    Keep(Partisans, 1);
    Keep(debug_mode, 13);  // a purchase would write its line to the "newunits" log
    Keep(history_file, std::string("game"));
    relations.Redim(nation_count, nation_count);
    NationRecord.production_points(kAlvora) = 500;
    SideRecord.points(1) = 700;
  }
  // Objectives 1..n of Alvora's homeland at the given hexes, held by `owner`.
  static void HomeObjectives(const std::vector<std::pair<int, int>>& hexes, int owner = kCorvenia) {
    objective_count = static_cast<int16_t>(hexes.size());
    objectives.Redim(objective_count, 5);
    for (int k = 1; k <= objective_count; ++k) {
      objectives(k, ObjectiveField::x) = static_cast<int16_t>(hexes[static_cast<size_t>(k - 1)].first);
      objectives(k, ObjectiveField::y) = static_cast<int16_t>(hexes[static_cast<size_t>(k - 1)].second);
      objectives(k, ObjectiveField::owner) = static_cast<int16_t>(owner);
      objectives(k, ObjectiveField::home_nation) = NationRecord.home_code(kAlvora);
    }
  }
  // A partisan band of `nation` at (x, y) with `ammo`; its unit number.
  static int16_t Band(int16_t nation, int16_t x, int16_t y, int16_t ammo = 3) {
    const int16_t u = static_cast<int16_t>(unit_count + 1);
    unit_count = u;
    unit_table.RedimPreserve(u, unit_table.Upper(2));
    unit_equipment.RedimPreserve(unit_equipment.Upper(1), u);
    unit_table(u, UnitField::uRec) = kPartisanRecord;
    unit_table(u, UnitField::nation) = nation;
    unit_table(u, UnitField::side) = NationRecord.side(nation);
    unit_table(u, UnitField::strength) = unit_table(u, UnitField::full_strength) = 8;
    unit_table(u, UnitField::ammo) = ammo;
    unit_table(u, UnitField::max_ammo) = kMaxAmmo;
    PlaceUnitInHex(x, y, u);
    return u;
  }
  // The bands of Alvora raised since the world was made (units past `before`).
  static std::vector<int16_t> NewBands(int before) {
    std::vector<int16_t> bands;
    for (int u = before + 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::uRec) == kPartisanRecord && unit_table(u, UnitField::strength) > 0) bands.push_back(static_cast<int16_t>(u));
    return bands;
  }
  // Removes the units past `before` from the map and the tables.
  static void Forget(int before) {
    for (int u = before + 1; u <= unit_count; ++u) {
      unit_table(u, UnitField::strength) = 0;
      UnlinkUnitFromHex(static_cast<int16_t>(u));
    }
    unit_count = static_cast<int16_t>(before);
  }
  // The next number the generator gives (it moves the generator on: read it at the end of a case only).
  static double NextDraw() { return Rnd(); }
};

// A nation raises partisans while it has fewer than a third of its occupied home objectives in
// partisans: with 6 occupied and 1 band it rolls for them; with 2 bands it draws nothing at all, as it
// does with no occupied objective.
TEST_F(PartisanPhase, ANationRaisesPartisansBelowAThirdOfItsOccupiedObjectives) {
  const struct Case {
    const char* what;
    int owner, bands;
    bool draws;
  } cases[] = {
      {"O 6, P 1", kCorvenia, 1, true},
      {"O 6, P 2", kCorvenia, 2, false},
      {"O 0: held by an ally", kBelmark, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeWorld({});
    relations.Redim(nation_count, nation_count);
    HomeObjectives({{1, 1}, {2, 1}, {3, 1}, {1, 6}, {2, 6}, {3, 6}}, c.owner);
    for (int b = 0; b < c.bands; ++b) Band(kAlvora, static_cast<int16_t>(6 + b % 2), 3);
    SeedRandom(11);
    const double first = Rnd();
    SeedRandom(11);
    RunPartisanPhase();
    EXPECT_EQ(NextDraw() != first, c.draws);
  }
}

// An attempt places a band 1 to 6 hexes from the objective in one direction, pushed back onto the map
// at its edges, of Alvora, side 1, strength 6..10 of 10, armed 1..max; it costs nothing and is logged as
// no purchase; the partisan phase leaves cur_unit at 0.
TEST_F(PartisanPhase, ABandRisesNearTheObjectiveFreeOfCharge) {
  HomeObjectives({{0, 0}, {4, 4}});
  relations(kCorvenia, kAlvora) = -50;
  int placed = 0, on_edge = 0;
  for (uint64_t seed = 1; seed <= 600; ++seed) {
    for (int t : {1, 2}) {
      const int before = unit_count;
      SeedRandom(seed);
      SpawnPartisanAtCity(static_cast<int16_t>(t), kAlvora);
      const std::vector<int16_t> bands = NewBands(before);
      if (bands.empty()) continue;
      ASSERT_EQ(bands.size(), 1u);
      ++placed;
      const int16_t u = bands[0];
      const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
      const int ox = objectives(t, ObjectiveField::x), oy = objectives(t, ObjectiveField::y);
      EXPECT_TRUE(x >= 0 && x <= map_max_x && y >= 0 && y <= map_max_y);
      // Some hex of the straight line from the objective, cut back onto the map, is where it stands.
      bool on_line = false;
      for (int16_t d = 1; d <= 6 && !on_line; ++d) {
        int16_t cx = static_cast<int16_t>(ox), cy = static_cast<int16_t>(oy);
        for (int n = 1; n <= 6 && !on_line; ++n) {
          StepToNeighbourHex(cx, cy, d);
          on_line = std::clamp<int>(cx, 0, map_max_x) == x && std::clamp<int>(cy, 0, map_max_y) == y;
        }
      }
      EXPECT_TRUE(on_line) << x << "," << y << " from " << ox << "," << oy;
      if (t == 1) ++on_edge;
      EXPECT_EQ(unit_table(u, UnitField::nation), kAlvora);
      EXPECT_EQ(unit_table(u, UnitField::side), 1);
      EXPECT_GE(unit_table(u, UnitField::strength), 6);
      EXPECT_LE(unit_table(u, UnitField::strength), 10);
      EXPECT_EQ(unit_table(u, UnitField::full_strength), 10);
      EXPECT_GE(unit_table(u, UnitField::ammo), 1);
      EXPECT_LE(unit_table(u, UnitField::ammo), kMaxAmmo);
      EXPECT_EQ(current_nation, kAlvora);
      Forget(before);
    }
  }
  EXPECT_GT(placed, 10);
  EXPECT_GT(on_edge, 0) << "bands rise near the corner objective too";
  EXPECT_EQ(NationRecord.production_points(kAlvora), 500);
  EXPECT_EQ(SideRecord.points(1), 700);
  EXPECT_FALSE(folder_.Exists("history/newunits.log"));

  // The phase itself, until one of its passes raises a band: cur_unit is 0 afterwards.
  bool raised = false;
  for (uint64_t seed = 1; seed <= 2000 && !raised; ++seed) {
    const int before = unit_count;
    SeedRandom(seed);
    RunPartisanPhase();
    EXPECT_EQ(cur_unit, 0);
    EXPECT_EQ(computer_busy, 0);
    raised = !NewBands(before).empty();
    Forget(before);
  }
  EXPECT_TRUE(raised);
}

// Where a band may not stand nothing is placed: sea, a hex with a ground unit, a hex held by a nation
// neither at war nor allied with the partisans' nation.
TEST_F(PartisanPhase, NoBandRisesOnSeaOnAnOccupiedHexOrInANeutralsLand) {
  const struct Case {
    const char* what;
    void (*make)();
  } cases[] = {
      {"sea", [] {
         for (int x = 0; x <= map_max_x; ++x)
           for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = 0;
       }},
      {"ground units everywhere", [] {
         for (int x = 0; x <= map_max_x; ++x)
           for (int y = 0; y <= map_max_y; ++y) ground_stack.Cell(x, y) = 1;
       }},
      {"a neutral's land", [] {
         for (int x = 0; x <= map_max_x; ++x)
           for (int y = 0; y <= map_max_y; ++y) control_map.Cell(x, y, 0) = 4;
         war_matrix(4, kAlvora) = war_matrix(kAlvora, 4) = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeWorld({{0, 5, kCorvenia, 2}});
    relations.Redim(nation_count, nation_count);
    relations(kCorvenia, kAlvora) = -50;
    HomeObjectives({{4, 4}});
    c.make();
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      SeedRandom(seed);
      SpawnPartisanAtCity(1, kAlvora);
    }
    EXPECT_EQ(unit_count, 1);
  }
}

// A band that rises in its enemy's hex takes it; in its ally's hex or nobody's it takes nothing.
TEST_F(PartisanPhase, ABandTakesItsHexOnlyFromAnEnemy) {
  const struct Case {
    const char* what;
    int controller;
    int after;
  } cases[] = {
      {"an enemy's", kCorvenia, kAlvora},
      {"an ally's", kBelmark, kBelmark},
      {"nobody's", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeWorld({});
    relations.Redim(nation_count, nation_count);
    relations(kCorvenia, kAlvora) = -50;
    HomeObjectives({{4, 4}});
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) control_map.Cell(x, y, 0) = static_cast<uint8_t>(c.controller);
    std::vector<int16_t> bands;
    for (uint64_t seed = 1; seed <= 400 && bands.empty(); ++seed) {
      SeedRandom(seed);
      SpawnPartisanAtCity(1, kAlvora);
      bands = NewBands(0);
    }
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(control_map(unit_table(bands[0], UnitField::mapx), unit_table(bands[0], UnitField::mapy), 0), c.after);
  }
}

// Upkeep: a band of a nation at war with nobody is removed wherever it stands; a band out of ammunition
// is rearmed on about half of the turns, to 1..max.
TEST_F(PartisanPhase, BandsVanishAtPeaceAndAreRearmedNowAndThen) {
  HomeObjectives({});
  const int16_t at_peace = Band(kBelmark, 7, 7);
  for (int n = 1; n <= nation_count; ++n) war_matrix(kBelmark, n) = war_matrix(n, kBelmark) = 0;
  const int16_t empty = Band(kAlvora, 0, 7, 0);
  int rearmed = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    unit_table(empty, UnitField::ammo) = 0;
    SeedRandom(seed);
    RunPartisanPhase();
    const int ammo = unit_table(empty, UnitField::ammo);
    EXPECT_GE(ammo, 0);
    EXPECT_LE(ammo, kMaxAmmo);
    if (ammo > 0) ++rearmed;
  }
  EXPECT_EQ(unit_table(at_peace, UnitField::strength), 0);
  EXPECT_EQ(ground_stack(7, 7), 0);
  EXPECT_EQ(unit_table(empty, UnitField::strength), 8);
  EXPECT_GT(rearmed, 70);
  EXPECT_LT(rearmed, 130);
}

// The world map: a window of 3 x 3 sectors is loaded round each occupied world objective not yet
// visited, its middle sector the objective's own unless the world's edge moves it (a bottom-row
// objective's window starts at row max - 2; a column-0 objective's wraps to the last column); a
// column past the world's last is brought back in the table itself; the last window stays loaded.
TEST_F(PartisanPhase, TheWorldMapIsVisitedWindowByWindow) {
  Keep(scenario_type, 2);
  Keep(world_sector_max_col, 4);
  Keep(world_sector_max_row, 4);
  Keep(sector_col, 0);
  Keep(sector_row, 0);
  const struct Case {
    const char* what;
    std::vector<std::pair<int, int>> occupied;  // (sector column, sector row) of each occupied objective
    int col, row;                               // the window loaded last
  } cases[] = {
      {"a bottom-row objective", {{2, 4}}, 1, 2},
      {"a column-0 objective wraps", {{0, 0}}, 4, 0},
      {"the second lies in the first's window", {{2, 2}, {3, 3}}, 1, 1},
      {"two windows, the later loaded last", {{2, 2}, {0, 4}}, 4, 2},
      {"a column past the world's last", {{6, 1}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HomeObjectives({});
    world_objective_count = static_cast<int16_t>(c.occupied.size() + 1);
    world_objectives.Redim(world_objective_count, 6);
    for (int i = 1; i <= world_objective_count; ++i) {
      const bool occupied = i <= static_cast<int>(c.occupied.size());
      const auto [col, row] = occupied ? c.occupied[static_cast<size_t>(i - 1)] : std::pair<int, int>{3, 0};
      world_objectives(i, WorldObjectiveField::sector_col) = static_cast<int16_t>(col);
      world_objectives(i, WorldObjectiveField::sector_row) = static_cast<int16_t>(row);
      world_objectives(i, WorldObjectiveField::home_nation) = kAlvora;
      // The last one is held by an ally: not occupied.
      world_objectives(i, WorldObjectiveField::owner) = occupied ? kCorvenia : kBelmark;
    }
    sector_col = sector_row = 0;
    RunPartisanPhase();
    EXPECT_EQ(sector_col, c.col);
    EXPECT_EQ(sector_row, c.row);
    EXPECT_EQ(computer_busy, 0);
  }
  EXPECT_EQ(world_objectives(1, WorldObjectiveField::sector_col), 2) << "6 less the last column 4, in the table";
  world_objectives.Erase();
  world_objective_count = 0;
}

// Without the option nothing happens at all.
TEST_F(PartisanPhase, TheOptionOffRaisesNothing) {
  Partisans = 0;
  HomeObjectives({{4, 4}});
  const int16_t band = Band(kBelmark, 7, 7);
  for (int n = 1; n <= nation_count; ++n) war_matrix(kBelmark, n) = war_matrix(n, kBelmark) = 0;
  RunPartisanPhase();
  EXPECT_EQ(unit_table(band, UnitField::strength), 8);
}

}  // namespace
