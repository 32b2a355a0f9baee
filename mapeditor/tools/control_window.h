#pragma once
// The control window "Control (F3)" (Form3): which nation control clicks give a hex, which nation
// becomes its original owner and which objective kind it takes. Every choice turns the map's clicks into
// control clicks. It lists the nations of the set loaded when it opened, so a change of set closes it.

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

class ControlWindow : public Form {
 public:
  ControlWindow();

  // Controls.
  Label* Label1;              // "Current Control"
  ListBox* List1;             // "-None-" and the nations by name: the controller control clicks give
  Label* Label3;              // "Original Owner"
  ListBox* List2;             // "-None-" and the nations by name: the original owner control clicks give
  Label* Label4;              // "Objective Type"
  CommandButton* Command1;    // "Primary"
  CommandButton* Command2;    // "Secondary"
  CommandButton* Command3;    // "Oil Resource"
  CommandButton* Command4;    // "Road/None"
  ControlArray<Label> Label2;  // (0) "Hex Mode", (1) "Area Mode" (disabled); the current one is bold

  // Fills both nation lists from the loaded set and shows the current mode in bold.
  void Form_Load() override;
  // F1 the jump map, F2 the tile sheet, F3 this window.
  void Form_KeyDown(int& keycode, int shift) override;
  // A controller was chosen: control clicks give it; a new nation is also taken as original owner, and
  // "-None-" drops the objective kind.
  void List1_Click();
  // An original owner was chosen.
  void List2_Click();
  // The objective kinds: "Primary" and "Secondary" in hex mode, "Oil Resource" in area mode, "Road/None"
  // (no objective) in the mode that was chosen.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  // A mode label was clicked: hex (0) or area (1) mode, shown in bold.
  void Label2_Click(int index);
};

// The control window's one instance.
inline FormHandle<ControlWindow> Form3;
