#pragma once
// A program folder of the equipment editor's tests: no window loaded, no pair open, no nations loaded,
// and the weapons table of the demo set in place so that the main window starts without a message.

#include <string>
#include <vector>

#include "equipeditor/efile_open.h"
#include "equipeditor/missing_file_warning.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/weapons_table.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/demo_files.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/temp_game_folder.h"

class EditorFolder : public TempGameFolder {
 public:
  EditorFolder() {
    Reset();
    CopyDemoFiles(Path(), {"default/equipment/weapons_table.csv"});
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
  }
};
