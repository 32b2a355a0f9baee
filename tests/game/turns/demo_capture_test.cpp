// Captures in the demo's Salt Coast, opened as a player opens it: the 1st Estravan Rifles take a hex of
// the Belmark coast command's objectives and one of its airfields. The battle is played here as a
// campaign map (scenario type 1) with a history log, so that the victory points move and the line is
// written.

#include <gtest/gtest.h>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/hex_capture.h"
#include "platform/runtime/numbers.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

class DemoCapture : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    turn = 3;
    current_side = 1;
    scenario_type = 1;
    history_file = "salt";
    rifles_ = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
    estrava_ = unit_table(rifles_, UnitField::nation);
  }
  void TearDown() override {
    history_file.clear();
    EndDemoGame();
  }
  // Moves the rifles onto (x, y).
  void MoveRiflesTo(int16_t x, int16_t y) {
    UnlinkUnitFromHex(rifles_);
    PlaceUnitInHex(x, y, rifles_);
  }

  TempGameFolder folder_;
  int16_t rifles_ = 0, estrava_ = 0;
};

TEST_F(DemoCapture, TakingAnEnemyObjectiveMovesItsOwnerControllerAndPoints) {
  int k = 1;
  while (k <= objective_count && NationRecord.side(objectives(k, ObjectiveField::owner)) != 2) ++k;
  ASSERT_LE(k, objective_count) << "the demo holds an objective of side 2";
  const int16_t x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
  const int owner = objectives(k, ObjectiveField::owner), value = control_map(x, y, 1);
  const int16_t owner_points = NationRecord.victory_points(owner), estrava_points = NationRecord.victory_points(estrava_);
  MoveRiflesTo(x, y);
  CaptureHex(rifles_);
  EXPECT_EQ(control_map(x, y, 0), estrava_);
  EXPECT_EQ(objectives(k, ObjectiveField::owner), estrava_);
  EXPECT_EQ(objectives(k, ObjectiveField::owner_side), 1);
  EXPECT_EQ(NationRecord.victory_points(owner), owner_points - value);
  EXPECT_EQ(NationRecord.victory_points(estrava_), estrava_points + value);
  EXPECT_EQ(folder_.Read("history/salt.log"), "\"Estrava captures hex (" + Str(x) + "," + Str(y) + ") " +
                                                  NationRecord.name(owner) + "-" + Str(value) + ": Estrava +" +
                                                  Str(value) + "\"\r\n");
}

TEST_F(DemoCapture, TakingAnAirfieldPutsItOnTheSidesList) {
  ASSERT_EQ(airfield_count, 2);
  // The first airfield, whoever holds it, is given to Belmark's side, then taken.
  const int16_t x = airfields(1, AirfieldField::x), y = airfields(1, AirfieldField::y);
  int belmark = 1;
  while (NationRecord.side(belmark) != 2) ++belmark;
  control_map.Cell(x, y, 0) = static_cast<uint8_t>(belmark);
  RefreshAirfieldOwners();
  ListSideAirfields();
  const int listed_before = side_airfields(0);
  MoveRiflesTo(x, y);
  CaptureHex(rifles_);
  EXPECT_EQ(airfields(1, AirfieldField::side), 1);
  EXPECT_EQ(side_airfields(0), listed_before + 1);
  if (control_map(x, y, 1) == 0) {
    EXPECT_EQ(folder_.Read("history/salt.log"), "");  // a plain hex writes no line
  }
}

}  // namespace
