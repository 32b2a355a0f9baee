// The window's side of the foreign-layout files: the text listing, the foreign text import through the
// File Open dialog, the two export buttons and the converters of the older layout.

#include "equipeditor/foreign_layouts.h"

#include "equipeditor/editor_state.h"
#include "equipeditor/equipment_extension.h"
#include "equipeditor/export_file.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/foreign_text_import.h"
#include "equipeditor/old_layout.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/stored_records.h"
#include "equipeditor/text_listing.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

void ImportTextEquipmentFile(const std::string& path) { ConvertForeignTextFile(path); }

void RecordEditorWindow::SaveText_Click() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  const std::string path = TextListingPath();
  try {
    SaveFileAtomically(path, BuildTextListing(ReadAllStoredRecords(), class_filter));
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  MsgBox("'" + path + "' created.");
}

void RecordEditorWindow::mText_Click() {
  wanted_file_kind = ".dvf";
  Form5->Show();
}

bool RecordEditorWindow::ChooseExportFile() {
  if (!export_file_path.empty() && FileExists(export_file_path)) return true;
  // The export file is one the person already has (an earlier export, or a foreign equipment file such
  // as neweqp.eqp); the records are added at its end.
  const std::string chosen =
      ShowOpenFileDialog("Export File", ProgramFolder(), "Equipment files (*.eqp)|*.eqp|All files (*.*)|*.*");
  if (chosen.empty()) return false;
  if (!HasThreeCharacterExtension(chosen)) {
    MsgBox(chosen + ": an export file needs a three-letter extension, so that its extension file (.ext) can "
                    "be named beside it.");
    return false;
  }
  export_file_path = chosen;
  return true;
}

void RecordEditorWindow::Command10_Click() {
  if (!ShownRecordExists()) {
    MsgBox(EquipmentPairOpen() ? efile_path + ": no record of the file is shown, so none is exported."
                               : "No equipment file is open.");
    return;
  }
  if (!ChooseExportFile()) return;
  AppendToExportFile(export_file_path, {{eqp_record_name, eqp_record}});
}

void RecordEditorWindow::Command12_Click() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  if (!ChooseExportFile()) return;
  AppendToExportFile(export_file_path, ReadAllStoredRecords());
}

void RecordEditorWindow::CreateExtra(const std::string& extension_path) { CreateExtensionOfOldLayout(extension_path); }

void RecordEditorWindow::BiggerExtra(const std::string& extension_path) {
  WidenExtensionFile(extension_path, last_record + 1);
}

void RecordEditorWindow::xDefaults() {
  FillEmptyOldLayoutSounds(eqp_record);
  for (int k = 31; k <= 34; ++k) Text1[k]->SetText(Str(eqp_record.Field(k)));
}
