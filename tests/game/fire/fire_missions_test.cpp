#include "game/fire/fire_missions.h"

#include "game/fire/fire_effects.h"
#include "game/fire/unit_elimination.h"
#include "game/mapview/map_sounds.h"
#include "game/mapview/map_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/turns/waiting_units.h"
#include "platform/runtime/random.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The Salt Coast opened as a player opens it, its units on the map, in the first turn of the landing
// side: the Alvoran field guns (105 mm, 6 factors) with the 1st Estravan Rifles moved up as their
// observer beside Korrin, where its grenadiers stand with the coast command.
class DemoFireMission : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    PlaceWaitingUnits(2);
    SetInstantWaits(true);
    turn = 1;
    current_side = 1;
    guns_ = static_cast<int16_t>(UnitNamed("Alvoran Field Guns"));
    spotter_ = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
    korrin_ = static_cast<int16_t>(UnitNamed("Korrin Grenadiers"));
    tx_ = unit_table(korrin_, UnitField::mapx);
    ty_ = unit_table(korrin_, UnitField::mapy);
    // The observer moves up beside the target, so that it sees it whatever lies between.
    UnlinkUnitFromHex(spotter_);
    PlaceUnitInHex(tx_, static_cast<int16_t>(ty_ + 1), spotter_);
  }
  void TearDown() override { EndDemoGame(); }

  void OrderMission(int16_t order) {
    unit_table(guns_, UnitField::order) = order;
    unit_table(guns_, UnitField::spotter) = spotter_;
    unit_table(guns_, UnitField::order_x) = tx_;
    unit_table(guns_, UnitField::order_y) = ty_;
    unit_table(guns_, UnitField::ammo) = 20;
  }
  // The small-arms lines of the results window.
  static std::vector<std::string> TableLines() {
    std::vector<std::string> lines;
    for (int i = 0; Form21.Loaded() && i < Form21->List1->ListCount(); ++i)
      if (Form21->List1->List(i).find(" FP: UMDR=") != std::string::npos) lines.push_back(Form21->List1->List(i));
    return lines;
  }
  static int GroundStrengthAt(int x, int y) {
    int sum = 0;
    AnyUnitInChain(ground_stack(x, y), [&](int u) {
      sum += unit_table(u, UnitField::strength);
      return false;
    });
    return sum;
  }

  TempGameFolder folder_;
  int16_t guns_ = 0, spotter_ = 0, korrin_ = 0, tx_ = 0, ty_ = 0;
};

// Fire for effect: one roll per battery factor at each of the two units of the hex, at half the 105 mm
// gun's fire power (20); the battery has fired and used its moves, and the mission stands for next turn.
// (The table is emptied first, so that every roll finds both units still there.)
TEST_F(DemoFireMission, FireForEffectRollsPerFactorAndUnit) {
  ASSERT_EQ(MainGunCalibre(guns_), 105);
  ASSERT_EQ(ChainFrom(ground_stack(tx_, ty_)).size(), 2u);
  sa_table.Fill(0);
  OrderMission(41);
  LandFireMissions();
  const std::vector<std::string> lines = TableLines();
  EXPECT_EQ(lines.size(), 12u);
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("10 FP: UMDR=", 0), 0u) << line;
  EXPECT_EQ(unit_table(guns_, UnitField::fired), 1);
  EXPECT_EQ(unit_table(guns_, UnitField::moves_used), unit_table(guns_, UnitField::move_rate));
  EXPECT_EQ(unit_table(guns_, UnitField::order), 41);
  EXPECT_EQ(GroundStrengthAt(tx_, ty_), 14);
}

// With the demo's table the barrage tells: what the defenders lost is counted for their nation, and the
// factors that broke and split off stand in the hex's stack once each (each is fired at by the rolls that
// follow, so a barrage may roll more than twice for each factor of the battery).
TEST_F(DemoFireMission, TheBarrageStrikesTheHex) {
  OrderMission(41);
  SeedRandom(3);
  LandFireMissions();
  const size_t rolls = TableLines().size();
  EXPECT_GE(rolls, 2u);
  const int belmark = unit_table(korrin_, UnitField::nation);
  int32_t lost = 0;
  for (int c = 0; c <= kLossClassMax; ++c) lost += NationRecord.factors_lost(belmark, c);
  EXPECT_GT(lost, 0);
  EXPECT_LT(GroundStrengthAt(tx_, ty_), 14);
  const std::vector<int> chain = ChainFrom(ground_stack(tx_, ty_));
  EXPECT_EQ(std::set<int>(chain.begin(), chain.end()).size(), chain.size());
}

// Area fire: a quarter of the fire power at the target hex, and six rolls of a quarter at neighbours.
TEST_F(DemoFireMission, AreaFireUsesAQuarterAndStrikesNeighbours) {
  sa_table.Fill(0);
  OrderMission(42);
  SeedRandom(5);
  LandFireMissions();
  const std::vector<std::string> lines = TableLines();
  EXPECT_GE(lines.size(), 12u);
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("5 FP: UMDR=", 0), 0u) << line;
}

// Smoke shows the explosion and rolls nothing; a battery without ammunition or with its observer gone
// does not fire and loses its mission.
TEST_F(DemoFireMission, SmokeAndMissionsThatCannotFire) {
  OrderMission(43);
  LandFireMissions();
  EXPECT_TRUE(TableLines().empty());
  EXPECT_EQ(unit_table(guns_, UnitField::fired), 1);

  OrderMission(41);
  unit_table(guns_, UnitField::fired) = 0;
  unit_table(guns_, UnitField::ammo) = 0;
  LandFireMissions();
  EXPECT_EQ(unit_table(guns_, UnitField::order), 0);
  EXPECT_EQ(unit_table(guns_, UnitField::fired), 0);

  OrderMission(41);
  unit_table(spotter_, UnitField::strength) = 0;
  LandFireMissions();
  EXPECT_EQ(unit_table(guns_, UnitField::order), 0);
  EXPECT_EQ(unit_table(guns_, UnitField::spotter), 0);
  EXPECT_TRUE(TableLines().empty());
}

// A battery whose gun row names no weapon shows its mission but strikes nobody.
TEST_F(DemoFireMission, ABatteryWithoutAGunStrikesNobody) {
  OrderMission(41);
  unit_equipment(3, guns_) = 0;
  const int before = GroundStrengthAt(tx_, ty_);
  LandFireMissions();
  EXPECT_TRUE(TableLines().empty());
  EXPECT_EQ(GroundStrengthAt(tx_, ty_), before);
}

// The fire line runs black from the centre of the firer's hex to the centre of the target's on the map
// picture, and the next copy from the buffer takes it off again.
TEST_F(DemoFireMission, TheFireLineJoinsTheTwoHexes) {
  int16_t gx = unit_table(guns_, UnitField::mapx), gy = unit_table(guns_, UnitField::mapy);
  Form1->Center_Hex(gx, gy);
  Form1->RedrawBuffers();
  int32_t ax = 0, ay = 0, bx = 0, by = 0;
  HexCentreOnPicture(gx, gy, ax, ay);
  HexCentreOnPicture(tx_, ty_, bx, by);
  const Surface& image = Form1->Picture1->Image();
  const int mx = (ax + bx) / 2, my = (ay + by) / 2;
  DrawFireLine(gx, gy, tx_, ty_);
  EXPECT_EQ(image.GetPixel(mx, my), 0);
  EXPECT_EQ(image.GetPixel(ax, ay), 0);
  Form1->BlitPic1();
  EXPECT_NE(image.GetPixel(mx, my), 0) << "the line is not part of the map";
}

// Eliminating the current unit puts the map back to its normal view.
TEST_F(DemoFireMission, EliminatingTheCurrentUnitShowsTheNormalView) {
  show_range_buffer = -1;
  cur_unit = korrin_;
  int16_t u = korrin_;
  EliminateUnit(u);
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(unit_table(korrin_, UnitField::strength), 0);
  for (int other : ChainFrom(ground_stack(tx_, ty_))) EXPECT_NE(other, korrin_);
}

}  // namespace
