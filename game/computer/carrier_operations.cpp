/*
 * Links aircraft to carriers through the cmdr field, then strikes, moves carriers and lands
 * aircraft by following that link. AiRunCarrierOperations therefore forms the groups first,
 * strikes before and after the carriers move, and recovers aircraft last. The steps share their
 * state through unit_table and through globals such as cur_unit, target_unit and dialog_answer,
 * which helpers read or overwrite, so cur_unit is set again before many calls. The moved and fired
 * fields decide which aircraft may still act, and this is what lets the strike pass run three
 * times in one step.
 */
#include "game/computer/carrier_operations.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/air_strikes.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_posture.h"
#include "game/computer/unit_searches.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/fire/fire_resolution.h"
#include "game/fire/shot_assessment.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"
#include "game/movement/sea_routes.h"

namespace {

constexpr int kFighter = 8, kTacticalBomber = 9, kSubmarine = 11, kLightNaval = 12, kHeavyNaval = 13;
constexpr int kAirCarrier = 14;
constexpr int kTargetTypeWord = 9, kAirTarget = 2, kNavalTarget = 3;
constexpr int kPortTerrain = 14;
// kHeldOnDeck is written into the moved field. Any nonzero value there keeps an aircraft out of
// the strikes, and this particular one lets the end of the pass tell held aircraft from those that
// really moved.
constexpr int16_t kCarrierPhase = 10, kHeldOnDeck = 77;

// Returns a reference, so assigning to F(...) writes unit_table at once. X and Y return copies,
// which stay valid as old positions after the unit has been moved.
int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t X(int u) { return unit_table(u, UnitField::mapx); }
int16_t Y(int u) { return unit_table(u, UnitField::mapy); }
bool On(int u, int x, int y) { return X(u) == x && Y(u) == y; }
bool IsAircraft(int u) { return UnitEquipmentWord(u, kTargetTypeWord) == kAirTarget; }
bool EnemyOfCurrentNation(int u) { return AtWar(F(u, UnitField::nation), current_nation) == 1; }
// A unit still afloat or flying where the map shows it: sunk ships and carried units are no target.
bool LiveOnMap(int u) { return F(u, UnitField::strength) > 0 && F(u, UnitField::status) >= 0 && OnMap(X(u), Y(u)); }
// Full strength is enough for a small unit, 10 points for a larger one: 8 of 8 passes, 10 of 15
// passes, 9 of 15 fails.
bool StrongEnough(int u) {
  return F(u, UnitField::strength) >= F(u, UnitField::full_strength) || F(u, UnitField::strength) >= 10;
}

void SetCaption(const char* caption, bool repaint) {
  if (!Form1.Loaded()) return;
  Form1->Label3->SetCaption(caption);
  if (repaint) Form1->Label3->Refresh();
}

// A carrier of the step: of the side, afloat, in good order and played by the computer.
bool StepCarrier(int c) {
  return F(c, UnitField::clss) == kAirCarrier && F(c, UnitField::side) == current_side &&
         F(c, UnitField::strength) > 0 && F(c, UnitField::status) >= 0 && UnitPosture(c) > 0;
}
// Membership is the cmdr link alone; side, strength and status are left for the caller to test.
// The a != c test matters because FormAirGroups makes a carrier its own commander.
bool InGroupOf(int a, int c) { return a != c && F(a, UnitField::cmdr) == c && IsAircraft(a); }
// The ceiling counts strength points, not aircraft: a bomb_load of 20 gives 30 points, or three
// aircraft of strength 10.
int GroupCeiling(int c) { return F(c, UnitField::bomb_load) + 10; }

// The weighing of a strike: the fire `firer` deals `target` from where it stands against the fire the
// target returns. Worked out afresh for every pair, with no window.
void WeighStrike(int16_t firer, int16_t target, int& dealt, int& drawn) {
  dealt = ShotAssessmentScore(firer, target, FireMode::assess_other);
  drawn = ShotAssessmentScore(target, firer, FireMode::assess_other);
}

// The verdict comes back in the global dialog_answer, so it has to be read directly after the
// call. The check is made from where the aircraft stands in unit_table at that moment.
bool CanStrikeAndReturn(int16_t aircraft, int16_t x, int16_t y) {
  CheckStrikeRangeAndReturn(aircraft, x, y);
  return dialog_answer == 1;
}

// Rebuilds the groups in three stages: total each carrier's group, dissolve groups above the
// ceiling, then recruit free aircraft. The carrier's times_targeted field serves as the running
// strength total throughout, so the first loop has to fill it before the other two read it.
void FormAirGroups() {
  for (int c = 1; c <= unit_count; ++c) {
    if (!StepCarrier(c)) continue;
    int sum = 0;
    for (int a = 1; a <= unit_count; ++a)
      if (InGroupOf(a, c) && F(a, UnitField::strength) > 0) sum += F(a, UnitField::strength);
    F(c, UnitField::times_targeted) = static_cast<int16_t>(std::min(sum, 32767));
  }
  // A group above the ceiling is released whole, not trimmed. The carrier's total is left as it
  // was, still above the ceiling, so this carrier recruits nobody in this call while its former
  // aircraft are free to join others.
  for (int c = 1; c <= unit_count; ++c) {
    if (!StepCarrier(c) || F(c, UnitField::times_targeted) <= GroupCeiling(c)) continue;
    for (int a = 1; a <= unit_count; ++a)
      if (InGroupOf(a, c)) F(a, UnitField::cmdr) = 0;
  }
  // Fighters are handed out until no carrier can take another, and only then bombers, so bombers
  // get the room the fighters leave.
  for (const int k : {kFighter, kTacticalBomber}) {
    bool recruited = true;
    // Each pass gives a carrier at most one aircraft, which spreads them over the carriers instead
    // of filling the first one. The loop ends because every recruit stops being free and a pass
    // without a recruit is the last.
    while (recruited) {
      recruited = false;
      for (int c = 1; c <= unit_count; ++c) {
        if (!StepCarrier(c) || F(c, UnitField::times_targeted) >= GroupCeiling(c)) continue;
        F(c, UnitField::cmdr) = static_cast<int16_t>(c);
        // There is no break in the search, so the highest-numbered aircraft that fits is taken.
        // Its distance must be strictly below its fuel: with fuel 12 it may join from 11 hexes
        // away, not from 12.
        int joiner = 0;
        for (int a = 1; a <= unit_count; ++a)
          if (F(a, UnitField::clss) == k && F(a, UnitField::side) == current_side && UnitPosture(a) > 0 &&
              F(a, UnitField::status) >= 0 && F(a, UnitField::strength) > 0 && F(a, UnitField::cmdr) == 0 &&
              HexDistance(X(a), Y(a), X(c), Y(c)) < F(a, UnitField::fuel))
            joiner = a;
        if (joiner == 0) continue;
        // Only the total before joining was held against the ceiling, so the new one may pass it:
        // ceiling 30, total 25 and a joiner of strength 10 give 35, and recruiting for this
        // carrier stops there.
        F(joiner, UnitField::cmdr) = static_cast<int16_t>(c);
        F(c, UnitField::times_targeted) =
            static_cast<int16_t>(std::min(32767, F(c, UnitField::times_targeted) + F(joiner, UnitField::strength)));
        recruited = true;
      }
    }
  }
}

// Step 10.6: a carrier that needs a port (mode 1) or naval supply (mode 2) sails for it.
void SailForBase(int16_t c, int16_t mode) {
  if (F(c, UnitField::fuel) <= 0) return;
  cur_unit = c;
  int16_t x = -1, y = -1, objective = 0;
  FindNearestFriendlyBase(x, y, objective, mode);
  // A port is accepted only as a valid objective number. Naval supply may also be a bare hex:
  // without a valid objective, the x and y set by the finder are used, and the map test below
  // rejects them if they are still -1.
  if (mode == 1) {
    if (objective < 1 || objective > objectives.Upper(1)) return;
    x = objectives(objective, ObjectiveField::x);
    y = objectives(objective, ObjectiveField::y);
  } else if (objective >= 1 && objective <= objectives.Upper(1)) {
    x = objectives(objective, ObjectiveField::x);
    y = objectives(objective, ObjectiveField::y);
  }
  if (!OnMap(x, y)) return;
  cur_unit = c;
  // The solver gets copies, so x and y still hold the destination for the move that follows.
  int16_t rx = x, ry = y, found = 0;
  SolveNavalRoute(rx, ry, found);
  cur_unit = c;
  if (found > 0)
    AiMoveUnitTo(c, x, y);
  else
    RetreatUnitToSafety();
}

// Step 10.7: the nearest enemy warship afloat on the carrier's waters; the carrier closes in when it
// lies beyond half the group's lowest fuel.
void HuntNearestWarship(int16_t c, int min_fuel) {
  int best = 1000;
  target_unit = 0;
  for (int t = 1; t <= unit_count; ++t) {
    if (!EnemyOfCurrentNation(t) || UnitEquipmentWord(t, kTargetTypeWord) != kNavalTarget || !LiveOnMap(t)) continue;
    // The shared-water test is tried in both directions, and one positive answer is enough.
    if (ShareSeaRegion(X(t), Y(t), X(c), Y(c)) != 1 && ShareSeaRegion(X(c), Y(c), X(t), Y(t)) != 1) continue;
    const int d = HexDistance(X(t), Y(t), X(c), Y(c));
    if (d < best) best = d, target_unit = static_cast<int16_t>(t);
  }
  // Halving with 2.0 keeps the fraction: with a lowest fuel of 25 the limit is 12.5, so the
  // carrier stays put for a warship 12 hexes away and closes in at 13.
  if (target_unit <= 0 || best <= min_fuel / 2.0) return;
  const int16_t tx = X(target_unit), ty = Y(target_unit);
  cur_unit = c;
  int16_t rx = tx, ry = ty, found = 0;
  SolveNavalRoute(rx, ry, found);
  cur_unit = c;
  if (found > 0) AiMoveUnitTo(c, tx, ty);
}

// Decides one carrier's move in a fixed order: call aircraft home, wait for those still away, go
// to a base, and hunt only when nothing else is pending. needs_base holds the mode handed to
// SailForBase: 0 none, 1 port, 2 naval supply.
void MoveCarrier(int16_t c) {
  int needs_base = F(c, UnitField::strength) < F(c, UnitField::full_strength) ? 1 : 0;
  int group = 0, at_home = 0, min_fuel = 255;
  for (int a = 1; a <= unit_count; ++a) {
    if (!InGroupOf(a, c) || F(a, UnitField::strength) <= 0 || F(a, UnitField::side) != current_side) continue;
    ++group;
    // One worn aircraft is enough to send the carrier to port. The recall comes before the
    // position test below, so an aircraft that gets back at once already counts as at home.
    if (F(a, UnitField::strength) < F(a, UnitField::full_strength) && F(a, UnitField::strength) < 10) {
      needs_base = 1;
      if (F(a, UnitField::status) >= 0 && F(a, UnitField::moved) == 0) {
        cur_unit = static_cast<int16_t>(a);
        AiMoveUnitTo(static_cast<int16_t>(a), X(c), Y(c));
      }
    }
    if (On(a, X(c), Y(c))) {
      ++at_home;
      min_fuel = std::min<int>(min_fuel, F(a, UnitField::fuel));
    }
  }
  // A carrier without aircraft also goes for a port. Its group and at_home are both 0, so neither
  // test for missing aircraft holds it back and it sails at once.
  if (group == 0 || F(c, UnitField::strength) < F(c, UnitField::full_strength)) needs_base = 1;
  if (needs_base == 0 && Supply_Rules == 3 && F(c, UnitField::supply) < 0) needs_base = 2;
  // Before sailing for a base the whole group is recalled, not just the worn aircraft. With 2 of 3
  // at home the third is ordered back; if it arrives the count is 3 of 3 and the carrier may
  // leave.
  if (needs_base > 0 && at_home < group) {
    group = at_home = 0;
    for (int a = 1; a <= unit_count; ++a) {
      if (!InGroupOf(a, c) || F(a, UnitField::side) != current_side || F(a, UnitField::status) < 0) continue;
      ++group;
      if (!On(a, X(c), Y(c)) && F(a, UnitField::moved) == 0) {
        cur_unit = static_cast<int16_t>(a);
        AiMoveUnitTo(static_cast<int16_t>(a), X(c), Y(c));
      }
      if (On(a, X(c), Y(c))) ++at_home;
    }
  }
  // Aircraft still away take precedence over the base: the carrier seeks a hex they can reach, and
  // sails only once the group is complete.
  if (at_home < group) {
    AiPositionCarrierForRecovery(c);
    return;
  }
  if (needs_base > 0) {
    SailForBase(c, static_cast<int16_t>(needs_base));
    return;
  }
  // Reached only with a group that is not empty and entirely on the carrier's hex, so min_fuel is
  // the lowest fuel of the whole group and not just its starting value.
  HuntNearestWarship(c, min_fuel);
}

// Sends unmoved aircraft back to their carrier and lands those on its hex, all bombers before the
// first fighter, so bombers are first to the deck. Under-strength aircraft already on the hex are
// resupplied first if the carrier lies in port.
void RecoverAircraft() {
  for (const int k : {kTacticalBomber, kFighter}) {
    for (int u = 1; u <= unit_count; ++u) {
      if (F(u, UnitField::clss) != k || F(u, UnitField::status) < 0 || F(u, UnitField::strength) <= 0 ||
          UnitPosture(u) <= 0 || F(u, UnitField::side) != current_side || F(u, UnitField::moved) != 0)
        continue;
      const int c = F(u, UnitField::cmdr);
      if (!IsGameUnit(c) || c == u || F(c, UnitField::clss) != kAirCarrier || F(c, UnitField::side) != current_side ||
          F(c, UnitField::status) < 0 || F(c, UnitField::strength) <= 0)
        continue;
      cur_unit = static_cast<int16_t>(u);
      if (HexDistance(X(u), Y(u), X(c), Y(c)) <= F(u, UnitField::fuel)) {
        if (!On(u, X(c), Y(c))) {
          AiMoveUnitTo(static_cast<int16_t>(u), X(c), Y(c));
        } else if (OnMap(X(c), Y(c)) && terrain_map(X(c), Y(c), 0) == kPortTerrain &&
                   F(u, UnitField::strength) < F(u, UnitField::full_strength)) {
          AiResupplyUnit();
        }
      }
      // moved is read again after the flight or resupply above: an aircraft is landed only if it
      // is on the carrier's hex and that order left moved at 0.
      cur_unit = static_cast<int16_t>(u);
      if (F(u, UnitField::moved) == 0 && On(u, X(c), Y(c)))
        LandAircraftOnCarrier(static_cast<int16_t>(u), static_cast<int16_t>(c));
    }
  }
}

// Step 3 of the strikes for bomber b against warships of class k: the best strike hex, on the target or
// (with a weapon range) beside it.
void BomberStrike(int16_t b, int k) {
  target_unit = 0;
  int best = 0;
  int16_t strike_x = -1, strike_y = -1, escort = 0;
  const int16_t home_x = X(b), home_y = Y(b);
  for (int t = 1; t <= unit_count; ++t) {
    if (F(t, UnitField::clss) != k || !EnemyOfCurrentNation(t) || !LiveOnMap(t)) continue;
    const int16_t tx = X(t), ty = Y(t);
    if (!CanStrikeAndReturn(b, tx, ty)) continue;
    int16_t striker = b;
    FindEscortFighter(tx, ty, striker, escort);
    // Scores a strike by putting the bomber on the trial hex in unit_table, since the assessment
    // works from the units' positions there. A score must exceed the best so far, so on a tie the
    // earlier target or hex stays.
    auto weigh_from = [&](int16_t x, int16_t y, bool must_beat_return) {
      F(b, UnitField::mapx) = x;
      F(b, UnitField::mapy) = y;
      int dealt = 0, drawn = 0;
      WeighStrike(b, static_cast<int16_t>(t), dealt, drawn);
      if ((!must_beat_return || dealt > drawn) && dealt > 0 && dealt > best) {
        target_unit = static_cast<int16_t>(t);
        strike_x = x, strike_y = y;
        best = dealt;
      }
    };
    // On the target's own hex the strike must deal more than it draws; from a neighbouring hex any
    // positive score will do. Dealing 6 against 8 returned is refused here, while 4 dealt from
    // beside the ship is accepted.
    weigh_from(tx, ty, true);
    if (F(b, UnitField::weapon_range) >= 1)
      for (int16_t dir = 1; dir <= 6; ++dir) {
        int16_t nx = tx, ny = ty;
        StepToNeighbourHex(nx, ny, dir);
        if (OnMap(nx, ny)) weigh_from(nx, ny, false);
      }
    // Undoes the trial positions. Without this the range check for the next target, and the real
    // flight later, would start from the last hex tried.
    F(b, UnitField::mapx) = home_x;
    F(b, UnitField::mapy) = home_y;
  }
  if (target_unit <= 0) return;
  // The escort flies ahead of the bomber, and only if it is more than one hex from the strike hex
  // and can return. Once there it is marked as moved, so it is not used again as a free fighter.
  if (IsGameUnit(escort) && HexDistance(X(escort), Y(escort), strike_x, strike_y) > 1 &&
      CanStrikeAndReturn(escort, strike_x, strike_y)) {
    cur_unit = escort;
    AiFlyToAttack(escort, strike_x, strike_y, [escort] {
      cur_unit = escort;
      AiFireAtVisibleEnemy();
    });
    if (On(escort, strike_x, strike_y)) F(escort, UnitField::moved) = 1;
  }
  cur_unit = b;
  // An aircraft that stopped short, beside the ship (as every flight into contact does under the plain
  // air rules), fires from there in the second shot.
  AiFlyToAttack(b, strike_x, strike_y, [b, strike_x, strike_y] {
    cur_unit = b;
    if (On(b, strike_x, strike_y) && F(b, UnitField::fired) == 0) AiFireAtVisibleEnemy();
    cur_unit = b;
    if (F(b, UnitField::fired) == 0 && F(b, UnitField::moved) > 0) AiFireAtVisibleEnemy();
  });
}

}  // namespace

void AiRunCarrierAirStrikes() {
  SetCaption("Air Strikes", true);
  // Aircraft whose carrier has supply below 0 but still has fuel do not strike from turn 2 on:
  // those on its hex are held for this pass, the others are sent back to it.
  if (turn > 1) {
    for (int a = 1; a <= unit_count; ++a) {
      if (!IsAircraft(a) || F(a, UnitField::side) != current_side || F(a, UnitField::status) < 0 ||
          F(a, UnitField::moved) != 0)
        continue;
      const int c = F(a, UnitField::cmdr);
      if (!IsGameUnit(c) || c == a || F(c, UnitField::clss) != kAirCarrier || F(c, UnitField::supply) >= 0 ||
          F(c, UnitField::fuel) <= 0)
        continue;
      cur_unit = static_cast<int16_t>(a);
      if (On(a, X(c), Y(c)))
        F(a, UnitField::moved) = kHeldOnDeck;
      else
        AiMoveUnitTo(static_cast<int16_t>(a), X(c), Y(c));
    }
  }
  // Bombers with a weapon range of at least 1 choose first, and the second round admits the rest.
  // Within a round all bombers are tried against carriers before heavy, light and submarine
  // targets, so the class of the target outweighs the score.
  for (const int w : {1, 0})
    for (const int k : {kAirCarrier, kHeavyNaval, kLightNaval, kSubmarine})
      for (int b = 1; b <= unit_count; ++b) {
        if (F(b, UnitField::clss) != kTacticalBomber || F(b, UnitField::nation) != current_nation ||
            F(b, UnitField::moved) != 0 || F(b, UnitField::fired) != 0 || !StrongEnough(b) ||
            F(b, UnitField::status) < 0 || F(b, UnitField::weapon_range) < w)
          continue;
        const int c = F(b, UnitField::cmdr);
        if (!IsGameUnit(c) || F(c, UnitField::clss) != kAirCarrier) continue;
        cur_unit = static_cast<int16_t>(b);
        BomberStrike(static_cast<int16_t>(b), k);
      }
  for (int f = 1; f <= unit_count; ++f) {
    if (F(f, UnitField::clss) != kFighter || F(f, UnitField::nation) != current_nation || F(f, UnitField::moved) != 0 ||
        F(f, UnitField::fired) != 0 || !StrongEnough(f) || F(f, UnitField::status) < 0)
      continue;
    const int c = F(f, UnitField::cmdr);
    if (!IsGameUnit(c) || F(c, UnitField::clss) != kAirCarrier || F(c, UnitField::side) != current_side ||
        F(c, UnitField::strength) < 1)
      continue;
    cur_unit = static_cast<int16_t>(f);
    if (!InstantMode()) ShowHexOnMaps(X(f), Y(f));
    // A fighter takes the first enemy aircraft in unit order that it can reach and beat, not the
    // best one. The break limits it to one attack per pass.
    for (int t = 1; t <= unit_count; ++t) {
      if (!EnemyOfCurrentNation(t) || !IsAircraft(t) || !LiveOnMap(t)) continue;
      if (!CanStrikeAndReturn(static_cast<int16_t>(f), X(t), Y(t))) continue;
      int dealt = 0, drawn = 0;
      WeighStrike(static_cast<int16_t>(f), static_cast<int16_t>(t), dealt, drawn);
      if (dealt > 0 && dealt > drawn) {
        const int16_t fighter = static_cast<int16_t>(f);
        AiFlyToAttack(fighter, X(t), Y(t), [fighter] {
          cur_unit = fighter;
          AiFireAtVisibleEnemy();
        });
        break;
      }
    }
  }
  // Releases the held aircraft. If the mark stayed, the later recall and landing steps, which want
  // moved at 0, would pass them over.
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::moved) == kHeldOnDeck) F(u, UnitField::moved) = 0;
  cur_unit = static_cast<int16_t>(unit_count + 1);
}

// Uses maze as a scratch grid: it counts for every hex within the carrier's move how many airborne
// aircraft can reach it, then picks among the fully covered hexes the one farthest from its
// nearest enemy. If no enemy is found, no aircraft is away or no hex qualifies, the carrier stays.
void AiPositionCarrierForRecovery(int16_t c) {
  if (!IsGameUnit(c)) return;
  int16_t enemy_distance = -1;
  FindNearestEnemyGroundLayerUnit(X(c), Y(c), enemy_distance, 100);
  if (enemy_distance < 0) return;
  maze.Redim(map_max_x, map_max_y);
  maze.Fill(0);
  // Only hexes within the carrier's move this turn can win, so coverage is counted there alone.
  const int reach = std::max<int>(0, F(c, UnitField::move_rate));
  const int x0 = std::max(0, X(c) - reach), x1 = std::min<int>(map_max_x, X(c) + reach);
  const int y0 = std::max(0, Y(c) - reach), y1 = std::min<int>(map_max_y, Y(c) + reach);
  std::vector<int> airborne;
  for (int a = 1; a <= unit_count; ++a)
    if (InGroupOf(a, c) && F(a, UnitField::strength) > 0 && F(a, UnitField::side) == current_side &&
        F(a, UnitField::status) >= 0 && !On(a, X(c), Y(c)))
      airborne.push_back(a);
  if (airborne.empty()) return;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      if (HexDistance(X(c), Y(c), x, y) > reach) continue;
      int covered = 0;
      for (const int a : airborne) {
        const int d = HexDistance(X(a), Y(a), x, y);
        // A distance of 0 does not count, so a hex under one of these aircraft never reaches full
        // coverage and is not chosen.
        if (d >= 1 && d <= F(a, UnitField::fuel)) ++covered;
      }
      maze(x, y) = static_cast<int16_t>(covered);
    }
  const int count = static_cast<int>(airborne.size());
  int best = -1, bx = -1, by = -1;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      // Coverage must be complete: with three aircraft away, a hex that two can reach is dropped
      // however far it lies from the enemy.
      if (maze(x, y) != count || HexDistance(X(c), Y(c), x, y) > reach) continue;
      // A hex the carrier cannot sail to (land, or water it does not share) is no station for it.
      if (MoveCost(terrain_map(x, y, 0), F(c, UnitField::move_mode), GroundConditionAt(x, y)) == kImpassableCost ||
          ShareSeaRegion(X(c), Y(c), static_cast<int16_t>(x), static_cast<int16_t>(y)) != 1)
        continue;
      int16_t d = -1;
      FindNearestEnemyGroundLayerUnit(static_cast<int16_t>(x), static_cast<int16_t>(y), d, 100);
      if (d >= 0 && d > best) best = d, bx = x, by = y;
    }
  if (bx < 0) return;
  cur_unit = c;
  // maze now holds coverage counts, so its kind is reset before the move is ordered.
  maze_kind = 0;
  AiMoveUnitTo(c, static_cast<int16_t>(bx), static_cast<int16_t>(by));
}

void MeasureCarrierAirDistances() {
  // The distances are worked out for nothing: no decision reads them.
}

void AiRunCarrierOperations() {
  ai_phase = kCarrierPhase;
  FormAirGroups();
  cur_layer_air = 0;
  AiRunCarrierAirStrikes();
  SetCaption("moving Aircraft Carriers", false);
  // Runs before the carriers move and serves those whose fuel would not cover a full move, such as
  // fuel 3 with a move rate of 5. The next loop reads moved afresh, so it takes only carriers that
  // still have it at 0.
  if (Supply_Rules < 3)
    for (int c = 1; c <= unit_count; ++c)
      if (F(c, UnitField::clss) == kAirCarrier && F(c, UnitField::side) == current_side && F(c, UnitField::status) >= 0 &&
          F(c, UnitField::strength) > 0 && F(c, UnitField::moved) == 0 && F(c, UnitField::fuel) < F(c, UnitField::move_rate)) {
        cur_unit = static_cast<int16_t>(c);
        AiResupplyUnit();
      }
  for (int c = 1; c <= unit_count; ++c)
    if (StepCarrier(c) && F(c, UnitField::moved) == 0) MoveCarrier(static_cast<int16_t>(c));
  // With the carriers in their new places, two more passes give aircraft that have neither moved
  // nor fired another chance at targets the earlier ones left.
  AiRunCarrierAirStrikes();
  AiRunCarrierAirStrikes();
  SetCaption("CV Air Recovery", false);
  RecoverAircraft();
  SetCaption("-", false);
  ai_phase = 0;
  cur_layer_air = 0;
}
