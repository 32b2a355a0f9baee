// The computer's lists of the cities its side holds and the cities it aims at.

#include "game/computer/city_lists.h"

#include <vector>

#include "tests/support/computer_core_world.h"

namespace {

// Runs BuildAiCityLists on a small world of four nations and checks the two lists it fills for the
// current nation, along with the owner sides it writes back to the objectives. Each test first
// calls MakeOwners, then sets war, relations or alliances, builds the lists and reads them through
// List. The lists and the nation tables are shared globals, so the order of these steps matters.
class CityLists : public ComputerCoreWorld {
 protected:
  // Nations 1 and 2 on side 1, nation 3 on side 2, a fourth nation (side 2) that nobody fights; one
  // objective of each owner in that order, their owner sides stale (9).
  void MakeOwners() {
    Make({});
    nation_count = 4;
    CreateNationsFileArrays();
    CreateOrderOfBattleNationArrays();
    NationRecord.side(1) = NationRecord.side(2) = 1;
    NationRecord.side(3) = NationRecord.side(4) = 2;
    for (int a = 1; a <= 4; ++a)
      for (int b = 1; b <= 4; ++b) {
        war_matrix(a, b) = 0;
        alliance_matrix(a, b) = a == b || (a <= 2 && b <= 2);
      }
    relations.Redim(4, 4);
    SetObjectives({{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}});
    // No nation here is on side 9, so a later 1 or 2 can only come from the refresh.
    for (int k = 1; k <= 4; ++k) objectives(k, ObjectiveField::owner_side) = 9;
    current_nation = 1;
    current_side = 1;
  }
  // Entries count from 1 and those past count are ignored; slot 0 must still be 0.
  static std::vector<int> List(const VbTable<int16_t>& list, int count) {
    std::vector<int> entries;
    for (int i = 1; i <= count; ++i) entries.push_back(list(i));
    EXPECT_EQ(list(0), 0);
    return entries;
  }
};

TEST_F(CityLists, AtWarTheTargetsAreTheEnemysCitiesWhateverTheRelations) {
  MakeOwners();
  SetAtWar(1, 3);
  relations(1, 3) = relations(3, 1) = 80;
  // Nation 4 is disliked but not fought, so its city stays off the list, while nation 3's is
  // listed despite a relation of 80.
  relations(1, 4) = -90;
  BuildAiCityLists();
  EXPECT_EQ(List(own_objectives, own_objective_count), (std::vector<int>{1, 2}));
  EXPECT_EQ(List(hostile_objectives, hostile_objective_count), (std::vector<int>{3}));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(objectives(k, ObjectiveField::owner_side), k <= 2 ? 1 : 2);
  // A capture moves the city between the lists at the next call.
  objectives(3, ObjectiveField::owner) = 1;
  BuildAiCityLists();
  EXPECT_EQ(List(own_objectives, own_objective_count), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(hostile_objective_count, 0);
}

TEST_F(CityLists, AtPeaceEveryOtherSidesCityIsATargetUnlessBothRelationsAreWarmOrTheOwnerIsAnAlly) {
  // With 0 toward nation 3 and 50 back, city 3 is still a target; 1 and 50, or 1 and 1, spare it.
  // Nation 4 stays at -5 both ways, so city 4 is in every result.
  struct Case {
    int to, from, allied;
    std::vector<int> hostile;
  } cases[] = {
      {0, 50, 0, {3, 4}},
      {1, 50, 0, {4}},
      {0, 50, 1, {4}},
      {1, 1, 0, {4}},
  };
  for (const Case& c : cases) {
    MakeOwners();
    relations(1, 4) = relations(4, 1) = -5;
    relations(1, 3) = static_cast<int16_t>(c.to);
    relations(3, 1) = static_cast<int16_t>(c.from);
    alliance_matrix(1, 3) = alliance_matrix(3, 1) = static_cast<uint8_t>(c.allied);
    BuildAiCityLists();
    EXPECT_EQ(List(hostile_objectives, hostile_objective_count), c.hostile) << c.to << "/" << c.from;
    EXPECT_EQ(List(own_objectives, own_objective_count), (std::vector<int>{1, 2}));
  }
}

TEST_F(CityLists, OnTheWorldMapANationWhoseEnemiesHoldNothingHereTurnsOnTheOwnersItLikesLeast) {
  // The lowest relation decides: 1 and 1 tie and give both cities, but -20 and 1 give only city 3.
  // With 2 and 5 even the lowest is too warm, and the list is empty.
  struct Case {
    int to3, to4;
    std::vector<int> hostile;
  } cases[] = {{1, 1, {3, 4}}, {-20, 1, {3}}, {2, 5, {}}, {0, 5, {3}}};
  for (const Case& c : cases) {
    MakeOwners();
    scenario_type = 2;
    nation_count = 5;  // the enemy, nation 5, holds nothing in the window
    CreateNationsFileArrays();
    CreateOrderOfBattleNationArrays();
    NationRecord.side(1) = NationRecord.side(2) = 1;
    NationRecord.side(3) = NationRecord.side(4) = 2;
    NationRecord.side(5) = 2;
    war_matrix(1, 5) = war_matrix(5, 1) = 1;
    relations.Redim(5, 5);
    relations(1, 3) = relations(3, 1) = static_cast<int16_t>(c.to3);
    relations(1, 4) = relations(4, 1) = static_cast<int16_t>(c.to4);
    BuildAiCityLists();
    EXPECT_EQ(List(hostile_objectives, hostile_objective_count), c.hostile) << c.to3 << "/" << c.to4;
  }
}

TEST_F(CityLists, WithoutACurrentNationOnlyTheOwnerSidesAreRefreshed) {
  MakeOwners();
  SetAtWar(1, 3);
  BuildAiCityLists();
  // Nation 7 is beyond the four that exist, so the lists of the first call must survive: city 4
  // changes its owner side to 1 yet does not join the own list.
  current_nation = 7;
  objectives(4, ObjectiveField::owner) = 1;
  BuildAiCityLists();
  EXPECT_EQ(objectives(4, ObjectiveField::owner_side), 1);
  EXPECT_EQ(List(own_objectives, own_objective_count), (std::vector<int>{1, 2}));
  EXPECT_EQ(List(hostile_objectives, hostile_objective_count), (std::vector<int>{3}));
}

}  // namespace
