#pragma once
// The Salt Coast's main map window as a person plays it with the mouse, for the tests of the map clicks,
// the pending command modes, the stack panel and the hex read-out: the battle opened from the start
// window, its deployment ended, side 1 to move in turn 1 with its sight and zones built, instant mode
// on. Every modal window that comes up is answered as a person would: the confirmation window with OK
// or cancel from a script (OK when the script is empty), the orders menu with the option scripted, the
// message window with its OK; their texts are kept in order.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_clicks.h"
#include "game/commands/orders_menu.h"
#include "game/commands/pending_modes.h"
#include "game/commands/stack_panel.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/debug_switches.h"
#include "game/dialogs/message_window.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/move_state.h"
#include "game/movement/zones_of_control.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/peace_talks.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

// The answers of a scripted person.
enum class Answer { kOk, kCancel };

class SaltCoastMouse : public testing::Test {
 protected:
  void SetUp() override { Open(true); }
  void TearDown() override { Close(); }

  // Opens the Salt Coast; with `play` its deployment ends and side 1's turn 1 begins.
  void Open(bool play) {
    // The demo's files are copied once; each opening starts the battle from the start window.
    if (!copied_) {
      CopyDemoBattleFiles(folder_.Path());
      CopyDemoPictures(folder_.Path());
      copied_ = true;
    }
    ShowStartWindowAtFirstStart();
    Form4->List1->Clear();
    ClickControl(*Form4->Label5);
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == "salt_coast.scn") SelectListItem(*Form4->List1, i);
    OnModalShown([](Form& window) { window.Unload(); });
    ClickControl(*Form4->Label8);
    ASSERT_TRUE(Form1.Loaded());
    options_ = {Supply_Rules, Prestige_Production, Rail_Movement_Rule, Naval_Transport, New_Unit_Placement};
    SetInstantMode(true);
    OnModalShown([this](Form& form) { AnswerModal(form); });
    if (!play) return;
    Form6.Unload();
    turn = 1;
    current_side = 1;
    current_nation = 1;
    CheckLinesOfSight(1);
    BuildZoneOfControlMap();
    Form1->RedrawBuffers();
  }
  void Close() {
    SetInstantMode(false);
    Supply_Rules = options_[0];
    Prestige_Production = options_[1];
    Rail_Movement_Rule = options_[2];
    Naval_Transport = static_cast<uint8_t>(options_[3]);
    New_Unit_Placement = options_[4];
    picking_attack_target = embark_choice_mode = embark_target_mode = 0;
    map_click_mode = rail_move_mode = command_state = battery_unit = 0;
    objective_selection = objectives_to_select = peace_suer = 0;
    new_unit_pending = purchase_base_unit = 0;
    debug_mode = dialog_kind = dialog_answer = 0;
    cur_layer_air = 0;
    unit_info_shown = 0;
    last_fire_firer = last_fire_target = 0;
    EndDemoGame();
    questions_.clear();
    messages_.clear();
    answers_.clear();
  }
  // Starts the game afresh for the next row of a table (the first row plays the game SetUp opened).
  void NextRow(bool play = true) {
    if (rows_ == 0 && play) {
      ++rows_;
      return;
    }
    ++rows_;
    Close();
    Open(play);
  }

  void AnswerModal(Form& form) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
      questions_.push_back(question->Label1->Caption());
      const Answer answer = answers_.empty() ? Answer::kOk : answers_.front();
      if (!answers_.empty()) answers_.pop_front();
      Label& button = answer == Answer::kOk ? *question->Label3 : *question->Label2;
      MouseDownOn(button, vbLeftButton, 4, 4);
      MouseUpOn(button, vbLeftButton, 4, 4);
      return;
    }
    if (auto* menu = dynamic_cast<OrdersMenu*>(&form)) {
      menus_.push_back(menu->Caption());
      ClickControl(*menu->Option(menu_option_));
      return;
    }
    if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
      messages_.push_back(message->Label2->Caption());
      MouseDownOn(*message->Label1, vbLeftButton, 4, 4);
      MouseUpOn(*message->Label1, vbLeftButton, 4, 4);
      if (form.Loaded()) form.Unload();
      return;
    }
    form.Unload();
  }

  // Where the middle of hex (x, y) lies on the map picture, the hex scrolled into view first.
  static std::pair<float, float> HexPoint(int x, int y) {
    Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
    Form1->RedrawBuffers();
    int32_t px = 0, py = 0;
    HexPicturePosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    return {static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2)};
  }
  // Presses a mouse button over the middle of hex (x, y).
  static void ClickHex(int x, int y, int button = vbLeftButton, int shift = 0) {
    const auto [px, py] = HexPoint(x, y);
    MouseDownOn(*Form1->Picture1, button, px, py, shift);
  }
  // Moves the pointer over the middle of hex (x, y).
  static void HoverHex(int x, int y) {
    const auto [px, py] = HexPoint(x, y);
    MouseMoveOn(*Form1->Picture1, px, py);
  }
  // Moves unit u to hex (x, y), on top of its stack.
  static void MoveTo(int u, int x, int y) {
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
  }
  static int16_t& Field(int u, int field) { return unit_table(u, field); }

  TempGameFolder folder_;
  bool copied_ = false;
  int rows_ = 0;
  std::vector<int16_t> options_;
  std::deque<Answer> answers_;
  std::vector<std::string> questions_;
  std::vector<std::string> messages_;
  std::vector<std::string> menus_;
  int menu_option_ = 1;
};
