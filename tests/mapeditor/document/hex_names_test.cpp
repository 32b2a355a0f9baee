// The hex-name files: "Rename" and "Clear" write straight into the index and the name records that
// stay open as files 11 and 12.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_folder.h"

namespace {

class HexNamesTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(2);
    Form1->Show();  // a 33 x 31 map whose names live in newmap.ndx and newmap.str
  }
  void TearDown() override { ResetTestHooks(); }

  // Names the hex with the box's text through "Rename", or clears it through "Clear" when `text` is null.
  static void Name(int x, int y, const char* text) {
    sel_x = static_cast<int16_t>(x);
    sel_y = static_cast<int16_t>(y);
    if (text) {
      Form1->Text2->SetText(text);
      ClickControl(*Form1->Command4);
    } else {
      ClickControl(*Form1->Command7);
    }
  }
  int Entry(int x, int y) const {
    const std::string index = folder_.Read("newmap.ndx");
    int32_t entry;
    std::memcpy(&entry, index.data() + 4 * (y * 33 + x), 4);
    return entry;
  }
  std::string Records() const { return folder_.Read("newmap.str"); }

  MapEditorFolder folder_;
};

TEST_F(HexNamesTest, NewNamesAreAppendedAndRenamesOverwriteInPlace) {
  Name(3, 2, "Velm");
  EXPECT_EQ(Entry(3, 2), 1);
  EXPECT_EQ(Records(), "Velm                ");
  Name(0, 0, "Harrow Ridge");
  EXPECT_EQ(Entry(0, 0), 21);
  // The entry of (3, 2) on a map 33 columns wide is at byte 4 x (2 x 33 + 3) = 276.
  EXPECT_EQ(folder_.Read("newmap.ndx").substr(276, 4), std::string("\x01\0\0\0", 4));
  Name(3, 2, "Velmark Crossing Bridge");  // cut to 20 characters, written over its own record
  EXPECT_EQ(Records().size(), 40u);
  EXPECT_EQ(ReadHexName(3, 2), "Velmark Crossing Bri");
  EXPECT_EQ(ReadHexName(0, 0), "Harrow Ridge        ");
  EXPECT_EQ(ReadHexName(5, 5), "");
}

// "Clear" drops the entry and leaves its record; naming the hex again takes a new record, so the file
// then holds one record more than there are names. "Rename" with an empty box clears as well.
TEST_F(HexNamesTest, ClearedNamesLeaveTheirRecordsBehind) {
  Name(4, 4, "Salt");
  Name(4, 4, nullptr);
  EXPECT_EQ(Entry(4, 4), 0);
  EXPECT_EQ(ReadHexName(4, 4), "");
  Name(4, 4, "Coast");
  EXPECT_EQ(Entry(4, 4), 21);
  EXPECT_EQ(Records(), "Salt                Coast               ");
  Name(4, 4, "");
  EXPECT_EQ(Entry(4, 4), 0);
}

// A hex picked on a larger map has no entry on this one: the buttons leave the files alone.
TEST_F(HexNamesTest, AHexOffTheMapIsNotNamed) {
  Name(40, 2, "Nowhere");
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(folder_.Read("newmap.ndx"), std::string(4 * 33 * 31, '\0'));
}

}  // namespace
