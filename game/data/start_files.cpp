#include "game/data/start_files.h"

#include <exception>

#include "game/data/game_state.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/paths.h"

std::vector<std::string> ListStartFiles(std::string& kind) {
  if (kind == "scn") {
    scenario_folder = "\\scenario\\";
  } else if (kind == "cam") {
    kind = "scn";
    scenario_folder = "\\scenario\\dvqx\\";
  }
  return ListFiles(GamePath(StartFolderOf(kind)), "*." + kind);
}

std::string StartFolderOf(const std::string& kind) {
  return kind == "sav" || kind == "eml" ? "\\sav\\" : scenario_folder;
}

FileDescription ReadFileDescription(const std::string& kind, const std::string& name) {
  FileDescription description;
  if (name.size() < 3) return description;
  // Saved games and e-mail turns keep their descriptions beside them in the folder they were listed
  // from, as scenarios do; the name comes from that listing, so it cannot lead elsewhere.
  const std::string text_name = name.substr(0, name.size() - 3) + "txt";
  std::string path;
  try {
    path = CheckedGamePath(StartFolderOf(kind) + text_name, "the start window's list");
  } catch (const std::exception& error) {
    description.fault = error.what();
    return description;
  }
  if (!FileExists(path)) return description;
  description.found = true;
  try {
    ItemReader reader(path);
    // A short file shows what it holds: the title line takes whatever of its three items are there,
    // and an empty file shows no line at all.
    if (reader.AtEnd()) return description;
    std::string items[3];
    for (std::string& item : items)
      if (!reader.AtEnd()) item = reader.ReadText();
    description.title = items[0];
    description.lines.push_back(items[0] + "   " + items[1] + "   " + items[2]);
    while (description.lines.size() < 6 && !reader.AtEnd()) description.lines.push_back(reader.ReadText());
  } catch (const std::exception& error) {
    description.fault = error.what();
  }
  return description;
}
