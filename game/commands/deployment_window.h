#pragma once
// The deployment window `Form6` ("Deployment"): before play each side played by a person sees its
// starting units listed three rows at a time (icons, strength, medals, number, name and commander), the
// hexes where they may go lit on the map, and places them with map clicks. "Finished" places the rest at
// their scenario hexes and passes to the next side played by a person; after the last the window closes,
// deployment ends and turn 1 begins.

#include <cstdint>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/scroll_bar.h"
#include "platform/runtime/vb_table.h"

class DeploymentWindow : public Form {
 public:
  DeploymentWindow();

  // ---- Controls ----
  Label* Label2;               // the list area: three rows of icon_height pixels, with a border
  VScrollBar* VScroll1;        // against the list's right edge: the first listed unit shown (from 1)
  ControlArray<Label> Label3;  // 0..2: the name line of each row
  Label* Label1;               // " Upgrade Unit ": the upgrade of the chosen unit
  Label* Label4;               // "Finished": the rest placed, the next side or the end of deployment

  // Element 0 the number n of listed units, elements 1..n the listed units in unit order.
  VbTable<int16_t> deploy_list;

  // ---- Procedures ----

  // Lights the side to move's deployable hexes on the map and lists its units.
  void BuildMyTroops();
  // DeployCore -1: prepares side `which`'s view of the map for deployment and lists its units; 0: places
  // the side's remaining units; any other value: nothing.
  void deploy(int16_t& which, int16_t& DeployCore);
  // Redraws the three visible rows of the list.
  void Blit2();
  // Scrolls the list so that unit u is in view.
  void SetVbar(int16_t u);
  // Does nothing.
  void BlitUnit();

  // ---- Events ----

  // Deployment runs from here: the side's list, no unit chosen.
  void Form_Load() override;
  // The close box is "Finished": the next side played by a person deploys, or deployment ends.
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  // Ends deployment: the waiting units arrive, the marks leave the map, the first turn may start.
  void Form_Unload(int& cancel) override;
  // Both command labels back to normal weight.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // The upgrade window for the chosen unit, then the list again.
  void Label1_Click();
  // "Finished": the side's remaining units placed; the next side played by a person deploys, or the
  // window closes and turn 1 begins.
  void Label4_Click();
  // A click on a row: a waiting unit is chosen for the next map click; a placed one shows its hex.
  // A click below the last listed unit is ignored.
  void Label2_MouseDown(int button, int shift, float x, float y);
  // The list follows its scroll bar.
  void VScroll1_Change();

 private:
  // Draws row k (0 to 2) for unit u at the list's pixel (x, y).
  void DrawRow(int k, int16_t u, int x, int y);
  // Widens the list, its scroll bar, "Finished" and the window so that every listed unit's name line
  // reads whole.
  void FitListToNames();
  // The width of a row's name line in the design's list: a longer line puts the commander on a second.
  int DesignNameWidth() const;
  // The two commands, bold while the pointer is over them.
  HoverBold hover_bold_;
};

// The deployment window's one instance.
inline FormHandle<DeploymentWindow> Form6;
