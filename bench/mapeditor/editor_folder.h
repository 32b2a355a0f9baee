#pragma once
// A program folder of a benchmark's own with the demo tile sheet, tables, pictures and nations, where the
// map editor starts as it does in the game folder.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/runtime/paths.h"

class EditorFolder {
 public:
  // Copies the demo trees the editor reads into a fresh folder and points the program folder at it.
  explicit EditorFolder(const std::string& name) {
    namespace fs = std::filesystem;
    // The process's number in the name: two runs at once (two builds compared side by side, or two
    // people's) would otherwise wipe and fill one folder under each other, and time other work.
    path_ = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const char* tree : {"data", "default", "mapedit", "flags", "bmp"})
      fs::copy(fs::path(DRAVEX_GAME_FOLDER) / tree, path_ / tree, fs::copy_options::recursive);
    fs::copy_file(fs::path(DRAVEX_GAME_FOLDER) / "flags.xy", path_ / "flags.xy");
    SetProgramFolder(path_.string());
  }
  ~EditorFolder() {
    SetProgramFolder("");
    std::filesystem::remove_all(path_);
  }
  EditorFolder(const EditorFolder&) = delete;
  EditorFolder& operator=(const EditorFolder&) = delete;

  // A file of the folder.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
