/*
 * Runs the computer side's air attack phase: anti-aircraft units fire, fighters then attack from
 * front airfields or rebase toward them, and fighters aboard naval transports are shipped to
 * ports. The side's airfields are numbered by how many hops they lie from an enemy, and that
 * number decides whether a fighter attacks or moves. Much passes through shared state: cur_unit
 * names the unit that the helpers act on, maze holds the last range or route worked out, and
 * ai_phase tells other code which step is running. Set cur_unit before calling BuildAirbaseHopMap
 * or AiAirAttackMove, as both work from it.
 */
#include "game/computer/air_attack_phase.h"

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/air_strikes.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_posture.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/tables.h"
#include "game/fire/fire_resolution.h"
#include "game/fire/shot_assessment.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_executor.h"
#include "game/movement/movement_range.h"
#include "game/movement/objective_searches.h"
#include "game/movement/rail_movement.h"
#include "game/movement/route_field.h"
#include "game/movement/sea_routes.h"
#include "game/movement/threat_assessment.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kAntiAircraft = 5, kAirDefence = 6, kFighter = 8, kNavalTransport = 17;
constexpr int kAirfieldTerrain = 6, kPortTerrain = 14;
constexpr int kRailMode = MoveMode::rail;
constexpr int16_t kAirAttackPhase = 8, kTransportPhase = 7;
// Written into a fighter's moved word once it has been dealt with but has not moved, so that
// QualifiesForAirAttack passes over it. AiAirAttackPhase turns it back to 0 after the groups have
// flown.
constexpr int16_t kHeldInPhase = 7;
// Used as the hop number of a fighter that is not at an airfield; being so high, it lets a
// numbered airfield within its fuel count as an improvement.
constexpr int16_t kNotAtAirfield = 999;
constexpr int16_t kPortSearch = 5, kHomeCitySearch = 7;

// Returns a reference, so assigning to F(u, field) writes into the unit table.
int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t X(int u) { return unit_table(u, UnitField::mapx); }
int16_t Y(int u) { return unit_table(u, UnitField::mapy); }
// Off the map the answer is -1, which matches none of the terrain codes tested here.
int TerrainAt(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }
int16_t ObjX(int k) { return objectives(k, ObjectiveField::x); }
int16_t ObjY(int k) { return objectives(k, ObjectiveField::y); }
bool OwnObjective(int k) { return objectives(k, ObjectiveField::owner_side) == current_side; }
bool OwnAirfield(int k) { return OwnObjective(k) && TerrainAt(ObjX(k), ObjY(k)) == kAirfieldTerrain; }
// The smaller of the count and the table's size, so that loops from 1 to this number stay inside
// the table.
int ObjectiveRows() { return std::min<int>(objective_count, objectives.Upper(1)); }
// The list is indexed by objective number, so entry 0 is unused. A hex without a numbered airfield
// gives 0.
int16_t HopAt(const AirbaseHopMap& hops, int x, int y) {
  for (int k = 1; k < static_cast<int>(hops.size()); ++k)
    if (ObjX(k) == x && ObjY(k) == y && hops[static_cast<size_t>(k)] > 0) return hops[static_cast<size_t>(k)];
  return 0;
}

void SetCaption(const char* caption) {
  if (Form1.Loaded()) Form1->Label3->SetCaption(caption);
}

// A fighter of the side, played by the computer, unmoved, at full strength and in good order.
bool QualifiesForAirAttack(int u) {
  // A status below 0 shuts out fighters aboard a transport, which ShipCarriedFighters handles.
  return IsGameUnit(u) && F(u, UnitField::side) == current_side && F(u, UnitField::clss) == kFighter &&
         F(u, UnitField::moved) == 0 && UnitPosture(u) >= 1 && F(u, UnitField::strength) == F(u, UnitField::full_strength) &&
         F(u, UnitField::strength) > 0 && F(u, UnitField::status) >= 0;
}

// The numbered own airfield nearest (x, y), the first in objective order winning ties; 0 when none.
int NearestNumberedAirfield(const AirbaseHopMap& hops, int x, int y) {
  // The search starts from map_max_x, so an airfield at that distance or beyond is not found.
  int best = map_max_x, found = 0;
  for (int k = 1; k < static_cast<int>(hops.size()); ++k) {
    if (hops[static_cast<size_t>(k)] <= 0 || !OwnObjective(k)) continue;
    const int d = HexDistance(x, y, ObjX(k), ObjY(k));
    if (d < best) best = d, found = k;
  }
  return found;
}

// The weighing of a fighter's attack: the fire it would draw, the target's own return fire and `threat`
// (the other enemies' fire at the target's hex) against the fire it deals. Worked out afresh for each
// pair and with no window, since units change between two weighings of the same pair.
bool AttackPaysOff(int16_t g, int16_t t, int16_t threat) {
  // A target that would take no harm is turned down at once. Otherwise equality is enough: 12
  // dealt against 5 drawn and a threat of 7 is worth it, a threat of 8 is not.
  const int dealt = ShotAssessmentScore(g, t, FireMode::assess_other);
  if (dealt <= 0) return false;
  const int drawn = ShotAssessmentScore(t, g, FireMode::assess_other);
  return drawn + threat <= dealt;
}

// Step 3.4: a fighter on a front airfield attacks the nearest enemy within half its fuel. True when the
// target was destroyed.
bool AttackFromFrontAirfield(int16_t g) {
  if (F(g, UnitField::fired) != 0) return false;
  int16_t distance = -1, t = 0;
  // Integer division cuts half the fuel down, so 41 gives 20. The distance stays at -1 when no
  // enemy is found.
  FindNearestEnemyUnit(X(g), Y(g), distance, static_cast<int16_t>(F(g, UnitField::fuel) / 2), t);
  if (distance < 0 || !IsGameUnit(t)) return false;
  const int16_t threat = EnemyFireAgainstUnitAt(X(t), Y(t), g, -1);
  if (AttackPaysOff(g, t, threat)) {
    AiFlyToAttack(g, X(t), Y(t), [g, t] {
      // Tested again when the callback runs, because the flight itself can change things: the
      // fighter may have fired already or the target may be gone.
      if (F(g, UnitField::fired) == 0 && F(t, UnitField::strength) > 0) {
        // Local copies are passed, so whatever ResolveFire does to its arguments leaves g and t as
        // they are.
        int16_t firer = g, target = t, mode = FireMode::ordered;
        ResolveFire(firer, target, mode);
      }
    });
  }
  return F(t, UnitField::strength) <= 0;
}

// Step 3.5 on a port: ship the fighter toward the port nearest the front. The route is solved once per
// phase; later fighters take the field's value at their ship.
void ShipFighterTowardFront(int16_t g, const AirbaseHopMap& hops, bool& route_solved) {
  ShowCodeNotWrittenAt(g, X(g), Y(g));
  // The goal is the port nearest to the numbered airfield closest to the fighter, not the port
  // nearest to the ship.
  const int a = NearestNumberedAirfield(hops, X(g), Y(g));
  if (a == 0) return;
  int16_t p = 0;
  FindNearestOwnObjective(ObjX(a), ObjY(a), kPortSearch, p);
  if (p < 1) return;
  if (X(g) == ObjX(p) && Y(g) == ObjY(p)) {
    ShowNoCodeYet(g, X(g), Y(g));
    return;
  }
  const int16_t s = F(g, UnitField::carrier);
  if (!IsGameUnit(s)) return;
  // The ship is made the current unit while its route is worked out and sailed; the fighter is put
  // back at the end.
  cur_unit = s;
  int16_t found = 0;
  // A value above 0 at the ship's hex means that the field already reaches it. Otherwise the route
  // is solved again, even if it was solved earlier in the phase.
  if (route_solved && OnMap(X(s), Y(s)) && maze(X(s), Y(s)) > 0) {
    found = maze(X(s), Y(s));
  } else {
    int16_t px = ObjX(p), py = ObjY(p);
    SolveNavalRoute(px, py, found);
    route_solved = true;
  }
  if (found > 0) AiMoveUnitTo(s, ObjX(p), ObjY(p));
  cur_unit = g;
}

// Step 3.5: rebase toward the front.
void RebaseTowardFront(int16_t g, int16_t base, const AirbaseHopMap& hops, bool& route_solved) {
  // Only a lower hop number than the present base counts as progress. From base 3 with airfields 2
  // and 1 both within fuel, 1 is taken and the search stops there. A base of 0 accepts no
  // airfield, and the fighter goes on to the port steps below.
  int16_t best = base;
  int target = 0;
  for (int k = 1; k < static_cast<int>(hops.size()); ++k) {
    const int16_t hop = hops[static_cast<size_t>(k)];
    if (!OwnObjective(k) || hop <= 0 || hop >= best) continue;
    if (HexDistance(X(g), Y(g), ObjX(k), ObjY(k)) <= F(g, UnitField::fuel)) {
      target = k;
      best = hop;
      if (hop == 1) break;
    }
  }
  if (target > 0) {
    // The step word is 0 only during this move and must be set back before the next fighter is
    // handled.
    ai_phase = 0;
    int16_t tx = ObjX(target), ty = ObjY(target);
    if (air_stack(tx, ty) != 0) {
      // A crowded airfield: the first empty neighbour on the map within the fuel, else the field itself.
      for (int16_t dir = 1; dir <= 6; ++dir) {
        // Each direction starts again from the airfield, because StepToNeighbourHex changes the
        // coordinates it is given.
        int16_t nx = ObjX(target), ny = ObjY(target);
        StepToNeighbourHex(nx, ny, dir);
        if (!OnMap(nx, ny)) continue;
        if (HexDistance(X(g), Y(g), nx, ny) <= F(g, UnitField::fuel) && air_stack(nx, ny) == 0) {
          tx = nx, ty = ny;
          break;
        }
      }
    }
    AiMoveUnitTo(g, tx, ty);
    ai_phase = kAirAttackPhase;
    // A value of 1 and not the held mark, so it is still there after the phase has cleared those
    // marks.
    F(g, UnitField::moved) = 1;
    // Sends an air defence unit toward the hex the fighter was sent to, or tries to buy one if
    // none is found.
    DirectAirUnitToTarget(tx, ty, kAirDefence);
    return;
  }
  if (TerrainAt(X(g), Y(g)) == kPortTerrain) {
    ShipFighterTowardFront(g, hops, route_solved);
    return;
  }
  const int a = NearestNumberedAirfield(hops, X(g), Y(g));
  if (a == 0) return;
  // Among the ports within the fighter's fuel, the one nearest to the airfield wins, not the one
  // nearest to the fighter. The fuel must be more than the distance here, while equal is enough
  // for an airfield.
  int best_distance = map_max_x, port = 0;
  for (int k = 1; k <= ObjectiveRows(); ++k) {
    if (!OwnObjective(k) || TerrainAt(ObjX(k), ObjY(k)) != kPortTerrain) continue;
    if (HexDistance(X(g), Y(g), ObjX(k), ObjY(k)) >= F(g, UnitField::fuel)) continue;
    const int d = HexDistance(ObjX(a), ObjY(a), ObjX(k), ObjY(k));
    if (d < best_distance) best_distance = d, port = k;
  }
  if (port > 0) {
    AiMoveUnitTo(g, ObjX(port), ObjY(port));
    F(g, UnitField::moved) = 1;
  }
}

// Step 3: the fighters, a group of one fighter type at a time.
void FlyFighterGroups() {
  // The count is taken once, because directing air defence can buy units during the loop; units
  // added after this point are not considered as fighters.
  const int last = unit_count;
  bool route_solved = false;
  for (int u = 1; u <= last; ++u) {
    if (!QualifiesForAirAttack(u)) continue;
    cur_unit = static_cast<int16_t>(u);
    AirbaseHopMap hops;
    // The map depends on the current unit's full fuel, so one map serves all fighters with the
    // same max_fuel.
    BuildAirbaseHopMap(hops);
    const int16_t fuel_type = F(u, UnitField::max_fuel);
    for (int g = 1; g <= last; ++g) {
      if (!QualifiesForAirAttack(g) || F(g, UnitField::max_fuel) != fuel_type) continue;
      const auto gu = static_cast<int16_t>(g);
      cur_unit = gu;
      int16_t airfield = 0;
      const int16_t to_airfield = NearestOwnAirfield(X(g), Y(g), airfield);
      int16_t base = kNotAtAirfield;
      // A distance below 2 means on the airfield or beside it, and both count as being based
      // there.
      if (to_airfield < 2 && airfield >= 1 && airfield <= airfields.Upper(1))
        base = HopAt(hops, airfields(airfield, AirfieldField::x), airfields(airfield, AirfieldField::y));
      bool destroyed = false;
      if (base == 1)
        destroyed = AttackFromFrontAirfield(gu);
      else
        RebaseTowardFront(gu, base, hops, route_solved);
      if (F(g, UnitField::moved) == 0) F(g, UnitField::moved) = kHeldInPhase;
      // Losing an enemy can change which airfields are at the front, so the group ends here. Its
      // remaining fighters still qualify and come up again as u moves on, with a new map.
      if (destroyed) break;
    }
  }
}

// Step 5: fighters carried by naval transports are shipped toward the port nearest the front.
void ShipCarriedFighters() {
  for (int i = 1; i <= unit_count; ++i) {
    if (F(i, UnitField::side) != current_side || F(i, UnitField::clss) != kFighter || UnitPosture(i) < 1 ||
        F(i, UnitField::status) != -1)
      continue;
    const int16_t t = F(i, UnitField::carrier);
    if (!IsGameUnit(t) || F(t, UnitField::clss) != kNavalTransport) continue;
    // The hop map needs the fighter as current unit, for its fuel; the transport takes its place
    // below for the sailing.
    cur_unit = static_cast<int16_t>(i);
    AirbaseHopMap hops;
    BuildAirbaseHopMap(hops);
    const int a = NearestNumberedAirfield(hops, X(i), Y(i));
    if (a == 0) continue;
    int16_t p = 0;
    FindNearestOwnObjective(ObjX(a), ObjY(a), kPortSearch, p);
    if (p < 1) continue;
    cur_unit = t;
    // On the port or next to it the voyage is over, and the hex is only shown.
    if (HexDistance(X(i), Y(i), ObjX(p), ObjY(p)) < 2) {
      ShowNoCodeYet(t, X(t), Y(t));
      if (!InstantMode()) ShowHexOnMaps(X(t), Y(t));
    } else {
      AiAirAttackMove(ObjX(p), ObjY(p));
      // The sea route is solved only if the shorter move left the transport unmoved.
      if (F(t, UnitField::moved) == 0) {
        int16_t px = ObjX(p), py = ObjY(p), found = 0;
        SolveNavalRoute(px, py, found);
        if (found > 0) AiMoveUnitTo(t, ObjX(p), ObjY(p));
      }
    }
    cur_unit = static_cast<int16_t>(i);
  }
}

}  // namespace

// Numbers the side's airfields outward from the enemy: 1 has an enemy within half the current
// unit's full fuel, and each later number is one full-fuel flight further back. Airfields that
// cannot be linked stay 0, as do all when cur_unit is no unit.
void BuildAirbaseHopMap(AirbaseHopMap& hops) {
  const int rows = std::max(0, ObjectiveRows());
  hops.assign(static_cast<size_t>(rows) + 1, 0);
  if (!IsGameUnit(cur_unit)) return;
  const int f = F(cur_unit, UnitField::max_fuel);
  // Halves go to the even number: full fuel 25 gives 12 and 27 gives 14.
  const auto h = static_cast<int16_t>(RoundHalfEven(f / 2.0));
  // Only the side's airfields take part: they are few, so each level compares few pairs.
  std::vector<int> own;
  for (int k = 1; k <= rows; ++k)
    if (OwnAirfield(k)) own.push_back(k);
  for (const int k : own) {
    int16_t distance = -1, unit = 0;
    FindNearestEnemyUnit(ObjX(k), ObjY(k), distance, h, unit);
    if (distance >= 0) hops[static_cast<size_t>(k)] = 1;
  }
  // With fuel 20, an airfield 18 hexes from a front one gets 2, and one 15 hexes beyond that but
  // 30 from the front gets 3. Only airfields still at 0 are numbered, so each keeps the lowest
  // number that reaches it.
  for (int16_t level = 1; level <= rows; ++level) {
    bool numbered = false;
    for (const int i : own) {
      if (hops[static_cast<size_t>(i)] != level) continue;
      for (const int j : own)
        if (hops[static_cast<size_t>(j)] == 0 && HexDistance(ObjX(i), ObjY(i), ObjX(j), ObjY(j)) <= f) {
          hops[static_cast<size_t>(j)] = static_cast<int16_t>(level + 1);
          numbered = true;
        }
    }
    // A level that adds nothing leaves the next one nothing to start from.
    if (!numbered) break;
  }
}

void AiAirAttackMove(int16_t x, int16_t y) {
  if (!IsGameUnit(cur_unit)) return;
  const int16_t saved_limit = stack_limit;
  // The limit is shared, so every way out from here on must put the saved value back.
  stack_limit = 10;
  const int16_t u = cur_unit;
  int best = HexDistance(X(u), Y(u), x, y);
  if (best == 1) {
    int sum = 0;
    int16_t sx = x, sy = y;
    SumStackStrengthInHex(sx, sy, sum);
    // Next to the goal, a unit whose strength would bring the hex above 10 stays and is marked as
    // moved: 6 joining 5 makes 11.
    if (F(u, UnitField::strength) + sum > 10) {
      F(u, UnitField::moved) = 1;
      stack_limit = saved_limit;
      return;
    }
  }
  // Must come before the search, which reads the range from maze and range_limit.
  ComputeMovementRange(command_state);
  const int r = range_limit;
  const int x0 = std::max(0, X(u) - r), x1 = std::min<int>(map_max_x, X(u) + r);
  const int y0 = std::max(0, Y(u) - r), y1 = std::min<int>(map_max_y, Y(u) + r);
  int cx = -1, cy = -1;
  // The first pass leaves out terrains 2, 11 and 12; the second tries only those, and runs only
  // when the first found no hex nearer the goal.
  for (int pass = 0; pass < 2 && cx < 0; ++pass) {
    for (int i = x0; i <= x1; ++i)
      for (int j = y0; j <= y1; ++j) {
        const int value = maze(i, j);
        if (value <= 0 || value > r) continue;
        const int terrain = TerrainAt(i, j);
        const bool river = terrain == 2 || terrain == 11 || terrain == 12;
        if (river != (pass == 1)) continue;
        const int d = HexDistance(i, j, x, y);
        // The best distance starts as the unit's own, so a hex that brings it no closer is not
        // chosen and the unit may stay where it is.
        if (d < best) best = d, cx = i, cy = j;
      }
  }
  if (cx >= 0) {
    const auto hx = static_cast<int16_t>(cx), hy = static_cast<int16_t>(cy);
    if (F(u, UnitField::move_mode) == kRailMode) {
      const int d = HexDistance(X(u), Y(u), hx, hy);
      // Moves of 2 to 12 hexes go by rail only in the transport phase, longer ones in any phase.
      // Other units are not moved by this function in that phase.
      if (d > 1 && (d > 12 || ai_phase == kTransportPhase)) RailMoveUnitToHex(u, hx, hy);
    } else if (ai_phase != kTransportPhase) {
      maze_kind = 0;
      ExecuteUnitMove(u, hx, hy);
    }
  }
  stack_limit = saved_limit;
}

void DirectAirUnitToTarget(int16_t x, int16_t y, int16_t unit_class) {
  int16_t distance = 100, unit = 0;
  FindNearestIdleUnitOfClass(x, y, distance, unit_class, unit);
  if (IsGameUnit(unit)) {
    // A unit found but already moved ends the call, and nothing is bought in its place.
    if (F(unit, UnitField::moved) != 0) return;
    cur_unit = unit;
    if (HexDistance(X(unit), Y(unit), x, y) < 25)
      AiMoveUnitTo(unit, x, y);
    else
      MoveUnitTowardTarget(unit, x, y);
    return;
  }
  // Reached only when no unit of the class was found. The class bought is air defence whatever
  // unit_class asked for.
  int16_t k = 0;
  FindNearestOwnObjective(x, y, kHomeCitySearch, k);
  if (k < 1) return;
  // The submode is 0 only for the purchase and is put back afterwards; ai_buy_class keeps its new
  // value.
  const uint8_t saved_submode = ai_submode;
  ai_buy_class = kAirDefence;
  ai_submode = 0;
  int16_t bx = ObjX(k), by = ObjY(k), result = 0;
  AiBuyAndPlaceUnit(bx, by, result);
  ai_submode = saved_submode;
}

void AiAirAttackPhase() {
  ai_phase = kAirAttackPhase;
  SetCaption("Air Attack Phase");
  // Step 2: the side's flak.
  for (int u = 1; u <= unit_count; ++u) {
    const int c = F(u, UnitField::clss);
    if ((c != kAntiAircraft && c != kAirDefence) || F(u, UnitField::side) != current_side ||
        F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < 0 || F(u, UnitField::fired) != 0)
      continue;
    cur_unit = static_cast<int16_t>(u);
    // Air defence units fire from where they stand; anti-aircraft units may first move toward a
    // target.
    if (c == kAirDefence) {
      AiFireAtVisibleEnemy();
      continue;
    }
    // The finder may leave the hex unset: such a hex is no destination, and a target that is dead or
    // not at war is no target.
    int16_t t = target_unit, tx = -1, ty = -1, m1 = 0, m2 = 0, m3 = 0, status = 0;
    FindAttackTargetStub(t, tx, ty, m1, m2, m3, status);
    // The target is written back to the shared word, so it carries over to the next unit and may
    // be an old one; hence the tests that follow.
    target_unit = t;
    const bool live_enemy = IsGameUnit(t) && F(t, UnitField::strength) > 0 &&
                            AtWar(F(t, UnitField::nation), current_nation) == 1 &&
                            F(t, UnitField::surface_or_air) == 1;
    if (live_enemy && OnMap(tx, ty) && !(X(u) == tx && Y(u) == ty)) AiMoveUnitTo(static_cast<int16_t>(u), tx, ty);
    // Set again because moving a unit can change the current one.
    cur_unit = static_cast<int16_t>(u);
    if (F(u, UnitField::fired) == 0) AiFireAtVisibleEnemy();
  }
  FlyFighterGroups();
  // Frees the fighters that were only held, so that later steps can use them; those marked 1 stay
  // as moved.
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::side) == current_side && F(u, UnitField::moved) == kHeldInPhase) F(u, UnitField::moved) = 0;
  ShipCarriedFighters();
  SetCaption("-");
  ai_phase = 0;
}
