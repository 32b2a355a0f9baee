/*
 * Flies the computer's aircraft through their own steps of the war turn. AiListSafeAirfields runs
 * first and leaves a mark that AiReturnAndResupplyAircraft uses to decide on a second pass.
 * AiFighterCoverAndEscape comes late in the turn and runs three passes that use the `moved` mark
 * to tell which aircraft are still free to act. The helpers learn which aircraft is meant from the
 * global cur_unit, so it is set again after calls that could leave another unit there.
 */
#include "game/computer/war_turn_air_steps.h"

#include <algorithm>

#include "game/computer/ai_phase.h"
#include "game/computer/air_strikes.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_posture.h"
#include "game/computer/unit_tasks.h"
#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/airfield_lists.h"

int16_t last_airfield_unsafe = 0;

namespace {

constexpr int kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10, kAirCarrier = 14, kAirTransport = 16;
constexpr int kTargetTypeWord = 9, kAirTarget = 2;
constexpr int kEnemyLandReach = 8, kHeavyBombDamage = 200;
constexpr int kPurchaseClassColumn = 1, kPurchaseAirAttackColumn = 4;
// kHeld is the `moved` mark for an aircraft that has its place for this turn; the turn's end step
// clears it, as it does every mark but 1.
constexpr int16_t kSupplyPhase = 99, kFreeStepPhase = 13, kHeld = 3;

// Returns a reference, so the same helper both reads a unit's field and writes it.
int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t X(int u) { return unit_table(u, UnitField::mapx); }
int16_t Y(int u) { return unit_table(u, UnitField::mapy); }
bool Arrived(int u) { return F(u, UnitField::EnterTurn) <= turn; }
bool Alive(int u) { return F(u, UnitField::strength) > 0; }
bool IsAircraft(int u) { return UnitEquipmentWord(u, kTargetTypeWord) == kAirTarget; }
// A unit of class 14 that is alive on the map.
bool LiveCarrier(int c) { return UnitOnMap(c) && F(c, UnitField::clss) == kAirCarrier && Alive(c); }

// Resupply with current_nation set to the unit's own nation.
void ResupplyAsItsNation(int u) {
  // AiResupplyUnit takes no arguments, and the passes calling this cover the whole side, not just
  // the acting nation. Without the restore at the end, the rest of the turn would be played for
  // the other nation.
  const int16_t saved = current_nation;
  current_nation = F(u, UnitField::nation);
  cur_unit = static_cast<int16_t>(u);
  AiResupplyUnit();
  current_nation = saved;
}

// The air attack of the strongest fighter the nation could buy, 0 when it buys none.
int BestFighterAirAttack() {
  // A weight of 0 or less means the nation buys no fighters; a nation or class outside the table
  // is treated the same way.
  if (current_nation < 0 || current_nation > purchase_weights.Upper(1) || kFighter > purchase_weights.Upper(2) ||
      purchase_weights(current_nation, kFighter) <= 0)
    return 0;
  int best = 0;
  for (int r = 1; r <= purchase_count && r <= purchase_list.Upper(2); ++r)
    if (purchase_list(kPurchaseClassColumn, r) == kFighter)
      best = std::max<int>(best, purchase_list(kPurchaseAirAttackColumn, r));
  return best;
}

void FlyFighterCover() {
  // The count is taken once, so units added during the pass are not visited.
  const int last = unit_count;
  for (int u = 1; u <= last; ++u) {
    // Only fighters and tactical bombers of the acting nation that are still free, have ammunition
    // and stand at strength 10 or more fly cover.
    const int c = F(u, UnitField::clss);
    if (F(u, UnitField::nation) != current_nation || !Alive(u) || !Arrived(u) || !UnitOnMap(u) ||
        (c != kFighter && c != kTacticalBomber) || F(u, UnitField::moved) != 0 || F(u, UnitField::ammo) <= 0 ||
        F(u, UnitField::strength) < 10)
      continue;
    cur_unit = static_cast<int16_t>(u);
    // The route field is shared, so it is sized and zeroed for each aircraft; otherwise values
    // from the one before would remain in it.
    maze.Redim(map_max_x, map_max_y);
    maze.Fill(0);
    int16_t tx = X(u), ty = Y(u);
    AiFlyFighterCover(tx, ty);
    cur_unit = static_cast<int16_t>(u);
    // A fighter left without a task drops its hex: -1 fails the map test below unless its carrier,
    // or the target search, supplies a new one. The carrier must be nearer than the fuel, so with
    // fuel 10 a distance of 9 counts and 10 does not.
    if (F(u, UnitField::moved) == 0 && c == kFighter) {
      tx = -1;
      const int carrier = F(u, UnitField::cmdr);
      if (IsGameUnit(carrier) && F(carrier, UnitField::clss) == kAirCarrier &&
          HexDistance(X(u), Y(u), X(carrier), Y(carrier)) < F(u, UnitField::fuel))
        tx = X(carrier), ty = Y(carrier);
    }
    if (Alive(u) && F(u, UnitField::moved) == 0 && F(u, UnitField::fired) == 0) {
      int16_t t = target_unit, m1 = 0, m2 = 0, m3 = 0, status = 0;
      FindAttackTargetStub(t, tx, ty, m1, m2, m3, status);
      target_unit = t;
      // A hex no search set is no destination, and a dead target or one not at war is no target.
      const bool live_enemy = IsGameUnit(t) && Alive(t) && AtWar(F(t, UnitField::nation), current_nation) == 1;
      if (live_enemy && OnMap(tx, ty)) {
        // The route mode is reset so that the move does not inherit one set by an earlier step.
        maze_kind = 0;
        AiMoveUnitTo(static_cast<int16_t>(u), tx, ty);
      }
    }
  }
}

void FlyBombersAndTransports() {
  const int last = unit_count;
  // -1 means not worked out yet. BestFighterAirAttack never returns less than 0, so the purchase
  // list is scanned at most once a pass, and only if some aircraft is under fighter threat.
  int best_aa = -1;
  for (int u = 1; u <= last; ++u) {
    const int c = F(u, UnitField::clss);
    if (F(u, UnitField::nation) != current_nation || !Alive(u) || !Arrived(u) || !UnitOnMap(u) ||
        (c != kTacticalBomber && c != kLevelBomber && c != kAirTransport))
      continue;
    const auto uu = static_cast<int16_t>(u);
    cur_unit = uu;
    // A damaged aircraft on an own airfield or next to it (distance 0 or 1) is resupplied and has
    // then used its turn. This comes before the `moved` test, so one that already has a mark is
    // included.
    if (F(u, UnitField::strength) < F(u, UnitField::full_strength)) {
      int16_t airfield = 0;
      if (NearestOwnAirfield(X(u), Y(u), airfield) < 2) {
        AiResupplyUnit();
        F(u, UnitField::moved) = 1;
      }
    }
    if (F(u, UnitField::moved) != 0) continue;
    const int16_t v = EnemyFireAgainstUnitAt(X(u), Y(u), uu, kFighter);
    cur_unit = uu;
    // With no enemy fighter fire to fear at its hex, the aircraft gets ordinary orders; the steps
    // below are only for threatened ones.
    if (v <= 0) {
      AiUnitOrders();
      continue;
    }
    if (best_aa < 0) best_aa = BestFighterAirAttack();
    // The finder names no hex yet: a target is only struck where a search put it.
    auto live_target = [&](int16_t t, int16_t x, int16_t y) {
      return IsGameUnit(t) && Alive(t) && AtWar(F(t, UnitField::nation), current_nation) == 1 && OnMap(x, y);
    };
    // The halving drops the remainder: a best attack of 15 gives 7, so an order_x of 7 passes.
    // When the nation buys no fighters the limit is 0.
    if (F(u, UnitField::order_x) >= best_aa / 2 && F(u, UnitField::fired) == 0) {
      int16_t t = target_unit, tx = -1, ty = -1, m1 = 0, m2 = 0, m3 = 0, status = 0;
      FindAttackTargetStub(t, tx, ty, m1, m2, m3, status);
      target_unit = t;
      cur_unit = uu;
      if (live_target(t, tx, ty)) RunUnitAiTask(t, tx, ty, m1, m2, m3, status);
    }
    cur_unit = uu;
    // An aircraft still free looks for a friendly fighter within its fuel. It flies there only
    // when more than one hex away, but is marked held either way, which keeps the two fallbacks
    // below from moving it off again.
    if (F(u, UnitField::moved) == 0) {
      int16_t count = 0, f = 0;
      FindFriendlyUnitOfClassNear(X(u), Y(u), F(u, UnitField::fuel), kFighter, count, f);
      if (IsGameUnit(f) && CanAirUnitStrikeHex(X(f), Y(f), uu) == 1) {
        if (HexDistance(X(u), Y(u), X(f), Y(f)) > 1) AiMoveUnitTo(uu, X(f), Y(f));
        F(u, UnitField::moved) = kHeld;
      }
    }
    cur_unit = uu;
    if (F(u, UnitField::moved) == 0) {
      int16_t t = target_unit, tx = -1, ty = -1, m1 = 0, m2 = 0, m3 = 0, status = 0;
      FindAttackTargetStub(t, tx, ty, m1, m2, m3, status);
      target_unit = t;
      if (live_target(t, tx, ty)) {
        maze_kind = 0;
        AiMoveUnitTo(uu, tx, ty);
      }
    }
    cur_unit = uu;
    // The last resort is resupply, with ai_phase set to 99 just for this call.
    if (F(u, UnitField::moved) == 0) {
      ai_phase = kSupplyPhase;
      AiResupplyUnit();
      ai_phase = 0;
    }
  }
}

void EscapeEnemyAirZones() {
  const int last = unit_count;
  for (int u = 1; u <= last; ++u) {
    // Takes the nation's free aircraft that stand in a zone of layer 1.
    if (F(u, UnitField::surface_or_air) != 1 || !UnitOnMap(u) || ZoneAt(1, X(u), Y(u)) <= 0 ||
        F(u, UnitField::nation) != current_nation || F(u, UnitField::moved) != 0 || !Alive(u))
      continue;
    const auto uu = static_cast<int16_t>(u);
    cur_unit = uu;
    int16_t airfield = 0, carrier = 0;
    const int16_t da = NearestOwnAirfield(X(u), Y(u), airfield);
    // The list may not have been dimensioned yet, so its shape is tested before element 0, which
    // holds the number of carriers, is read.
    const bool carriers = friendly_carriers.Dimensions() == 1 && friendly_carriers.Upper() >= 0 && friendly_carriers(0) > 0;
    // An aircraft that can reach an airfield is left alone, and so is any aircraft when the side
    // has no carriers. After the carrier test below, only those with neither in range go on.
    if (da <= F(u, UnitField::fuel) || !carriers) continue;
    const int16_t dc = NearestCarrierWithRoom(current_side, X(u), Y(u), carrier);
    if (dc <= F(u, UnitField::fuel)) continue;
    int16_t gx = -1, gy = -1;
    // The nearer of the two gives the direction, and a tie goes to the carrier. With fuel 5, an
    // airfield at 8 and a carrier at 7, the aircraft heads for the carrier.
    if (da < dc && airfield >= 1 && airfield <= airfields.Upper(1)) {
      gx = airfields(airfield, AirfieldField::x);
      gy = airfields(airfield, AirfieldField::y);
    } else if (IsGameUnit(carrier)) {
      gx = X(carrier);
      gy = Y(carrier);
    }
    if (!OnMap(gx, gy)) continue;
    int16_t dir = 0;
    // The direction is worked out once and kept for the whole walk, so the path is a straight line
    // and not a route.
    GetHexDirection(X(u), Y(u), gx, gy, dir);
    int16_t x = X(u), y = Y(u);
    // The walk looks at up to half the move rate, rounded down: a rate of 9 gives 4 hexes. The
    // first hex free of the zone becomes the destination; if there is none, the aircraft stays
    // where it is.
    for (int step = 1; step <= F(u, UnitField::move_rate) / 2; ++step) {
      StepToNeighbourHex(x, y, dir);
      // The walk ends at the edge of the map: a hex off it is neither read nor entered.
      if (!OnMap(x, y)) break;
      if (ZoneAt(1, x, y) == 0) {
        ai_phase = kFreeStepPhase;
        AiMoveUnitTo(uu, x, y);
        break;
      }
    }
  }
}

}  // namespace

void AiListSafeAirfields() {
  int count = 0;
  last_airfield_unsafe = 0;
  const int last = std::min<int>(airfield_count, airfields.Upper(1));
  std::vector<int16_t> safe;
  for (int a = 1; a <= last; ++a) {
    if (airfields(a, AirfieldField::side) != current_side) continue;
    const int16_t x = airfields(a, AirfieldField::x), y = airfields(a, AirfieldField::y);
    int16_t unsafe = ZoneAt(0, x, y) > 0 ? 1 : 0;
    // Ground units on the airfield count as its guard, so the search for enemy land units within 8
    // hexes is made only for an empty one. The distance stays -1 when none is found.
    if (StackHead(ground_stack.Table(), x, y) == 0) {
      int16_t ex = x, ey = y, distance = -1;
      FindNearestEnemyLandUnit(ex, ey, distance, kEnemyLandReach);
      if (distance >= 0) unsafe = 1;
    }
    // The reading is left in the global bomb_damage, which the next line tests.
    ReadBombDamage(x, y);
    if (bomb_damage > kHeavyBombDamage) unsafe = 1;
    last_airfield_unsafe = unsafe;
    if (unsafe == 0) safe.push_back(static_cast<int16_t>(a));
  }
  // With no safe airfield the list is emptied: an old list may name another side's airfields.
  count = static_cast<int>(safe.size());
  // Element 0 holds the count and the airfields follow from 1, so even an empty list keeps one
  // element.
  side_airfields.Redim(count);
  side_airfields(0) = static_cast<int16_t>(count);
  for (int i = 1; i <= count; ++i) side_airfields(i) = safe[static_cast<size_t>(i - 1)];
}

void AiReturnAndResupplyAircraft() {
  // Both passes use the same test, which goes by side and not by nation, so aircraft of the side's
  // other nations are served too.
  auto in_pass = [](int u) {
    return IsAircraft(u) && F(u, UnitField::side) == current_side && UnitPosture(u) > 0 && F(u, UnitField::moved) == 0 &&
           Arrived(u) && Alive(u) && UnitOnMap(u);
  };
  const int last = unit_count;
  for (int u = 1; u <= last; ++u) {
    if (!in_pass(u)) continue;
    const auto uu = static_cast<int16_t>(u);
    cur_unit = uu;
    int16_t d = 0;
    // For an aircraft, cmdr can name its carrier; while that carrier lives and is on the map it is
    // the home that is measured, otherwise the nearest own airfield is.
    const int c = F(u, UnitField::cmdr);
    if (c > 0 && LiveCarrier(c)) {
      d = HexDistance(X(u), Y(u), X(c), Y(c));
    } else {
      int16_t airfield = 0;
      d = NearestOwnAirfield(X(u), Y(u), airfield);
    }
    // At home with negative fuel, the fuel is raised to the distance, 0 or 1, so the next test
    // does not send the aircraft off to look for an airfield.
    if (d < 2 && F(u, UnitField::fuel) < 0) F(u, UnitField::fuel) = d;
    if (d > F(u, UnitField::fuel)) {
      const int airfield_rows = std::min<int>(airfield_count, airfields.Upper(1));
      for (int a = 1; a <= airfield_rows; ++a) {
        if (airfields(a, AirfieldField::side) != current_side) continue;
        const int16_t ax = airfields(a, AirfieldField::x), ay = airfields(a, AirfieldField::y);
        // One hex more than the fuel is allowed because arriving next to the airfield is enough:
        // with fuel 5 and an airfield 6 hexes away, the flight can end at distance 1. If it falls
        // short, the next airfield is measured from the new position.
        if (HexDistance(X(u), Y(u), ax, ay) > F(u, UnitField::fuel) + 1) continue;
        AiMoveUnitTo(uu, ax, ay);
        cur_unit = uu;
        if (HexDistance(X(u), Y(u), ax, ay) < 2) {
          F(u, UnitField::moved) = 1;
          break;
        }
      }
      const int cls = F(u, UnitField::clss);
      if (F(u, UnitField::moved) == 0 && (cls == kFighter || cls == kTacticalBomber)) AiResupplyUnit();
    }
    // Dividing by 2.0 keeps the half exact: with a maximum of 5 the limit is 2.5, so 2 is already
    // low.
    if (F(u, UnitField::fuel) < F(u, UnitField::max_fuel) / 2.0 || F(u, UnitField::ammo) < F(u, UnitField::max_ammo) / 2.0)
      ResupplyAsItsNation(u);
  }
  // The mark serves this one turn's second pass only.
  const bool second_pass = last_airfield_unsafe > 0;
  // Cleared before the early return, so the mark cannot start a second pass in a later call.
  last_airfield_unsafe = 0;
  if (!second_pass) return;
  for (int u = 1; u <= last; ++u) {
    if (!in_pass(u)) continue;
    // Here any fuel below the maximum is enough, while ammunition is compared with a half rounded
    // down: with a maximum of 5, only 1 or less counts as low.
    if (F(u, UnitField::ammo) < F(u, UnitField::max_ammo) / 2 || F(u, UnitField::fuel) < F(u, UnitField::max_fuel))
      ResupplyAsItsNation(u);
  }
}

void AiFighterCoverAndEscape() {
  const int nation = current_nation;
  const int stock_owner = Prestige_Production == 0 ? current_side : nation;
  // Cover is flown only with a fuel stock above the threshold, while RunBody holds aircraft when
  // the stock is below it; a stock exactly at the threshold does neither.
  if (stock_owner >= 0 && stock_owner <= NationRecord.fuel_stock.Upper() &&
      NationRecord.fuel_stock(stock_owner) > fuel_threshold)
    FlyFighterCover();
  FlyBombersAndTransports();
  // Runs last, so it deals only with aircraft that the passes before it left unmarked.
  EscapeEnemyAirZones();
}
