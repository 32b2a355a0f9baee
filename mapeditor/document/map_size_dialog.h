#pragma once
// The size dialog of File > New: the new map's width and height, as highest column and row index.

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class MapSizeDialog : public Form {
 public:
  MapSizeDialog();

  Label* Label1;            // "Map Width"
  TextBox* Text1;           // the highest column index, "32" at first
  Label* Label2;            // "Map Height"
  TextBox* Text2;           // the highest row index, "32" at first
  CommandButton* Command2;  // "OK": makes the new map
  CommandButton* Command1;  // "Cancel"

  // Makes a new random map of the size asked, named newmap.map in the program folder, and closes.
  // A size that cannot be made is refused with a message, and the dialog stays for another.
  void Command2_Click();
  // Closes the dialog; nothing changes.
  void Command1_Click();
};

// The size dialog's one instance.
inline FormHandle<MapSizeDialog> Form6;
