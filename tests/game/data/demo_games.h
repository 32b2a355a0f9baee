#pragma once
// Demo games played through their windows as a player plays them: a fixture that opens a demo battle
// (as a person, or with every side handed to the computer in the player control window), reads and
// closes every waiting window, starts turn 1, and keeps what the game showed; and what a played game
// leaves to compare with another run of the same seed.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/instant_mode.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/mapview/map_view.h"
#include "game/turns/history_log.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/map_clicks.h"
#include "tests/support/temp_game_folder.h"

// What a played game leaves to compare: every field of every unit, what the player was shown and the
// event log.
struct PlayedGame {
  uint64_t units_hash = 0;
  std::vector<std::string> log;
};

// A test's name for a demo battle's file: its letters without the underscores and the extension
// ("salt_coast.scn" gives "saltcoast").
inline std::string DemoBattleTestName(const testing::TestParamInfo<const char*>& info) {
  std::string name;
  for (const char* c = info.param; *c != '\0' && *c != '.'; ++c)
    if (*c != '_') name += *c;
  return name;
}

class DemoGame : public testing::Test {
 protected:
  // Opens the demo battle `scenario` from the start window (or, with `campaign`, the first scenario
  // of the Campaigns list).
  void Open(const std::string& scenario, bool campaign = false) { OpenIn(folder_.Path(), scenario, campaign); }
  // The same in the game folder `folder`; with `computer_plays_every_side` the player control window
  // that the opening shows hands every coalition to the computer ("AI") before its "Done".
  void OpenIn(const std::string& folder, const std::string& scenario, bool campaign,
              bool computer_plays_every_side = false) {
    CopyDemoSounds(folder);
    if (campaign) {
      CopyDemoBattleFiles(folder);
      CopyDemoPictures(folder);
      ShowStartWindowAtFirstStart();
      ClickControl(*Form4->Label6);
      ASSERT_EQ(Form4->List1->List(0), scenario);
      SelectListItem(*Form4->List1, 0);
      OnModalShown([](Form& window) { window.Unload(); });
      ClickControl(*Form4->Label8);
    } else {
      OpenDemoBattle(folder, scenario, false,
                     computer_plays_every_side ? [](Form& window) { HandEverySide(window, true); }
                                               : std::function<void(Form&)>());
    }
    AnswerAsAPlayer();
  }
  // From here on the player reads each waiting window, closes it with its OK and answers yes; `first`,
  // when given, sees each window before and answers it itself when it returns true.
  void AnswerAsAPlayer(std::function<bool(Form&)> first = nullptr) {
    OnModalShown([this, first](Form& form) {
      if (first && first(form)) return;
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
  static void StartTurnOne() { CloseTheDeploymentAndStartTurnOne(); }
  // Opens the demo battle `scenario` as two people play it at one computer (every side a person's, in
  // instant mode): each side deploys and clicks "Finished", the last of which starts turn 1.
  void OpenHotSeat(const std::string& scenario) {
    OpenAsPeoplePlay(scenario, [](Form& window) { HandEverySide(window, false); });
  }
  // The same for a person against the computer: the player control window is closed as it comes.
  void OpenAgainstTheComputer(const std::string& scenario) { OpenAsPeoplePlay(scenario, nullptr); }
  // Presses the left button over the middle of hex (x, y) of the map picture.
  static void ClickHex(int x, int y) { PressOnHex(x, y); }
  // Presses the left button over unit u's slot of the stack panel, which shows u's hex.
  static void ClickUnitInPanel(int u) { ASSERT_TRUE(PressOnUnitInPanel(u)) << "unit " << u << " in the panel"; }
  // Presses and releases button k of the button bar.
  static void ClickButton(int k) {
    MouseDownOn(*Form1->Label5[k], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[k], vbLeftButton, 5, 5);
  }
  void TearDown() override {
    SetInstantMode(false);
    Sound_Effects = 0;
    ClearRecentGameMessages();
    EndDemoGame();
  }

  // What the game played so far leaves: the hash of every field of every unit, and what the player was
  // shown, the recent game messages and the game's event log (the scratch log, or the history log when
  // the game keeps one), after `first` lines of the caller's own.
  PlayedGame Played(std::vector<std::string> first = {}) const {
    PlayedGame game;
    game.log = std::move(first);
    uint64_t hash = 1469598103934665603ULL;
    for (int u = 0; u <= unit_table.Upper(1); ++u)
      for (int f = 0; f <= unit_table.Upper(2); ++f) hash = (hash ^ static_cast<uint16_t>(unit_table(u, f))) * 1099511628211ULL;
    game.units_hash = hash;
    for (const std::vector<std::string>& list : {messages_, questions_, others_, RecentGameMessages()})
      game.log.insert(game.log.end(), list.begin(), list.end());
    for (const std::string& path : {TempLogPath(), history_file.empty() ? std::string() : HistoryLogPath()}) {
      std::ifstream file(path, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      game.log.push_back(text.str());
    }
    return game;
  }
  // Opens `scenario` in instant mode with `player_control` answering the player control window (closed
  // as it comes when null); each side a person plays deploys and clicks "Finished", the last of which
  // starts turn 1 (the move over the map after it starts nothing more).
  void OpenAsPeoplePlay(const std::string& scenario, std::function<void(Form&)> player_control) {
    CopyDemoSounds(folder_.Path());
    SetInstantMode(true);
    OpenDemoBattle(folder_.Path(), scenario, false, std::move(player_control));
    AnswerAsAPlayer();
    for (int sides = 0; Form6.Loaded() && sides <= side_count; ++sides) ClickControl(*Form6->Label4);
    MouseMoveOn(*Form1->Picture1, 300, 200);
  }
  // Forgets what the windows showed, and leaves the game, ready for another in the same test.
  void EndGame() {
    messages_.clear();
    questions_.clear();
    others_.clear();
    TearDown();
  }

  TempGameFolder folder_;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
  std::vector<std::string> others_;
};
