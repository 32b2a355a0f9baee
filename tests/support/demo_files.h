#pragma once
// Files of the assembled demo game folder, copied into a test's own program folder so that the test can
// read them as they are or damage them first.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

// The demo game folder that the build assembles.
inline std::string DemoFolder() { return DRAVEX_GAME_FOLDER; }

// Copies the demo files (paths relative to the game folder, with "/") into `folder`.
inline void CopyDemoFiles(const std::string& folder, std::initializer_list<std::string> relatives) {
  namespace fs = std::filesystem;
  for (const std::string& relative : relatives) {
    const fs::path to = fs::path(folder) / relative;
    fs::create_directories(to.parent_path());
    fs::copy_file(fs::path(DemoFolder()) / relative, to, fs::copy_options::overwrite_existing);
  }
}

// Copies the demo folder's reference tables, nations and equipment set into `folder`: what the start
// window must read before any game can be opened.
inline void CopyDemoReferenceFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  for (const char* tree : {"data", "default", "mapedit"})
    fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder) / tree,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  CopyDemoFiles(folder, {"flags.xy", "weather.txt", "graphics/colors.txt"});
}

// The whole text of a file.
inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces a file's text.
inline void WriteFileText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
