#pragma once
// The confirmation window `Form13`: the game's one yes/no and OK/cancel question. A caller sets
// dialog_kind (and message_text for most kinds), shows the window modally and reads dialog_answer once
// it has closed: 1 for OK or yes, 0 for cancel or no. The kind chooses the question and the two button
// pictures; kind 1 disbands the current unit on OK and kind 12 ends the home-objective selection. The
// window has no border: it is dragged by its face. A random picture from graphics\pics sits beside the
// question.

#include <cstdint>
#include <string>

#include "platform/draw/surface.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

// Dialog kinds of the confirmation window with a question or an act of their own.
inline constexpr int16_t kDisbandKind = 1;
inline constexpr int16_t kEndTurnKind = 2;
inline constexpr int16_t kFirstSupplyKind = 4;
inline constexpr int16_t kLastSupplyKind = 9;
inline constexpr int16_t kEndSelectionKind = 12;
inline constexpr int16_t kAttackNeutralKind = 13;
inline constexpr int16_t kCarrierLandingKind = 21;
inline constexpr int16_t kYesNoQuestionKind = 22;
// The fire-mission command keeps this kind between its notices; the window leaves it standing.
inline constexpr int16_t kFireMissionKind = 413;

// The question the window asks for `kind` (kind 1 is built by DisbandQuestion for the current unit).
std::string ConfirmationQuestion(int16_t kind);
// True for the kinds asked with the yes and no pictures (13, 21, 22); the others use OK and cancel.
bool AsksYesOrNo(int16_t kind);

class ConfirmationWindow : public Form {
 public:
  ConfirmationWindow();

  ::Image* Image1;  // the random picture (a plain default picture when the folder has none)
  Label* Label1;    // the question, green on black
  Label* Label2;    // over the cancel or no picture: catches the mouse
  Label* Label3;    // over the OK or yes picture: catches the mouse

  // The refund worked out when a kind-1 window opened; its OK pays it.
  int32_t disband_refund = 0;
  // The OK/yes and cancel/no button pictures (92 x 48: at rest in rows 0..23, pressed below).
  Surface yes_picture_dc;
  Surface no_picture_dc;
  // 0: 1 while the mouse button is down on the window; 1, 2: left and top minus the pointer, in twips.
  int32_t drag_state[3] = {0, 0, 0};

  // Plays the message sound, picks the picture, places the window by the map and builds the kind's
  // question and buttons.
  void Form_Load() override;
  // Kind 2 only: any key answers yes.
  void Form_KeyDown(int& keycode, int shift) override;
  // Gives dialog_kind back (except the fire mission's) so that later game messages show again.
  void Form_Unload(int& cancel) override;
  // Dragging the window by its face.
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;
  // The pressed OK/yes and cancel/no pictures.
  void Label3_MouseDown(int button, int shift, float x, float y);
  void Label2_MouseDown(int button, int shift, float x, float y);
  // OK or yes: the kind's act (see the table of kinds), then the window closes.
  void Label3_MouseUp(int button, int shift, float x, float y);
  // Cancel or no: dialog_answer := 0, then the window closes.
  void Label2_MouseUp(int button, int shift, float x, float y);

  // The kind the window was opened with.
  int16_t Kind() const { return kind_; }

 private:
  // Draws rows `row`..row+23 of a button picture at a button label.
  void DrawButton(const Label& button, const Surface& picture, int row);
  // Loads a picture chosen at random from graphics\pics into Image1, and places Image1.
  void ChooseRandomPicture();

  int16_t kind_ = 0;
};

// The confirmation window's one instance.
inline FormHandle<ConfirmationWindow> Form13;
