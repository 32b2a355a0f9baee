#pragma once
// The combat results window `Form21` ("Combat Results Info"): the lines of the last fire or assault.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/list_box.h"

class CombatResultsWindow : public Form {
 public:
  CombatResultsWindow();

  ListBox* List1;  // the report lines, one a line, in the order the fire wrote them
};

// The combat results window's one instance.
inline FormHandle<CombatResultsWindow> Form21;
