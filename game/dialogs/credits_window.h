#pragma once
// The credits window "Credits": who made the game; any key or click closes it.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

class CreditsWindow : public Form {
 public:
  CreditsWindow();

  Label* Label1;  // the credits text

  // Puts the credits text in place and lets the window see every key first.
  void Form_Load() override;
  // Any key closes the window.
  void Form_KeyDown(int& keycode, int shift) override;
  // Any mouse button released over the window closes it.
  void Form_MouseUp(int button, int shift, float x, float y) override;
  // A click on the text closes the window.
  void Label1_Click();
};

// The credits text: one line for each contribution, then the thanks.
const std::string& CreditsText();

// The credits window's one instance.
inline FormHandle<CreditsWindow> Form23;
