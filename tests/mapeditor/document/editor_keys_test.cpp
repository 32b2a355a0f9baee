// The main window's keys and the help window: what each key does, the tile steps of B and N, and the
// keys the Bitmap Utility passes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/help_window.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/undo_buffers.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/map_section_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/map_editor_session.h"

namespace {

using Texts = std::vector<std::string>;
using Changes = std::vector<std::string>;

constexpr int LetterKey(char letter) { return vbKeyA + (letter - 'A'); }
constexpr int FunctionKey(int n) { return vbKeyF1 + n - 1; }

class EditorKeysTest : public MapEditorSession {
 protected:
  // Presses a key with the map picture focused, as a person does while working on the map.
  static void Press(int keycode, int shift = 0) { SendKey(*Form1->Picture1, keycode, shift); }
};

// Each key, what it changes of the tools, the map and the windows, and the boxes it shows. After every
// key the jump map's view box is drawn, which brings that window into memory.
TEST_F(EditorKeysTest, EachKeyDoesItsCommand) {
  const struct Case {
    const char* key;
    int keycode;
    std::function<void()> set;
    std::function<bool()> done;  // the key's effect is there
    Changes changes;
    Texts prompts;
  } cases[] = {
      {"F1 the jump map", FunctionKey(1), [] {}, [] { return Form5.Loaded() && Form5->Visible(); }, {}, {}},
      {"F2 the tile sheet", FunctionKey(2), [] { Form2->Hide(); }, [] { return Form2->Visible(); }, {}, {}},
      {"F3 the control window", FunctionKey(3), [] {}, [] { return Form3.Loaded() && Form3->Visible(); }, {}, {}},
      {"F4 highlights the current tile", FunctionKey(4), [] { current_tile = 7; }, [] { return highlight_tile == 7; }, {}, {}},
      {"F4 again ends the highlight", FunctionKey(4), [] { highlight_tile = 7; }, [] { return highlight_tile == -1; }, {}, {}},
      {"F5 the undo snapshot", FunctionKey(5), [] { DeleteFile(AutosavePath()); },
       [] { return FileExists(AutosavePath()) && Form1->Label3->Caption() == "Writing map data"; }, {}, {}},
      // (The size window's showing lets the main window's first layout happen, which starts the view at 1, 1.)
      {"F6 the map section picture, 75 x 75 by default: past the map", FunctionKey(6), [] {},
       [] { return !Form9.Loaded(); }, {},
       {"A section of 75 by 75 hexes from hex (1, 1) reaches hex (75, 75), past the map's last column 40 or last row "
        "40. Reduce the Width and Height; map.bmp was not written."}},
      {"F7 undo",
       FunctionKey(7),
       [] {
         WriteUndoSnapshot();
         ed_tile_map(2, 2) = 5;
       },
       [] { return true; },
       {"tile(2, 2) 1"},
       {}},
      {"F8 learns the visible forests (nothing to learn yet)", FunctionKey(8), [] {}, [] { return true; }, {}, {}},
      {"down one row", vbKeyDown, [] {}, [] { return ed_view_top == 1 && Form1->VScroll1->Value() == 1; }, {}, {}},
      {"up at the top stays", vbKeyUp, [] {}, [] { return ed_view_top == 0; }, {}, {}},
      {"right one column", vbKeyRight, [] { Form1->HScroll1->SetValue(3); }, [] { return ed_view_left == 4; }, {}, {}},
      {"left one column", vbKeyLeft, [] { Form1->HScroll1->SetValue(3); }, [] { return ed_view_left == 2; }, {}, {}},
      {"down at the bottom stays", vbKeyDown, [] { Form1->VScroll1->SetValue(Form1->VScroll1->Max()); },
       [] { return ed_view_top == Form1->VScroll1->Max(); }, {}, {}},
      {"A auto-tile on", LetterKey('A'), [] {},
       [] { return auto_tile_on == -1 && Form1->Command2->Caption() == "Auto-Tile On"; }, {}, {}},
      {"A auto-tile off", LetterKey('A'), [] { auto_tile_on = -1; },
       [] { return auto_tile_on == 0 && Form1->Command2->Caption() == "Auto-Tile Off"; }, {}, {}},
      {"B the previous clear tile into the selected hex",
       LetterKey('B'),
       [] {
         current_tile = 15;
         sel_x = 3;
         sel_y = 2;
       },
       [] { return current_tile == 2 && Form1->Label3->Caption() == "Tile  2"; },
       {"tile(3, 2) 2"},
       {}},
      {"N the next clear tile", LetterKey('N'),
       [] {
         current_tile = 2;
         sel_x = 3;
         sel_y = 2;
       },
       [] { return current_tile == 15 && Form1->Label3->Caption() == "Tile  15"; },
       {"tile(3, 2) 15"},
       {}},
      {"C white view box", LetterKey('C'), [] {}, [] { return view_box_colour == 0xFFFFFF; }, {}, {}},
      {"C black again", LetterKey('C'), [] { view_box_colour = 0xFFFFFF; }, [] { return view_box_colour == 0; }, {}, {}},
      {"H only the view box", LetterKey('H'), [] {}, [] { return true; }, {}, {}},
      {"Q means nothing", LetterKey('Q'), [] {}, [] { return true; }, {}, {}},
      {"R a random tile of the kind",
       LetterKey('R'),
       [] {
         current_tile = 16;  // sea: the random sea tiles are 0 and 16
         sel_x = 1;
         sel_y = 1;
       },
       [] { return (current_tile == 0 || current_tile == 16) && ed_tile_map(1, 1) == current_tile; },
       {},  // which of the two it drew is the generator's
       {}},
      {"X airfields take their controller as original owner",
       LetterKey('X'),
       [] {
         ed_terrain_map(2, 3, 0) = 6;
         ed_control_map(2, 3, 0) = 2;
         ed_terrain_map(4, 3, 0) = 6;
         ed_original_owner(4, 3) = 1;
         ed_terrain_map(6, 3, 0) = 5;
         ed_control_map(6, 3, 0) = 1;
       },
       [] { return true; },
       {"owner(2, 3) 2", "owner(4, 3) 0"},
       {}},
      {"/ the help", vbKeySlash, [] {}, [] { return Form8.Loaded() && Form8->Visible(); }, {}, {}},
  };
  for (const Case& c : cases) {
    ResetTestHooks();
    Form1->Show();
    PlainMap(40, 40);
    ForgetPrompts();
    c.set();
    const EditorGrids before = CaptureEditorGrids();
    Press(c.keycode);
    EXPECT_TRUE(c.done()) << c.key;
    if (c.keycode != LetterKey('R')) {
      EXPECT_EQ(ChangedCells(before), c.changes) << c.key;
    }
    EXPECT_EQ(Prompts(), c.prompts) << c.key;
    EXPECT_TRUE(Form5.Loaded()) << c.key;
  }
}

// B and N go round the sheet to the next tile of the same terrain kind and road flag; a tile that is
// the only one of its kind comes back to itself.
TEST_F(EditorKeysTest, TileStepsGoRoundTheSheetWithinTheKind) {
  const struct Case {
    int tile, step, next;
  } cases[] = {
      {1, 1, 2},   {2, 1, 15},  {31, 1, 1},   {1, -1, 31},  {0, -1, 16}, {16, 1, 0},
      {8, 1, 9},   {9, 1, 17},  {17, 1, 8},   {8, -1, 17},  {7, 1, 7},   {7, -1, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TileOfSameKind(static_cast<int16_t>(c.tile), c.step), c.next) << c.tile << " step " << c.step;
}

TEST_F(EditorKeysTest, NOnTheOnlyTileOfItsKindPutsItBack) {
  current_tile = 7;
  sel_x = 5;
  sel_y = 5;
  Press(LetterKey('N'));
  EXPECT_EQ(ed_tile_map(5, 5), 7);
  EXPECT_EQ(ed_terrain_map(5, 5, 0), 1);  // the terrain stays until it is rebuilt from the tiles
  EXPECT_EQ(Form1->Label3->Caption(), "Tile  7");
}

// The Bitmap Utility hands its B and N to the main window, so they change the main map's selected hex.
TEST_F(EditorKeysTest, BAndNFromTheBitmapUtilityStepTheMainMapsTile) {
  current_tile = 2;
  sel_x = 6;
  sel_y = 4;
  Form4->Show();
  SendKey(*Form4, LetterKey('N'));
  EXPECT_EQ(ed_tile_map(6, 4), 15);
  SendKey(*Form4, LetterKey('B'));
  EXPECT_EQ(ed_tile_map(6, 4), 2);
  SendKey(*Form4, LetterKey('A'));
  EXPECT_EQ(auto_tile_on, 0);
}

// The last key event's shift state is what the copy tool reads: Shift held, then let go.
TEST_F(EditorKeysTest, TheShiftStateFollowsTheLastKeyEvent) {
  int key = vbKeyShift;
  Form1->Form_KeyDown(key, vbShiftMask);
  EXPECT_EQ(shift_state, vbShiftMask);
  Form1->Form_KeyUp(key, 0);
  EXPECT_EQ(shift_state, 0);
  SendKey(*Form1->Picture1, vbKeyShift, vbShiftMask);
  EXPECT_EQ(shift_state, 0);
}

TEST_F(EditorKeysTest, TheHelpWindowListsTheKeyboardCommands) {
  PickMenu(*Form1->helpscreen);
  ASSERT_TRUE(Form8.Loaded());
  EXPECT_EQ(Form8->Caption(), "DVT Map editor Help");
  const std::string& text = Form8->Label1->Caption();
  const std::string first = "DVT Map Editor version 570\rKeyboard commands:\rF1 Show jump/strategic map.\r";
  const std::string last = "\rRight Mouse Button (Tile screen) - Set Tile Info.\r";
  EXPECT_EQ(text.substr(0, first.size()), first);
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 14);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_NE(text.find("\rR - Toggle Randomize Tiles On or Off.\r"), std::string::npos);
  // The window shows the whole text: its label is sized to it, and the window to the label.
  EXPECT_GE(Form8->Label1->Height(), 14 * 12);
  EXPECT_GE(Form8->ScaleHeight(), Form8->Label1->Height());
  EXPECT_GE(Form8->ScaleWidth(), Form8->Label1->Width());
}

}  // namespace
