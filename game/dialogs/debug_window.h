#pragma once
// The debug and scenario-editing window `Form11`: the hex read-out of the main map writes its internal
// values into it while the debug mode shows it.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

class DebugWindow : public Form {
 public:
  DebugWindow();

  Label* Label3;   // the hex under the mouse: links, route value, supply, land mass, sight and zones
  Label* Label12;  // the objective of the hex under the mouse
};

// The debug window's one instance.
inline FormHandle<DebugWindow> Form11;
