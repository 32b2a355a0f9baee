#pragma once
// The "Grid Dimensions" window of Options > "Set Grid Dimensions": how many columns and rows apart
// the grid marks are drawn.

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class GridDimensionsWindow : public Form {
 public:
  GridDimensionsWindow();

  Label* Label1;            // "Width"
  TextBox* Text1;           // columns between grid marks
  Label* Label2;            // "Height"
  TextBox* Text2;           // rows between grid marks
  CommandButton* Command1;  // "Done"
  CommandButton* Command2;  // "Cancel"

  // Shows the grid spacing in the two boxes.
  void Form_Load() override;
  // Takes the two numbers, made whole and at least 1, as the grid spacing and closes; nothing is
  // redrawn until the next full redraw.
  void Command1_Click();
  // Switches the grid off (and its menu tick) and closes.
  void Command2_Click();
};

// The grid dimensions window's one instance.
inline FormHandle<GridDimensionsWindow> Form10;
