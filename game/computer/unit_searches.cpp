/*
 * Finds, for the computer's unit in cur_unit, a partner or a place to go, and in part carries out
 * the move at once. The scans walk units, objectives or carriers in table order and keep the
 * nearest by a strict comparison. Results leave as cmdr links and orders written into the unit
 * table, as moves, or through reference parameters that can stay unwritten, so callers must set
 * those first. cur_unit is input and working state alike: nothing happens unless it names a game
 * unit, and it is switched to a partner before that partner moves.
 */
#include "game/computer/unit_searches.h"

#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/keep_cur_unit.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/purchase/unit_detach.h"

namespace {

// The Word constants index UnitEquipmentWord; the others are values compared with its result, with
// the clss field or with the terrain map.
constexpr int kTargetTypeWord = 9;
constexpr int kMoveModeWord = 16;
constexpr int kTechWord = 36;
constexpr int kArmourWord = 46;
constexpr int kInfantry = 0;
constexpr int kTank = 1;
constexpr int kRecon = 2;
constexpr int kFortification = 7;
constexpr int kGroundTransport = 15;
constexpr int kDepot = 18;
constexpr int kLeader = 20;
constexpr int kLegMode = MoveMode::leg;
constexpr int kTowedMode = MoveMode::towed;
constexpr int kAirTarget = 2;
constexpr int kNavalTarget = 3;
constexpr int kPort = 14;

// Returns a reference, so an assignment through F changes the unit table itself.
int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t UnitX(int u) { return unit_table(u, UnitField::mapx); }
int16_t UnitY(int u) { return unit_table(u, UnitField::mapy); }
int Distance(int a, int b) { return HexDistance(UnitX(a), UnitY(a), UnitX(b), UnitY(b)); }
int DistanceTo(int u, int x, int y) { return HexDistance(UnitX(u), UnitY(u), x, y); }
// Tests the index first, so a raw cmdr link can be passed in unchecked.
bool ClassOf(int u, int clss) { return IsGameUnit(u) && F(u, UnitField::clss) == clss; }

// Gives 0 off the map or when terrain_values has no entry for the terrain, which passes the
// caller's cover limit.
int Cover(int x, int y) {
  if (!OnMap(x, y)) return 0;
  const int kind = terrain_map(x, y, 0);
  return terrain_values.Dimensions() == 2 && kind <= terrain_values.Upper(1) && terrain_values.Upper(2) >= 1
             ? terrain_values(kind, 1)
             : 0;
}

bool ArmouredFortificationAt(int x, int y) {
  if (!OnMap(x, y)) return false;
  return AnyUnitInChain(ground_stack(x, y), [](int v) {
    return F(v, UnitField::clss) == kFortification && UnitEquipmentWord(v, kArmourWord) > 0;
  });
}

// A hex outside the supply map counts as unsupplied, because callers ask for more than 0.
int SupplyAt(int x, int y) {
  return x >= 0 && y >= 0 && supply_map.Dimensions() == 2 && x <= supply_map.Upper(1) && y <= supply_map.Upper(2)
             ? supply_map(x, y)
             : 0;
}

// The strength of the aircraft among the ground units of (x, y).
int AircraftStrengthAt(int x, int y) {
  int sum = 0;
  AnyUnitInChain(ground_stack(x, y), [&sum](int v) {
    if (UnitEquipmentWord(v, kTargetTypeWord) == kAirTarget) sum += F(v, UnitField::strength);
    // Returning false keeps the walk going, so the sum takes in the whole chain.
    return false;
  });
  return sum;
}

// The nearest of the units that pass, in index order, the first of equals winning.
struct Nearest {
  // Starts as an exclusive limit and then holds the best distance so far; unit stays 0 until an
  // offer beats it. From 50, offers of 12, 12 and 9 keep the first, then the third.
  int bound;
  int16_t unit = 0;
  void Offer(int16_t u, int d) {
    if (d < bound) {
      bound = d;
      unit = u;
    }
  }
};

}  // namespace

void AiFindPassengerForTransport() {
  const int16_t v = cur_unit;
  if (!IsGameUnit(v)) return;
  KeepCurUnit keep;
  const int vclass = F(v, UnitField::clss);
  if (vclass != kTank && vclass != kRecon && vclass != kGroundTransport) {
    if (!ClassOf(F(v, UnitField::cmdr), kLeader)) F(v, UnitField::cmdr) = 0;
    return;
  }
  if (vclass != kGroundTransport) {
    const int rider = F(v, UnitField::cmdr);
    if (IsGameUnit(rider) && F(rider, UnitField::strength) > 0 && F(rider, UnitField::side) == current_side) return;
  }
  // One pass counts how many units name each unit as their commander and keeps the units that pass the
  // tests no link can change; the link tests follow on those few, in index order.
  std::vector<int> named(static_cast<size_t>(unit_count) + 1, 0);
  std::vector<int16_t> candidates;
  const int v_strength = F(v, UnitField::strength);
  for (int16_t m = 1; m <= unit_count; ++m) {
    const int c = F(m, UnitField::cmdr);
    // Counted before the filters below, so links held by units of other sides count too.
    if (c >= 1 && c <= unit_count) ++named[static_cast<size_t>(c)];
    if (m == v || F(m, UnitField::side) != current_side) continue;
    const int mode = UnitEquipmentWord(m, kMoveModeWord);
    if (mode != kLegMode && mode != kTowedMode) continue;
    // The passenger may not outweigh the vehicle: strength 10 accepts 10 or 8, but not 12.
    if (F(m, UnitField::strength) <= 0 || F(m, UnitField::strength) > v_strength) continue;
    if (Cover(UnitX(m), UnitY(m)) > 4 || ArmouredFortificationAt(UnitX(m), UnitY(m))) continue;
    candidates.push_back(m);
  }
  const int bound = map_max_x + map_max_y;
  // Three separate minima, because the preference between kinds is settled after the loop and
  // outranks distance.
  Nearest towed{bound}, leg_tech{bound}, leg_plain{bound};
  for (const int16_t m : candidates) {
    // Only infantry has its own link examined. A link to a transport loaded with something else is
    // cleared, a link to a leader is kept and the unit stays eligible, and any other link rules it
    // out.
    if (F(m, UnitField::clss) == kInfantry && F(m, UnitField::cmdr) != 0) {
      const int c = F(m, UnitField::cmdr);
      if (ClassOf(c, kGroundTransport) && F(c, UnitField::cmdr) != m) {
        // The transport went to another load: the stale link goes and the infantry is free again.
        if (c >= 1 && c <= unit_count) --named[static_cast<size_t>(c)];
        // The clearing stands even if another unit is chosen in the end.
        F(m, UnitField::cmdr) = 0;
      } else if (!ClassOf(c, kLeader)) {
        continue;
      }
    }
    // Some unit already names m in its cmdr, as a transport does with its load.
    if (named[static_cast<size_t>(m)] > 0) continue;
    const int d = Distance(v, m);
    if (UnitEquipmentWord(m, kMoveModeWord) == kTowedMode) towed.Offer(m, d);
    else if (UnitEquipmentWord(m, kTechWord) != 0) leg_tech.Offer(m, d);
    else leg_plain.Offer(m, d);
  }
  // A foot unit with a nonzero tech word wins at any distance: one 20 hexes away beats a plain one
  // at 3.
  int16_t p = leg_tech.unit != 0 ? leg_tech.unit : leg_plain.unit;
  if (vclass == kGroundTransport && towed.unit != 0) p = towed.unit;
  if (p == 0) return;
  if (vclass != kGroundTransport) {
    // The class is tested only after the choice, so a chosen foot unit of another class ends the
    // search without a rider.
    if (F(p, UnitField::clss) != kInfantry) return;
    // Here the passenger's cmdr names the vehicle; for a ground transport the link runs the other
    // way, from vehicle to load.
    F(p, UnitField::cmdr) = v;
    if (UnitX(p) == UnitX(v) && UnitY(p) == UnitY(v)) return;
    maze_kind = MazeKind::none;
    AiMoveUnitTo(v, UnitX(p), UnitY(p));
    maze_kind = MazeKind::none;
    cur_unit = p;
    // The vehicle's position is read after its move, so if it stopped short the rider heads for
    // where it stands. If they already share a hex, AiMoveUnitTo does nothing.
    AiMoveUnitTo(p, UnitX(v), UnitY(v));
    cur_unit = v;
    return;
  }
  // A transport of 10 with a load of 6 calls Detach for 6; equal strengths need no split.
  if (F(p, UnitField::strength) < F(v, UnitField::strength)) Detach(F(p, UnitField::strength), v);
  F(v, UnitField::cmdr) = p;
}

// Mode 1 writes only objective, and only on success. In mode 2 a depot result leaves objective as
// it was. Any other mode writes nothing.
void FindNearestFriendlyBase(int16_t& x, int16_t& y, int16_t& objective, int16_t mode) {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int bound = map_max_x + map_max_y;
  auto port_of_side = [](int o) {
    const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    return objectives(o, ObjectiveField::owner_side) == current_side && OnMap(ox, oy) && terrain_map(ox, oy, 0) == kPort;
  };
  if (mode == 1) {
    Nearest port{bound};
    for (int16_t o = 1; o <= objective_count && o <= objectives.Upper(1); ++o) {
      if (!port_of_side(o)) continue;
      const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
      // A port exactly at stack_limit is full; the searching unit's own strength is not added.
      if (AircraftStrengthAt(ox, oy) < stack_limit) port.Offer(o, DistanceTo(u, ox, oy));
    }
    if (port.unit != 0) objective = port.unit;
    return;
  }
  if (mode != 2) return;
  Nearest depot{bound};
  for (int16_t i = 1; i <= unit_count; ++i)
    if (UnitEquipmentWord(i, kTargetTypeWord) == kNavalTarget && F(i, UnitField::clss) == kDepot &&
        F(i, UnitField::status) >= 0 && F(i, UnitField::side) == current_side && F(i, UnitField::strength) > 0 &&
        SupplyAt(UnitX(i), UnitY(i)) > 0)
      depot.Offer(i, Distance(u, i));
  Nearest port{bound};
  for (int16_t o = 1; o <= objective_count && o <= objectives.Upper(1); ++o)
    if (port_of_side(o) && SupplyAt(objectives(o, ObjectiveField::x), objectives(o, ObjectiveField::y)) > 0)
      port.Offer(o, DistanceTo(u, objectives(o, ObjectiveField::x), objectives(o, ObjectiveField::y)));
  // A tie goes to the port: with both at 7 the port is taken, with the depot at 6 the depot. With
  // no port found, port.bound is still the starting limit, which any depot found is below.
  if (depot.unit != 0 && depot.bound < port.bound) {
    x = UnitX(depot.unit);
    y = UnitY(depot.unit);
  } else if (port.unit != 0) {
    x = objectives(port.unit, ObjectiveField::x);
    y = objectives(port.unit, ObjectiveField::y);
    objective = port.unit;
  } else {
    objective = 0;
  }
}

void AiFindCarrierForAircraft(int16_t x, int16_t y, int16_t& carrier) {
  const int16_t a = cur_unit;
  if (!IsGameUnit(a) || hangar_table.Dimensions() != 2) return;
  // Starting from the aircraft's own distance means a carrier must be strictly nearer to (x, y)
  // than the aircraft is now.
  int best = DistanceTo(a, x, y);
  const int rows = hangar_table(0, 0);
  for (int row = 1; row <= rows && row <= hangar_table.Upper(1); ++row) {
    const int16_t c = hangar_table(row, 0);
    if (!IsGameUnit(c) || F(c, UnitField::side) != current_side) continue;
    // An aircraft of full strength 8 needs a carrier of at least 8, one of 15 needs only 10.
    if (F(c, UnitField::strength) < std::min<int>(F(a, UnitField::full_strength), 10)) continue;
    if (F(a, UnitField::fuel) < Distance(a, c)) continue;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(c, capacity, used, free);
    // Free room must exceed the strength: an aircraft of 5 needs 6 free.
    if (free <= F(a, UnitField::strength)) continue;
    const int d = DistanceTo(c, x, y);
    if (d < best) {
      carrier = c;
      best = d;
    }
  }
}

void AiRebaseTowardEnemyObjective() {
  const int16_t a = cur_unit;
  if (!IsGameUnit(a)) return;
  // A target hex that no finder set is no destination: the aircraft then rebases as without a target.
  int16_t tx = -1, ty = -1, first = 0, second = 0, third = 0, status = 0;
  FindAttackTargetStub(target_unit, tx, ty, first, second, third, status);
  if (target_unit > 0 && OnMap(tx, ty)) {
    AiMoveUnitTo(a, tx, ty);
    return;
  }
  // A negative target_unit ends the turn's search here; zero, or a target without a valid hex,
  // goes on to the rebase.
  if (target_unit < 0) return;
  // Prestige_Production decides whether fuel_stock is read for the nation or for the side; an
  // index outside the table counts as no fuel.
  const int stock_owner = Prestige_Production != 0 ? current_nation : current_side;
  const int64_t stock = stock_owner >= 0 && stock_owner <= NationRecord.fuel_stock.Upper()
                            ? NationRecord.fuel_stock(stock_owner)
                            : 0;
  if (stock <= fuel_threshold) return;
  int16_t objective = 0;
  FindNearestEnemyObjective(UnitX(a), UnitY(a), 1, objective);
  if (objective < 1 || objective > objectives.Upper(1)) return;
  int16_t base = 0;
  FindBaseForUnitNear(objectives(objective, ObjectiveField::x), objectives(objective, ObjectiveField::y), base, a);
  if (base < 1 || base > objectives.Upper(1)) return;
  const int16_t bx = objectives(base, ObjectiveField::x), by = objectives(base, ObjectiveField::y);
  // Set again so that the strike test and the move run with the aircraft as cur_unit, whatever the
  // searches left there.
  cur_unit = a;
  if (CanAirUnitStrikeHex(bx, by, a) == 1) AiMoveUnitTo(a, bx, by);
}

void AiFindNearestIdleFriend() {
  if (!IsGameUnit(cur_unit)) return;
  KeepCurUnit keep;
  for (int pass = 1; pass <= 2; ++pass) {
    // Read afresh in each pass: after a move in pass 1 this is the friend that was sent, so help
    // is chained from unit to unit.
    const int16_t helped = cur_unit;
    Nearest idle{map_max_x + map_max_y};
    for (int16_t i = 1; i <= unit_count; ++i) {
      // A unit below full strength still qualifies from 10 up: 8 of 8 and 11 of 15 pass, 9 of 15
      // does not.
      if (i == helped || F(i, UnitField::nation) != F(helped, UnitField::nation) ||
          F(i, UnitField::clss) != F(helped, UnitField::clss) || F(i, UnitField::move_rate) < 1 ||
          (F(i, UnitField::strength) < F(i, UnitField::full_strength) && F(i, UnitField::strength) < 10) ||
          F(i, UnitField::status) < 0 || F(i, UnitField::moved) != 0 || F(i, UnitField::cmdr) != 0)
        continue;
      idle.Offer(i, Distance(helped, i));
    }
    if (idle.unit == 0) return;
    const int16_t friend_unit = idle.unit;
    // A friend on the same or a neighbouring hex gets neither order nor move, and cur_unit stays,
    // so the next pass searches from the same unit.
    if (idle.bound <= 1) continue;
    // The orders are copied before the move and pass down the chain with it.
    F(friend_unit, UnitField::order_target) = F(helped, UnitField::order_target);
    F(friend_unit, UnitField::order) = F(helped, UnitField::order);
    cur_unit = friend_unit;
    // Up to 100 hexes the friend is sent straight to the helped unit's hex; beyond that
    // MoveUnitTowardTarget takes over.
    if (idle.bound <= 100) {
      maze_kind = MazeKind::none;
      AiMoveUnitTo(friend_unit, UnitX(helped), UnitY(helped));
    } else {
      MoveUnitTowardTarget(friend_unit, UnitX(helped), UnitY(helped));
    }
    cur_unit = friend_unit;
  }
}
