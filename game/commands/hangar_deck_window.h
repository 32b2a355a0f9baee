#pragma once
// The hangar deck window `Form22`: the aircraft on the active carrier's deck (cur_unit) side by side on a
// strip, one of which the player picks and launches onto the carrier's hex during the turn. Opened by a
// click on the main window's passenger panel while the active unit is a carrier; a click on the map, or
// its exit button, closes it.

#include <cstdint>

#include "platform/draw/surface.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

// The aircraft chosen on the deck strip; 0 none.
extern int16_t hangar_selected;

class HangarDeckWindow : public Form {
 public:
  HangarDeckWindow();

  // ---- Controls ----
  PictureBox* Picture1;        // the deck strip: an icon every icon_width pixels
  HScrollBar* HScroll1;        // under the strip: its value is the first aircraft shown (from 0)
  ControlArray<Label> Label1;  // 0 the exit button ("Click to exit."), 1 the launch button

  // ---- Window state ----
  Surface hangar_highlight_dc;  // "\graphics\bg01.bmp": the background of the chosen aircraft's slot
  Surface hangar_done_dc;       // the exit button: lit at row 0, at rest at row 30
  Surface hangar_launch_dc;     // the launch button: lit at row 0, at rest at row 30

  // Pictures, caption "Hanger Deck Details CV # " with the carrier's number and name, the strip.
  void Form_Load() override;
  // Draws the aircraft of the carrier's deck from the first one the scroll bar shows.
  void ReloadHangerPic();
  // Chooses the aircraft under the mouse, describes it in the hovered-unit label and lights its slot.
  void Picture1_MouseDown(int button, int shift, float x, float y);
  // 0 closes the window; 1 launches the chosen aircraft onto the carrier's hex.
  void Label1_Click(int n);
  // Draws button n at rest (state 0) or lit (1) and keeps the state in its tag.
  void DrawButtonState(int n, int16_t state);
  // The buttons light under the mouse (launch only with an aircraft chosen) and rest when pressed.
  void Label1_MouseMove(int n, int button, int shift, float x, float y);
  void Label1_MouseDown(int n, int button, int shift, float x, float y);
  void Label1_MouseUp(int n, int button, int shift, float x, float y);
  // The pointer over the window itself: every lit button rests.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // The strip follows its scroll bar.
  void HScroll1_Change();

 private:
  // How many icons the strip shows at once.
  int SlotsShown() const;
  // Fits the scroll bar to the aircraft on deck: hidden when all of them fit.
  void FitScrollBar();
  // The carrier the window was opened for.
  int16_t carrier_ = 0;
};

// The hangar deck window's one instance.
inline FormHandle<HangarDeckWindow> Form22;
