#include "game/dialogs/confirmation_window.h"

#include <cmath>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/dialogs/disband.h"
#include "game/dialogs/window_drag.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "platform/runtime/twips.h"

namespace {

// Design size of the window in twips (500 by 221 pixels).
constexpr int kWidthTwips = 7500;
constexpr int kHeightTwips = 3315;
// A button picture's half: one state of the button.
constexpr int kDialogButtonWidth = 92;
constexpr int kDialogButtonHeight = 24;
constexpr int32_t kGreen = 0x0000FF00;
constexpr int32_t kBlack = 0x00000000;

// The picture the window shows when the picture folder holds none: a dark panel in a yellow frame.
Surface DefaultPicture() {
  Surface picture(167, 120);
  picture.Clear(0x002E2622);
  for (int x = 0; x < picture.Width(); ++x)
    for (int y = 0; y < picture.Height(); ++y)
      if (x < 2 || y < 2 || x >= picture.Width() - 2 || y >= picture.Height() - 2) picture.SetPixel(x, y, 0x0048D0F0);
  return picture;
}

}  // namespace

bool AsksYesOrNo(int16_t kind) {
  return kind == kAttackNeutralKind || kind == kCarrierLandingKind || kind == kYesNoQuestionKind;
}

std::string ConfirmationQuestion(int16_t kind) {
  if (kind == kEndTurnKind) {
    std::string text = "Are you sure you want to end your turn ?";
    for (int n = 1; n <= nation_count && !NationRecord.side.empty(); ++n)
      if (NationRecord.side(n) == current_side && NationRecord.ai_posture(n) > 0) {
        text += "\rAI will finish moving AI units.";
        break;
      }
    return text;
  }
  if (kind >= kFirstSupplyKind && kind <= kLastSupplyKind) return message_text + "Cancel Supply or OK to Procede ?";
  if (kind == kEndSelectionKind)
    return " You may still select " + Str(objectives_to_select) + " Objective to \rbecome a Home Nation Objective." +
           "\rAre you sure you want to exit ?\rCancel = contiunue selecting\rOK = quit selection phase";
  if (kind == kAttackNeutralKind) return "This is a neutral unit.\rAre you sure you want to attack it ?";
  if (kind == kCarrierLandingKind) return "Land on Aircraft Carrier ?";
  return message_text;
}

ConfirmationWindow::ConfirmationWindow() {
  SetBorderStyle(vbBSNone);
  SetBackColor(kBlack);
  SetShowInTaskbar(false);
  SetAutoRedraw(true);
  Move(0, 0, kWidthTwips, kHeightTwips);
  Image1 = Add<::Image>("Image1", 42, 37, 167, 120);
  Image1->SetPicture(DefaultPicture());
  Label1 = Add<Label>("Label1", 250, 40, 230, 20);
  // It grows downwards from the button's left edge to the window's right, so long questions stay inside.
  Label1->SetWordWrap(true);
  Label1->SetAutoSize(true);
  Label1->SetForeColor(kGreen);
  Label1->SetBackStyle(0);
  Label2 = Add<Label>("Label2", 250, 176, kDialogButtonWidth, kDialogButtonHeight);
  Label2->SetBackStyle(0);
  Label2->SetCaption("Label2");
  Label3 = Add<Label>("Label3", 376, 176, kDialogButtonWidth, kDialogButtonHeight);
  Label3->SetBackStyle(0);
  Label3->SetCaption("Label3");
  Label2->MouseDown = [this](int b, int s, float x, float y) { Label2_MouseDown(b, s, x, y); };
  Label2->MouseUp = [this](int b, int s, float x, float y) { Label2_MouseUp(b, s, x, y); };
  Label3->MouseDown = [this](int b, int s, float x, float y) { Label3_MouseDown(b, s, x, y); };
  Label3->MouseUp = [this](int b, int s, float x, float y) { Label3_MouseUp(b, s, x, y); };
  // The picture and the question cover much of the face; a drag that starts on them moves the window too.
  for (Control* face : std::vector<Control*>{Image1, Label1}) {
    face->MouseDown = [this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); };
    face->MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
    face->MouseUp = [this](int b, int s, float x, float y) { Form_MouseUp(b, s, x, y); };
  }
}

void ConfirmationWindow::Form_Load() {
  kind_ = dialog_kind;
  unit_info_shown = 0;
  const std::string chime = GamePath("\\sounds\\message.wav");
  if (FileExists(chime)) PlaySoundFile(chime, 0);
  SetKeyPreview(true);
  Label2->SetCaption("");
  Label3->SetCaption("");
  ChooseRandomPicture();
  // By the map's top-left corner (the screen's when no map is open).
  const int map_left = Form1.Loaded() ? Form1->Picture1->Left() : 0;
  const int map_top = Form1.Loaded() ? Form1->Picture1->Top() : 0;
  SetLeft(PixelsToTwips(map_left) + 100);
  SetTop(PixelsToTwips(map_top) + 100);
  if (AsksYesOrNo(kind_)) {
    // A missing picture leaves its surface empty: the button area shows nothing and still answers.
    yes_picture_dc = LoadBitmapToMemoryDC(GamePath("\\graphics\\yesbn.bmp"));
    no_picture_dc = LoadBitmapToMemoryDC(GamePath("\\graphics\\nobn.bmp"));
  } else {
    yes_picture_dc = ok_button_dc;
    no_picture_dc = cancel_button_dc;
  }
  DrawButton(*Label2, no_picture_dc, 0);
  DrawButton(*Label3, yes_picture_dc, 0);
  disband_refund = 0;
  Label1->SetCaption(kind_ == kDisbandKind ? DisbandQuestion(cur_unit, disband_refund) : ConfirmationQuestion(kind_));
}

void ConfirmationWindow::ChooseRandomPicture() {
  const std::string folder = GamePath("\\graphics\\pics\\");
  const std::vector<std::string> files = FolderExists(folder) ? ListFiles(folder) : std::vector<std::string>{};
  if (!files.empty()) {
    const long long r = Int(static_cast<double>(files.size()) * Rnd() + 1);
    // A file that is not a picture leaves the default picture in place.
    Image1->LoadPicture(folder + files[static_cast<size_t>(r - 1)]);
  }
  Image1->SetLeft(ScaleWidth() / 4 - Image1->Width() / 2);
}

void ConfirmationWindow::DrawButton(const Label& button, const Surface& picture, int row) {
  if (!picture.Empty()) BitBlt(Image(), button.Left(), button.Top(), kDialogButtonWidth, kDialogButtonHeight, picture, 0, row, SRCCOPY);
  Refresh();
}

void ConfirmationWindow::Form_KeyDown(int& keycode, int shift) {
  (void)shift;
  if (kind_ != kEndTurnKind) return;
  keycode = 0;
  dialog_answer = 1;
  Unload();
}

void ConfirmationWindow::Form_Unload(int& cancel) {
  (void)cancel;
  // A kind left behind would silence every later game message; the fire mission keeps its own.
  if (kind_ != 0 && kind_ != kFireMissionKind && dialog_kind == kind_) dialog_kind = 0;
}

void ConfirmationWindow::Form_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  BeginWindowDrag(*this, drag_state);
}

void ConfirmationWindow::Form_MouseMove(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  FollowWindowDrag(*this, drag_state);
}

void ConfirmationWindow::Form_MouseUp(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  EndWindowDrag(drag_state);
}

void ConfirmationWindow::Label3_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  DrawButton(*Label3, yes_picture_dc, kDialogButtonHeight);
}

void ConfirmationWindow::Label2_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  // The pressed picture of the left button is always the shared cancel picture.
  DrawButton(*Label2, cancel_button_dc, kDialogButtonHeight);
}

void ConfirmationWindow::Label3_MouseUp(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  if (kind_ == kDisbandKind) {
    DisbandUnit(cur_unit, disband_refund);
    if (Form1.Loaded()) Form1->RedrawBuffers();
    cur_unit = 0;
  } else if (kind_ == kEndSelectionKind) {
    objective_selection = 0;
    objectives_to_select = 0;
  } else {
    dialog_answer = 1;
  }
  Unload();
}

void ConfirmationWindow::Label2_MouseUp(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)x, (void)y;
  dialog_answer = 0;
  Unload();
}
