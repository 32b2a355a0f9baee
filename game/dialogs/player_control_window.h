#pragma once
// The player control window: which sides and nations a person plays and which the computer plays.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class PlayerControlWindow : public Form {
 public:
  PlayerControlWindow();
};

// The player control window's one instance.
inline FormHandle<PlayerControlWindow> Form2;
