// The demo battles played as a person plays them: the Salt Coast from its deployment (the first move of
// the mouse over the map, a unit moved, the end of the turn with E, the computer's side, turn 2 with
// its reinforcements and bonus points, turn 3); Velm Crossing's relief going round the raiders at its
// entry hex; Harrow Ridge's hour-long turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/options_file.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "platform/sound/sound.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

class DemoTurns : public testing::Test {
 protected:
  // Opens the demo battle `scenario` from the start window.
  void Open(const std::string& scenario) {
    CopyDemoSounds(folder_.Path());
    OpenDemoBattle(folder_.Path(), scenario);
    // From here on the player reads each waiting window, closes it with its OK and answers yes.
    OnModalShown([this](Form& form) {
      if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
        questions_.push_back(question->Label1->Caption());
        MouseDownOn(*question->Label3, vbLeftButton, 4, 4);
        MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
        return;
      }
      if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
        messages_.push_back(message->Label2->Caption());
        MouseDownOn(*message->Label1, vbLeftButton, 4, 4);
        MouseUpOn(*message->Label1, vbLeftButton, 4, 4);
        if (form.Loaded()) form.Unload();
        return;
      }
      others_.push_back(form.Caption());
      form.Unload();
    });
  }
  // Closes the deployment as its window does (every waiting unit whose turn has come is placed, none is
  // pending) and moves the mouse over the map, which starts turn 1.
  static void StartTurnOne() {
    Form6.Unload();
    PlaceWaitingUnits(2);
    deployment_pending = 0;
    current_side = 1;
    MouseMoveOn(*Form1->Picture1, 300, 200);
  }
  void TearDown() override {
    Sound_Effects = 0;
    EndDemoGame();
  }

  // The banner of the side to move as the date label and the banner window show it.
  static std::string Banner(const std::string& side, int turn_number) {
    return scenario_title + "\rMarch  12,  1948\r" + side + "\r Turn #  " + std::to_string(turn_number);
  }
  // Presses the left button over the middle of hex (x, y) of the map picture.
  static void ClickHex(int x, int y) {
    int32_t px = 0, py = 0;
    HexPicturePosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    MouseDownOn(*Form1->Picture1, vbLeftButton, static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2));
  }

  TempGameFolder folder_;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
  std::vector<std::string> others_;
};

TEST_F(DemoTurns, TheSaltCoastFromTheDeploymentToTurnThree) {
  Open("salt_coast.scn");
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_TRUE(Form6.Loaded());
  EXPECT_EQ(turn, 0);
  const int lancers = UnitNamed("Alvoran Lancer Tanks"), bombers = UnitNamed("Estravan Bombers");
  const int reserve = UnitNamed("Estravan Reserve"), heavies = UnitNamed("Drusian Heavy Tanks");

  // The deployment closes, and the first move of the mouse over the map starts turn 1: the banner waits
  // for the player.
  Sound_Effects = 1;
  ClearSoundLog();
  StartTurnOne();
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(Form1->Label7->Caption(), Banner("Estravan Expedition", 1));
  EXPECT_EQ(messages_, std::vector<std::string>{Banner("Estravan Expedition", 1)});
  ASSERT_FALSE(SoundLog().empty());
  EXPECT_NE(SoundLog().back().path.find("yourturn.wav"), std::string::npos);
  // The map shows what side 1 sees: its own tanks' hex, not the far east of the map.
  EXPECT_EQ(recon_map(1, 7, 14), 1);
  EXPECT_EQ(recon_map(1, 22, 2), 0);
  // More moves of the mouse start nothing more.
  MouseMoveOn(*Form1->Picture1, 310, 210);
  EXPECT_EQ(messages_.size(), 1u);

  // The tanks are picked up and moved two hexes east.
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers);
  ClickHex(9, 14);
  EXPECT_EQ(unit_table(lancers, UnitField::mapx), 9);

  // E, and yes: the final phase, the computer's side (it ends at once), the new turn's date and time,
  // and side 1's turn 2 with the bombers that arrive and Estrava's bonus points.
  int estrava = 0;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.name(n) == "Estrava") estrava = n;
  ASSERT_GT(estrava, 0);
  const int32_t estrava_points = NationRecord.production_points(estrava);
  messages_.clear();
  SendKey(*Form1, 'E');
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "Are you sure you want to end your turn ?");
  EXPECT_EQ(turn, 2);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(messages_, std::vector<std::string>{Banner("Estravan Expedition", 2)});
  EXPECT_EQ(unit_table(bombers, UnitField::status), 0) << "Estrava's bombers, though Alvora acts for the side";
  EXPECT_EQ(unit_table(heavies, UnitField::status), -2) << "the Drusian tanks come in the South's turn 2";
  EXPECT_EQ(unit_table(reserve, UnitField::status), -2) << "the reserve comes in turn 3";
  EXPECT_EQ(NationRecord.production_points(estrava), estrava_points + 150);
  auto arrivals = [] {
    int count = 0;
    for (const ShownBox& box : ShownBoxes()) count += box.prompt == "Re-inforcements have arrived.";
    return count;
  };
  EXPECT_EQ(arrivals(), 1);
  EXPECT_EQ(unit_table(lancers, UnitField::moved), 0) << "the tanks may move again";
  EXPECT_TRUE(others_.empty());

  // Turn 3: the reserve comes on at its edge hex.
  SendKey(*Form1, 'E');
  EXPECT_EQ(turn, 3);
  EXPECT_EQ(unit_table(heavies, UnitField::status), 0);
  EXPECT_EQ(unit_table(reserve, UnitField::status), 0);
  EXPECT_EQ(arrivals(), 3);
  const int x = unit_table(reserve, UnitField::mapx), y = unit_table(reserve, UnitField::mapy);
  EXPECT_TRUE(x == 0 || y == 0 || x == map_max_x || y == map_max_y) << x << "," << y;
}

// After the last turn the victory step judges the sides; a further E leads back to the start window.
TEST_F(DemoTurns, AfterTheLastTurnEGoesBackToTheStartWindow) {
  Open("salt_coast.scn");
  StartTurnOne();
  turn = last_turn;
  messages_.clear();
  SendKey(*Form1, 'E');
  EXPECT_EQ(turn, last_turn + 1);
  EXPECT_EQ(current_side, 1);
  ASSERT_GE(messages_.size(), 2u);
  EXPECT_EQ(messages_[messages_.size() - 2].rfind("Estravan Expedition: ", 0), 0u) << messages_[messages_.size() - 2];
  EXPECT_EQ(messages_.back().rfind("Belmark Coast Command: ", 0), 0u) << messages_.back();
  EXPECT_TRUE(Form1.Loaded());
  SendKey(*Form1, 'E');
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(Form4.Loaded() && Form4->Visible());
}

// Belmark's raiders hold the east-edge hex where the Alvoran relief comes on in turn 2: the relief
// goes round them along the edge, a hex north or south.
TEST_F(DemoTurns, VelmCrossingsReliefGoesRoundTheRaiders) {
  Open("velm_crossing.scn");
  const int relief = UnitNamed("Dunmoor Relief Tanks"), raiders = UnitNamed("Velm Raiders");
  StartTurnOne();
  ASSERT_EQ(ground_stack(23, 12), raiders);
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 2);
  EXPECT_EQ(unit_table(relief, UnitField::status), 0);
  EXPECT_EQ(unit_table(relief, UnitField::mapx), 23);
  const int y = unit_table(relief, UnitField::mapy);
  EXPECT_TRUE(y == 11 || y == 13) << y;
  EXPECT_EQ(ground_stack(23, 12), raiders);
}

// Harrow Ridge's turns last an hour: the clock counts minutes.
TEST_F(DemoTurns, HarrowRidgesTurnsLastAnHour) {
  Open("harrow_ridge.scn");
  StartTurnOne();
  const DateTime start = current_datetime;
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 2);
  EXPECT_EQ(current_datetime, AddMinutes(start, 60));
}

}  // namespace
