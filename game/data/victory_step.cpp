// The end of a scenario: each side's result from the battle and the objectives held.

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/message_window.h"
#include "game/turns/turn_cycle.h"
#include "platform/forms/constants.h"

namespace {
// Objective kinds whose loss decides a scenario: primary objectives and oil resources.
constexpr int kPrimaryObjective = 2;
// The scenario type of a game on the world map.
constexpr int kWorldGame = 2;

enum VictoryLevel { kMajorVictory = 1, kMinorVictory = 2, kLoss = 3 };

// One owned objective as the victory step weighs it: the side holding it and its objective kind.
struct HeldObjective {
  int owner_side = 0;
  int kind = 0;
};

// The objectives the game is judged by. A world game's map tables hold only the loaded window of 3 by 3
// sectors, so its objectives come from the world table (the holding nation's side and the kind of its
// hex), which the captures keep current wherever the view stood; a single map's from its own table.
std::vector<HeldObjective> ObjectivesToJudge() {
  std::vector<HeldObjective> held;
  if (scenario_type == kWorldGame && world_objective_count > 0) {
    for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k) {
      const int owner = world_objectives(k, WorldObjectiveField::owner);
      const int side = owner >= 1 && owner <= NationRecord.side.Upper() ? NationRecord.side(owner) : 0;
      held.push_back({side, world_objectives(k, WorldObjectiveField::objective_kind)});
    }
    return held;
  }
  for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    const bool on_map = x >= 0 && y >= 0 && x <= control_map.Upper(1) && y <= control_map.Upper(2);
    held.push_back({objectives(k, ObjectiveField::owner_side), on_map ? control_map(x, y, 1) : 0});
  }
  return held;
}

// What the objectives say of side s: whether another side holds a Primary objective or an Oil Resource
// (the side has lost), and whether the side holds every owned objective. Objectives without an owner
// side count for nobody.
struct ObjectiveStanding {
  bool lost = false;
  bool holds_all = true;
};
ObjectiveStanding StandingByObjectives(const std::vector<HeldObjective>& held, int s) {
  ObjectiveStanding standing;
  for (const HeldObjective& o : held) {
    if (o.owner_side < 1 || o.owner_side == s) continue;
    standing.holds_all = false;
    if (o.kind >= kPrimaryObjective) standing.lost = true;
  }
  return standing;
}

// The side a nation's own side s stands with: when no nation stands on s and s's own nation has joined
// another side (a coalition), that side; else 0. A nation's own side is side_count - nation_count + the
// nation's number.
int CoalitionOfOwnSide(int s) {
  if (FirstNationOfSide(s) != 0) return 0;
  const int n = s - (side_count - nation_count);
  if (n < 1 || n > nation_count || n > NationRecord.side.Upper()) return 0;
  const int c = NationRecord.side(n);
  return c >= 1 && c <= side_count && c != s ? c : 0;
}

// Every side's result. The battle decides first: a side that fought and has no combat strength left
// (destroyed, broken and run away, or with nothing but units due after the last turn) has lost, and the
// one side left with combat strength has not, whatever the objectives say. Every other side is judged
// by the objectives: a Loss when another side holds a Primary objective or an Oil Resource, else a Major
// victory when it holds every owned objective, else a Minor Victory. The side told it has won the
// battle is judged below no other side: one that the objectives alone would judge better (a side that
// never had a combat unit, holding what the winner did not take) does as well as the winner, no better.
// A nation's own side that stands empty, its nation fighting inside a coalition, shares its coalition's
// result.
std::vector<int> VictoryLevels() {
  const std::vector<SideForces> forces = ForcesOfSides();
  const int winner = SoleSideWithStrength();
  const std::vector<HeldObjective> held = ObjectivesToJudge();
  std::vector<int> levels(forces.size(), kLoss);
  for (int s = 1; s <= side_count; ++s) {
    if (forces[static_cast<size_t>(s)].OutOfTheBattle()) continue;
    const ObjectiveStanding standing = StandingByObjectives(held, s);
    if (standing.lost && s != winner) continue;
    levels[static_cast<size_t>(s)] = standing.holds_all ? kMajorVictory : kMinorVictory;
  }
  if (winner != 0)
    for (int s = 1; s <= side_count; ++s)
      levels[static_cast<size_t>(s)] = std::max(levels[static_cast<size_t>(s)], levels[static_cast<size_t>(winner)]);
  for (int s = 1; s <= side_count; ++s)
    if (const int coalition = CoalitionOfOwnSide(s); coalition != 0)
      levels[static_cast<size_t>(s)] = levels[static_cast<size_t>(coalition)];
  return levels;
}

}  // namespace

// Each side in turn, with current_side set to it, shown its result in the message window.
void StartWindow::VictoryStep() {
  const int16_t remembered = current_side;
  const std::vector<int> levels = VictoryLevels();
  for (int s = 1; s <= side_count; ++s) {
    current_side = static_cast<int16_t>(s);
    const int level = levels[static_cast<size_t>(s)];
    const char* result = level == kLoss ? ": Loss" : level == kMajorVictory ? ": Major victory" : ": Minor Victory";
    const std::string name = s <= SideRecord.name.Upper() ? SideRecord.name(s) : "";
    dialog_kind = 0;
    Form12->Label2->SetCaption(name + result);
    Form12->Show(vbModal);
  }
  current_side = remembered;
}
