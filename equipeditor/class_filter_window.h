#pragma once
// The "Unit Class Filter" window `Form2`: picks the class that "Next" and "Prev" stop at. Each
// opening starts with all classes; "Done" names the filter in the main window and closes.

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

class ClassFilterWindow : public Form {
 public:
  ClassFilterWindow();

  // Controls.
  Label* Label1;            // "Current Class Filter"
  TextBox* Text1;           // the filter's class name, or "All Classes"
  ListBox* List1;           // row c = class c
  CommandButton* Command1;  // "Show all Classes"
  CommandButton* Command2;  // "Done"

  // Opening: the filter starts at all classes, the list holds the class names.
  void Form_Load() override;
  // A pick of a class: the filter becomes that class.
  void List1_Click();
  // "Show all Classes": the filter is cleared.
  void Command1_Click();
  // "Done": the main window's filter label names the filter, and the window closes.
  void Command2_Click();
};

// The class filter window's one instance.
inline FormHandle<ClassFilterWindow> Form2;
