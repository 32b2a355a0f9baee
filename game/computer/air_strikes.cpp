/*
 * Works out how the computer's aircraft strike, cover each other and pick hexes to fly to. A
 * strike hex is first tested for an interceptor, and an escort found by FindEscortFighter cancels
 * that threat. Cover flights choose a hex through AiSearchNeighboursForTarget, which falls back on
 * AiFindSaferNeighbour, and then move there with AiMoveUnitTo. Much of the state is global:
 * cur_unit is the aircraft being handled, dialog_answer carries the range verdict, target_unit the
 * last target found, and ai_phase is changed for a while and put back.
 */
#include "game/computer/air_strikes.h"

#include <algorithm>

#include "game/computer/ai_phase.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/test_fire.h"
#include "game/computer/turn_resets.h"
#include "game/computer/unit_tasks.h"
#include "game/data/move_modes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10, kAirCarrier = 14, kAirDefence = 6;
constexpr int kAirMode = MoveMode::air;
// An escort reserved for a striker holds this base plus the striker's unit number in its moved
// field: 1037 for striker 37.
constexpr int kEscortMarkBase = 1000;
constexpr int kFreeStepPhase = 13;

int Field(int u, int f) { return unit_table(u, f); }
int UnitX(int u) { return Field(u, UnitField::mapx); }
int UnitY(int u) { return Field(u, UnitField::mapy); }
int DistanceToUnit(int u, int x, int y) { return HexDistance(UnitX(u), UnitY(u), x, y); }
bool Alive(int u) { return Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0; }

// A nation outside the table has posture 0 and so fails the tests for a posture above 0.
int Posture(int nation) {
  return nation >= 0 && nation <= NationRecord.ai_posture.Upper() ? NationRecord.ai_posture(nation) : 0;
}

int16_t Strike(int x, int y, int u) {
  return CanAirUnitStrikeHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
}

int16_t Fire(int x, int y, int u, int filter) {
  return EnemyFireAgainstUnitAt(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u),
                                static_cast<int16_t>(filter));
}

int Airfield(int x, int y) {
  int16_t airfield = 0;
  return NearestOwnAirfield(static_cast<int16_t>(x), static_cast<int16_t>(y), airfield);
}

int AirHead(int x, int y) { return StackHead(air_stack, x, y); }

// The fighter that wins in the air chain of (x, y): an allied fighter other than cur_unit that can
// strike the tested hex; `last` keeps the one nearest the end of the chain, else the first is taken.
int EscortInAirChain(int x, int y, bool last) {
  // The callback returns true to stop the walk. With `last` set it keeps returning false, so each
  // later match overwrites the one before.
  int found = 0;
  AnyUnitInChain(AirHead(x, y), [&](int v) {
    if (Allied(Field(v, UnitField::nation), current_nation) != 1 || Field(v, UnitField::clss) != kFighter ||
        v == cur_unit || Strike(x, y, v) <= 0)
      return false;
    found = v;
    return !last;
  });
  return found;
}

// Gives 0 while the tally table has no dimensions yet or ends before the class.
int Tally(const VbTable<int32_t>& tally, int clss) {
  return tally.Dimensions() == 1 && clss <= tally.Upper() ? tally(clss) : 0;
}

}  // namespace

// Reports in `threat` the test-fire result of the first interceptor that comes out ahead of the
// striker, and in `escort` a fighter that can cover it. Finding an escort sets the threat back to
// 0, so a positive threat means the strike would go in uncovered.
void CallAirStrikeOnHex(int16_t u, int16_t x, int16_t y, int16_t& threat, int16_t& escort) {
  threat = 0;
  escort = 0;
  if (!IsGameUnit(u)) return;
  // The interceptor's way home: to the nearest enemy airfield objective. With none, there is no way home
  // to add, rather than a way to whatever hex the unused row 0 of the objectives holds.
  int16_t home = 0;
  FindNearestEnemyObjective(x, y, 12, home);
  const int way_home =
      home > 0 ? HexDistance(x, y, objectives(home, ObjectiveField::x), objectives(home, ObjectiveField::y)) : 0;
  const int nation = Field(u, UnitField::nation);
  for (int i = 1; i <= unit_count; ++i) {
    const int clss = Field(i, UnitField::clss);
    if ((clss != kFighter && clss != kTacticalBomber) || Field(i, UnitField::strength) <= 0 ||
        AtWar(Field(i, UnitField::nation), nation) != 1 || Field(i, UnitField::status) < 0 || Field(i, UnitField::ammo) <= 0)
      continue;
    // The flight out costs at least the interceptor's move rate. With distance 6, move rate 10 and
    // 8 hexes home the reach is 10 + 8 = 18, and the fuel must be 19 or more.
    const int reach = std::max(DistanceToUnit(i, x, y), static_cast<int>(Field(i, UnitField::move_rate))) + way_home;
    if (Field(i, UnitField::fuel) <= reach) continue;
    // These words go in as unit numbers and come back as the results of the test fire, so copies
    // are passed to keep i and u intact.
    int16_t firer_word = static_cast<int16_t>(i), target_word = u;
    TestFire(firer_word, target_word);
    if (target_word > firer_word) {
      threat = static_cast<int16_t>(threat + target_word);
      break;
    }
  }
  // Without a threat no escort is looked for, and `escort` stays 0.
  if (threat <= 0) return;
  FindEscortFighter(x, y, u, escort);
  if (escort > 0) {
    threat = 0;
    return;
  }
  const int side = Field(u, UnitField::side);
  // A last search over the striker's own side, for fighters that have not moved, have strength 10
  // or more and belong to a nation with a posture above 0. The first match in table order is
  // taken, not the nearest.
  for (int f = 1; f <= unit_count; ++f) {
    if (Field(f, UnitField::clss) != kFighter || Field(f, UnitField::side) != side || Field(f, UnitField::strength) < 10 ||
        Field(f, UnitField::status) < 0 || Posture(Field(f, UnitField::nation)) <= 0 || Field(f, UnitField::moved) != 0)
      continue;
    if (DistanceToUnit(f, x, y) <= Field(f, UnitField::fuel) && Strike(x, y, f) > 0) {
      escort = static_cast<int16_t>(f);
      threat = 0;
      return;
    }
  }
}

// Tries the sources in a fixed order and returns at the first hit: the air chain on the strike
// hex, the chains around it, the striker's carrier, a fighter reserved for this striker, then
// other fighters of the side. With no hit `escort` is 0.
void FindEscortFighter(int16_t x, int16_t y, int16_t& striker, int16_t& escort) {
  escort = 0;
  if (OnMap(x, y)) {
    escort = static_cast<int16_t>(EscortInAirChain(x, y, false));
    if (escort > 0) return;
  }
  // The neighbours from north round to north-west; a hex beyond the map's edge is moved onto it (a strike
  // on row 0 tests the strike hex itself first) and the walk goes on from there.
  int16_t hx = x, hy = static_cast<int16_t>(y - 1);
  for (int16_t direction = 1; direction <= 6; ++direction) {
    hx = static_cast<int16_t>(std::clamp<int>(hx, 0, map_max_x));
    hy = static_cast<int16_t>(std::clamp<int>(hy, 0, map_max_y));
    escort = static_cast<int16_t>(EscortInAirChain(hx, hy, true));
    if (escort > 0) return;
    // Steps on from the hex just tested, not from the strike hex, so six steps walk the ring
    // around it.
    StepToNeighbourHex(hx, hy, direction);
  }
  if (!IsGameUnit(striker)) return;
  const int carrier = Field(striker, UnitField::cmdr);
  if (IsGameUnit(carrier) && Field(carrier, UnitField::clss) == kAirCarrier) {
    for (int g = 1; g <= unit_count; ++g) {
      if (Field(g, UnitField::cmdr) != carrier || Field(g, UnitField::clss) != kFighter ||
          Field(g, UnitField::side) != current_side || Posture(Field(g, UnitField::nation)) <= 0 ||
          Field(g, UnitField::moved) != 0 || !Alive(g))
        continue;
      // The verdict comes back in the global dialog_answer, which must be read before another call
      // changes it.
      CheckStrikeRangeAndReturn(static_cast<int16_t>(g), x, y);
      if (dialog_answer == 1) {
        escort = static_cast<int16_t>(g);
        return;
      }
    }
  }
  for (int i = 1; i <= unit_count; ++i)
    if (Field(i, UnitField::moved) == striker + kEscortMarkBase && Strike(x, y, i) > 0 &&
        Field(i, UnitField::clss) == kFighter && Alive(i)) {
      escort = static_cast<int16_t>(i);
      return;
    }
  for (int n = 1; n <= unit_count; ++n) {
    const int moved = Field(n, UnitField::moved);
    if (Field(n, UnitField::clss) != kFighter || Field(n, UnitField::side) != current_side ||
        Field(n, UnitField::strength) < 10 || (moved != 0 && moved != 3) || Field(n, UnitField::ammo) <= 0)
      continue;
    // Without the naval air rules a fighter's reach is its move rate; with them it is its
    // remaining fuel.
    const int reach = Naval_Air_Rules == 0 ? Field(n, UnitField::move_rate) : Field(n, UnitField::fuel);
    // One hex of slack is allowed: a strike 12 hexes away needs a reach of 11.
    if (reach < DistanceToUnit(n, x, y) - 1 || Strike(x, y, n) != 1) continue;
    // This search can change the unit table: in scenario type 0 a chosen fighter marked 3 is made
    // unmoved again.
    if (scenario_type == 0 && moved == 3) unit_table(n, UnitField::moved) = 0;
    escort = static_cast<int16_t>(n);
    return;
  }
}

// Example: fuel 20, distance 6 and move rate 16 give an outward cost of max(6, 8) = 8, so the
// answer is 1 as long as the carrier lies within 12 hexes of the target.
void CheckStrikeRangeAndReturn(int16_t a, int16_t x, int16_t y) {
  dialog_answer = 0;
  if (!IsGameUnit(a)) return;
  const int out = std::max(DistanceToUnit(a, x, y), Field(a, UnitField::move_rate) / 2);
  const int carrier = Field(a, UnitField::cmdr);
  const int home_x = carrier >= 0 && carrier <= unit_table.Upper(1) ? UnitX(carrier) : 0;
  const int home_y = carrier >= 0 && carrier <= unit_table.Upper(1) ? UnitY(carrier) : 0;
  const int back = HexDistance(x, y, home_x, home_y);
  dialog_answer = Field(a, UnitField::fuel) - out >= back ? 1 : 0;
}

// `ad` and `fighter` are written when something is found or when the search is pointless, and
// otherwise keep the caller's values, so the caller should set them beforehand.
void AiSendFighterCover(int16_t x, int16_t y, int16_t& ad, int16_t& fighter) {
  if (Tally(ai_class_tally_a, kFighter) == 0 && Tally(ai_class_tally_a, kTacticalBomber) == 0 &&
      Tally(ai_class_tally_a, kLevelBomber) == 0) {
    // With all three air tallies at 0 both outputs become 1 without a search; here 1 is not the
    // number of a unit that was found.
    ad = 1;
    fighter = 1;
    return;
  }
  if (IsGameUnit(cur_unit) && Field(cur_unit, UnitField::surface_or_air) == 0) {
    int16_t count = 0;
    FindFriendlyUnitOfClassNear(x, y, 1, kAirDefence, count, ad);
  }
  const bool buys_fighters = current_nation >= 0 && current_nation <= purchase_weights.Upper(1) &&
                             kFighter <= purchase_weights.Upper(2) && purchase_weights(current_nation, kFighter) != 0;
  if (!buys_fighters) {
    // A nation without fighters on its purchase list gets the same filler value, but `ad` keeps
    // what the search above gave it.
    fighter = 1;
    return;
  }
  for (int i = 1; i <= unit_count; ++i) {
    if (Field(i, UnitField::clss) != kFighter || Field(i, UnitField::moved) != 0 || Field(i, UnitField::side) != current_side ||
        Field(i, UnitField::strength) < 10 || Field(i, UnitField::status) < 0 || Strike(x, y, i) != 1)
      continue;
    fighter = static_cast<int16_t>(i);
    // cur_unit points at the fighter during its move and is then put back, so the caller goes on
    // with its own unit.
    const int16_t saved = cur_unit;
    cur_unit = static_cast<int16_t>(i);
    AiMoveUnitTo(static_cast<int16_t>(i), x, y);
    cur_unit = saved;
    return;
  }
}

void AiFlyFighterCover(int16_t, int16_t) {
  // A cleared field names no solver: a move after it builds its own rather than follow empty cells.
  StartRouteField(MazeKind::none);
  const int fighter = cur_unit;
  if (!IsGameUnit(fighter) || Field(fighter, UnitField::clss) != kFighter) return;
  for (int b = 1; b <= unit_count; ++b) {
    // A destroyed bomber keeps its class and its last hex: it needs no cover.
    if (Field(b, UnitField::clss) != kTacticalBomber || Field(b, UnitField::strength) <= 0) continue;
    int16_t count = 0, covering = 0;
    FindFriendlyUnitOfClassNear(static_cast<int16_t>(UnitX(b)), static_cast<int16_t>(UnitY(b)), 1, kFighter, count,
                                covering);
    // A bomber with a friendly fighter already near it is passed over, which spreads the cover
    // across the bombers.
    if (covering > 0) continue;
    if (Strike(UnitX(b), UnitY(b), fighter) != 1) continue;
    int16_t x = static_cast<int16_t>(UnitX(b)), y = static_cast<int16_t>(UnitY(b));
    // Replaces the bomber's hex in x and y with the hex the fighter should fly to.
    AiSearchNeighboursForTarget(x, y, 0);
    AiMoveUnitTo(static_cast<int16_t>(fighter), x, y);
    // The first flight that marks the fighter as moved ends the search; if the move had no effect,
    // the next bomber is tried.
    if (Field(fighter, UnitField::moved) > 0) break;
  }
}

// Rewrites (x, y) to the neighbour with the best target near it, or failing that to a safer
// neighbour. When neither is found the hex stays as it was.
void AiSearchNeighboursForTarget(int16_t& x, int16_t& y, int16_t) {
  bool have_hex = false;
  int16_t best_x = 0, best_y = 0;
  int best_measure = 32767;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny)) continue;
    int16_t target = 0, tx = 0, ty = 0, measure = 0, centre_x = nx, centre_y = ny;
    FindTargetNearHexStub(target, tx, ty, measure, centre_x, centre_y);
    // The lowest measure wins, and on a tie the later direction. target_unit is overwritten at
    // each improvement, so it ends up on the target that belongs to the chosen hex.
    if (target > 0 && measure <= best_measure) {
      target_unit = target;
      best_measure = measure;
      best_x = nx;
      best_y = ny;
      have_hex = true;
    }
  }
  // Only a hex the search found is a destination, and only for a target that is still an enemy in
  // play: a target left over from an earlier step, dead or now at peace, sends no fighter anywhere.
  const int t = target_unit;
  const bool live_target = IsGameUnit(t) && Alive(t) && AtWar(Field(t, UnitField::nation), current_nation) == 1;
  if (have_hex && live_target) {
    x = best_x;
    y = best_y;
    return;
  }
  int16_t bx = x, by = y, fire = 0;
  AiFindSaferNeighbour(x, y, bx, by, fire);
  // bx is -1 when no safer neighbour was found.
  if (bx >= 0) {
    x = bx;
    y = by;
  }
}

namespace {

// The fallback of AiFindSaferNeighbour: passes over the neighbours of (x0, y0) inside the map's
// rim (columns and rows from 1); true when one was taken into (bx, by).
bool FreeNeighbour(int u, int16_t x0, int16_t y0, int16_t& bx, int16_t& by) {
  // The third pass takes nothing, so two are walked.
  for (int pass = 1; pass <= 2; ++pass) {
    for (int16_t direction = 1; direction <= 6; ++direction) {
      int16_t nx = x0, ny = y0;
      StepToNeighbourHex(nx, ny, direction);
      if (nx < 1 || ny < 1 || nx > map_max_x || ny > map_max_y) continue;
      // In the free-step phase the strike test is waived, so a hex the aircraft could not strike
      // can be taken as well.
      if (Strike(nx, ny, u) != 1 && ai_phase != kFreeStepPhase) continue;
      // The first pass asks for a hex with no aircraft on it and no enemy fire that also meets
      // FindHexByCondition. The second drops these demands and takes the first neighbour that
      // passed the tests above.
      if (pass == 1) {
        if (AirHead(nx, ny) != 0 || Fire(nx, ny, u, -1) != 0) continue;
        int16_t cx = nx, cy = ny, value = 0, found = 0;
        FindHexByCondition(cx, cy, 1, 1, value, found);
        if (found != 1) continue;
      }
      bx = nx;
      by = ny;
      return true;
    }
  }
  return false;
}

}  // namespace

// Tries stages in order: the unit's own hex if it adjoins the target and is fit to land on, then
// the neighbour with the least air defence fire, then FreeNeighbour. The result goes into (bx,
// by), with -1 for none; x and y are not changed.
void AiFindSaferNeighbour(int16_t& x, int16_t& y, int16_t& bx, int16_t& by, int16_t& fire) {
  const int16_t saved_phase = ai_phase;
  bx = -1;
  by = -1;
  // Done before the unit check, so the global is reset even when cur_unit is not valid.
  cur_layer_air = -1;
  const int u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int16_t x0 = x, y0 = y;
  const int own_x = UnitX(u), own_y = UnitY(u);
  // The requested hex becomes the first candidate when it draws no more fire than the hex the unit
  // stands on now.
  if (Fire(x0, y0, u, -1) <= Fire(own_x, own_y, u, -1)) {
    bx = x0;
    by = y0;
  }
  // Landing neighbours: only the unit's own hex, when it is one of them, is taken; the others are passed
  // over, so only that hex is weighed. Neighbours beyond the map's edge are passed over too.
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x0, ny = y0;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny) || nx != own_x || ny != own_y) continue;
    if (Strike(nx, ny, u) != 1) continue;
    int base = Airfield(nx, ny);
    const int clss = Field(u, UnitField::clss);
    // A fighter or tactical bomber with no own airfield within one hex may use a carrier instead,
    // so the carrier's distance replaces the airfield's in the test below.
    if (base > 1 && (clss == kFighter || clss == kTacticalBomber)) {
      int16_t carrier = 0;
      base = NearestCarrierWithRoom(0, nx, ny, carrier);
    }
    if (base >= 2 || Fire(nx, ny, u, -1) != 0) continue;
    bx = nx;
    by = ny;
    fire = 0;
    ai_phase = saved_phase;
    return;
  }
  // The fire on the requested hex is the mark to beat. With 5 there and neighbours at 7, 5 and 3,
  // the one at 3 is taken.
  int best = Fire(x0, y0, u, kAirDefence);
  int f = best;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x0, ny = y0;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny)) continue;
    f = Fire(nx, ny, u, kAirDefence);
    // A neighbour free of air defence fire and within one hex of an own airfield is taken at once,
    // without weighing the rest.
    if (f == 0 && Airfield(nx, ny) <= 1) {
      bx = nx;
      by = ny;
      fire = static_cast<int16_t>(f);
      return;
    }
    if (f < best) {
      bx = nx;
      by = ny;
      best = f;
    } else if (f == best && bx >= 0 && AirHead(bx, by) != 0 && AirHead(nx, ny) == 0) {
      bx = nx;
      by = ny;
    }
  }
  if (bx >= 0) {
    fire = static_cast<int16_t>(f);
    return;
  }
  fire = Fire(x0, y0, u, -1);
  // Phase 0 makes FreeNeighbour apply its strike test. If that yields nothing and the caller was
  // in the free-step phase, a second call runs with the test waived, and the caller's phase is
  // restored after both.
  ai_phase = 0;
  bool taken = FreeNeighbour(u, x0, y0, bx, by);
  if (!taken && saved_phase == kFreeStepPhase && ai_phase == 0) {
    ai_phase = kFreeStepPhase;
    FreeNeighbour(u, x0, y0, bx, by);
  }
  ai_phase = saved_phase;
}

// With no such aircraft `distance` is map_max_x + map_max_y and `unit` keeps its old value, so the
// caller has to set it first. On equal distances the later row of the unit table wins.
void FindNearestEnemyAirUnit(int16_t x, int16_t y, int16_t& distance, int16_t& unit) {
  int limit = map_max_x + map_max_y;
  for (int i = 1; i <= unit_count; ++i) {
    if (AtWar(Field(i, UnitField::nation), current_nation) != 1 || Field(i, UnitField::move_mode) != kAirMode ||
        !Alive(i))
      continue;
    const int d = DistanceToUnit(i, x, y);
    if (d <= limit) {
      limit = d;
      unit = static_cast<int16_t>(i);
    }
  }
  distance = static_cast<int16_t>(limit);
}

// Moves the aircraft and then runs `attack`, keeping the mark left by the move from standing in
// the attack's way.
void AiFlyToAttack(int16_t aircraft, int16_t x, int16_t y, const std::function<void()>& attack) {
  constexpr int16_t kMovedNotFiring = 9;
  if (!IsGameUnit(aircraft)) return;
  const int16_t fired_before = unit_table(aircraft, UnitField::fired);
  const int16_t ammo_before = unit_table(aircraft, UnitField::ammo);
  AiMoveUnitTo(aircraft, x, y);
  // The mark is lifted when this move alone set it: the aircraft had not fired before, its
  // ammunition is unchanged and it survived the flight.
  const bool lifted = fired_before == 0 && unit_table(aircraft, UnitField::fired) == kMovedNotFiring &&
                      unit_table(aircraft, UnitField::ammo) == ammo_before &&
                      unit_table(aircraft, UnitField::strength) > 0;
  if (lifted) unit_table(aircraft, UnitField::fired) = 0;
  attack();
  // If the attack left the field at 0, the moved mark goes back on; a value written by the attack
  // itself is kept.
  if (lifted && unit_table(aircraft, UnitField::fired) == 0) unit_table(aircraft, UnitField::fired) = kMovedNotFiring;
}
