// demo_saves GAME_FOLDER: writes the demo folder's saved game and e-mail turn of the Salt Coast with the
// game's own save code, so that the start window's " Saved" and " Email Moves" lists are not empty.

#include <cstdio>
#include <string>

#include "game/data/game_state.h"
#include "game/data/save_names.h"
#include "game/data/save_window.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

// Saves the running game as `name` with `extension` under "\sav\", with its description beside it.
bool SaveAs(const std::string& name, const std::string& extension) {
  const std::string path = SavedGamePath(name, extension);
  if (!SaveRunningGame(path)) return false;
  WriteSavedGameDescription(path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: demo_saves GAME_FOLDER\n");
    return 2;
  }
  StartHeadlessApplication(argc, argv);
  SetProgramFolder(argv[1]);
  Form4->Show();
  bool saved = Form4->Start_Scenario("salt_coast.scn");
  if (saved) {
    // The first turn after both sides deployed: every unit that arrives at once is on the map.
    PlaceWaitingUnits(2);
    turn = 1;
    current_side = 1;
    campaign_flag = 0;
    saved = SaveAs("salt_coast_turn1", ".sav");
    pbem_mode = -1;
    saved = saved && SaveAs(DefaultEmailName(), ".eml");
    pbem_mode = 0;
  }
  // The game's scratch files of the scenario start are not part of the folder.
  CloseAllFiles();
  for (const char* scratch : {"\\bomb.dat", "\\unitnames.dat", "\\weather.dat"}) DeleteFile(GamePath(scratch));
  for (const ShownBox& box : ShownBoxes()) std::fprintf(stderr, "demo_saves: %s\n", box.prompt.c_str());
  if (!saved || !ShownBoxes().empty()) {
    std::fprintf(stderr, "demo_saves: the demo saves were not written\n");
    return 1;
  }
  return 0;
}
