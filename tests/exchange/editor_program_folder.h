#pragma once
// The program folder of an exchange writer: made anew with what the equipment editor's main window
// reads at start-up, so that the editor runs there without a message.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Makes `folder` anew with the nations file `nations` (its whole text), a one-row weapons table, the
// class names `classes`, two move modes and the 31 tool tips. Returns "" or what went wrong.
inline std::string MakeEditorProgramFolder(const std::filesystem::path& folder, const std::string& nations,
                                           const std::vector<std::string>& classes) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::remove_all(folder, error);
  for (const char* sub : {"default/equipment", "default/nations", "data"}) fs::create_directories(folder / sub, error);
  if (error) return folder.string() + ": " + error.message();
  std::ofstream(folder / "default/nations/nations.txt", std::ios::binary) << nations;
  std::ofstream(folder / "default/equipment/weapons_table.csv", std::ios::binary) << "no,wpn_type,-1\r\n1,8mm MG,0\r\n";
  std::ofstream names(folder / "data/classnames.txt", std::ios::binary);
  for (const std::string& name : classes) names << name << "\r\n";
  // Move mode 0 uses fuel, 1 does not.
  std::ofstream(folder / "data/movemode.txt", std::ios::binary) << "Move modes\r\n2\r\n0,Wheeled,1\r\n1,Leg,0\r\n";
  std::ofstream tips(folder / "eqp_edit.txt", std::ios::binary);
  for (int i = 0; i <= 30; ++i) tips << "\"Tip " << i << "\"\r\n";
  return names && tips ? std::string() : folder.string() + ": the reference files could not be written";
}
