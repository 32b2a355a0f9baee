#pragma once
// The folders of the map editor's exchange writers: the folder a writer fills for the game's suite,
// emptied first, and the editor's own program folder, given what it reads of the demo game folder.

#include <filesystem>
#include <initializer_list>
#include <string>

// Empties `folder` (making it when missing). Returns "" or what went wrong.
inline std::string EmptyWriterFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  return error ? folder.string() + ": " + error.message() : std::string();
}

// Copies the folders `trees` of the demo game folder `demo`, and its flag positions, into the program
// folder `program`. Returns "" or what went wrong.
inline std::string CopyDemoTrees(const std::filesystem::path& demo, const std::filesystem::path& program,
                                 std::initializer_list<const char*> trees) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const char* tree : trees) fs::copy(demo / tree, program / tree, fs::copy_options::recursive, error);
  fs::copy_file(demo / "flags.xy", program / "flags.xy", error);
  return error ? demo.string() + ": " + error.message() : std::string();
}
