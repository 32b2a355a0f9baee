/*
 * Drives the start window as a player would, from the first load through picking and opening a
 * file to quitting, and checks the window, the globals and the other windows it leads to. The
 * fixture gives every test its own game folder with the demo reference files and two scenarios
 * that can be listed. The window handles and the game state are global, so a test that needs
 * another first start calls DeleteInterfaceBitmaps before showing the window. Modal windows are
 * answered by a callback, which has to be set with OnModalShown before the click that opens them.
 */
#include "game/data/start_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/computer/city_lists.h"
#include "game/computer/purchase_weights.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/dialogs/credits_window.h"
#include "game/dialogs/game_options_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/data/options_file.h"
#include "game/dialogs/player_control_window.h"
#include "platform/draw/colour.h"
#include "platform/draw/surface.h"
#include "platform/forms/application.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/sound/sound.h"
#include "platform/sound/wav.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Lines = std::vector<std::string>;

// An options file: the game's own key lines with the given value lines.
std::string OptionsFile(const Lines& values) {
  std::string text;
  // Keys are numbered from 1 and values from 0, so values[3] goes under the key line of option 4.
  for (size_t i = 0; i < values.size(); ++i)
    text += "\"" + OptionKeyLine(static_cast<int>(i) + 1) + "\"\r\n" + values[i] + "\r\n";
  return text;
}

// The values stand in file order and are changed by position: index 3 is AutoSave and index 11 the
// fuel percentage. Inserting a value earlier in the list would shift both.
Lines DefaultOptionValues() {
  return {"0", "2", "1", "0", "0", "1", "1", "2", "1", "0", "1", "50", "1",
          "1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "1", "0"};
}

class StartWindowTest : public testing::Test {
 protected:
  // The globals set here would otherwise carry over from the test before. The .scn files are
  // empty, which is enough for listing and picking; a test that opens a scenario copies the demo
  // battle files first. The two descriptions cover both layouts of the title, three lines for velm
  // and one line for harrow.
  void SetUp() override {
    ResetTestHooks();
    SetInstantWaits(true);
    SetSoundSilentForTests(true);
    DeleteInterfaceBitmaps();  // a new run: the first load reads the reference data and the options
    campaign_flag = 0;
    AutoSave = 0;
    CopyDemoReferenceFiles(folder_.Path());
    folder_.Write("scenario/velm.scn", "");
    folder_.Write("scenario/velm.txt",
                  "\"Crossing at Velm\"\r\n\"June 1947\"\r\n\"Battle\"\r\n\"Force the bridges.\"\r\n"
                  "\"Hold two of them.\"\r\n");
    folder_.Write("scenario/harrow.scn", "");
    folder_.Write("scenario/harrow.txt", "\"Harrow Ridge\",\"October 1947\",\"Battle\"\r\n");
  }
  void TearDown() override {
    ResetTestHooks();
    SetInstantWaits(false);
    // A game opened by a test leaves nothing for the next: its tables, counters and open files go.
    CloseAllFiles();
    EraseAllGameTables();
    unit_count = objective_count = airfield_count = side_count = 0;
  }

  // Shows the window, loading it if needed. The reference is good only until the window is
  // unloaded and deleted, so a test that does this calls Start again for a new one.
  StartWindow& Start() {
    Form4->Show();
    return *Form4;
  }
  static Lines ListedFiles() {
    Lines names;
    for (int i = 0; i < Form4->List1->ListCount(); ++i) names.push_back(Form4->List1->List(i));
    return names;
  }
  // Chooses the listed file `name` as a person clicks it.
  static void SelectFile(const std::string& name) {
    // The assertion catches a name that is not in the list, as start_list_file then keeps its old
    // value. A failed ASSERT leaves only this helper, so the calling test still runs on.
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == name) SelectListItem(*Form4->List1, i);
    ASSERT_EQ(start_list_file, name);
  }
  // The description lines shown, in order.
  static Lines ShownDescription() {
    // Only visible labels are gathered, so an empty result means that no line is shown, whatever
    // captions the hidden labels still hold.
    Lines lines;
    for (int i = 0; i <= 5; ++i)
      if (Form4->Label4[i]->Visible()) lines.push_back(Form4->Label4[i]->Caption());
    return lines;
  }

  TempGameFolder folder_;
};

// The start window's own Show, after its loading stopped on the fault, does not read the files again.
TEST_F(StartWindowTest, AMissingOrDamagedReferenceTableIsNamedAndNoGameCanBeOpened) {
  // The first pass deletes the class table, so the second copies the reference files afresh before
  // cutting the table to its first 40 bytes.
  for (const char* damage : {"missing", "short"}) {
    const std::string classes = folder_ / "data/classes.txt";
    if (std::string(damage) == "missing") {
      std::filesystem::remove(classes);
    } else {
      CopyDemoReferenceFiles(folder_.Path());
      WriteFileText(classes, FileText(classes).substr(0, 40));
    }
    // Without this the second pass would not count as a first start, and the damaged table would
    // not be read.
    DeleteInterfaceBitmaps();
    Form4->Show();
    ASSERT_FALSE(ShownBoxes().empty()) << damage;
    EXPECT_NE(ShownBoxes().back().prompt.find("classes.txt"), std::string::npos) << ShownBoxes().back().prompt;
    EXPECT_EQ(std::count_if(ShownBoxes().begin(), ShownBoxes().end(),
                            [](const ShownBox& box) { return box.prompt.find("classes.txt") != std::string::npos; }),
              1)
        << damage << ": one message, the files read once";
    EXPECT_FALSE(Form4.Loaded()) << damage << ": the start window closes, ending the program";
    EXPECT_EQ(RunApplication(), 1) << damage << ": the program ends at once, telling the system it failed";
    // Clears the recorded message boxes, so that the count of one in the next pass covers that
    // pass alone.
    ResetTestHooks();
  }
}

// A move mode file that labels the modes in its own words, one of them spelt otherwise than the demo's
// and the first calling the tracked mode "Wheeled", opens like any other: the labels are the windows'.
TEST_F(StartWindowTest, AMoveModeFileLabelledInItsOwnWordsStarts) {
  std::filesystem::copy(std::filesystem::path(DemoFolder()) / "flags", folder_ / "flags",
                        std::filesystem::copy_options::recursive);
  WriteFileText(folder_ / "data/movemode.txt",
                "Modes de deplacement\r\n10\r\n0,Wheeled,1\r\n1,Half Track,1\r\n2,Roues,1\r\n3,A pied,0\r\n"
                "4,Tracte,0\r\n5,Aerien,1\r\n6,Naval,1\r\n7,Tout terrain,1\r\n8,Montagne,0\r\n9,Rail,0\r\n");
  StartWindow& start = Start();
  // The streamed text is evaluated only when the expectation fails, so ShownBoxes()[0] is not
  // touched while the list is empty.
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes()[0].prompt;
  EXPECT_TRUE(Form4.Loaded());
  EXPECT_TRUE(start.Label5->Visible()) << "the battles can be listed";
  EXPECT_EQ(move_mode_names(0), "Wheeled");
  EXPECT_EQ(move_mode_names(3), "A pied");
}

// The game itself, started on a folder whose class table is damaged, names the file and ends with a
// status that tells a script or launcher it failed.
TEST_F(StartWindowTest, TheGameEndsWithAFailureStatusOnAFatalDataFault) {
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(DemoFolder()) / "dravex", folder_ / "dravex");
  // The table ends after its first line, with no class rows behind it.
  WriteFileText(folder_ / "data/classes.txt", "20\r\n");
  // The offscreen platform lets the program run without a display. A program that hangs is stopped
  // after 120 seconds, and timeout then returns 124, which the check for status 1 tells apart from
  // a proper failure. The program's output goes to a file that is shown when the test fails.
  const std::string command = "cd '" + folder_.Path() + "' && QT_QPA_PLATFORM=offscreen timeout 120 ./dravex >output.txt 2>&1";
  // std::system returns a wait status, not the exit code, so WIFEXITED has to hold before
  // WEXITSTATUS means anything.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << FileText(folder_ / "output.txt");
  EXPECT_EQ(WEXITSTATUS(status), 1) << FileText(folder_ / "output.txt");
}

TEST_F(StartWindowTest, FirstStartShowsTheCommandsAndListsTheBattles) {
  StartWindow& start = Start();
  EXPECT_EQ(start.Caption(), "Start");
  EXPECT_EQ(start.Label2->Caption(), "Dravex: v7");
  struct Command {
    Label* label;
    const char* caption;
  };
  // The first element names its type so that the compiler can deduce the list's element type; the
  // plain braces after it are then converted to Command.
  for (const Command& c : {Command{start.Label5, "Battles"}, {start.Label6, "Campaigns"}, {start.Label7, " Saved"},
                           {start.Label11, " Email Moves"}, {start.Label1, "Optional Rules"},
                           {start.Label12, "New Player-Help"}, {start.Label10, " Credits "}, {start.Label9, " Quit "}}) {
    EXPECT_EQ(c.label->Caption(), c.caption);
    EXPECT_TRUE(c.label->Visible()) << c.caption;
    EXPECT_EQ(c.label->ForeColor(), vbYellow) << c.caption;
  }
  // The list is sorted by name, although SetUp writes velm first.
  EXPECT_EQ(ListedFiles(), (Lines{"harrow.scn", "velm.scn"}));
  EXPECT_FALSE(start.Label8->Visible()) << "Open waits for a pick";
  EXPECT_FALSE(start.Label3->Visible());
  EXPECT_TRUE(ShownDescription().empty());
  EXPECT_EQ(unit_field_max, 65);
  EXPECT_EQ(column_step, 45);
}

TEST_F(StartWindowTest, ASingleScenarioIsChosenAtOnce) {
  // With harrow gone one file is left, and the window picks it without a click: the index is 0,
  // and Open and the description are already there.
  std::remove((folder_ / "scenario/harrow.scn").c_str());
  StartWindow& start = Start();
  EXPECT_EQ(start.List1->ListIndex(), 0);
  EXPECT_TRUE(start.Label8->Visible());
  EXPECT_EQ(start_list_file, "velm.scn");
  EXPECT_EQ(ShownDescription(), (Lines{"Crossing at Velm   June 1947   Battle", "Force the bridges.",
                                       "Hold two of them."}));
}

TEST_F(StartWindowTest, PickingAFileShowsItsDescriptionAndOpen) {
  StartWindow& start = Start();
  SelectListItem(*start.List1, 0);
  EXPECT_TRUE(start.Label8->Visible());
  EXPECT_EQ(start_list_file, "harrow.scn");
  EXPECT_EQ(scenario_title, "Harrow Ridge");
  EXPECT_EQ(ShownDescription(), (Lines{"Harrow Ridge   October 1947   Battle"}));
  SelectListItem(*start.List1, 1);
  // Three lines are the joined title and the two lines of text after it in velm.txt. The harrow
  // description has a title only, so the second pick also has to bring back lines that the first
  // had hidden.
  EXPECT_EQ(ShownDescription().size(), 3u);
  EXPECT_EQ(scenario_title, "Crossing at Velm");
  // An empty description shows no line at all; the file can still be opened.
  folder_.Write("scenario/harrow.txt", "");
  SelectListItem(*start.List1, 0);
  EXPECT_TRUE(ShownDescription().empty());
  EXPECT_TRUE(start.Label8->Visible());
}

TEST_F(StartWindowTest, EmptyListsSayWhyAndHideOpen) {
  struct Case {
    // A pointer to member, so that the table can be written before the window exists;
    // start.*c.command picks the label once it does.
    Label* StartWindow::*command;
    const char* message;
  };
  const Case cases[] = {{&StartWindow::Label6, "No Campaign files installed."},
                        {&StartWindow::Label7, "No saved games found."},
                        {&StartWindow::Label11, "No email files found."}};
  StartWindow& start = Start();
  for (const Case& c : cases) {
    // Goes back to the battles and picks one before each command, so that Open and a description
    // are showing and the empty list really has something to hide.
    Form4->Label5_Click();
    SelectListItem(*start.List1, 0);
    ASSERT_TRUE(start.Label8->Visible());
    ClickControl(*(start.*c.command));
    EXPECT_TRUE(ListedFiles().empty()) << c.message;
    EXPECT_TRUE(start.Label3->Visible()) << c.message;
    EXPECT_EQ(start.Label3->Caption(), c.message);
    EXPECT_FALSE(start.Label8->Visible()) << c.message;
    EXPECT_TRUE(ShownDescription().empty()) << c.message;
  }
  ClickControl(*start.Label5);
  EXPECT_EQ(start.Label3->Caption(), "") << "the battle list clears the message line";
}

TEST_F(StartWindowTest, SavedGamesAndEmailTurnsShowTheDescriptionsBesideThem) {
  folder_.Write("sav/alvora.sav", "");
  folder_.Write("sav/alvora.txt", "\"Alvora at turn 4\",\"Alvora\",\"turn 4\"\r\n");
  folder_.Write("sav/belmark.eml", "");
  folder_.Write("sav/belmark.txt", "\"Belmark to move\",\"Belmark\",\"turn 9\"\r\n");
  StartWindow& start = Start();
  ClickControl(*start.Label7);
  ASSERT_EQ(ListedFiles(), (Lines{"alvora.sav"}));
  SelectListItem(*start.List1, 0);
  EXPECT_EQ(ShownDescription(), (Lines{"Alvora at turn 4   Alvora   turn 4"}));
  ClickControl(*start.Label11);
  ASSERT_EQ(ListedFiles(), (Lines{"belmark.eml"}));
  SelectListItem(*start.List1, 0);
  EXPECT_EQ(ShownDescription(), (Lines{"Belmark to move   Belmark   turn 9"}));
}

// Only the command under the pointer is bold, also where the pointer passes from one command straight to
// the next or onto the help command, which is never bold itself; over the background none is.
TEST_F(StartWindowTest, OnlyTheCommandUnderThePointerIsBold) {
  StartWindow& start = Start();
  const std::vector<Label*> commands = {start.Label5, start.Label6, start.Label7, start.Label11, start.Label1,
                                        start.Label12, start.Label10, start.Label9};
  // Returns the captions of all bold commands, so that a comparison with a list of one name also
  // fails when a command left earlier has stayed bold.
  const auto bold = [&commands] {
    std::vector<std::string> names;
    for (const Label* label : commands)
      if (label->FontBold()) names.push_back(label->Caption());
    return names;
  };
  for (Label* under : commands) {
    MouseMoveOn(*under, 4, 4);
    const std::vector<std::string> expected =
        under == start.Label12 ? std::vector<std::string>{} : std::vector<std::string>{under->Caption()};
    EXPECT_EQ(bold(), expected) << "the pointer on " << under->Caption();
  }
  // Puts the pointer on Quit first, so that there is a bold command for the background to reset.
  MouseMoveOn(*start.Label9, 4, 4);
  MouseMoveOnForm(start, 700, 545);
  EXPECT_EQ(bold(), std::vector<std::string>{}) << "the pointer on the background";
}

TEST_F(StartWindowTest, TheBackgroundPictureFillsTheWindow) {
  struct Case {
    bool picture;
    int32_t colour;
  };
  // The case without a picture has to come first, because the second pass writes the picture into
  // the same folder and it stays there.
  for (const Case& c : {Case{false, vbBlack}, Case{true, RGB(40, 90, 160)}}) {
    if (c.picture) {
      std::filesystem::create_directories(std::filesystem::path(folder_.Path()) / "graphics");
      Surface picture(800, 600);
      picture.Clear(c.colour);
      ASSERT_TRUE(picture.SaveJpg(folder_ / "graphics/dravex.jpg"));
    }
    StartWindow& start = Start();
    const Screenshot shot = GrabScreen(start);
    const int32_t seen = shot.Pixel(700, 545);
    // JPEG is lossy, so each colour part may differ by up to 8 from the value that was saved.
    EXPECT_NEAR(RedOf(seen), RedOf(c.colour), 8);
    EXPECT_NEAR(GreenOf(seen), GreenOf(c.colour), 8);
    EXPECT_NEAR(BlueOf(seen), BlueOf(c.colour), 8);
    // The next pass needs a newly loaded window, since the picture did not exist when this one was
    // loaded.
    Unload(Form4);
    DeleteUnloadedForms();
  }
}

// A background picture cut short is named, and the window stays black rather than half-drawn.
TEST_F(StartWindowTest, ADamagedBackgroundPictureIsNamedAndLeavesTheWindowBlack) {
  std::filesystem::create_directories(std::filesystem::path(folder_.Path()) / "graphics");
  Surface picture(800, 600);
  picture.Clear(RGB(40, 90, 160));
  const std::string path = folder_ / "graphics/dravex.jpg";
  ASSERT_TRUE(picture.SaveJpg(path));
  // Keeps the first 600 bytes, so the file still exists and can be opened but its picture data
  // breaks off.
  WriteFileText(path, FileText(path).substr(0, 600));
  StartWindow& start = Start();
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes()[0].prompt, path + ": not a readable picture: it is cut short.");
  EXPECT_EQ(GrabScreen(start).Pixel(700, 545), vbBlack);
}

TEST_F(StartWindowTest, CreditsCloseOnAnyKeyOrClick) {
  struct Case {
    const char* how;
    std::function<void(Form&)> close;
  };
  const Case cases[] = {
      {"a modifier key alone", [](Form& f) { SendKey(f, vbKeyShift); }},
      {"a letter", [](Form& f) { SendKey(f, vbKeyA); }},
      {"a click on the background", [](Form& f) { ClickOnForm(f, vbRightButton, 5, 5); }},
      {"a click on the text", [](Form&) { ClickControl(*Form23->Label1); }},
  };
  StartWindow& start = Start();
  for (const Case& c : cases) {
    std::string caption, text;
    // The click on Credits does not return until the window has closed, so the callback copies the
    // caption and text while the window is up and only then closes it in the way under test.
    OnModalShown([&](Form& shown) {
      caption = shown.Caption();
      text = Form23->Label1->Caption();
      c.close(shown);
    });
    ClickControl(*start.Label10);
    EXPECT_EQ(caption, "Credits") << c.how;
    EXPECT_NE(text.find("Design and programming"), std::string::npos) << c.how;
    EXPECT_FALSE(Form23.Loaded()) << c.how;
  }
}

TEST_F(StartWindowTest, OptionalRulesOpenBesideItAndTheHelpOpensModally) {
  StartWindow& start = Start();
  // A file is picked first so that a description is showing, which opening the options then has to
  // clear.
  SelectListItem(*start.List1, 1);
  ASSERT_FALSE(ShownDescription().empty());
  std::vector<std::string> modal;
  // Starts at a value the window does not set, so a callback that did not run cannot pass for one
  // that saw kind 2.
  int16_t kind_when_shown = -1;
  OnModalShown([&](Form& shown) {
    modal.push_back(shown.Caption());
    // Has to be read while the window is up: dialog_kind is 0 again once the click returns.
    kind_when_shown = dialog_kind;
    shown.Unload();
  });

  ClickControl(*start.Label1);
  EXPECT_TRUE(modal.empty()) << "the game options window does not block the start window";
  EXPECT_TRUE(Form14.Loaded() && Form14->Visible());
  EXPECT_EQ(Form14->Caption(), "Game Options");
  EXPECT_TRUE(ShownDescription().empty());
  Unload(Form14);

  dialog_kind = 0;
  ClickControl(*start.Label12);
  EXPECT_EQ(modal, (std::vector<std::string>{"Help"}));
  EXPECT_EQ(kind_when_shown, 2) << "the objectives window opens in its help mode";
  EXPECT_EQ(dialog_kind, 0);
}

TEST_F(StartWindowTest, OptionsAreReadOnceAndKeepTheirAutoSave) {
  Lines values = DefaultOptionValues();
  values[3] = "1";    // AutoSave on
  values[11] = "70";  // fuel percentage
  folder_.Write("opt_set.txt", OptionsFile(values));
  Start();
  EXPECT_EQ(AutoSave, 1);
  EXPECT_EQ(Fuel_Percentage, 70);

  // The start window comes back for a second game of the run: the file is not read again, the player's
  // AutoSave stays, and the list waits for a kind of file to be chosen.
  Unload(Form4);
  DeleteUnloadedForms();
  // The file now says AutoSave 0 and fuel 50, so finding 1 and 70 after the second load shows that
  // it was not read again. DeleteInterfaceBitmaps is not called in between, because that would
  // make the load a first one.
  folder_.Write("opt_set.txt", OptionsFile(DefaultOptionValues()));
  StartWindow& again = Start();
  EXPECT_EQ(AutoSave, 1);
  EXPECT_EQ(Fuel_Percentage, 70);
  EXPECT_EQ(again.List1->ListCount(), 0);
  EXPECT_EQ(again.Label2->Caption(), "Dravex: v7");
}

TEST_F(StartWindowTest, EachLoadSetsTheGameKindAndPlaysTheChime) {
  std::filesystem::create_directories(std::filesystem::path(folder_.Path()) / "sounds");
  // The chime is 200 samples at 8000 a second, or 25 milliseconds of sound. It has to exist before
  // the window loads.
  ASSERT_TRUE(WriteWav(folder_ / "sounds/2072.wav", std::vector<int16_t>(200, 1000), 8000));
  struct Case {
    int16_t campaign_flag;
    uint8_t weather;
    int16_t prestige, scenario_type;
  };
  // Without an options file the defaults hold: weather 1 and production points; a scenario started
  // from this window forces the campaign's weather and prestige instead of marking a campaign map.
  for (const Case& c : {Case{-1, 2, 0, 0}, Case{0, 1, 1, 1}}) {
    // Makes each pass a first start, so that the rules are set anew and do not carry over from the
    // other case. With campaign_flag at -1 the load gives weather 2, prestige 0 and scenario type
    // 0; with 0 it gives 1, 1 and 1.
    DeleteInterfaceBitmaps();
    // Emptied before the load so that the size of 1 below counts this load's sound only.
    ClearSoundLog();
    campaign_flag = c.campaign_flag;
    scenario_type = 0;
    Start();
    EXPECT_EQ(Weather_Rules, c.weather) << c.campaign_flag;
    EXPECT_EQ(Prestige_Production, c.prestige) << c.campaign_flag;
    EXPECT_EQ(scenario_type, c.scenario_type) << c.campaign_flag;
    ASSERT_EQ(SoundLog().size(), 1u) << c.campaign_flag;
    EXPECT_EQ(SoundLog()[0].path, folder_ / "sounds/2072.wav");
    Unload(Form4);
    DeleteUnloadedForms();
  }
  // SetUp resets campaign_flag but does not assign scenario_type, so the value 1 from the last
  // case is put back here.
  campaign_flag = 0;
  scenario_type = 0;
}

TEST_F(StartWindowTest, ACampaignScenarioOpensFromTheCampaignFolder) {
  // Adds scenarios that can really be opened, including the one in the campaign folder.
  CopyDemoBattleFiles(folder_.Path());
  StartWindow& start = Start();
  ClickControl(*start.Label6);
  ASSERT_EQ(ListedFiles(), (Lines{"estrava_campaign1.scn"}));
  SelectListItem(*start.List1, 0);
  std::string shown, folder_when_shown;
  int16_t flag_when_shown = 0;
  // The globals are copied while the first window after Open is up, which shows that the folder
  // and the campaign flag are set before the player chooses anything. Unloading the window lets
  // the opening go on to the map and deployment windows.
  OnModalShown([&](Form& window) {
    shown = window.Caption();
    folder_when_shown = scenario_home_folder;
    flag_when_shown = campaign_flag;
    window.Unload();
  });
  ClickControl(*start.Label8);
  EXPECT_EQ(shown, "A I Options");
  EXPECT_EQ(folder_when_shown, "\\scenario\\dvqx\\");
  EXPECT_EQ(flag_when_shown, -1);
  EXPECT_GT(unit_count, 0) << "its order of battle loaded";
  EXPECT_FALSE(Form4.Loaded());
  EXPECT_TRUE(Form1.Loaded());
  EXPECT_TRUE(Form6.Loaded());
  EXPECT_EQ(campaign_flag, -1);
}

TEST_F(StartWindowTest, TheFirstSidePlayedByAPersonDeploysFirst) {
  CopyDemoBattleFiles(folder_.Path());
  // With every side the computer's nobody deploys (no side to move, no deployment window).
  struct Case {
    int16_t computer1, computer2, side_to_deploy;
  };
  // The side to deploy is the lowest one whose computer value is 0: with 1 and 0 it is side 2, and
  // with 0 and 0 side 1. When both are 1 it is 0.
  const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 1}, {1, 1, 0}};
  for (const Case& c : cases) {
    // Every case opens the same scenario as a new run, because the case before has left a game
    // open and closed the start window.
    DeleteInterfaceBitmaps();
    StartWindow& start = Start();
    SelectFile("salt_coast.scn");
    // The players are chosen in the player control window.
    OnModalShown([&](Form& window) {
      // Stands in for the player's choice. It has to happen before the window unloads, because the
      // side to deploy is worked out from these values afterwards.
      SideRecord.computer(1) = c.computer1;
      SideRecord.computer(2) = c.computer2;
      window.Unload();
    });
    ClickControl(*start.Label8);
    EXPECT_EQ(current_side, c.side_to_deploy);
    EXPECT_EQ(Form6.Loaded(), c.side_to_deploy != 0);
    EXPECT_EQ(deployment_pending, c.side_to_deploy != 0 ? -1 : 0);
    ResetTestHooks();
  }
}

TEST_F(StartWindowTest, AScenarioThatCannotBeReadLeavesTheStartWindowReadyForAnother) {
  CopyDemoBattleFiles(folder_.Path());
  // Only the order of battle is cut, to 500 bytes. The .scn file stays whole, so the scenario is
  // still listed and the fault appears when it is opened.
  folder_.Write("scenario/salt_coast.oob", FileText(folder_ / "scenario/salt_coast.oob").substr(0, 500));
  StartWindow& start = Start();
  SelectFile("salt_coast.scn");
  bool player_control_shown = false;
  OnModalShown([&](Form& window) {
    player_control_shown = true;
    window.Unload();
  });
  ClickControl(*start.Label8);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes().back().prompt.find("salt_coast.oob"), std::string::npos) << ShownBoxes().back().prompt;
  // The order of battle is read before the players are chosen, so a fault there ends the opening
  // before the player control window appears.
  EXPECT_FALSE(player_control_shown);
  EXPECT_TRUE(Form4.Loaded()) << "the start window stays";
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_EQ(campaign_flag, 0);

  // The next Open of a sound scenario leads on to the deployment, with the computer's side arrived.
  SelectFile("velm_crossing.scn");
  // The callback set above is still in place and closes the player control window this time, so
  // player_control_shown turns true only now.
  ClickControl(*start.Label8);
  EXPECT_TRUE(player_control_shown);
  EXPECT_FALSE(Form4.Loaded());
  EXPECT_TRUE(Form1.Loaded());
  EXPECT_TRUE(Form6.Loaded());
  EXPECT_EQ(unit_count, 19);
  // Units of side 2 due by turn 0 have arrived and have status 0; the rest stay at -2. A side 2
  // unit with EnterTurn 3 is still at -2, and so are all units of side 1, which has yet to deploy.
  for (int u = 1; u <= unit_count; ++u)
    EXPECT_EQ(unit_table(u, UnitField::status), unit_table(u, UnitField::side) == 2 && unit_table(u, UnitField::EnterTurn) <= 0 ? 0 : -2) << u;
  EXPECT_EQ(ground_stack(12, 9), 10) << "the 1st Grenadiers hold the Velm bridgehead";
}

TEST_F(StartWindowTest, TheWorldScenarioWithoutItsWorldFileStops) {
  folder_.Write("scenario/world.scn", "");
  StartWindow& start = Start();
  // Sorted by name the list is harrow, velm, world, so the new file has index 2.
  SelectListItem(*start.List1, 2);
  ASSERT_EQ(start_list_file, "world.scn");
  ClickControl(*start.Label8);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt, folder_ / "world/world.dat not found.");
  // A missing world file closes the start window, unlike an unreadable order of battle, after
  // which the player can pick another scenario.
  EXPECT_FALSE(Form4.Loaded());
  EXPECT_FALSE(Form2.Loaded());
}

TEST_F(StartWindowTest, QuitFreesTheTablesAndEndsTheProgram) {
  // Ending the program is for good, so it happens in a child process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block fills tables, lists and back buffers before clicking Quit, since a check for
  // emptiness would prove nothing about those that had not been created. The click returns, and
  // the child then reports through its exit code: 0 when the window is closed and everything
  // checked is empty, 1 when something is left.
  EXPECT_EXIT(
      {
        StartWindow& start = Start();
        unit_field_max = 65;
        unit_count = 2;
        CreateUnitTables();
        nation_count = 3;
        CreateNationsFileArrays();
        purchase_weights.Redim(nation_count, 20);
        own_objectives.Redim(4);
        SetViewSize(400, 300);
        SizeBackBuffers();
        ClickControl(*start.Label9);
        const bool freed = !Form4.Loaded() && unit_table.empty() && NationRecord.name.empty() &&
                           new_unit.empty() && purchase_weights.empty() && own_objectives.empty() &&
                           equipment_record.empty() && !InterfaceBitmapsLoaded() && !BackBuffersExist();
        std::exit(freed ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
