#include "tests/fuzz/fuzz_game_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/pictures.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/sound/sound.h"
#include "tests/fuzz/fuzz_input.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void ShowStartWindowForFuzzing() {
  ResetTestHooks();
  SetInstantWaits(true);
  SetInstantMode(true);
  SetSoundSilentForTests(true);
  OnModalShown([](Form& window) { window.Unload(); });
  if (!Form4.Loaded()) Form4->Show();
}

bool OpenFromStartList(const std::string& kind, const std::string& file, const std::string& folder) {
  scenario_folder = folder;
  start_list_kind = kind;
  start_list_file = file;
  Form4->Label8_Click();
  return Form1.Loaded() && !Form4.Loaded();
}

void EndOpenedGame() {
  ResetTestHooks();
  CloseAllFiles();
  DeleteBackBuffers();
  EraseAllGameTables();
  scenario_folder = "\\scenario\\";
  scenario_home_folder.clear();
  unit_count = objective_count = airfield_count = side_count = 0;
  pbem_mode = 0;
  campaign_flag = 0;
}

std::map<std::string, std::string> SideFilesOfTheFolder() {
  std::map<std::string, std::string> files;
  for (const char* relative : {"unitnames.dat", "bomb.dat", "ai/supply.map", "scenario/ndx", "scenario/str",
                               "scenario/dvqx/ndx", "scenario/dvqx/str"}) {
    const fs::path path = fs::path(FuzzFolder()) / relative;
    std::error_code error;
    files[relative] = fs::is_regular_file(path, error) ? "file:" + ReadBytes(path) : "";
  }
  return files;
}

void RequireSideFilesUnchanged(const std::map<std::string, std::string>& before, const std::string& input) {
  const std::map<std::string, std::string> after = SideFilesOfTheFolder();
  for (const auto& [relative, bytes] : before)
    if (after.at(relative) != bytes) StopFuzzing("Refusing " + input + " changed " + relative + " of the game folder.");
}

void ClearSavesExcept(const std::string& keep) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(FuzzFolder()) / "sav", error))
    if (entry.path().filename() != keep) fs::remove_all(entry.path(), error);
}
