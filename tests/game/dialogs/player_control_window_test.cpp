#include "game/dialogs/player_control_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/commands/deployment_window.h"
#include "game/data/save_window.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/player_control.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Rows = std::vector<std::string>;

// One nation of a hand-made game: its name, its coalition (0 not in play) and who moves it.
struct NationSpec {
  const char* name;
  uint8_t side;
  int16_t ai_posture = 0;
};

// The side and nation tables of a game with the given sides (name and who plays it) and nations.
void MakeGame(const std::vector<std::pair<const char*, int16_t>>& sides, const std::vector<NationSpec>& nations) {
  MakeSmallWorld(1, 1, {}, static_cast<int>(nations.size()), static_cast<int>(sides.size()));
  SideRecord.name(0) = "N-A";
  for (size_t s = 0; s < sides.size(); ++s) {
    SideRecord.name(static_cast<int>(s) + 1) = sides[s].first;
    SideRecord.computer(static_cast<int>(s) + 1) = sides[s].second;
  }
  for (size_t n = 0; n < nations.size(); ++n) {
    const int nation = static_cast<int>(n) + 1;
    NationRecord.name(nation) = nations[n].name;
    NationRecord.side(nation) = nations[n].side;
    NationRecord.ai_posture(nation) = nations[n].ai_posture;
  }
}

Rows RowsOf(const ListBox& list) {
  Rows rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}

// The four flags of a nation: posture, political leader, strategic commander, tactical command.
std::vector<int> FlagsOf(int nation) {
  return {NationRecord.ai_posture(nation), NationRecord.political_leader(nation),
          NationRecord.strategic_commander(nation), NationRecord.tactical_command(nation)};
}

class PlayerControlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    turn = 0;
    current_side = 1;
    current_nation = 1;
    pbem_mode = 0;
    dialog_kind = 0;
    history_file.clear();
  }
  void TearDown() override {
    ResetTestHooks();
    EraseAllGameTables();
    side_count = 0;
    nation_count = 0;
    pbem_mode = 0;
  }
  // A battle of two coalitions: North (a person) with Alvora and Belmark, South (the computer) with
  // Corvin; Dunmere is not in play.
  static void TwoCoalitions() {
    MakeGame({{"North", 0}, {"South", 1}},
             {{"Alvora", 1}, {"Belmark", 1}, {"Corvin", 2, 1}, {"Dunmere", 0}});
  }
  PlayerControlWindow& Open() {
    Form2->Show();
    return *Form2;
  }
  TempGameFolder folder_;
};

TEST_F(PlayerControlWindowTest, OpeningAGameHandsEachNationsLeadersToWhoeverPlaysItsSide) {
  TwoCoalitions();
  NationRecord.tactical_command(2) = 2;  // kept: Belmark is a person's
  PlayerControlWindow& w = Open();
  EXPECT_EQ(w.Caption(), "A I Options");
  EXPECT_EQ(RowsOf(*w.List1), (Rows{"North H", "South AI"}));
  EXPECT_EQ(w.List1->ListIndex(), 0) << "the side to move is chosen";
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Belmark H"}));
  EXPECT_EQ(w.List2->ListIndex(), 0);
  EXPECT_EQ(w.Frame1->Caption(), "Alvora");
  EXPECT_TRUE(w.Option1[0]->Value());
  EXPECT_TRUE(w.Label2[0]->FontBold()) << "North is a person's";
  EXPECT_FALSE(w.Label2[1]->FontBold());
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(FlagsOf(2), (std::vector<int>{0, 0, 0, 2}));
  EXPECT_EQ(FlagsOf(3), (std::vector<int>{1, 1, 1, 1})) << "the computer's side leads its nation";
  EXPECT_TRUE(w.Label5->Visible());
  EXPECT_TRUE(w.Label6->Visible());
}

TEST_F(PlayerControlWindowTest, OpenedDuringAGameItChangesNothingBeforeThePlayerActs) {
  TwoCoalitions();
  NationRecord.political_leader(3) = 0;
  turn = 4;
  PlayerControlWindow& w = Open();
  EXPECT_EQ(FlagsOf(3), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_FALSE(w.Label5->Visible()) << "no play by e-mail once the game is under way";
  EXPECT_FALSE(w.Label6->Visible());
}

TEST_F(PlayerControlWindowTest, WhenEverySideIsTheComputersAtTurnEndNoCoalitionIsChosen) {
  TwoCoalitions();
  current_side = 3;  // beyond the last side
  turn = 2;
  PlayerControlWindow& w = Open();
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(w.selected_side, 0);
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Belmark H", "Corvin AI"})) << "every nation in play";
}

TEST_F(PlayerControlWindowTest, ACoalitionGoesToTheComputerOrToAPersonWithAllItsNations) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  ClickControl(*w.Label2[1]);
  EXPECT_EQ(SideRecord.computer(1), 1);
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(FlagsOf(2), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(RowsOf(*w.List1), (Rows{"North AI", "South AI"}));
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora AI", "Belmark AI"}));
  EXPECT_TRUE(w.Label2[1]->FontBold());
  EXPECT_FALSE(w.Label2[0]->FontBold());

  SelectListItem(*w.List1, 1);
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Corvin AI"}));
  EXPECT_EQ(w.Frame1->Caption(), "Corvin");
  ClickControl(*w.Label2[0]);
  EXPECT_EQ(SideRecord.computer(2), 0);
  EXPECT_EQ(FlagsOf(3), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(RowsOf(*w.List1), (Rows{"North AI", "South H"}));
  EXPECT_EQ(FlagsOf(4), (std::vector<int>{0, 0, 0, 0})) << "a nation not in play is nobody's";
}

TEST_F(PlayerControlWindowTest, ANationGoesToAPersonOrTheComputerOnItsOwn) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  SelectListItem(*w.List2, 1);
  EXPECT_EQ(w.Frame1->Caption(), "Belmark");
  ClickControl(*w.Label3[1]);
  EXPECT_EQ(FlagsOf(2), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(SideRecord.computer(1), 0) << "the side stays a person's";
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Belmark AI"}));
  EXPECT_EQ(w.List2->ListIndex(), 1) << "the same row is chosen again";
  EXPECT_TRUE(w.Label3[1]->FontBold());
  EXPECT_FALSE(w.Label3[0]->FontBold());

  ClickControl(*w.Label3[2]);
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{1, 1, 1, 1})) << "All AI takes every nation of the side";
  EXPECT_EQ(SideRecord.computer(1), 0) << "but not the side itself";

  ClickControl(*w.Label3[0]);
  EXPECT_EQ(FlagsOf(2), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(PlayerControlWindowTest, APersonsNationMakesItsComputerSideAPersonsAgain) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  SelectListItem(*w.List1, 1);
  ASSERT_EQ(w.Frame1->Caption(), "Corvin");
  ClickControl(*w.Label3[0]);
  EXPECT_EQ(FlagsOf(3), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(SideRecord.computer(2), 0);
  // A nation of a side the computer plays offers only "All AI".
  SelectListItem(*w.List1, 0);
  ClickControl(*w.Label2[1]);
  ASSERT_EQ(w.Frame1->Caption(), "Alvora");
  EXPECT_FALSE(w.Label3[0]->Visible());
  EXPECT_FALSE(w.Label3[1]->Visible());
  EXPECT_TRUE(w.Label3[2]->Visible());
}

TEST_F(PlayerControlWindowTest, TheSettingsFrameSetsEachLeaderAndWhoMovesTheNation) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  ASSERT_EQ(w.Frame1->Caption(), "Alvora");
  ClickControl(*w.Option3[1]);
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{1, 0, 0, 1})) << "the computer's tactical command moves it";
  ClickControl(*w.Option3[0]);
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{0, 0, 0, 0})) << "all three human: a person moves it";
  ClickControl(*w.Option2[1]);
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{0, 0, 1, 0}));
  ClickControl(*w.Option1[1]);
  ClickControl(*w.Option3[2]);
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{1, 1, 1, 2}));
  // Showing another nation and coming back shows Alvora's own settings.
  SelectListItem(*w.List2, 1);
  EXPECT_TRUE(w.Option3[0]->Value());
  SelectListItem(*w.List2, 0);
  EXPECT_TRUE(w.Option1[1]->Value());
  EXPECT_TRUE(w.Option2[1]->Value());
  EXPECT_TRUE(w.Option3[2]->Value());
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(PlayerControlWindowTest, ANationThatJoinedAnotherCoalitionLeadsToIt) {
  // Four sides and two nations: sides 3 and 4 are the nations' own rows; Corvin (side 4's) joined 3.
  MakeGame({{"North", 0}, {"South", 1}, {"Alvoran", 0}, {"Corvinian", 1}}, {{"Alvora", 3}, {"Corvin", 3}});
  current_side = 4;
  PlayerControlWindow& w = Open();
  EXPECT_EQ(RowsOf(*w.List1), (Rows{"North H", "South AI", "Alvoran H", "Corvinian ( Alvoran )"}));
  EXPECT_EQ(w.selected_side, 3) << "choosing the joined side chooses its coalition";
  EXPECT_EQ(w.List1->ListIndex(), 2);
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Corvin H"}));
  EXPECT_EQ(w.List2->ListIndex(), 1) << "with the joined nation shown";
  EXPECT_EQ(w.Frame1->Caption(), "Corvin");
}

TEST_F(PlayerControlWindowTest, TwoSidesWhoseNationsJoinedEachOtherEndAfterOnePass) {
  MakeGame({{"North", 0}, {"South", 0}, {"Alvoran", 0}, {"Corvinian", 1}}, {{"Alvora", 4}, {"Corvin", 3}});
  PlayerControlWindow& w = Open();
  SelectListItem(*w.List1, 2);  // Alvoran, whose Alvora joined Corvinian, whose Corvin joined Alvoran
  EXPECT_EQ(w.selected_side, 4);
  EXPECT_EQ(w.List1->ListIndex(), 3);
  EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H"}));
  EXPECT_EQ(w.Frame1->Caption(), "Alvora");
}

TEST_F(PlayerControlWindowTest, DoneNormalisesTheComputersPosturesAndLiftsTreatiesOfNationsAtWar) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  ClickControl(*w.Option2[1]);  // Alvora's budgets to the computer: the computer moves it
  war_matrix(1, 3) = war_matrix(3, 1) = 1;
  treaty_until_turn(1, 3) = treaty_until_turn(3, 1) = 9;
  treaty_until_turn(1, 2) = 9;  // at peace: kept
  NationRecord.ai_posture(3) = 34;  // a posture the computer drew for itself stays
  ClickControl(*w.Label4);
  EXPECT_FALSE(Form2.Loaded());
  EXPECT_EQ(NationRecord.ai_posture(1), 1);
  EXPECT_EQ(NationRecord.ai_posture(3), 34);
  EXPECT_EQ(treaty_until_turn(1, 3), 0);
  EXPECT_EQ(treaty_until_turn(3, 1), 0);
  EXPECT_EQ(treaty_until_turn(1, 2), 9);
  EXPECT_EQ(pbem_mode, 0);
}

TEST_F(PlayerControlWindowTest, PlayByEmailClosesTheWindowAndTurnsSavesIntoEmailTurns) {
  TwoCoalitions();
  ClickControl(*Open().Label5);
  EXPECT_FALSE(Form2.Loaded());
  EXPECT_EQ(pbem_mode, -1);
}

TEST_F(PlayerControlWindowTest, HistoryFileNamesAndCreatesTheGamesLog) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  int16_t kind_shown = 0;
  OnModalShown([&](Form& shown) {
    kind_shown = dialog_kind;
    auto& save = static_cast<SaveWindow&>(shown);
    // "Yes" opens the name box, "Save" creates the log of the name typed.
    ClickControl(*save.Label3);
    save.Text1->SetText("velm");
    ClickControl(*save.Label4);
  });
  ClickControl(*w.Label6);
  EXPECT_EQ(kind_shown, 3);
  EXPECT_EQ(dialog_kind, 0) << "game messages are not silenced afterwards";
  EXPECT_TRUE(Form2.Loaded()) << "the window stays open";
  EXPECT_EQ(history_file, "velm");
  EXPECT_EQ(folder_.Read("history/velm.log"), "\"velm\"\r\n");
}

// A choice is bold under the pointer, and while it is the current one; the pointer passing from one
// caption straight onto the next takes the bold of the first unless it marks the current choice.
TEST_F(PlayerControlWindowTest, ChoicesAreBoldUnderThePointer) {
  TwoCoalitions();
  PlayerControlWindow& w = Open();
  ASSERT_TRUE(w.Label2[0]->FontBold()) << "North, a person's, is chosen";
  ASSERT_TRUE(w.Label3[0]->FontBold()) << "so is its first country, a person's";
  MouseMoveOn(*w.Label4, 2, 2);
  MouseMoveOn(*w.Label3[1], 2, 2);
  EXPECT_FALSE(w.Label4->FontBold());
  EXPECT_TRUE(w.Label3[1]->FontBold());
  MouseMoveOn(*w.Label2[1], 2, 2);
  EXPECT_FALSE(w.Label3[1]->FontBold());
  EXPECT_TRUE(w.Label2[1]->FontBold());
  EXPECT_TRUE(w.Label2[0]->FontBold()) << "the current choices stay bold";
  EXPECT_TRUE(w.Label3[0]->FontBold()) << "the current choices stay bold";
  MouseMoveOn(*w.Label3[2], 2, 2);
  MouseMoveOnForm(w, 700, 510);
  EXPECT_FALSE(w.Label3[2]->FontBold());
  EXPECT_FALSE(w.Label3[1]->FontBold());
  EXPECT_FALSE(w.Label2[0]->FontBold()) << "the bold of the current choice goes too";
}

// Every row of both lists reads whole with the demo's longest names: seven sides, the nations' own five
// each joined to one of the two coalitions ("Corvenia ( Corvenian Mountain Army )"), each coalition
// chosen in turn. The lists, the choices under them and the settings frame stand apart in the window.
TEST_F(PlayerControlWindowTest, EveryRowReadsWholeWithTheDemosLongestNames) {
  MakeGame({{"Corvenian Mountain Army", 1}, {"Belmark Coast Command", 0}, {"Alvora", 0}, {"Belmark", 0}, {"Corvenia", 1},
            {"Drusia", 1}, {"Estrava", 0}},
           {{"Alvora", 2}, {"Belmark", 2}, {"Corvenia", 1, 1}, {"Drusia", 1, 1}, {"Estrava", 2}});
  PlayerControlWindow& w = Open();
  ASSERT_EQ(w.List1->List(4), "Corvenia ( Corvenian Mountain Army )");
  auto every_row_whole = [](const ListBox& list) {
    for (int row = 0; row < list.ListCount(); ++row)
      EXPECT_LE(list.MeasureText(list.List(row)).width, list.TextRoom().width) << list.Name() << ": " << list.List(row);
  };
  every_row_whole(*w.List1);
  for (int row : {0, 1}) {
    SelectListItem(*w.List1, row);
    every_row_whole(*w.List2);
  }
  const std::vector<const Control*> parts = {w.List1, w.List2, w.Frame1, w.Label3[1], w.Label7[0], w.Label4};
  for (const Control* part : parts) {
    EXPECT_LE(part->Left() + part->Width(), w.ScaleWidth()) << part->Name() << " inside the window";
    for (const Control* other : parts)
      if (other != part && part->Top() < other->Top() + other->Height() && other->Top() < part->Top() + part->Height()) {
        EXPECT_TRUE(part->Left() + part->Width() <= other->Left() || other->Left() + other->Width() <= part->Left())
            << part->Name() << " beside " << other->Name();
      }
  }
}

TEST(PlayerControlRules, CoalitionRowsNameTheCoalitionAJoinedNationMovesWith) {
  MakeGame({{"North", 0}, {"South", 1}, {"Third", 0}}, {{"Alvora", 1}});
  // Three sides, one nation: the third side's own nation moves with North.
  EXPECT_EQ(NationOfCoalitionRow(3), 1);
  EXPECT_EQ(NationOfCoalitionRow(2), 0);
  EXPECT_EQ(CoalitionRowText(1), "North H");
  EXPECT_EQ(CoalitionRowText(2), "South AI") << "rows 1 and 2 always show their own mark";
  EXPECT_EQ(CoalitionRowText(3), "Third ( North )");
  MakeGame({{"North", 0}, {"South", 1}, {"Third", 0}}, {{"Alvora", 0}, {"Belmark", 3}});
  EXPECT_EQ(CoalitionRowText(3), "Third H");
  EXPECT_EQ(NationOfCoalitionRow(2), 1);
  EraseAllGameTables();
}

TEST(PlayerControlRules, WithNoCoalitionChosenTheSideChoiceTakesTheNationsNotInPlay) {
  MakeGame({{"North", 0}, {"South", 0}}, {{"Alvora", 1}, {"Dunmere", 0}});
  SetSideController(0, 1);
  EXPECT_EQ(SideRecord.computer(0), 1);
  EXPECT_EQ(FlagsOf(2), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(FlagsOf(1), (std::vector<int>{0, 0, 0, 0}));
  EraseAllGameTables();
}

// The player control window as it shows when a demo battle opens from the start window.
class PlayerControlOfADemoBattle : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    ShowStartWindowAtFirstStart();
    current_nation = 0;  // as at the first game of a run
  }
  void TearDown() override {
    EndDemoGame();
    pbem_mode = 0;
  }
  // Opens a battle of the start window's list as a person does; `choose` acts on the player control
  // window while it is shown, and must close it.
  void OpenBattle(const std::string& name, const std::function<void(PlayerControlWindow&)>& choose) {
    StartWindow& start = *Form4;
    for (int i = 0; i < start.List1->ListCount(); ++i)
      if (start.List1->List(i) == name) SelectListItem(*start.List1, i);
    ASSERT_EQ(start_list_file, name);
    bool shown = false;
    OnModalShown([&](Form& window) {
      if (window.Caption() != "A I Options") return;
      shown = true;
      choose(static_cast<PlayerControlWindow&>(window));
    });
    ClickControl(*start.Label8);
    ASSERT_TRUE(shown) << name;
    EXPECT_FALSE(Form2.Loaded()) << "closed before the map window opens";
  }
  TempGameFolder folder_;
};

TEST_F(PlayerControlOfADemoBattle, TheSidesAndNationsGoWhereThePlayerSendsThem) {
  // The Salt Coast: the Estravan Expedition (Alvora, Estrava) against Belmark's Coast Command
  // (Belmark, Drusia); Corvenia stands aside. The scenario gives side 1 to a person.
  OpenBattle("salt_coast.scn", [](PlayerControlWindow& w) {
    EXPECT_EQ(RowsOf(*w.List1), (Rows{"Estravan Expedition H", "Belmark Coast Command AI"}));
    // No nation has moved yet in this run, so no coalition is chosen: every nation in play is listed.
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Belmark AI", "Drusia AI", "Estrava H"}));
    EXPECT_TRUE(w.Label5->Visible());
    // Coast Command to a person; in the Expedition, Estrava to the computer and Alvora's auxiliaries
    // moved by the computer.
    SelectListItem(*w.List1, 1);
    EXPECT_EQ(RowsOf(*w.List2), (Rows{"Belmark AI", "Drusia AI"}));
    ClickControl(*w.Label2[0]);
    EXPECT_EQ(RowsOf(*w.List1), (Rows{"Estravan Expedition H", "Belmark Coast Command H"}));
    SelectListItem(*w.List1, 0);
    SelectListItem(*w.List2, 1);
    ASSERT_EQ(w.Frame1->Caption(), "Estrava");
    ClickControl(*w.Label3[1]);
    SelectListItem(*w.List2, 0);
    ASSERT_EQ(w.Frame1->Caption(), "Alvora");
    ClickControl(*w.Option3[2]);
    EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Estrava AI"}));
    ClickControl(*w.Label4);
  });
  const int alvora = 1, belmark = 2, corvenia = 3, drusia = 4, estrava = 5;
  EXPECT_EQ(SideRecord.computer(1), 0);
  EXPECT_EQ(SideRecord.computer(2), 0);
  EXPECT_EQ(FlagsOf(alvora), (std::vector<int>{1, 0, 0, 2}));
  EXPECT_EQ(FlagsOf(estrava), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(FlagsOf(belmark), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(FlagsOf(drusia), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(NationRecord.side(corvenia), 0);
  EXPECT_EQ(current_side, 1) << "the first side a person plays deploys first";
  EXPECT_TRUE(Form6.Loaded());
  EXPECT_EQ(pbem_mode, 0);
}

// Before any country or coalition is chosen, the choices under the lists never bring up a nation that
// stands aside (Corvenia in the Salt Coast), nor change a nation in play.
TEST_F(PlayerControlOfADemoBattle, ChoicesWithNothingChosenNeverShowANationStandingAside) {
  const int corvenia = 3;
  std::vector<std::vector<int>> flags_before;
  OpenBattle("salt_coast.scn", [&](PlayerControlWindow& w) {
    ASSERT_EQ(w.List1->ListIndex(), -1);
    ASSERT_EQ(NationRecord.name(corvenia), "Corvenia");
    for (int n = 1; n <= nation_count; ++n) flags_before.push_back(FlagsOf(n));
    const std::string frame = w.Frame1->Caption();
    ClickControl(*w.Label3[2]);
    EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Belmark AI", "Drusia AI", "Estrava H"})) << "All AI";
    EXPECT_EQ(w.Frame1->Caption(), frame);
    ClickControl(*w.Label3[1]);
    ClickControl(*w.Label3[0]);
    EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora H", "Belmark AI", "Drusia AI", "Estrava H"}));
    EXPECT_EQ(w.Frame1->Caption(), frame);
    // The coalition choice with none chosen takes the nations standing aside, and lists none of them.
    ClickControl(*w.Label2[1]);
    EXPECT_EQ(RowsOf(*w.List2), Rows{});
    EXPECT_EQ(w.Frame1->Caption(), frame);
    for (int n = 1; n <= nation_count; ++n) {
      if (NationRecord.side(n) == 0) continue;
      EXPECT_EQ(FlagsOf(n), flags_before[n - 1]) << NationRecord.name(n);
    }
    // Once a country is chosen, "All AI" hands its coalition's nations to the computer.
    SelectListItem(*w.List1, 0);
    ClickControl(*w.Label3[2]);
    EXPECT_EQ(RowsOf(*w.List2), (Rows{"Alvora AI", "Estrava AI"}));
    ClickControl(*w.Label4);
  });
  EXPECT_EQ(NationRecord.side(corvenia), 0);
}

// A battle watched wholly, every side handed to the computer: nobody deploys, and the first turn is
// ready to start.
TEST_F(PlayerControlOfADemoBattle, ABattleWatchedWhollyHasNoDeployment) {
  OpenBattle("velm_crossing.scn", [](PlayerControlWindow& w) {
    for (int row = 0; row < w.List1->ListCount(); ++row) {
      SelectListItem(*w.List1, row);
      ClickControl(*w.Label2[1]);
    }
    ClickControl(*w.Label5);
  });
  for (int side = 1; side <= side_count; ++side) EXPECT_EQ(SideRecord.computer(side), 1) << side;
  for (int n = 1; n <= nation_count; ++n) {
    if (NationRecord.side(n) == 0) continue;
    EXPECT_GT(NationRecord.ai_posture(n), 0) << n;
  }
  EXPECT_EQ(current_side, 0);
  EXPECT_FALSE(Form6.Loaded());
  EXPECT_EQ(deployment_pending, 0);
  EXPECT_EQ(pbem_mode, -1);
}

}  // namespace
