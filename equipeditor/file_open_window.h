#pragma once
// The "File Open" window `Form5`: browses drives and folders for a file of the kind the calling
// command asks for (wanted_file_kind) and hands it to that kind's procedure: an e-file with its
// nations and icon sheet, a CSV import, a foreign text file or a nations file.

#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

class FileOpenWindow : public Form {
 public:
  FileOpenWindow();

  // Controls.
  DriveListBox* Drive1;     // the drives
  DirListBox* Dir1;         // the folders
  Label* NameLabel;         // "File name:"
  TextBox* Text1;           // the name box: the file to load, picked or typed
  ListBox* List1;           // the files of the folder that are of the wanted kind
  CommandButton* Command1;  // "Load"
  CommandButton* Command3;  // "Cancel"

  // Opening: the folder of the last load (else the program folder) and its files.
  void Form_Load() override;
  // Another folder: its files are listed.
  void Dir1_Change();
  // Another drive: its root folder.
  void Drive1_Change();
  // A pick of a file: its name goes into the name box.
  void List1_Click();
  // "Load": hands the folder's file named in the name box to the procedure of the wanted kind.
  void Command1_Click();
  // "Cancel": closes, changing nothing.
  void Command3_Click();

 private:
  // Lists the files of the folder that are of the wanted kind.
  void ListFilesOfKind();
};

// The names of the files of `folder` that "File Open" lists for `kind`: for ".eqp" only the game's
// "dvteqp.eqp" (whatever its letter case), for any other kind every file ending in it.
std::vector<std::string> FilesOfKind(const std::string& folder, const std::string& kind);
// The file "Load" hands on for the name box's text `typed`: a path typed whole (from the root) as typed,
// else the name in the dialog's folder `folder`.
std::string ChosenFilePath(const std::string& folder, const std::string& typed);
// The icon sheet that goes with an e-file in `folder`: its "icons.bmp" when there is one, else the
// program folder's "\bmp\icons.bmp".
std::string IconSheetForFolder(const std::string& folder);

// The file open window's one instance.
inline FormHandle<FileOpenWindow> Form5;
