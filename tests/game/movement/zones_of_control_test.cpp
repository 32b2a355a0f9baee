/*
 * Checks how zones of control are marked in zoc_map, which has a ground and an air layer. The
 * tests place units, then rebuild, refresh or clear zones and count the marked hexes: a full zone
 * is 7, and sea or the map's edge makes it smaller.
 */
#include "game/movement/zones_of_control.h"

#include <gtest/gtest.h>

#include "tests/support/sight_and_reach_world.h"

namespace {

// A 8 x 6 world seen whole: unit 1 ours (nation 1), 2 allied (nation 2), 3 and 4 the enemy (nation 3,
// 4 an aircraft).
class ZonesOfControl : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeSightAndReachWorld(8, 6, {{0, 5, 1, 1, 0}, {0, 5, 2, 1, 0}, {0, 5, 3, 2, 0}, {1, 5, 3, 2, 8}});
    SeeWholeMap();
    for (int u = 1; u <= 4; ++u) unit_table(u, UnitField::spotted) = 1;
    unit_table(4, UnitField::move_mode) = Mode::air;
  }
  // Marked hexes hold 1, so the sum over a layer is the number of hexes in zones.
  static int Marked(int layer) {
    int n = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) n += zoc_map(layer, x, y);
    return n;
  }
};

TEST_F(ZonesOfControl, OnlySeenSpottedEnemiesHoldZonesInTheirLayer) {
  PlaceTestUnit(1, 1, 1);
  PlaceTestUnit(2, 6, 1);
  PlaceTestUnit(3, 4, 3);
  PlaceTestUnit(4, 1, 4);
  BuildZoneOfControlMap();
  EXPECT_EQ(Marked(0), 7) << "the enemy's hex and its six neighbours; our units and allies hold none";
  EXPECT_EQ(zoc_map(0, 4, 2), 1);
  EXPECT_EQ(Marked(1), 7) << "the enemy aircraft's zone in the air layer";
  EXPECT_EQ(zoc_map(1, 1, 3), 1);
  unit_table(3, UnitField::spotted) = 0;
  BuildZoneOfControlMap();
  EXPECT_EQ(Marked(0), 0) << "an enemy not spotted";
  RefreshZoneOfControl(3, 3);
  EXPECT_EQ(Marked(0), 7) << "the refresh after an elimination nearby needs no spotting";
  // Spotting is restored so that only the unseen hex can explain the next zero.
  unit_table(3, UnitField::spotted) = 1;
  recon_map(1, 4, 3) = 0;
  BuildZoneOfControlMap();
  EXPECT_EQ(Marked(0), 0) << "an enemy on a hex the side does not see";
}

// Two of the unit's six neighbours lie in column 5, all sea, so 7 - 2 = 5 marks remain.
TEST_F(ZonesOfControl, ACoastalUnitPutsNoZoneOnTheSea) {
  for (int16_t y = 0; y <= 5; ++y) terrain_map.Cell(5, y, 0) = Terrain::sea;
  PlaceTestUnit(3, 4, 2);
  BuildZoneOfControlMap();
  EXPECT_EQ(zoc_map(0, 4, 2), 1);
  EXPECT_EQ(zoc_map(0, 5, 2), 0);
  EXPECT_EQ(zoc_map(0, 3, 2), 1);
  EXPECT_EQ(Marked(0), 5);
}

TEST_F(ZonesOfControl, ClearingAtTheEdgeClearsTheNeighboursOnTheMap) {
  // All 48 cells of both layers start marked, so clearing too many hexes, or the wrong layer,
  // shows in the counts.
  zoc_map.Fill(1);
  ClearZoneOfControlAt(0, 3, 0);
  EXPECT_EQ(Marked(0), 48 - 4) << "the hex and its three neighbours on the map";
  EXPECT_EQ(zoc_map(0, 3, 1), 0);
  EXPECT_EQ(zoc_map(0, 2, 0), 0);
  EXPECT_EQ(Marked(1), 48);
  ClearZoneOfControlAt(1, 7, 5);
  EXPECT_EQ(Marked(1), 48 - 4);
}

}  // namespace
