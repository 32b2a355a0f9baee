#pragma once
// The program folder of an exchange writer: made anew with what the equipment editor's main window
// reads at start-up, so that the editor runs there without a message.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Makes `folder` anew with the nations file `nations` (its whole text), a one-row weapons table, the
// class names `classes`, the game's ten move modes and the 31 tool tips. Returns "" or what went wrong.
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
  // The ten modes the game's rules move units of; mode 0 uses fuel, 3 does not.
  std::ofstream(folder / "data/movemode.txt", std::ios::binary)
      << "Move modes\r\n10\r\n0,Tracked,1\r\n1,Half-Track,1\r\n2,Wheeled,1\r\n3,Leg,0\r\n4,Towed,0\r\n5,Air,1\r\n"
         "6,Naval,1\r\n7,All-Terrain,1\r\n8,Mountain,0\r\n9,Rail,0\r\n";
  std::ofstream tips(folder / "eqp_edit.txt", std::ios::binary);
  for (int i = 0; i <= 30; ++i) tips << "\"Tip " << i << "\"\r\n";
  return names && tips ? std::string() : folder.string() + ": the reference files could not be written";
}
