#pragma once
// A frame: a captioned box that holds and groups other controls.

#include "platform/forms/control.h"

// A frame; controls created with it as container sit inside it and move with it.
class Frame : public Control {
 public:
  explicit Frame(const ControlSite& site);

  const std::string& Caption() const;          // the text on its border
  void SetCaption(const std::string& caption);  // sets the text on its border
  int BorderStyle() const;                     // 1 a border (the default), 0 none
  void SetBorderStyle(int style);              // draws its border or not
  // The room along its top edge for its caption, from where the caption starts to as far from the
  // right edge; one line high.
  TextLayout LayoutOfText() const override;

 private:
  std::string caption_;
  int border_style_ = 1;
};
