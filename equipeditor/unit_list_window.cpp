#include "equipeditor/unit_list_window.h"

#include "equipeditor/equipment_store.h"
#include "equipeditor/record_editor_window.h"
#include "platform/runtime/numbers.h"

UnitListWindow::UnitListWindow() {
  SetCaption("Unit List");
  Move(15 * 1080, 15 * 430, 15 * 260, 15 * 330);
  Label1 = Add<Label>("Label1", 4, 4, 120, 18);
  Label1->SetCaption("Find...(enter key)");
  Text1 = Add<TextBox>("Text1", 126, 2, 122, 22);
  // The list stands just under the find box.
  List1 = Add<ListBox>("List1", 4, Text1->Top() + Text1->Height() + 1, 244, 260);
  List1->Click = [this] { List1_Click(); };
}

void UnitListWindow::List1_Click() {
  if (List1->ListIndex() < 0) return;
  current_record = static_cast<int16_t>(List1->ListIndex());
  Form1->Text33->SetText(Str(current_record));
  Form1->read_unit(current_record);
}
