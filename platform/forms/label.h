#pragma once
// A label: text on a window, often used by the game as a clickable button.

#include "platform/forms/control.h"

// A text label. Its text wraps at its width; CR LF or CR alone break lines.
class Label : public Control {
 public:
  explicit Label(const ControlSite& site);

  const std::string& Caption() const;          // the text
  void SetCaption(const std::string& caption);  // sets the text (and resizes it with AutoSize)
  bool AutoSize() const;                       // sizes itself to its text
  void SetAutoSize(bool on);                   // lets it size itself to its text
  bool WordWrap() const;                       // with AutoSize, grows downwards instead of across
  void SetWordWrap(bool on);                   // chooses how AutoSize grows it
  int BackStyle() const;                       // 0 transparent, 1 opaque (the default)
  void SetBackStyle(int style);                // makes the background transparent or opaque
  int Alignment() const;                       // vbLeftJustify, vbRightJustify or vbCenter
  void SetAlignment(int alignment);            // aligns the text
  int BorderStyle() const;                     // 0 none, 1 a thin frame
  void SetBorderStyle(int style);              // draws a thin frame round it or not
  // Its inner area, less the clear margin a frame keeps; the caption wrapped, aligned as set, from the top.
  TextLayout LayoutOfText() const override;
  // Greys it out or lets it take input; greyed and transparent, its text takes a grey that reads on what
  // lies behind it then.
  void SetEnabled(bool enabled) override;

 protected:
  void Restyle() override;

 private:
  void Fit();
  void GreyForWhatLiesBehind();
  std::string caption_;
  bool auto_size_ = false;
  bool word_wrap_ = false;
  int back_style_ = 1;
  int alignment_ = 0;
  int border_style_ = 0;
};
