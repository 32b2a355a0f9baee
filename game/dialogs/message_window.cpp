#include "game/dialogs/message_window.h"

#include <algorithm>
#include <cmath>

#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "platform/draw/blit.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

namespace {

// Design size of the window in twips (122 by 113 pixels).
constexpr int kDesignWidthTwips = 1830;
constexpr int kDesignHeightTwips = 1695;
// Window sizes in pixels: messages and the number entry, and the two pictures.
constexpr int kMessageWidth = 122;
constexpr int kMessageHeight = 113;
constexpr int kPictureWidth = 176;
constexpr int kPictureHeight = 153;
// The OK button picture.
constexpr int kOkWidth = 92;
constexpr int kOkHeight = 24;

constexpr int32_t kLightGrey = 0x00E0E0E0;
constexpr int32_t kDarkYellow = 0x0000C0C0;

bool IsPictureKind(int kind) { return kind == kVictoryKind || kind == kDefeatKind; }

}  // namespace

// The message text's place and design size.
constexpr int kTextLeft = 8;
constexpr int kTextTop = 16;
constexpr int kTextWidth = 105;
constexpr int kTextHeight = 57;

MessageWindow::MessageWindow() {
  SetBorderStyle(vbBSNone);
  SetBackColor(kLightGrey);
  SetShowInTaskbar(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetAutoRedraw(true);
  Move(0, 0, kDesignWidthTwips, kDesignHeightTwips);
  Label2 = Add<Label>("Label2", kTextLeft, kTextTop, kTextWidth, kTextHeight);
  Label2->SetForeColor(kDarkYellow);
  Label2->SetBackStyle(0);
  Text1 = Add<TextBox>("Text1", 8, 50, 105, 21);
  Label1 = Add<Label>("Label1", 15, 77, kOkWidth, kOkHeight);
  Label1->SetBackStyle(0);
  Label1->SetCaption("Label1");
  Label1->MouseDown = [this](int button, int shift, float x, float y) { Label1_MouseDown(button, shift, x, y); };
  Label1->MouseUp = [this](int button, int shift, float x, float y) { Label1_MouseUp(button, shift, x, y); };
  Text1->KeyUp = [this](int& keycode, int shift) { Text1_KeyUp(keycode, shift); };
}

void MessageWindow::Form_Load() {
  kind_ = dialog_kind;
  Label1->SetCaption("");
  Text1->SetVisible(false);
  if (kind_ == kNumberEntryKind) {
    std::string caption = "Number to Detach ?\r";
    const int u = cur_unit;
    const bool unit_known = u >= 0 && u <= unit_count && !unit_table.empty();
    const int first = unit_known ? unit_table(u, UnitField::trans2) : 0;
    if (first >= 1 && first <= unit_count) {
      // Only the first unit carried is taken off: that is the figure the player has always been shown.
      const int most = unit_table(u, UnitField::strength) - unit_table(first, UnitField::strength);
      caption += " Max Allowed = " + PlainNumber(most);
      Text1->SetText("2");
    } else {
      Text1->SetText("");
    }
    Label2->SetCaption(caption);
    Text1->SetVisible(true);
  }
  Label2->SetVisible(!IsPictureKind(kind_));
  LayOut();
}

void MessageWindow::LayOut() {
  const bool picture = IsPictureKind(kind_);
  int width = picture ? kPictureWidth : kMessageWidth;
  int height = picture ? kPictureHeight : kMessageHeight;
  if (!picture && kind_ != kNumberEntryKind) FitText(width, height);
  laid_out_text_ = Label2->Caption();
  // Centred at its message size; the pictures' larger window keeps the design's top-left corner.
  SetLeft(ScreenWidthTwips() / 2 - PixelsToTwips(picture ? kMessageWidth : width) / 2);
  SetTop(ScreenHeightTwips() / 2 - PixelsToTwips(picture ? kMessageHeight : height) / 2);
  SetWidth(PixelsToTwips(width));
  SetHeight(PixelsToTwips(height));
  const char* background = kind_ == kVictoryKind  ? "\\graphics\\victory.bmp"
                           : kind_ == kDefeatKind ? "\\graphics\\defeat.bmp"
                                                  : "\\graphics\\122x113.gif";
  // A missing or unreadable background leaves the plain grey window; the text and OK still work.
  LoadPicture(GamePath(background));
  Label1->Move(width / 2 - kOkWidth / 2, height - 36, kOkWidth, kOkHeight);
  DrawOkButton(0);
}

void MessageWindow::FitText(int& width, int& height) {
  // A text that fits the design size, wrapped at its width, keeps it. A longer one gets a line of the
  // window for each of its lines, unbroken: the label measures it so and takes that size.
  Label2->Move(kTextLeft, kTextTop, kTextWidth, kTextHeight);
  Label2->SetWordWrap(true);
  Label2->SetAutoSize(true);
  const int wrapped_height = Label2->Height();
  Label2->SetAutoSize(false);
  Label2->Move(kTextLeft, kTextTop, kTextWidth, kTextHeight);
  if (wrapped_height <= kTextHeight) return;
  Label2->SetWordWrap(false);
  Label2->SetAutoSize(true);
  const int text_width = Label2->Width(), text_height = Label2->Height();
  Label2->SetAutoSize(false);
  const int label_width = std::max(kTextWidth, text_width), label_height = std::max(kTextHeight, text_height);
  Label2->Move(kTextLeft, kTextTop, label_width, label_height);
  width += label_width - kTextWidth;
  height += label_height - kTextHeight;
}

void MessageWindow::Form_Activate() {
  // The text is mostly given after the window has loaded (naming its label loads it): it is fitted
  // when the window shows.
  if (Label2->Caption() != laid_out_text_) LayOut();
  if (kind_ == kNumberEntryKind && Text1->Visible()) Text1->SetFocus();
}

void MessageWindow::Form_KeyPress(int& keyascii) {
  (void)keyascii;
  Unload();
}

void MessageWindow::Form_Unload(int& cancel) {
  (void)cancel;
  if (kind_ == kNumberEntryKind) {
    int16_t number = 0;
    dialog_answer = ReadNumber(number, false) ? number : 0;
  }
  // The kinds that open this window are given back as it closes; a kind left behind would silence
  // every later game message.
  if (kind_ != 0 && dialog_kind == kind_) dialog_kind = 0;
}

void MessageWindow::Label1_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  DrawOkButton(kOkHeight);
}

void MessageWindow::Label1_MouseUp(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  int16_t number = 0;
  if (kind_ == kNumberEntryKind && !ReadNumber(number, true)) {
    DrawOkButton(0);
    return;
  }
  Unload();
}

void MessageWindow::Text1_KeyUp(int& keycode, int shift) {
  (void)shift;
  if (keycode != vbKeyReturn) return;
  int16_t number = 0;
  if (!ReadNumber(number, true)) return;
  dialog_answer = number;
  Unload();
}

void MessageWindow::sound_fx() {
  if (dialog_kind == kVictoryKind) {
    Label2->SetVisible(false);
    PlaySoundFile(GamePath("\\sounds\\win.wav"), 1);
  } else if (dialog_kind == kDefeatKind) {
    PlaySoundFile(GamePath("\\sounds\\cover.wav"), 1);
    PlaySoundFile(GamePath("\\sounds\\lose.wav"), 0);
  }
}

bool MessageWindow::ReadNumber(int16_t& number, bool tell) {
  // The leading number of the text, made whole with halves to the even neighbour; a number that a
  // 16-bit answer cannot hold, or a negative one, is refused rather than wrapped.
  const double value = Val(Text1->Text());
  if (std::isfinite(value) && value > -0.5 && value < kLargestNumberEntry + 0.5) {
    number = static_cast<int16_t>(RoundHalfEven(value));
    return true;
  }
  if (tell) {
    MsgBox("Please enter a number from 0 to " + PlainNumber(kLargestNumberEntry) + ".", vbOKOnly);
    Text1->SetSelStart(0);
    Text1->SetSelLength(static_cast<int>(Text1->Text().size()));
    if (Visible()) Text1->SetFocus();
  }
  return false;
}

void MessageWindow::DrawOkButton(int row) {
  BitBlt(Image(), Label1->Left(), Label1->Top(), kOkWidth, kOkHeight, ok_button_dc, 0, row, SRCCOPY);
  Refresh();
}

void ShowEndOfGamePicture(int16_t kind) {
  dialog_kind = kind;
  Form12->Show();
  Form12->SetVisible(true);
  DoEvents();
  Form12->sound_fx();
  Form12.Unload();
  dialog_kind = kind;
  Form12->Show(vbModal);
  dialog_kind = 0;
}
