#pragma once
// A small world of nations for the political rules: a few nations on alliance sides or standing alone
// (side A + n), their war, alliance and treaty tables, a 6 x 6 map of clear hexes with an objective
// and airfield table, and a program folder of the test's own for the logs. Message-window pauses are
// instant; every modal window that shows is recorded and closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/turns/diplomatic_events.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

// One nation of the world: its name and its side.
struct PoliticalNation {
  std::string name;  // NationRecord.name
  int side = 1;      // NationRecord.side
};

class PoliticsWorld : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    SetInstantWaits(true);
    OnModalShown([this](Form& form) {
      if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
        questions.push_back(message_text);
        const bool yes = !confirmation_answers.empty() && confirmation_answers.front();
        if (!confirmation_answers.empty()) confirmation_answers.erase(confirmation_answers.begin());
        Label& button = yes ? *question->Label3 : *question->Label2;
        MouseDownOn(button, vbLeftButton, 4, 4);
        MouseUpOn(button, vbLeftButton, 4, 4);
        return;
      }
      if (auto* message = dynamic_cast<MessageWindow*>(&form)) modal_lines.push_back(message->Label2->Caption());
      form.Unload();
    });
    turn = 5;
    scenario_type = 1;
    cur_unit = 0;
    dialog_kind = 0;
    history_file.clear();
    production_mean = 100;
  }
  void TearDown() override {
    ResetTestHooks();
    CloseAllFiles();
    EraseAllGameTables();
    unit_count = side_count = 0;
    objective_count = airfield_count = 0;
    current_side = current_nation = 0;
    turn = 0;
    scenario_type = 0;
    dialog_kind = 0;
    history_file.clear();
    production_mean = 0;
    SetInstantWaits(false);
  }

  // Makes the nations (nation n is nations[n - 1]) with `alliance_sides` alliance sides, so side A + n
  // is nation n's own side; side names "Side s". Nations of one side are allied, nations of different
  // alliance sides at war; each nation produces 100 and is led by a person; side 1 is a person's, the
  // others the computer's; the side to move is 1. Units (nation, side from their nation) stand on the
  // map's hexes as listed.
  void Make(const std::vector<PoliticalNation>& nations, int alliance_sides, const std::vector<WorldUnit>& units = {}) {
    const int count = static_cast<int>(nations.size());
    MakeSmallWorld(6, 6, units, count, alliance_sides + count);
    relations.Redim(count, count);
    objective_count = airfield_count = 0;
    recon_map.Redim(1, map_max_x, map_max_y);
    for (int s = 1; s <= side_count; ++s) {
      SideRecord.name(s) = "Side " + std::to_string(s);
      SideRecord.computer(s) = s == 1 ? 0 : 1;
    }
    for (int n = 1; n <= count; ++n) {
      NationRecord.name(n) = nations[static_cast<size_t>(n - 1)].name;
      NationRecord.side(n) = static_cast<uint8_t>(nations[static_cast<size_t>(n - 1)].side);
      NationRecord.production(n) = 100;
      NationRecord.tile_id(n) = static_cast<int16_t>(n);
    }
    for (int a = 1; a <= count; ++a)
      for (int b = 1; b <= count; ++b) {
        const int sa = NationRecord.side(a), sb = NationRecord.side(b);
        alliance_matrix(a, b) = a == b || (sa == sb && sa != 0) ? 1 : 0;
        war_matrix(a, b) = sa != sb && sa >= 1 && sb >= 1 && sa <= alliance_sides && sb <= alliance_sides ? 1 : 0;
      }
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = 1;
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::side) = NationRecord.side(unit_table(u, UnitField::nation));
    current_side = 1;
    current_nation = 1;
  }

  // Puts unit u on the map at (x, y).
  static void Place(int16_t u, int16_t x, int16_t y) { PlaceUnitInHex(x, y, u); }

  // The bytes of a log below the program folder ("" when there is none).
  std::string Log(const std::string& relative) const { return folder.Read(relative); }

  TempGameFolder folder;
  std::vector<std::string> modal_lines;  // the texts of the message windows that waited for the player
  std::vector<bool> confirmation_answers;  // the answers of the next confirmation windows (true yes), in order
  std::vector<std::string> questions;      // message_text of each confirmation window that was shown
};
