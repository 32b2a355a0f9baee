// Every window of the game opened as a player opens it, on the screen the suite runs on: each stands
// whole on the screen in front of the window that opened it, every text readable. The suite's ctest
// entries run these tests on 800 x 600, 1280 x 1024 and 1366 x 768 screens (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/name_unit_window.h"
#include "game/commands/organization_window.h"
#include "game/commands/unit_info_window.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/game_options_window.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/dialogs/review_window.h"
#include "game/dialogs/unit_editor_window.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The main map window's buttons a player clicks.
enum Button : int { kHelp = 0, kUpgrade = 4, kName = 8, kSave = 12, kStrategicMap = 16, kReview = 17, kLosses = 18,
                    kInfo = 15, kPurchase = 20, kExit = 26, kAiOptions = 28, kAttack = 29 };

// Opens a modal window with `open` and reports what shows while it stands open; it is then closed (the
// test hooks hide a modal window the hook leaves open).
void Modal(const std::string& what, const std::function<void()>& open) {
  bool shown = false;
  OnModalShown([what, &shown](Form&) {
    shown = true;
    ReportShownFaults(what);
  });
  open();
  OnModalShown(nullptr);
  EXPECT_TRUE(shown) << what << " did not open";
  ReportShownFaults("the windows below, once " + what + " closed");
}

class GameWindowsOnScreen : public DemoMapWindow {
 protected:
  void SetUp() override {
    DemoMapWindow::SetUp();
    ReportShownFaults("the Salt Coast opened: the player control window, the main map window, the deployment");
    CloseTheDeploymentAndStartTurnOne();
    ReportShownFaults("turn 1 begun");
  }
  // Presses and releases button k of the main map window's bar.
  static void Press(int k) {
    MouseDownOn(*Form1->Label5[k], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[k], vbLeftButton, 5, 5);
  }
  // A key pressed over the map.
  static void Key(int keycode) { SendKey(*Form1->Picture1, keycode); }
  // Where the middle of hex (x, y) lies on the map picture, the hex brought into view.
  static std::pair<float, float> HexMiddle(int16_t x, int16_t y) {
    Form1->Center_Hex(x, y);
    int32_t px = 0, py = 0;
    HexPicturePosition(x, y, px, py);
    return {static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2)};
  }
};

// The start window as the program shows it, with what its commands open.
TEST(GameStartWindowsOnScreen, TheStartWindowAndTheWindowsItOpens) {
  TempGameFolder folder;
  CopyDemoBattleFiles(folder.Path());
  CopyDemoPictures(folder.Path());
  ShowStartWindowAtFirstStart();
  ReportShownFaults("the start window");
  Modal("the credits (Credits)", [] { ClickControl(*Form4->Label10); });
  Modal("the new player's help (New Player-Help)", [] { ClickControl(*Form4->Label12); });
  ClickControl(*Form4->Label1);
  ReportShownFaults("the game options (Optional Rules)");
  Form14.Unload();
  ClickControl(*Form4->Label5);
  ReportShownFaults("the list of battles (Battles)");
  EndDemoGame();
}

TEST_F(GameWindowsOnScreen, TheMapWindowAndTheWindowsItOpens) {
  Press(kHelp);
  ReportShownFaults("the help window (Help)");
  Form19.Unload();
  Press(kReview);
  ReportShownFaults("the force review (Review)");
  ClickControl(*review->Label8);
  ReportShownFaults("the objectives report from the force review");
  Form17.Unload();
  review.Unload();
  Modal("the casualties (Losses)", [] { Press(kLosses); });
  Modal("the player control (A I Options)", [] { Press(kAiOptions); });
  Modal("the save window (Save)", [] { Press(kSave); });
  Modal("the exit question (Exit)", [] { Press(kExit); });
  Modal("the purchase window (Purchase)", [] { Press(kPurchase); });
  Press(kStrategicMap);
  ReportShownFaults("the strategic view (Strategic Map)");
  Form18.Unload();
  Key(vbKeyF1);
  ReportShownFaults("the strategic display options (F1)");
  ZoomOpt.Unload();
  Modal("the game options (F2)", [] { Key(vbKeyF1 + 1); });
  Key(vbKeyF1 + 3);
  ReportShownFaults("the objectives report (F4)");
  Form17.Unload();
  Key(vbKeyF1 + 5);
  ReportShownFaults("the organization of groups (F6)");
  Form25.Unload();
  Press(kAttack);
  ReportShownFaults("the message window (Attack)");
  Form12.Unload();
  ShowOrdersMenu(0);
  ReportShownFaults("the orders menu");
  UnloadOrdersMenu();
  Form21->Show();
  ReportShownFaults("the combat results");
  Form21.Unload();
  Key(vbKeyF1 + 11);
  ReportShownFaults("the debug window (F12)");
  ClickControl(*Form11->Label9);
  ReportShownFaults("the unit editor (from the debug window)");
  Form16.Unload();
}

// The windows of one unit: its name and its description following the pointer, with the copy on the
// map; and the objectives report's detail lines.
TEST_F(GameWindowsOnScreen, TheWindowsOfAUnit) {
  const auto tanks = static_cast<int16_t>(UnitNamed("Alvoran Lancer Tanks"));
  const auto [x, y] = HexMiddle(unit_table(tanks, UnitField::mapx), unit_table(tanks, UnitField::mapy));
  MouseDownOn(*Form1->Picture1, vbLeftButton, x, y);
  MouseUpOn(*Form1->Picture1, vbLeftButton, x, y);
  ASSERT_EQ(cur_unit, tanks);
  ReportShownFaults("the tanks chosen on the map: the unit labels");
  Modal("the name window (Name Unit)", [] { Press(kName); });
  Press(kInfo);
  MouseMoveOn(*Form1->Picture1, x, y);
  ASSERT_TRUE(Form7.Loaded());
  ReportShownFaults("the unit info window (Info) over the tanks, its copy on the map");
  Press(kInfo);
  Key(vbKeyF1 + 3);
  ClickControl(*Form17->Label9[0]);
  ReportShownFaults("the objectives report's detail (F4, Detail)");
  Form17.Unload();
}

}  // namespace
