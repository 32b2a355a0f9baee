#include "platform/runtime/paths.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "platform/runtime/data_file_error.h"

namespace fs = std::filesystem;

namespace {

std::string& ChosenFolder() {
  static std::string folder;
  return folder;
}

std::string ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return executable.parent_path().string();
}

// The components of a game path, "." and empty ones dropped; ".." kept for the caller to judge. Trailing
// blanks are no part of a name (names read from padded fixed-length fields carry them).
std::vector<std::string> Components(const std::string& game_path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : game_path + "\\") {
    if (c == '\\' || c == '/') {
      while (!part.empty() && part.back() == ' ') part.pop_back();
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

std::string LowerCase(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The names of one folder by their lower-case form, kept while the folder's modification time stays
// the same (adding, removing or renaming an entry changes it), so lookups in crowded folders stay cheap.
struct FolderIndex {
  struct timespec modified {};
  std::map<std::string, std::string> names;
};

// The folders indexed so far, by their paths.
std::map<std::string, FolderIndex> folder_indexes;

const std::map<std::string, std::string>* IndexOf(const fs::path& folder) {
  std::map<std::string, FolderIndex>& indexes = folder_indexes;
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return nullptr;
  FolderIndex& index = indexes[folder.string()];
  if (index.modified.tv_sec != status.st_mtim.tv_sec || index.modified.tv_nsec != status.st_mtim.tv_nsec ||
      index.names.empty()) {
    index.names.clear();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::string name = it->path().filename().string();
      // Of names that differ only in case, the first in byte order wins, whatever the listing order.
      auto [place, added] = index.names.emplace(LowerCase(name), name);
      if (!added && name < place->second) place->second = name;
    }
    index.modified = status.st_mtim;
  }
  return &index.names;
}

// The entry of `folder` named `name` in any letter case; the exact name wins.
std::string FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return name;
  const std::map<std::string, std::string>* names = IndexOf(folder);
  if (!names) return name;
  const auto found = names->find(LowerCase(name));
  return found == names->end() ? name : found->second;
}

// A path that already begins with the program folder is taken as relative to it, so joining twice is harmless.
std::string RelativeToProgramFolder(const std::string& path) {
  const std::string& folder = ProgramFolder();
  if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return path;
  if (path.size() == folder.size()) return "";
  const char next = path[folder.size()];
  return next == '/' || next == '\\' ? path.substr(folder.size()) : path;
}

}  // namespace

const std::string& ProgramFolder() {
  if (ChosenFolder().empty()) ChosenFolder() = ExecutableFolder();
  return ChosenFolder();
}

void SetProgramFolder(const std::string& path) {
  ChosenFolder() = path;
  // The listings of another program folder's folders are of no more use.
  folder_indexes = {};
}

std::string GamePath(const std::string& given_path) {
  const std::string game_path = RelativeToProgramFolder(given_path);
  fs::path result = ProgramFolder();
  bool searching = true;
  for (const std::string& part : Components(game_path)) {
    if (part == "..") {
      result = result.parent_path();
      continue;
    }
    const std::string name = searching ? FindEntry(result, part) : part;
    std::error_code error;
    searching = searching && fs::is_directory(result / name, error);
    result /= name;
  }
  std::string text = result.string();
  const bool trailing = !game_path.empty() && (game_path.back() == '\\' || game_path.back() == '/');
  if (trailing && (text.empty() || text.back() != '/')) text += '/';
  return text;
}

std::string PathInAnyCase(const std::string& path) {
  if (path.empty() || path[0] != '/') return GamePath(path);
  fs::path result = "/";
  bool searching = true;
  for (const std::string& part : Components(path)) {
    const std::string name = searching && part != ".." ? FindEntry(result, part) : part;
    std::error_code error;
    searching = searching && fs::is_directory(result / name, error);
    result /= name;
  }
  return result.string();
}

bool StaysInsideProgramFolder(const std::string& given_path) {
  const std::string game_path = RelativeToProgramFolder(given_path);
  if (game_path.find('\0') != std::string::npos || game_path.find(':') != std::string::npos) return false;
  int depth = 0;
  for (const std::string& part : Components(game_path)) {
    depth += part == ".." ? -1 : 1;
    if (depth < 0) return false;
  }
  return true;
}

std::string CheckedGamePath(const std::string& game_path, const std::string& source) {
  if (!StaysInsideProgramFolder(game_path)) {
    const std::string fault = "the name \"" + game_path + "\" leads outside the game folder";
    if (source.empty()) throw DataFileError(fault);
    throw DataFileError(source, fault);
  }
  return GamePath(game_path);
}
