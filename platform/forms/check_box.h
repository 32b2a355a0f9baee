#pragma once
// A check box: a choice that is ticked or not.

#include "platform/forms/control.h"

// A check box; its Value stays as set while it is disabled.
class CheckBox : public Control {
 public:
  explicit CheckBox(const ControlSite& site);

  const std::string& Caption() const;          // the text beside the box
  void SetCaption(const std::string& caption);  // sets the text beside the box
  int Value() const;                           // vbUnchecked, vbChecked or vbGrayed
  void SetValue(int value);                    // ticks or clears it; a change raises Click

  bool SelectionByCode() const;                // true while a Click raised by SetValue runs
  TextLayout LayoutOfText() const override;  // the room right of the box for its caption, which stands in its middle

 private:
  std::string caption_;
  bool by_code_ = false;
};
