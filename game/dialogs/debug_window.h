#pragma once
// The debug and scenario-editing window `Form11`, which the key F12 loads.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class DebugWindow : public Form {
 public:
  DebugWindow();
};

// The debug window's one instance.
inline FormHandle<DebugWindow> Form11;
