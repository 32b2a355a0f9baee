#pragma once
// A program folder of the equipment editor's tests: no window loaded, no pair open, no nations loaded,
// no class filter, and the demo's weapons table and the main window's reference files (class names,
// move modes, tool tips, icon size) and the default icon sheet in place so that the main window and
// its icon picker start without a message.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "equipeditor/copy_buffer.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/efile_open.h"
#include "equipeditor/missing_file_warning.h"
#include "equipeditor/equipment_extension.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/export_file.h"
#include "equipeditor/icon_names.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/weapons_table.h"
#include "platform/forms/list_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/demo_files.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/temp_game_folder.h"

// Field numbers of an equipment record that several tests set by name.
enum : int { kClass = 1, kSoft = 2, kCost = 22, kN1 = 44, kN2 = 45 };

// The texts of the message boxes shown so far.
inline std::vector<std::string> Messages() {
  std::vector<std::string> texts;
  for (const ShownBox& box : ShownBoxes()) texts.push_back(box.prompt);
  return texts;
}

// The texts of the message boxes shown so far, without the questions of input boxes and file dialogs.
inline std::vector<std::string> MessageBoxTexts() {
  std::vector<std::string> texts;
  for (const ShownBox& box : ShownBoxes()) {
    if (box.kind == ShownBox::kMessage) texts.push_back(box.prompt);
  }
  return texts;
}

// The rows of a list box.
inline std::vector<std::string> Rows(const ListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}

// A name slot: the name blank-filled to 20 characters.
inline std::string Slot(const std::string& name) { return (name + std::string(20, ' ')).substr(0, 20); }

class EditorFolder : public TempGameFolder {
 public:
  EditorFolder() {
    Reset();
    CopyDemoFiles(Path(), {"default/equipment/weapons_table.csv", "data/classnames.txt", "data/movemode.txt",
                           "data/hex_info.txt", "eqp_edit.txt", "default/equipment/icons.bmp"});
  }
  ~EditorFolder() { Reset(); }

  // Writes an e-file and its names file at `relative` (".eqp" and ".txt") and makes the e-file the
  // one to open; returns its path.
  std::string WritePair(const std::string& relative, const std::string& efile, const std::string& names) const {
    Write(relative + ".txt", names);
    efile_path = Write(relative + ".eqp", efile);
    return efile_path;
  }
  std::string WritePair(const std::string& relative, const std::vector<PairRecord>& records) const {
    return WritePair(relative, EfileBytes(records), NamesBytes(records));
  }

  // Writes the pair at "equipment/test" and opens it in the shown main window, as File Open does
  // (the nations stay as loaded), with the unit list shown; returns the e-file's path.
  std::string OpenInWindow(const std::vector<PairRecord>& records) const {
    const std::string path = WritePair("equipment/test", records);
    Form1->Show();
    Form1->open_eqp();
    PickMenu(*Form1->mListUnits);
    return path;
  }
  // The e-file and the names file of the pair that OpenInWindow opened.
  std::string Efile() const { return Read("equipment/test.eqp"); }
  std::string Names() const { return Read("equipment/test.txt"); }

  // Loads a nations file of these nations (nation k is the k-th), filling the main window's lists.
  void LoadNations(const std::vector<std::string>& names) const {
    std::string text = std::to_string(names.size()) + "\r\n";
    for (size_t k = 0; k < names.size(); ++k) text += names[k] + "," + std::to_string(k + 1) + "\r\n";
    std::string path = Write("default/nations/nations.txt", text);
    LoadEditorNationsFile(path);
  }

  // Puts the default icon sheet into a folder (relative), as a set's own sheet beside its e-file.
  void PutIconSheet(const std::string& relative) const {
    Write(relative + "/icons.bmp", Read("default/equipment/icons.bmp"));
  }

  // Every file below the folder (its path relative to the folder) with its bytes: what a command that
  // must write nothing is checked against, before and after.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path())) {
      if (!entry.is_regular_file()) continue;
      const std::string relative = std::filesystem::relative(entry.path(), Path()).string();
      files[relative] = Read(relative);
    }
    return files;
  }

  // Loads `count` nations named "Nation 1", "Nation 2" ... without a file.
  static void UseNations(int count) {
    eqp_nation_count = static_cast<int16_t>(count);
    eqp_nation_names.Redim(count);
    for (int k = 1; k <= count; ++k) eqp_nation_names(k) = "Nation " + std::to_string(k);
  }

 private:
  static void Reset() {
    ResetTestHooks();
    CloseFile(kEfileNumber);
    CloseFile(kNamesFileNumber);
    efile_path.clear();
    efile_names_path.clear();
    last_record = 0;
    current_record = 0;
    eqp_record = EquipmentRecord{};
    eqp_record_name.clear();
    game_root.clear();
    UseNations(0);
    eqp_nation_order.Redim(0);
    eqp_weapon_names.Redim(0);
    eqp_weapons_table.Erase();
    class_filter = -1;
    wanted_file_kind = ".eqp";
    csv_import_mode = 0;
    last_folder.clear();
    list_sync_guard = 0;
    change_icon_on = 0;
    copy_name.clear();
    copy_record = EquipmentRecord{};
    icon_names.Close();
    eqp_icons_per_row = 1;
    eqp_icon_sheet_path.clear();
    export_file_path.clear();
    extra_record = EquipmentExtension{};
  }
};
