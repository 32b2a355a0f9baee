// A saved game (target saved_game) or an e-mail turn (target email_turn) under any bytes, opened from the
// start window's lists on the demo game folder as a player opens it: the file is read on the demo's map
// set and nations (or the window files of the demo world), applied, and the game comes up (an e-mail turn
// then ends its turn at once, so the next side's sight is built). A file is opened whole, or refused with
// a message naming it and nothing of the game folder written; never a crash, a hang or a table sized by a
// number the file holds. An opened game has every live unit on the map in exactly one hex stack, its
// own, and must save again.

#include <map>
#include <string>
#include <vector>

#include "game/data/save_window.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/fuzz/fuzz_game_folder.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/hostile_saves.h"

namespace {

bool FuzzingEmailTurns() { return std::string(DRAVEX_FUZZ_TARGET) == "email_turn"; }

}  // namespace

// The demo save's and e-mail turn's damages that once passed the reader, and the values it keeps; a save
// of the demo world in its second turn, and that save with the shapes of its window's hex stacks that
// once opened into stacks that come round, run into each other or leave units in none, and with each
// damage of a chain that once lost or repeated units.
void WriteKnownCases(const std::string& corpus) {
  int n = 0;
  for (const std::vector<ByteDamage>* damages : {&DemoSaveDamages(), &DemoSaveKeptValues()})
    for (const ByteDamage& damage : *damages) {
      const std::string file = damage.file;
      if ((file.substr(file.size() - 4) == ".eml") != FuzzingEmailTurns()) continue;
      const std::string bytes = WithDamage(ReadDemoFolderFile(file), damage);
      if (!bytes.empty()) WriteSeed(corpus, "known-" + std::to_string(++n), bytes);
    }
  std::string bytes;
  SavedGame world;
  if (!SaveOfTheDemoWorld(bytes, world)) return;
  WriteSeed(corpus, "known-world", bytes);
  for (const SavedGame& g : {LoopedHexStack(world), StackRunningIntoAnother(world), StackSharedByEmptyHexes(world),
                             LayersNamingNoChain(world)})
    WriteSeed(corpus, "known-world-" + std::to_string(++n), EncodeSavedGame(g));
  for (const ChainDamageCase& c : ChainDamageCases())
    WriteSeed(corpus, "known-world-" + std::to_string(++n), EncodeSavedGame(WithDamagedChain(world, c.layer, c.damage)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  ShowStartWindowForFuzzing();
  const bool email = FuzzingEmailTurns();
  const std::string name = email ? "input.eml" : "input.sav";
  ClearSavesExcept(name);
  const std::string path = WriteInputFile("sav/" + name, data, size);
  const std::map<std::string, std::string> side_files = SideFilesOfTheFolder();
  if (OpenFromStartList(email ? "eml" : "sav", name, "\\scenario\\")) {
    // Every live unit on the map stands in exactly one stack, its own hex's of its layer.
    if (const std::string fault = HexStackFault(); !fault.empty()) StopFuzzing("After the opening " + fault + ".");
    // What came in is whole: it goes out again.
    if (!SaveRunningGame(GamePath("\\sav\\again.sav"))) StopFuzzing("An opened game could not be saved again.");
    EndOpenedGame();
    return 0;
  }
  RequireShownMessagesNameTheirFiles();
  if (ShownBoxes().empty()) StopFuzzing("A file was neither opened nor refused with a message.");
  RequireNamesFile(ShownBoxes().back().prompt, path);
  RequireSideFilesUnchanged(side_files, path);
  EndOpenedGame();
  return 0;
}
