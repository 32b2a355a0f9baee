#include "game/movement/line_of_sight.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "game/data/hex_info_file.h"
#include "game/mapview/hex_geometry.h"
#include "game/movement/route_field.h"
#include "tests/support/sight_and_reach_world.h"

namespace {

// Word 14 of the equipment copy: the spotting radius.
constexpr int kSpottingWord = 14;

// A 12 x 12 clear world with the default hex geometry (60 x 50 cells, 45 and 50 pixel steps). Unit 1
// (side 1) is the observer; units 2 and 3 belong to the enemy (nation 3), unit 4 to side 1 (nation 2).
class LineOfSight : public ::testing::Test {
 protected:
  void SetUp() override {
    hex_width = 60;
    hex_height = 50;
    column_step = 45;
    row_step = 50;
    MakeSightAndReachWorld(12, 12, {{0, 5, 1, 1, 0}, {0, 5, 3, 2, 0}, {0, 5, 3, 2, 0}, {0, 5, 2, 1, 0}});
    for (int u = 1; u <= unit_count; ++u) unit_equipment(kSpottingWord, u) = 8;
    SideRecord.computer(2) = 1;
  }
  static int16_t Los(int x1, int y1, int x2, int y2) {
    ComputeRangeAndLos(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                       static_cast<int16_t>(y2));
    return los_hindrance;
  }
  static void Height(int x, int y, int level) { elevation_map(x, y) = static_cast<uint8_t>(127 + level); }
};

TEST_F(LineOfSight, FlatGroundNeighboursRidgesAndRaisingTerrain) {
  EXPECT_EQ(Los(5, 9, 5, 1), 0) << "flat open ground";
  Height(5, 8, 5);
  EXPECT_EQ(Los(5, 9, 5, 8), 0) << "a neighbour is always in sight";
  EXPECT_EQ(Los(5, 9, 5, 7), 255) << "a ridge one level above the line blocks";
  Height(5, 8, 0);
  // Observer at height 0, target 4 hexes away at height 2: the line is 1 high two hexes out.
  Height(5, 5, 2);
  Height(5, 7, 1);
  EXPECT_EQ(Los(5, 9, 5, 5), 0) << "a hex exactly on the line does not block";
  Height(5, 7, 2);
  EXPECT_EQ(Los(5, 9, 5, 5), 255);
  Height(5, 7, 0);
  terrain_map.Cell(5, 7, 0) = Terrain::hills;
  EXPECT_EQ(Los(5, 9, 5, 4), 255) << "raising terrain stands one level above its height";
  EXPECT_EQ(Los(5, 9, 5, 5), 0) << "but not above a line climbing to height 2";
}

TEST_F(LineOfSight, StrongUnitsHinderTheView) {
  PlaceTestUnit(2, 5, 6, {{UnitField::strength, 4}});
  EXPECT_EQ(Los(5, 9, 5, 2), 1);
  unit_table(2, UnitField::strength) = 3;
  EXPECT_EQ(Los(5, 9, 5, 2), 0) << "strength 3 does not hinder";
  PlaceTestUnit(3, 5, 4, {{UnitField::strength, 8}});
  PlaceTestUnit(4, 5, 4, {{UnitField::clss, 20}, {UnitField::strength, 1}});
  EXPECT_EQ(Los(5, 9, 5, 2), 1) << "a leader on top: the first unit below it counts";
  EXPECT_EQ(Los(5, 4, 5, 2), 0) << "the observer's own hex is never tested";
}

TEST_F(LineOfSight, SpottingBoxesRevealWhatTheSideSees) {
  PlaceTestUnit(1, 5, 9);
  PlaceTestUnit(2, 5, 3);                              // in the open, far
  PlaceTestUnit(3, 8, 4);                              // in a forest, quiet
  terrain_map.Cell(8, 4, 0) = Terrain::forest;
  generic_build3 = 77;
  PlaceTestUnit(4, 4, 4, {{UnitField::uRec, 77}, {UnitField::side, 2}, {UnitField::nation, 3}});  // a minefield
  CheckLinesOfSight(1);
  EXPECT_EQ(recon_map(1, 5, 9), 1);
  EXPECT_EQ(recon_map(1, 5, 3), 1);
  EXPECT_EQ(unit_table(2, UnitField::spotted), 1);
  EXPECT_EQ(recon_map(1, 8, 4), 2) << "woods in plain sight, nobody gave himself away";
  EXPECT_EQ(unit_table(3, UnitField::spotted), 0);
  EXPECT_EQ(recon_map(1, 4, 4), 1);
  EXPECT_EQ(unit_table(4, UnitField::spotted), 0) << "mines stay hidden";
  EXPECT_EQ(recon_map(1, 0, 0), 0) << "beyond the box";
  EXPECT_EQ(recon_map(0, 5, 3), 1) << "a side played by a person ends with the copy";
  EXPECT_EQ(computer_busy, 0);

  unit_table(3, UnitField::fired) = 1;
  PlaceTestUnit(2, 5, 5, {{UnitField::strength, 6}});  // now a strong unit between the observer and (5, 2)
  CheckLinesOfSight(1);
  EXPECT_EQ(recon_map(1, 8, 4), 1) << "it fired";
  EXPECT_EQ(unit_table(3, UnitField::spotted), 1);
  EXPECT_EQ(recon_map(1, 5, 2), 0) << "open ground behind a strong unit";

  Show_unspotted = 1;
  CheckLinesOfSight(1);
  EXPECT_EQ(recon_map(1, 0, 0), 1);
  EXPECT_EQ(unit_table(4, UnitField::spotted), 1);
}

// A unit in woods in plain sight gives itself away by firing, or, not being infantry, by a move that
// used movement points; otherwise its hex stays in hindrance (2) and the unit hidden.
TEST_F(LineOfSight, AUnitInWoodsGivesItselfAwayByFiringOrMoving) {
  using namespace UnitField;
  struct Case { const char* what; int16_t clss_, fired_, moved_, moves_used_; int16_t seen; } cases[] = {
      {"quiet", 1, 0, 0, 0, 2},
      {"fired", 0, 1, 0, 0, 1},
      {"a vehicle that moved", 1, 0, 1, 3, 1},
      {"a vehicle with points used that did not move", 1, 0, 0, 3, 2},
      {"a vehicle marked moved without points used", 1, 0, 1, 0, 2},
      {"infantry that moved", 0, 0, 1, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlaceTestUnit(1, 5, 9);
    PlaceTestUnit(3, 8, 4, {{clss, c.clss_}, {fired, c.fired_}, {moved, c.moved_}, {moves_used, c.moves_used_}});
    terrain_map.Cell(8, 4, 0) = Terrain::forest;
    CheckLinesOfSight(1);
    EXPECT_EQ(recon_map(1, 8, 4), c.seen);
    EXPECT_EQ(unit_table(3, spotted), c.seen == 1 ? 1 : 0);
  }
}

// In a battle the first side sees everything on the first turn: every unit is spotted, even far beyond
// its spotting boxes. The other side on turn 1, a later turn, and other kinds of scenario see as usual.
TEST_F(LineOfSight, TheFirstSideOfABattleSeesAllOnTheFirstTurn) {
  struct Case { int16_t scenario, turn_, side; bool all; } cases[] = {
      {0, 1, 1, true}, {0, 1, 2, false}, {0, 2, 1, false}, {1, 1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scenario type " + std::to_string(c.scenario) + ", turn " + std::to_string(c.turn_) + ", side " +
                 std::to_string(c.side));
    SetUp();
    for (int u = 1; u <= unit_count; ++u) unit_equipment(kSpottingWord, u) = 1;
    PlaceTestUnit(1, 1, 1);    // side 1
    PlaceTestUnit(2, 10, 10);  // side 2, far from unit 1 and from each other side's boxes
    PlaceTestUnit(3, 1, 10, {{UnitField::side, 1}, {UnitField::nation, 1}});
    scenario_type = c.scenario;
    turn = c.turn_;
    current_side = c.side;
    CheckLinesOfSight(1);
    // The far enemy of the side that looks, and its hex; the hexes without units stay as the boxes
    // leave them.
    const int far_enemy = c.side == 1 ? 2 : 3;
    EXPECT_EQ(unit_table(far_enemy, UnitField::spotted) != 0, c.all);
    EXPECT_EQ(recon_map(1, unit_table(far_enemy, UnitField::mapx), unit_table(far_enemy, UnitField::mapy)), c.all ? 1 : 0);
    EXPECT_EQ(recon_map(1, 6, 6), 0) << "an empty hex far from every box";
  }
  SetUp();  // the world's own scenario type, turn and side for whatever runs next
}

TEST_F(LineOfSight, UnitReconSeesTheNeighboursAndMarksOnlyEnemyZones) {
  PlaceTestUnit(1, 5, 5);
  PlaceTestUnit(2, 5, 4);  // the enemy
  PlaceTestUnit(4, 5, 6);  // an ally
  RevealAroundUnit(1);
  EXPECT_EQ(recon_map(1, 5, 4), 1);
  EXPECT_EQ(unit_table(2, UnitField::spotted), 11) << "revealed by unit 1";
  EXPECT_EQ(unit_table(4, UnitField::spotted), 11);
  EXPECT_EQ(zoc_map(0, 5, 3), 1) << "the revealed enemy's zone";
  EXPECT_EQ(zoc_map(0, 5, 7), 0) << "an ally revealed next door binds nobody";
}

// The rebuild's fast trace must see exactly what the plain trace of the rule sees, and spot exactly the
// units it spots, on rough worlds of hills, woods, heights, strong units and mines, up to the map's edges;
// also with boxes wider than the fast trace's table and the map (the largest spotting value a file can
// hold among them, which once sized that table).
// A game opened again sees the hexes where its units were seen when it was saved: the hex of a spotted
// unit on the map, in both layers. A unit off the map still names the hex where it left it (a rider
// where it mounted, a reinforcement where it is to come on) and lights nothing there.
TEST_F(LineOfSight, AnOpenedGameSeesWhereItsSpottedUnitsStand) {
  struct Case { const char* what; int16_t status_, strength_, spotted_; uint8_t seen; } cases[] = {
      {"spotted", 0, 5, 1, 1},
      {"revealed by a unit that moved", 0, 5, 13, 1},
      {"not spotted", 0, 5, 0, 0},
      {"destroyed", 0, 0, 1, 0},
      {"carried", -1, 5, 1, 0},
      {"waiting to come on", -2, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlaceTestUnit(2, 7, 3);
    unit_table(2, UnitField::status) = c.status_;
    unit_table(2, UnitField::strength) = c.strength_;
    unit_table(2, UnitField::spotted) = c.spotted_;
    MarkSpottedUnitsSeen();
    EXPECT_EQ(recon_map(0, 7, 3), c.seen);
    EXPECT_EQ(recon_map(1, 7, 3), c.seen);
  }
}

TEST_F(LineOfSight, FastRebuildEqualsThePlainRule) {
  std::mt19937 random(99);
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int world = 0; world < 40; ++world) {
    // A few worlds wider than the fast trace's table reaches.
    const int across = world % 10 == 0 ? 34 + roll(6) : 8 + roll(20);
    const int columns = across, rows = 8 + roll(across - 7), count = 2 + roll(12);
    std::vector<WorldUnit> units;
    for (int i = 0; i < count; ++i) units.push_back({0, static_cast<int16_t>(1 + roll(8)), 1, 1, 0});
    MakeSightAndReachWorld(columns, rows, units);
    generic_build3 = 77;
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < rows; ++y) {
        elevation_map(x, y) = static_cast<uint8_t>(127 + roll(4) - 1);
        const int t = roll(8);
        terrain_map.Cell(x, y, 0) = t == 0 ? Terrain::hills : t == 1 ? Terrain::forest : Terrain::clear;
      }
    for (int u = 1; u <= count; ++u) {
      const bool enemy = roll(2) == 0;
      PlaceTestUnit(u, roll(columns), roll(rows),
                    {{UnitField::side, enemy ? 2 : 1}, {UnitField::nation, enemy ? 3 : 1}, {UnitField::fired, roll(3) == 0},
                     {UnitField::clss, roll(3)}, {UnitField::moved, roll(2)}, {UnitField::moves_used, roll(2)},
                     {UnitField::spotted, roll(3)}});
      if (roll(6) == 0) unit_table(u, UnitField::uRec) = 77;  // a minefield
      // Short boxes too: a box of 0 leaves the neighbours its unit reveals outside every box.
      const int wide[] = {40, 1999, 32767};
      unit_equipment(kSpottingWord, u) =
          static_cast<int16_t>(roll(3) == 0 ? roll(2) : roll(5) == 0 ? wide[roll(3)] : roll(12));
    }
    std::vector<int16_t> spotted_before;
    for (int u = 1; u <= count; ++u) spotted_before.push_back(unit_table(u, UnitField::spotted));
    // The plain rebuild, straight from the rule, through ComputeRangeAndLos.
    computer_busy = -1;
    recon_map.Fill(0);
    for (int u = 1; u <= count; ++u)
      if (unit_table(u, UnitField::side) == 1) RevealAroundUnit(static_cast<int16_t>(u));
    for (int u = 1; u <= count; ++u) {
      if (unit_table(u, UnitField::side) != 1) continue;
      const int ux = unit_table(u, UnitField::mapx), uy = unit_table(u, UnitField::mapy), r = unit_equipment(kSpottingWord, u);
      for (int x = std::max(0, ux - r); x <= std::min<int>(map_max_x, ux + r); ++x)
        for (int y = std::max(0, uy - r); y <= std::min<int>(map_max_y, uy + r); ++y) {
          if (recon_map(1, x, y) != 0) continue;
          ComputeRangeAndLos(static_cast<int16_t>(ux), static_cast<int16_t>(uy), static_cast<int16_t>(x),
                             static_cast<int16_t>(y));
          if (terrain_los(terrain_map(x, y, 0)) == 0) {
            if (los_hindrance == 0) recon_map(1, x, y) = 1;
          } else {
            bool gave_away = false;
            for (int v = ground_stack(x, y); v != 0; v = unit_table(v, UnitField::next_unit))
              gave_away = gave_away || unit_table(v, UnitField::fired) == 1 ||
                          (unit_table(v, UnitField::clss) != 0 && unit_table(v, UnitField::moves_used) > 0 &&
                           unit_table(v, UnitField::moved) > 0);
            if (los_hindrance != 255 && gave_away) recon_map(1, x, y) = 1;
            if (recon_map(1, x, y) == 0) recon_map(1, x, y) = 2;
          }
        }
      // The units of the box's seen hexes are spotted, mines excepted.
      for (int v = 1; v <= count; ++v) {
        const int vx = unit_table(v, UnitField::mapx), vy = unit_table(v, UnitField::mapy);
        if (std::abs(vx - ux) <= r && std::abs(vy - uy) <= r && recon_map(1, vx, vy) == 1 &&
            unit_table(v, UnitField::uRec) != 77)
          unit_table(v, UnitField::spotted) = 1;
      }
    }
    std::vector<int16_t> expected_spotted;
    for (int u = 1; u <= count; ++u) {
      if (recon_map(1, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)) == 0)
        unit_table(u, UnitField::spotted) = 0;
      expected_spotted.push_back(unit_table(u, UnitField::spotted));
      unit_table(u, UnitField::spotted) = spotted_before[static_cast<size_t>(u - 1)];
    }
    const VbTable<uint8_t> expected = recon_map;
    CheckLinesOfSight(1);
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < rows; ++y)
        ASSERT_EQ(recon_map(1, x, y), expected(1, x, y)) << "world " << world << " hex " << x << "," << y;
    for (int u = 1; u <= count; ++u)
      ASSERT_EQ(unit_table(u, UnitField::spotted), expected_spotted[static_cast<size_t>(u - 1)]) << "world " << world << " unit " << u;
  }
}

}  // namespace
