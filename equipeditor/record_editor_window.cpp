#include "equipeditor/record_editor_window.h"

#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_table.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// The boxes of fields 1..75 stand in columns of this many rows.
constexpr int kRowsPerColumn = 19;
constexpr int kColumnWidth = 204;
constexpr int kLabelWidth = 142;
constexpr int kBoxWidth = 56;
constexpr int kRowHeight = 22;
constexpr int kFieldsTop = 40;

// The value of a box: the number at the start of its text, nearest whole number, halves to even.
int16_t BoxValue(const TextBox& box) { return ClampToInt16(RoundHalfEven(Val(box.Text()))); }

}  // namespace

RecordEditorWindow::RecordEditorWindow() {
  Move(0, 0, 15 * 1010, 15 * 590);
  BoxLabel.SetName("BoxLabel");
  Label* name_label = Add(BoxLabel, "BoxLabel", 0, 8, 10, 44, 18);
  name_label->SetCaption("Name");
  Add(Text1, "Text1", 0, 56, 8, 170, 22);
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) {
    const int left = 8 + ((k - 1) / kRowsPerColumn) * kColumnWidth;
    const int top = kFieldsTop + ((k - 1) % kRowsPerColumn) * kRowHeight;
    Add(BoxLabel, "BoxLabel", k, left, top + 2, kLabelWidth, 18)->SetCaption(kEquipmentFields[static_cast<size_t>(k)].label);
    Add(Text1, "Text1", k, left + kLabelWidth, top, kBoxWidth, 20);
  }
  for (int k : {35, 44, 45}) Text1[k]->SetLocked(true);

  Command2 = Add<CommandButton>("Command2", 250, 6, 60, 26);
  Command2->SetCaption("Prev");
  Text33 = Add<TextBox>("Text33", 314, 8, 60, 22);
  Command1 = Add<CommandButton>("Command1", 378, 6, 60, 26);
  Command1->SetCaption("Next");

  const int buttons_top = kFieldsTop + kRowsPerColumn * kRowHeight + 12;
  Command3 = Add<CommandButton>("Command3", 8, buttons_top, 90, 28);
  Command3->SetCaption("Write (F5)");
  Command4 = Add<CommandButton>("Command4", 104, buttons_top, 70, 28);
  Command4->SetCaption("Clear");
  Command5 = Add<CommandButton>("Command5", 180, buttons_top, 70, 28);
  Command5->SetCaption("Read");
  Command7 = Add<CommandButton>("Command7", 256, buttons_top, 70, 28);
  Command7->SetCaption("Add");
  Command11 = Add<CommandButton>("Command11", 332, buttons_top, 70, 28);
  Command11->SetCaption("Delete");
  Command11->Click = [this] { Command11_Click(); };
  Label21 = Add<Label>("Label21", 420, buttons_top + 6, 400, 18);
  Label21->SetCaption("messages progress");

  const int lists_left = 8 + 4 * kColumnWidth;
  NationUsedLabel = Add<Label>("NationUsedLabel", lists_left, kFieldsTop, 170, 18);
  NationUsedLabel->SetCaption("Nation used by (44)");
  List1 = Add<ListBox>("List1", lists_left, kFieldsTop + 20, 170, 180);
  NationOriginLabel = Add<Label>("NationOriginLabel", lists_left, kFieldsTop + 212, 170, 18);
  NationOriginLabel->SetCaption("Nation of Origin(45)");
  List4 = Add<ListBox>("List4", lists_left, kFieldsTop + 232, 170, 180);

  mOptions = AddMenu("mOptions", "Options");
  mPack = AddMenu("mPack", "Pack File", mOptions);
  mPack->Click = [this] { mPack_Click(); };
}

// STAND-IN: the rest of the start-up (reference files, class and move-mode lists, tool tips, the icon
// picker) comes with the record editor window's own work.
void RecordEditorWindow::Form_Load() {
  eqp_record = EquipmentRecord{};
  SetCaption("New DVT e-file editor v3");
  EnableRecordButtons(false);
  LoadWeaponsOrdnanceTable();
}

void RecordEditorWindow::EnableRecordButtons(bool enabled) {
  for (CommandButton* button : {Command1, Command2, Command3, Command4, Command5, Command7}) button->SetEnabled(enabled);
}

void RecordEditorWindow::open_eqp() {
  SetCaption(efile_path);
  if (!OpenEquipmentPair()) return;
  load_List1();
  // The window shows the record it names as current, so a later save lands where it is shown.
  current_record = 0;
  Text33->SetText(Str(current_record));
  read_unit(0);
  EnableRecordButtons(true);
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

// STAND-IN: the record editor window's display, without its engineer check boxes, list selections and
// warnings, which come with that window's own work.
void RecordEditorWindow::read_unit(int16_t n) {
  Text33->SetText(Str(n));
  const StoredRecord stored = ReadStoredRecord(n);
  eqp_record_name = stored.name;
  eqp_record = stored.record;
  Text1[0]->SetText(eqp_record_name);
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) Text1[k]->SetText(Str(eqp_record.Field(k)));
}

// STAND-IN: the record editor window's save, without the engineer check boxes, the nation lists and the
// fuel default (fields 35, 44 and 45 keep the buffer's values), which come with that window's own work.
void RecordEditorWindow::write_unit(int16_t n) {
  const std::string name = Text1[0]->Text();
  if (!name.empty()) {
    eqp_record_name = TrimmedNameSlot(name);
    if (!WriteStoredName(n, eqp_record_name)) return;
    if (Form4->List1->ListCount() > n) Form4->List1->SetList(n, eqp_record_name);
  }
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) {
    if (k != 35 && k != 44 && k != 45) eqp_record.Field(k) = BoxValue(*Text1[k]);
  }
  if (!WriteStoredFields(n, eqp_record)) return;
  Label21->SetCaption("Record Saved");
  read_unit(n);
}

void RecordEditorWindow::Command11_Click() {
  Text1[0]->SetText(kDeletionMark);
  write_unit(current_record);
}

void RecordEditorWindow::mPack_Click() { PackFile(); }
