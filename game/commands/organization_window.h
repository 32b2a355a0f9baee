#pragma once
// The organization window `Form25`: the command groups of the side, which the key F6 opens.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class OrganizationWindow : public Form {
 public:
  OrganizationWindow();
};

// The organization window's one instance.
inline FormHandle<OrganizationWindow> Form25;
