// The main window's keys: the other windows, scrolling, the auto-tile switch, stepping the selected
// hex's tile through tiles of its kind, the undo snapshot and a few whole-map commands.

#include "mapeditor/autotile/learnt_patterns.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/help_window.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_drawing.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/map_section_picture.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// The code of a letter key and of function key Fn.
constexpr int LetterKey(char letter) { return vbKeyA + (letter - 'A'); }
constexpr int FunctionKey(int n) { return vbKeyF1 + n - 1; }

}  // namespace

void MapEditorWindow::Form_KeyDown(int& keycode, int shift) {
  shift_state = static_cast<int16_t>(shift);
  switch (keycode) {
    case FunctionKey(1): Form5->Show(); break;
    case FunctionKey(2): Form2->Show(); break;
    case FunctionKey(3): ShowControlWindow(); break;
    case FunctionKey(4):
      highlight_tile = highlight_tile == -1 ? current_tile : static_cast<int16_t>(-1);
      RedrawBuffers();
      break;
    case FunctionKey(5): WriteAutosave(); break;
    case FunctionKey(6): SaveMapSectionBitmap(); break;
    case FunctionKey(7): RestoreAutosave(); break;
    case FunctionKey(8): ForestPatternPass(); break;
    case vbKeyUp: StepScrollBar(*VScroll1, -1); break;
    case vbKeyDown: StepScrollBar(*VScroll1, 1); break;
    case vbKeyLeft: StepScrollBar(*HScroll1, -1); break;
    case vbKeyRight: StepScrollBar(*HScroll1, 1); break;
    case LetterKey('A'): Command2_Click(); break;  // the same switch as the auto-tile button
    case LetterKey('B'):
      current_tile = TileOfSameKind(current_tile, -1);
      PutCurrentTileInSelectedHex();
      break;
    case LetterKey('C'): view_box_colour = view_box_colour == kWhite ? 0 : kWhite; break;
    case LetterKey('N'):
      current_tile = TileOfSameKind(current_tile, 1);
      PutCurrentTileInSelectedHex();
      break;
    case LetterKey('R'):
      randomtile();
      PutCurrentTileInSelectedHex();
      break;
    case LetterKey('X'):
      AirfieldOwnersFromControl();
      map_edited = true;
      break;
    case vbKeySlash: Form8->Show(); break;
    default: break;  // H and every other key: only the view box below
  }
  // The jump map's box follows the view after every key, which loads that window, hidden.
  DrawJumpMapViewRect();
}

void MapEditorWindow::Form_KeyUp(int&, int shift) { shift_state = static_cast<int16_t>(shift); }

void MapEditorWindow::StepScrollBar(ScrollBar& bar, int step) {
  Picture1->SetFocus();
  if ((step < 0 && bar.Value() > bar.Min()) || (step > 0 && bar.Value() < bar.Max())) bar.SetValue(bar.Value() + step);
}

void MapEditorWindow::PutCurrentTileInSelectedHex() {
  // Only the tile changes: terrain and hexsides stay, nothing is learnt and no snapshot is taken.
  if (HexOnMap(sel_x, sel_y)) {
    ed_tile_map(sel_x, sel_y) = current_tile;
    map_edited = true;
  }
  RedrawHex();
  Label3->SetCaption("Tile " + Str(current_tile));
}
