// The nations set: its nations file read into the tables, the three flag strips built from the flags
// folder, the nation lists of the control window, the mark for a nation the set does not have, and the
// switch to another set (which clears control only when the set really changes).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/colour.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/list_box.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_map_rows.h"
#include "tests/support/map_editor_folder.h"

namespace {

class NationsSetTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(5);
    folder_.WriteViewPictures();
    Form1->Show();
    editor_map_rows::MakeUniformMap(6, 5, '#');
  }
  void TearDown() override {
    map_edited = false;
    ed_nations_set = "default";
    ResetTestHooks();
  }
  // Loads a set written as the text of its nations file.
  void LoadSet(const std::string& set, const std::string& nations_txt) {
    folder_.Write(set + "/nations/nations.txt", nations_txt);
    ed_nations_set = set;
    LoadNationsSet();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int n = 0; n <= ed_nation_names.Upper(); ++n) names.push_back(ed_nation_names(n));
    return names;
  }
  std::vector<int> Numbers(const VbTable<int16_t>& table) const {
    std::vector<int> numbers;
    for (int n = 0; n <= table.Upper(); ++n) numbers.push_back(table(n));
    return numbers;
  }
  size_t Boxes() const { return ShownBoxes().size(); }

  MapEditorFolder folder_;
};

// Start-up reads the set "default": nation n is the n-th entry, the tile its number less 1 (rounded
// halves to even, -1 for an entry without a number), and the order is by name.
TEST_F(NationsSetTest, TheNationsFileFillsTheTables) {
  EXPECT_EQ(ed_nations_set, "default");
  EXPECT_EQ(Names(), (std::vector<std::string>{"", "Belmark", "Alvora"}));
  EXPECT_EQ(Numbers(ed_nation_order), (std::vector<int>{0, 2, 1}));

  LoadSet("coast", "4\r\nOrvania,1\r\n\"East Varn, Upper\",3.5\r\nCaldre,x\r\nAsh Isles,2.5\r\n");
  EXPECT_EQ(ed_nation_count, 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"", "Orvania", "East Varn, Upper", "Caldre", "Ash Isles"}));
  EXPECT_EQ(Numbers(ed_nation_tile_ids), (std::vector<int>{0, 0, 2, -1, 2}));
  EXPECT_EQ(Numbers(ed_nation_order), (std::vector<int>{0, 4, 3, 2, 1}));

  // An empty name means the set "default"; a count of 0 gives no nations.
  folder_.Write("default/nations/nations.txt", "0\r\n");
  ed_nations_set = "";
  LoadNationsSet();
  EXPECT_EQ(ed_nations_set, "default");
  EXPECT_EQ(ed_nation_count, 0);
  EXPECT_EQ(Numbers(ed_nation_order), std::vector<int>{0});
  BuildFlagStrips();
  EXPECT_EQ(flag_dc_large.Width(), 21);
  EXPECT_EQ(flag_dc_small.Width(), 9);
}

// A set that cannot be read is named, and the nations of the set loaded before stay with its name.
TEST_F(NationsSetTest, ASetThatCannotBeReadKeepsTheLoadedOne) {
  const struct Case {
    const char* what;
    const char* set;
    const char* nations_txt;  // nullptr: no file at all
    const char* says;
  } cases[] = {
      {"missing", "nowhere", nullptr, "nowhere"},
      {"ends early", "short", "3\r\nOrvania,1\r\n", "short"},
      {"negative count", "minus", "-2\r\n", "below 0"},
      {"outside the program folder", "..", nullptr, ".."},
  };
  for (const Case& c : cases) {
    if (c.nations_txt) folder_.Write(std::string(c.set) + "/nations/nations.txt", c.nations_txt);
    ed_nations_set = c.set;
    const size_t shown = Boxes();
    LoadNationsSet();
    ASSERT_EQ(Boxes(), shown + 1) << c.what;
    EXPECT_NE(ShownBoxes().back().prompt.find(c.says), std::string::npos) << c.what;
    EXPECT_NE(ShownBoxes().back().prompt.find("The nations set stays default."), std::string::npos) << c.what;
    EXPECT_EQ(ed_nations_set, "default") << c.what;
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "Belmark", "Alvora"})) << c.what;
  }
}

// A map stores nations in one byte: a set of more nations keeps the first 255 and says so.
TEST_F(NationsSetTest, NationsBeyondWhatAMapHoldsAreLeftOut) {
  std::string text = "300\r\n";
  for (int n = 1; n <= 300; ++n) text += "Land " + std::to_string(n) + "," + std::to_string(n) + "\r\n";
  LoadSet("crowd", text);
  EXPECT_EQ(ed_nation_count, 255);
  EXPECT_EQ(ed_nation_names(255), "Land 255");
  EXPECT_NE(ShownBoxes().back().prompt.find("lists 300 nations"), std::string::npos);
}

// Each strip holds nation n's flag at cell n, from <name>.bmp, <name>02.bmp and <name>03.bmp, or the
// blank flag of its size when the nation has none.
TEST_F(NationsSetTest, FlagStripsHoldEachNationsFlagOrTheBlankOne) {
  const int32_t blank[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
  const struct { const char* suffix; int width, height; } sizes[] = {{"", 21, 14}, {"02", 20, 13}, {"03", 9, 9}};
  for (int size = 0; size < 3; ++size) {
    Surface flag(sizes[size].width, sizes[size].height);
    flag.Clear(blank[size]);
    ASSERT_TRUE(flag.SaveBmp(folder_ / (std::string("flags/blank") + sizes[size].suffix + ".bmp")));
  }
  LoadSet("mixed", "3\r\nAlvora,1\r\nNo Flags,2\r\nBelmark,3\r\n");
  BuildFlagStrips();
  const Surface* strips[] = {&flag_dc_large, &flag_dc_medium, &flag_dc_small};
  for (int size = 0; size < 3; ++size) {
    const Surface& strip = *strips[size];
    const int w = sizes[size].width, h = sizes[size].height;
    EXPECT_EQ(strip.Width(), 4 * w);
    EXPECT_EQ(strip.Height(), h);
    EXPECT_EQ(strip.GetPixel(w + 1, 1), MapEditorFolder::FlagColour(2, size)) << size;  // Alvora's own
    EXPECT_EQ(strip.GetPixel(2 * w + w - 1, h - 1), blank[size]) << size;           // no flags of its own
    EXPECT_EQ(strip.GetPixel(3 * w, 0), MapEditorFolder::FlagColour(1, size)) << size;  // Belmark's own
  }
}

// A nation number the set does not have (a map of a larger set) draws a mark the person can see, never
// a cell beyond the strip; 0 draws nothing.
TEST_F(NationsSetTest, ANationBeyondTheSetIsDrawnAsAMark) {
  BuildFlagStrips();
  Surface target(40, 20);
  const int32_t background = RGB(10, 10, 10);
  target.Clear(background);
  DrawNationFlag(target, 0, 0, FlagSize::kLarge, 0);
  EXPECT_EQ(target.GetPixel(5, 5), background);
  DrawNationFlag(target, 0, 0, FlagSize::kLarge, 2);
  EXPECT_EQ(target.GetPixel(5, 5), MapEditorFolder::FlagColour(2, 0));
  for (int nation : {3, 255}) {
    target.Clear(background);
    DrawNationFlag(target, 0, 0, FlagSize::kMedium, nation);
    EXPECT_EQ(target.GetPixel(0, 0), vbRed) << nation;
    EXPECT_EQ(target.GetPixel(10, 1), vbWhite) << nation;
    EXPECT_EQ(target.GetPixel(25, 5), background) << nation;
  }
}

// The control window's lists: "-None-" first, then the nations by name.
TEST_F(NationsSetTest, NationListsShowTheNationsByName) {
  LoadSet("coast", "3\r\nOrvania,1\r\nCaldre,2\r\nMirel,3\r\n");
  Form3->Show();
  const ListBox& list = *Form3->List1;
  ASSERT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(0), "-None-");
  EXPECT_EQ(list.List(1), "Caldre");
  EXPECT_EQ(list.List(2), "Mirel");
  EXPECT_EQ(list.List(3), "Orvania");
  EXPECT_EQ(Form3->List2->ListCount(), 4);
}

// Another set clears every controller and objective kind after a Yes, keeps original owners and
// deployment nations (even beyond the new count), closes the control window and rebuilds the flags.
// The set already loaded, chosen again, is read again without a question and keeps the control.
TEST_F(NationsSetTest, OnlyARealChangeOfSetClearsControl) {
  folder_.Write("desert/nations/nations.txt", "1\r\nDrusia,4\r\n");
  ed_control_map(2, 2, 0) = 2;
  ed_control_map(2, 2, 1) = 1;
  ed_original_owner(2, 2) = 2;
  ed_deployment_nation(3, 3) = 2;
  Form3->Show();

  const size_t shown = Boxes();
  EXPECT_TRUE(SwitchToNationsSet("DEFAULT"));
  EXPECT_EQ(Boxes(), shown);
  EXPECT_EQ(ed_control_map(2, 2, 0), 2);
  EXPECT_FALSE(map_edited);

  ScriptMsgBoxAnswers({vbNo});
  EXPECT_FALSE(SwitchToNationsSet("desert"));
  EXPECT_EQ(ShownBoxes().back().prompt, "This will erase all control flags. Continue ?");
  EXPECT_EQ(ed_control_map(2, 2, 0), 2);
  EXPECT_EQ(ed_nations_set, "default");

  Form3->Show();
  ScriptMsgBoxAnswers({vbYes});
  EXPECT_TRUE(SwitchToNationsSet("desert"));
  EXPECT_EQ(ed_nations_set, "desert");
  EXPECT_EQ(ed_control_map(2, 2, 0), 0);
  EXPECT_EQ(ed_control_map(2, 2, 1), 0);
  EXPECT_EQ(ed_original_owner(2, 2), 2);
  EXPECT_EQ(ed_deployment_nation(3, 3), 2);
  EXPECT_FALSE(Form3.Loaded());
  EXPECT_EQ(flag_dc_large.Width(), 2 * 21);
  EXPECT_TRUE(map_edited);
}

// A set whose file cannot be read is refused before anything is asked or cleared.
TEST_F(NationsSetTest, AnUnreadableSetIsRefusedBeforeTheQuestion) {
  folder_.Write("broken/nations/nations.txt", "2\r\nDrusia,4\r\n");
  ed_control_map(2, 2, 0) = 1;
  const size_t shown = Boxes();
  EXPECT_FALSE(SwitchToNationsSet("broken"));
  ASSERT_EQ(Boxes(), shown + 1);
  EXPECT_NE(ShownBoxes().back().prompt.find("The nations set stays default."), std::string::npos);
  EXPECT_EQ(ed_control_map(2, 2, 0), 1);
  EXPECT_EQ(ed_nations_set, "default");
}

}  // namespace
