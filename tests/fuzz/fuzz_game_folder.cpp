/*
 * Drives the game through its own start window and clears the global state that one opened game
 * would pass on to the next. A target shows the start window, opens a file from its lists and
 * afterwards calls EndOpenedGame. Side files are captured before an opening and compared after a
 * refusal. SaveOfTheDemoWorld takes the same start and end steps in a temporary program folder to
 * produce a save.
 */
#include "tests/fuzz/fuzz_game_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/commands/main_map_window.h"
#include "game/data/map_set.h"
#include "game/data/save_window.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/pictures.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/map_view.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/sound/sound.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// A missing file reads as "", just like an empty one, so a caller that must tell them apart checks
// for the file first.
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
  // Without this a modal window would wait for a person who is not there.
  OnModalShown([](Form& window) { window.Unload(); });
  if (!Form4.Loaded()) Form4->Show();
}

// The list choice is passed through globals, set before the click. Success is judged by the
// windows alone: a start window still loaded counts as not opened.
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
  // OpenFromStartList replaces this folder, so it goes back to the usual one here.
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
    // The "file:" prefix keeps an empty file ("file:") apart from a missing one (""), so creating
    // or deleting an empty file also shows as a change.
    files[relative] = fs::is_regular_file(path, error) ? "file:" + ReadBytes(path) : "";
  }
  return files;
}

// `before` must come from SideFilesOfTheFolder: its fixed list gives both maps the same keys,
// which at() relies on.
void RequireSideFilesUnchanged(const std::map<std::string, std::string>& before, const std::string& input) {
  const std::map<std::string, std::string> after = SideFilesOfTheFolder();
  for (const auto& [relative, bytes] : before)
    if (after.at(relative) != bytes) StopFuzzing("Refusing " + input + " changed " + relative + " of the game folder.");
}

// `keep` is a bare file name, and an empty one keeps nothing. If "sav" is missing, the error code
// makes the loop run zero times.
void ClearSavesExcept(const std::string& keep) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(FuzzFolder()) / "sav", error))
    if (entry.path().filename() != keep) fs::remove_all(entry.path(), error);
}

bool SaveOfTheDemoWorld(std::string& bytes, SavedGame& game) {
  const TemporaryFolder folder;
  const std::string kept_folder = ProgramFolder();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(DRAVEX_FUZZ_DEMO_FOLDER, error)) {
    if (entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
    fs::copy(entry.path(), fs::path(folder.Path()) / entry.path().filename(), fs::copy_options::recursive, error);
  }
  SetProgramFolder(folder.Path());
  ShowStartWindowForFuzzing();
  bool saved = Form4->Start_Scenario("world.scn");
  if (saved) {
    CollectWorldProduction();
    // The turn is set by hand; side 2 never plays its first one.
    turn = 2;
    current_side = 1;
    current_nation = 1;
    saved = SaveRunningGame(GamePath("\\sav\\world_turn2.sav"));
  }
  if (saved) {
    const std::string path = GamePath("\\sav\\world_turn2.sav");
    // Filled before decoding, so `bytes` may hold data even when the result is false.
    bytes = ReadWholeFile(path);
    MapSet map;
    try {
      game = DecodeSavedGame(path, bytes, GameFolderSources(), map);
    } catch (const std::exception&) {
      saved = false;
    }
  }
  // Reached after a failed start or decode too. The windows are unloaded while the temporary
  // folder is still the program folder; it is deleted only on return.
  EndOpenedGame();
  if (Form1.Loaded()) Form1.Unload();
  if (Form4.Loaded()) Form4.Unload();
  SetProgramFolder(kept_folder);
  return saved;
}
