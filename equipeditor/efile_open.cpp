#include "equipeditor/efile_open.h"

#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "platform/runtime/text.h"

std::string game_root;

namespace {

// The folder of a file: its path up to the last separator, which is left out.
std::string FolderOf(const std::string& path) {
  const size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

}  // namespace

std::string EquipmentGameRoot(const std::string& folder) {
  // A set's folder may be spelt "Equipment" or "EQUIPMENT" on systems that keep the case of names; a
  // missed match would load the default nations file, whose numbers need not be the set's.
  const std::string lower = LCase(folder);
  for (size_t at = lower.find("equipment"); at != std::string::npos; at = lower.find("equipment", at + 1)) {
    if (at > 0 && (lower[at - 1] == '/' || lower[at - 1] == '\\')) return folder.substr(0, at);
  }
  return {};
}

std::string NationsFileForFolder(const std::string& folder) {
  const std::string root = EquipmentGameRoot(folder);
  if (root.empty()) return "nations\\nations.txt";
  const char separator = root.back();
  return root + "nations" + separator + "nations.txt";
}

bool OpenEquipmentFileWithNations(const std::string& path) {
  // A file the open will refuse leaves the nations as they were, those of the file that stays open:
  // only an e-file that opens brings its set's.
  if (EquipmentPairRefusal(path).empty()) {
    const std::string folder = FolderOf(path);
    game_root = EquipmentGameRoot(folder);
    std::string nations = NationsFileForFolder(folder);
    LoadEditorNationsFile(nations);
  }
  efile_path = path;
  return Form1->open_eqp();
}
