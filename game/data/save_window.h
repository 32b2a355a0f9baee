#pragma once
// The save window "Save Game": asks whether and under which name to save; in its history mode it
// names and creates the game's history log.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class SaveWindow : public Form {
 public:
  SaveWindow();

  Label* Label5;   // the question
  Label* Label2;   // " NO "
  Label* Label4;   // "Save": does what the mode asks
  Label* Label6;   // "Filename"
  TextBox* Text1;  // the file name, without folder and extension

  // Asks the question of the mode in dialog_kind and proposes a name.
  void Form_Load() override;
  // " NO ": closes without a history log (dialog_answer 0).
  void Label2_Click();
  // "Save": creates the history log of the typed name (dialog_answer 1) and closes.
  void Label4_Click();
};

// The save window's one instance.
inline FormHandle<SaveWindow> Form8;
