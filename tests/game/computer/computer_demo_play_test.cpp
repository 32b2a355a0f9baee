// Every demo battle played by the computer alone, from turn 1 to its end in instant mode, each side
// handed to the computer in the player control window as the game opens: the computer's units move
// toward the enemy or the objectives it holds, fire, take objectives where the forces meet, and the game
// ends with its result; the same seed plays the same game again.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/computer/ai_step_log.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "tests/game/data/demo_games.h"
#include "tests/support/temp_game_folder.h"

namespace {

struct Hex {
  int x, y;
};

// What the computer did in one game, seen at each step of its turns: how each nation's units moved
// against the enemy in the nation's turn, the rounds spent, and the objectives that changed sides.
class ComputerPlay {
 public:
  int closer = 0, farther = 0;  // units that ended their nation's turn nearer to / farther from the enemy
  int rounds = 0;               // rounds spent firing in the computer's turns
  std::set<int> changed;        // objectives whose side is not the one that held them as the game began

  // The game is about to begin: the side that holds each objective.
  void Begin() {
    first_sides_.clear();
    for (int k = 1; k <= objective_count; ++k) first_sides_.push_back(objectives(k, ObjectiveField::owner_side));
  }
  // A step of a computer's turn begins. Within a nation's turn ammunition is spent only by fire (the
  // resupplies and refits between two steps only add to it); a new nation's turn is watched from its
  // first step.
  void Step() {
    if (current_nation != nation_ || current_side != side_ || turn != turn_) {
      BeginNationTurn();
    } else {
      for (int u = 1; u <= unit_count && u < static_cast<int>(ammo_.size()); ++u)
        rounds += std::max(0, ammo_[u] - unit_table(u, UnitField::ammo));
    }
    ammo_.assign(static_cast<size_t>(unit_count) + 1, 0);
    for (int u = 1; u <= unit_count; ++u) ammo_[u] = unit_table(u, UnitField::ammo);
  }
  // The watched nation's turn has ended: which of its units came nearer to the enemy's units and
  // objectives as they stood when its turn began, and which objectives have changed sides.
  void EndNationTurn() {
    if (nation_ == 0) return;
    for (int u = 1; u <= unit_count && u < static_cast<int>(hexes_.size()); ++u) {
      if (unit_table(u, UnitField::nation) != nation_ || !Standing(u) || hexes_[u].x < 0) continue;
      const Hex now{unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)};
      const int before = NearestTarget(hexes_[u]), after = NearestTarget(now);
      closer += after < before ? 1 : 0;
      farther += after > before ? 1 : 0;
    }
    for (int k = 1; k <= objective_count && k <= static_cast<int>(first_sides_.size()); ++k)
      if (objectives(k, ObjectiveField::owner_side) != first_sides_[static_cast<size_t>(k - 1)]) changed.insert(k);
    nation_ = 0;
  }

 private:
  static bool Standing(int u) { return UnitOnMap(u) && unit_table(u, UnitField::strength) > 0; }
  int NearestTarget(Hex from) const {
    int best = 1 << 30;
    for (const Hex& t : targets_) best = std::min(best, HexDistance(from.x, from.y, t.x, t.y));
    return best;
  }
  // current_nation's turn begins: its units' hexes, and the hexes of the enemy's ground units and of the
  // objectives the enemy holds.
  void BeginNationTurn() {
    EndNationTurn();
    nation_ = current_nation;
    side_ = current_side;
    turn_ = turn;
    hexes_.assign(static_cast<size_t>(unit_count) + 1, Hex{-1, -1});
    targets_.clear();
    for (int u = 1; u <= unit_count; ++u) {
      if (!Standing(u)) continue;
      const Hex at{unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)};
      const int side = unit_table(u, UnitField::side);
      if (unit_table(u, UnitField::nation) == nation_) hexes_[static_cast<size_t>(u)] = at;
      if (side > 0 && side != side_ && unit_table(u, UnitField::surface_or_air) == 0) targets_.push_back(at);
    }
    for (int k = 1; k <= objective_count; ++k) {
      const int side = objectives(k, ObjectiveField::owner_side);
      if (side > 0 && side != side_) targets_.push_back({objectives(k, ObjectiveField::x), objectives(k, ObjectiveField::y)});
    }
  }

  std::vector<int> first_sides_;
  int nation_ = 0, side_ = 0, turn_ = 0;
  std::vector<Hex> hexes_, targets_;
  std::vector<int> ammo_;  // every unit's ammunition at the last step seen
};

class ComputerDemoPlay : public DemoGame, public testing::WithParamInterface<const char*> {
 protected:
  // Opens the battle in a game folder of its own with every side the computer's, and plays it to its
  // end: the first move of the mouse over the map plays every turn.
  PlayedGame PlayToTheEnd(ComputerPlay& play) {
    TempGameFolder folder;
    SetInstantMode(true);
    OpenIn(folder.Path(), GetParam(), false, true);
    if (!Form1.Loaded()) return {};
    play.Begin();
    RecordAiSteps(true);
    OnAiStepNoted([&play](const std::string&) { play.Step(); });
    StartTurnOne();
    play.EndNationTurn();
    RecordAiSteps(false);
    result_ = Result();
    return Played({"turn " + std::to_string(turn)});
  }
  // How the game ended: "won" when a side was left alone on the field, "judged" when the victory step
  // gave each side its result after the last turn, else "".
  std::string Result() const {
    const std::string won = " has won the Battle !";
    for (const std::string& text : messages_)
      if (text.size() > won.size() && text.compare(text.size() - won.size(), won.size(), won) == 0) return "won";
    if (turn <= last_turn) return "";
    for (int s = 1; s <= side_count; ++s) {
      const std::string name = SideRecord.name(s) + ": ";
      if (std::none_of(messages_.begin(), messages_.end(), [&](const std::string& m) { return m.rfind(name, 0) == 0; }))
        return "";
    }
    return "judged";
  }

  std::string result_;
};

TEST_P(ComputerDemoPlay, TheComputerPlaysTheBattleToItsEnd) {
  ComputerPlay play;
  const PlayedGame first = PlayToTheEnd(play);
  ASSERT_FALSE(first.log.empty()) << "the battle did not open";
  EXPECT_GT(play.closer, play.farther) << "units move toward the enemy and the objectives it holds";
  EXPECT_GT(play.rounds, 0) << "shots are fired";
  EXPECT_FALSE(play.changed.empty()) << "an objective changes hands";
  EXPECT_NE(result_, "") << "the game ends with its result";
  EndGame();

  ComputerPlay again;
  const PlayedGame second = PlayToTheEnd(again);
  EXPECT_EQ(second.log, first.log);
  EXPECT_EQ(second.units_hash, first.units_hash);
}

INSTANTIATE_TEST_SUITE_P(DemoBattles, ComputerDemoPlay,
                         testing::Values("salt_coast.scn", "salt_coast_beachhead.scn", "velm_crossing.scn",
                                         "velmarch_occupation.scn", "harrow_ridge.scn"),
                         DemoBattleTestName);

}  // namespace
