#include "mapeditor/document/file_dialog.h"

#include <vector>

#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/undo_buffers.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/foreign_import.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

// A file of a folder the person chose, found whatever the letter case of its name; a name typed as a
// whole path stands for itself.
std::string InFolder(const std::string& folder, const std::string& name) {
  if (!name.empty() && name.front() == '/') return PathInAnyCase(name);
  const bool separated = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
  return PathInAnyCase(folder + (separated ? "" : "/") + name);
}

// True when the text ends in the ending, in upper or in lower case as given.
bool EndsIn(const std::string& text, const std::string& upper, const std::string& lower) {
  const std::string end = LastCharacters(text, static_cast<long long>(upper.size()));
  return end == upper || end == lower;
}

// The file name without its folder.
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The document's names, kept so that a map that could not be opened or saved keeps its own.
struct DocumentNames {
  std::string file_name = map_file_name;
  std::string path = map_path;
  std::string ndx = hex_names_ndx_path;
  std::string str = hex_names_str_path;
  std::string caption = Form1->Caption();
  void Restore() const {
    map_file_name = file_name;
    map_path = path;
    hex_names_ndx_path = ndx;
    hex_names_str_path = str;
    Form1->SetCaption(caption);
  }
};

// The question before files are replaced: one file's path, or the first path and the others' names.
std::string ReplaceQuestion(const std::vector<std::string>& paths) {
  if (paths.size() == 1) return paths[0] + " already exists.\rDo you want to replace it ?";
  std::string text = paths[0];
  for (size_t i = 1; i < paths.size(); ++i) text += ", " + FileNameOf(paths[i]);
  return text + " already exist.\rDo you want to replace them ?";
}

}  // namespace

std::string NationsSetOfChoice(const std::string& folder, const std::string& name) {
  if (name != "nations.txt") return "";
  std::string path = folder;
  while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  const size_t last = path.find_last_of("/\\");
  if (last == std::string::npos || last == 0) return "";
  const size_t before = path.find_last_of("/\\", last - 1);
  if (before == std::string::npos) return "";
  const std::string set = path.substr(before + 1, last - before - 1);
  const std::string nations_file = "\\" + set + "\\nations\\nations.txt";
  if (set.empty() || !StaysInsideProgramFolder(nations_file) || !FileExists(GamePath(nations_file))) return "";
  return set;
}

FileDialogWindow::FileDialogWindow() {
  SetCaption("File Open");
  SetBorderStyle(vbFixedDialog);
  Move(0, 0, 440 * kTwipsPerPixel, 330 * kTwipsPerPixel);
  Drive1 = Add<DriveListBox>("Drive1", 10, 10, 200, 24);
  Dir1 = Add<DirListBox>("Dir1", 10, 42, 200, 230);
  List1 = Add<ListBox>("List1", 222, 42, 206, 170);
  List1->SetSorted(true);
  Label1 = Add<Label>("Label1", 222, 10, 206, 24);
  Label1->SetCaption("File Name");
  Text1 = Add<TextBox>("Text1", 222, 220, 206, 24);
  Command1 = Add<CommandButton>("Command1", 10, 284, 130, 30);
  Command1->SetCaption("Load");
  Command2 = Add<CommandButton>("Command2", 154, 284, 130, 30);
  Command2->SetCaption("Save");
  Command3 = Add<CommandButton>("Command3", 298, 284, 130, 30);
  Command3->SetCaption("Cancel");

  Drive1->Change = [this] { Drive1_Change(); };
  Dir1->Change = [this] { Dir1_Change(); };
  List1->Click = [this] { List1_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
}

void FileDialogWindow::Form_Load() {
  // The folder last used (the folder list's own change keeps it), else the program folder.
  Dir1->SetPath(file_dialog_folder.empty() || !FolderExists(file_dialog_folder) ? ProgramFolder() : file_dialog_folder);
}

void FileDialogWindow::Form_Activate() {
  // The folder last used, unless it has gone since.
  if (file_dialog_folder.empty() || !FolderExists(file_dialog_folder)) file_dialog_folder = Dir1->Path();
  Dir1->SetPath(file_dialog_folder);
  FillFileList();
  Command2->SetEnabled(file_dialog_mode == 3);
  if (file_dialog_mode == 3) Text1->SetText(map_file_name);
}

void FileDialogWindow::FillFileList() {
  List1->Clear();
  const std::string pattern = file_dialog_mode == 5 ? "nations.txt" : "*" + file_dialog_ext;
  for (const std::string& name : ListFiles(file_dialog_folder, pattern)) List1->AddItem(name);
}

void FileDialogWindow::Drive1_Change() { Dir1->SetPath(Drive1->Drive()); }

void FileDialogWindow::Dir1_Change() {
  file_dialog_folder = Dir1->Path();
  FillFileList();
}

void FileDialogWindow::List1_Click() { Text1->SetText(List1->Text()); }

void FileDialogWindow::Command1_Click() {
  Hide();
  const std::string name = Text1->Text(), folder = Dir1->Path();
  chosen_file_path = InFolder(folder, name);
  switch (file_dialog_mode) {
    case 1: OpenMap(folder, name); break;
    case 2: ImportSet(folder, name); break;
    case 4: PickPicture(name); break;
    case 5: SwitchNationsSet(folder, name); break;
    default: break;  // mode 3 saves with "Save"; "Load" only closes
  }
  Unload();
}

void FileDialogWindow::OpenMap(const std::string& folder, std::string name) {
  if (!EndsIn(name, "MAP", "map")) name += ".map";
  const DocumentNames before;
  map_file_name = name;  // the caption names it once the map is read (a refusal keeps the open map's)
  map_path = InFolder(folder, name);
  hex_names_str_path = InFolder(folder, WithoutLastCharacters(name, 3) + "str");
  hex_names_ndx_path = InFolder(folder, WithoutLastCharacters(name, 3) + "ndx");
  if (!Form1->LoadMap()) {
    before.Restore();  // the map that was open stays, with its names
    return;
  }
  file_dialog_folder = folder;
  // A map without names gets an empty name file and an index of zeros for its size.
  if (!FileExists(hex_names_str_path)) CreateHexNameFiles();
  try {
    OpenHexNameFiles();
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + " The map's hex names cannot be kept.", vbOKOnly);
  }
}

// Only a set file is imported (File > "Open DV set file" has asked about unsaved edits). The imported
// map is new: it has no place until it is saved through this dialog (which puts its order of
// battle and a scenario beside it), and its hex names start in a free "newmap" name of the program
// folder. An import that fails keeps the open map with its names.
void FileDialogWindow::ImportSet(const std::string& folder, const std::string& name) {
  if (!EndsIn(name, "SET", "set")) {
    MsgBox(chosen_file_path + " is not a set file (its name ends in \"set\"). Nothing was imported.",
           vbOKOnly + vbExclamation);
    return;
  }
  const DocumentNames before;
  const std::string set_before = import_set_path, folder_before = file_dialog_folder;
  import_set_path = chosen_file_path;
  map_file_name.clear();
  map_path = FreeMapPath(GamePath("\\newmap.map"));
  hex_names_str_path = WithoutLastCharacters(map_path, 3) + "str";
  hex_names_ndx_path = WithoutLastCharacters(map_path, 3) + "ndx";
  file_dialog_folder = folder;
  if (!ImportForeignSet()) {
    before.Restore();
    import_set_path = set_before;
    file_dialog_folder = folder_before;
    return;
  }
  Form1->SetCaption("Main: editing " + name);
  map_path.clear();
  if (!FileExists(hex_names_str_path)) CreateHexNameFiles();
  try {
    OpenHexNameFiles();
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + " The map's hex names cannot be kept.", vbOKOnly);
  }
}

void FileDialogWindow::PickPicture(const std::string& name) {
  if (Form4.Loaded()) Form4->SetCaption(name);
  if (!EndsIn(name, "BMP", "bmp")) {
    bitmap_path = name + ".bmp";
    chosen_file_path += ".bmp";
  } else {
    bitmap_path = name;
  }
}

void FileDialogWindow::SwitchNationsSet(const std::string& folder, const std::string& name) {
  // Which set the file names is decided before anything is cleared.
  const std::string set = NationsSetOfChoice(folder, name);
  if (set.empty()) {
    MsgBox(chosen_file_path + " is not the nations file of a set in the program folder (" +
               GamePath("\\<set>\\nations\\nations.txt") + "). The nations set stays " + ed_nations_set + ".",
           vbOKOnly + vbExclamation);
    return;
  }
  if (SwitchToNationsSet(set)) Dir1->SetPath(ProgramFolder());
}

void FileDialogWindow::Command2_Click() {
  const std::string name = Text1->Text();
  if (name.empty()) {
    Unload();
    return;
  }
  const std::string file_name = EndsIn(name, ".MAP", ".map") ? name : name + ".map";
  const std::string folder = Dir1->Path();
  const std::string target = InFolder(folder, file_name);
  const std::string base = WithoutLastCharacters(target, 3);
  // Refused before anything is asked; the dialog stays for another name.
  if (const std::string refusal = SnapshotFileRefusal(target); !refusal.empty()) {
    MsgBox(refusal, vbOKOnly + vbExclamation);
    return;
  }

  // One question for every file of the set that would be replaced, before anything changes.
  std::vector<std::string> existing;
  for (const char* extension : {"map", "lev", "ctl", "bmp", "ndx", "str"}) {
    const std::string path = PathInAnyCase(base + extension);
    const bool names_already_there = path == hex_names_ndx_path || path == hex_names_str_path;
    if (FileExists(path) && !names_already_there) existing.push_back(path);
  }
  if (!existing.empty() && MsgBox(ReplaceQuestion(existing), vbOKCancel) != vbOK) {
    Unload();
    return;
  }

  const DocumentNames before;
  map_file_name = name;
  map_path = target;
  if (!Form1->SaveMap()) {
    before.Restore();  // nothing was written under the new name, so the map keeps its old one
    Unload();
    return;
  }
  Form1->SetCaption("Main: editing " + name);
  chosen_file_path = map_file_name;
  MoveHexNames(base);
  if (!import_set_path.empty()) WriteImportScenario(base, file_name);
  Unload();
}

void FileDialogWindow::MoveHexNames(const std::string& base) {
  struct NameFile {
    std::string& path;
    int number;
    const char* extension;
  };
  for (const NameFile& file : {NameFile{hex_names_ndx_path, kHexNameIndexFileNumber, "ndx"},
                               NameFile{hex_names_str_path, kHexNameFileNumber, "str"}}) {
    const std::string target = base + file.extension;
    if (file.path.empty()) file.path = target;
    if (file.path == target) continue;
    CloseFile(file.number);
    try {
      CopyFile(file.path, target);
      file.path = target;
    } catch (const DataFileError& error) {
      MsgBox(AsSentence(error.what()) + " The hex names stay in " + file.path + ".", vbOKOnly + vbExclamation);
    }
    try {
      OpenFileForBinary(file.number, file.path);
    } catch (const DataFileError& error) {
      MsgBox(AsSentence(error.what()) + " The map's hex names cannot be kept.", vbOKOnly);
    }
  }
}

// The order of battle of the import goes beside the saved map under its name, with a scenario file
// for it; files there are replaced only when the person says so. The import's own copy is deleted only
// once it has been copied elsewhere: a map saved beside it under its own name keeps it, and a declined
// replacement keeps it (and the import) for another save.
void FileDialogWindow::WriteImportScenario(const std::string& base, const std::string& file_name) {
  const std::string oob = PathInAnyCase(base + "oob"), scn = PathInAnyCase(base + "scn");
  const bool oob_in_place = SameFile(oob, import_oob_path);
  std::vector<std::string> existing;
  if (FileExists(oob) && !oob_in_place) existing.push_back(oob);
  if (FileExists(scn)) existing.push_back(scn);
  if (!existing.empty() && MsgBox(ReplaceQuestion(existing), vbOKCancel) != vbOK) {
    MsgBox("The order of battle of the imported set stays in " + import_oob_path + "; no scenario was written.",
           vbOKOnly + vbInformation);
    return;
  }
  try {
    if (!oob_in_place) CopyFile(import_oob_path, oob);
    // The game reads these items as the battle's map, picture and order of battle, clear dry weather
    // in a moderate zone, no politics, and the scenario type of a battle.
    const std::string map_name = WithoutLastCharacters(file_name, 4);
    std::string scenario;
    for (const std::string& item :
         {map_name + ".map", map_name + ".bmp", map_name + ".oob", std::string("Weather,clear"),
          std::string("Ground Conditions,dry"), std::string("Weather Zone,moderate"), std::string("Politics,False"),
          std::string("Scenario Type,0")})
      scenario += item + "\r";
    SaveFileAtomically(scn, scenario);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + " The scenario of the imported map was not written.", vbOKOnly + vbExclamation);
    return;
  }
  if (!oob_in_place) DeleteFile(import_oob_path);
  import_set_path.clear();
}

void FileDialogWindow::Command3_Click() { Unload(); }
