#pragma once
// The "Unit List" window `Form4`: row k is the 20-character name of record k; a click shows that
// record, and the find box (Enter) selects the next row whose name begins with or holds its text.

#include <string>
#include <vector>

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

  // Creation: the list under the find box, filled from the open e-file with the current record picked.
  void Form_Load() override;
  // The list's height follows the window's.
  void Form_Resize() override;
  // A click on a row: that record becomes the current one and is shown (not while the main window
  // moves the selection itself).
  void List1_Click();
  // Enter in the find box selects the next row that matches it.
  void Text1_KeyDown(int& keycode, int shift);
};

// The row the find selects for `text` with row `selected` picked (-1 for none): the first row after
// the selection whose name begins with the text, else the first after it that holds it, else the same
// two searches from row 1 up to the row after the selection (row 0 is not searched on wrapping); -1
// when none matches. Letter case does not count.
int FindUnitListRow(const std::vector<std::string>& rows, int selected, const std::string& text);

// The unit list window's one instance.
inline FormHandle<UnitListWindow> Form4;
