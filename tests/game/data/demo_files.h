#pragma once
// The demo game folder's files for the game's suites (shared with the other suites in tests/support),
// and the start window's first start on them.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/commands/game_messages.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_clicks.h"
#include "game/commands/orders_menu.h"
#include "game/commands/pending_modes.h"
#include "game/commands/hex_read_out.h"
#include "game/commands/stack_panel.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/scenario_file.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"
#include "game/movement/human_move.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"
#include "tests/support/demo_files.h"
#include "tests/support/game_world.h"

// Copies what opening a demo battle reads beyond the reference files: the scenario folders with their
// map set, the flags and counter tiles of the nations, and the map window's button tool tips.
inline void CopyDemoBattleFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  CopyDemoReferenceFiles(folder);
  for (const char* tree : {"scenario", "flags", "nationtiles"})
    fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder) / tree,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  CopyDemoFiles(folder, {"dvtlabel.txt"});
}

// Copies the demo folder's interface and map pictures (tile sheets, markers, buttons), for tests that
// look at what the windows draw.
inline void CopyDemoPictures(const std::string& folder) {
  namespace fs = std::filesystem;
  for (const char* tree : {"bmp", "graphics", "icons"})
    fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder) / tree,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Copies the demo folder's sounds (unit, fire and explosion sounds and the windows' own).
inline void CopyDemoSounds(const std::string& folder) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(DemoFolder()) / "sounds", fs::path(folder) / "sounds",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Shows the start window as at the first start of a run on the program folder (reference tables,
// pictures and options read), with instant waits and no sound; every message it shows fails the test.
// The game it opens draws from one fixed seed: the computer now fires, bombs and promotes leaders by
// the dice, and a seed taken from the clock would make a demo game's outcome differ from run to run.
inline void ShowStartWindowAtFirstStart() {
  ResetTestHooks();
  SetInstantWaits(true);
  SetSoundSilentForTests(true);
  PinRandomizeClock(true);
  SeedRandom(1);
  DeleteInterfaceBitmaps();
  equipment_set = "";
  // A start window an earlier test left open would not load again, and its loading reads the options.
  Form4.Unload();
  Form4->Show();
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message at start-up: " << box.prompt;
}

// Leaves nothing of a game a test opened for the next game: its windows, open files and hooks go, waits
// take their time again, the game's state goes (ClearGameState), and games are looked for in the
// "\scenario\" folder as the start window first lists them. The program folder stays where it is.
inline void EndDemoGame() {
  ResetTestHooks();
  CloseAllFiles();
  SetInstantWaits(false);
  PinRandomizeClock(false);
  ClearSoundLog();
  ClearGameState();
  scenario_folder = "\\scenario\\";
}

// Opens `name` of "\sav\" from the start window's list of saved games (" Saved"), or of e-mail turns
// (" Email Moves") for a name ending in ".eml", as a player does: the list, the file, Open.
inline void OpenFromTheStartWindowList(const std::string& name) {
  const bool email = name.size() > 4 && name.substr(name.size() - 4) == ".eml";
  ClickControl(*(email ? Form4->Label11 : Form4->Label7));
  for (int i = 0; i < Form4->List1->ListCount(); ++i)
    if (Form4->List1->List(i) == name) SelectListItem(*Form4->List1, i);
  ASSERT_EQ(start_list_file, name);
  ClickControl(*Form4->Label8);
}

// The unit of the open game whose name begins with `name`; a missing one fails the test and gives 0.
inline int UnitNamed(const std::string& name) {
  for (int16_t u = 1; u <= unit_count; ++u)
    if (ReadUnitName(u).rfind(name, 0) == 0) return u;
  ADD_FAILURE() << "no unit " << name;
  return 0;
}

// Closes the deployment as its window does (every waiting unit whose turn has come is placed, none is
// pending) and moves the mouse over the map, which starts turn 1. When the computer plays every side,
// that move plays the whole game.
inline void CloseTheDeploymentAndStartTurnOne() {
  Form6.Unload();
  PlaceWaitingUnits(2);
  deployment_pending = 0;
  current_side = 1;
  MouseMoveOn(*Form1->Picture1, 300, 200);
}

// Answers the player control window as a player does: each coalition chosen in turn, the first handed to
// the computer ("AI") or to a person ("Human") by `first_to_the_computer`, the others by
// `others_to_the_computer`, then "Done". Any other window is closed.
inline void HandTheSides(Form& window, bool first_to_the_computer, bool others_to_the_computer) {
  auto* control = dynamic_cast<PlayerControlWindow*>(&window);
  if (!control) {
    window.Unload();
    return;
  }
  for (int row = 0; row < control->List1->ListCount(); ++row) {
    SelectListItem(*control->List1, row);
    const bool computer = row == 0 ? first_to_the_computer : others_to_the_computer;
    ClickControl(*control->Label2[computer ? 1 : 0]);
  }
  ClickControl(*control->Label4);
}

// Presses AI-O in the open game's map window and, in the player control window it opens, hands the
// first coalition to the computer; the other sides stay as they were. When the first coalition is to
// move, its turn plays out under the press.
inline void HandTheExpeditionToTheComputer() {
  OnModalShown([](Form& window) {
    auto* control = dynamic_cast<PlayerControlWindow*>(&window);
    if (!control) {
      window.Unload();
      return;
    }
    SelectListItem(*control->List1, 0);
    ClickControl(*control->Label2[1]);
    ClickControl(*control->Label4);
  });
  MouseDownOn(*Form1->Label5[28], vbLeftButton, 4, 4);  // "ai-o"
  MouseUpOn(*Form1->Label5[28], vbLeftButton, 4, 4);
  OnModalShown(nullptr);
}

// Hands every side to a person (a hot-seat game) or, with `computer`, to the computer.
inline void HandEverySide(Form& window, bool computer) { HandTheSides(window, computer, computer); }

// Opens the demo battle `scenario` (a file name of the Battles list, or with `campaign` of the Campaigns
// list) from the start window as a player does, on the demo's battle files and pictures copied into
// `folder`: the player control window is closed as it comes (or `player_control` answers it and each
// window that waits while the battle opens), and the main map window is shown.
inline void OpenDemoBattle(const std::string& folder, const std::string& scenario, bool campaign = false,
                           std::function<void(Form&)> player_control = nullptr) {
  CopyDemoBattleFiles(folder);
  CopyDemoPictures(folder);
  ShowStartWindowAtFirstStart();
  Form4->List1->Clear();
  ClickControl(campaign ? *Form4->Label6 : *Form4->Label5);
  for (int i = 0; i < Form4->List1->ListCount(); ++i)
    if (Form4->List1->List(i) == scenario) SelectListItem(*Form4->List1, i);
  if (player_control)
    OnModalShown(std::move(player_control));
  else
    OnModalShown([](Form& window) { window.Unload(); });
  ClickControl(*Form4->Label8);
}
