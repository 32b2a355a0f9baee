#pragma once
// The turn cycle's small world (turn_world.h) at the start of side 1's turn 1, for the tests of the main
// map window's keys, buttons and unit cycling: nations 1 "Alvora" and 2 "Estrava" on side 1 "North",
// nation 3 "Belmark" on side 2 "South", the units placed where listed, the banner closed. The words the
// commands toggle are put back after each test.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/orders_menu.h"
#include "game/commands/pending_modes.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/dialogs/debug_switches.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/demo_files.h"
#include "tests/support/turn_world.h"

class CommandWorld : public TurnWorld {
 protected:
  // The words start as a fresh program has them too, whatever an earlier test (the start window sets
  // the hex names on) left.
  void SetUp() override {
    TurnWorld::SetUp();
    ResetCommandWords();
  }
  void TearDown() override {
    TurnWorld::TearDown();
    DeleteInterfaceBitmaps();
    ResetCommandWords();
  }
  static void ResetCommandWords() {
    kamikaze_mode = debug_mode = show_los_blocking = show_hex_names = 0;
    strategic_view_open = unit_info_shown = picking_attack_target = quit_requested = 0;
    display_filter = map_click_mode = command_state = combine_partner = rail_move_mode = 0;
    cur_layer_air = terrain_only = reverse_move = 0;
    show_range_buffer = 0;
    maze_kind = 0;
    Weather_Rules = 0;
    Prestige_Production = 0;
    cur_unit = 0;
    generic_build1 = generic_build2 = generic_build3 = generic_build4 = generic_id9 = 0;
  }

  // Makes the world with `placed` (each unit at full strength), starts side 1's turn 1 and forgets the
  // banner.
  void Start(const std::vector<Placed>& placed) {
    Make(placed);
    // The engineers' objects have equipment records of their own, which no unit of the world uses.
    generic_build1 = 901;
    generic_build2 = 902;
    generic_build3 = 903;
    generic_build4 = 904;
    generic_id9 = 905;
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::full_strength) = unit_table(u, UnitField::strength);
    Form1->EndTurn();
    shown.clear();
    boxes_seen_ = ShownBoxes().size();
  }
  // The prompts of the message boxes shown since Start or the last call.
  std::vector<std::string> NewBoxes() {
    std::vector<std::string> prompts;
    for (size_t i = boxes_seen_; i < ShownBoxes().size(); ++i) prompts.push_back(ShownBoxes()[i].prompt);
    boxes_seen_ = ShownBoxes().size();
    return prompts;
  }
  // The files the start window reads when the game returns to it: the demo's reference files and flags.
  void ProvideStartWindowFiles() {
    CopyDemoReferenceFiles(folder.Path());
    std::filesystem::copy(std::filesystem::path(DemoFolder()) / "flags", std::filesystem::path(folder.Path()) / "flags",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // A press of a key on the main map window, as a person types it.
  static void Press(int key, int shift = 0) { SendKey(*Form1, key, shift); }

  // Units of the three nations.
  static WorldUnit Alvoran(int16_t clss = 0, int16_t strength = 10) { return {0, strength, 1, 1, clss}; }
  static WorldUnit Estravan(int16_t clss = 0, int16_t strength = 10) { return {0, strength, 2, 1, clss}; }
  static WorldUnit Belmark(int16_t clss = 0, int16_t strength = 10) { return {0, strength, 3, 2, clss}; }

 private:
  size_t boxes_seen_ = 0;
};
