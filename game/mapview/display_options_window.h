#pragma once
// The strategic map display options window `ZoomOpt`: which units the strategic map marks, its roads
// and the view of one division.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class DisplayOptionsWindow : public Form {
 public:
  DisplayOptionsWindow();

  // Reloads the strategic map picture and draws the main view's box on it.
  void ShowRoads();
  // Redraws the strategic map marking the units of one division.
  void ShowDiv();
};

// The display options window's one instance.
inline FormHandle<DisplayOptionsWindow> ZoomOpt;
