#pragma once
// The objective counts window (Form7): how many primary and secondary objectives the nation chosen in
// the control window holds on cities and ports, and the production they give. Nothing in the editor
// opens it; it is there for whoever wants to show it.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

class ObjectiveCountsWindow : public Form {
 public:
  ObjectiveCountsWindow();

  ControlArray<Label> Label1;  // "Objectives", "Primary", "Secondary", "Production"
  ControlArray<Label> Label2;  // the primaries, secondaries and production points \ 20

  // Counts the objectives when the window opens.
  void Form_Load() override;
  // Fills the value labels from the current objective list for chosen_controller.
  void CountObjectives();
};

// The objective counts window's one instance.
inline FormHandle<ObjectiveCountsWindow> Form7;
