#pragma once
// The objectives window: the objectives and income report, and the help for new players.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class ObjectivesWindow : public Form {
 public:
  ObjectivesWindow();
};

// The objectives window's one instance.
inline FormHandle<ObjectivesWindow> Form17;
