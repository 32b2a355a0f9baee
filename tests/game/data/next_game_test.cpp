// A game opened after another one in the same run of the program: nothing of the game left changes how
// the next one plays, nor what its searches hold and pay for. A small battle opened after the large
// scenario keeps nothing of the large one's size, a seeded battle replays the same whether or not
// another game was played before it, and a game played by e-mail makes no e-mail game of the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/war_turn.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/dialogs/player_control_window.h"
#include "game/turns/waiting_units.h"
#include "platform/runtime/random.h"
#include "tests/game/data/demo_games.h"
#include "tests/support/temp_game_folder.h"

namespace {

class NextGame : public DemoGame {
 protected:
  // Opens the scenario `name` of the test's game folder (the demo battles, and the large scenario once
  // written there) from the start window's Start, as the start window's Open does.
  void Start(const std::string& name) {
    const size_t before = ShownBoxes().size();
    ASSERT_TRUE(Form4->Start_Scenario(name)) << name;
    for (size_t i = before; i < ShownBoxes().size(); ++i) ADD_FAILURE() << name << ": " << ShownBoxes()[i].prompt;
  }
  // The war turn of the first nation of side 1, played by the computer on turn 2 with every waiting unit
  // placed, the generator seeded the same each time.
  static void PlayOneComputerNationTurn() {
    PlaceWaitingUnits(2);
    turn = 2;
    current_side = 1;
    SideRecord.computer(1) = 1;
    int16_t nation = 0;
    for (int n = nation_count; n >= 1; --n)
      if (NationRecord.side(n) == 1) nation = static_cast<int16_t>(n);
    ASSERT_NE(nation, 0);
    NationRecord.ai_posture(nation) = 10;
    SetInstantMode(true);
    SeedRandom(52);
    current_nation = nation;
    computer_busy = -1;
    side_phases_done = 0;
    RunAiNationTurn();
    computer_busy = 0;
  }
  // Plays the demo battle `scenario` with every side the computer's, from the start window to its end,
  // in the game folder `folder`.
  PlayedGame PlayWhole(const TempGameFolder& folder, const std::string& scenario) {
    SetInstantMode(true);
    OpenIn(folder.Path(), scenario, false, true);
    if (!Form1.Loaded()) return {};
    StartTurnOne();
    return Played({"turn " + std::to_string(turn)});
  }
};

// The Salt Coast's computer turn alone, then the same turn on the Salt Coast opened straight after a
// computer turn of the large scenario (300 x 300 hexes, 3000 units), its tables still in place: the
// opening leaves the searches holding nothing, and the turn makes the same moves and leaves them holding
// what it left them holding alone, none of it sized to the large map.
TEST_F(NextGame, ASmallBattleOpenedAfterTheLargeScenarioKeepsNothingOfItsSize) {
  CopyDemoBattleFiles(folder_.Path());
  ASSERT_EQ(WriteLargeScenario(folder_.Path()), "");
  ShowStartWindowAtFirstStart();
  Start("salt_coast.scn");
  EXPECT_EQ(KeptSearchRoom(), 0u);
  PlayOneComputerNationTurn();
  const PlayedGame alone = Played();
  const size_t room_alone = KeptSearchRoom();
  ASSERT_GT(room_alone, 0u) << "the computer's turn keeps its searches";

  Start("large.scn");
  EXPECT_EQ(KeptSearchRoom(), 0u);
  PlayOneComputerNationTurn();
  ASSERT_GT(KeptSearchRoom(), 10 * room_alone) << "the large scenario's searches are of its size";

  Start("salt_coast.scn");
  EXPECT_EQ(KeptSearchRoom(), 0u);
  PlayOneComputerNationTurn();
  EXPECT_EQ(Played().units_hash, alone.units_hash);
  EXPECT_EQ(KeptSearchRoom(), room_alone);
}

// The same, when the map window of the large scenario's game is closed as a player leaves the game.
TEST_F(NextGame, LeavingTheMapWindowFreesWhatTheSearchesKept) {
  CopyDemoBattleFiles(folder_.Path());
  ShowStartWindowAtFirstStart();
  Start("velm_crossing.scn");
  Form1->Show();
  PlayOneComputerNationTurn();
  ASSERT_GT(KeptSearchRoom(), 0u);
  Form1->LeaveForStartWindow();
  EXPECT_EQ(KeptSearchRoom(), 0u);
  EXPECT_TRUE(unit_table.empty());
}

// A whole seeded battle played by the computer, alone, then after another battle played to its end in
// the same game folder and left for the start window: every unit ends the same, and the player is shown
// the same things.
TEST_F(NextGame, ASeededBattleReplaysTheSameAfterAnotherGame) {
  TempGameFolder first_folder;
  const PlayedGame alone = PlayWhole(first_folder, "salt_coast.scn");
  ASSERT_FALSE(alone.log.empty()) << "the battle did not open";
  EndGame();

  TempGameFolder folder;
  ASSERT_FALSE(PlayWhole(folder, "velmarch_occupation.scn").log.empty());
  // What the test saw of the first battle is not the second's.
  messages_.clear();
  questions_.clear();
  others_.clear();
  ClearRecentGameMessages();
  Form1->LeaveForStartWindow();
  const PlayedGame after = PlayWhole(folder, "salt_coast.scn");
  EXPECT_EQ(after.units_hash, alone.units_hash);
  EXPECT_EQ(after.log, alone.log);
}

// A game played by e-mail, left for the start window: the hot-seat game opened next is played on this
// computer, and the end of its first side's turn hands the turn to the other side here.
TEST_F(NextGame, AGameByEmailLeftMakesNoEmailGameOfTheNext) {
  OpenDemoBattle(folder_.Path(), "salt_coast.scn", false, [](Form& window) {
    auto* control = dynamic_cast<PlayerControlWindow*>(&window);
    if (control == nullptr) return window.Unload();
    for (int row = 0; row < control->List1->ListCount(); ++row) {
      SelectListItem(*control->List1, row);
      ClickControl(*control->Label2[0]);
    }
    ClickControl(*control->Label5);  // " Play by Email "
  });
  ASSERT_EQ(pbem_mode, -1);
  Form1->LeaveForStartWindow();

  OpenDemoBattle(folder_.Path(), "velm_crossing.scn", false, [](Form& window) { HandEverySide(window, false); });
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_EQ(pbem_mode, 0);
  AnswerAsAPlayer();
  StartTurnOne();
  ASSERT_EQ(current_side, 1);
  MouseDownOn(*Form1->Label5[25], vbLeftButton, 4, 4);  // "endT", answered yes
  MouseUpOn(*Form1->Label5[25], vbLeftButton, 4, 4);
  EXPECT_TRUE(Form1.Loaded()) << "no e-mail turn was saved and the game goes on";
  EXPECT_EQ(current_side, 2);
  EXPECT_EQ(std::count(others_.begin(), others_.end(), "Email Save File Name"), 0);
}

}  // namespace
