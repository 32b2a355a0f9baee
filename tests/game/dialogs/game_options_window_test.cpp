/*
 * Checks the game options window, Form14, by opening it, simulating clicks, typing and pointer
 * moves, and reading what comes of them. The options are global variables, so a test sets them
 * before opening the window, acts on its labels and boxes, then compares the globals, the labels'
 * colours and the lines of opt_set.txt. The base fixture puts the globals back around each test
 * and gives the window a temporary game folder. A second fixture adds a small world of units, for
 * the naval choices that also change ships, pools and move rates during a game. Message boxes are
 * recorded by the test hooks and read through ShownBoxes().
 */
#include "game/dialogs/game_options_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "platform/draw/contrast.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/line_control.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "tests/support/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The value line of option n (1 to 25) in an options file's text.
std::string ValueLineOf(const std::string& file, int option) {
  std::istringstream lines(file);
  std::string line;
  for (int i = 1; i <= 2 * option && std::getline(lines, line); ++i) {
  }
  // getline splits at LF alone, so the CR of a CR LF line end is still on the text and would spoil
  // the comparison.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A choice as the window shows it: the current one yellow and bold, the others green and not bold.
bool ShownAsCurrent(const Label& label) { return label.ForeColor() == vbYellow && label.FontBold(); }
// Not the plain opposite of ShownAsCurrent: a label that is yellow but not bold fails both, so a
// half-updated highlight is caught.
bool ShownAsOther(const Label& label) { return label.ForeColor() == vbGreen && !label.FontBold(); }

// Replaces a box's text as a person does: everything selected, then the new text typed over it.
void Retype(TextBox& box, const std::string& text) {
  // The selection covers the whole text, so the first key replaces it. With empty text there is no
  // key to type, and Delete has to clear the selection instead. The window reacts to the texts in
  // between as well: "-2" passes through "-".
  box.SetFocus();
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
  if (text.empty()) SendKey(box, vbKeyDelete);
  else TypeText(box, text);
}

// The options are globals that outlive a test, so both SetUp and TearDown reset them. Tests then
// need not care which one ran before.
class GameOptionsWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    // Timed pauses return at once, so the save message has come and gone by the time a click on
    // the save label returns.
    SetInstantWaits(true);
    SetDefaultOptions();
    // These start at 0 so that the choices clicked later, which store 1 or 2, make a visible
    // change.
    Combat_System = New_Unit_Placement = Rail_Movement_Rule = New_Unit_Training = RD_Opt = 0;
    Critical_Hit_Number = 0;
    ai_experience_bonus = 0;
    unused_option = 0;
    // Type 0 disables several choices of the production, weather and computer wars rows, so the
    // tests that click those need another type.
    scenario_type = 1;
    // Turn 0 means no game is under way; changing the naval rules then leaves the ships' move
    // rates alone.
    turn = 0;
  }
  void TearDown() override {
    ResetTestHooks();
    SetInstantWaits(false);
    SetDefaultOptions();
    scenario_type = 0;
    // A static member, so it would carry the last window's value into the next test.
    GameOptionsWindow::weather_rules_at_open = 0;
  }
  // The reference is good until Form14 is unloaded. A test that unloads the window has to call
  // Open again and must not keep label pointers from before.
  GameOptionsWindow& Open() {
    Form14->Show();
    return *Form14;
  }
  // Constructed before SetUp and destroyed after TearDown, so the folder is there for as long as
  // the window may write to it.
  TempGameFolder folder_;
};

TEST_F(GameOptionsWindowTest, OpensShowingEachOptionsCurrentChoice) {
  Show_unspotted = 0;
  Weather_Rules = 2;   // a campaign's: no choice of the weather row stores it
  Supply_Rules = 2;    // the advanced rules: no choice of the supply row stores it either
  Naval_Air_Rules = 0;
  Naval_Speed_Multiplier = 0;
  Fuel_Percentage = 65;
  // 1.5 is exact in binary, so the box can be expected to show precisely "1.5".
  AI_Setting = 1.5f;
  ai_experience_bonus = 120;
  GameOptionsWindow& window = Open();
  EXPECT_EQ(window.Caption(), "Game Options");
  EXPECT_EQ(window.Label1[0]->Caption(), "Show Unspotted Units ?");
  EXPECT_TRUE(ShownAsCurrent(*window.Label1[1])) << "\" No \" of Show_unspotted 0";
  EXPECT_TRUE(ShownAsOther(*window.Label1[2]));
  // The weather row fades both choices; the supply row keeps the form's look until a click.
  EXPECT_TRUE(ShownAsOther(*window.Label16[0]));
  EXPECT_TRUE(ShownAsOther(*window.Label16[1]));
  EXPECT_TRUE(ShownAsCurrent(*window.Label5[0]));
  EXPECT_TRUE(ShownAsCurrent(*window.Label5[1]));
  // The computer's bonus row always shows its first choice as the current one.
  EXPECT_TRUE(ShownAsCurrent(*window.Label23[1]));
  EXPECT_TRUE(ShownAsOther(*window.Label23[2]));
  EXPECT_EQ(window.Text1->Text(), "65");
  EXPECT_EQ(window.Text3->Text(), "1.5");
  EXPECT_EQ(window.Text4->Text(), "120");
  EXPECT_EQ(Naval_Speed_Multiplier, 1) << "a multiplier of 0 is made 1";
  EXPECT_FALSE(window.Text2->Visible()) << "no speed box under the standard naval rules";
  EXPECT_FALSE(window.Label6->Visible());
  EXPECT_FALSE(window.Label30->Visible());
  EXPECT_EQ(window.Line1.Count(), 18);
  EXPECT_EQ(window.Line1[17]->X1(), 7);
  EXPECT_EQ(window.Line1[17]->X2(), 713);
  // The window remembers the weather rules it was opened with; saving depends on this to tell a
  // switch to the per-hex grid from an unchanged setting.
  EXPECT_EQ(GameOptionsWindow::weather_rules_at_open, 2);
}

TEST_F(GameOptionsWindowTest, EveryChoiceReachesItsOptionAndTheSavedFile) {
  GameOptionsWindow& w = Open();
  // The option is a function rather than a value, so that the same entry reads the global afresh
  // before and after the click.
  struct Case {
    const char* what;
    Label* choice;
    std::function<int()> option;
    int option_number;  // place in the options file, 0 for a value kept only in saved games
    int value;
  };
  const Case cases[] = {
      {"show unspotted yes", w.Label1[2], [] { return Show_unspotted; }, 1, 1},
      {"supply standard", w.Label5[1], [] { return Supply_Rules; }, 2, 1},
      {"production choice 1", w.Label8[1], [] { return Prestige_Production; }, 3, 0},
      {"autosave on", w.Label11[1], [] { return AutoSave; }, 4, 1},
      {"transports stay on map", w.Label14, [] { return Naval_Transport; }, 5, 1},
      {"no overruns", w.Label18[0], [] { return Combat_Overruns; }, 6, 0},
      {"no weather", w.Label16[0], [] { return Weather_Rules; }, 7, 0},
      {"disband full value", w.Label19[1], [] { return Disband_Option; }, 8, 1},
      {"no computer wars", w.Label21[1], [] { return aiWar; }, 9, 0},
      {"optional naval rules", w.Label22[2], [] { return Naval_Air_Rules; }, 10, 1},
      {"sound off", w.Label24[1], [] { return Sound_Effects; }, 13, 0},
      {"no leader control", w.Label7[1], [] { return Leader_Command_Control; }, 15, 0},
      {"full allied equipment", w.Label25[2], [] { return Allied_Equipment_Purchase; }, 16, 2},
      {"no partisans", w.Label31[1], [] { return Partisans; }, 17, 0},
      {"incremental replacements", w.Label9[2], [] { return Replacement_Rule; }, 18, 1},
      {"combat choice 3", w.Label10[3], [] { return Combat_System; }, 19, 2},
      {"placement no", w.Label28[2], [] { return New_Unit_Placement; }, 20, 1},
      {"rail no", w.Label29[2], [] { return Rail_Movement_Rule; }, 21, 1},
      {"training yes", w.Label32[2], [] { return New_Unit_Training; }, 22, 1},
      {"no lend lease", w.Label33[0], [] { return Lend_Lease; }, 24, 0},
      {"research yes", w.Label34[2], [] { return RD_Opt; }, 25, 1},
      {"spare switch yes", w.Label35[2], [] { return unused_option; }, 0, 1},
  };
  for (const Case& c : cases) {
    // Without this, a click that does nothing would pass whenever the option already held the
    // expected value.
    ASSERT_NE(c.option(), c.value) << c.what << ": the fixture must start elsewhere";
    ClickControl(*c.choice);
    EXPECT_EQ(c.option(), c.value) << c.what;
    EXPECT_TRUE(ShownAsCurrent(*c.choice)) << c.what;
  }
  // The fuel box takes text here because the supply row was set to 1 above; with supply rules 0 it
  // would be disabled.
  Retype(*w.Text1, "65");
  Retype(*w.Text3, "2.5");
  Retype(*w.Text4, "300");
  EXPECT_EQ(Fuel_Percentage, 65);
  // Exact comparison is fine for 2.5, which a float holds without rounding.
  EXPECT_EQ(AI_Setting, 2.5f);
  EXPECT_EQ(ai_experience_bonus, 300);
  EXPECT_FALSE(folder_.Exists("opt_set.txt")) << "a click changes the option, not the file";

  ClickControl(*w.Label27);
  // A failed write would have raised a message box, so an empty list means that the file was
  // written.
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_FALSE(w.Label30->Visible()) << "\"Settings Saved\" shows for a moment only";
  const std::string file = folder_.Read("opt_set.txt");
  for (const Case& c : cases)
    if (c.option_number > 0) {
      EXPECT_EQ(ValueLineOf(file, c.option_number), std::to_string(c.value)) << c.what;
    }
  EXPECT_EQ(ValueLineOf(file, 12), "65");
  EXPECT_EQ(ValueLineOf(file, 14), "2.5");
  EXPECT_EQ(ValueLineOf(file, 11), "1") << "the speed box only shows the multiplier";
}

TEST_F(GameOptionsWindowTest, TheHighlightFollowsTheClickAndTheChoicesStayInLine) {
  GameOptionsWindow& w = Open();
  // The default is 2, which neither choice of the row stores, so the click on either one is a real
  // change.
  ASSERT_EQ(Supply_Rules, 2);
  ClickControl(*w.Label5[0]);
  EXPECT_EQ(Supply_Rules, 0);
  EXPECT_TRUE(ShownAsCurrent(*w.Label5[0]));
  EXPECT_TRUE(ShownAsOther(*w.Label5[1]));
  EXPECT_FALSE(w.Text1->Enabled()) << "no fuel share without supply rules";
  EXPECT_FALSE(w.Label20->Enabled());
  ClickControl(*w.Label5[1]);
  EXPECT_TRUE(ShownAsOther(*w.Label5[0]));
  EXPECT_TRUE(ShownAsCurrent(*w.Label5[1]));
  EXPECT_TRUE(w.Text1->Enabled());

  // Bold text is wider: each later choice of a row starts one pixel right of the one before.
  for (Label* choice : {w.Label10[1], w.Label10[2], w.Label10[3]}) {
    // Each click moves the bold, and with it the extra width, to another label, so the whole row
    // is measured again after every one. A choice at 100 that is 40 wide puts the next at 141.
    ClickControl(*choice);
    EXPECT_EQ(w.Label10[2]->Left(), w.Label10[1]->Left() + w.Label10[1]->Width() + 1);
    EXPECT_EQ(w.Label10[3]->Left(), w.Label10[2]->Left() + w.Label10[2]->Width() + 1);
  }
  EXPECT_EQ(w.Label11[1]->Left(), w.Label11[0]->Left() + w.Label11[0]->Width() + 1);
  EXPECT_EQ(w.Label14->Left(), w.Label13->Left() + w.Label13->Width() + 1);
}

// The visible controls of the window, lines aside, that stand over one another, as "Label1(0)/Label1(1)".
std::vector<std::string> OverlappingControls(const Form& window) {
  std::vector<const Control*> shown;
  // Hidden controls are skipped, so a box that appears only under some rule must be made visible
  // before the check covers it.
  for (const Control* control : window.Controls())
    if (control->Visible() && dynamic_cast<const LineControl*>(control) == nullptr) shown.push_back(control);
  // A negative index marks a control that is not part of an array; its name is given without
  // brackets.
  auto name = [](const Control& c) { return c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : ""); };
  std::vector<std::string> found;
  // Starting j after i looks at each pair once and never compares a control with itself.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Control &a = *shown[i], &b = *shown[j];
      // The comparisons are strict, so touching edges do not count: a control at 10 with width 20
      // ends at 30, and one starting at 30 is clear of it.
      if (a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
          b.Top() < a.Top() + a.Height())
        found.push_back(name(a) + "/" + name(b));
    }
  return found;
}

// Every title, choice and box stands clear of the others, whichever choices are chosen (bold text is
// wider), the naval speed box shown: a title ran under its first choice, a box over the label before it.
TEST_F(GameOptionsWindowTest, NoControlStandsOverAnother) {
  GameOptionsWindow& w = Open();
  EXPECT_EQ(OverlappingControls(w), std::vector<std::string>{});
  // Brings up the naval speed box and its label, which are hidden under the standard rules and
  // would otherwise be left out of the second check.
  ClickControl(*w.Label22[2]);
  ASSERT_TRUE(w.Text2->Visible());
  const std::vector<Label*> choices = {w.Label1[2],  w.Label11[1], w.Label5[1],  w.Label8[3],  w.Label14,   w.Label7[2],
                                       w.Label16[1], w.Label31[2], w.Label32[2], w.Label18[1], w.Label34[2], w.Label35[2],
                                       w.Label19[2], w.Label21[2], w.Label24[2], w.Label25[2], w.Label33[1], w.Label9[2],
                                       w.Label10[3], w.Label28[2], w.Label29[2]};
  // The rows keep their highlights independently, so after the loop the bold widths of all these
  // choices are in force together.
  for (Label* choice : choices) ClickControl(*choice);
  EXPECT_EQ(OverlappingControls(w), std::vector<std::string>{});
  // The titles keep their places where nothing stands in their way.
  EXPECT_EQ(w.Label1[0]->Left(), 40);
  EXPECT_EQ(w.Label23[1]->Left(), 120);
}

// The titles of the unnamed rules, olive on the window's dark green picture, read at 3:1 wherever they
// stand on it, over its grid lines too.
TEST_F(GameOptionsWindowTest, TheUnusedTitlesReadOnThePicture) {
  // Has to come before Open, so that the picture is already in the game folder when the window is
  // shown.
  CopyDemoFiles(folder_.Path(), {"graphics/720x520.gif"});
  Surface picture;
  ASSERT_TRUE(picture.Load(folder_.Path() + "/graphics/720x520.gif"));
  GameOptionsWindow& w = Open();
  // Counted so that the test cannot pass by finding no titles, for instance after their captions
  // change.
  int titles = 0;
  for (const Control* control : w.Controls()) {
    const auto* title = dynamic_cast<const Label*>(control);
    if (title == nullptr || !title->Visible() || !title->Enabled() || (title->Caption() != "Unused" && title->Caption() != "unused"))
      continue;
    ++titles;
    // 21:1, black on white, is the top of the contrast scale, so the first pixel measured can only
    // lower it. The minimum over the title's rectangle is kept, and a single bright grid line
    // behind the text is enough to fail.
    double least = 21;
    for (int y = title->Top(); y < title->Top() + title->Height(); ++y)
      for (int x = title->Left(); x < title->Left() + title->Width(); ++x)
        least = std::min(least, ContrastRatio(title->ForeColor(), picture.GetPixel(x, y)));
    EXPECT_GE(least, 3.0) << title->Name() << "(" << title->Index() << ")";
  }
  EXPECT_GT(titles, 10);
}

TEST_F(GameOptionsWindowTest, TheOptionalNavalRulesShowTheSpeedMultiplier) {
  // Differs from the usual 1, so a "3" in the box must have come from the variable.
  Naval_Speed_Multiplier = 3;
  GameOptionsWindow& w = Open();
  ASSERT_FALSE(w.Text2->Visible());
  ClickControl(*w.Label22[2]);
  EXPECT_TRUE(w.Text2->Visible());
  EXPECT_TRUE(w.Label6->Visible());
  EXPECT_EQ(w.Text2->Text(), "3");
  Retype(*w.Text2, "5");
  EXPECT_EQ(Naval_Speed_Multiplier, 3) << "the box only shows the multiplier";
  ClickControl(*w.Label22[1]);
  EXPECT_FALSE(w.Text2->Visible());
}

TEST_F(GameOptionsWindowTest, ABattleOffersOnlyTheChoicesItHas) {
  scenario_type = 0;
  // Production 2 and weather 0 are what the choices still open to a battle store, so a refused
  // click that got through would show up as another value.
  Prestige_Production = 2;
  Weather_Rules = 0;
  GameOptionsWindow& w = Open();
  for (Label* refused : {w.Label8[1], w.Label8[2], w.Label16[1], w.Label21[1], w.Label21[2]}) {
    EXPECT_FALSE(refused->Enabled()) << refused->Name() << "(" << refused->Index() << ")";
    // The click is sent even though the label is disabled: being greyed is not enough, the option
    // must stay as it was.
    ClickControl(*refused);
  }
  EXPECT_EQ(Prestige_Production, 2);
  EXPECT_EQ(Weather_Rules, 0);
  EXPECT_EQ(aiWar, 1);
  ClickControl(*w.Label8[3]);
  EXPECT_EQ(Prestige_Production, 2);
  EXPECT_TRUE(w.Label16[0]->Enabled());
}

TEST_F(GameOptionsWindowTest, TwoTextsSwitchTheDisplayOfUnitsNotSpotted) {
  GameOptionsWindow& w = Open();
  // Label2 and Label3 lie outside the row of choices, yet they set the same option and must move
  // the highlight in that row too.
  ClickControl(*w.Label2);
  EXPECT_EQ(Show_unspotted, 1);
  EXPECT_TRUE(ShownAsCurrent(*w.Label1[2]));
  ClickControl(*w.Label3);
  EXPECT_EQ(Show_unspotted, 0);
  ClickControl(*w.Label1[0]);
  EXPECT_EQ(Show_unspotted, 0) << "a row's title changes nothing";
}

TEST_F(GameOptionsWindowTest, TheBoxesTakeTheirNumbers) {
  GameOptionsWindow& w = Open();
  // Typed key by key, so the box holds "-" before it holds "-5"; the share is corrected without a
  // message.
  Retype(*w.Text1, "-5");
  EXPECT_EQ(Fuel_Percentage, 1) << "a negative fuel share becomes 1";
  Retype(*w.Text1, "40");
  EXPECT_EQ(Fuel_Percentage, 40);
  Retype(*w.Text3, "");
  EXPECT_EQ(AI_Setting, 0.0f) << "an empty box gives 0";
  // Half to even takes 12.5 down to 12, where rounding half up would give 13.
  Retype(*w.Text4, "12.5");
  EXPECT_EQ(ai_experience_bonus, 12) << "rounded half to even";
  // None of the entries so far raised a message, so the single box counted below belongs to "-2".
  EXPECT_TRUE(ShownBoxes().empty());
  // A negative computer's factor is refused, as the options file and the saved games refuse it: the box
  // keeps what it took last ("-", read as 0).
  Retype(*w.Text3, "-2");
  EXPECT_EQ(AI_Setting, 0.0f);
  EXPECT_EQ(w.Text3->Text(), "-");
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("\"-2\" cannot be taken: the factor is never below 0."), std::string::npos)
      << ShownBoxes()[0].prompt;
}

// The limit is that of a signed 16-bit number, 32767: 4000 fits, and one more zero makes 40000,
// which does not.
TEST_F(GameOptionsWindowTest, ANumberBeyondSixteenBitsIsRefusedBeforeItIsStored) {
  GameOptionsWindow& w = Open();
  struct Case {
    TextBox* box;
    std::function<int()> value;
  };
  for (const Case& c : {Case{w.Text1, [] { return Fuel_Percentage; }},
                        Case{w.Text4, [] { return static_cast<int>(ai_experience_bonus); }}}) {
    Retype(*c.box, "4000");
    ASSERT_EQ(c.value(), 4000);
    // The list of boxes keeps growing over both passes of the loop, so only the increase is
    // compared.
    const size_t boxes = ShownBoxes().size();
    // One more digit: 40000 cut to 16 bits would be -25536.
    TypeText(*c.box, "0");
    ASSERT_EQ(ShownBoxes().size(), boxes + 1) << c.box->Name();
    EXPECT_NE(ShownBoxes().back().prompt.find("40000"), std::string::npos) << ShownBoxes().back().prompt;
    EXPECT_EQ(c.value(), 4000) << c.box->Name();
    EXPECT_EQ(c.box->Text(), "4000") << "the box shows the value in force";
    // Set in one go and too large even for 32 bits, so the range has to be checked before the
    // number is narrowed to any integer type.
    c.box->SetText("99999999999");
    EXPECT_EQ(c.value(), 4000) << c.box->Name();
  }
}

TEST_F(GameOptionsWindowTest, SettingsSavedIsShownOnlyWhenTheFileWasWritten) {
  // A file cannot be opened for writing where a folder has its name, which makes the save fail on
  // demand.
  std::filesystem::create_directories(folder_ / "opt_set.txt");  // a folder where the file belongs
  GameOptionsWindow& w = Open();
  ClickControl(*w.Label1[2]);
  ClickControl(*w.Label27);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("opt_set.txt"), std::string::npos) << ShownBoxes()[0].prompt;
  EXPECT_FALSE(w.Label30->Visible());
  EXPECT_EQ(Show_unspotted, 1) << "the option stays in force";
  EXPECT_FALSE(w.SaveSettings());
}

TEST_F(GameOptionsWindowTest, TheSaveLabelIsBoldUnderThePointer) {
  GameOptionsWindow& w = Open();
  MouseMoveOn(*w.Label27, 2, 2);
  EXPECT_TRUE(w.Label27->FontBold());
  // The pointer has to move onto the bare form, away from the label, for the bold to go.
  MouseMoveOnForm(w, 700, 20);
  EXPECT_FALSE(w.Label27->FontBold());
}

TEST_F(GameOptionsWindowTest, SavingRebuildsTheWeatherGridOnlyWhenSwitchedToIt) {
  // A rebuild needs three things at once: the rules are now 1, they were something else when the
  // window opened, and a map is loaded. Each of the cases without a rebuild lacks at least one of
  // them.
  struct Case {
    const char* what;
    uint8_t at_open;
    int choice;  // -1: no click
    bool map_loaded, rebuilt;
  };
  const Case cases[] = {
      {"unchanged per-hex weather", 1, -1, true, false},
      {"switched to no weather", 1, 0, true, false},
      {"switched to the per-hex grid", 2, 1, true, true},
      {"switched with no map loaded yet", 0, 1, false, false},
  };
  for (const Case& c : cases) {
    map_max_x = 5;
    map_max_y = 4;
    // An erased terrain map stands for no map loaded; it is allocated again only in the cases that
    // want one.
    terrain_map.Erase();
    if (c.map_loaded) terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
    weather_map.Redim(1, 1);
    weather_map(1, 1) = 77;  // a grid the save must leave alone unless it rebuilds it
    Weather_Rules = c.at_open;
    GameOptionsWindow& w = Open();
    // The number serves both as the label's index and as the value it stores: Label16[0] gives 0,
    // Label16[1] gives 1.
    if (c.choice >= 0) ClickControl(*w.Label16[c.choice]);
    ClickControl(*w.Label27);
    // Unloading makes the next pass open a new window, which records that case's weather rules as
    // its starting point.
    Unload(Form14);
    EXPECT_TRUE(folder_.Exists("opt_set.txt")) << c.what;
    if (c.rebuilt) {
      // The old grid was 1 by 1, so the bounds 5 and 4 show that it was sized to the map, and the
      // 0 below that the mark was cleared.
      EXPECT_EQ(weather_map.Upper(1), 5) << c.what;
      EXPECT_EQ(weather_map.Upper(2), 4) << c.what;
      EXPECT_EQ(weather_map(1, 1), 0) << c.what;
    } else {
      EXPECT_EQ(weather_map(1, 1), 77) << c.what;
    }
  }
  // Switching to the grid and closing without saving leaves the grid alone.
  terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
  // The mark 77 is still there from the last case, which rebuilt nothing. With a map loaded and
  // the rules switched from 0 to 1, a save would now rebuild the grid.
  Weather_Rules = 0;
  ClickControl(*Open().Label16[1]);
  Unload(Form14);
  EXPECT_EQ(weather_map(1, 1), 77);
  // The fixture's TearDown does not touch these two grids, so the test empties them itself.
  terrain_map.Erase();
  weather_map.Erase();
}

// A game under way with transport ships of two sides: nation 1 on side 1, nation 2 on side 2.
class NavalTransportChange : public GameOptionsWindowTest {
 protected:
  void SetUp() override {
    // Must run first: it sets turn to 0, which would undo the game under way set up here.
    GameOptionsWindowTest::SetUp();
    turn = 3;
    // Units are numbered from 1 in list order. The second number is the strength, 0 for the sunk
    // ship 5, and a last number of 17 marks the transport ships 1, 2, 4 and 5.
    MakeSmallWorld(6, 6,
                   {{0, 5, 1, 1, 17}, {0, 5, 1, 1, 17}, {0, 8, 1, 1, 0}, {0, 5, 2, 2, 17}, {0, 0, 2, 2, 17},
                    {0, 5, 2, 2, 1}});
    NationRecord.side(2) = 2;
    // Ship 1 carries the infantry of unit 3; ship 2 and ship 4 are empty; ship 5 was sunk.
    PlaceUnitInHex(1, 1, 1);
    // A unit placed later goes to the front of its hex's chain, so this hex reads 2, 1.
    PlaceUnitInHex(1, 1, 2);
    PlaceUnitInHex(4, 4, 4);
    PlaceUnitInHex(4, 4, 6);
    unit_table(1, UnitField::trans1) = 3;
    // Deliberately not the true counts, so a recount from the map can be told from pools left
    // untouched.
    SideRecord.naval_transport_owned(1) = 7;
    SideRecord.naval_transport_used(1) = 5;
  }
  void TearDown() override {
    EraseAllGameTables();
    unit_count = side_count = 0;
    GameOptionsWindowTest::TearDown();
  }
  // Opens the window, clicks a choice and closes the window.
  void ChangeInWindow(const std::function<Label*(GameOptionsWindow&)>& choice) {
    // The choice is passed as a function because the window's labels can be looked up only once it
    // is open.
    ClickControl(*choice(Open()));
    Unload(Form14);
  }
};

TEST_F(NavalTransportChange, BackToTheSidesPoolsEmptyShipsLeaveTheMapAndEachShipCountsOnce) {
  Naval_Transport = 1;
  ChangeInWindow([](GameOptionsWindow& w) { return w.Label13; });
  EXPECT_EQ(Naval_Transport, 0);
  EXPECT_EQ(unit_table(1, UnitField::strength), 5) << "a loaded ship stays";
  EXPECT_EQ(ChainFrom(ground_stack(1, 1)), (std::vector<int>{1}));
  EXPECT_EQ(unit_table(2, UnitField::strength), 0) << "an empty ship joins its side's pool";
  // Unit 6 is not a transport ship, so it stays in the hex when ship 4 is taken out of the chain.
  EXPECT_EQ(ChainFrom(ground_stack(4, 4)), (std::vector<int>{6}));
  EXPECT_EQ(unit_table(4, UnitField::strength), 0);
  struct Count {
    int side, owned, used;
  };
  // Side 1 has the loaded ship 1 and the empty ship 2: two owned, one used, in place of the 7 and
  // 5 set before. Side 2 has only ship 4, since the sunk ship 5 does not count.
  for (const Count& c : {Count{1, 2, 1}, Count{2, 1, 0}}) {
    EXPECT_EQ(SideRecord.naval_transport_owned(c.side), c.owned) << "side " << c.side;
    EXPECT_EQ(SideRecord.naval_transport_used(c.side), c.used) << "side " << c.side;
  }
}

TEST_F(NavalTransportChange, ShipsThatStayOnTheMapLeaveNoPools) {
  Naval_Transport = 0;
  ChangeInWindow([](GameOptionsWindow& w) { return w.Label14; });
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 0);
  EXPECT_EQ(SideRecord.naval_transport_used(1), 0);
  EXPECT_EQ(ChainFrom(ground_stack(1, 1)), (std::vector<int>{2, 1})) << "the ships stay where they are";
  // Opened and closed without a change, the window leaves the pools alone.
  SideRecord.naval_transport_owned(1) = 4;
  // The ships already stay on the map at this point, so a close that acted without comparing old
  // and new rules would clear the 4.
  Open();
  Unload(Form14);
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 4);
}

TEST_F(NavalTransportChange, NewNavalRulesDuringAGameGiveTheShipsTheirMoveRatesAgain) {
  unit_table(2, UnitField::move_mode) = 6;
  unit_table(2, UnitField::side) = 1;
  // The rate ship 2 should get back, kept for side 1 and unit type 17; it differs from the 3 the
  // ship starts with.
  SideRecord.naval_transport_record(1, 17) = 12;
  struct Case {
    int16_t turn;
    int expected_rate;
  };
  for (const Case& c : {Case{0, 3}, Case{3, 12}}) {
    // Both passes begin from rate 3 and the standard rules, so the turn alone decides the outcome:
    // at turn 0 the rate stays 3, at turn 3 it becomes 12.
    turn = c.turn;
    unit_table(2, UnitField::move_rate) = 3;
    Naval_Air_Rules = 0;
    ChangeInWindow([](GameOptionsWindow& w) { return w.Label22[2]; });
    EXPECT_EQ(Naval_Air_Rules, 1);
    EXPECT_EQ(unit_table(2, UnitField::move_rate), c.expected_rate) << "turn " << c.turn;
  }
}

}  // namespace
