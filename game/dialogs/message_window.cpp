#include "game/dialogs/message_window.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "platform/draw/blit.h"
#include "platform/draw/colour.h"
#include "platform/draw/contrast.h"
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
// A grown text area widens by this step until its text fits.
constexpr int kTextWidthStep = 8;

// How the message picture grows with its text: its frame (this wide on every side) is kept and moved to
// the new edges, the plain middle is stretched, and the band along the bottom that holds the OK slot
// (this high, the slot this wide in its middle) keeps its size, centred under the text as the OK button
// is.
constexpr int kPictureEdge = 4;
constexpr int kSlotBandHeight = 43;
constexpr int kSlotWidth = 102;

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
  // The number entry's text stands above its box: that is all the room it has.
  if (!picture) FitText(width, height, kind_ == kNumberEntryKind ? Text1->Top() - kTextTop : kTextHeight);
  laid_out_text_ = Label2->Caption();
  // Centred at its size, in the room the main map window leaves its windows (centred on the screen, it
  // stood beside a main window narrower than a wide screen), else on the screen.
  SetWidth(PixelsToTwips(width));
  SetHeight(PixelsToTwips(height));
  Centre();
  const char* background = kind_ == kVictoryKind  ? "\\graphics\\victory.bmp"
                           : kind_ == kDefeatKind ? "\\graphics\\defeat.bmp"
                                                  : "\\graphics\\122x113.gif";
  // A missing or unreadable background leaves the plain grey window; the text and OK still work, the
  // text in the nearest shade of its yellow that reads on the grey.
  const bool background_shown = LoadPicture(GamePath(background));
  Label2->SetForeColor(background_shown ? kDarkYellow : ReadableShade(kDarkYellow, kLightGrey));
  if (background_shown && !picture) GrowPicture();
  Label1->Move(width / 2 - kOkWidth / 2, height - 36, kOkWidth, kOkHeight);
  DrawOkButton(0);
}

void MessageWindow::FitText(int& width, int& height, int room) {
  // A text that fits the design's text area (`room` high), wrapped at its width, keeps the design size. A
  // longer one keeps each of its lines whole where none is longer than twice the design's width (a
  // banner's side name stays on its line), and wraps in a text area grown in the design's proportions,
  // step by step, until it holds every line; the window and its picture grow with it. The area is never
  // narrower than the text's longest word.
  const std::string& text = Label2->Caption();
  const int longest_word = Label2->MeasureText(text, 1).width;
  const int longest_line = Label2->MeasureText(text).width;
  const int widest = std::max(kTextWidth, ScreenWidthTwips() / kTwipsPerPixel - (kMessageWidth - kTextWidth));
  int text_width = std::max(kTextWidth, longest_word);
  if (Label2->MeasureText(text, kTextWidth).height > room && longest_line <= 2 * kTextWidth)
    text_width = std::max(text_width, longest_line);
  text_width = std::min(text_width, widest);
  auto room_below = [room](int across) { return room * across / kTextWidth; };
  while (Label2->MeasureText(text, text_width).height > room_below(text_width) && text_width < widest)
    text_width = std::min(text_width + kTextWidthStep, widest);
  const int text_height = std::max(kTextHeight, Label2->MeasureText(text, text_width).height);
  Label2->Move(kTextLeft, kTextTop, text_width, text_height);
  width += text_width - kTextWidth;
  height += text_height - kTextHeight;
}

void MessageWindow::GrowPicture() {
  const Surface design = PictureSurface();
  const int pw = design.Width(), ph = design.Height();
  const int w = ScaleWidth(), h = ScaleHeight();
  if (pw < kSlotWidth + 2 * kPictureEdge || ph < kSlotBandHeight + 2 * kPictureEdge || (w <= pw && h <= ph))
    return;
  Surface& image = Image();
  auto piece = [&](int x, int y, int cw, int ch, int sx, int sy, int sw, int sh) {
    if (cw > 0 && ch > 0 && sw > 0 && sh > 0) StretchBlt(image, x, y, cw, ch, design, sx, sy, sw, sh, SRCCOPY);
  };
  // Above the slot band: the four frame corners kept, the frame's sides and the middle stretched.
  const int upper = ph - kSlotBandHeight, grown_upper = h - kSlotBandHeight;
  const int e = kPictureEdge;
  for (const auto& [y, ch, sy, sh] : {std::array<int, 4>{0, e, 0, e}, std::array<int, 4>{e, grown_upper - e, e, upper - e}}) {
    piece(0, y, e, ch, 0, sy, e, sh);
    piece(e, y, w - 2 * e, ch, e, sy, pw - 2 * e, sh);
    piece(w - e, y, e, ch, pw - e, sy, e, sh);
  }
  // The slot band: its two ends kept at the window's edges, the slot kept in the middle, the plain
  // stretch between them drawn from the plain columns beside the design's slot.
  const int slot = pw / 2 - kSlotWidth / 2, grown_slot = w / 2 - kSlotWidth / 2;
  piece(0, grown_upper, slot, kSlotBandHeight, 0, upper, slot, kSlotBandHeight);
  piece(slot, grown_upper, grown_slot - slot, kSlotBandHeight, e, upper, slot - e, kSlotBandHeight);
  piece(grown_slot, grown_upper, kSlotWidth, kSlotBandHeight, slot, upper, kSlotWidth, kSlotBandHeight);
  const int after = slot + kSlotWidth, grown_after = grown_slot + kSlotWidth;
  piece(grown_after, grown_upper, w - (pw - after) - grown_after, kSlotBandHeight, after, upper, pw - e - after,
        kSlotBandHeight);
  piece(w - (pw - after), grown_upper, pw - after, kSlotBandHeight, after, upper, pw - after, kSlotBandHeight);
  // The grown picture is the window's background from now on.
  FixImage();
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
