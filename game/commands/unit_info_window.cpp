#include "game/commands/unit_info_window.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "platform/forms/pump.h"
#include "platform/forms/window_frame.h"
#include "platform/runtime/numbers.h"

int16_t unit_info_top = 0;
int16_t unit_info_left = 0;

namespace {

// The design size, in twips, before a text is printed.
constexpr int kDesignWidth = 1995;
constexpr int kDesignHeight = 60;
constexpr int kMargin = UnitInfoWindow::kTextMargin;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\n') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

UnitInfoWindow::UnitInfoWindow() {
  SetCaption("Unit Info");
  SetBackColor(vbWhite);
  SetForeColor(vbBlack);
  SetBorderStyle(vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  SetAutoRedraw(true);
  Move(0, 0, kDesignWidth, kDesignHeight);
}

void UnitInfoWindow::Form_Load() {
  if (unit_info_top != 0) {
    SetTop(unit_info_top);
    SetLeft(unit_info_left);
    return;
  }
  MainMapWindow& map = *Form1;
  SetTop(map.Top() + map.Picture1->Top() * TwipsPerPixelY());
  SetLeft(map.Left() + map.Picture1->Left() * TwipsPerPixelX());
}

void UnitInfoWindow::Form_Unload(int&) {
  unit_info_top = ClampToInt16(Top());
  unit_info_left = ClampToInt16(Left());
  // The map's copy of the text stands under the window and goes with it: left alone, closing the window
  // left its lines on the map. The pointer over a unit brings both back while the info button is on.
  if (Form1.Loaded()) Form1->Label9->SetVisible(false);
}

// The window's place is its frame's corner; the frame, asked of the desktop first, lies between it and
// the inner area. (The outer size less the inner one said nothing of it: both are the inner area's.)
int UnitInfoWindow::TextLeftOnScreen() const {
  const int border = FrameOf(*this).left;
  return Left() / TwipsPerPixelX() + border + kMargin;
}

int UnitInfoWindow::TextTopOnScreen() const {
  const int title = FrameOf(*this).top;
  return Top() / TwipsPerPixelY() + title + kMargin;
}

void UnitInfoWindow::Form_KeyDown(int& keycode, int shift) { PassKeyDown(*Form1, keycode, shift); }

void UnitInfoWindow::ShowText(const std::string& text) {
  text_ = text;
  const std::vector<std::string> lines = Lines(text);
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, TextWidth(line));
  const int height = TextHeight("X") * static_cast<int>(std::max<size_t>(lines.size(), 1));
  // The window's inner area grows to the text so that every line can be read.
  SetInnerSize(std::max(kDesignWidth / TwipsPerPixelX(), width + 2 * kMargin), height + 2 * kMargin);
  Cls();
  // Shown once: the text follows the pointer at every move, and showing it again would take the
  // keyboard from the map each time.
  if (!Visible()) Show();
  SetCurrentY(kMargin);
  for (const std::string& line : lines) {
    SetCurrentX(kMargin);
    Print(line);
  }
  Refresh();
}
