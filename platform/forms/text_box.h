#pragma once
// A text box: one line of text the person can type (or only read, when locked).

#include "platform/forms/control.h"

// A one-line text box.
class TextBox : public Control {
 public:
  explicit TextBox(const ControlSite& site);

  std::string Text() const;             // the text
  void SetText(const std::string& text);  // replaces the text (raises Change when it differs)
  bool Locked() const;                  // read-only
  void SetLocked(bool locked);          // makes it read-only or editable
  int MaxLength() const;                // most characters the person may type (0: no limit)
  void SetMaxLength(int length);        // sets the limit
  int Alignment() const;                // vbLeftJustify, vbRightJustify or vbCenter
  void SetAlignment(int alignment);     // aligns the text
  int SelStart() const;                 // where the selection (or the caret) starts
  void SetSelStart(int start);          // moves the caret
  int SelLength() const;                // length of the selection
  void SetSelLength(int length);        // selects from SelStart on

  TextLayout LayoutOfText() const override;  // the room inside its frame and margins, before the text scrolls

  std::function<void()> Change;         // the text changed, by the person or by code
};
