// Hostile saves of the demo world, "The Two Continents", in its second turn: hex stacks of the loaded
// window that come round, run into another hex's stack or are shared by empty hexes, layers that name no
// stack, a hex of the window far over the stack limit. Each is opened from the start window's list, as a
// saved game and as an e-mail turn (whose opening ends the sender's turn at once), and played on: every
// live unit on the window stands in exactly one stack, its own hex's of its layer, after the opening and
// after a computer turn.

#include <gtest/gtest.h>

#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/map_set.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/game/data/demo_files.h"
#include "tests/game/data/demo_world_game.h"
#include "tests/support/hostile_saves.h"
#include "tests/support/world_folder.h"

namespace {

class HostileWorldSave : public DemoWorldGame {
 protected:
  // The world started, its first production phase run, saved in side 1's second turn; the start window
  // shown again with no game open, and the save decoded.
  void SaveTheWorldInItsSecondTurn() {
    ASSERT_TRUE(Form4->Start_Scenario("world.scn"));
    const std::string path = SaveTheStartedWorldInItsSecondTurn();
    ASSERT_FALSE(path.empty());
    EndDemoGame();
    ForgetWorld();
    ShowStartWindowAtFirstStart();
    MapSet map;
    world_ = DecodeSavedGame(path, ReadWholeFile(path), GameFolderSources(), map);
  }
  SavedGame world_;
};

TEST_F(HostileWorldSave, EveryLiveUnitOnTheWindowStandsInItsOwnStackAfterTheOpeningAndATurn) {
  ASSERT_NO_FATAL_FAILURE(SaveTheWorldInItsSecondTurn());
  ASSERT_NE(FirstStackedHex(world_).first, -1) << "the window holds units";
  struct Case {
    const char* what;
    SavedGame game;
  };
  const Case cases[] = {
      {"a hex stack that comes round", LoopedHexStack(world_)},
      {"a hex stack that runs into another", StackRunningIntoAnother(world_)},
      {"a hex stack shared by the empty hexes of its row", StackSharedByEmptyHexes(world_)},
      {"layers that name no stack, on the window and off it", LayersNamingNoChain(world_)},
      {"all of them", StackSharedByEmptyHexes(LoopedHexStack(StackRunningIntoAnother(LayersNamingNoChain(world_))))},
  };
  for (const Case& c : cases)
    for (const char* file : {"hostile.sav", "hostile.eml"}) {
      SCOPED_TRACE(std::string(c.what) + " in " + file);
      WriteWholeFile(GamePath(std::string("\\sav\\") + file), EncodeSavedGame(c.game));
      OpenFromTheStartWindowList(file);
      ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
      ASSERT_EQ(scenario_type, 2);
      EXPECT_EQ(HexStackFault(), "");
      for (int u = 1; u <= unit_count; ++u)
        if (unit_table(u, UnitField::strength) > 0) {
          EXPECT_TRUE(unit_table(u, UnitField::surface_or_air) == 0 || unit_table(u, UnitField::surface_or_air) == 1) << u;
        }
      // A computer turn of the world visits every window, each a while: one is played, on all the shapes.
      if (&c == &cases[4] && std::string(file) == "hostile.sav") {
        HandTheExpeditionToTheComputer();
        EXPECT_EQ(HexStackFault(), "") << "after a computer turn";
      }
      EndDemoGame();
      ForgetWorld();
      ShowStartWindowAtFirstStart();
    }
}

// Damaged chains of the loaded window's hex stacks, ground and air, as in the battles' table: every live
// unit of the file comes out of the opening alive where the file puts it, in exactly one chain, its own
// hex's of its layer (one live unit in no chain, every chain sound, is put back too); a damage the opening
// tells of brings a few boxes, once, and a computer turn finds the stacks whole and tells none again.
TEST_F(HostileWorldSave, DamagedChainsPutEveryLiveUnitOfTheWindowBackInItsOwnStack) {
  ASSERT_NO_FATAL_FAILURE(SaveTheWorldInItsSecondTurn());
  int damages_done[2] = {0, 0};
  for (const ChainDamageCase& c : ChainDamageCases())
    for (const char* file : {"hostile.sav", "hostile.eml"}) {
      SCOPED_TRACE(std::string(c.what) + (c.layer == 0 ? " (ground)" : " (air)") + " in " + file);
      int told = 0;
      const SavedGame game = WithDamagedChain(world_, c.layer, c.damage, &told);
      // The window's aircraft are few: a damage that needs more units of the layer than it holds is
      // passed over, and so are the damages of the naval transports' links, which the unit check of a
      // world game's opening does not look at (WithStaleNavalTransportLink).
      if (EncodeSavedGame(game) == EncodeSavedGame(WithChainOfLength(world_, c.layer, 4))) continue;
      ++damages_done[c.layer];
      WriteWholeFile(GamePath(std::string("\\sav\\") + file), EncodeSavedGame(game));
      OpenFromTheStartWindowList(file);
      ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
      EXPECT_EQ(StackFindingsOtherThan(c, told), "");
      EXPECT_EQ(HexStackFault(), "");
      if (std::string(file) == "hostile.sav") {
        EXPECT_EQ(LiveUnitLostOrMoved(game), "");
        // Saved as it stands, the world opens again without a box, every unit where the repair put it.
        ASSERT_TRUE(SaveRunningGame(GamePath("\\sav\\again.sav")));
        EndDemoGame();
        ForgetWorld();
        ShowStartWindowAtFirstStart();
        OpenFromTheStartWindowList("again.sav");
        ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
        EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
        EXPECT_EQ(LiveUnitLostOrMoved(game), "") << "after saving and opening again";
        EXPECT_EQ(HexStackFault(), "") << "after saving and opening again";
      }
      // A computer turn of the world visits every window, each a while: one is played in each layer.
      if (std::string(file) == "hostile.sav" && c.damage == ChainDamage::head_linked_to_itself) {
        const size_t boxes_opening = ShownBoxes().size();
        HandTheExpeditionToTheComputer();
        EXPECT_EQ(HexStackFault(), "") << "after a computer turn";
        for (size_t k = boxes_opening; k < ShownBoxes().size(); ++k)
          EXPECT_FALSE(IsStackFinding(ShownBoxes()[k].prompt)) << ShownBoxes()[k].prompt;
      }
      EndDemoGame();
      ForgetWorld();
      ShowStartWindowAtFirstStart();
    }
  EXPECT_EQ(damages_done[0], 28) << "every damage of the ground chains";
  EXPECT_EQ(damages_done[1], 6) << "the damages of the window's one aircraft (linked to itself, moved into the ground chain, in no chain)";
}

}  // namespace
