// Hostile saved games the reader takes, opened from the start window's list as another player's file
// reaches a player, and then played on: the expedition handed to the computer, whose turn plays out.
// Each opening shows a handful of message boxes at most, the turn ends without an uncaught error, and
// afterwards every unit on the map stands in exactly one stack, its own hex's of its layer.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/hex_stacks.h"
#include "game/data/map_set.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/confirmation_window.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/game_world.h"
#include "tests/support/hostile_saves.h"
#include "tests/support/temp_game_folder.h"

namespace {

class HostileSavePlayed : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    CopyDemoPictures(folder_.Path());
    CopyDemoFiles(folder_.Path(), {kDemoSave});
    ShowStartWindowAtFirstStart();
    MapSet map;
    demo_ = DecodeSavedGame(GamePath("\\sav\\salt_coast_turn1.sav"), folder_.Read(kDemoSave), GameFolderSources(), map);
  }
  void TearDown() override { EndDemoGame(); }

  // Writes `game` as "\sav\hostile.sav" and opens it from the start window's list of saved games.
  void Open(const SavedGame& game) {
    folder_.Write("sav/hostile.sav", EncodeSavedGame(game));
    OpenFromTheStartWindowList("hostile.sav");
  }
  // Hands the expedition, the side to move, to the computer, whose turn plays out; its turn is then over.
  static void PlayTheExpeditionsTurn() {
    ASSERT_EQ(current_side, 1);
    const int16_t turn_opened = turn;
    HandTheExpeditionToTheComputer();
    EXPECT_TRUE(current_side != 1 || turn > turn_opened) << "the expedition's turn is over";
  }
  // Every living unit on the map stands in exactly one stack, its own hex's of its layer, and no stack
  // meets a unit twice.
  static void ExpectStacksWhole() { EXPECT_EQ(HexStackFault(), ""); }
  // Saves the running game as "\sav\" + `name`, leaves it and opens the save from the start window's list:
  // it opens without a box, every unit where the save put it, in its own hex's stack.
  void SaveAndOpenAgain(const std::string& name) {
    using namespace UnitField;
    const std::string path = GamePath("\\sav\\" + name);
    ASSERT_TRUE(SaveRunningGame(path));
    const std::string saved = folder_.Read("sav/" + name);
    EndDemoGame();
    ShowStartWindowAtFirstStart();
    OpenFromTheStartWindowList(name);
    ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
    EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
    MapSet map;
    const SavedGame before = DecodeSavedGame(path, saved, GameFolderSources(), map), opened = CaptureSavedGame();
    ASSERT_EQ(opened.unit_count, before.unit_count);
    for (int u = 1; u <= opened.unit_count; ++u)
      for (int f : {mapx, mapy, status, next_unit})
        EXPECT_EQ(opened.unit_table(u, f), before.unit_table(u, f)) << "unit " << u << " field " << f;
    ExpectStacksWhole();
  }

  TempGameFolder folder_;
  SavedGame demo_;
};

// Units 43 to 60 carried one deep by a naval transport that stands in no hex and names none of them: the
// check of the units at opening finds each transport link (18 findings) and then, in one box, the units
// that nothing carries, which stand in their hex again; it shows the first four findings and then one box
// that counts the other 15, and the game goes on with every unit alive.
TEST_F(HostileSavePlayed, AFloodOfCarriedUnitsShowsTheFirstFindingsAndCountsTheRest) {
  const SavedGame game = CarriedByATransportInNoHex(demo_, 60);
  Open(game);
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(ShownBoxes().size(), 5u);
  for (size_t k = 0; k < 4; ++k)
    EXPECT_NE(ShownBoxes()[k].prompt.find("as its transport, which does not name it as its cargo."), std::string::npos)
        << ShownBoxes()[k].prompt;
  EXPECT_EQ(ShownBoxes()[4].prompt, "And 15 more findings like these.");
  for (int u = 43; u <= 60; ++u) {
    EXPECT_GT(unit_table(u, UnitField::strength), 0) << u;
    EXPECT_EQ(unit_table(u, UnitField::status), 0) << u;
  }
  PlayTheExpeditionsTurn();
  ExpectStacksWhole();
}

// No hex's ground stack holds more fighting units than the limit's number (30).
void ExpectNoHexOverTheLimit() {
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) EXPECT_LE(LoadOfChain(ground_stack(x, y)).fighting, 30) << "hex (" << x << ", " << y << ")";
}

// A hex of the coast command given 100 more grenadiers of strength 1: the opening keeps what the hex
// holds, the units that stood there first, sets the rest down in the hexes around it and says so in one
// box naming the file and the hex; no hex holds more than the limit then, or after the computer has
// played the expedition's turn against them.
TEST_F(HostileSavePlayed, AnOverFullHexIsSetDownAroundItAtOpening) {
  Open(WithOverFullHex(demo_, 100, 0));
  ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, GamePath("\\sav\\hostile.sav") +
                                        ": hex (6, 9) held 102 units, more fighting units than one hex holds (30): "
                                        "71 of them were set down in the hexes around it.");
  // The coast command's staff and its grenadiers stood there first.
  for (int first : {18, 20})
    EXPECT_TRUE(IsUnitInHexStack(first, 0, 6, 9)) << first;
  ExpectStacksWhole();
  ExpectNoHexOverTheLimit();
  PlayTheExpeditionsTurn();
  ExpectStacksWhole();
  ExpectNoHexOverTheLimit();
}

// A hex of the coast command given 40 more leaders, which weigh nothing on the stack and which the moves
// let into any hex: what play can leave, the opening takes as it is, without a box; the computer plays
// the expedition's turn, and the game's own save of it opens again without a box, every unit where the
// save put it.
TEST_F(HostileSavePlayed, AHexOfManyLeadersOpensAsItIsAndSoDoesItsSave) {
  const SavedGame game = WithOverFullHex(demo_, 40, 20);
  Open(game);
  ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
  EXPECT_EQ(LiveUnitLostOrMoved(game), "");
  ExpectStacksWhole();
  PlayTheExpeditionsTurn();
  ExpectStacksWhole();

  SaveAndOpenAgain("played.sav");
}

// An e-mail turn of the expedition, the side that sent it, with 200 riflemen in one hex amid the ground
// of Corvenia, which stands aside (every empty hex within three columns and rows of it): the opening
// sets the surplus down clear of Corvenia's hexes, so that the end of the sender's turn asks no question
// of going to war on it and interns nobody. The coast command, played by a person in this file, is then
// to move; the game's save of that opens again without a box, and the computer plays the coast
// command's turn on it.
TEST_F(HostileSavePlayed, AnEmailTurnSetDownAmidANeutralsGroundAsksNothingAndLosesNothing) {
  using namespace UnitField;
  SavedGame game = WithOverFullHex(demo_, 200, 0, 1);
  const int corvenia = NationNamed(game, "Corvenia");
  ASSERT_NE(corvenia, 0);
  ASSERT_EQ(game.nations.side(corvenia), 0) << "Corvenia stands aside";
  ASSERT_EQ(game.unit_table(game.unit_count, side), 1) << "riflemen of the expedition";
  const int x = game.unit_table(game.unit_count, mapx), y = game.unit_table(game.unit_count, mapy);
  game = WithHexesAroundHeldBy(game, x, y, 3, corvenia);
  game.sides.computer(2) = 0;
  std::vector<std::string> questions;
  auto ask = [&questions](Form& window) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&window)) questions.push_back(question->Label1->Caption());
  };
  OnModalShown(ask);
  folder_.Write("sav/hostile.eml", EncodeSavedGame(game));
  OpenFromTheStartWindowList("hostile.eml");
  ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
  ASSERT_EQ(current_side, 2) << "the sender's turn is over";
  EXPECT_EQ(ShownBoxes().size(), 1u);
  EXPECT_TRUE(questions.empty()) << questions.size() << " questions, the first: " << questions.front();
  for (int u = kDemoSaveOwnUnits + 1; u <= unit_count; ++u) {
    ASSERT_GT(unit_table(u, strength), 0) << "unit " << u << " was lost";
    ASSERT_EQ(unit_table(u, status), 0) << "unit " << u;
    EXPECT_NE(control_map(unit_table(u, mapx), unit_table(u, mapy), 0), corvenia) << "unit " << u;
  }
  for (int n = 1; n <= nation_count; ++n) EXPECT_EQ(war_matrix(n, corvenia), 0) << NationRecord.name(n);
  ExpectStacksWhole();
  ExpectNoHexOverTheLimit();

  SaveAndOpenAgain("sent.sav");
  if (HasFatalFailure()) return;

  ASSERT_EQ(current_side, 2);
  const int16_t turn_opened = turn;
  OnModalShown([&](Form& window) {
    ask(window);
    HandTheSides(window, false, true);
  });
  MouseDownOn(*Form1->Label5[28], vbLeftButton, 4, 4);  // "ai-o"
  MouseUpOn(*Form1->Label5[28], vbLeftButton, 4, 4);
  OnModalShown(nullptr);
  EXPECT_TRUE(current_side != 2 || turn > turn_opened) << "the coast command's turn is over";
  EXPECT_TRUE(questions.empty()) << questions.size() << " questions, the first: " << questions.front();
  ExpectStacksWhole();
}

// Sixty reinforcements of the coast command due on a hex of the map's edge its own units fill to the
// stack limit: once the computer has played the expedition's turn and the coast command's begins, every
// one of them has come on around the hex, and no hex holds more than the limit; the game's own save of
// that state opens again without a box, every unit where the save put it.
TEST_F(HostileSavePlayed, AReinforcementDueOnAFullHexLeavesASaveThatOpensAgain) {
  using namespace UnitField;
  constexpr int kDue = 60;
  int arriving = 0;
  const SavedGame game = WithFullEntryHex(demo_, arriving, kDue, true);
  ASSERT_NE(arriving, 0);
  const int x = game.unit_table(arriving, mapx), y = game.unit_table(arriving, mapy);
  ASSERT_TRUE(x == 0 || y == 0 || x == game.max_x || y == game.max_y) << "hex (" << x << ", " << y << ")";
  std::vector<int> due = {arriving};
  for (int u = game.unit_count - kDue + 2; u <= game.unit_count; ++u) due.push_back(u);
  Open(game);
  ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
  ASSERT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
  PlayTheExpeditionsTurn();
  ASSERT_EQ(current_side, 2);
  for (int u : due) {
    ASSERT_EQ(unit_table(u, status), 0) << "reinforcement " << u << " has come";
    EXPECT_NE((std::pair<int, int>{unit_table(u, mapx), unit_table(u, mapy)}), (std::pair<int, int>{x, y})) << u;
  }
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy) {
      const StackLoad load = LoadOfChain(ground_stack(hx, hy));
      EXPECT_LE(load.fighting, 30) << "hex (" << hx << ", " << hy << ")";
      EXPECT_LE(load.weight, 30) << "hex (" << hx << ", " << hy << ")";
    }
  ExpectStacksWhole();

  SaveAndOpenAgain("arrived.sav");
}

// A hex given more units than the Salt Coast's map can hold around it is refused, in one box naming the
// file, the hex and how many units find no room, and the start window stays: 20,000 more, and as many
// as leave exactly one unit without room.
TEST_F(HostileSavePlayed, AnOverFullHexTheMapCannotRelieveIsRefusedNamingIt) {
  // Opens the hex given `added` more units, expects it refused, and gives how many found no room.
  const auto refused = [this](int added) {
    Open(WithOverFullHex(demo_, added, 0));
    EXPECT_FALSE(Form1.Loaded());
    EXPECT_TRUE(Form4.Loaded());
    EXPECT_EQ(ShownBoxes().size(), 1u);
    const std::string message = ShownBoxes().empty() ? "" : ShownBoxes()[0].prompt;
    const std::string holds = GamePath("\\sav\\hostile.sav") + ": hex (6, 9) holds " + std::to_string(added + 2) +
                              " units, more fighting units than one hex holds (30), and ";
    const std::string tail = " of them find no hex of the map with room for them.";
    const size_t tail_at = message.find(tail);
    EXPECT_TRUE(message.rfind(holds, 0) == 0 && tail_at != std::string::npos) << message;
    if (message.rfind(holds, 0) != 0 || tail_at == std::string::npos) return -1;
    return std::stoi(message.substr(holds.size(), tail_at - holds.size()));
  };
  const int no_room = refused(20000);
  ASSERT_GT(no_room, 1);
  EndDemoGame();
  CopyDemoFiles(folder_.Path(), {kDemoSave});
  ShowStartWindowAtFirstStart();
  EXPECT_EQ(refused(20000 - no_room + 1), 1) << "one unit more than the map takes";
}

// Shapes the reader takes whole: the opening shows no more than a handful of boxes and the computer plays
// the expedition's turn on them.
TEST_F(HostileSavePlayed, ShapesTheReaderTakesPlayOn) {
  struct Case {
    const char* what;
    SavedGame game;
  };
  const Case cases[] = {
      // The range of a unit of move rate -32768, or of 32767 moves used, is empty: it lies past column
      // 32767 on both sides.
      {"weakened units at the ends of their move rates", ExtremeMoveRates(demo_)},
      // A destroyed unit is carried by nothing: each live unit is carried one deep.
      {"a carrier chain with every other unit destroyed", CarrierChainEveryOtherDestroyed(demo_, 60)},
      // The check of the units at opening cuts the stack where it comes round, and puts its units back.
      {"a hex stack that comes round", LoopedHexStack(demo_)},
      // ... where it runs into another hex's stack, or where empty hexes share it, and puts them back.
      {"a hex stack that runs into another", StackRunningIntoAnother(demo_)},
      {"a hex stack shared by the empty hexes of its row", StackSharedByEmptyHexes(demo_)},
      // Each unit takes the layer of its move mode, and the stacks are built anew.
      {"layers that name no stack", LayersNamingNoChain(demo_)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.game);
    ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
    EXPECT_LE(ShownBoxes().size(), 5u);
    ExpectStacksWhole();
    PlayTheExpeditionsTurn();
    ExpectStacksWhole();
    EndDemoGame();
    CopyDemoFiles(folder_.Path(), {kDemoSave});
    ShowStartWindowAtFirstStart();
  }
}

// Damaged chains of the Salt Coast's hex stacks, ground and air, and damaged links of its naval
// transports' loads, opened as a saved game and as an e-mail turn: every live unit of the file comes out
// of the opening alive where the file puts it, in exactly one chain, its own hex's of its layer, or in its
// vehicle's load; one damage brings one box at most, which
// says what was wrong, once. The game saved then opens again without a box, and none of the check's
// findings comes back during the computer's turn that follows, whose many checks find the stacks whole.
TEST_F(HostileSavePlayed, DamagedChainsPutEveryLiveUnitBackInItsOwnStack) {
  for (const ChainDamageCase& c : ChainDamageCases())
    for (const char* file : {"hostile.sav", "hostile.eml"}) {
      SCOPED_TRACE(std::string(c.what) + (c.layer == 0 ? " (ground)" : " (air)") + " in " + file);
      int told = 0;
      const SavedGame game = WithDamagedChain(demo_, c.layer, c.damage, &told);
      SavedGame sound = WithChainOfLength(demo_, c.layer, 4);
      const auto [x, y] = LongestChainUpTo(sound, c.layer, 4);
      ASSERT_TRUE(x >= 0 && ChainIn(sound, c.layer, x, y).size() >= 2) << "the save has two units of the layer to stack";
      ASSERT_TRUE(EncodeSavedGame(game) != EncodeSavedGame(sound)) << "the damage is done";
      folder_.Write(std::string("sav/") + file, EncodeSavedGame(game));
      OpenFromTheStartWindowList(file);
      ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
      EXPECT_EQ(StackFindingsOtherThan(c, told), "");
      ExpectStacksWhole();
      // An e-mail turn's opening ends the sender's turn, which the next side may play.
      if (std::string(file) == "hostile.sav") {
        EXPECT_EQ(LiveUnitLostOrMoved(game), "");
        // Saved as it stands, the game opens again without a box, every unit where the repair put it.
        ASSERT_TRUE(SaveRunningGame(GamePath("\\sav\\again.sav")));
        EndDemoGame();
        ShowStartWindowAtFirstStart();
        OpenFromTheStartWindowList("again.sav");
        ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
        EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().prompt;
        EXPECT_EQ(LiveUnitLostOrMoved(game), "") << "after saving and opening again";
        ExpectStacksWhole();
      }
      const size_t boxes_opening = ShownBoxes().size();
      if (current_side == 1) {
        PlayTheExpeditionsTurn();
        ExpectStacksWhole();
        for (size_t k = boxes_opening; k < ShownBoxes().size(); ++k)
          EXPECT_FALSE(IsStackFinding(ShownBoxes()[k].prompt)) << ShownBoxes()[k].prompt;
      }
      EndDemoGame();
      CopyDemoFiles(folder_.Path(), {kDemoSave});
      ShowStartWindowAtFirstStart();
    }
}

}  // namespace
