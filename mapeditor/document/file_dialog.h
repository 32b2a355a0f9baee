#pragma once
// The map editor's file dialog "File Open": a drive list, a folder list, the sorted list of the files
// that end in the caller's pattern, a name box and "Load", "Save" and "Cancel". The caller sets
// file_dialog_mode and file_dialog_ext first; the mode says what "Load" does: 1 opens a map, 2 imports
// another wargame's set, 4 picks a picture for the bitmap utility, 5 switches the nations set; in mode
// 3 "Save" saves the map under the name in the box.

#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

class FileDialogWindow : public Form {
 public:
  FileDialogWindow();

  DriveListBox* Drive1;     // the drives
  DirListBox* Dir1;         // the folder shown and its sub-folders
  ListBox* List1;           // the folder's files that match the pattern, sorted
  Label* Label1;            // "File Name"
  TextBox* Text1;           // the file name
  CommandButton* Command1;  // "Load"
  CommandButton* Command2;  // "Save", enabled in mode 3 only
  CommandButton* Command3;  // "Cancel"

  // The folder list starts in the folder last used, at first in the program folder.
  void Form_Load() override;
  // Shows the folder last used and its files; in mode 3 enables "Save" and puts the map's name in the box.
  void Form_Activate() override;
  // Browsing: another drive shows its root folder; another folder is listed; a clicked file is named.
  void Drive1_Change();
  void Dir1_Change();
  void List1_Click();
  // "Load": does what the mode asks with the named file, then closes.
  void Command1_Click();
  // "Save": saves the map and its whole set under the named file, asking once before any file of an
  // existing set is replaced; then closes.
  void Command2_Click();
  // "Cancel": closes; nothing changes.
  void Command3_Click();

 private:
  // Clears the file list and fills it with the files of file_dialog_folder that match the pattern.
  void FillFileList();
  // The modes of "Load", each with the dialog's folder and the name in the box.
  void OpenMap(const std::string& folder, std::string name);
  void ImportSet(const std::string& folder, const std::string& name);
  void PickPicture(const std::string& name);
  void SwitchNationsSet(const std::string& folder, const std::string& name);
  // After a Save: the hex-name files follow the map to base + "ndx" and "str".
  void MoveHexNames(const std::string& base);
  // After a Save of an imported set: its order of battle beside the map and a scenario file for it.
  void WriteImportScenario(const std::string& base, const std::string& file_name);
};

// The file dialog's one instance.
inline FormHandle<FileDialogWindow> LoadSave;

// The nations set that a chosen nations file names: the folder above the chosen folder (for
// ...\<set>\nations it is <set>), or "" when the file is not "nations.txt", the folder has no such
// component, or the program folder holds no nations file of that set.
std::string NationsSetOfChoice(const std::string& folder, const std::string& name);
