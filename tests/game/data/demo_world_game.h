#pragma once
// The demo folder's world scenario, "The Two Continents", in a test's game folder with the start window
// at its first start, for the tests that play or show the world game.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/commands/main_map_window.h"
#include "game/data/start_window.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

class DemoWorldGame : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    CopyDemoBattleFiles(folder_.Path());
    CopyDemoPictures(folder_.Path());
    for (const char* tree : {"world", "worldsectors"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder_.Path()) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ShowStartWindowAtFirstStart();
  }
  void TearDown() override {
    EndDemoGame();
    ForgetWorld();
  }
  // Opens the world from the start window's list of scenarios as a player does: the player control
  // window closed as it comes, the main map window shown.
  static void OpenWorldFromTheList() {
    Form4->List1->Clear();
    ClickControl(*Form4->Label5);
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == "world.scn") SelectListItem(*Form4->List1, i);
    OnModalShown([](Form& window) { window.Unload(); });
    ClickControl(*Form4->Label8);
    OnModalShown(nullptr);
  }
  TempGameFolder folder_;
};
