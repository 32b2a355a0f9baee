/*
 * Spends the current nation's air and naval budgets on new units. Each programme settles on a
 * class from the purchase list and the class tallies, finds an airfield or port among the nation's
 * objectives, and passes that hex to AiBuyAndPlaceUnit, with the globals ai_buy_class,
 * ai_buy_target and ai_submode as further input. A LentBudget puts the budget in place of the
 * nation's points for one block, and that block has to close before the budget is used again.
 * AiBuyLevelBombers is a gate in front of PurchaseBombersAtAirfields, and the fighter and bomber
 * programmes share ChooseAirfield.
 */
#include "game/computer/air_naval_purchases.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/computer/ai_tallies.h"
#include "game/computer/air_strikes.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/move_primitives.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/turn_resets.h"
#include "game/computer/unit_finders.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "game/movement/objective_searches.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kAirfieldTerrain = 6;
constexpr int kPortTerrain = 14;
constexpr int kSeaTerrain = 0;
constexpr int kAirMode = MoveMode::air;
constexpr int16_t kFighter = 8, kTacticalBomber = 9, kLevelBomber = 10, kSubmarine = 11, kLightNaval = 12,
                  kHeavyNaval = 13, kCarrier = 14;

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
int16_t ObjX(int k) { return objectives(k, ObjectiveField::x); }
int16_t ObjY(int k) { return objectives(k, ObjectiveField::y); }
// Off the map this gives -1, which equals none of the terrain constants above, so callers can
// compare without a bounds test of their own.
int Terrain(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }
int LandMass(int x, int y) { return OnMap(x, y) && land_mass.Dimensions() == 2 ? land_mass(x, y) : 0; }
// The smaller of the stored count and the table's upper bound, so a loop from 1 to this value
// stays inside the table.
int ListCount() { return std::min<int>(own_objective_count, own_objectives.Upper()); }
int HostileCount() { return std::min<int>(hostile_objective_count, hostile_objectives.Upper()); }
// Returns a reference, so assigning to Points() writes the nation's record itself; LentBudget
// depends on that.
int32_t& Points() { return NationRecord.production_points(current_nation); }
bool ListHolds(int clss) {
  const int n = current_nation;
  return n >= 0 && n <= purchase_weights.Upper(1) && clss >= 0 && clss <= purchase_weights.Upper(2) &&
         purchase_weights(n, clss) > 0;
}
int32_t TallyA(int clss) {
  return clss >= 0 && clss <= ai_class_tally_a.Upper() ? ai_class_tally_a(clss) : 0;
}
int32_t TallyB(int clss) {
  return clss >= 0 && clss <= ai_class_tally_b.Upper() ? ai_class_tally_b(clss) : 0;
}
// Reads the matrix in one direction, from the other nation toward current_nation; a nation outside
// the matrix counts as not at war.
bool AtWarWithUs(int nation) {
  return nation >= 0 && nation <= war_matrix.Upper(1) && current_nation >= 0 &&
         current_nation <= war_matrix.Upper(2) && war_matrix(nation, current_nation) == 1;
}

// The best-value row of the class and its price (row 0 and price 0 when the class has none).
void BestValueRow(int16_t clss, int16_t& row, int16_t& price) {
  // ChooseEquipmentOfCategory takes its arguments by reference, so it works on a copy of the
  // class; the chosen equipment and its rating are dropped here.
  int16_t c = clss, equipment = 0, best = 0;
  row = 0;
  price = 0;
  ChooseEquipmentOfCategory(row, c, equipment, best, price);
}

// The points lent from a budget for a programme; giving them back writes what is left into the budget
// (as far as a 16-bit budget holds it, the excess staying in the points) and restores the nation's points.
class LentBudget {
 public:
  // The nation's own points are saved before the budget overwrites them. For points 500 and budget
  // 300, Points() reads 300 while the object lives.
  explicit LentBudget(int16_t& budget) : budget_(budget), saved_(Points()) { Points() = budget; }
  ~LentBudget() {
    // With 500 points saved and 180 left from the loan, the budget becomes 180 and the points 500
    // again. With 35000 left, the budget takes 32767 and the points become 500 + 2233 = 2733.
    const int32_t left = Points();
    const int32_t kept = std::clamp<int32_t>(left, INT16_MIN, INT16_MAX);
    budget_ = static_cast<int16_t>(kept);
    Points() = saved_ + (left - kept);
  }
  // A copy would run the destructor a second time and overwrite the budget with points that were
  // already restored, so copying is ruled out.
  LentBudget(const LentBudget&) = delete;
  LentBudget& operator=(const LentBudget&) = delete;

 private:
  int16_t& budget_;
  int32_t saved_;
};

// The airfield entry of the list that is nearest the enemy's aircraft; when none qualifies, the one
// nearest the enemy's cities (weighed by their owner's production). 0 when none. `strict_home` compares
// the home nation with the nation's home code; otherwise only under New_Unit_Placement, with the nation.
int ChooseAirfield(std::vector<bool>& marked, bool strict_home, bool check_damage, int reach_guard) {
  const int count = ListCount();
  const EnemyAircraftDistance enemy_aircraft;
  // Marks the entries that may not be used. A mark is not cleared here, so an entry refused in the
  // first pass stays out of the second, and marks set by the caller after a purchase attempt carry
  // over to its next call.
  auto test_mark = [&](int i, bool first_pass) {
    const int o = own_objectives(i);
    const int16_t x = ObjX(o), y = ObjY(o);
    bool home_fails;
    if (first_pass && strict_home)
      home_fails = objectives(o, ObjectiveField::home_nation) != NationRecord.home_code(current_nation);
    else
      home_fails = New_Unit_Placement == 1 && objectives(o, ObjectiveField::home_nation) != current_nation;
    bool damaged = false;
    if (check_damage && OnMap(x, y)) {
      // ReadBombDamage leaves its answer in the global bomb_damage, so it must run just before the
      // comparison.
      ReadBombDamage(x, y);
      damaged = bomb_damage > 200;
    }
    if (objectives(o, ObjectiveField::owner) != current_nation || home_fails ||
        objectives(o, ObjectiveField::turns_held) < 3 || Terrain(x, y) != kAirfieldTerrain || damaged)
      marked[static_cast<size_t>(i)] = true;
  };
  int winner = 0, best = 1000;
  for (int i = 1; i <= count; ++i) {
    test_mark(i, true);
    if (marked[static_cast<size_t>(i)]) continue;
    const int o = own_objectives(i);
    const int16_t d = enemy_aircraft.From(ObjX(o), ObjY(o));
    if (d >= best) continue;
    // Once some winner exists, an airfield within reach_guard of enemy aircraft is passed over
    // even though it is nearer. With a guard of 10 and distances 30, 12 and 8 in list order, the
    // airfield at 12 wins. A negative guard switches the rule off.
    if (reach_guard >= 0 && d <= reach_guard && winner != 0) continue;
    best = d;
    winner = i;
  }
  // The second pass runs when the first found nothing, for instance because every airfield still
  // allowed lies 1000 or more from the aircraft.
  if (winner != 0) return winner;
  best = 1000;
  for (int i = 1; i <= count; ++i) {
    test_mark(i, false);
    if (marked[static_cast<size_t>(i)]) continue;
    const int o = own_objectives(i);
    int16_t target = 0;
    FindNearestEnemyObjective(ObjX(o), ObjY(o), 1, target);
    if (target == 0) continue;
    const int owner = objectives(target, ObjectiveField::owner);
    const int32_t production =
        owner >= 0 && owner <= NationRecord.production.Upper() ? NationRecord.production(owner) : 0;
    // Each 50 points of the owner's production count as one hex nearer: a city 12 hexes away whose
    // owner produces 200 scores 12 - 4 = 8. The score can go below zero, which still compares
    // correctly.
    const int d = HexDistance(ObjX(o), ObjY(o), ObjX(target), ObjY(target)) -
                  static_cast<int>(std::nearbyint(production / 50.0));
    if (d < best) {
      best = d;
      winner = i;
    }
  }
  return winner;
}

}  // namespace

EnemyAircraftDistance::EnemyAircraftDistance() {
  for (int u = 1; u <= unit_count; ++u)
    if (AtWarWithUs(unit_table(u, UnitField::nation)) &&
        unit_table(u, UnitField::move_mode) == kAirMode && unit_table(u, UnitField::strength) > 0 &&
        unit_table(u, UnitField::status) >= 0)
      hexes_.emplace_back(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
}

int16_t EnemyAircraftDistance::From(int x, int y) const {
  // The start value is also the cap, so an empty list gives map_max_x + map_max_y and the result
  // is not larger than that.
  int nearest = map_max_x + map_max_y;
  for (const auto& [ax, ay] : hexes_) nearest = std::min(nearest, HexDistance(ax, ay, x, y));
  return static_cast<int16_t>(nearest);
}

// Buys one class per call. The class is settled first, then its price, then airfields are tried
// one after another until the money, the airfields or the limit on the number of units ends the
// loop. With ai_as_value at 1 the class is fighters whatever the tallies say.
void PurchaseAirUnits() {
  const int n = current_nation;
  if (n < 1 || n > NationRecord.air_budget.Upper()) return;
  const uint8_t mix = ai_submode;
  {
    LentBudget lent(NationRecord.air_budget(n));
    // A zero tally is raised to 1 so that the fighter limit below does not drop to zero.
    const int32_t a8 = TallyA(kFighter) == 0 ? 1 : TallyA(kFighter);
    const bool fighters_only = ai_as_value == 1;
    const int k = fighters_only ? 10 : 3;
    int fighters = 0;
    int max_fuel = 0;
    for (int u = 1; u <= unit_count; ++u) {
      if (unit_table(u, UnitField::clss) != kFighter) continue;
      // Taken over all fighter rows in the unit table, whatever their side or strength; half of it
      // later serves as the reach guard for the airfields.
      max_fuel = std::max<int>(max_fuel, unit_table(u, UnitField::max_fuel));
      if (unit_table(u, UnitField::side) == current_side && unit_table(u, UnitField::strength) > 0 &&
          (fighters_only || unit_table(u, UnitField::full_strength) >= 10))
        ++fighters;
    }
    int16_t c = -1;
    // With a tally of 2 the limit is 3 * 2 = 6, so fighters are still chosen at 6 and bombers are
    // considered from 7 on. With fighters_only the factor is 10.
    if (ListHolds(kFighter) && fighters <= k * a8) {
      c = kFighter;
    } else {
      const int32_t b4 = TallyB(4), b9 = TallyB(kTacticalBomber), b10 = TallyB(kLevelBomber);
      // When tally 4 is below both bomber tallies, c stays -1 and nothing is bought, unless
      // fighters_only sets it afterwards.
      if (!(b4 < b9 && b4 < b10)) {
        if (ListHolds(kTacticalBomber) && ListHolds(kLevelBomber)) {
          // Equal tallies are settled by chance; otherwise the bomber class with the lower tally
          // is taken.
          if (b9 == b10) c = static_cast<int>(Rnd() * 2 + 1) == 1 ? kTacticalBomber : kLevelBomber;
          else c = b9 < b10 ? kTacticalBomber : kLevelBomber;
        } else {
          // With neither bomber on the list this falls back to fighters, which the ListHolds test
          // below turns away if the list has none of them either.
          c = ListHolds(kTacticalBomber) ? kTacticalBomber : ListHolds(kLevelBomber) ? kLevelBomber : kFighter;
        }
      }
    }
    if (fighters_only) c = kFighter;
    int16_t row = 0, price = 0;
    if (c >= 0 && ListHolds(c)) {
      BestValueRow(c, row, price);
      // In submode 0 a best-value row that costs too much is exchanged for the cheapest of the
      // class, which replaces both row and price.
      if (ai_submode == 0 && Points() < price) PickCheapestOfCategory(c, row, price);
      if (ai_as_value > 0 && Points() < price) {
        // The naval budget is poured into the loan and zeroed, so it is not counted twice.
        // Whatever remains of it ends up in the air budget when the loan closes.
        Points() += NationRecord.naval_budget(n);
        NationRecord.naval_budget(n) = 0;
      }
    }
    if (c >= 0 && ListHolds(c) && Points() >= price) {
      if (fighters_only) command_state = 2;
      std::vector<bool> marked(static_cast<size_t>(ListCount() + 1), false);
      int count = 0;
      int16_t result = 0;
      do {
        // The marks outlive each round, so an airfield that was refused is not offered again,
        // while one that accepted a unit can be chosen once more.
        const int entry = ChooseAirfield(marked, true, true, ai_as_value != 0 ? max_fuel / 2 : -1);
        if (entry == 0) break;
        const int o = own_objectives(entry);
        int16_t x = ObjX(o), y = ObjY(o);
        // Set anew in each round, before the call that reads them; the caller's submode is put
        // back after the block.
        ai_submode = 3;
        ai_buy_class = c;
        ai_buy_target = row;
        if (fighters_only) command_state = 2;
        AiBuyAndPlaceUnit(x, y, result);
        if (result > 0) ++count;
        // A result of -2 rules out this airfield alone: it is marked and the result is turned into
        // 1 so that the loop goes on. Zero or another negative result ends the buying.
        if (result == -2) {
          marked[static_cast<size_t>(entry)] = true;
          result = 1;
        }
        // A tally of 2 stops the loop at 6 units; a tally of 0 stops it after the first round,
        // since 0 >= 0 holds.
        if (count >= 3 * TallyA(kFighter)) break;
      } while (result > 0);
    }
  }
  ai_submode = mix;
  command_state = 0;
}

void AiBuyLevelBombers() {
  const int n = current_nation;
  if (n < 1 || n > NationRecord.air_budget.Upper() || !ListHolds(kLevelBomber)) return;
  int16_t row = 0, price = 0;
  BestValueRow(kLevelBomber, row, price);
  if (NationRecord.air_budget(n) < price || turn == 1) return;
  // Many home cities, each weighed over 101 x 101 hexes.
  ForceBoxCounts forces(0);
  for (int i = 1; i <= ListCount(); ++i) {
    const int o = own_objectives(i);
    if (objectives(o, ObjectiveField::home_nation) != n) continue;
    int16_t enemy = 0, own = 0;
    forces.Count(ObjX(o), ObjY(o), 50, enemy, own);
    // One outnumbered home city calls off the whole programme, not just the airfields near it.
    // Equal counts, such as 5 against 5, do not.
    if (enemy > own) return;
  }
  PurchaseBombersAtAirfields(kLevelBomber);
}

void PurchaseBombersAtAirfields(int16_t clss) {
  const int n = current_nation;
  if (n < 1 || n > NationRecord.air_budget.Upper()) return;
  const uint8_t mix = ai_submode;
  ai_submode = 2;
  int16_t row = 0, price = 0;
  BestValueRow(clss, row, price);
  if (NationRecord.air_budget(n) < price) {
    ai_submode = mix;
    return;
  }
  {
    std::unique_ptr<LentBudget> lent;
    // Held by pointer because the loan depends on the option; without it the purchases draw on the
    // nation's own points. Leaving the block ends the loan on either path.
    if (Prestige_Production == 1) lent = std::make_unique<LentBudget>(NationRecord.air_budget(n));
    std::vector<bool> marked(static_cast<size_t>(ListCount() + 1), false);
    int16_t result = 0;
    do {
      const int entry = ChooseAirfield(marked, false, false, -1);
      if (entry == 0) break;
      const int o = own_objectives(entry);
      int16_t x = ObjX(o), y = ObjY(o);
      ai_buy_class = clss;
      ai_submode = 2;
      AiBuyAndPlaceUnit(x, y, result);
      // Marked whether or not the purchase worked, so each airfield gets at most one attempt per
      // call.
      marked[static_cast<size_t>(entry)] = true;
      if (result == -2) result = 1;
    } while (result > 0);
  }
  ai_submode = mix;
}

void PurchaseNavalUnits() {
  const int n = current_nation;
  if (n < 1 || n > NationRecord.naval_budget.Upper()) return;
  const int count = ListCount();
  if (count <= 0 || NationRecord.naval_budget(n) < 100) return;
  int16_t budget = NationRecord.naval_budget(n);
  // The record is zeroed and a local copy is lent instead, so the nation's naval budget reads 0
  // during the purchases. The copy is written back at the end, after the loan has closed.
  NationRecord.naval_budget(n) = 0;
  {
    LentBudget lent(budget);
    // Ports facing the enemy: a sea neighbour shares its water with a neighbour of an enemy port.
    std::vector<int> mark(static_cast<size_t>(count + 1), 0);
    // Lists the water areas next to a hex. A neighbour that is not sea is entered as -1, which
    // keeps land mass numbers from being taken for sea areas.
    auto sea_areas = [](int16_t x, int16_t y) {
      std::vector<int> areas;
      for (int16_t dir = 1; dir <= 6; ++dir) {
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, dir);
        if (OnMap(nx, ny)) areas.push_back(Terrain(nx, ny) == kSeaTerrain ? LandMass(nx, ny) : -1);
      }
      return areas;
    };
    for (int i = 1; i <= count; ++i) {
      const int o = own_objectives(i);
      const int16_t x = ObjX(o), y = ObjY(o);
      if (objectives(o, ObjectiveField::home_nation) != NationRecord.home_code(n) ||
          objectives(o, ObjectiveField::turns_held) < 3 || Terrain(x, y) != kPortTerrain) {
        // Mark values: -1 cannot be used, 0 shares no sea with an enemy port, 1 faces one. Both
        // buying passes below accept 1 alone.
        mark[static_cast<size_t>(i)] = -1;
        continue;
      }
      for (int16_t dir = 1; dir <= 6 && mark[static_cast<size_t>(i)] == 0; ++dir) {
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, dir);
        // Area 0 is what LandMass gives when there is no land mass table, so it must not count as
        // shared water.
        if (!OnMap(nx, ny) || Terrain(nx, ny) != kSeaTerrain || LandMass(nx, ny) == 0) continue;
        const int area = LandMass(nx, ny);
        for (int j = 1; j <= HostileCount() && mark[static_cast<size_t>(i)] == 0; ++j) {
          const int e = hostile_objectives(j);
          if (Terrain(ObjX(e), ObjY(e)) != kPortTerrain) continue;
          const std::vector<int> areas = sea_areas(ObjX(e), ObjY(e));
          if (std::find(areas.begin(), areas.end(), area) != areas.end()) mark[static_cast<size_t>(i)] = 1;
        }
      }
    }
    // Submarines for the ports that enemy ships outweigh, once the port's own units step aside.
    for (int i = 1; i <= count; ++i) {
      if (mark[static_cast<size_t>(i)] != 1) continue;
      const int o = own_objectives(i);
      int16_t x = ObjX(o), y = ObjY(o);
      int enemy = 0, own = 0;
      for (int u = 1; u <= unit_count; ++u) {
        if (HexDistance(x, y, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)) >= 25) continue;
        if (unit_equipment(9, u) != 3 || unit_table(u, UnitField::clss) == 17 ||
            unit_table(u, UnitField::strength) <= 0 || unit_table(u, UnitField::status) < 0)
          continue;
        // Enemy carriers add to the enemy total, while the side's own carriers are left out of its
        // total.
        if (AtWarWithUs(unit_table(u, UnitField::nation))) enemy += unit_table(u, UnitField::strength);
        if (unit_table(u, UnitField::side) == current_side && unit_table(u, UnitField::clss) != kCarrier)
          own += unit_table(u, UnitField::strength);
      }
      if (own >= enemy || ground_stack(x, y) == 0) continue;
      int16_t remaining = 0;
      // The purchase goes ahead when this call has emptied the ground stack; if something still
      // stands there, the port is passed over.
      AiStepFromHex(x, y, 0, 0, remaining);
      if (ground_stack(x, y) != 0) continue;
      ai_buy_class = kSubmarine;
      int16_t result = 0;
      AiBuyAndPlaceUnit(x, y, result);
      // A purchase that fails here ends the submarine pass for the remaining ports too, and the
      // surface ships come next.
      if (result < 1) break;
    }
    // Surface ships at the own port nearest each enemy port.
    for (int j = 1; j <= HostileCount(); ++j) {
      const int e = hostile_objectives(j);
      const int16_t ex = ObjX(e), ey = ObjY(e);
      if (Terrain(ex, ey) != kPortTerrain) continue;
      int port = 0, best = 0;
      for (int i = 1; i <= count; ++i) {
        if (mark[static_cast<size_t>(i)] != 1) continue;
        const int o = own_objectives(i);
        int16_t x = ObjX(o), y = ObjY(o);
        int strength = 0;
        SumStackStrengthInHex(x, y, strength);
        if (strength > stack_limit) continue;
        const int d = HexDistance(x, y, ex, ey);
        // The equality lets a later port win a tie: distances 7, 5 and 5 give the third port.
        if (port == 0 || d <= best) {
          port = o;
          best = d;
        }
      }
      if (port == 0) continue;
      int16_t c = 0;
      // The order of this list is the order of preference. A class is taken when its b tally does
      // not exceed its a tally, so 4 against 3 for submarines moves on to the next class.
      for (int16_t k : {kSubmarine, kLightNaval, kHeavyNaval}) {
        if (ListHolds(k) && TallyB(k) <= TallyA(k)) {
          c = k;
          break;
        }
      }
      // A carrier is the last choice and needs fighters on the purchase list as well.
      if (c == 0 && ListHolds(kCarrier) && ListHolds(kFighter)) c = kCarrier;
      ai_buy_class = c;
      if (c != 0) {
        int16_t x = ObjX(port), y = ObjY(port), result = 0;
        AiBuyAndPlaceUnit(x, y, result);
        if (result > 0) {
          if (cur_unit > 0) {
            // The order goes to cur_unit, so this depends on the purchase leaving cur_unit on the
            // unit just placed. The target is stored as an objective row, not as a hex.
            unit_table(cur_unit, UnitField::order_target) = static_cast<int16_t>(e);
            unit_table(cur_unit, UnitField::order) = 2;
          }
          if (ai_class_tally_b.Upper() >= 0) ai_class_tally_b(0) += 1;
        }
        // A negative result stops the pass; zero just moves on to the next enemy port.
        if (result < 0) break;
      }
      if (Points() < 100) break;
    }
  }
  // Has to stand after the block, because the loan's destructor is what puts the unspent amount
  // into budget.
  NationRecord.naval_budget(n) = budget;
}
