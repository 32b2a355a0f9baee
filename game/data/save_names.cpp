/*
 * Builds the paths of history logs and saved games from bare names, and refuses a name that could
 * lead out of its folder. One rule decides; its fault is returned as text for readers that add
 * their own position, or thrown for the path builders, which check the name before they join it to
 * a folder.
 */
#include "game/data/save_names.h"

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/paths.h"

bool IsPlainFileName(const std::string& name) {
  if (name == "." || name == "..") return false;
  for (const char c : name) {
    // Where char is signed, bytes above 127 are negative; without the cast the test below 32 would
    // refuse accented letters.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\\' || c == '/' || c == ':' || u < 32 || u == 127) return false;
  }
  return true;
}

std::string PlainFileNameFault(const std::string& name, const std::string& what) {
  if (IsPlainFileName(name)) return {};
  return what + " \"" + name + "\" is not a plain file name; it would lead to another folder";
}

void CheckPlainFileName(const std::string& name, const std::string& what, const std::string& source) {
  if (const std::string fault = PlainFileNameFault(name, what); !fault.empty()) throw DataFileError(source, fault);
}

std::string HistoryLogPath(const std::string& name, const std::string& source) {
  CheckPlainFileName(name, "the history log's name", source);
  return CheckedGamePath("\\history\\" + name + ".log", source);
}

std::string SavedGamePath(const std::string& name, const std::string& extension, const std::string& source) {
  CheckPlainFileName(name, "the file name", source);
  return CheckedGamePath("\\sav\\" + name + extension, source);
}
