/*
 * Sorts the map's objectives into those the current side holds and those current_nation should aim
 * at. BuildAiCityLists first refreshes the owner sides, since the sorting relies on them, then
 * gathers both lists in vectors and stores them at the end. Hostility comes from the war matrix
 * when the nation is at war with anyone, otherwise from relations and alliances.
 */
#include "game/computer/city_lists.h"

#include <algorithm>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/tables.h"

VbTable<int16_t> own_objectives;
int16_t own_objective_count = 0;
VbTable<int16_t> hostile_objectives;
int16_t hostile_objective_count = 0;

namespace {

int Cell(const VbTable<int16_t>& table, int a, int b) {
  // An index outside the table reads as 0, so an objective with an odd owner counts as neutral
  // instead of breaking the lookup.
  return a >= 0 && b >= 0 && table.Dimensions() == 2 && a <= table.Upper(1) && b <= table.Upper(2) ? table(a, b) : 0;
}
int Relation(int a, int b) { return Cell(relations, a, b); }
int War(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) ? war_matrix(a, b) : 0;
}
int Alliance(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) ? alliance_matrix(a, b) : 0;
}

void Store(VbTable<int16_t>& list, int16_t& count, const std::vector<int16_t>& entries) {
  count = static_cast<int16_t>(entries.size());
  list.Redim(count);
  // The lists are read from 1 to count, hence the shift from the vector's 0.
  for (size_t i = 0; i < entries.size(); ++i) list(static_cast<int>(i + 1)) = entries[i];
}

}  // namespace

void BuildAiCityLists() {
  for (int k = 1; k <= objective_count; ++k) {
    const int owner = objectives(k, ObjectiveField::owner);
    if (owner >= 0 && owner <= NationRecord.side.Upper())
      objectives(k, ObjectiveField::owner_side) = NationRecord.side(owner);
  }
  const int me = current_nation;
  // Both lists keep their former contents here.
  if (me > nation_count) return;
  bool at_war = false;
  for (int n = 1; n <= nation_count; ++n) at_war = at_war || War(me, n) == 1;

  auto owner_of = [](int k) { return static_cast<int>(objectives(k, ObjectiveField::owner)); };
  auto own = [](int k) { return objectives(k, ObjectiveField::owner_side) == current_side; };
  std::vector<int16_t> own_list, hostile_list;
  for (int k = 1; k <= objective_count; ++k) {
    const int owner = owner_of(k);
    if (own(k)) own_list.push_back(static_cast<int16_t>(k));
    bool hostile = false;
    // In peace an owner is spared only if both sides' relations are above 0 or it is allied: 10
    // one way and 0 the other still makes it a target.
    if (at_war) hostile = War(me, owner) == 1;
    else if (!own(k))
      hostile = !((Relation(me, owner) > 0 && Relation(owner, me) > 0) || Alliance(owner, me) == 1);
    if (hostile) hostile_list.push_back(static_cast<int16_t>(k));
  }
  // On the world map a nation whose enemies hold nothing in the loaded window turns on the owners it
  // likes least, provided it likes them no better than 1.
  if (scenario_type == 2 && at_war && hostile_list.empty()) {
    // The lowest relation in either direction sets the bar: 5 and -20 give -20.
    int threshold = 1;
    for (int k = 1; k <= objective_count; ++k)
      if (!own(k)) threshold = std::min({threshold, Relation(me, owner_of(k)), Relation(owner_of(k), me)});
    for (int k = 1; k <= objective_count; ++k) {
      const int owner = owner_of(k);
      if (!own(k) && (Relation(me, owner) <= threshold || Relation(owner, me) <= threshold) && Alliance(owner, me) != 1)
        hostile_list.push_back(static_cast<int16_t>(k));
    }
  }
  Store(own_objectives, own_objective_count, own_list);
  Store(hostile_objectives, hostile_objective_count, hostile_list);
}
