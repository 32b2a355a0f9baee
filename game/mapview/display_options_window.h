#pragma once
// The display options window `ZoomOpt`, "Strategic Map Display Options": the player chooses which units
// the strategic map marks, by kind, by state, by class, by division, or every unit on the map. Each
// choice sets the display filter (which later redraws of the strategic map repeat) and marks the units
// at once; the strategic view, when open, shows the new marks straight away.

#include <cstdint>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"

class StrategicDisplayOptionsWindow : public Form {
 public:
  StrategicDisplayOptionsWindow();

  // ---- Controls: clickable captions, bold while the pointer is over them ----
  ControlArray<Label> Label4;  // 0 "Air Units", 1 "Naval Units", 2 "Ground Units": filter 400 + index
  ControlArray<Label> Label5;  // 0 "Not Moved" .. 8 "Damaged": filter 500 + index
  ControlArray<Label> Label3;  // under "Class": 0 "Infantry" .. 17 "Naval Transport": filter 300 + index
  Label* Label6;               // "Division": filter 600
  Label* Label7;               // "View ALL Units": filter 700
  Label* Label1;               // "Reset Default": filter 0
  Label* Label2;               // heading "Select Units to Display"
  Label* Label8;               // heading "Or Cycle with Next Unit Button"
  Label* Label9;               // heading "Class"

  // ---- Marking procedures (the strategic map's redraw calls the same rules) ----

  // Marks the own units in the state of display_filter (500 to 508).
  void Show500();
  // Marks the units of move mode `flag` (5 air, with the air carriers; 6 naval).
  void ShowAirNav(int16_t& flag);
  // Marks every unit on the map, seen or not.
  void ShowAll();
  // Marks the units of class `Clss`.
  void ShowClass(int16_t& Clss);
  // Marks the own units under the current unit's commander.
  void ShowDiv();
  // Marks own ground units and seen units of other sides.
  void ShowGround();
  // Redraws the plain picture with the main view's box.
  void ShowRoads();
  // Fixes the marks into the picture and draws the main view's box.
  void ViewBox();

  // ---- Events ----

  // The pointer over the background: every clickable caption back to normal weight.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // A class chosen: its units marked; display_filter := 300 + index.
  void Label3_Click(int index);
  // A kind chosen: display_filter := 400 + index; air, naval or ground units marked.
  void Label4_Click(int index);
  // A state chosen: display_filter := 500 + index; the own units in that state marked.
  void Label5_Click(int index);
  // "Division": the current unit's division marked; display_filter := 600.
  void Label6_Click();
  // "View ALL Units": display_filter := 700; every unit on the map marked.
  void Label7_Click();
  // "Reset Default": display_filter := 0.
  void Label1_Click();

 private:
  // Creates a clickable caption of a control array at (left, top).
  Label* AddChoice(ControlArray<Label>& array, const std::string& name, int index, int left, int top,
                   const std::string& caption);
  // Creates a single clickable caption at (left, top).
  Label* AddChoice(const std::string& name, int left, int top, const std::string& caption);
  // The strategic view, when open, shows the picture's new marks.
  static void ShowMarksOnView();
  // The clickable captions, bold while the pointer is over them.
  HoverBold hover_bold_;
};

// The display options window's one instance.
inline FormHandle<StrategicDisplayOptionsWindow> ZoomOpt;
