#include "game/computer/war_turn_ground_steps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/attack_loop.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/ground_phases.h"
#include "game/computer/move_primitives.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_index.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/tables.h"
#include "game/fire/small_arms_table.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/link_fields.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int kSoftAttackWord = 2, kTargetTypeWord = 9, kMoveModeWord = 16;
constexpr int kAirTargetType = 2;
constexpr int kLeaderClass = 20, kTransportClass = 15, kArtilleryClass = 4, kAirMode = MoveMode::air;

int16_t Field(int u, int field) { return unit_table(u, field); }
int16_t X(int u) { return unit_table(u, UnitField::mapx); }
int16_t Y(int u) { return unit_table(u, UnitField::mapy); }
bool Alive(int u) { return Field(u, UnitField::strength) > 0; }
bool Arrived(int u) { return Field(u, UnitField::EnterTurn) <= turn; }
bool OfSide(int u) { return Field(u, UnitField::side) == current_side; }
bool OfNation(int u) { return Field(u, UnitField::nation) == current_nation; }
int TargetType(int u) { return UnitEquipmentWord(u, kTargetTypeWord); }
int Distance(int a, int b) { return HexDistance(X(a), Y(a), X(b), Y(b)); }

// Marks unit u with `mark`; true when the mark changed.
bool Mark(int u, int16_t mark) {
  if (Field(u, UnitField::moved) == mark) return false;
  unit_table(u, UnitField::moved) = mark;
  return true;
}

// Draws the player's eye to the hex, except in instant mode.
void FollowHex(int16_t x, int16_t y) {
  if (!InstantMode()) ShowHexOnMaps(x, y);
}

void SendUnit(int u, int16_t x, int16_t y) {
  cur_unit = static_cast<int16_t>(u);
  maze_kind = MazeKind::none;
  AiMoveUnitTo(static_cast<int16_t>(u), x, y);
}

// One pass of the headquarters step over headquarters h; true when it changed a mark.
bool HandleHeadquarters(int h) {
  bool changed = false;
  if (Field(h, UnitField::moved) == 0) {
    // A depot or supply source of the group holds its headquarters in place.
    for (int v = 1; v <= unit_count; ++v)
      if (Field(v, UnitField::cmdr) == h && Alive(v) && (Field(v, UnitField::clss) == 18 || Field(v, UnitField::clss) == 19)) {
        changed = Mark(h, 3) || changed;
        break;
      }
  }
  if (Field(h, UnitField::moved) == 3) {
    for (int v = 1; v <= unit_count; ++v) {
      if (!Alive(v) || Field(v, UnitField::morale_state) != 0 || Field(v, UnitField::cmdr) != h || !UnitOnMap(v)) continue;
      if (Distance(h, v) <= 6) {
        changed = Mark(v, 9) || changed;
      } else if (Field(v, UnitField::moved) == 0) {
        // A subordinate out of reach of its held headquarters rejoins it.
        SendUnit(v, X(h), Y(h));
        changed = changed || Field(v, UnitField::moved) != 0;
      }
    }
    return changed;
  }
  int16_t objective = 0;
  FindNearestEnemyObjective(X(h), Y(h), 1, objective);
  if (objective >= 1) {
    AiMoveHqGroup(static_cast<int16_t>(h), objectives(objective, ObjectiveField::x), objectives(objective, ObjectiveField::y));
    unit_table(h, UnitField::moved) = 3;
    changed = true;
  }
  return changed;
}

// The objective of each hex as FindObjectiveAt gives it (the first in the table), looked up without a
// walk of the table; with the computer's indexes switched off it asks FindObjectiveAt itself.
class ObjectivesByHex {
 public:
  ObjectivesByHex() : indexed_(UnitIndexEnabled()) {
    if (!indexed_) return;
    for (int i = std::min<int>(objective_count, objectives.Upper(1)); i >= 1; --i)
      first_[Key(objectives(i, ObjectiveField::x), objectives(i, ObjectiveField::y))] = static_cast<int16_t>(i);
  }
  int16_t At(int16_t x, int16_t y) const {
    if (!indexed_) return FindObjectiveAt(x, y);
    const auto found = first_.find(Key(x, y));
    return found == first_.end() ? 0 : found->second;
  }

 private:
  static uint32_t Key(int16_t x, int16_t y) {
    return static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16 | static_cast<uint16_t>(y);
  }
  bool indexed_;
  std::unordered_map<uint32_t, int16_t> first_;
};

// True when no unit can add to EnemyFireAgainstUnitAt(x, y, u, -1), so that it would answer 0: each
// firer it counts belongs to a nation at war with u's, is no aircraft, is on the map, alive and in good
// order, and stands within its move rate plus its weapon range (1 at least) of the hex. Through the index only the
// units near enough are looked at; with the index off it never answers true, and the fire is worked out.
// The farthest a unit that the fire counts (any but an aircraft) can fire from: the highest move rate
// and the longest weapon range (1 at least) among such units, kept while the two columns of the unit
// table and the unit count stay as they were.
class GroundFireReach {
 public:
  int Reach() {
    const size_t n = static_cast<size_t>(unit_count) + 1;
    const size_t stride = static_cast<size_t>(unit_table.Upper(1)) + 1;
    const int16_t* rates = unit_table.data() + stride * UnitField::move_rate;
    const int16_t* ranges = unit_table.data() + stride * UnitField::weapon_range;
    if (rates_.size() == n && std::equal(rates_.begin(), rates_.end(), rates) &&
        std::equal(ranges_.begin(), ranges_.end(), ranges))
      return reach_;
    rates_.assign(rates, rates + n);
    ranges_.assign(ranges, ranges + n);
    int rate = 0, range = 1;
    for (int u = 1; u <= unit_count; ++u) {
      if (UnitEquipmentWord(u, kTargetTypeWord) == kAirTargetType) continue;
      rate = std::max<int>(rate, rates[u]);
      range = std::max<int>(range, ranges[u]);
    }
    reach_ = rate + range;
    return reach_;
  }

 private:
  std::vector<int16_t> rates_, ranges_;
  int reach_ = 0;
};

bool NoEnemyFireCanReach(int x, int y, int u, GroundFireReach& fire_reach) {
  if (!IndexCovers(x, y)) return false;
  const int reach = fire_reach.Reach();
  const int nation = Field(u, UnitField::nation);
  bool found = false;
  ForUnitsWithin(x, y, reach, [&](int i) {
    if (found || Field(i, UnitField::status) < 0 || Field(i, UnitField::strength) <= 0 ||
        Field(i, UnitField::morale_state) != 0 || HexDistance(X(i), Y(i), x, y) > reach)
      return;
    found = AtWar(Field(i, UnitField::nation), nation) == 1;
  });
  return !found;
}

// True when no unit of the side to move with a soft attack stands within `reach` columns and rows of
// (x, y). Through the index only; with the index off it never answers true.
bool NoOwnAttackerWithin(int x, int y, int reach) {
  if (!IndexCovers(x, y)) return false;
  bool found = false;
  ForUnitsWithin(x, y, reach, [&](int i) {
    if (found || !OfSide(i) || std::abs(X(i) - x) > reach || std::abs(Y(i) - y) > reach) return;
    found = UnitEquipmentWord(i, kSoftAttackWord) > 0;
  });
  return !found;
}

// The hexes held by a nation at war with current_nation, counted over any box at once from sums over the
// map, rebuilt when the control of the map or the state of war changed since they were taken.
class EnemyHeldHexes {
 public:
  // True when no such hex lies within `reach` columns and rows of (x, y).
  bool NoneWithin(int x, int y, int reach) {
    Refresh();
    const int x0 = std::max(0, x - reach), x1 = std::min<int>(map_max_x, x + reach);
    const int y0 = std::max(0, y - reach), y1 = std::min<int>(map_max_y, y + reach);
    if (x0 > x1 || y0 > y1) return true;
    return Sum(x1 + 1, y1 + 1) - Sum(x0, y1 + 1) - Sum(x1 + 1, y0) + Sum(x0, y0) == 0;
  }

 private:
  int32_t Sum(int columns, int rows) const { return sums_[static_cast<size_t>(rows) * stride_ + static_cast<size_t>(columns)]; }
  void Refresh() {
    const size_t hexes = (static_cast<size_t>(map_max_x) + 1) * (static_cast<size_t>(map_max_y) + 1);
    std::array<bool, 256> hostile{};
    for (int c = 1; c < 256; ++c) hostile[static_cast<size_t>(c)] = AtWar(c, current_nation) != 0;
    const uint8_t* control = control_map.data();
    if (hostile == hostile_ && control_.size() == hexes && std::equal(control_.begin(), control_.end(), control)) return;
    hostile_ = hostile;
    control_.assign(control, control + hexes);
    stride_ = static_cast<size_t>(map_max_x) + 2;
    sums_.assign(stride_ * (static_cast<size_t>(map_max_y) + 2), 0);
    const size_t columns = static_cast<size_t>(map_max_x) + 1;
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) {
        const int held = hostile_[control_[static_cast<size_t>(x) + columns * static_cast<size_t>(y)]] ? 1 : 0;
        sums_[static_cast<size_t>(y + 1) * stride_ + static_cast<size_t>(x + 1)] =
            held + Sum(x, y + 1) + Sum(x + 1, y) - Sum(x, y);
      }
  }
  std::array<bool, 256> hostile_{};
  std::vector<uint8_t> control_;
  std::vector<int32_t> sums_;
  size_t stride_ = 0;
};

// The fire unit u would draw at its own hex, 0 without asking when none can reach it.
int EnemyFireAtOwnHex(int u, GroundFireReach& fire_reach) {
  if (NoEnemyFireCanReach(X(u), Y(u), u, fire_reach)) return 0;
  return EnemyFireAgainstUnitAt(X(u), Y(u), static_cast<int16_t>(u), -1);
}

// Counts the leaders and all units of the ground chain at (x, y).
std::pair<int, int> LeadersAndUnitsAt(int x, int y) {
  int leaders = 0, units = 0;
  for (int v = StackHead(ground_stack.Table(), x, y); v != 0 && units <= unit_count; v = Field(v, UnitField::next_unit)) {
    ++units;
    if (Field(v, UnitField::clss) == kLeaderClass) ++leaders;
  }
  return {leaders, units};
}

// The nearest unit of the side passing `wanted` whose hex holds no headquarters of the side; a distance
// of 1 ends the search. 0 when none is nearer than `best`.
template <class Wanted>
int NearestUnitWithoutHq(int leader, int& best, Wanted&& wanted) {
  int target = 0;
  for (int v = 1; v <= unit_count; ++v) {
    if (!OfSide(v) || !UnitOnMap(v) || !wanted(v)) continue;
    // Only a unit nearer than the best so far is worth the look at its hex.
    const int d = Distance(leader, v);
    if (d >= best) continue;
    int16_t hq = 0;
    FindFriendlyHqInHex(static_cast<int16_t>(v), hq);
    if (hq != 0) continue;
    best = d;
    target = v;
    if (d == 1) break;
  }
  return target;
}

}  // namespace

void AiHeadquartersGroups() {
  NoteAiStep("AiHeadquartersGroups");
  // Each headquarters is handled once a pass; the passes end when a pass changes no mark, so a
  // headquarters with nowhere to go does not hold the turn forever.
  for (bool changed = true; changed;) {
    changed = false;
    const int16_t count = unit_count;
    for (int h = 1; h <= count; ++h)
      if (OfSide(h) && Alive(h) && UnitOnMap(h) && Field(h, UnitField::command_level) == 1)
        changed = HandleHeadquarters(h) || changed;
  }
}

void AiRiderVehicles() {
  NoteAiStep("AiRiderVehicles");
  const int16_t count = unit_count;
  for (int u = 1; u <= count; ++u) {
    const int t = Field(u, UnitField::trans2);
    if (!OfSide(u) || !UnitOnMap(u) || !Alive(u) || t <= 0 || t > unit_count) continue;
    const int range = Field(t, UnitField::weapon_range);
    if ((UnitEquipmentWord(t, kMoveModeWord) != MoveMode::leg && Field(u, UnitField::moved) != 0) || range <= 0) continue;
    cur_unit = static_cast<int16_t>(u);
    los_hindrance = 255;
    int16_t distance = 0, enemy = 0;
    FindNearestEnemyUnit(X(u), Y(u), distance, static_cast<int16_t>(range), enemy);
    if (enemy > 0) ComputeRangeAndLos(X(u), Y(u), X(enemy), Y(enemy));
    if (los_hindrance == 255) {
      if (Field(u, UnitField::moved) != 0) continue;
      int16_t objective = 0;
      FindNearestEnemyObjective(X(u), Y(u), 1, objective);
      if (objective >= 1) SendUnit(u, objectives(objective, ObjectiveField::x), objectives(objective, ObjectiveField::y));
    } else {
      // An enemy in the riders' sight and range: they get off to fight.
      FollowHex(X(u), Y(u));
      MountDismount(static_cast<int16_t>(u));
    }
  }
}

void AiHoldTheCities() {
  NoteAiStep("AiHoldTheCities");
  const int16_t count = unit_count;
  for (int u = 1; u <= count; ++u) {
    if (!OfSide(u) || !Arrived(u) || !UnitOnMap(u) || !Alive(u)) continue;
    if (Field(u, UnitField::moved) != 0 && !(TargetType(u) == 0 && Field(u, UnitField::fired) == 0)) continue;
    const int terrain = terrain_map(X(u), Y(u), 0);
    if (terrain != 5 && terrain != 9) continue;
    cur_unit = static_cast<int16_t>(u);
    AiFireAtVisibleEnemy();
    FollowHex(X(u), Y(u));
    unit_table(u, UnitField::moved) = 9;
  }
}

void AiLocalAttacks(int32_t price_limit) {
  NoteAiStep("AiLocalAttacks");
  const ObjectivesByHex objective_at;
  const int count = objective_count;
  // The field of an objective skipped below is flooded only when something after it may read the field,
  // so the moves and the steps after this one find the field they would have found.
  int16_t pending_x = -1, pending_y = -1;
  auto flood_pending = [&] {
    if (pending_x < 0) return;
    cur_unit = 0;
    FloodUnitRadiusField(pending_x, pending_y, 12);
    pending_x = pending_y = -1;
  };
  for (int o = 1; o <= count && o <= objectives.Upper(1); ++o) {
    const int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    const int owner = objectives(o, ObjectiveField::owner);
    if (!OnMap(ox, oy) || ground_stack(ox, oy) != 0) continue;
    if (Allied(owner, current_nation) == 1) {
      flood_pending();
      // An own objective with an enemy close by gets the nearest idle infantry.
      int16_t ex = ox, ey = oy, distance = -1;
      FindNearestEnemyLandUnit(ex, ey, distance, 8);
      if (distance < 0) continue;
      int16_t limit = 6, unit = 0;
      FindNearestIdleUnitOfClass(ox, oy, limit, 0, unit);
      if (unit > 0) SendUnit(unit, ox, oy);
      continue;
    }
    if (AtWar(owner, current_nation) != 1) continue;
    // An empty enemy objective: the attack-capable units around it are weighed. Without an own one in
    // the square the balance cannot be above 0, and nothing is sent or bought.
    int balance = 0, best = 0, best_d = 0;
    cur_unit = 0;
    if (NoOwnAttackerWithin(ox, oy, 12)) {
      pending_x = ox;
      pending_y = oy;
      continue;
    }
    flood_pending();
    FloodUnitRadiusField(ox, oy, 12);
    std::vector<std::pair<int16_t, int16_t>> reached;
    // Nothing is bought during the scan, so the points are read once.
    const bool may_buy = GetNationProductionPoints() >= price_limit;
    const int16_t x0 = static_cast<int16_t>(std::max(0, ox - 12)), x1 = static_cast<int16_t>(std::min<int>(map_max_x, ox + 12));
    const int16_t y0 = static_cast<int16_t>(std::max(0, oy - 12)), y1 = static_cast<int16_t>(std::min<int>(map_max_y, oy + 12));
    for (int16_t x = x0; x <= x1; ++x)
      for (int16_t y = y0; y <= y1; ++y) {
        if (maze(x, y) > 0) {
          reached.emplace_back(x, y);
          for (int v = ground_stack(x, y), guard = 0; v != 0 && guard <= unit_count; v = Field(v, UnitField::next_unit), ++guard)
            if (UnitEquipmentWord(v, kSoftAttackWord) > 0) balance += OfSide(v) ? 1 : -1;
        }
        if (!may_buy) continue;
        const int terrain = terrain_map(x, y, 0);
        if ((terrain == 14 || terrain == 5) && control_map(x, y, 0) == current_nation) {
          const int b = objective_at.At(x, y);
          if (b > 0 && objectives(b, ObjectiveField::home_nation) == current_nation) {
            best = b;
            best_d = maze(x, y);
          }
        }
      }
    if (balance <= 0) continue;
    // The moves rebuild the shared field, so the hexes it reached are kept from the first scan.
    for (const auto& [x, y] : reached) {
      const int head = ground_stack(x, y);
      if (head != 0 && Field(head, UnitField::moved) == 0 && OfNation(head) && TargetType(head) < 2) {
        cur_unit = static_cast<int16_t>(head);
        AiMoveUnitTo(static_cast<int16_t>(head), ox, oy);
      }
    }
    if (best > 0 && best_d < 12) {
      ai_buy_class = 0;
      int16_t bx = objectives(best, ObjectiveField::x), by = objectives(best, ObjectiveField::y), result = 0;
      AiBuyAndPlaceUnit(bx, by, result);
      if (GetNationProductionPoints() < price_limit) break;
    }
  }
  flood_pending();
}

void AiWeakenedUnits() {
  NoteAiStep("AiWeakenedUnits");
  GroundFireReach fire_reach;
  const int16_t count = unit_count;
  for (int u = 1; u <= count; ++u) {
    if (TargetType(u) >= 2 || !OfNation(u) || !Alive(u) || Field(u, UnitField::strength) >= Field(u, UnitField::full_strength) ||
        Field(u, UnitField::strength) >= 10 || !UnitOnMap(u))
      continue;
    int16_t near = 0, artillery = 0;
    cur_unit = static_cast<int16_t>(u);
    FindFriendlyUnitOfClassNear(X(u), Y(u), 1, kArtilleryClass, near, artillery);
    if (artillery != 0) continue;
    // The fire the unit would draw where it stands, against a third of its strength.
    const int fire = EnemyFireAtOwnHex(u, fire_reach);
    cur_unit = static_cast<int16_t>(u);
    if (fire > Field(u, UnitField::strength) / 3) RetreatUnitToSafety();
  }
}

void AiEngageTheEnemy() {
  NoteAiStep("AiEngageTheEnemy");
  if (scenario_type != 0) return;
  GroundFireReach fire_reach;
  const int16_t count = unit_count;
  for (int u = 1; u <= count; ++u) {
    if (!OfNation(u) || Field(u, UnitField::moved) != 0 || !Alive(u) || !UnitOnMap(u) || !Arrived(u) ||
        Field(u, UnitField::surface_or_air) != 0 || Field(u, UnitField::move_mode) == MoveMode::naval ||
        Field(u, UnitField::move_rate) <= 0 || control_map(X(u), Y(u), 1) != 0)
      continue;
    const int16_t fire = static_cast<int16_t>(EnemyFireAtOwnHex(u, fire_reach));
    if (fire <= Field(u, UnitField::strength) / 2) continue;
    command_state = fire;
    cur_unit = static_cast<int16_t>(u);
    int16_t x = X(u), y = Y(u), flag = 0;
    // The engagement moves the unit to its best cover itself; the hex it hands back is no destination.
    AiEngageNearestEnemy(x, y, flag);
  }
}

void AiSeizeEnemyHexes() {
  NoteAiStep("AiSeizeEnemyHexes");
  // A unit with no hex of the enemy within its whole move cannot seize one: it is passed over without
  // its movement range, which is worked out only for the last of a row of such units, just before
  // anything that may read what it leaves behind (the next unit's seizure or the steps after this one).
  EnemyHeldHexes enemy_hexes;
  int16_t pending = 0;
  auto seize_pending = [&] {
    if (pending == 0) return;
    cur_unit = pending;
    pending = 0;
    SeizeBestEnemyHexInReach();
  };
  const int16_t count = unit_count;
  for (int u = 1; u <= count; ++u) {
    if (TargetType(u) >= 2 || !OfNation(u) || !Alive(u) || Field(u, UnitField::move_rate) <= 0 ||
        Field(u, UnitField::moved) != 0 || Field(u, UnitField::clss) == kArtilleryClass || !UnitOnMap(u))
      continue;
    cur_unit = static_cast<int16_t>(u);
    // The move allowance is at most the move rate (1 for a ship) plus what moves used below 0 give back.
    const int reach = std::max<int>(1, Field(u, UnitField::move_rate)) - std::min<int>(0, Field(u, UnitField::moves_used));
    if (IndexCovers(X(u), Y(u)) && Field(u, UnitField::move_mode) != kAirMode && enemy_hexes.NoneWithin(X(u), Y(u), reach)) {
      // The unit passed over before this one is not worked out at all; its seizure is noted as run.
      if (pending != 0) NoteAiStep("SeizeBestEnemyHexInReach");
      pending = static_cast<int16_t>(u);
      continue;
    }
    seize_pending();
    cur_unit = static_cast<int16_t>(u);
    SeizeBestEnemyHexInReach();
  }
  seize_pending();
}

void AiArtilleryAirDefence() {
  NoteAiStep("AiArtilleryAirDefence");
  const int16_t count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int u = cur_unit;
    if (unit_table(u, UnitField::clss) != kArtilleryClass || !OfNation(u) || Field(u, UnitField::moved) != 0 ||
        Field(u, UnitField::surface_or_air) != 0 || Field(u, UnitField::move_mode) == MoveMode::naval || !UnitOnMap(u) ||
        !Arrived(u) || !Alive(u) || Field(u, UnitField::fired) != 0)
      continue;
    int16_t placed = 0;
    MoveAttachedAirDefence(cur_unit, placed);
  }
  // The loop leaves no unit past the table's end behind for the phases that read cur_unit.
  cur_unit = 0;
}

void AiFindTargets() {
  NoteAiStep("AiFindTargets");
  EnemyFireCache fire_answers;
  const int16_t count = unit_count;
  for (int16_t u = 1; u <= count; ++u) {
    auto f = [u](int field) { return unit_table(u, field); };
    const int x = f(UnitField::mapx), y = f(UnitField::mapy);
    const int order = f(UnitField::order);
    if (f(UnitField::side) != current_side || f(UnitField::strength) <= 0 || f(UnitField::moved) != 0 ||
        f(UnitField::fired) != 0 || f(UnitField::ammo) <= 0 || f(UnitField::status) < 0 || f(UnitField::EnterTurn) > turn ||
        f(UnitField::clss) == 16 || f(UnitField::clss) == 20 || order == 1 || order == 5 || order >= 10 ||
        f(UnitField::move_rate) <= 0 || (UnitEquipmentWord(u, 2) <= 0 && UnitEquipmentWord(u, 3) <= 0) ||
        f(UnitField::surface_or_air) != 0 || !OnMap(x, y) || control_map(x, y, 1) != 0)
      continue;
    cur_unit = u;
    AiUnitOrders();
  }
}

void AiLeaders() {
  NoteAiStep("AiLeaders");
  const int16_t count = unit_count;
  for (int leader = 1; leader <= count; ++leader) {
    if (!OfSide(leader) || Field(leader, UnitField::clss) != kLeaderClass || !Alive(leader) ||
        Field(leader, UnitField::moved) != 0 || !Arrived(leader) || !UnitOnMap(leader) ||
        Field(leader, UnitField::morale_state) != 0)
      continue;
    const auto [leaders, units] = LeadersAndUnitsAt(X(leader), Y(leader));
    if (leaders < 2 && units != 1) continue;
    int best = map_max_x + map_max_y;
    int target = NearestUnitWithoutHq(leader, best, [](int v) {
      const int morale = Field(v, UnitField::morale_state);
      return (morale == 2 || morale == 3) && Alive(v);
    });
    if (target == 0)
      target = NearestUnitWithoutHq(leader, best, [](int v) {
        const int mode = UnitEquipmentWord(v, kMoveModeWord);
        return mode == MoveMode::leg || mode == MoveMode::towed;
      });
    if (target != 0) {
      cur_unit = static_cast<int16_t>(leader);
      AiMoveUnitTo(static_cast<int16_t>(leader), X(target), Y(target));
    }
  }
}

void AiEmptyTransports() {
  NoteAiStep("AiEmptyTransports");
  const int16_t count = unit_count;
  for (int t = 1; t <= count; ++t) {
    if (!OfSide(t) || !Arrived(t) || Field(t, UnitField::status) != 0 || Field(t, UnitField::clss) != kTransportClass ||
        !Alive(t) || Field(t, UnitField::moved) == 1 || Field(t, UnitField::trans2) != 0)
      continue;
    const int c = Field(t, UnitField::cmdr);
    if (c <= 0 || c > unit_count || Field(c, UnitField::side) != Field(t, UnitField::side) || !UnitOnMap(c) ||
        Field(t, UnitField::strength) < Field(c, UnitField::strength) || Field(c, UnitField::fired) == 1 ||
        Field(c, UnitField::moved) == 1 || (X(t) == X(c) && Y(t) == Y(c)))
      continue;
    unit_table(t, UnitField::moved) = 0;
    SendUnit(t, X(c), Y(c));
  }
}

void AiFinalFirePass() {
  NoteAiStep("AiFinalFirePass");
  const int16_t count = unit_count;
  for (int u = 1; u <= count; ++u) {
    const int c = Field(u, UnitField::clss);
    if (!OfNation(u) || Field(u, UnitField::fired) != 0 || Field(u, UnitField::moved) == 0 || !Alive(u) ||
        !UnitOnMap(u) || Field(u, UnitField::ammo) <= 0 || c == kArtilleryClass || c == 6)
      continue;
    cur_unit = static_cast<int16_t>(u);
    AiFireAtVisibleEnemy();
  }
}
