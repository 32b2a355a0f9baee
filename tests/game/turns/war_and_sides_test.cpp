// War, alliances and side changes on three nations: Alvora and Belmark share alliance side 1, Corvenia
// holds alliance side 2 (A = 2, so the nations' own sides are 3, 4 and 5).

#include "game/turns/war_and_sides.h"

#include <gtest/gtest.h>

#include "game/turns/airfield_lists.h"
#include "tests/support/politics_world.h"

namespace {

class WarAndSides : public PoliticsWorld {
 protected:
  void SetUp() override {
    PoliticsWorld::SetUp();
    Make({{"Alvora", 1}, {"Belmark", 1}, {"Corvenia", 2}}, 2, {{0, 5, 1}, {0, 4, 3}});
    Place(1, 1, 1);
    Place(2, 4, 4);
    // Corvenia is at peace with everyone to begin with.
    for (int n = 1; n <= 2; ++n) war_matrix(n, 3) = war_matrix(3, n) = 0;
  }
  static bool AtWar(int a, int b) { return war_matrix(a, b) == 1 && war_matrix(b, a) == 1; }
  static bool AtPeace(int a, int b) { return war_matrix(a, b) == 0 && war_matrix(b, a) == 0; }
  static bool AlliedBothWays(int a, int b) { return alliance_matrix(a, b) == 1 && alliance_matrix(b, a) == 1; }
  static void SetWar(int a, int b) { war_matrix(a, b) = war_matrix(b, a) = 1; }
};

TEST_F(WarAndSides, APersonLedDeclarerBringsItsSideMatesIntoTheWar) {
  DeclareWar(1, 3);
  EXPECT_TRUE(AtWar(1, 3));
  EXPECT_TRUE(AtWar(2, 3));
  // Belmark's entry into the war is its own declaration; Alvora's is the caller's to record.
  EXPECT_EQ(Log("temp.log"), "\"Turn  5: Belmark Declares War on Corvenia - 1\"\r\n");
  EXPECT_EQ(NationRecord.victory_points(2), -1);
  // The side to move is a person's: the declaration waits for the player.
  EXPECT_EQ(modal_lines, std::vector<std::string>{"Alvora Declares War on Corvenia"});
}

TEST_F(WarAndSides, AComputerLedDeclarerGoesToWarAlone) {
  NationRecord.political_leader(1) = 1;
  SideRecord.computer(1) = 1;
  DeclareWar(1, 3);
  EXPECT_TRUE(AtWar(1, 3));
  EXPECT_TRUE(AtPeace(2, 3));
  EXPECT_FALSE(folder.Exists("temp.log"));
  EXPECT_TRUE(modal_lines.empty());  // shown for a moment only
}

TEST_F(WarAndSides, TheTargetsAlliesAreDrawnInAndTheirAlliancesWithTheDeclarerBreak) {
  // Belmark is allied with Corvenia too; Corvenia's side takes Belmark in.
  NationRecord.side(2) = 2;
  alliance_matrix(2, 3) = alliance_matrix(3, 2) = 1;
  NationRecord.political_leader(1) = 1;
  DeclareWar(1, 3);
  EXPECT_TRUE(AtWar(1, 2));
  EXPECT_FALSE(alliance_matrix(1, 2) || alliance_matrix(2, 1));
  EXPECT_EQ(Log("temp.log"),
            "\"Turn  5: Alvora Declares War on Belmark - 1\"\r\n"
            "\"Turn  5: Alvora Breaks Alliance with Belmark - 1\"\r\n");
}

TEST_F(WarAndSides, TheDeclarationLineFollowsTheTurnAndTheDeclarersProduction) {
  struct Case {
    int turn, production;
    const char* line;
  } cases[] = {
      {0, 0, "Alvora has Occupied Corvenia"},
      {1, 0, "Alvora revolts against Corvenia !"},
      {1, 100, "Alvora Declares War on Corvenia"},
  };
  for (const Case& c : cases) {
    turn = static_cast<int16_t>(c.turn);
    NationRecord.production(1) = c.production;
    modal_lines.clear();
    DeclareWar(1, 3);
    EXPECT_EQ(modal_lines, std::vector<std::string>{c.line});
  }
  modal_lines.clear();
  dialog_kind = 99;
  DeclareWar(1, 3);
  EXPECT_TRUE(modal_lines.empty());
}

TEST_F(WarAndSides, BreakingARunningTreatyGivesTheVictimItsBonusOnlyWhenAPersonDeclares) {
  treaty_until_turn(2, 3) = treaty_until_turn(3, 2) = 9;
  NationRecord.political_leader(2) = 1;
  DeclareWar(2, 3);
  EXPECT_EQ(NationRecord.treaty_broken_bonus(3), 0);
  treaty_until_turn(1, 3) = treaty_until_turn(3, 1) = 9;
  DeclareWar(1, 3);
  EXPECT_EQ(NationRecord.treaty_broken_bonus(3), 1);
  EXPECT_EQ(treaty_until_turn(1, 3), 0);
  EXPECT_EQ(treaty_until_turn(3, 1), 0);
}

TEST_F(WarAndSides, ADeclarationOnASideMateIsARevolt) {
  unit_equipment(0, 1) = 1;  // Alvora's counters in its own row, 1, one of the side rows (at most 2 A)
  DeclareWar(1, 2);
  EXPECT_EQ(NationRecord.side(1), 3);  // its own side, A + 1
  EXPECT_EQ(unit_table(1, UnitField::side), 3);
  EXPECT_EQ(NationRecord.tile_id(1), 6);  // the row of side 3
  EXPECT_EQ(unit_equipment(0, 1), 6);
  EXPECT_TRUE(AtWar(1, 2));
  EXPECT_FALSE(alliance_matrix(1, 2) || alliance_matrix(2, 1));
  EXPECT_TRUE(AtPeace(1, 3));
  EXPECT_EQ(Log("temp.log"),
            "\"Turn  5: Alvora Breaks Alliance with Belmark - 1\"\r\n"
            "\"Alvora joins the Side 3\"\r\n");
  // The target, a side-mate of the declarer, is not drawn in against itself.
  EXPECT_EQ(war_matrix(2, 2), 0);
  EXPECT_EQ(alliance_matrix(2, 2), 1);
  EXPECT_EQ(NationRecord.victory_points(2), 0);
}

// After a declaration the target's other enemies, on sides other than the declarer's, think worse of
// the declarer (by one die each): relations(enemy, declarer), not the other way, and not the
// declarer's side-mates nor the target's allies. An alliance-side nation attacking a nation that stands
// alone raises that nation's regard, relations(target, i), for the other alliance sides it is not at
// war with.
TEST_F(WarAndSides, ADeclarationMovesTheRelationsOfTheOthers) {
  // Alvora (side 1), Belmark and Corvenia (side 2), Drusia (side 3): A = 3, own sides 4 to 7.
  // Alvora is led by the computer, so it goes to war alone.
  Make({{"Alvora", 1}, {"Belmark", 2}, {"Corvenia", 2}, {"Drusia", 3}, {"Estrava", 1}}, 3);
  war_matrix.Fill(0);
  SetWar(4, 2);  // Drusia and Estrava are Belmark's enemies already
  SetWar(5, 2);
  NationRecord.political_leader(1) = 1;
  DeclareWar(1, 2);
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y) {
      if (x == 4 && y == 1) continue;
      EXPECT_EQ(relations(x, y), 0) << x << " toward " << y;
    }
  EXPECT_GE(relations(4, 1), -6);
  EXPECT_LE(relations(4, 1), -1) << "Drusia's regard for Alvora falls by a die";

  // Belmark alone on its own side (A + 2 = 5), at peace with everyone: Corvenia (side 2) and Drusia
  // (side 3) stand on alliance sides other than Alvora's.
  relations.Fill(0);
  war_matrix.Fill(0);
  alliance_matrix.Fill(0);
  NationRecord.side(2) = 5;
  DeclareWar(1, 2);
  EXPECT_EQ(relations(2, 3), 1);
  EXPECT_EQ(relations(2, 4), 1);
  EXPECT_EQ(relations(2, 5), 0) << "Estrava stands on the declarer's side";
  EXPECT_EQ(relations(3, 2), 0);
  EXPECT_EQ(relations(4, 2), 0);
  // A nation at war with the target is not regarded better: Drusia, now at war with Belmark.
  relations.Fill(0);
  SetWar(4, 2);
  DeclareWar(1, 2);
  EXPECT_EQ(relations(2, 3), 1);
  EXPECT_EQ(relations(2, 4), 0);
}

// A nation using one of the side rows of counters, a row up to 2 x A, takes the row of its new side
// (2 x side); a row above that is its own and stays.
TEST_F(WarAndSides, JoiningASideChangesASideRowUpToTwiceTheAllianceSides) {
  struct Case { int16_t row, row_after; } cases[] = {{3, 2}, {4, 2}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    NationRecord.side(3) = 5;
    NationRecord.tile_id(3) = c.row;
    unit_equipment(0, 2) = c.row;  // Corvenia's unit
    NationRecord.side(3) = 1;
    JoinNationToSide(3);
    EXPECT_EQ(NationRecord.tile_id(3), c.row_after);
    EXPECT_EQ(unit_equipment(0, 2), c.row_after);
  }
}

TEST_F(WarAndSides, ARevoltPastTheSidesTheTablesHoldIsRefusedNotWrapped) {
  // A world whose side count leaves no own sides (A = -1): A + 1 is side 0, no side at all.
  side_count = 2;
  DeclareWar(1, 2);
  EXPECT_EQ(NationRecord.side(1), 1);
  EXPECT_TRUE(AtWar(1, 2));
  EXPECT_EQ(Log("temp.log").find("joins"), std::string::npos);
  EXPECT_EQ(war_matrix(1, 1), 0);  // still beside its target, it does not go to war with itself
}

TEST_F(WarAndSides, WarBetweenSidesSparesAlliesNeutralsAndNationsOutOfPlay) {
  war_matrix.Fill(0);
  SetWarBetweenSides();
  EXPECT_TRUE(AtWar(1, 3));
  EXPECT_TRUE(AtWar(2, 3));
  EXPECT_TRUE(AtPeace(1, 2));  // side-mates
  // Allied across sides: peace; one alliance entry only: only the entry whose alliance is clear.
  war_matrix.Fill(0);
  alliance_matrix(1, 3) = alliance_matrix(3, 1) = 1;
  alliance_matrix(2, 3) = 1;
  SetWarBetweenSides();
  EXPECT_TRUE(AtPeace(1, 3));
  EXPECT_EQ(war_matrix(2, 3), 0);
  EXPECT_EQ(war_matrix(3, 2), 1);
  // Corvenia on its own side (5), or out of play (side 0), stays at peace with everyone.
  for (int side : {5, 0}) {
    war_matrix.Fill(0);
    alliance_matrix.Fill(0);
    NationRecord.side(3) = static_cast<uint8_t>(side);
    SetWarBetweenSides();
    SetWarBetweenSides();
    EXPECT_TRUE(AtPeace(1, 3));
    EXPECT_TRUE(AtPeace(2, 3));
  }
}

TEST_F(WarAndSides, JoiningASideHandsOverUnitsAirfieldsObjectivesWarsAndTransports) {
  // Corvenia stands alone on side 5, at war with Belmark, which stands alone on side 4.
  NationRecord.side(3) = 5;
  NationRecord.side(2) = 4;
  alliance_matrix(1, 2) = alliance_matrix(2, 1) = 0;
  war_matrix(2, 3) = war_matrix(3, 2) = 1;
  control_map.Cell(4, 4, 0) = 3;
  terrain_map.Cell(4, 4, 0) = 6;
  BuildAirfieldTable();
  objective_count = 1;
  objectives.Redim(1, 5);
  objectives(1, ObjectiveField::owner) = 3;
  objectives(1, ObjectiveField::owner_side) = 5;
  NationRecord.tile_id(3) = 7;  // a row of its own (above 2 A)
  SideRecord.naval_transport_owned(5) = 2;
  SideRecord.air_transport_used(5) = 1;
  SideRecord.naval_transport_owned(1) = 3;

  NationRecord.side(3) = 1;
  JoinNationToSide(3);

  EXPECT_EQ(unit_table(2, UnitField::side), 1);
  EXPECT_EQ(airfields(1, AirfieldField::side), 1);
  EXPECT_EQ(side_airfields(0), 1);
  EXPECT_EQ(objectives(1, ObjectiveField::owner_side), 1);
  EXPECT_EQ(NationRecord.tile_id(3), 7);
  EXPECT_TRUE(AlliedBothWays(1, 3));
  EXPECT_TRUE(AtPeace(1, 3));
  // Corvenia's war with Belmark becomes Alvora's.
  EXPECT_TRUE(AtWar(1, 2));
  EXPECT_FALSE(alliance_matrix(1, 2));
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 5);
  EXPECT_EQ(SideRecord.air_transport_used(1), 1);
  EXPECT_EQ(SideRecord.naval_transport_owned(5), 2);
  EXPECT_EQ(Log("temp.log"),
            "\"Corvenia joins the Side 1\"\r\n"
            "\"Turn  5: Corvenia Allies with Alvora + 1\"\r\n"
            "\"Turn  5: Alvora Allies with Corvenia + 1\"\r\n");
}

TEST_F(WarAndSides, EnteringNeutralTerritoryAsksForWarOrInternsTheUnit) {
  confirmation_answers = {false, true};
  int16_t u = 1;
  EnterNeutralTerritory(u, 3);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "Unit # 1 is in Neutral territory.\rDo you want to declare war on Corvenia ?\r"
            "Unit will be interned if answer is NO.");
  EXPECT_EQ(unit_table(1, UnitField::strength), 0);
  EXPECT_EQ(ground_stack(1, 1), 0);
  EXPECT_TRUE(AtPeace(1, 3));
  EXPECT_EQ(dialog_kind, 0);

  u = 2;  // Corvenia's unit, entering a hex of Alvora's
  EnterNeutralTerritory(u, 1);
  EXPECT_EQ(unit_table(2, UnitField::strength), 4);
  EXPECT_TRUE(AtWar(3, 1));
  EXPECT_EQ(recon_map(0, 4, 4), 1);
}

}  // namespace
