#pragma once
// The map editor started on the small test folder with a plain map open, for the tests of editing by
// hand: every hex clear tile 1, nothing else set, the tools as after start-up. Clicks and keys reach
// the main window as a person gives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/support/editor_map_rows.h"
#include "tests/support/map_editor_folder.h"

class MapEditorSession : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(21);
    folder_.WriteViewPictures();
    Form1->Show();
    PlainMap(32, 30);
    ForgetPrompts();
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }

  // A new map of the given highest indexes, every hex clear tile 1 at level 0, no objective list; the
  // tools as after start-up, the view at its first column and row.
  static void PlainMap(int max_x, int max_y) {
    editor_map_rows::ForgetObjectiveList();
    ed_map_max_x = static_cast<int16_t>(max_x);
    ed_map_max_y = static_cast<int16_t>(max_y);
    map_path = GamePath("\\newmap.map");
    ResetEditingState();
    current_tile = MapEditorFolder::kStartTile;
    CreateNewMap();
    Form1->HScroll1->SetValue(0);
    Form1->VScroll1->SetValue(0);
    map_edited = false;
  }
  // The middle of hex (x, y) on the map picture.
  static float PictureX(int x, int y) { return static_cast<float>(ed_hex_pixel(x, y, 0) - ed_column_step * ed_view_left + 30); }
  static float PictureY(int x, int y) { return static_cast<float>(ed_hex_pixel(x, y, 1) - ed_row_step * ed_view_top + 25); }
  // A mouse button pressed over hex (x, y) while the last key event left `shift` (Shift held is 1).
  static void ClickHex(int x, int y, int button = vbLeftButton, int shift = 0) {
    int key = vbKeyShift;
    if (shift != 0) {
      Form1->Form_KeyDown(key, shift);
    } else {
      Form1->Form_KeyUp(key, 0);
    }
    MouseDownOn(*Form1->Picture1, button, PictureX(x, y), PictureY(x, y), shift);
    MouseUpOn(*Form1->Picture1, button, PictureX(x, y), PictureY(x, y), shift);
  }
  // The prompts of the boxes shown since the editor started, or since ForgetPrompts.
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (size_t n = prompts_from_; n < ShownBoxes().size(); ++n) prompts.push_back(ShownBoxes()[n].prompt);
    return prompts;
  }
  // Leaves the boxes shown so far out of Prompts.
  void ForgetPrompts() { prompts_from_ = ShownBoxes().size(); }

  MapEditorFolder folder_;
  size_t prompts_from_ = 0;
};
