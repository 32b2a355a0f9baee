#include "game/dialogs/combat_results_window.h"

#include <limits>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/dialogs/window_drag.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

namespace {

constexpr int32_t kDarkGreen = 0x00004000;
// "FINISHED (NEXT)" as designed.
constexpr int kFinishedLeft = 104;
constexpr int kFinishedWidth = 104;
// A report broken for as many rows as this has the list's scroll bar beside it.
constexpr int kManyRows = 1000;
// Rows that carry on a line broken across rows are indented by this much.
constexpr const char* kCarriedOn = "   ";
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
  Label1 = Add<Label>("Label1", kFinishedLeft, 184, kFinishedWidth, 20);
  Label1->SetCaption("FINISHED (NEXT)");
  Label1->SetBorderStyle(1);
  Label1->SetForeColor(kYellow);
  Label1->SetBackStyle(0);
  Label1->SetAlignment(vbCenter);
  // Bold while the pointer is over it, the caption still reads on one line: the button widens about
  // its middle, over the plate the picture draws for it, to hold the bold caption within its frame.
  Label1->SetFontBold(true);
  const int bold_width = Label1->MeasureText(Label1->Caption()).width + (Label1->Width() - Label1->TextRoom().width);
  Label1->SetFontBold(false);
  if (bold_width > kFinishedWidth)
    Label1->Move(kFinishedLeft + kFinishedWidth / 2 - bold_width / 2, 184, bold_width, 20);
  List1->MouseDown = [this](int, int, float, float) { MxDown(); };
  List1->MouseMove = [this](int, int, float, float) {
    MxMove();
    hover_bold_.Over(nullptr);
  };
  List1->MouseUp = [this](int, int, float, float) { MxUp(); };
  List1->KeyDown = [this](int& keycode, int shift) { Form_KeyDown(keycode, shift); };
  hover_bold_.Add(Label1);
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
  if (Form1.Loaded()) PassKeyDown(*Form1, keycode, shift);
}

void CombatResultsWindow::Form_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  MxDown();
}

void CombatResultsWindow::Form_MouseMove(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  MxMove();
  hover_bold_.Off();
}

void CombatResultsWindow::Form_MouseUp(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  MxUp();
}

void CombatResultsWindow::MxDown() { BeginWindowDrag(*this, drag_state); }

void CombatResultsWindow::MxMove() { FollowWindowDrag(*this, drag_state); }

void CombatResultsWindow::MxUp() { EndWindowDrag(drag_state); }

void CombatResultsWindow::Label1_Click() { Unload(); }

void CombatResultsWindow::AddLine(const std::string& line) {
  // A line break inside the line starts a row of its own (one at its very end stays with its row).
  const size_t end = line.find_last_not_of("\r\n") + 1;
  size_t from = 0;
  while (true) {
    const size_t at = line.find_first_of("\r\n", from);
    if (at == std::string::npos || at >= end) break;
    AddRows(line.substr(from, at - from));
    from = line.compare(at, 2, "\r\n") == 0 ? at + 2 : at + 1;
  }
  AddRows(line.substr(from));
}

void CombatResultsWindow::AddRows(const std::string& line) {
  // The rows are broken for the room they have once the report overflows the list, so that the scroll
  // bar, when it comes, cuts none of them.
  const int room = List1->RowTextRoom(kManyRows).width;
  auto fits = [&](const std::string& row) { return List1->MeasureText(row).width <= room; };
  std::string rest = line;
  std::string indent;
  while (!fits(indent + rest)) {
    // The longest head of whole words that fits, broken at the first blank of a run of them; better,
    // the longest that ends before a caption word (one ending in ':'), which then leads the next row.
    size_t cut = std::string::npos, before_caption = std::string::npos;
    for (size_t blank = rest.find(' ', 1); blank != std::string::npos; blank = rest.find(' ', blank + 1)) {
      if (rest[blank - 1] == ' ' || rest[blank - 1] == ':') continue;
      if (!fits(indent + rest.substr(0, blank))) break;
      cut = blank;
      const size_t word = rest.find_first_not_of(' ', blank);
      const size_t word_end = word == std::string::npos ? word : rest.find(' ', word);
      const size_t last = (word_end == std::string::npos ? rest.size() : word_end) - 1;
      if (word != std::string::npos && rest[last] == ':') before_caption = blank;
    }
    if (before_caption != std::string::npos) cut = before_caption;
    const size_t next = cut == std::string::npos ? cut : rest.find_first_not_of(' ', cut);
    if (next == std::string::npos) break;  // a word wider than a row, or only blanks after it
    List1->AddItem(indent + rest.substr(0, cut));
    rest.erase(0, next);
    indent = kCarriedOn;
  }
  List1->AddItem(indent + rest);
}
