#pragma once
// A command button: clicked with the mouse, or with Enter or space while it has the focus.

#include "platform/forms/control.h"

// A push button; "&" in the caption marks its accelerator letter.
class CommandButton : public Control {
 public:
  explicit CommandButton(const ControlSite& site);

  const std::string& Caption() const;          // the text on the button
  void SetCaption(const std::string& caption);  // sets the text on the button
  TextLayout LayoutOfText() const override;     // the room inside its bevel; the caption in its middle

 private:
  std::string caption_;
};
