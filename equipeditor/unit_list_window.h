#pragma once
// The "Unit List" window `Form4`: row k is the 20-character name of record k; a click shows that record.
// Its find box and sizing come with the editor's dialogs.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

class UnitListWindow : public Form {
 public:
  UnitListWindow();

  // Controls.
  Label* Label1;     // "Find...(enter key)"
  TextBox* Text1;    // the find box
  ListBox* List1;    // one row a record, filled by Form1.load_List1

  // A click on a row: that record becomes the current one and is shown.
  void List1_Click();
};

// The unit list window's one instance.
inline FormHandle<UnitListWindow> Form4;
