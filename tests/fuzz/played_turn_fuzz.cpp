// A saved game or an e-mail turn under any bytes, opened from the start window's lists on the demo game
// folder as a player opens it, and then one computer turn: the side to move is handed to the computer,
// which plays it. The input's first byte chooses the list (even: the saved games, odd: the e-mail
// turns), the rest is the file. What the reader takes must be safe to play: the turn ends without an
// uncaught error and in the fuzzer's time, every live unit on the map stands in exactly one hex stack,
// its own hex's of its layer, after the opening and after the turn, a saved game's opening shows a
// handful of message boxes at most, and a file refused is refused with a message naming it.

#include <string>
#include <utility>
#include <vector>

#include "game/computer/computer_sides.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/reference_files.h"
#include "game/data/saved_game.h"
#include "game/data/tables.h"
#include "game/dialogs/player_control.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/fuzz/fuzz_game_folder.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/hostile_saves.h"

namespace {

// The most message boxes one opening may show: the check words' findings and a few of the unit check's.
constexpr size_t kMostBoxesAtOpening = 12;

// Stops the run when a live unit on the map is not in exactly one hex stack, its own hex's of its layer,
// or a stack meets a unit twice; `when` tells the moment.
void RequireEveryUnitInItsOwnStack(const std::string& when) {
  if (const std::string fault = HexStackFault(); !fault.empty()) StopFuzzing(when + " " + fault + ".");
}

}  // namespace

// The demo saves and e-mail turn, and the hostile shapes of the demo save's unit table that once
// flooded, stalled or stopped the game after the opening; each opened as what it is (a turn takes some
// seconds under the sanitizers: the seeds are few).
void WriteKnownCases(const std::string& corpus) {
  SetProgramFolder(DRAVEX_FUZZ_DEMO_FOLDER);
  if (!LoadStartupReferenceTables().empty()) return;
  const char kSaved = '\0', kEmail = '\1';
  std::vector<std::string> seeds;
  for (const char* name : {kDemoSave, "sav/estrava_turn2.sav"})
    if (std::string bytes = ReadDemoFolderFile(name); !bytes.empty()) seeds.push_back(kSaved + bytes);
  if (std::string bytes = ReadDemoFolderFile(kDemoEmail); !bytes.empty()) seeds.push_back(kEmail + bytes);
  MapSet map;
  const SavedGame demo =
      DecodeSavedGame(GamePath("\\sav\\salt_coast_turn1.sav"), ReadDemoFolderFile(kDemoSave), GameFolderSources(), map);
  for (const SavedGame& g : {CarriedByATransportInNoHex(demo, 100), HiddenLoadChain(demo, 20),
                             CarrierChainEveryOtherDestroyed(demo, 100), ExtremeMoveRates(demo), LoopedHexStack(demo),
                             StackRunningIntoAnother(demo), StackSharedByEmptyHexes(demo), LayersNamingNoChain(demo),
                             WithOverFullHex(demo, 100, 0), WithOverFullHex(demo, 100, 20),
                             WithDestroyedUnitsInOneHex(demo, 100)})
    seeds.push_back(kSaved + EncodeSavedGame(g));
  for (const auto& [layer, damage] : {std::pair{1, ChainDamage::head_linked_to_itself}, {0, ChainDamage::head_of_another_hex},
                                      {0, ChainDamage::waiting_unit_linked}, {1, ChainDamage::in_the_other_layer},
                                      {0, ChainDamage::into_a_load}, {0, ChainDamage::carried_by_nothing_linked},
                                      {0, ChainDamage::carried_by_itself_unlinked}, {0, ChainDamage::off_the_map_unlinked},
                                      {0, ChainDamage::naval_load_aboard_another},
                                      {0, ChainDamage::naval_transport_carried_by_another}})
    seeds.push_back(kSaved + EncodeSavedGame(WithDamagedChain(demo, layer, damage)));
  int n = 0;
  for (const std::string& bytes : seeds) WriteSeed(corpus, "known-" + std::to_string(++n), bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  UseDemoGameFolder();
  ShowStartWindowForFuzzing();
  const bool email = (data[0] & 1) != 0;
  const std::string name = email ? "input.eml" : "input.sav";
  ClearSavesExcept(name);
  const std::string path = WriteInputFile("sav/" + name, data + 1, size - 1);
  const bool opened = OpenFromStartList(email ? "eml" : "sav", name, "\\scenario\\");
  // (An e-mail turn's opening plays the turns that follow the sender's, whose losses may speak.)
  if (!email && ShownBoxes().size() > kMostBoxesAtOpening)
    StopFuzzing("The opening showed " + std::to_string(ShownBoxes().size()) + " message boxes.");
  if (!opened) {
    RequireShownMessagesNameTheirFiles();
    if (ShownBoxes().empty()) StopFuzzing("A file was neither opened nor refused with a message.");
    RequireNamesFile(ShownBoxes().back().prompt, path);
    EndOpenedGame();
    return 0;
  }
  RequireEveryUnitInItsOwnStack("After the opening");
  if (current_side >= 1 && current_side <= side_count) {
    SetSideController(current_side, 1);
    RunComputerSides();
  }
  RequireEveryUnitInItsOwnStack("After the computer's turn");
  EndOpenedGame();
  return 0;
}
