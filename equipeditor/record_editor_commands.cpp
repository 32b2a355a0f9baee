// The commands of the record editor window's buttons, function keys and menus: the record navigation
// with its class filter, reading, writing, clearing and adding records by number, the copy buffer,
// the dialogs they show, and the end of the program.

#include "equipeditor/batch_passes.h"
#include "equipeditor/class_filter_window.h"
#include "equipeditor/copy_buffer.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_picker.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "platform/forms/application.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

namespace {

// The number in the record-number box; a number beyond 16 bits is told and gives nothing.
std::optional<int16_t> RecordNumberInBox(const TextBox& box) {
  const std::optional<int16_t> n = BoxNumber(box.Text());
  if (!n) MsgBox("The record number " + box.Text() + " lies beyond -32768 to 32767.", vbExclamation);
  return n;
}

// Whether record n is one of the open file's records, which "Write (F5)" may overwrite; tells why not.
bool MayOverwrite(int16_t n) {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return false;
  }
  if (n >= 0 && n <= last_record) return true;
  // A record past the end would stand outside the unit list and the navigation, and one beyond the
  // next number would leave a gap of unnamed records; "Add" is the way to lengthen the file.
  const std::string holds = last_record < 0 ? " holds no record yet" : " holds records 0 to " + PlainNumber(last_record);
  MsgBox(efile_path + ": record " + PlainNumber(n) + " cannot be written; the file" + holds +
             ". \"Add\" saves the shown values as a new record at its end.",
         vbExclamation);
  return false;
}

}  // namespace

void RecordEditorWindow::StepToFilteredClass(int step) {
  if (last_record < 0) return;  // an empty file has no record to step to
  for (int steps = 1;; ++steps) {
    // A number outside the file (after "Read" of one) steps in from the file's end it lies beyond.
    int next = current_record + step;
    if (next > last_record || next < 0) next = step > 0 ? 0 : last_record;
    current_record = static_cast<int16_t>(next);
    read_unit(current_record);
    if (class_filter == -1 || eqp_record.class_ == class_filter) return;
    if (steps > last_record) {
      MsgBox(step > 0 ? "No class " + PlainNumber(class_filter) + " found"
                      : "No units of class " + PlainNumber(class_filter) + " found.");
      return;
    }
  }
}

void RecordEditorWindow::Command1_Click() { StepToFilteredClass(+1); }

void RecordEditorWindow::Command2_Click() { StepToFilteredClass(-1); }

void RecordEditorWindow::Command5_Click() {
  const std::optional<int16_t> n = RecordNumberInBox(*Text33);
  if (!n) return;
  // A number outside the file shows nothing, but "Next" and "Prev" go on from it.
  current_record = *n;
  if (current_record >= 0 && current_record <= last_record) read_unit(current_record);
}

void RecordEditorWindow::Command3_Click() {
  const std::optional<int16_t> n = RecordNumberInBox(*Text33);
  if (!n || !MayOverwrite(*n)) return;
  current_record = *n;
  write_unit(current_record);
}

void RecordEditorWindow::Command4_Click() {
  for (int k = 0; k <= 30; ++k) Text1[k]->SetText("");
}

void RecordEditorWindow::Command7_Click() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  if (last_record >= kHighestRecordNumber) {
    MsgBox(efile_path + ": holds" + Str(last_record + 1) + " records, the most the editor handles; nothing was added.",
           vbExclamation);
    return;
  }
  // Refused values are told before the file grows, so a refusal leaves the file and the list alone.
  const RecordToSave made = RecordFromShownValues(CollectShownValues(), eqp_record, shown_record_);
  if (!made.refusal.empty()) {
    MsgBox(made.refusal, vbExclamation);
    return;
  }
  const int16_t previous_current = current_record;
  ++last_record;
  current_record = last_record;
  // Until the save names it, the new row carries the name of the record shown before.
  ListBox& rows = *Form4->List1;
  rows.AddItem(eqp_record_name);
  if (!write_unit(current_record)) {
    rows.RemoveItem(rows.ListCount() - 1);
    --last_record;
    current_record = previous_current;
  }
}

void RecordEditorWindow::Command9_Click() {
  class_filter = -1;
  Label2->SetCaption("Showing All Classes");
}

void RecordEditorWindow::Command6_Click() { Form2->Show(vbModal); }

void RecordEditorWindow::mFilter_Click() { Form2->Show(vbModal); }

void RecordEditorWindow::Command8_Click() {
  change_icon_on = 1;
  ShowIconPicker();
}

void RecordEditorWindow::mListUnits_Click() {
  Form4->Show();
  Form4->SetWindowState(vbNormal);
}

void RecordEditorWindow::OpenFile_Click() { ShowOpenEqpDialog(); }

void RecordEditorWindow::ShowOpenEqpDialog() {
  wanted_file_kind = ".eqp";
  Form5->Show();
}

void RecordEditorWindow::mVnum_Click() { MsgBox("dvt_edit version " + PlainNumber(editor_version)); }

void RecordEditorWindow::Edit_Copy_Click() {
  if (shown_record_ < 0) {
    MsgBox("No record is shown yet, so there is nothing to copy.");
    return;
  }
  copy_record = CopiedFields(eqp_record);
  copy_name = eqp_record_name;
  try {
    WriteCopyBufferFile(copy_name, copy_record);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}

void RecordEditorWindow::Edit_Paste_Click() {
  try {
    if (const std::optional<CopiedRecord> copied = ReadCopyBufferFile()) {
      copy_name = copied->name;
      copy_record = copied->record;
    }
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbExclamation);
    return;
  }
  if (copy_name.empty()) {
    MsgBox("Nothing has been copied yet: Edit, Copy Unit Values copies the record shown.");
    return;
  }
  Text1[0]->SetText(copy_name);
  for (int k = 1; k <= 43; ++k) Text1[k]->SetText(Str(copy_record.Field(k)));
  UpdateNationsBoxes();
}

void RecordEditorWindow::Form_KeyDown(int& keycode, int) {
  // The keys act as their buttons do, and not while those are disabled (no file open yet).
  switch (keycode) {
    case vbKeyF1:
      if (Command2->Enabled()) Command2_Click();
      break;
    case vbKeyF2:
      if (Command1->Enabled()) Command1_Click();
      break;
    case vbKeyF5:
      if (Command3->Enabled()) Command3_Click();
      keycode = 0;
      Command3->SetFocus();
      break;
    case vbKeyF10:
      NewIconNumber();
      keycode = 0;
      break;
    case vbKeyF12:
      ScanOldFormatRecords();
      break;
    default:
      break;
  }
}

bool RecordEditorWindow::ShownValuesUnsaved() const {
  if (shown_record_ < 0 || !EquipmentPairOpen()) return false;
  const StoredRecord stored = ReadStoredRecord(shown_record_);
  return ShownValuesDiffer(CollectShownValues(), stored.record, stored.name, eqp_nation_count);
}

bool RecordEditorWindow::UnsavedValuesMayGo() {
  if (!ShownValuesUnsaved()) return true;
  const std::string question = "Save the changes to record" + Str(shown_record_) + " of " + efile_path + " ?";
  const int answer = MsgBox(question, vbYesNoCancel + vbQuestion);
  if (answer == vbNo) return true;
  if (answer == vbYes) {
    if (ShownRecordExists()) {
      current_record = shown_record_;
      write_unit(current_record);
    } else {
      Command7_Click();
    }
  }
  // Cancel, or a save that was refused, keeps the window with the values typed.
  return !ShownValuesUnsaved();
}

void RecordEditorWindow::file_exit_Click() {
  if (!UnsavedValuesMayGo()) return;
  // Then ends at once: the closing steps do not run, so the copy buffer file is kept for the next run.
  CloseAllFiles();
  EndProgram();
}

void RecordEditorWindow::Form_QueryUnload(int& cancel, int unload_mode) {
  // Only the person's closing asks; the program's own unloading has nothing typed to keep.
  if (unload_mode != vbFormCode && !UnsavedValuesMayGo()) cancel = 1;
}

void RecordEditorWindow::Form_Unload(int&) {
  DeleteFile(CopyBufferPath());
  Form2.Unload();
  UnloadIconPicker();
  Form5.Unload();
  Form4.Unload();
  Form6.Unload();
  EndProgram();
}
