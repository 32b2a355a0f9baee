#pragma once
// The "Weapons/Ordnance" window `Form6`: every row of the weapons table as its number and name.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/list_box.h"

class WeaponsWindow : public Form {
 public:
  WeaponsWindow();

  ListBox* List1;  // row j - 1 shows table row j as "12: 75mm L/48"
};

// The weapons window's one instance.
inline FormHandle<WeaponsWindow> Form6;
