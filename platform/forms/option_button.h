#pragma once
// An option button: one choice of a group; the buttons of one container exclude each other.

#include "platform/forms/control.h"

// An option button, grouped with the others of its window, frame or picture box.
class OptionButton : public Control {
 public:
  explicit OptionButton(const ControlSite& site);

  const std::string& Caption() const;          // the text beside the button
  void SetCaption(const std::string& caption);  // sets the text beside the button
  bool Value() const;                          // the chosen one of its group
  void SetValue(bool value);                   // chooses it (raises Click) or clears it

  bool SelectionByCode() const;                // true while a Click raised by SetValue runs
  TextLayout LayoutOfText() const override;  // the room right of the button for its caption, which stands in its middle

 private:
  std::string caption_;
  bool by_code_ = false;
};
