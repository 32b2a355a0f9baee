/*
 * Shows the aircraft on one carrier's deck as a strip of icons and launches the one the player
 * picks. Form_Load copies cur_unit into carrier_, and the deck is read from carrier_ from then on,
 * so a change of active unit leaves an open window on its own carrier. Drawing the strip, picking
 * and launching each ask DeckAircraft for the list again, because a launch relinks the chain in
 * another order. hangar_selected carries the pick from the strip to the launch button.
 * FitScrollBar has to run before ReloadHangerPic, which takes the first aircraft to draw from the
 * bar's visibility and value.
 */
#include "game/commands/hangar_deck_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/hangar_deck.h"
#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

// Holds a unit number, not a slot, so scrolling or a reordered chain does not change which
// aircraft is meant.
int16_t hangar_selected = 0;

namespace {

// The window and its parts, in pixels.
constexpr int kWindowWidth = 340;
constexpr int kWindowHeight = 150;
constexpr int kStripLeft = 20;
constexpr int kStripTop = 30;
constexpr int kStripWidth = 300;
constexpr int kDeckButtonWidth = 40;
constexpr int kDeckButtonHeight = 20;
constexpr int kButtonTop = 118;
constexpr int kLitRow = 0;
constexpr int kRestRow = 30;
// A strength counter on an icon.
constexpr int kCounterLeft = 22;
constexpr int kCounterTop = 37;
constexpr int kCounterWidth = 16;
constexpr int kCounterHeight = 12;
constexpr int kIconWord = 23;

int16_t F(int u, int field) { return unit_table(u, field); }

// Finds the unit's icon in a sheet filled row by row: with 10 icons per row, icon 23 lies in
// column 3 of row 2. The floor of 1 avoids a division by zero while icons_per_row is 0.
void IconCell(int u, int& sx, int& sy) {
  const int icon = unit_equipment(kIconWord, u);
  const int per_row = std::max(icons_per_row, 1);
  sx = icon % per_row * icon_width;
  sy = icon / per_row * icon_height;
}

// The sheet has a column for each strength, starting at 1, so strength 10 gives sx = 9 * 16 = 144.
// The row is equipment word 0 plus the core value.
void CounterCell(int u, int& sx, int& sy) {
  sx = (F(u, UnitField::strength) - 1) * kCounterWidth;
  sy = (unit_equipment(0, u) + F(u, UnitField::core)) * kCounterHeight;
}

// A picture that fails to load leaves an empty surface rather than what the surface held before.
void LoadButtonPicture(Surface& surface, const char* path) {
  if (!surface.Load(GamePath(path))) surface = Surface();
}

}  // namespace

HangarDeckWindow::HangarDeckWindow() {
  SetBorderStyle(vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetBackColor(vbBlack);
  SetAutoRedraw(true);
  // The window itself is placed in twips, while its controls below take pixels.
  Move(PixelsToTwips(120), PixelsToTwips(120), PixelsToTwips(kWindowWidth), PixelsToTwips(kWindowHeight));
  Picture1 = Add<PictureBox>("Picture1", kStripLeft, kStripTop, kStripWidth, 50);
  Picture1->SetBorderStyle(0);
  Picture1->SetBackColor(vbBlack);
  Picture1->SetAutoRedraw(true);
  HScroll1 = Add<HScrollBar>("HScroll1", kStripLeft, kStripTop + 52, kStripWidth, 17);
  for (int n = 0; n < 2; ++n) {
    Label* button = Add<Label>(Label1, "Label1", n, n == 0 ? kStripLeft : kStripLeft + kStripWidth - kDeckButtonWidth, kButtonTop,
                               kDeckButtonWidth, kDeckButtonHeight);
    // The label is transparent: the button's picture is painted on the window behind it by
    // DrawButtonState.
    button->SetBackStyle(0);
    button->SetTag("0");
    // n is captured by value, since the handlers run long after the loop variable is gone.
    button->Click = [this, n] { Label1_Click(n); };
    button->MouseMove = [this, n](int b, int shift, float x, float y) { Label1_MouseMove(n, b, shift, x, y); };
    button->MouseDown = [this, n](int b, int shift, float x, float y) { Label1_MouseDown(n, b, shift, x, y); };
    button->MouseUp = [this, n](int b, int shift, float x, float y) { Label1_MouseUp(n, b, shift, x, y); };
  }
  Picture1->MouseDown = [this](int b, int shift, float x, float y) { Picture1_MouseDown(b, shift, x, y); };
  HScroll1->Change = [this] { HScroll1_Change(); };
}

// Counts whole icons only: a strip 300 wide holds 5 icons of 60. At least 1 is returned, so the
// scroll bar's large change is never 0.
int HangarDeckWindow::SlotsShown() const { return std::max(1, Picture1->ScaleWidth() / std::max<int>(icon_width, 1)); }

void HangarDeckWindow::Form_Load() {
  carrier_ = cur_unit;
  // Nothing is chosen on a deck just opened.
  hangar_selected = 0;
  LoadButtonPicture(hangar_highlight_dc, "\\graphics\\bg01.bmp");
  LoadButtonPicture(hangar_done_dc, "\\graphics\\donebn.bmp");
  LoadButtonPicture(hangar_launch_dc, "\\graphics\\launchbn.bmp");
  SetCaption("Hanger Deck Details CV # " + PlainNumber(carrier_) + ": " + ReadUnitName(carrier_));
  // A missing background leaves the black window; the strip and buttons still work.
  LoadPicture(GamePath("\\graphics\\carrier.bmp"));
  // The constructor's height of 50 is provisional; the strip takes the icons' height here and the
  // scroll bar moves to just below it.
  Picture1->SetHeight(icon_height);
  HScroll1->SetTop(kStripTop + icon_height + 2);
  Label1[0]->SetToolTipText("Click to exit.");
  Label1[1]->SetToolTipText("Click to launch selected air unit.");
  DrawButtonState(0, 0);
  DrawButtonState(1, 0);
  FitScrollBar();
  ReloadHangerPic();
  Picture1->Refresh();
}

void HangarDeckWindow::FitScrollBar() {
  const int count = static_cast<int>(DeckAircraft(carrier_).size());
  const int shown = SlotsShown();
  HScroll1->SetVisible(shown < count);
  HScroll1->SetMin(0);
  // The largest value still fills the strip: with 8 aircraft and 5 slots it is 3, which shows the
  // fourth to the eighth.
  HScroll1->SetMax(std::max(count - shown, 0));
  HScroll1->SetSmallChange(1);
  HScroll1->SetLargeChange(shown);
}

void HangarDeckWindow::ReloadHangerPic() {
  Picture1->Cls();
  Surface& strip = Picture1->Image();
  const std::vector<int16_t> aircraft = DeckAircraft(carrier_);
  const int first = HScroll1->Visible() ? HScroll1->Value() : 0;
  for (int k = first; k < static_cast<int>(aircraft.size()); ++k) {
    const int x = (k - first) * icon_width;
    // Only an icon that starts past the right edge ends the loop, so the last one may be drawn cut
    // off.
    if (x >= Picture1->ScaleWidth()) break;
    int sx = 0, sy = 0;
    IconCell(aircraft[static_cast<size_t>(k)], sx, sy);
    BitBlt(strip, x, 0, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
    CounterCell(aircraft[static_cast<size_t>(k)], sx, sy);
    BitBlt(strip, x + kCounterLeft, kCounterTop, kCounterWidth, kCounterHeight, counters_dc, sx, sy, SRCCOPY);
  }
  Picture1->Refresh();
}

void HangarDeckWindow::Picture1_MouseDown(int, int, float x, float) {
  // Redrawing the strip first wipes the highlight of an earlier pick.
  ReloadHangerPic();
  const int first = HScroll1->Visible() ? HScroll1->Value() : 0;
  // Slots count from 1: with icons 60 wide, x = 130 gives slot 3, and with the bar at 2 that is k
  // = 5, index 4 of the list.
  const int slot = static_cast<int>(Int(x / std::max<int>(icon_width, 1))) + 1;
  const std::vector<int16_t> aircraft = DeckAircraft(carrier_);
  const int k = first + slot;
  if (slot < 1 || k > static_cast<int>(aircraft.size())) {
    hangar_selected = 0;
    return;
  }
  const int16_t a = aircraft[static_cast<size_t>(k - 1)];
  hangar_selected = a;
  int16_t shown = a;
  if (Form1.Loaded()) Form1->uLabel4(shown);
  Surface& strip = Picture1->Image();
  const int left = (slot - 1) * icon_width;
  // The order of the copies matters: the highlight fills the slot, the mask is ANDed to cut out
  // the icon's shape, and the icon is ORed into the gap. The strength counter goes on last, over
  // the icon.
  BitBlt(strip, left, 0, icon_width, icon_height, hangar_highlight_dc, 0, 0, SRCCOPY);
  int sx = 0, sy = 0;
  IconCell(a, sx, sy);
  BitBlt(strip, left, 0, icon_width, icon_height, icons_mask_dc, sx, sy, SRCAND);
  BitBlt(strip, left, 0, icon_width, icon_height, icons_dc, sx, sy, SRCPAINT);
  CounterCell(a, sx, sy);
  BitBlt(strip, left + kCounterLeft, kCounterTop, kCounterWidth, kCounterHeight, counters_dc, sx, sy, SRCCOPY);
  Picture1->Refresh();
}

void HangarDeckWindow::Label1_Click(int n) {
  if (n == 0) {
    Unload();
    return;
  }
  const int16_t a = hangar_selected;
  if (a <= 0) return;
  const std::vector<int16_t> aircraft = DeckAircraft(carrier_);
  // hangar_selected is not cleared by a launch, so this test is what stops a second click from
  // launching the same aircraft again.
  if (std::find(aircraft.begin(), aircraft.end(), a) == aircraft.end()) return;
  LaunchAircraft(carrier_, a);
  if (Form1.Loaded()) {
    Form1->RedrawBuffers();
    Form1->Show_FlightDeck(carrier_);
  }
  // The deck is one aircraft shorter, so the bar's range is fitted again before the strip is drawn
  // from it.
  FitScrollBar();
  ReloadHangerPic();
}

void HangarDeckWindow::DrawButtonState(int n, int16_t state) {
  const Surface& picture = n == 0 ? hangar_done_dc : hangar_launch_dc;
  Label* button = Label1[n];
  BitBlt(Image(), button->Left(), button->Top(), kDeckButtonWidth, kDeckButtonHeight, picture, 0, state == 0 ? kRestRow : kLitRow,
         SRCCOPY);
  // The tag lets Form_MouseMove redraw a button only when it is lit, not on every move of the
  // pointer.
  button->SetTag(state == 0 ? "0" : "1");
  Refresh();
}

void HangarDeckWindow::Label1_MouseMove(int n, int, int, float, float) {
  if (n == 1 && hangar_selected == 0) return;
  DrawButtonState(n, 1);
}

void HangarDeckWindow::Label1_MouseDown(int n, int, int, float, float) { DrawButtonState(n, 0); }

void HangarDeckWindow::Label1_MouseUp(int n, int, int, float, float) { DrawButtonState(n, 0); }

void HangarDeckWindow::Form_MouseMove(int, int, float, float) {
  for (int n = 0; n < 2; ++n)
    if (Label1[n]->Tag() != "0") DrawButtonState(n, 0);
}

void HangarDeckWindow::HScroll1_Change() { ReloadHangerPic(); }

void MainMapWindow::Label6_Click() {
  // Form_Load takes its carrier from cur_unit, so the class is tested before the window is shown.
  if (!IsUnit(cur_unit) || F(cur_unit, UnitField::clss) != 14) return;
  // A deck open for another carrier makes way: each opening is built for the carrier active now.
  if (Form22.Loaded()) Form22->Unload();
  Form22->Show();
}
