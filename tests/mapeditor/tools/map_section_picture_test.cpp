// The map section picture (F6) as a person makes it: the size window "Map to Bitmap", then map.bmp of
// the program folder holding the tiles of the section from the view's first hex.

#include "mapeditor/tools/map_section_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/map_section_window.h"
#include "platform/draw/surface.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/support/map_editor_session.h"

namespace {

class MapSectionTest : public MapEditorSession {
 protected:
  void SetUp() override {
    MapEditorSession::SetUp();
    DoEvents();  // the main window's pending layout, which places the view, is done before the view is set
    Form1->HScroll1->SetValue(0);
    Form1->VScroll1->SetValue(0);
  }
  // Presses F6 and answers the size window with two texts, closing it as a person does.
  static void PressF6With(const std::string& width, const std::string& height) {
    OnModalShown([width, height](Form& form) {
      auto& window = dynamic_cast<MapSectionWindow&>(form);
      window.Text1->SetText(width);
      window.Text2->SetText(height);
      ClickCloseBox(window);
    });
    SendKey(*Form1->Picture1, vbKeyF1 + 5);
  }
  // The tile each hex of the map holds: tile t of the test sheet shows its own colour.
  static void TileEveryHex() {
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) ed_tile_map(x, y) = static_cast<int16_t>((3 * x + 5 * y) % 32);
  }
  std::string Picture() const { return folder_ / "map.bmp"; }
};

}  // namespace

// The window shows the sizes with a leading blank; each text gives a size of at least 1, a half going
// to the even neighbour.
TEST_F(MapSectionTest, TheSizeWindowTakesAWholeSizeOfAtLeastOne) {
  std::vector<std::string> shown;
  OnModalShown([&shown](Form& form) {
    auto& window = dynamic_cast<MapSectionWindow&>(form);
    shown = {window.Caption(), window.Label3->Caption(), window.Label4->Caption(), window.Label1->Caption(),
             window.Label2->Caption(), window.Text1->Text(), window.Text2->Text(), window.Label5->Caption()};
    ClickCloseBox(window);
  });
  SendKey(*Form1->Picture1, vbKeyF1 + 5);
  EXPECT_EQ(shown, (std::vector<std::string>{"Map to Bitmap", "Convert a section of the map to a bitmap.",
                                             "Starting at hex in upper left corner of display screen.", "Width",
                                             "Height", " 75", " 75",
                                             "If you run out of memory...reduce the Width and Height dimensions."}));
  const struct Case {
    const char* text;
    int size;
  } cases[] = {{"0", 1}, {"-3", 1}, {"abc", 1}, {"", 1}, {"2.5", 2}, {"3.5", 4}, {"12x", 12}, {"99999", 32767}};
  for (const Case& c : cases) EXPECT_EQ(SectionSizeOfText(c.text), c.size) << c.text;
  PressF6With("2.5", "abc");
  EXPECT_EQ(section_width, 2);
  EXPECT_EQ(section_height, 1);
}

// 10 by 8 hexes make a picture of 450 by 400 pixels: each hex's tile at its column step, even columns
// half a row lower; the uncovered top of even columns stays black.
TEST_F(MapSectionTest, TheSectionIsDrawnTileByTileFromTheViewsFirstHex) {
  PlainMap(40, 40);
  TileEveryHex();
  Form1->HScroll1->SetValue(3);
  Form1->VScroll1->SetValue(2);
  PressF6With("10", "8");
  EXPECT_EQ(Prompts(), std::vector<std::string>{});
  Surface picture;
  ASSERT_TRUE(picture.Load(Picture()));
  EXPECT_EQ(picture.Width(), 450);
  EXPECT_EQ(picture.Height(), 400);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 7; ++j) {
      const int column = 3 + i, row = 2 + j;
      const int y = j * 50 + (column % 2 == 0 ? 25 : 0) + 25;
      EXPECT_EQ(picture.GetPixel(i * 45 + 30, y), MapEditorFolder::TileColour(ed_tile_map(column, row)))
          << column << ", " << row;
    }
  EXPECT_EQ(picture.GetPixel(45 + 30, 10), 0) << "column 4 is even: its tile starts 25 pixels down";

  // One hex of an even column: 45 by 50 pixels, its lower half cut off.
  Form1->HScroll1->SetValue(4);
  PressF6With("1", "1");
  ASSERT_TRUE(picture.Load(Picture()));
  EXPECT_EQ(picture.Width(), 45);
  EXPECT_EQ(picture.Height(), 50);
  EXPECT_EQ(picture.GetPixel(30, 10), 0);
  EXPECT_EQ(picture.GetPixel(30, 40), MapEditorFolder::TileColour(ed_tile_map(4, 2)));
}

// A section past the map and one too large for a picture are each told as they are; no file is written
// and an earlier map.bmp stays.
TEST_F(MapSectionTest, ASectionThatCannotBeDrawnIsToldAndWritesNothing) {
  folder_.Write("map.bmp", "earlier");
  PressF6With("40", "5");  // the map has columns 0 to 32
  PressF6With("729", "1");
  PlainMap(800, 10);
  PressF6With("729", "1");
  EXPECT_EQ(Prompts(),
            (std::vector<std::string>{
                "A section of 40 by 5 hexes from hex (0, 0) reaches hex (39, 4), past the map's last column 32 or last "
                "row 30. Reduce the Width and Height; map.bmp was not written.",
                "A section of 729 by 1 hexes makes a picture of 32805 by 50 pixels, more than the 32767 pixels a side "
                "a picture may have. Reduce the Width and Height; map.bmp was not written.",
                "A section of 729 by 1 hexes makes a picture of 32805 by 50 pixels, more than the 32767 pixels a side "
                "a picture may have. Reduce the Width and Height; map.bmp was not written."}));
  EXPECT_EQ(folder_.Read("map.bmp"), "earlier");
}
