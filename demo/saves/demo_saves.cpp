// demo_saves GAME_FOLDER: writes the demo folder's saved game and e-mail turn of the Salt Coast with the
// game's own save code, so that the start window's " Saved" and " Email Moves" lists are not empty; then
// moves the first units of the landing inland and exports the game as the scenario "Salt Coast Beachhead"
// with the game's own scenario export (its description comes from sources/start/descriptions.txt).

#include <cstdio>
#include <string>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/scenario_export.h"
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

// The first moves of the landing: up to four of the side's ground units on the beach go one column
// inland, where the hex there is land.
void MoveTheLandingInland(int side) {
  int moved = 0;
  for (int16_t u = 1; u <= unit_count && moved < 4; ++u) {
    auto field = [u](int f) { return unit_table(u, f); };
    const int x = field(UnitField::mapx), y = field(UnitField::mapy);
    if (field(UnitField::side) != side || field(UnitField::status) != 0 || field(UnitField::surface_or_air) != 0 ||
        field(UnitField::carrier) != 0 || field(UnitField::strength) < 1 || x >= map_max_x || terrain_map(x + 1, y, 0) == 0)
      continue;
    UnlinkUnitFromHex(u);
    PlaceUnitInHex(static_cast<int16_t>(x + 1), static_cast<int16_t>(y), u);
    unit_table(u, UnitField::moved) = 1;
    ++moved;
  }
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
  // The export says what it wrote in two messages; any other message is a fault.
  bool exported = false;
  if (saved && ShownBoxes().empty()) {
    MoveTheLandingInland(1);
    exported = CreateScn("salt_coast_beachhead") && ShownBoxes().size() == 2;
  }
  // The game's scratch files of the scenario start are not part of the folder.
  CloseAllFiles();
  for (const char* scratch : {"\\bomb.dat", "\\unitnames.dat", "\\weather.dat"}) DeleteFile(GamePath(scratch));
  if (!saved || !exported) {
    for (const ShownBox& box : ShownBoxes()) std::fprintf(stderr, "demo_saves: %s\n", box.prompt.c_str());
    std::fprintf(stderr, "demo_saves: the demo saves and the exported scenario were not written\n");
    return 1;
  }
  return 0;
}
