// The record editor window's procedures over the record store: opening the pair, reading and writing
// records by number, the unit list's fill, the deletion mark and the pack.

#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

bool RecordEditorWindow::open_eqp() {
  if (!OpenEquipmentPair()) {
    // A pair kept open is shown as it was, the record and the list where the person left them.
    if (EquipmentPairOpen()) return false;
    current_record = 0;
    SetCaption(CaptionWithoutFile());
    shown_record_ = -1;
    Form4->List1->Clear();
    EnableRecordButtons(false);
    return false;
  }
  SetCaption(efile_path);
  // The window shows the record it names as current, so a later save lands where it is shown; the
  // unit list, loaded by the fill if it was not, shows this record too.
  current_record = 0;
  load_List1();
  Text33->SetText(Str(current_record));
  read_unit(0);
  EnableRecordButtons(true);
  return true;
}

void RecordEditorWindow::Just_Read(int16_t n) {
  const StoredRecord stored = ReadStoredRecord(n);
  eqp_record_name = stored.name;
  eqp_record = stored.record;
  ClampNations(eqp_record, eqp_nation_count);
}

bool RecordEditorWindow::write_record(int16_t n) { return WriteStoredRecord(n, eqp_record_name, eqp_record); }

void RecordEditorWindow::load_List1() {
  const int16_t remembered = current_record;
  ListBox& list = *Form4->List1;
  list.Clear();
  for (const std::string& row : ListNamesWithRepairs(eqp_nation_count)) list.AddItem(row);
  current_record = remembered;
}

void RecordEditorWindow::PackFile() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  const std::string records_path = GamePath("\\new.eqp");
  const std::string names_path = GamePath("\\new.txt");
  for (const std::string& path : {records_path, names_path}) {
    if (FileExists(path) &&
        MsgBox(path + " exists." + "\r" + "Replace it with the new packed copy?", vbYesNo + vbQuestion + vbDefaultButton2) != vbYes) {
      return;
    }
  }
  const PackedCopy copy = BuildPackedCopy();
  try {
    SaveFileAtomically(names_path, copy.names);
    SaveFileAtomically(records_path, copy.records);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  MsgBox(records_path + "\r" + " created.");
}

void RecordEditorWindow::Command11_Click() {
  // Only the record the window shows is marked: one beyond the file's end would be written past it.
  if (!ShownRecordExists()) {
    MsgBox(EquipmentPairOpen() ? efile_path + ": no record of the file is shown, so none is marked deleted."
                               : "No equipment file is open.");
    return;
  }
  Text1[0]->SetText(kDeletionMark);
  write_unit(shown_record_);
}

void RecordEditorWindow::mPack_Click() { PackFile(); }
