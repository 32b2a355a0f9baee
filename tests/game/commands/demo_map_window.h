#pragma once
// The demo battle's main map window as a player opens it, for the tests of the window and its shell.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/twips.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

// The screen's width and height in pixels, as the window lays itself out for them.
inline int ScreenWidth() { return static_cast<int>(IntegerDivide(ScreenWidthTwips(), TwipsPerPixelX())); }
inline int ScreenHeight() { return static_cast<int>(IntegerDivide(ScreenHeightTwips(), TwipsPerPixelY())); }

// The Salt Coast opened from the start window as a player opens it: the player control window closed
// as it comes, the main map window shown with the deployment of the first side played by a person.
class DemoMapWindow : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override {
    EndDemoGame();
    terrain_only = 0;
  }
  // Brings hex (x, y) into the middle of the view and redraws; returns where its cell lies on the
  // map picture.
  static std::pair<int, int> ShowHex(int x, int y) {
    Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
    Form1->RedrawBuffers();
    return {hex_pixel(x, y, 0) - view_left * column_step, hex_pixel(x, y, 1) - view_top * row_step};
  }
  // The map picture as the screen shows it.
  static Screenshot Shot() { return GrabScreen(*Form1->Picture1); }
  // The visible map picture's pixels, to compare two drawings of one view.
  static std::vector<int32_t> Pixels() {
    std::vector<int32_t> pixels;
    const Surface& image = Form1->Picture1->Image();
    for (int y = 0; y < view_height_px; ++y)
      for (int x = 0; x < view_width_px; ++x) pixels.push_back(image.GetPixel(x, y));
    return pixels;
  }
  TempGameFolder folder_;
};
