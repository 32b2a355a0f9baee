#pragma once
// The "New Colour Values" window (Form15): the red, green and blue values of the colour that
// "Replace Colour" puts in place of the one clicked next, with a preview of it.

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class NewColourWindow : public Form {
 public:
  NewColourWindow();

  // Controls.
  Label* Label4;                  // "New Colour Values"
  ControlArray<Label> Label1;     // "Red Value 0-255", "Green VAlue 0-255", "Blue Value 0-255"
  ControlArray<TextBox> Text1;    // the red (0), green (1) and blue (2) values
  Label* Label2;                  // "Preview"
  Frame* Frame1;                  // shows the colour in its background
  CommandButton* Command1;        // "Done"

  // Any of the three values changed: the colour is made again from all three and previewed.
  void Text1_Change();
  // "Done": tells the person to click the old colour, then closes the window.
  void Command1_Click();
};

// The "New Colour Values" window.
inline FormHandle<NewColourWindow> Form15;

// The value of a colour box's text: its leading number rounded (halves to even) and clamped to 0..255.
uint8_t ColourValueOfText(const std::string& text);
