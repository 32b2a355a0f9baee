/*
 * Checks how the game options pass between opt_set.txt and their global variables. The file is 25
 * pairs of lines, a quoted key and then a value, and only the position of a pair decides which
 * option it sets. Most tests write a file, call ReadOptionsFile, and compare the globals, the list
 * of faults, or the text that OptionsFileText makes from the globals. The last ones go through
 * LoadOptions, which adds a repair and a message box. The fixture gives the options a marker value
 * first, so an option that was not touched can be told from one set to its default.
 */
#include "game/data/options_file.h"

#include <gtest/gtest.h>

#include "game/dialogs/load_options.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The options file as the game writes it for the defaults, with the options that have no default at 0.
const char* const kDefaultFile =
    "\"Show_unspotted 0=no 1=yes\"\r\n0\r\n"
    "\"Supply_Rules 0=none 1= standard, 2=advanced\"\r\n2\r\n"
    "\"Prestige_Production 0=old prestige 1=new production\"\r\n1\r\n"
    "\"AutoSave 0=off 1=on\"\r\n0\r\n"
    "\"Naval_Transport 0=standard 1=stay on map\"\r\n0\r\n"
    "\"Combat Overruns 0=no 1=yes\"\r\n1\r\n"
    "\"Weather Rules: 0=none 1=big map 2=QX standard\"\r\n1\r\n"
    "\"disband options 1=recover full 2=recover half with delay\"\r\n2\r\n"
    "\"aiWar 0=No 1=Yes (AI coutries declare war on each other)\"\r\n1\r\n"
    "\"naval and air rules 0=standard 1=optional\"\r\n0\r\n"
    "\"Naval Speed Multiplier e-file value x 1 - 5. Only if naval and air rules = 1 ! )\"\r\n1\r\n"
    "\"fuel percentage of production 50% default\"\r\n50\r\n"
    "\"Sound Effects 0=off 1=on\"\r\n1\r\n"
    "\"AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.\"\r\n1\r\n"
    "\"Leader command/control option 0=no 1=yes\"\r\n1\r\n"
    "\"allied equipment purchase 0=none 1=limited 2=full\"\r\n1\r\n"
    "\"partisans 0=no 1=yes ( Always 0 in scenario type 0 games )\"\r\n1\r\n"
    "\"Replacement Rule (0=standard 1=Incremental)\"\r\n0\r\n"
    "\"Combat system (0=standard 1=optional)\"\r\n0\r\n"
    "\"New Unit Placement hexes (0=standard 1=Origianl Home Nation Hexes)\"\r\n0\r\n"
    "\"Rail Movement Rule (0=Rail Points 1=Rail Units (stay on map))\"\r\n0\r\n"
    "\"New Unit Training / Exp penalty 0=No 1=Yes\"\r\n0\r\n"
    "\"Critical hit number\"\r\n0\r\n"
    "\"Lend Lease (Active Allies Fuel Exchange Option) 0=No 1=Yes\"\r\n1\r\n"
    "\"Research and Developement R/D 0=No 1=Yes\"\r\n0\r\n";

// An options file with the given 25 value lines under the game's own key lines.
std::string FileWithValues(const std::vector<std::string>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i)
    text += "\"" + OptionKeyLine(static_cast<int>(i) + 1) + "\"\r\n" + values[i] + "\r\n";
  return text;
}

// The values of kDefaultFile in file order, with option n at index n - 1. Options 18 to 25 include
// six that have no default; their 0 here is only a valid value to put in a file.
std::vector<std::string> DefaultValues() {
  return {"0", "2", "1", "0", "0", "1", "1", "2", "1", "0", "1", "50", "1",
          "1", "1", "1", "1", "0", "0", "0", "0", "0", "0", "1", "0"};
}

// The options have three types: three are bytes, 21 are 16-bit integers and AI_Setting is a float.
// The bytes and the float cannot join the list of int16_t pointers and are set apart. A new option
// has to be added here too, or it would carry its value from one test into the next.
void SetEveryOptionTo(int16_t value) {
  Show_unspotted = Naval_Transport = Weather_Rules = static_cast<uint8_t>(value);
  for (int16_t* option : {&Supply_Rules, &Prestige_Production, &AutoSave, &Combat_Overruns,
                          &Disband_Option, &aiWar, &Naval_Air_Rules, &Naval_Speed_Multiplier,
                          &Fuel_Percentage, &Sound_Effects, &Leader_Command_Control,
                          &Allied_Equipment_Purchase, &Partisans, &Replacement_Rule, &Combat_System,
                          &New_Unit_Placement, &Rail_Movement_Rule, &New_Unit_Training,
                          &Critical_Hit_Number, &Lend_Lease, &RD_Opt})
    *option = value;
  AI_Setting = value;
}

class OptionsFileTest : public testing::Test {
 protected:
  // No option has 7 as its default, so a 7 found after a read means that the reader left the
  // option alone.
  void SetUp() override { SetEveryOptionTo(7); }
  void TearDown() override { SetEveryOptionTo(0); }
  TempGameFolder folder_;
};

TEST_F(OptionsFileTest, MissingFileGivesTheDefaultsAndCreatesNoFile) {
  // A missing file is no fault: file_found alone tells of it, and the fault list stays empty.
  const OptionsReadResult result = ReadOptionsFile();
  EXPECT_FALSE(result.file_found);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_FALSE(folder_.Exists("opt_set.txt"));
  // The options without a default keep what they held.
  EXPECT_EQ(Combat_System, 7);
  EXPECT_EQ(New_Unit_Placement, 7);
  EXPECT_EQ(Rail_Movement_Rule, 7);
  EXPECT_EQ(New_Unit_Training, 7);
  EXPECT_EQ(Critical_Hit_Number, 7);
  EXPECT_EQ(RD_Opt, 7);
  // The reader left these six at 7, while kDefaultFile has them at 0. Setting them by hand lets
  // the comparison of the whole text prove the defaults of the other nineteen.
  Combat_System = New_Unit_Placement = Rail_Movement_Rule = New_Unit_Training = 0;
  Critical_Hit_Number = RD_Opt = 0;
  EXPECT_EQ(OptionsFileText(), kDefaultFile);
}

TEST_F(OptionsFileTest, CompleteFileIsReadByPositionWhateverItsKeyLinesSay) {
  std::string text;
  const std::vector<std::string> values = {"1", "1", "0", "1", "1", "0", "2", "1", "0", "1", "3", "75", "0",
                                           "1.5", "0", "2", "0", "1", "1", "1", "1", "1", "4", "0", "1"};
  // The keys are replaced by text that names no option, so a reader that looked options up by key
  // would find none of them.
  for (size_t i = 0; i < values.size(); ++i) text += "\"edited key " + std::to_string(i) + "\"\r\n" + values[i] + "\r\n";
  folder_.Write("opt_set.txt", text);
  const OptionsReadResult result = ReadOptionsFile();
  EXPECT_TRUE(result.file_found);
  EXPECT_TRUE(result.faults.empty());
  EXPECT_EQ(Show_unspotted, 1);
  EXPECT_EQ(Supply_Rules, 1);
  EXPECT_EQ(Prestige_Production, 0);
  EXPECT_EQ(AutoSave, 1);
  EXPECT_EQ(Weather_Rules, 2);
  EXPECT_EQ(Disband_Option, 1);
  EXPECT_EQ(Naval_Speed_Multiplier, 3);
  EXPECT_EQ(Fuel_Percentage, 75);
  EXPECT_EQ(Sound_Effects, 0);
  // The computer's factor is the one option that keeps its fraction; the integer options are
  // rounded.
  EXPECT_FLOAT_EQ(AI_Setting, 1.5f);
  EXPECT_EQ(Allied_Equipment_Purchase, 2);
  EXPECT_EQ(Critical_Hit_Number, 4);
  EXPECT_EQ(Lend_Lease, 0);
  EXPECT_EQ(RD_Opt, 1);
}

TEST_F(OptionsFileTest, ValuesAreRoundedAndKeptInTheirRange) {
  struct Case {
    int option;
    std::string value;
    int16_t* global;
    int16_t expected;
  };
  // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 4.5 gives 4. Some options are
  // quietly pulled to the nearest end of their range, as 5 becomes 1 and -2 becomes 0 for
  // Lend_Lease. Others take a value above their listed choices as it stands, like the 2 for
  // Prestige_Production. None of these counts as a fault.
  const Case cases[] = {
      {12, "2.5", &Fuel_Percentage, 2},    {12, "3.5", &Fuel_Percentage, 4},
      {11, "4.5", &Naval_Speed_Multiplier, 4}, {12, "+1E2", &Fuel_Percentage, 100},
      {23, "-3", &Critical_Hit_Number, 0}, {24, "5", &Lend_Lease, 1},
      {24, "-2", &Lend_Lease, 0},          {3, "2", &Prestige_Production, 2},
      {19, "2", &Combat_System, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> values = DefaultValues();
    values[c.option - 1] = c.value;
    folder_.Write("opt_set.txt", FileWithValues(values));
    const OptionsReadResult result = ReadOptionsFile();
    EXPECT_TRUE(result.faults.empty()) << c.value;
    EXPECT_EQ(*c.global, c.expected) << "option " << c.option << " = " << c.value;
  }
}

TEST_F(OptionsFileTest, DamagedValuesKeepTheDefaultAndAreReportedWithTheFileAndLine) {
  struct Case {
    const char* what;
    int option;
    std::string value;
    // A piece of the expected message, at times only the place and at times the reason as well.
    // The line number is twice the option number.
    std::string place;
  };
  // The range is tested after rounding: 5.5 becomes 6 and is refused as a multiplier, though the
  // message quotes the 5.5 of the file. 9e999 is too large even for a double, while 1e39 fits a
  // double but not the float that holds the factor.
  const Case cases[] = {
      {"text where a number belongs", 2, "standard", "line 4 (Supply_Rules)"},
      {"an empty value", 13, "", "line 26 (Sound_Effects)"},
      {"a disbanding choice that would divide by 0", 8, "0", "line 16 (Disband_Option)"},
      {"a byte option past 255", 7, "300", "line 14 (Weather_Rules)"},
      {"a byte option below 0", 1, "-1", "line 2 (Show_unspotted)"},
      {"an integer past 16 bits", 12, "40000", "line 24 (Fuel_Percentage)"},
      {"text for the computer's factor", 14, "double", "line 28 (AI_Setting)"},
      {"a number with text after it", 2, "2x", "line 4 (Supply_Rules) is \"2x\" where a number belongs"},
      {"a number that overflows", 12, "9e999", "line 24 (Fuel_Percentage) is 9e999, a number out of range"},
      {"a factor too large for its type", 14, "1e39", "line 28 (AI_Setting) is 1e39, a number out of range"},
      {"a rule number that no rule has", 2, "3", "line 4 (Supply_Rules) is 3 where 0, 1 or 2 belongs"},
      {"a yes/no option at 2", 17, "2", "line 34 (Partisans) is 2 where 0 or 1 belongs"},
      {"a multiplier of 0", 11, "0", "line 22 (Naval_Speed_Multiplier) is 0 where 1 to 5 belongs"},
      {"a multiplier that rounds past 5", 11, "5.5", "is 5.5 where 1 to 5 belongs"},
      {"a negative percentage", 12, "-5", "line 24 (Fuel_Percentage) is -5 where 0 to 32767 belongs"},
      {"a negative computer factor", 14, "-1", "line 28 (AI_Setting) is -1 where 0 or more belongs"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case read, so that a value left over from it cannot pass for one
    // read now.
    SetEveryOptionTo(7);
    std::vector<std::string> values = DefaultValues();
    values[4] = "1";  // Naval_Transport read from the file, unlike its default
    values[c.option - 1] = c.value;
    folder_.Write("opt_set.txt", FileWithValues(values));
    const OptionsReadResult result = ReadOptionsFile();
    // Exactly one fault: a damaged value neither stops the reading nor spoils the options after
    // it.
    ASSERT_EQ(result.faults.size(), 1u) << c.what;
    EXPECT_NE(result.faults[0].find(folder_.Path()), std::string::npos) << result.faults[0];
    EXPECT_NE(result.faults[0].find(c.place), std::string::npos) << result.faults[0];
    // The damaged option has its default, the others what the file says.
    const std::string text = OptionsFileText();
    // Puts the default in the damaged place to build the expected text. This works because every
    // option damaged above has a default; one without would keep its 7 instead.
    values[c.option - 1] = DefaultValues()[c.option - 1];
    EXPECT_EQ(text, FileWithValues(values)) << c.what;
  }
}

TEST_F(OptionsFileTest, ShortFileKeepsWhatWasReadAndDefaultsTheRest) {
  std::vector<std::string> values = DefaultValues();
  values[0] = "1";
  values[3] = "1";
  std::string text = FileWithValues(values);
  // Cuts the text just before the key of option 6, leaving five whole pairs. The values at 1 for
  // options 1 and 4 differ from their defaults, so they show that the part before the cut was
  // kept.
  text.resize(text.find("\"Combat Overruns"));  // five options and nothing more
  folder_.Write("opt_set.txt", text);
  const OptionsReadResult result = ReadOptionsFile();
  // The whole missing tail gives one fault, which names the first option not found, and not one
  // fault for each.
  ASSERT_EQ(result.faults.size(), 1u);
  EXPECT_NE(result.faults[0].find("option 6 (Combat_Overruns)"), std::string::npos) << result.faults[0];
  EXPECT_EQ(Show_unspotted, 1);
  EXPECT_EQ(AutoSave, 1);
  EXPECT_EQ(Combat_Overruns, 1);
  EXPECT_EQ(Fuel_Percentage, 50);
  EXPECT_FLOAT_EQ(AI_Setting, 1);
  EXPECT_EQ(Combat_System, 7) << "an option without a default keeps its value";
}

TEST_F(OptionsFileTest, WriteAndReadBackGiveTheSameValuesAndBytes) {
  // 1 is a valid value for all the options, and with the changes below none is left at 0. The
  // reset to 0 before reading back therefore exposes any option that fails to return.
  SetEveryOptionTo(1);
  Supply_Rules = 2;
  // Above 100 but inside the accepted 0 to 32767. It also shows that thousands are written without
  // a separator.
  Fuel_Percentage = 5000;
  Weather_Rules = 2;
  Critical_Hit_Number = 12;
  AI_Setting = 1.5f;
  ASSERT_EQ(WriteOptionsFile(), "");
  const std::string written = folder_.Read("opt_set.txt");
  SetEveryOptionTo(0);
  ASSERT_TRUE(ReadOptionsFile().faults.empty());
  EXPECT_EQ(Supply_Rules, 2);
  EXPECT_EQ(Fuel_Percentage, 5000);
  EXPECT_EQ(Weather_Rules, 2);
  EXPECT_EQ(Critical_Hit_Number, 12);
  EXPECT_FLOAT_EQ(AI_Setting, 1.5f);
  EXPECT_EQ(OptionsFileText(), written);
  EXPECT_NE(written.find("\"AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.\"\r\n1.5\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("\r\n5000\r\n"), std::string::npos);
}

TEST(OptionRealText, ShortestFormWithoutALeadingZero) {
  struct Case {
    float value;
    const char* text;
  };
  // The zero before the point is dropped and a minus sign stays, so -0.25 gives -.25. At most
  // seven significant digits are expected: 3.14159274 becomes 3.141593, and 0.1f gives .1 without
  // the stray digits of its binary form.
  const Case cases[] = {{1, "1"}, {1.5f, "1.5"}, {0.5f, ".5"}, {-0.25f, "-.25"}, {2, "2"},
                        {0.1f, ".1"}, {1234567.f, "1234567"}, {3.14159274f, "3.141593"}};
  for (const Case& c : cases) EXPECT_EQ(OptionRealText(c.value), c.text) << c.value;
}

TEST_F(OptionsFileTest, LoadOptionsRepairsAZeroComputerFactorAndReportsDamage) {
  std::vector<std::string> values = DefaultValues();
  // ReadOptionsFile takes a factor of 0 as valid, since only negative ones are faults. LoadOptions
  // then turns it into 1 and writes the file again, which is why the file is compared as well as
  // the global.
  values[13] = "0";
  folder_.Write("opt_set.txt", FileWithValues(values));
  // Called once for both loads, so the boxes add up: none after the repair, then one after the
  // damaged file.
  ResetTestHooks();
  LoadOptions();
  EXPECT_FLOAT_EQ(AI_Setting, 1);
  EXPECT_EQ(folder_.Read("opt_set.txt"), FileWithValues(DefaultValues()));
  EXPECT_TRUE(ShownBoxes().empty()) << "a zero factor is repaired without a message";

  values[13] = "1";
  // Option 8 at 0 is real damage, unlike the zero factor, so this time the player gets a box and
  // the option falls back to 2.
  values[7] = "0";
  folder_.Write("opt_set.txt", FileWithValues(values));
  LoadOptions();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("Disband_Option"), std::string::npos);
  EXPECT_EQ(Disband_Option, 2);
}

// A file whose every value is damaged gives one box that still fits the screen, with its OK button.
TEST_F(OptionsFileTest, ManyFaultsShowAScreenfulAndSayHowManyMore) {
  folder_.Write("opt_set.txt", FileWithValues(std::vector<std::string>(kOptionCount, "a value the game cannot read")));
  ResetTestHooks();
  LoadOptions();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  const std::string& prompt = ShownBoxes()[0].prompt;
  // The height is measured in message box lines against what the screen can hold, so the test
  // follows the box's own layout and fixes no number of faults shown.
  EXPECT_LE(MessageBoxLinesOf(prompt), MessageBoxLinesOnScreen());
  // The faults are listed from the top of the file, and the closing line counts those left out.
  EXPECT_NE(prompt.find("line 2 (Show_unspotted)"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find(" more faults."), std::string::npos) << prompt;
}

}  // namespace
