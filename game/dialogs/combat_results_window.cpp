#include "game/dialogs/combat_results_window.h"

#include <limits>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/dialogs/window_drag.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

namespace {

constexpr int32_t kDarkGreen = 0x00004000;
constexpr int32_t kYellow = 0x0000FFFF;

// True when a place in twips fits the remembered 16-bit word.
bool FitsWord(int twips) {
  return twips >= std::numeric_limits<int16_t>::min() && twips <= std::numeric_limits<int16_t>::max();
}

}  // namespace

CombatResultsWindow::CombatResultsWindow() {
  SetCaption("Combat Results Info");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(kDarkGreen);
  Move(0, 0, 4680, 3195);
  List1 = Add<ListBox>("List1", 8, 16, 297, 160);
  List1->SetForeColor(kYellow);
  List1->SetBackColor(kDarkGreen);
  Label1 = Add<Label>("Label1", 104, 184, 104, 20);
  Label1->SetCaption("FINISHED (NEXT)");
  Label1->SetBorderStyle(1);
  Label1->SetForeColor(kYellow);
  Label1->SetBackStyle(0);
  Label1->SetAlignment(vbCenter);
  List1->MouseDown = [this](int, int, float, float) { MxDown(); };
  List1->MouseMove = [this](int, int, float, float) {
    MxMove();
    Label1->SetFontBold(false);
  };
  List1->MouseUp = [this](int, int, float, float) { MxUp(); };
  List1->KeyDown = [this](int& keycode, int shift) { Form_KeyDown(keycode, shift); };
  Label1->MouseMove = [this](int, int, float, float) { Label1->SetFontBold(true); };
  Label1->Click = [this] { Label1_Click(); };
}

void CombatResultsWindow::Form_Load() {
  LoadBackgroundPicture(*this, GamePath("\\graphics\\312x213.gif"));
  if (results_window_top >= 0) {
    SetTop(results_window_top);
    SetLeft(results_window_left);
  }
  drag_state[0] = drag_state[1] = drag_state[2] = 0;
}

void CombatResultsWindow::Form_Unload(int& cancel) {
  (void)cancel;
  // A place the 16-bit words cannot hold is forgotten, never wrapped: the system places the window
  // next time, as before its first close.
  const bool fits = FitsWord(Top()) && FitsWord(Left());
  results_window_top = fits ? static_cast<int16_t>(Top()) : int16_t{-1};
  results_window_left = fits ? static_cast<int16_t>(Left()) : int16_t{-1};
}

void CombatResultsWindow::Form_KeyDown(int& keycode, int shift) {
  // No map open, no map keys: the main window is not loaded for them.
  if (Form1.Loaded()) Form1->Form_KeyDown(keycode, shift);
}

void CombatResultsWindow::Form_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  MxDown();
}

void CombatResultsWindow::Form_MouseMove(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  MxMove();
  Label1->SetFontBold(false);
}

void CombatResultsWindow::Form_MouseUp(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  MxUp();
}

void CombatResultsWindow::MxDown() { BeginWindowDrag(*this, drag_state); }

void CombatResultsWindow::MxMove() { FollowWindowDrag(*this, drag_state); }

void CombatResultsWindow::MxUp() { EndWindowDrag(drag_state); }

void CombatResultsWindow::Label1_Click() { Unload(); }
