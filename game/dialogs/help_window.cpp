#include "game/dialogs/help_window.h"

#include <algorithm>
#include <climits>

#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

namespace {

// One key line: its label index, caption and place inside the frame in twips.
struct KeyLine {
  int index;
  const char* caption;
  int left, top;
};

const KeyLine kKeyLines[] = {
    {0, "Up Arrow - scroll up", 7680, 1200},
    {1, "Down Arrow - scroll down", 7680, 1440},
    {2, "Left Arrow - scroll left", 7680, 1680},
    {3, "Right Arrow - scroll right", 7680, 1920},
    {4, "F1 - show strategic map", 1920, 960},
    {5, "F2 - game options", 1920, 1200},
    {6, "F3 - toggle debug mode", 1920, 1440},
    {7, "F4 - objectives screeen", 1920, 1680},
    {8, "F5 - save game", 1920, 1920},
    {9, "F11 - politics and diplomacy screen", 1920, 2160},
    {10, "F12 - debug screen", 1920, 2400},
    {11, "'A' - toggle air/ground mode", 1920, 2640},
    {12, "'B' - previous unit (back)", 1920, 2880},
    {13, "'C' - cycle through core units only (black numbered human controlled units)", 1920, 3120},
    {14, "'D' - build depot if supplyrules = 4 ", 1920, 3360},
    {16, "'E' - end turn", 1920, 3600},
    {17, "'F' - finished with this unit for this turn ( next unit cycle)", 1920, 3840},
    {15, "'G' - show units assigned to selected unit's group (if any)", 1920, 4080},
    {29, "'Shift+K'  - toggle kamikaze message on/off", 1920, 4320},
    {18, "'L' - show line of sight and blocking terrain when checking combats", 1920, 4560},
    {19, "'M' - mount / dismount organic transport (if any)", 1920, 4800},
    {20, "'N' - next unit", 1920, 5040},
    {21, "'P - purchase / build new units", 1920, 5280},
    {22, "'Q' - quit / interrupt game", 1920, 5520},
    {23, "'R' - call ai recon phase (debug test)", 1920, 5760},
    {24, "'S' show supply lines used this turn (advance supply rule)", 1920, 6000},
    {25, "'T' - rebuild supply map (debug and testing purposes)", 1920, 6240},
    {26, "'W' - show weather graphics in hex", 1920, 6480},
    {27, "'Z' - show strategic map", 1920, 6720},
    {28, "See 'dvt game folder'\\dvt_info\\dvtrules.txt for more info on optional rules.", 3840, 7320},
};

constexpr int32_t kDarkGreen = RGB(0, 64, 0);

int Pixels(int twips) { return twips / kTwipsPerPixel; }

// The room round the frame's lines and round the frame, in pixels.
constexpr int kFrameMargin = 16;

}  // namespace

HelpWindow::HelpWindow() {
  SetCaption("Help");
  SetBackColor(kDarkGreen);
  Move(0, 0, 12855, 10155);
  Frame1 = Add<Frame>("Frame1", 0, 0, Pixels(12135), Pixels(9495));
  Frame1->SetCaption("Frame1");
  Frame1->SetForeColor(vbYellow);
  Frame1->SetBackColor(kDarkGreen);
  for (const KeyLine& line : kKeyLines) {
    Label* label = Add(Label1, "Label1", line.index, Pixels(line.left), Pixels(line.top), 100, 16, Frame1);
    label->SetAutoSize(true);
    label->SetForeColor(vbYellow);
    label->SetBackStyle(0);
    label->SetCaption(line.caption);
  }
}

void HelpWindow::Form_Load() {
  LoadBackgroundPicture(*this, GamePath("\\graphics\\720x520.gif"));
  Frame1->SetCaption("Help - Keyboard controls");
  Frame1->SetVisible(true);
  // The lines keep their places to one another, moved up and left to a margin inside the frame below
  // its caption: the design left wide empty bands above and beside them, which ran the window past its
  // picture and an 800 x 600 screen.
  int first_left = INT_MAX, first_top = INT_MAX;
  for (const KeyLine& line : kKeyLines) {
    first_left = std::min(first_left, Pixels(line.left));
    first_top = std::min(first_top, Pixels(line.top));
  }
  const int caption_height = Frame1->MeasureText(Frame1->Caption()).height;
  int right = kFrameMargin + Frame1->MeasureText(Frame1->Caption()).width, bottom = 0;
  for (const KeyLine& line : kKeyLines) {
    Label* label = Label1[line.index];
    label->Move(Pixels(line.left) - first_left + kFrameMargin, Pixels(line.top) - first_top + caption_height + kFrameMargin / 2,
                label->Width(), label->Height());
    right = std::max(right, label->Left() + label->Width());
    bottom = std::max(bottom, label->Top() + label->Height());
  }
  // The window is its picture's size where the frame and its lines fit inside it, so that the picture
  // fills it; the frame takes the window's room but for the margin round it.
  const int inner_width = std::max(right + 3 * kFrameMargin, PictureWidth());
  const int inner_height = std::max(bottom + 3 * kFrameMargin, PictureHeight());
  SetInnerSize(inner_width, inner_height);
  Frame1->Move(kFrameMargin, kFrameMargin, inner_width - 2 * kFrameMargin, inner_height - 2 * kFrameMargin);
  dialog_kind = 0;
}
