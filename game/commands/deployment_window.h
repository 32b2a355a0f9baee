#pragma once
// The deployment window: a side's units placed on the map before the first turn.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class DeploymentWindow : public Form {
 public:
  DeploymentWindow();
};

// The deployment window's one instance.
inline FormHandle<DeploymentWindow> Form6;
