#include "game/turns/free_states.h"

#include <algorithm>
#include <string>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/line_of_sight.h"
#include "game/turns/diplomatic_events.h"
#include "game/turns/war_and_sides.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

// The highest nation number every table these rules read holds.
int NationsHeld() {
  return std::min({static_cast<int>(nation_count), war_matrix.Upper(1), war_matrix.Upper(2), alliance_matrix.Upper(1),
                   alliance_matrix.Upper(2), treaty_until_turn.Upper(1), treaty_until_turn.Upper(2),
                   NationRecord.side.Upper(1), NationRecord.political_leader.Upper(1), NationRecord.victory_points.Upper(1)});
}
bool IsNationAmong(int n, int nations) { return n >= 1 && n <= nations; }
int Side(int n) { return NationRecord.side(n); }
bool ComputerLeads(int n) { return NationRecord.political_leader(n) != 0; }
bool OnMap(int x, int y) {
  return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y && x <= control_map.Upper(1) && y <= control_map.Upper(2);
}

void SetWar(int a, int b, uint8_t value) { war_matrix(a, b) = war_matrix(b, a) = value; }
void AddNationPoints(int n, long long change) {
  NationRecord.victory_points(n) = ClampToInt16(static_cast<long long>(NationRecord.victory_points(n)) + change);
}
// A nation's weight in the world's production, at least 1.
long long ProductionWeight(int n) {
  const long long mean = std::max<long long>(production_mean, 1);
  return std::max<long long>(static_cast<long long>(NationRecord.production(n)) / mean, 1);
}
void SetRelation(int x, int y, int16_t value) {
  if (x <= relations.Upper(1) && y <= relations.Upper(2)) relations(x, y) = value;
}

// What the declarer finds on the free state's home objectives.
struct HomeObjectiveCount {
  int home = 0;     // N: the home objectives
  int held = 0;     // H: those the declarer holds
  int enemies = 0;  // E: units of the declarer's enemies on the held ones
  int friends = 0;  // F: units of nations on the declarer's side on the held ones
};

HomeObjectiveCount CountHomeObjectives(int f, int c, int nations) {
  HomeObjectiveCount count;
  for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
    if (objectives(k, ObjectiveField::home_nation) != f) continue;
    ++count.home;
    if (objectives(k, ObjectiveField::owner) != c) continue;
    ++count.held;
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    if (!OnMap(x, y) || x > ground_stack.Upper(1) || y > ground_stack.Upper(2)) continue;
    // A chain is never longer than the units there are; a damaged link ends the walk.
    int u = ground_stack(x, y);
    for (int steps = 0; IsUnit(u) && steps < unit_count; ++steps, u = unit_table(u, UnitField::next_unit)) {
      const int nation = unit_table(u, UnitField::nation);
      if (!IsNationAmong(nation, nations)) continue;
      if (war_matrix(c, nation) == 1) ++count.enemies;
      if (Side(nation) == Side(c)) ++count.friends;
    }
  }
  return count;
}

// Nation f moves to side `side` and the change is carried out for its units, objectives and wars.
void MoveToSide(int f, int side) {
  NationRecord.side(f) = static_cast<uint8_t>(side);
  JoinNationToSide(static_cast<int16_t>(f));
}

}  // namespace

void DeclareFreeStates() {
  const int nations = NationsHeld();
  const int c = current_nation;
  if (!IsNationAmong(c, nations)) return;
  for (int f = 1; f <= nations; ++f) {
    if (war_matrix(c, f) != 0 || f == c || !ComputerLeads(f)) continue;
    const HomeObjectiveCount count = CountHomeObjectives(f, c, nations);
    // The roll is made for every nation looked at, so that the draws do not depend on the counts.
    const bool roll_of_one = Int(10 * Rnd()) + 1 == 1;
    const int n = count.home, h = count.held, e = count.enemies;
    // H above N / 2 and E above N / 4, both divisions exact.
    if (n > 0 && 2 * h > n && e > count.friends && 4 * e > n && roll_of_one && ComputerLeads(c)) {
      MsgBox(NationRecord.name(c) + " Declares " + NationRecord.name(f) + " Free State", vbOKOnly);
      const int16_t free_state = static_cast<int16_t>(f), declarer = static_cast<int16_t>(c);
      TransferObjectivesToFreeState(free_state, declarer);
    }
  }
}

void TransferObjectivesToFreeState(const int16_t& free_state, const int16_t& declarer) {
  const int nations = NationsHeld();
  const int f = free_state, c = declarer;
  if (!IsNationAmong(f, nations) || !IsNationAmong(c, nations) || f == c) return;
  const int alliance_sides = AllianceSideCount();

  // The objectives go back, and the free state's standing rises by their worth.
  for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
    if (objectives(k, ObjectiveField::home_nation) != f || objectives(k, ObjectiveField::owner) != c) continue;
    objectives(k, ObjectiveField::owner) = static_cast<int16_t>(f);
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    if (!OnMap(x, y)) continue;
    control_map.Cell(x, y, 0) = static_cast<uint8_t>(f);
    AddNationPoints(f, control_map(x, y, 1));
  }

  // The free state's troops in the hexes of its allies pass to them; their side follows below.
  for (int u = 1; u <= unit_count && u <= unit_table.Upper(1); ++u) {
    if (unit_table(u, UnitField::nation) != f || unit_table(u, UnitField::strength) <= 0 ||
        unit_table(u, UnitField::status) != 0)
      continue;
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (!OnMap(x, y)) continue;
    const int b = control_map(x, y, 0);
    if (b == 0 || b == f || !IsNationAmong(b, nations) || alliance_matrix(b, f) != 1) continue;
    unit_table(u, UnitField::nation) = static_cast<int16_t>(b);
    if (u <= unit_equipment.Upper(2)) unit_equipment(0, u) = NationRecord.tile_id(b);
  }

  if (war_matrix(f, c) != 0) {
    SetWar(c, f, 0);
    treaty_until_turn(f, c) = ClampToInt16(static_cast<long long>(turn) + 30);
  }

  // A free state that was on an alliance side takes a side of its own. When the declarer is on an
  // alliance side the free state joins that side below, and that one change is carried out there.
  const bool declarer_alone = Side(c) > alliance_sides;
  const int own_side = alliance_sides + f;
  const bool own_side_held = own_side >= 1 && own_side <= std::min<int>(side_count, 255);
  if (Side(f) <= alliance_sides && own_side_held) {
    if (declarer_alone)
      MoveToSide(f, own_side);
    else
      NationRecord.side(f) = static_cast<uint8_t>(own_side);
  }

  for (int k = 1; k <= nations; ++k) {
    if (k == f || k == c || alliance_matrix(k, c) == 0 || alliance_matrix(k, f) != 0 || !ComputerLeads(k)) continue;
    SetWar(f, k, 0);
    alliance_matrix(k, f) = 1;
    RecordDiplomaticEvent(static_cast<int16_t>(k), free_state, kAlliesWith);
    alliance_matrix(f, k) = 1;
    RecordDiplomaticEvent(free_state, static_cast<int16_t>(k), kAlliesWith);
  }

  if (!declarer_alone) {
    MoveToSide(f, Side(c));
  } else {
    alliance_matrix(f, c) = 1;
    RecordDiplomaticEvent(free_state, declarer, kAlliesWith);
    alliance_matrix(c, f) = 1;
    RecordDiplomaticEvent(declarer, free_state, kAlliesWith);
    for (int h = 1; h <= nations; ++h) {
      if (war_matrix(c, h) == 0) continue;
      if (treaty_until_turn(f, h) != 0 && treaty_until_turn(f, h) >= turn) continue;
      if (alliance_matrix(f, h) == 1) {
        alliance_matrix(f, h) = alliance_matrix(h, f) = 0;
        RecordDiplomaticEvent(free_state, static_cast<int16_t>(h), kBreaksAlliance);
      }
      if (war_matrix(f, h) == 0) {
        DeclareWar(free_state, static_cast<int16_t>(h));
        RecordDiplomaticEvent(free_state, static_cast<int16_t>(h), kDeclaresWar);
      }
    }
  }

  CheckLinesOfSight(1);
  SetRelation(f, c, 10);
  SetRelation(c, f, 10);
  AddNationPoints(f, ProductionWeight(c));
  AddNationPoints(c, ProductionWeight(f));
  if (f <= reparations.Upper(1) && c <= reparations.Upper(2) && reparations.Upper(3) >= 1)
    reparations(f, c, 0) = reparations(f, c, 1) = 0;
}
