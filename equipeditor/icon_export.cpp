// Icons out of the editor: a record's icon saved as a picture, the list of which records use each
// icon, and the renumbering of icons (key F10).

#include "equipeditor/editor_reference_files.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/icon_list.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/record_passes.h"
#include "equipeditor/safe_file_name.h"
#include "equipeditor/stored_records.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

void RecordEditorWindow::Command13_Click() {
  // Without a file there is no record and no icon: the preview is empty and there is nothing to name.
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  const std::string name = MakeSafeFileName(eqp_record_name);
  const std::string path = ProgramFolder() + "/" + name + ".bmp";
  // A name that a file name may not hold on every system the game folder goes to is saved as temp.bmp.
  bool saved = false;
  if (IsPortableFileName(name)) {
    if (FileExists(path) && MsgBox("Overwrite " + path + " ?", vbYesNo + vbDefaultButton2) != vbYes) return;
    saved = Picture1->SavePicture(path);
  }
  if (saved) return;
  const std::string fallback = GamePath("\\temp.bmp");
  MsgBox(std::string("An error occured trying to save this file.") + "\r" + "Probable naming convention error." +
         "\r" + "Bitmap saved as " + fallback);
  if (!Picture1->SavePicture(fallback)) MsgBox(fallback + ": the icon could not be saved there either.");
}

void RecordEditorWindow::IconList_Click() {
  Label21->SetVisible(true);
  const std::string path = IconListPath();
  const PictureBox& sheet = *Form3->Picture2;
  const long long highest = HighestIconCell(sheet.PictureWidth(), sheet.PictureHeight(), eqp_icon_width, eqp_icon_height);
  const std::string list =
      BuildIconList(ReadAllStoredRecords(), highest, {eqp_nation_count, &eqp_nation_names}, [&](long long cell) {
        Label21->SetCaption("checking Icon # " + PlainWhole(cell) + " of " + PlainWhole(highest));
        Label21->Refresh();
      });
  try {
    SaveFileAtomically(path, list);
  } catch (const DataFileError& error) {
    Label21->SetVisible(false);
    MsgBox(error.what());
    return;
  }
  Label21->SetVisible(false);
  MsgBox("'" + path + "' created.");
}

void RecordEditorWindow::NewIconNumber() {
  RaiseIconNumbersInFile();
  ShowPassResult();
}
