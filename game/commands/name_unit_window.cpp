/*
 * Lets the player name the active unit and tie it to a headquarters. Loading fills the two boxes
 * from cur_unit; keys that reach the window itself edit the name box, and Enter takes the same
 * path as a mouse release on OK. That path checks the typed number, writes the name and commander
 * for OK, and closes the window for either button. Its messages open a second modal window, so the
 * closing waits until they are dismissed.
 */
#include "game/commands/name_unit_window.h"

#include <string>

#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/runtime/twips.h"

namespace {

// The window's size in pixels, the picture's.
constexpr int kWidth = 240;
constexpr int kHeight = 150;
// The picture buttons.
constexpr int kNameButtonWidth = 92;
constexpr int kNameButtonHeight = 24;
constexpr int kNameLength = 20;

// Shows a message in the message window and waits for the player.
void TellPlayer(const std::string& text) {
  // The message window runs with dialog_kind 0; the caller's value comes back once the modal Show
  // returns.
  const int16_t kept = dialog_kind;
  dialog_kind = 0;
  Form12->Label2->SetCaption(text);
  Form12->Show(vbModal);
  dialog_kind = kept;
}

}  // namespace

int16_t HeadquartersNumber(const std::string& typed) {
  const std::string text = Trim(typed);
  // At most five digits keep the sum at 99999 or less, well inside a long. "007" gives 7 and "12a"
  // gives -1; 0 passes and stands for no headquarters.
  if (text.empty() || text.size() > 5) return -1;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= unit_count ? static_cast<int16_t>(value) : int16_t{-1};
}

NameUnitWindow::NameUnitWindow() {
  SetCaption("Name Unit");
  SetBorderStyle(vbBSNone);
  SetShowInTaskbar(false);
  SetBackColor(vbBlack);
  SetAutoRedraw(true);
  // In the middle of the room the main map window leaves its windows, rather than of the screen.
  Move(0, 0, PixelsToTwips(kWidth), PixelsToTwips(kHeight));
  Centre();
  Text1 = Add<TextBox>("Text1", 20, 40, 200, 21);
  Text2 = Add<TextBox>("Text2", 150, 76, 70, 21);
  for (int index = 0; index < 2; ++index) {
    // Button 0 starts at x 20 and button 1 at x 128, ending at 220 like the boxes above. The
    // labels are transparent, so the pictures DrawButton copies onto the window show through them.
    Label* button = Add<Label>(Label1, "Label1", index, 20 + index * 108, 114, kNameButtonWidth, kNameButtonHeight);
    button->SetBackStyle(0);
    button->MouseDown = [this, index](int b, int shift, float x, float y) { Label1_MouseDown(index, b, shift, x, y); };
    button->MouseUp = [this, index](int b, int shift, float x, float y) { Label1_MouseUp(index, b, shift, x, y); };
  }
}

void NameUnitWindow::Form_Load() {
  // A missing picture leaves the black window; the boxes and buttons still work.
  LoadPicture(GamePath("\\graphics\\namegroup.gif"));
  DrawButton(0, 0);
  DrawButton(1, 0);
  std::string name = IsUnit(cur_unit) ? ReadUnitName(cur_unit) : std::string();
  Text1->SetText(TrimTrailingNullsAndSpaces(name));
  Text2->SetText(std::to_string(IsUnit(cur_unit) ? unit_table(cur_unit, UnitField::cmdr) : 0));
}

void NameUnitWindow::DrawButton(int index, int row) {
  Label* place = Label1[index];
  BitBlt(Image(), place->Left(), place->Top(), kNameButtonWidth, kNameButtonHeight, index == 0 ? cancel_button_dc : ok_button_dc, 0,
         row, SRCCOPY);
  Refresh();
}

void NameUnitWindow::Form_KeyPress(int& keyascii) {
  std::string name = Text1->Text();
  if (keyascii == vbKeyBack) {
    if (!name.empty()) name.pop_back();
    Text1->SetText(name);
  } else if (keyascii == vbKeyReturn) {
    Label1_MouseUp(1, vbLeftButton, 0, 0, 0);
  } else if (keyascii >= 32 && keyascii <= 122) {
    Text1->SetText(name + static_cast<char>(keyascii));
  }
}

void NameUnitWindow::Label1_MouseDown(int index, int, int, float, float) {
  if (index == 0 || index == 1) DrawButton(index, kNameButtonHeight);
  else Refresh();
}

void NameUnitWindow::Label1_MouseUp(int index, int, int, float, float) {
  int16_t h = HeadquartersNumber(Text2->Text());
  if (h < 0) {
    TellPlayer(kNoSuchHeadquarters);
    h = 0;
  }
  // Padding with 20 blanks before cutting gives exactly 20 characters: "Alpha" gains 15 blanks, a
  // longer name loses its tail.
  const std::string name = (Text1->Text() + std::string(kNameLength, ' ')).substr(0, kNameLength);
  const int16_t u = cur_unit;
  if (index == 1 && u >= 1 && u <= unit_count) {
    WriteUnitName(u, name);
    // Zero skips the table lookups. A rejected headquarters becomes 0, which clears the unit's
    // former commander, while the name written above stays.
    if (h > 0 && (unit_table(h, UnitField::side) != unit_table(u, UnitField::side) || unit_table(h, UnitField::strength) < 1)) {
      TellPlayer(kHeadquartersOfOtherSide);
      h = 0;
    }
    unit_table(u, UnitField::cmdr) = h;
    // A headquarters still at command level 0 is raised to 1; any other level is kept.
    if (h > 0 && unit_table(h, UnitField::command_level) == 0) unit_table(h, UnitField::command_level) = 1;
  }
  Unload();
}
