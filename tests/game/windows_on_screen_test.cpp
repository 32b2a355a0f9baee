// Every window of the game opened as a player opens it, on the screen the suite runs on: each stands
// whole on the screen in front of the window that opened it, every text readable. The suite's ctest
// entries run these tests on screens from 800 x 600 to 2560 x 1440, offscreen and on desktops with a
// window manager (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/name_unit_window.h"
#include "game/commands/organization_window.h"
#include "game/commands/unit_info_window.h"
#include "game/commands/unit_labels.h"
#include "game/data/save_window.h"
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
#include "platform/forms/cut_texts.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/forms/window_frame.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"
#include "tests/game/commands/info_copy_on_screen.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

namespace {

// The main map window's buttons a player clicks.
enum Button : int { kHelp = 0, kUpgrade = 4, kDisband = 7, kName = 8, kSave = 12, kStrategicMap = 16, kReview = 17,
                    kLosses = 18, kInfo = 15, kPurchase = 20, kExit = 26, kAiOptions = 28, kAttack = 29 };

// On a desktop, the shown window's title bar holds no minimise and no maximise box.
void ExpectNoMinimiseOrMaximiseBox(const Form& window) {
  WaitForWindowManager();
  EXPECT_FALSE(OffersMinimiseOrMaximise(window)) << window.Caption();
}

// Opens a modal window with `open` and reports what shows while it stands open; it is then closed (the
// test hooks hide a modal window the hook leaves open).
void Modal(const std::string& what, const std::function<void()>& open,
           const std::function<void(const Form&)>& check = nullptr) {
  bool shown = false;
  OnModalShown([what, &shown, &check](Form& window) {
    shown = true;
    ReportShownFaults(what);
    if (check) check(window);
  });
  open();
  OnModalShown(nullptr);
  EXPECT_TRUE(shown) << what << " did not open";
  ReportShownFaults("the windows below, once " + what + " closed");
}

// Picks up the Salt Coast's tanks with a click in the middle of their hex, brought into view, as a player
// does; returns where the click was on the map picture.
std::pair<float, float> PickUpTheTanks() {
  const auto tanks = static_cast<int16_t>(UnitNamed("Alvoran Lancer Tanks"));
  const int16_t x = unit_table(tanks, UnitField::mapx), y = unit_table(tanks, UnitField::mapy);
  Form1->Center_Hex(x, y);
  int32_t px = 0, py = 0;
  HexPicturePosition(x, y, px, py);
  const float mx = static_cast<float>(px + hex_width / 2), my = static_cast<float>(py + hex_height / 2);
  MouseDownOn(*Form1->Picture1, vbLeftButton, mx, my);
  MouseUpOn(*Form1->Picture1, vbLeftButton, mx, my);
  EXPECT_EQ(cur_unit, tanks) << "the tanks picked up";
  return {mx, my};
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
};

// The start window as the program shows it, with what its commands open; none of those has a minimise
// or a maximise box.
TEST(GameStartWindowsOnScreen, TheStartWindowAndTheWindowsItOpens) {
  TempGameFolder folder;
  CopyDemoBattleFiles(folder.Path());
  CopyDemoPictures(folder.Path());
  ShowStartWindowAtFirstStart();
  ReportShownFaults("the start window");
  Modal("the credits (Credits)", [] { ClickControl(*Form4->Label10); }, ExpectNoMinimiseOrMaximiseBox);
  Modal("the new player's help (New Player-Help)", [] { ClickControl(*Form4->Label12); },
        ExpectNoMinimiseOrMaximiseBox);
  ClickControl(*Form4->Label1);
  ReportShownFaults("the game options (Optional Rules)");
  ExpectNoMinimiseOrMaximiseBox(*Form14);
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
  Modal("the player control (A I Options)", [] { Press(kAiOptions); }, ExpectNoMinimiseOrMaximiseBox);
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
  const auto [x, y] = PickUpTheTanks();
  ASSERT_FALSE(HasFailure());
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

// ---- Faults found on a desktop with a window manager ----------------------------------------------

// A box on the screen in pixels, its right and bottom edges just past it.
struct ScreenBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
std::string Text(const ScreenBox& box) {
  return std::to_string(box.right - box.left) + " x " + std::to_string(box.bottom - box.top) + " at " +
         std::to_string(box.left) + "," + std::to_string(box.top);
}
// A window with the frame and title bar the desktop gives it.
ScreenBox OuterBox(const Form& form) {
  const AreaOnScreen inner = InnerAreaOnScreen(form);
  const WindowFrame frame = FrameReportedOf(form);
  return {inner.left - frame.left, inner.top - frame.top, inner.left + inner.width + frame.right,
          inner.top + inner.height + frame.bottom};
}
ScreenBox ControlBox(const Control& control) {
  return {control.ScreenLeft(), control.ScreenTop(), control.ScreenLeft() + control.Width(),
          control.ScreenTop() + control.Height()};
}
// Two boxes share a pixel or, with `gap` 1, touch.
bool Meet(const ScreenBox& a, const ScreenBox& b, int gap = 0) {
  return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

// The window whole on the screen, frame and all, once the window manager has framed and placed it (a
// window shows before it is framed).
void ExpectWholeOnTheScreen(const Form& form) {
  WaitForWindowManager();
  const ScreenBox outer = OuterBox(form);
  EXPECT_TRUE(outer.left >= 0 && outer.top >= 0 && outer.right <= ScreenWidth() && outer.bottom <= ScreenHeight())
      << form.Caption() << ", framed " << Text(outer) << ", on a " << ScreenWidth() << " x " << ScreenHeight() << " screen";
}

// The window, frame and title bar, covers none of the main map window's command buttons.
void ExpectClearOfTheMapsCommands(const Form& form) {
  const ScreenBox outer = OuterBox(form);
  for (int k = 0; k < 38; ++k) {
    const Control& button = *Form1->Label5[k];
    if (button.Visible() && Meet(outer, ControlBox(button)))
      ADD_FAILURE() << form.Caption() << ", framed " << Text(outer) << ", over button " << k << " at " << Text(ControlBox(button));
  }
}

// Under the map the date, the medals caption, the nation list, the stack panel with its bar, the
// passengers and the orders stand apart from one another and from the buttons; the hovered unit's medal
// boxes at the top right end inside the screen.
void ExpectTheMapsLabelsApart() {
  MainMapWindow& map = *Form1;
  const std::vector<const Control*> row = {map.Label7, map.Label15, map.List1, map.Picture3, map.HScroll2, map.Label6, map.Label8};
  for (const Control* a : row) {
    if (!a->Visible()) continue;
    for (const Control* b : row)
      if (a < b && b->Visible() && Meet(ControlBox(*a), ControlBox(*b)))
        ADD_FAILURE() << a->Name() << " " << Text(ControlBox(*a)) << " over " << b->Name() << " " << Text(ControlBox(*b));
    for (int k = 0; k < 38; ++k)
      if (map.Label5[k]->Visible() && Meet(ControlBox(*a), ControlBox(*map.Label5[k]), 1))
        ADD_FAILURE() << a->Name() << " " << Text(ControlBox(*a)) << " touches button " << k << " " << Text(ControlBox(*map.Label5[k]));
  }
  EXPECT_LT(ControlBox(*map.Label4).right, ScreenWidth()) << "the medal boxes at the hovered unit label's right end";
}

// The demo game a fault showed in, opened from the start window as a player opens it, turn 1 begun.
struct FaultGame {
  const char* scenario;
  bool campaign = false;
};

void OpenFaultGame(const FaultGame& game, const std::string& folder) {
  namespace fs = std::filesystem;
  if (std::string(game.scenario) == "world.scn") {
    CopyDemoBattleFiles(folder);
    for (const char* tree : {"world", "worldsectors"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  OpenDemoBattle(folder, game.scenario, game.campaign);
  ASSERT_TRUE(Form1.Loaded()) << game.scenario;
  CloseTheDeploymentAndStartTurnOne();
}

// Presses and releases button k of the main map window's bar.
void PressButton(int k) {
  MouseDownOn(*Form1->Label5[k], vbLeftButton, 5, 5);
  MouseUpOn(*Form1->Label5[k], vbLeftButton, 5, 5);
}

// The game saved with the map window's SAVE as a player saves it, the save sent on as an e-mail turn,
// and that turn opened from the start window's " Email Moves" list at a fresh start of the program.
void ReopenAsAnEmailTurn() {
  CreateFolder(GamePath("\\sav"));
  OnModalShown([](Form& window) {
    if (auto* save = dynamic_cast<SaveWindow*>(&window)) {
      ClickControl(*save->Label3);  // YES: the name box shows
      save->Text1->SetText("mail");
      ClickControl(*save->Label4);  // Save
      return;
    }
    window.Unload();
  });
  PressButton(kSave);
  ASSERT_TRUE(FileExists(GamePath("\\sav\\mail.sav")));
  WriteWholeFile(GamePath("\\sav\\mail.eml"), ReadWholeFile(GamePath("\\sav\\mail.sav")));
  Form1->Unload();
  CloseAllFiles();
  ShowStartWindowAtFirstStart();
  OnModalShown([](Form& window) { window.Unload(); });
  OpenFromTheStartWindowList("mail.eml");
  ASSERT_TRUE(Form1.Loaded()) << "the e-mail turn did not open";
}

void OpenOrganization() {
  SendKey(*Form1->Picture1, vbKeyF1 + 5);
  ASSERT_TRUE(Form25.Loaded());
  ExpectWholeOnTheScreen(*Form25);
  ExpectClearOfTheMapsCommands(*Form25);
}

// The info button pressed and the pointer over the riflemen, whose description is short enough to stand
// within the map picture on every screen: the unit info window shows.
void ShowTheRiflemensInfo() {
  const auto rifles = static_cast<int16_t>(UnitNamed("1st Estravan Rifles"));
  const int16_t x = unit_table(rifles, UnitField::mapx), y = unit_table(rifles, UnitField::mapy);
  recon_map(1, x, y) = 1;
  Form1->Center_Hex(x, y);
  Form1->RedrawBuffers();
  int32_t px = 0, py = 0;
  HexPicturePosition(x, y, px, py);
  PressButton(kInfo);
  MouseMoveOn(*Form1->Picture1, static_cast<float>(px + 30), static_cast<float>(py + 25));
  ASSERT_TRUE(Form7.Loaded());
}

// The faults a person found with a window manager at 800 x 600, 1366 x 768 and 1280 x 1024, each opened as
// the person opened it and checked on whatever screen the suite runs on, the frame and title bar
// counted as the desktop gives them.
TEST(FoundOnADesktopWindowsOnScreen, EachWindowStandsWholeAndClear) {
  struct Fault {
    const char* what;
    FaultGame game;
    std::function<void()> check;
  };
  const Fault faults[] = {
      {"Organization (F6) in the world game, cut by the screen's bottom", {"world.scn"}, OpenOrganization},
      {"Organization (F6) at Harrow Ridge, past the bottom and over the right button column", {"harrow_ridge.scn"},
       OpenOrganization},
      {"Unit Purchase, its bottom frame off the screen", {"salt_coast.scn"},
       [] {
         bool shown = false;
         OnModalShown([&shown](Form& window) {
           shown = window.Caption() == "Unit Purchase";
           ExpectWholeOnTheScreen(window);
         });
         PressButton(kPurchase);
         OnModalShown(nullptr);
         EXPECT_TRUE(shown);
       }},
      {"the unit info copy on the map under the window's text, not a title bar lower", {"salt_coast.scn"},
       [] {
         ShowTheRiflemensInfo();
         if (testing::Test::HasFatalFailure()) return;
         ASSERT_TRUE(Form1->Label9->Visible()) << "the copy on the map";
         const InfoCopyOnScreen read = ReadInfoCopyOnScreen();
         ASSERT_GT(read.letters, 200);
         EXPECT_GT(read.covered, read.letters * 9 / 10) << "the copy's letters under the window's";
       }},
      {"the unit info window's caption shrunk to \"Un...fo\" by minimise and maximise boxes: a fixed tool window has none",
       {"salt_coast.scn"},
       [] {
         ShowTheRiflemensInfo();
         if (testing::Test::HasFatalFailure()) return;
         WaitForWindowManager();
         EXPECT_FALSE(OffersMinimiseOrMaximise(*Form7));
       }},
      {"Review Forces over the main map window's right button column", {"salt_coast.scn"},
       [] {
         PressButton(kReview);
         ASSERT_TRUE(review.Loaded());
         WaitForWindowManager();  // where it stands once framed
         ExpectWholeOnTheScreen(*review);
         // Where the map picture is as wide as the window; on a narrower screen it must cover some buttons.
         const ScreenBox outer = OuterBox(*review);
         if (outer.right - outer.left <= Form1->Picture1->Width()) ExpectClearOfTheMapsCommands(*review);
         review.Unload();
       }},
      {"the labels under the map in the battle once its turn begins", {"salt_coast.scn"}, ExpectTheMapsLabelsApart},
      {"the labels under the map in the campaign", {"estrava_campaign1.scn", true}, ExpectTheMapsLabelsApart},
      {"the labels under the map in a reopened e-mail game", {"salt_coast.scn"},
       [] {
         ReopenAsAnEmailTurn();
         if (!testing::Test::HasFatalFailure()) ExpectTheMapsLabelsApart();
       }},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    {
      TempGameFolder folder;
      OpenFaultGame(fault.game, folder.Path());
      if (!HasFatalFailure()) fault.check();
      EndDemoGame();
      ForgetWorld();
    }
    if (HasFatalFailure()) return;
  }
}

// A hot-seat Velm Crossing, played as a person played it on an 800 x 600 desktop: the first side closes
// the deployment window with its close box (or Alt+F4), which the window manager turns into a close of
// the window. That is the side's "Finished": its units are placed, and the second side's deployment
// follows in the window; the second side's close ends the deployment. The map window closed the same
// way asks whether to quit: no keeps the game, yes leaves it for the start window.
TEST(HotSeatWindowsOnScreen, ClosingTheDeploymentAndTheMapWindowAsAPersonDoes) {
  TempGameFolder folder;
  OpenDemoBattle(folder.Path(), "velm_crossing.scn", false, [](Form& window) { HandEverySide(window, false); });
  ASSERT_TRUE(Form6.Loaded());
  ASSERT_EQ(current_side, 1);
  CloseByWindowManager(*Form6);
  ASSERT_TRUE(Form6.Loaded()) << "the second side deploys";
  EXPECT_TRUE(Form6->Visible());
  EXPECT_EQ(current_side, 2);
  EXPECT_EQ(deployment_pending, -1);
  ASSERT_GT(Form6->deploy_list(0), 0);
  for (int i = 1; i <= Form6->deploy_list(0); ++i) EXPECT_EQ(unit_table(Form6->deploy_list(i), UnitField::side), 2);
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::EnterTurn) > 0) continue;
    EXPECT_GE(unit_table(u, UnitField::status), -1) << "the first side's unit " << u << " is placed";
  }
  CloseByWindowManager(*Form6);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form6.Loaded());
  EXPECT_EQ(deployment_pending, 0);

  ScriptMsgBoxAnswers({vbNo, vbYes});
  CloseByWindowManager(*Form1);
  EXPECT_TRUE(Form1.Loaded()) << "no keeps the game";
  CloseByWindowManager(*Form1);
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(Form4.Loaded());
  std::vector<std::string> asked;
  for (const ShownBox& box : ShownBoxes()) asked.push_back(box.prompt);
  EXPECT_EQ(asked, std::vector<std::string>(2, "Do you want to Quit the game ?"));
  EndDemoGame();
}

// ---- The windows the game opens over the main map window ------------------------------------------

int WidthOf(const ScreenBox& box) { return box.right - box.left; }
int HeightOf(const ScreenBox& box) { return box.bottom - box.top; }

// The room the main map window leaves the windows the game opens: between its two button columns, below
// the rows of unit names along its top, down to the screen's bottom.
ScreenBox MapsRoom() {
  MainMapWindow& map = *Form1;
  int names_bottom = 0;
  for (const Label* label : {map.Label1, map.Label2, map.Label3, map.Label4})
    names_bottom = std::max(names_bottom, ControlBox(*label).bottom);
  return {ControlBox(*map.Label5[0]).right, names_bottom, ControlBox(*map.Label5[14]).left, ScreenHeight()};
}

// The arrows at the two ends of the map's scroll bars that show (a map the view holds whole along a way
// has no bar that way), each a square as thick as its bar.
std::vector<ScreenBox> MapsScrollArrows() {
  std::vector<ScreenBox> arrows;
  if (Form1->HScroll1->Visible()) {
    const ScreenBox across = ControlBox(*Form1->HScroll1);
    const int thick = HeightOf(across);
    arrows.push_back({across.left, across.top, across.left + thick, across.bottom});
    arrows.push_back({across.right - thick, across.top, across.right, across.bottom});
  }
  if (Form1->VScroll1->Visible()) {
    const ScreenBox down = ControlBox(*Form1->VScroll1);
    const int thick = WidthOf(down);
    arrows.push_back({down.left, down.top, down.right, down.top + thick});
    arrows.push_back({down.left, down.bottom - thick, down.right, down.bottom});
  }
  return arrows;
}

// The pixels of the main map window's buttons that a box covers.
long ButtonPixelsUnder(const ScreenBox& box) {
  long covered = 0;
  for (int k = 0; k < kCommandButtonCount; ++k) {
    if (!Form1->Label5[k]->Visible()) continue;
    const ScreenBox button = ControlBox(*Form1->Label5[k]);
    covered += static_cast<long>(std::max(0, std::min(box.right, button.right) - std::max(box.left, button.left))) *
               std::max(0, std::min(box.bottom, button.bottom) - std::max(box.top, button.top));
  }
  return covered;
}

// The fewest pixels of the buttons that a window of the size of `outer` covers anywhere on the screen
// where it reaches past the room `room` no further than its size forces it to (none in the room).
long FewestButtonPixelsUnder(const ScreenBox& outer, const ScreenBox& room) {
  const int width = WidthOf(outer), height = HeightOf(outer);
  const int wider = std::max(0, width - WidthOf(room)), higher = std::max(0, height - HeightOf(room));
  if (wider == 0 && higher == 0) return 0;
  long fewest = ButtonPixelsUnder(outer);
  for (int top = std::max(0, room.top - higher); top + height <= std::min(ScreenHeight(), room.bottom + higher); ++top)
    for (int left = std::max(0, room.left - wider); left + width <= std::min(ScreenWidth(), room.right + wider); ++left) {
      if (std::max(0, room.left - left) + std::max(0, left + width - room.right) > wider) continue;
      fewest = std::min(fewest, ButtonPixelsUnder({left, top, left + width, top + height}));
    }
  return fewest;
}

// A window the game opened over the main map window, framed as the desktop frames it, stands on the
// screen, in the room between the button columns and below the names wherever the room holds it, and
// else reaches past the room no further than its size forces it to: no further into the columns than it
// is wider than the room, no further over the names than it is higher, and there over no more of the
// buttons than it must. One left open beside the map (not modal) covers none of the buttons nor the map's
// scroll arrows, which stay usable while it is open; one its program puts where a person left it (not
// `placed_by_the_layer`) is judged by that alone.
void ExpectInTheMapsRoom(const std::string& what, const ScreenBox& outer, bool modal, bool placed_by_the_layer = true) {
  SCOPED_TRACE(what + ", framed " + Text(outer));
  const ScreenBox room = MapsRoom();
  EXPECT_TRUE(outer.left >= 0 && outer.top >= 0 && outer.right <= ScreenWidth() && outer.bottom <= ScreenHeight())
      << "past the screen's edge";
  const int wider = std::max(0, WidthOf(outer) - WidthOf(room)), higher = std::max(0, HeightOf(outer) - HeightOf(room));
  const int into_columns = std::max(0, room.left - outer.left) + std::max(0, outer.right - room.right);
  if (placed_by_the_layer) {
    EXPECT_LE(into_columns, wider) << "reaches into the button columns, the room " << Text(room);
    EXPECT_LE(std::max(0, room.top - outer.top), higher) << "stands over the names, the room " << Text(room);
    EXPECT_EQ(ButtonPixelsUnder(outer), FewestButtonPixelsUnder(outer, room)) << "over more of the buttons than it must";
  }
  if (modal) return;
  for (int k = 0; k < kCommandButtonCount; ++k)
    if (Meet(outer, ControlBox(*Form1->Label5[k]))) ADD_FAILURE() << "over button " << k;
  for (const ScreenBox& arrow : MapsScrollArrows())
    if (Meet(outer, arrow)) ADD_FAILURE() << "over the map's scroll arrow at " << Text(arrow);
}

// A window its program centres stands, wherever the room between the button columns holds it, with its
// middle in the room's middle, frame counted: the room as the main map window gives it, down to the
// bottom of that window's inside. (Uncentred, a window the layer places in the room stands at its top
// right, clear of every button and the names all the same.)
void ExpectCentredInTheMapsRoom(const std::string& what, const ScreenBox& outer) {
  SCOPED_TRACE(what + ", framed " + Text(outer));
  ScreenBox room = MapsRoom();
  const AreaOnScreen inside = InnerAreaOnScreen(*Form1);
  room.bottom = std::min(room.bottom, inside.top + inside.height);
  if (WidthOf(outer) > WidthOf(room) || HeightOf(outer) > HeightOf(room)) return;
  // Twice the middles, so that no half pixel is lost; a pixel either way for the room's odd size.
  EXPECT_NEAR(outer.left + outer.right, room.left + room.right, 2) << "not centred across the room " << Text(room);
  EXPECT_NEAR(outer.top + outer.bottom, room.top + room.bottom, 2) << "not centred down the room " << Text(room);
}

// Shows unit info, as the info button and the pointer over a unit do, for the unit of the open game
// whose description is the longest: the window at its tallest.
void ShowTheTallestUnitInfo() {
  int16_t tallest = 1;
  size_t most_lines = 0;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const std::string text = UnitInfoText(u);
    const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\r'));
    if (lines > most_lines) {
      most_lines = lines;
      tallest = u;
    }
  }
  PressButton(kInfo);
  Form1->ShowUnitInfoWindow(tallest);
}

// Opens Combat Results Info where a person left it when they last closed it: its corner on the middle of
// button k of the main map window's bar.
void OpenCombatResultsLeftOverButton(int k) {
  const ScreenBox button = ControlBox(*Form1->Label5[k]);
  results_window_left = static_cast<int16_t>((button.left + button.right) / 2 * kTwipsPerPixel);
  results_window_top = static_cast<int16_t>((button.top + button.bottom) / 2 * kTwipsPerPixel);
  Form21->Show(vbModeless);
}

// The window of a global handle once it is loaded, else null.
template <class W>
std::function<Form*()> WindowOf(FormHandle<W>& handle) {
  return [&handle]() -> Form* { return handle.Loaded() ? &*handle : nullptr; };
}

// Each window a player opens over a battle, measured against the main map window's button columns and
// the rows of unit names, on whatever screen the suite runs on: the windows the layer places, the ones
// the game places itself, and a message box of the platform (shown only on a desktop). A window left
// open beside the map shows its inside scrolling only where it is made larger than the room; one its
// program centres stands in the room's middle.
TEST(MapRoomWindowsOnScreen, EachWindowTheGameOpensStandsClearOfTheButtonColumnsAndTheNames) {
  struct Opened {
    const char* what;
    const char* scenario;
    std::function<void()> open;          // opens it as a player does, turn 1 begun (or in the deployment)
    std::function<Form*()> shown;  // a window left open: it, once open; null for one that waits
    bool placed_by_the_layer = true;  // false: its program puts it where a person left it
    bool demo_options = false;        // the game reads the demo folder's own options file
    // Made larger than the room the map window leaves on a screen under 1280 x 768: left open there, it
    // shows its inside scrolling. Every other window left open fits the room and never scrolls.
    bool larger_than_a_small_screens_room = false;
    bool centred = false;  // its program centres it: in the middle of the room wherever the room holds it
  };
  const Opened opened[] = {
      {"Strategic Map Display Options (F1)", "harrow_ridge.scn", [] { SendKey(*Form1->Picture1, vbKeyF1); },
       WindowOf(ZoomOpt)},
      {"Game Options (F2)", "harrow_ridge.scn", [] { SendKey(*Form1->Picture1, vbKeyF1 + 1); }, nullptr},
      {"Objective Screen (F4)", "harrow_ridge.scn", [] { SendKey(*Form1->Picture1, vbKeyF1 + 3); }, WindowOf(Form17),
       true, false, true},
      {"Help (?)", "harrow_ridge.scn", [] { PressButton(kHelp); }, WindowOf(Form19), true, false, true},
      {"Save Game (SAVE)", "harrow_ridge.scn", [] { PressButton(kSave); }, nullptr},
      {"the e-mail save box", "harrow_ridge.scn",
       [] {
         dialog_kind = 2;
         Form8->Show(vbModal);
         dialog_kind = 0;
       },
       nullptr},
      {"Combat Results Info", "harrow_ridge.scn", [] { Form21->Show(vbModeless); }, WindowOf(Form21)},
      {"Combat Results Info left over ?, the left column's first button", "harrow_ridge.scn",
       [] { OpenCombatResultsLeftOverButton(0); }, WindowOf(Form21), false},
      {"Combat Results Info left over DFND, the left column's last button", "harrow_ridge.scn",
       [] { OpenCombatResultsLeftOverButton(30); }, WindowOf(Form21), false},
      {"Combat Results Info left over END, the last of the right column's upper group", "harrow_ridge.scn",
       [] { OpenCombatResultsLeftOverButton(25); }, WindowOf(Form21), false},
      {"Combat Results Info left over ART, the right column's last button", "harrow_ridge.scn",
       [] { OpenCombatResultsLeftOverButton(37); }, WindowOf(Form21), false},
      {"Review Forces (REVW)", "harrow_ridge.scn", [] { PressButton(kReview); }, WindowOf(review), true, false, true},
      {"the deployment of the Crossing at Velm", "velm_crossing.scn", nullptr, WindowOf(Form6)},
      // The leader rule of the demo's options gives units commanders, whose names lengthen the rows.
      {"the deployment of the Crossing at Velm under the demo's own options", "velm_crossing.scn", nullptr,
       WindowOf(Form6), true, true},
      {"Unit Info at its tallest", "salt_coast.scn", ShowTheTallestUnitInfo, WindowOf(Form7)},
      {"Unit Purchase ($)", "harrow_ridge.scn", [] { PressButton(kPurchase); }, nullptr, true, false, false, true},
      {"Unit Purchase (P)", "salt_coast.scn", [] { SendKey(*Form1->Picture1, 'P'); }, nullptr, true, false, false, true},
      {"Upgrade (UPGR)", "salt_coast.scn", [] { PickUpTheTanks(); Form1->UpgradeUnit(); }, nullptr, true, false, false,
       true},
      {"Name Unit (NAME)", "salt_coast.scn", [] { PickUpTheTanks(); PressButton(kName); }, nullptr, true, false, false,
       true},
      {"the disband question (DISB)", "salt_coast.scn", [] { PickUpTheTanks(); PressButton(kDisband); }, nullptr},
      {"Casualties (LOSS)", "harrow_ridge.scn", [] { PressButton(kLosses); }, nullptr},
      {"Player Control (AI-O)", "harrow_ridge.scn", [] { PressButton(kAiOptions); }, nullptr},
      {"the exit question (EXIT)", "harrow_ridge.scn", [] { PressButton(kExit); }, nullptr},
      {"Strategic View (sMap)", "harrow_ridge.scn", [] { PressButton(kStrategicMap); }, WindowOf(Form18)},
      {"Organization (F6)", "harrow_ridge.scn", [] { SendKey(*Form1->Picture1, vbKeyF1 + 5); }, WindowOf(Form25)},
      {"the target message (ATTK)", "salt_coast.scn", [] { PickUpTheTanks(); PressButton(kAttack); }, WindowOf(Form12),
       true, false, false, true},
      {"the orders menu", "salt_coast.scn", [] { PickUpTheTanks(); ShowOrdersMenu(0); }, WindowOf(Form20)},
      {"the hangar deck (a carrier's Passengers)", "salt_coast.scn",
       [] {
         for (int16_t u = 1; u <= unit_count; ++u)
           if (unit_table(u, UnitField::clss) == 14 && unit_table(u, UnitField::side) == current_side) cur_unit = u;
         ClickControl(*Form1->Label6);
       },
       WindowOf(Form22)},
      {"the question whether to quit (Escape), a message box", "harrow_ridge.scn",
       [] {
         ScriptMsgBoxAnswers({vbNo});
         SendKey(*Form1->Picture1, vbKeyEscape);
       },
       nullptr},
  };
  for (const Opened& window : opened) {
    SCOPED_TRACE(window.what);
    TempGameFolder folder;
    if (window.demo_options) CopyDemoFiles(folder.Path(), {"opt_set.txt"});
    OpenDemoBattle(folder.Path(), window.scenario);
    ASSERT_TRUE(Form1.Loaded());
    if (window.open) CloseTheDeploymentAndStartTurnOne();
    bool measured = false;
    OnModalShown([&](Form& shown) {
      WaitForWindowManager();
      ExpectInTheMapsRoom(window.what, OuterBox(shown), true);
      if (window.centred) ExpectCentredInTheMapsRoom(window.what, OuterBox(shown));
      measured = true;
      shown.Unload();
    });
    OnMessageBoxShown([&](const MessageBoxOnScreen& box) {
      ExpectInTheMapsRoom(window.what, {box.left, box.top, box.left + box.width, box.top + box.height}, true);
      measured = true;
    });
    if (window.open) window.open();
    OnModalShown(nullptr);
    OnMessageBoxShown(nullptr);
    if (window.shown) {
      const Form* shown = window.shown();
      ASSERT_TRUE(shown && shown->Visible()) << "did not open";
      WaitForWindowManager();
      ExpectInTheMapsRoom(window.what, OuterBox(*shown), false, window.placed_by_the_layer);
      if (window.centred) ExpectCentredInTheMapsRoom(window.what, OuterBox(*shown));
      for (const CutText& fault : CutTextsOf(*shown)) {
        const bool scrolls = fault.kind == ShownFault::kScrollsInRoom || fault.kind == ShownFault::kScrolls;
        if (scrolls && !(window.larger_than_a_small_screens_room && EditorWindowsMayScroll()))
          ADD_FAILURE() << window.what << ": " << Describe(fault);
      }
      measured = true;
    }
    // A message box shows only on a desktop.
    EXPECT_TRUE(measured || !WindowManagerReports()) << "did not open";
    EndDemoGame();
  }
}

// With the unit info window open in front of the map and the person in it (its keys are the map's),
// each window a command of the main map window opens belongs to the main map window: none belongs to the
// unit info window, which would keep it in front of itself.
TEST(MapRoomWindowsOnScreen, WindowsTheMapsCommandsOpenWhileUnitInfoIsActiveBelongToTheMap) {
  struct Command {
    const char* what;
    std::function<void()> give;            // the command, given in the unit info window or on the map
    std::function<Form*()> opened;   // the window it opens
  };
  const Command commands[] = {
      {"Strategic Map Display Options (F1 in Unit Info)", [] { SendKey(*Form7, vbKeyF1); }, WindowOf(ZoomOpt)},
      {"Objective Screen (F4 in Unit Info)", [] { SendKey(*Form7, vbKeyF1 + 3); }, WindowOf(Form17)},
      {"Organization (F6 in Unit Info)", [] { SendKey(*Form7, vbKeyF1 + 5); }, WindowOf(Form25)},
      {"the strategic view (A in Unit Info)", [] { SendKey(*Form7, vbKeyA); }, WindowOf(Form18)},
      {"Review Forces (REVW)", [] { PressButton(kReview); }, WindowOf(review)},
      {"Help (?)", [] { PressButton(kHelp); }, WindowOf(Form19)},
  };
  TempGameFolder folder;
  OpenDemoBattle(folder.Path(), "salt_coast.scn");
  ASSERT_TRUE(Form1.Loaded());
  CloseTheDeploymentAndStartTurnOne();
  ShowTheRiflemensInfo();
  for (const Command& command : commands) {
    SCOPED_TRACE(command.what);
    ClickTitleBar(*Form7);
    command.give();
    Form* opened = command.opened();
    ASSERT_TRUE(opened && opened->Visible()) << "did not open";
    EXPECT_EQ(OwnerOf(*opened), &*Form1) << "belongs to " << (OwnerOf(*opened) ? OwnerOf(*opened)->Caption() : "none");
    ASSERT_TRUE(Form7.Loaded() && Form7->Visible()) << "the unit info window closed";
    opened->Unload();
  }
  EndDemoGame();
}

}  // namespace
