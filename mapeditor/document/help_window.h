#pragma once
// The help window "DVT Map editor Help": the editor's version and its keyboard commands.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

class EditorHelpWindow : public Form {
 public:
  EditorHelpWindow();

  Label* Label1;  // the help text, one command a line; sized to its text

  // Fills the help text and fits the window round it.
  void Form_Load() override;
};

// The help window's one instance.
inline FormHandle<EditorHelpWindow> Form8;

// The help text: each line ends in a carriage return alone.
std::string EditorHelpText();
