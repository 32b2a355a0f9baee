/*
 * Lets the person restrict the record editor to one equipment class through the shared
 * class_filter, where -1 means no filter and any other value is a class index. Loading the window
 * resets the filter, and the list and "Show all Classes" change it at once. "Done" therefore only
 * copies the result to the main window's label and unloads.
 */
#include "equipeditor/class_filter_window.h"

#include "equipeditor/editor_reference_files.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/record_editor_window.h"

ClassFilterWindow::ClassFilterWindow() {
  SetCaption("Unit Class Filter");
  SetBorderStyle(vbFixedDialog);
  Move(15 * 300, 15 * 120, 15 * 236, 15 * 404);
  Label1 = Add<Label>("Label1", 8, 8, 210, 18);
  Label1->SetCaption("Current Class Filter");
  Text1 = Add<TextBox>("Text1", 8, 28, 210, 22);
  Text1->SetLocked(true);
  List1 = Add<ListBox>("List1", 8, 58, 210, 270);
  Command1 = Add<CommandButton>("Command1", 8, 336, 130, 28);
  Command1->SetCaption("Show all Classes");
  Command1->SetToolTipText("Remove filters and display all classes normally.");
  Command2 = Add<CommandButton>("Command2", 146, 336, 72, 28);
  Command2->SetCaption("Done");
  List1->Click = [this] { List1_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
}

void ClassFilterWindow::Form_Load() {
  Text1->SetText("All Classes");
  class_filter = -1;
  // Added in index order from 0, so that List1_Click can store the row itself as the class.
  for (int c = 0; c <= eqp_last_class_index; ++c) List1->AddItem(eqp_class_names(c));
}

void ClassFilterWindow::List1_Click() {
  const int row = List1->ListIndex();
  if (row < 0) return;
  class_filter = static_cast<int16_t>(row);
  Text1->SetText(List1->List(row));
}

void ClassFilterWindow::Command1_Click() {
  class_filter = -1;
  Text1->SetText("All Classes");
}

void ClassFilterWindow::Command2_Click() {
  // The caption takes its text from the list row, so it is set before Unload.
  Form1->Label2->SetCaption(class_filter == -1 ? "All Classes" : "Filter: " + List1->List(class_filter));
  Unload();
}
