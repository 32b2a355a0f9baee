/*
 * Runs the loaders of the reference tables on copies of the demo files, whole or altered, and
 * checks the values stored and the faults told. The start-up loaders return a fault as text and an
 * empty text on success, while the weapon table and the list colours tell theirs in a message box.
 * A test copies the files into a temporary program folder, edits one or two, loads, and reads the
 * global tables. Most tests use a fixture that frees those tables afterwards. To show that a
 * refused file changes nothing, last_class_index is first set to 99, which a successful load would
 * replace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/purchase_weights.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/fire/battle_markers.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The files LoadStartupReferenceTables reads. Two of them may be missing, flags.xy and
// bigicons.txt, which have defaults.
const std::initializer_list<std::string> kStartupFiles = {
    "data/classes.txt", "data/terrain.txt", "data/movecost.txt", "data/movemode.txt", "data/bigicons.txt",
    "data/months.txt",  "data/cmbtmod.txt", "data/rd.csv",       "data/sa.csv",       "data/AP_TK.csv",
    "weather.txt",      "flags.xy"};

// Changes only the first match. Where nothing matches, the text comes back whole, so a damage that
// no longer fits the demo file shows up as a fault that was expected and not told.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Keeps the first `lines` lines with their line breaks, or the whole text when it has fewer. For
// "a\nb\nc\n" and 2, the breaks are found at 1 and 3, and "a\nb\n" is returned. `lines` must be at
// least 1.
std::string CutAfter(const std::string& text, size_t lines) {
  size_t at = 0;
  // The test for npos stops the loop once the text runs out; npos + 1 wraps to 0, and the search
  // would begin again at the top.
  for (size_t i = 0; i < lines && at != std::string::npos; ++i) at = text.find('\n', at + 1);
  return at == std::string::npos ? text : text.substr(0, at + 1);
}

// The tables a test reads go with it, so that the next test starts without them.
class ReferenceFiles : public testing::Test {
 protected:
  // Runs even when an ASSERT ends the test early, so a failed test does not hand its tables on.
  void TearDown() override {
    FreeReferenceTables();
    ClearGameState();
  }
};
using WeaponsTable = ReferenceFiles;

}  // namespace

TEST_F(ReferenceFiles, DemoTablesFillTheirTables) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), kStartupFiles);
  ResetTestHooks();
  ASSERT_EQ(LoadStartupReferenceTables(), "");
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(last_class_index, 20);
  // The class that fires comes first and the target's class second; 255 stands for a target it
  // cannot fire at.
  EXPECT_EQ(class_ranges(14, 8), 2) << "a carrier's guns reach fighters at range 2";
  EXPECT_EQ(class_ranges(0, 8), 255) << "infantry cannot fire at fighters";
  // Upper gives the highest index, not the count: 19 means terrains 0 to 19.
  EXPECT_EQ(terrain_names.Upper(), 19);
  EXPECT_EQ(terrain_names(19), "Slope");
  EXPECT_EQ(terrain_values(9, 1), 6);
  EXPECT_EQ(terrain_los(3), 255);
  EXPECT_EQ(move_costs.Upper(2), 9);
  // The indices are terrain, move mode and state of the ground (0 dry, 1 mud); a cost of 255 bars
  // the hex.
  EXPECT_EQ(move_costs(0, 2, 0), 255) << "wheels cannot enter the sea";
  EXPECT_EQ(move_costs(1, 3, 0), 1);
  EXPECT_EQ(move_costs(1, 2, 1), 4) << "mud slows wheels on clear ground";
  EXPECT_EQ(move_mode_names(0), "Tracked") << "the modes numbered as the rules number them";
  EXPECT_EQ(move_mode_names(2), "Wheeled");
  EXPECT_EQ(move_mode_names(5), "Air");
  EXPECT_EQ(move_mode_uses_fuel(3), 0);
  EXPECT_EQ(move_mode_uses_fuel(2), 1);
  EXPECT_EQ(flag_offset_x, 19);
  EXPECT_EQ(flag_offset_y, 31);
  EXPECT_EQ(stack_slot_width, 64);
  EXPECT_EQ(stack_slot_height, 54);
  EXPECT_EQ(month_names(0), "");
  EXPECT_EQ(month_names(12), "December");
  EXPECT_EQ(weather_state_names(23), "Winter Snow");
  EXPECT_EQ(weather_transitions(0, 2, 1), 3);
  // The table spans the terrains by the classes, so its bounds are those of terrain_names and
  // last_class_index checked above.
  EXPECT_EQ(terrain_class_mods.Upper(1), 19);
  EXPECT_EQ(terrain_class_mods.Upper(2), 20);
  EXPECT_EQ(research_table(0, 0), 0);
  EXPECT_EQ(research_table(0, 1), 25);
  EXPECT_EQ(research_table(20, 14), 0);
  EXPECT_EQ(sa_table(10, 0), 6) << "the best roll of the strongest fire";
  EXPECT_EQ(sa_table(0, 5), 30) << "row by row, a column an item";
  EXPECT_EQ(sa_table(10, 14), 30);
  EXPECT_EQ(ap_tk_table(2, 0), 6);
}

TEST_F(ReferenceFiles, MissingOptionalFilesGiveTheirDefaults) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), kStartupFiles);
  std::filesystem::remove(folder / "flags.xy");
  std::filesystem::remove(folder / "data/bigicons.txt");
  ASSERT_EQ(LoadStartupReferenceTables(), "");
  // The demo's own files give 19, 31, 64 and 54, so these four values can only be the defaults.
  EXPECT_EQ(flag_offset_x, 20);
  EXPECT_EQ(flag_offset_y, 30);
  EXPECT_EQ(stack_slot_width, 60);
  EXPECT_EQ(stack_slot_height, 50);
}

// A damaged file is reported with its name and the place of the fault, and changes no table.
TEST_F(ReferenceFiles, DamagedFilesNameTheFileAndThePlace) {
  // `damage` gets the whole text of the demo file and returns what the file will hold; `fault` is
  // a part of the message expected.
  struct Case {
    const char* file;
    std::function<std::string(const std::string&)> damage;
    const char* fault;
  };
  // Items are numbered through the whole file, across line ends. In movemode.txt the title is item
  // 1, the count item 2, and each mode takes three, so the flag of mode m is item 3m + 5: item 8
  // for mode 1. One number in flags.xy leaves item 2 missing.
  const Case cases[] = {
      {"data/classes.txt", [](const std::string& t) { return CutAfter(t, 4); }, "classes.txt: ends before item"},
      {"data/classes.txt", [](const std::string& t) { return Replace(t, "Tank,0,0", "Tank,0,300"); },
       "classes.txt: item 27: a range is 300, outside 0 to 255"},
      {"data/classes.txt", [](const std::string& t) { return Replace(t, "20,Class", "300,Class"); },
       "the highest class is 300"},
      {"data/terrain.txt", [](const std::string& t) { return Replace(t, "Clear,0,2", "Clear,x,2"); },
       "terrain.txt: item 13 is \"x\" where a number belongs"},
      {"data/movecost.txt", [](const std::string& t) { return CutAfter(t, 30); }, "movecost.txt: ends before item"},
      {"data/months.txt", [](const std::string& t) { return CutAfter(t, 11); }, "months.txt: ends before item 12"},
      {"weather.txt", [](const std::string& t) { return Replace(t, "Spring Clear,0,1", "Spring Clear,0,24"); },
       "weather.txt: item 5: a next weather state is 24, outside 0 to 23"},
      {"data/sa.csv", [](const std::string& t) { return CutAfter(t, 15); }, "sa.csv: ends before item"},
      {"data/AP_TK.csv", [](const std::string& t) { return Replace(t, "2,2,1", "2,two,1"); },
       "AP_TK.csv: item 2 is \"two\""},
      {"data/rd.csv", [](const std::string&) { return std::string(); }, "rd.csv: ends before item 1"},
      {"data/movemode.txt", [](const std::string& t) { return Replace(t, "1,Half-Track,1", "1,Half-Track,256"); },
       "movemode.txt: item 8: the uses-fuel flag of mode 1 is 256, outside 0 to 1"},
      {"data/cmbtmod.txt", [](const std::string& t) { return CutAfter(t, 5); }, "cmbtmod.txt: ends before item"},
      {"data/bigicons.txt", [](const std::string& t) { return CutAfter(t, 2); }, "bigicons.txt: ends before item 3"},
      {"flags.xy", [](const std::string&) { return std::string("19\r\n"); }, "flags.xy: ends before item 2"},
  };
  for (const Case& c : cases) {
    TempGameFolder folder;
    CopyDemoFiles(folder.Path(), kStartupFiles);
    // The undamaged files must load first; otherwise a fault in the copies could pass for the one
    // the case makes.
    ASSERT_EQ(LoadStartupReferenceTables(), "");
    WriteFileText(folder / c.file, c.damage(FileText(folder / c.file)));
    // A good load sets 20. That 99 survives even when classes.txt is sound and another file is
    // damaged shows that no class table is stored until the rest has been read.
    last_class_index = 99;
    const std::string message = LoadStartupReferenceTables();
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.file << ": " << message;
    EXPECT_EQ(last_class_index, 99) << c.file << ": a damaged file changes no table";
  }
}

TEST_F(ReferenceFiles, MoveCostBlockWithoutItsHeaderIsReportedAndReadOn) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), kStartupFiles);
  const std::string path = folder / "data/movecost.txt";
  const std::string demo = FileText(path);
  // Takes the "*" from the first `blocks` headers and leaves their labels, so the number of items
  // stays the same and the rows do not slip. Once a star is erased, the search from the same line
  // break no longer matches there and moves on to the next header.
  const auto without_stars = [&demo](int blocks) {
    std::string text = demo;
    size_t at = text.find("\n*");
    for (int b = 0; b < blocks && at != std::string::npos; ++b, at = text.find("\n*", at)) text.erase(at + 1, 1);
    return text;
  };
  // Headers without their "*": one message however many, naming the place of the first, and counting
  // them only when there are several; reading goes on with the blocks.
  const std::string first = "item 3 (\"Tracked\") should begin the block of move mode 0 with \"*\".";
  // One, several and all of the ten blocks: the count is told only from two on, and the place
  // named is the first header's each time.
  const struct {
    int headless;
    std::string message;  // after "Error with Movecost.txt file. <path>: "
  } cases[] = {
      {1, first},
      {2, "2 of its 10 blocks of costs lack their \"*\" header; the first: " + first},
      {10, "10 of its 10 blocks of costs lack their \"*\" header; the first: " + first},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headless);
    // The text is made from the demo file again each time, so no case builds on the one before.
    WriteFileText(path, without_stars(c.headless));
    ResetTestHooks();
    ScriptMsgBoxAnswers({});
    EXPECT_EQ(LoadStartupReferenceTables(), "");
    // One box even with ten headers lacking their star, and the load still returns an empty text,
    // as this fault does not stop it.
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].prompt, "Error with Movecost.txt file. " + path + ": " + c.message);
    EXPECT_EQ(move_costs(1, 2, 1), 4) << "the blocks were read";
  }
  // A header missing altogether: the rows slip by one item and the read stops where a label meets a
  // cost; the header's own message comes first, saying where the fault began.
  WriteFileText(path, Replace(demo, "*Tracked\r\n", ""));
  ResetTestHooks();
  const std::string message = LoadStartupReferenceTables();
  // rfind from position 0 asks whether the message begins with this text.
  EXPECT_EQ(message.rfind("Error with Movecost.txt file.", 0), 0u) << message;
  EXPECT_NE(message.find("move mode 0"), std::string::npos) << message;
  EXPECT_NE(message.find("is \"Clear\" where a number belongs"), std::string::npos) << message;
  // When the load fails, the words about the header go into the returned message, not into a box
  // of their own.
  EXPECT_TRUE(ShownBoxes().empty()) << "the fault is told once, by the start-up's message";
}

// Move mode files whose modes would mean nothing to the rules are refused, naming the file and the value:
// a mode file listing another number of modes than the costs, a pair of files agreeing on fewer modes
// than the rules move units of (0 to 9: a unit of a mode without costs could enter no hex), a uses-fuel
// flag other than 0 or 1. No table changes. A mode's name is a label: spelt otherwise, in another
// language or naming another mode, it opens and the windows show it. Modes beyond the game's list,
// labelled freely, are taken when both files list them.
TEST_F(ReferenceFiles, MoveModesThatMeanNothingAreRefusedByNameAndLabelsAreTakenAsTheyRead) {
  using Change = std::function<std::string(const std::string&)>;
  const Change same = [](const std::string& t) { return t; };
  // Three lines are the title, the count and mode 0, so the file stays consistent in itself with a
  // count of 1.
  const Change one_mode = [](const std::string& t) { return CutAfter(Replace(t, "\r\n10\r\n", "\r\n1\r\n"), 3); };
  // The costs cut before the block headed `header`, the count `count`.
  const auto costs_before = [](const char* header, const char* count) {
    // Captures by copy because the returned lambda outlives this call; header and count point to
    // string literals, which last as long as the program.
    return [=](const std::string& t) {
      const std::string counted = Replace(t, "\r\n10\r\n", std::string("\r\n") + count + "\r\n");
      return counted.substr(0, counted.find(header));
    };
  };
  // The title, the count and nine modes make 11 lines; the mode dropped is 9, rail.
  const Change nine_modes = [](const std::string& t) { return CutAfter(Replace(t, "\r\n10\r\n", "\r\n9\r\n"), 11); };
  const Change eleven_modes = [](const std::string& t) {
    return Replace(t, "\r\n10\r\n", "\r\n11\r\n") + "10,Hover,1\r\n";
  };
  const Change relabelled = [](const std::string& t) {
    return Replace(Replace(Replace(t, "1,Half-Track,", "1,Half Track,"), "3,Leg,", "3,A pied,"), "9,Rail,", "9,Schiene,");
  };
  // COSTS in a fault stands for the path of the cost file, which is known only once the case has
  // its folder, and is filled in where the message is compared. A list of labels may stop early;
  // only the modes it lists are checked.
  const struct {
    const char* what;
    Change modes, costs;
    std::string fault;             // empty: taken
    std::vector<std::string> labels;  // when taken: the labels of modes 0, 1, ... as the windows show them
  } cases[] = {
      {"one mode named, ten costed", one_mode, same,
       "movemode.txt: lists 1 move mode, while COSTS holds the costs of 10; the two files list the same modes", {}},
      {"eleven modes named, ten costed", eleven_modes, same, "movemode.txt: lists 11 move modes, while COSTS", {}},
      {"one mode both ways", one_mode, costs_before("*Half-Track", "1"),
       "movemode.txt and COSTS hold 1 move mode, while the game's rules move units of 10 modes, 0 to 9.", {}},
      {"nine modes both ways: no rail", nine_modes, costs_before("*Rail", "9"),
       "movemode.txt and COSTS hold 9 move modes, while the game's rules move units of 10 modes, 0 to 9.", {}},
      {"a uses-fuel flag of 255", [](const std::string& t) { return Replace(t, "3,Leg,0", "3,Leg,255"); }, same,
       "movemode.txt: item 14: the uses-fuel flag of mode 3 is 255, outside 0 to 1", {}},
      {"the demo's own", same, same, "", {"Tracked", "Half-Track", "Wheeled", "Leg"}},
      {"spelt otherwise and in other languages", relabelled, same, "",
       {"Tracked", "Half Track", "Wheeled", "A pied", "Towed", "Air", "Naval", "All-Terrain", "Mountain", "Schiene"}},
      {"mode 0 labelled wheeled, mode 2 tracked",
       [](const std::string& t) {
         // Swaps the two labels by way of "@". Replace changes the first match only, so turning
         // "Tracked" straight into "Wheeled" would make mode 0 the first match of the second step
         // and turn it back.
         return Replace(Replace(Replace(t, "Tracked", "@"), "Wheeled", "Tracked"), "@", "Wheeled");
       },
       same, "", {"Wheeled", "Half-Track", "Tracked"}},
      {"eleven modes both ways", eleven_modes,
       [](const std::string& t) {
         // The eleventh block is a copy of the rail block, the text from "*Rail" to the end, with
         // those five characters replaced by "*Hover"; its costs are therefore complete.
         return Replace(t, "\r\n10\r\n", "\r\n11\r\n") + t.substr(t.find("*Rail")).replace(0, 5, "*Hover");
       },
       "", {"Tracked", "Half-Track", "Wheeled", "Leg", "Towed", "Air", "Naval", "All-Terrain", "Mountain", "Rail", "Hover"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempGameFolder folder;
    CopyDemoFiles(folder.Path(), kStartupFiles);
    const std::string modes = folder / "data/movemode.txt", costs = folder / "data/movecost.txt";
    WriteFileText(modes, c.modes(FileText(modes)));
    WriteFileText(costs, c.costs(FileText(costs)));
    last_class_index = 99;
    ResetTestHooks();
    const std::string message = LoadStartupReferenceTables();
    // Holds for refused files as well: their fault is returned, not shown.
    EXPECT_TRUE(ShownBoxes().empty());
    if (c.fault.empty()) {
      EXPECT_EQ(message, "");
      // Mode m is the line numbered m whatever its label says, so only the name shown changes.
      for (size_t m = 0; m < c.labels.size(); ++m) EXPECT_EQ(move_mode_names(static_cast<int>(m)), c.labels[m]) << m;
      EXPECT_EQ(move_mode_uses_fuel(3), 0) << "the flags go with the numbers, whatever the labels";
      EXPECT_EQ(move_costs(0, 2, 0), 255) << "mode 2 keeps its costs, whatever its label";
      continue;
    }
    // The slash binds before the plus, so the folder's path is made first and the text added to
    // it. The message must begin with the file's full path.
    EXPECT_EQ(message.rfind(folder / "data/" + Replace(c.fault, "COSTS", costs), 0), 0u) << message;
    EXPECT_EQ(last_class_index, 99) << "a refused file changes no table";
  }
}

TEST_F(WeaponsTable, ColumnsFollowTheHeaderAndDescriptionsAreNotKept) {
  TempGameFolder folder;
  WriteFileText(folder / "default/equipment/weapons_table.csv",
                "wpn_type,wpn_description,-1\r\n12,\"A long gun, towed\",0\r\n\r\n\r\n");
  ResetTestHooks();
  LoadWeaponsTable();
  EXPECT_TRUE(ShownBoxes().empty());
  // The first index is the column and the second the row. The header's closing -1 counts as a
  // column, which makes three, 0 to 2, and weapons begin at row 1.
  ASSERT_EQ(weapons_table.Upper(1), 2);
  ASSERT_EQ(weapons_table.Upper(2), 1) << "trailing blank lines add no row";
  EXPECT_EQ(weapons_table(0, 1), 12);
  // The description column keeps its place but holds 0. Its quoted comma does not split the item,
  // or the 0 after it would fall beyond the last column.
  EXPECT_EQ(weapons_table(1, 1), 0);
  EXPECT_EQ(weapons_table(2, 1), 0);
}

TEST_F(WeaponsTable, DemoTableAndItsFaults) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), {"default/equipment/weapons_table.csv"});
  ResetTestHooks();
  LoadWeaponsTable();
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(weapons_table.Upper(2), 12);
  EXPECT_EQ(weapons_table(2, 7), 75) << "calibre of weapon 7";
  EXPECT_EQ(weapons_table(12, 4), 8) << "APCR to-kill number of weapon 4";

  // A row shorter than the header: a message naming the row; the table stays empty.
  const std::string path = folder / "default/equipment/weapons_table.csv";
  // The header has three items, its -1 included, and the second row gives only two.
  WriteFileText(path, "wpn_no,wpn_type,-1\r\n1,MG,0\r\n2,AT\r\n");
  ResetTestHooks();
  LoadWeaponsTable();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("weapon row 2 ends after 2 of its 3 items"), std::string::npos)
      << ShownBoxes()[0].prompt;
  // The demo's twelve weapons were loaded just before, so a failed load empties this table, where
  // the start-up tables keep what they held.
  EXPECT_TRUE(weapons_table.empty());

  // A missing table: the path followed by "not found !", then an empty table.
  std::filesystem::remove(path);
  ResetTestHooks();
  LoadWeaponsTable();
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, path + "not found !");
  EXPECT_TRUE(weapons_table.empty());
}

// Needs no fixture, as it loads no tables: it touches only the two colours and sets them itself.
TEST(ListColours, ReadAfterTheListboxItemElseLeftAsTheyWere) {
  TempGameFolder folder;
  listbox_back_color = listbox_fore_color = 0;
  LoadColorsFile();  // no file: nothing changes
  EXPECT_EQ(listbox_back_color, 0);
  CopyDemoFiles(folder.Path(), {"graphics/colors.txt"});
  LoadColorsFile();
  // A colour is red + 256 * green + 65536 * blue, so 16, 24, 40 make 16 + 6144 + 2621440 =
  // 2627600.
  EXPECT_EQ(listbox_back_color, 16 + 256 * 24 + 65536 * 40);
  EXPECT_EQ(listbox_fore_color, 240 + 256 * 220 + 65536 * 120);
  // Set back to 0, or the demo's colours still standing would hide whether the next file was read.
  listbox_back_color = listbox_fore_color = 0;
  WriteFileText(folder / "graphics/colors.txt", "colours,menu,1,2,3\r\n");
  LoadColorsFile();
  EXPECT_EQ(listbox_back_color, 0);
  EXPECT_EQ(listbox_fore_color, 0);
  // An entry cut short is reported by name and place and changes nothing.
  WriteFileText(folder / "graphics/colors.txt", "listbox\r\nback,1,2,3,fore,4\r\n");
  ResetTestHooks();
  LoadColorsFile();
  // The back colour was complete here (1, 2, 3) and still is not stored, so both colours are read
  // before either is set.
  EXPECT_EQ(listbox_back_color, 0);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  // The listbox item is 1, "back" and its numbers 2 to 5, "fore" 6 and its red 7, so the missing
  // green is item 8.
  EXPECT_NE(ShownBoxes()[0].prompt.find("colors.txt: ends before item 8"), std::string::npos) << ShownBoxes()[0].prompt;
}

TEST_F(ReferenceFiles, BasicArraysReadTheWholeDemoFolder) {
  TempGameFolder folder;
  for (const char* part : {"data", "default", "flags"}) {
    std::filesystem::create_directories(folder / part);
    std::filesystem::copy(std::filesystem::path(DemoFolder()) / part, folder / part,
                          std::filesystem::copy_options::recursive);
  }
  CopyDemoFiles(folder.Path(), {"weather.txt", "flags.xy"});
  // Set before the load, which sizes the new unit's record by it.
  unit_field_max = 65;
  ResetTestHooks();
  ASSERT_EQ(LoadBasicArrays(), "");
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_EQ(new_unit.Upper(), 65);
  EXPECT_EQ(map_markers(0, 0), 0) << "the marker list starts empty";
  EXPECT_EQ(nation_count, 5);
  // The tables between nations are sized by the nation count just read from the demo folder, 5.
  EXPECT_EQ(war_matrix.Upper(2), 5);
  EXPECT_EQ(NationRecord.rd_points.Upper(2), 20);
  EXPECT_EQ(purchase_weights.Upper(2), 20);
  EXPECT_EQ(generic_partisan, 3);

  std::filesystem::remove(folder / "data/months.txt");
  // A missing months.txt has no default: the load stops and returns the path, even though the
  // tables were filled a moment ago.
  EXPECT_EQ(LoadBasicArrays(), folder / "data/months.txt not found.");
  // This load also fills the tables of the nations, which go here, before the fixture frees the
  // reference tables.
  EraseAllGameTables();
}
