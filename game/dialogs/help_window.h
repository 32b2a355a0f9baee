#pragma once
// The help window "Help": the keyboard controls of the main map window.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

class HelpWindow : public Form {
 public:
  HelpWindow();

  Frame* Frame1;               // the frame holding the key lines
  ControlArray<Label> Label1;  // the thirty key lines

  // Loads the background picture, places and captions the frame, and clears the dialog kind.
  void Form_Load() override;
};

// The help window's one instance.
inline FormHandle<HelpWindow> Form19;
