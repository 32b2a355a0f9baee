#include "equipeditor/file_open_window.h"

#include <filesystem>

#include "equipeditor/csv_exchange.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/efile_open.h"
#include "equipeditor/foreign_layouts.h"
#include "equipeditor/icon_picker.h"
#include "equipeditor/nations_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {
constexpr const char* kGameEfileName = "dvteqp.eqp";
}  // namespace

std::vector<std::string> FilesOfKind(const std::string& folder, const std::string& kind) {
  return ListFiles(folder, kind == ".eqp" ? std::string(kGameEfileName) : "*" + kind);
}

std::string ChosenFilePath(const std::string& folder, const std::string& typed) {
  // A path a person types whole names the file they mean wherever it lies; joined to the folder it named
  // none. Names read from data files are kept to the program folder elsewhere, not here.
  if (std::filesystem::path(typed).is_absolute()) return typed;
  return folder + "/" + typed;
}

std::string IconSheetForFolder(const std::string& folder) {
  const std::string beside = PathInAnyCase(folder + "/icons.bmp");
  return FileExists(beside) ? beside : GamePath("\\bmp\\icons.bmp");
}

FileOpenWindow::FileOpenWindow() {
  SetCaption("File Open");
  SetBorderStyle(vbFixedDialog);
  // No place of its own: it opens beside the record editor, or over it clear of its menus and buttons.
  Move(0, 0, 15 * 500, 15 * 330);
  Drive1 = Add<DriveListBox>("Drive1", 8, 8, 230, 24);
  Dir1 = Add<DirListBox>("Dir1", 8, 38, 230, 210);
  NameLabel = Add<Label>("NameLabel", 248, 8, 70, 18);
  NameLabel->SetCaption("File name:");
  Text1 = Add<TextBox>("Text1", 248, 26, 230, 22);
  List1 = Add<ListBox>("List1", 248, 54, 230, 194);
  Command1 = Add<CommandButton>("Command1", 248, 256, 110, 28);
  Command1->SetCaption("Load");
  Command3 = Add<CommandButton>("Command3", 368, 256, 110, 28);
  Command3->SetCaption("Cancel");
  Dir1->Change = [this] { Dir1_Change(); };
  Drive1->Change = [this] { Drive1_Change(); };
  List1->Click = [this] { List1_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command3->Click = [this] { Command3_Click(); };
}

void FileOpenWindow::Form_Load() {
  // The editor works from its program folder, so the first opening starts there.
  Dir1->SetPath(last_folder.empty() ? ProgramFolder() : last_folder);
  Drive1->SetDrive(Dir1->Path());
  ListFilesOfKind();
}

void FileOpenWindow::ListFilesOfKind() {
  List1->Clear();
  for (const std::string& name : FilesOfKind(Dir1->Path(), wanted_file_kind)) List1->AddItem(name);
}

void FileOpenWindow::Dir1_Change() { ListFilesOfKind(); }

void FileOpenWindow::Drive1_Change() { Dir1->SetPath(Drive1->Drive()); }

void FileOpenWindow::List1_Click() { Text1->SetText(List1->Text()); }

void FileOpenWindow::Command1_Click() {
  // With no name there is no file to hand on; the person picks or types one first.
  if (Text1->Text().empty()) return;
  Hide();
  const std::string folder = Dir1->Path();
  const std::string typed = Text1->Text();
  const std::string path = ChosenFilePath(folder, typed);
  if (wanted_file_kind == ".eqp") {
    // A file refused brings no icon sheet of its folder: the open file keeps its own. A file opened by
    // its whole path brings the sheet of the folder it lies in.
    if (OpenEquipmentFileWithNations(path)) {
      const std::string sheet_folder = path == typed ? std::filesystem::path(path).parent_path().string() : folder;
      std::string sheet = IconSheetForFolder(sheet_folder);
      LoadIconSheet(sheet, sheet_folder);
    }
  } else if (wanted_file_kind == ".csv") {
    if (csv_import_mode == 1) {
      ImportColumnMappedCsv(path);
    } else {
      CreateEqpFromCsv(path);
    }
  } else if (wanted_file_kind == ".dvf") {
    ImportTextEquipmentFile(path);
  } else if (wanted_file_kind == ".txt") {
    std::string nations = path;
    LoadEditorNationsFile(nations);
  }
  last_folder = folder;
  Unload();
}

void FileOpenWindow::Command3_Click() { Unload(); }
