/*
 * Shares out each nation's production points and spends the current nation's on units.
 * SplitAiProductionBudget moves points between the pool and three 16-bit budgets without creating
 * or losing any. AiPlanPurchases serves current_nation alone: fortifications on about half of its
 * turns, artillery, garrisons, and last either a rare purchase near hostile cities or defenders
 * picked from the plan file. Purchases are steered through globals such as ai_submode,
 * ai_buy_class and ai_buy_target, so the order of assignments before a purchase or a price query
 * is part of the logic.
 */
#include "game/computer/production_budgets.h"

#include <cmath>
#include <memory>

#include "game/computer/buy_and_place.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/unit_finders.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/objective_searches.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kLeastPointsToSplit = 11;
constexpr int kCityTerrain = 5;
constexpr int kAirfieldTerrain = 6;
constexpr int kPortTerrain = 14;
constexpr int16_t kFortificationsClass = 7;
constexpr int16_t kArtilleryClass = 4;
constexpr int16_t kInfantryClass = 0;

// Null stands for no records: ReadAiPlanWord then answers 0, and the purchases take their usual
// path.
std::unique_ptr<BinaryFile> plan_file;

// Moves up to `amount` points into a 16-bit budget; what the budget cannot hold stays in the points.
void MoveIntoBudget(int16_t& budget, int32_t& points, int64_t amount) {
  if (amount <= 0) return;
  // With 32,000 in the budget the room is 767, so an amount of 1,000 moves 767 and leaves 233 in
  // the points.
  const int64_t room = INT16_MAX - static_cast<int64_t>(budget);
  const int64_t moved = std::min(amount, std::max<int64_t>(room, 0));
  budget = static_cast<int16_t>(budget + moved);
  points = static_cast<int32_t>(points - moved);
}

// Scenario type 2 carries the terrain in the objective record, while the others look it up at the
// objective's hex, so an objective off the map has to be skipped there. Each comparison adds 1 or
// 0.
void CountCitiesAndPorts(int nation, int& cities, int& ports) {
  cities = ports = 0;
  if (scenario_type == 2) {
    if (world_objectives.Upper(2) < WorldObjectiveField::terrain) return;
    for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k) {
      if (world_objectives(k, WorldObjectiveField::owner) != nation) continue;
      const int terrain = world_objectives(k, WorldObjectiveField::terrain);
      cities += terrain == kCityTerrain;
      ports += terrain == kPortTerrain;
    }
    return;
  }
  for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
    if (objectives(k, ObjectiveField::owner) != nation) continue;
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) continue;
    const int terrain = terrain_map(x, y, 0);
    cities += terrain == kCityTerrain;
    ports += terrain == kPortTerrain;
  }
}

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
// OnMap comes first so that control_map is not indexed outside the map; later code relies on this
// when it reads land_mass after calling Important.
bool Important(int x, int y) { return OnMap(x, y) && control_map(x, y, 1) > 1; }
int16_t ObjX(int k) { return objectives(k, ObjectiveField::x); }
int16_t ObjY(int k) { return objectives(k, ObjectiveField::y); }
// A nation number outside the table counts as producing 0, so an owner read from the map can be
// passed in directly.
int32_t Production(int nation) {
  return nation >= 0 && nation <= NationRecord.production.Upper() ? NationRecord.production(nation) : 0;
}

void BuyAt(int16_t x, int16_t y, int16_t& result) { AiBuyAndPlaceUnit(x, y, result); }

bool FriendOfClassNear(int16_t x, int16_t y, int16_t clss) {
  int16_t count = 0, unit = 0;
  cur_unit = 0;
  FindFriendlyUnitOfClassNear(x, y, 1, clss, count, unit);
  return unit != 0;
}

int16_t EnemySelection(int16_t x, int16_t y, int16_t half_size, int16_t mode, int16_t* own = nullptr) {
  VbTable<int16_t> enemy_by_class, own_by_class;
  int16_t enemy_count = 0, own_count = 0;
  int32_t enemy_power = 0, own_power = 0;
  AssessForcesAround(x, y, enemy_by_class, own_by_class, enemy_count, enemy_power, own_count, own_power, half_size,
                     mode);
  if (own) *own = own_count;
  return enemy_count;
}

// Fortifications at the important hostile objectives whose owner is a match for the nation.
void FortifyNearHostileObjectives(uint8_t mix) {
  const int n = current_nation;
  for (int i = 1; i <= hostile_objective_count && i <= hostile_objectives.Upper(); ++i) {
    const int k = hostile_objectives(i);
    int16_t x = ObjX(k), y = ObjY(k);
    // Halves are whole numbers: for a nation producing 101, an owner producing 50 qualifies.
    if (Important(x, y) && Production(control_map(x, y, 0)) >= Production(n) / 2) {
      int16_t distance = 0;
      FindOwnedHexInRings(x, y, distance, 2, 0);
      if (distance >= 0) {
        ai_submode = 2;
        ai_buy_class = kFortificationsClass;
        int16_t result = 0;
        BuyAt(x, y, result);
      }
    }
    // Tested after an objective is handled, so the first one gets its attempt even on a low
    // balance.
    if (NationRecord.production_points(n) < 12) break;
  }
  // Undoes the mix 2 set above, since FortifyThreatenedHexes runs next and sets no mix of its own.
  ai_submode = mix;
}

// Fortifications at the nation's empty linked hexes that a strong enemy stands near.
void FortifyThreatenedHexes() {
  const int n = current_nation;
  for (int16_t x = 0; x <= map_max_x; ++x) {
    for (int16_t y = 0; y <= map_max_y; ++y) {
      if (control_map(x, y, 0) != n || ground_stack(x, y) != 0) continue;
      const int terrain = terrain_map(x, y, 0);
      if (terrain == 2 || terrain == 11 || terrain == 12 || HexHasOpenLinks(x, y) != 1) continue;
      // The search works on copies: fx and fy are read afterwards as the enemy's place, while x
      // and y still name the hex to fortify.
      int16_t fx = x, fy = y, distance = 0, radius = 2, unit = 0;
      FindEnemyAtOrNearHex(fx, fy, distance, radius, unit);
      // Strictly more than half here: for a nation producing 100, an owner producing 50 is
      // ignored, though it would qualify in FortifyNearHostileObjectives.
      if (distance < 0 || !OnMap(fx, fy) || Production(control_map(fx, fy, 0)) <= Production(n) / 2) continue;
      // An important hex is fortified even with another fortification near; elsewhere a near one
      // is enough.
      if (!Important(x, y) && FriendOfClassNear(x, y, kFortificationsClass)) continue;
      ai_buy_class = kFortificationsClass;
      int16_t result = 0;
      BuyAt(x, y, result);
      // One purchase without a result ends the whole scan, not just this column.
      if (result == 0) return;
    }
  }
}

// Defenders for the important cities that fell first in earlier games of the scenario.
void DefendEarliestLostCities() {
  const int n = current_nation;
  OpenAiPlanFile();
  auto owned_important = [n](int k) { return objectives(k, ObjectiveField::owner) == n && Important(ObjX(k), ObjY(k)); };
  // Starting at last_turn leaves out records of later turns. If no record lies between 1 and
  // last_turn, the second loop finds no match and buys nothing.
  int16_t earliest = last_turn;
  for (int i = 1; i <= own_objective_count && i <= own_objectives.Upper(); ++i) {
    const int k = own_objectives(i);
    if (!owned_important(k)) continue;
    const int16_t r = ReadAiPlanWord(static_cast<int16_t>(k));
    if (r > 0 && r <= earliest) earliest = r;
  }
  // The price of six units, two of class 0 and one each of classes 4, 1, 6 and 3, under mixes 0 to
  // 2. PriceAiPurchaseMix reads ai_submode, so the mix must be set before each sum.
  int32_t price[3] = {0, 0, 0};
  for (int mix = 0; mix <= 2; ++mix) {
    ai_submode = static_cast<uint8_t>(mix);
    price[mix] = PriceAiPurchaseMix(4) + PriceAiPurchaseMix(1) + 2 * PriceAiPurchaseMix(0) + PriceAiPurchaseMix(6) +
                 PriceAiPurchaseMix(3);
  }
  for (int i = 1; i <= own_objective_count && i <= own_objectives.Upper(); ++i) {
    const int k = own_objectives(i);
    if (!owned_important(k)) continue;
    const int16_t r = ReadAiPlanWord(static_cast<int16_t>(k));
    // Objectives that share the earliest turn all qualify: with records 4, 7 and 4, the first and
    // third do.
    if (r <= 0 || r != earliest) continue;
    const int16_t x = ObjX(k), y = ObjY(k);
    if (EnemySelection(x, y, 20, 0) > 0) {
      int16_t hostile = 0;
      FindNearestEnemyObjective(x, y, 7, hostile);
      bool buy = true;
      if (hostile > 0) {
        if (FriendOfClassNear(x, y, kArtilleryClass)) {
          buy = false;
        } else {
          ai_buy_class = kArtilleryClass;
          // Steps down from mix 2 as points run short, each later test overriding the one before.
          // With prices of 300, 500 and 800 for mixes 0 to 2, 600 points give artillery under mix
          // 1, 400 give it under mix 0, and 250 turn to infantry.
          const int32_t q = GetNationProductionPoints();
          ai_submode = 2;
          if (q < price[2]) ai_submode = 1;
          if (q < price[1]) ai_submode = 0;
          if (q < price[0]) ai_buy_class = kInfantryClass;
        }
      } else {
        ai_buy_class = kInfantryClass;
        ai_submode = 1;
      }
      if (buy) {
        int16_t result = 0;
        BuyAt(x, y, result);
      }
    }
    // Leaves the loop rather than the function, so the plan file is still closed.
    if (NationRecord.production_points(n) < 100) break;
  }
  CloseAiPlanFile();
}

bool Conquered(int k) {
  return objectives(k, ObjectiveField::owner) == current_nation &&
         objectives(k, ObjectiveField::home_nation) != current_nation;
}
// The bounds are tested before the read; a hex outside recon_map counts as unwatched and can still
// get a garrison.
bool Watched(int x, int y) {
  return x <= recon_map.Upper(2) && y <= recon_map.Upper(3) && recon_map.Upper(1) >= 1 && recon_map(1, x, y) == 1;
}

}  // namespace

void FoldBudget(int16_t& budget, int32_t& points) {
  // Added wide: what the 32-bit points cannot hold stays in the budget rather than wrapping.
  const int64_t sum = int64_t{points} + budget;
  points = ClampToInt32(sum);
  // Uses the points already clamped above. With 2,147,483,000 points and a budget of 1,000, the
  // points stop at 2,147,483,647 and 353 stay in the budget.
  budget = static_cast<int16_t>(sum - points);
}

void SplitAiProductionBudget() {
  const int16_t caller_nation = current_nation;
  for (int n = 1; n <= nation_count; ++n) {
    current_nation = static_cast<int16_t>(n);
    int32_t points = NationRecord.production_points(n);
    int16_t reserve = NationRecord.reserve_budget(n), air = NationRecord.air_budget(n),
            naval = NationRecord.naval_budget(n);
    if (NationRecord.strategic_commander(n) == 0) {
      FoldBudget(reserve, points);
      FoldBudget(air, points);
      FoldBudget(naval, points);
    } else if (points >= kLeastPointsToSplit) {
      // Taken once, before anything moves, so reserve and aircraft both rest on the full sum: 109
      // points give 10 and 30, leaving 69 to be split for ships.
      const int32_t tenth = points / 10;
      MoveIntoBudget(reserve, points, tenth);
      if (airfield_count > 0) MoveIntoBudget(air, points, 3LL * tenth);
      int cities = 0, ports = 0;
      CountCitiesAndPorts(n, cities, ports);
      int shares = cities + 2 * ports, naval_shares = 2 * ports;
      // Counted shares apply when cities number more than twice the ports; otherwise ships get a
      // fixed 4 in 10. With 60 points left, 4 cities and 1 port make 6 shares, 2 of them naval, so
      // 20 points move; 2 cities and 1 port move 24.
      if (!(cities > 2 * ports)) {
        shares = 10;
        naval_shares = 4;
      }
      if (shares > 0) {
        // Rounded to the nearest whole number, a half to the even neighbour.
        const double share = std::nearbyint(static_cast<double>(points) / shares * naval_shares);
        MoveIntoBudget(naval, points, static_cast<int64_t>(share));
      }
      // Reached with cities but no port: whatever the naval budget still holds returns to the
      // points.
      if (naval_shares == 0) FoldBudget(naval, points);
    }
    NationRecord.production_points(n) = points;
    NationRecord.reserve_budget(n) = reserve;
    NationRecord.air_budget(n) = air;
    NationRecord.naval_budget(n) = naval;
  }
  current_nation = caller_nation;
}

void OpenAiPlanFile() {
  // Dropped before the new open, so a failure cannot leave an earlier scenario's records in use.
  plan_file.reset();
  try {
    const std::string path = CheckedGamePath("\\ai\\" + scenario_file, "the scenario's name");
    if (FileExists(path)) plan_file = std::make_unique<BinaryFile>(path);
  } catch (const std::exception&) {
    // The plan only guides the purchases: an unusable file reads as no records.
    plan_file.reset();
  }
}

void CloseAiPlanFile() { plan_file.reset(); }

int16_t ReadAiPlanWord(int16_t n) {
  // 0 also stands for a failed read, and DefendEarliestLostCities skips such objectives.
  if (!plan_file || n < 1) return 0;
  try {
    // Record n takes bytes 2n - 1 and 2n counted from 0, byte 0 unused.
    return plan_file->GetInt16(2LL * n);
  } catch (const std::exception&) {
    return 0;
  }
}

int16_t PriceAiPurchaseMix(int16_t clss) {
  int16_t row = 0, price = 0;
  if (ai_submode == 0) {
    PickCheapestOfCategory(clss, row, price);
  } else {
    int16_t c = clss, equipment = 0, best = 0;
    ChooseEquipmentOfCategory(row, c, equipment, best, price);
    if (row == 0) price = 0;
  }
  return price;
}

void AiPlanPurchases() {
  const int n = current_nation;
  if (n < 1 || n > NationRecord.production_points.Upper()) return;
  const uint8_t mix = ai_submode;
  // Rnd stays below 1, so the draw is 1 to 6 and the fortification steps run on half of the draws.
  const int d = static_cast<int>(Rnd() * 6 + 1);
  if (d <= 3) {
    FortifyNearHostileObjectives(mix);
    FortifyThreatenedHexes();
  }
  int16_t category = 4;
  PurchaseAndPlaceUnits(category);
  if (ai_strategy != 7 && New_Unit_Placement == 1) {
    // AiChooseObjectives picks its category under this mix and restores this 0 on leaving, not the
    // turn's own mix, which is why ai_submode is set again after the block.
    ai_submode = 0;
    AiChooseObjectives();
  }
  ai_submode = mix;
  if (scenario_type == 1) {
    const int draw = static_cast<int>(Rnd() * 6 + 1);
    if (draw == 1 && purchase_weights.Upper(2) >= 1 && n <= purchase_weights.Upper(1) && purchase_weights(n, 1) > 0 &&
        NationRecord.production(n) > 2LL * production_mean)
      BuyUnitsNearHostileCities();
    return;
  }
  DefendEarliestLostCities();
}

// Picks one equipment row up front and makes three passes over the same list: important conquests,
// conquests with open links, and remote empty airfields. The mix found on entry is put back at the
// end.
void AiChooseObjectives(int16_t) {
  const uint8_t mix = ai_submode;
  int16_t row = 0, clss = 0, equipment = 0, price = 0;
  ChoosePurchaseCategory(row, clss, equipment, price);
  const int count = std::min<int>(own_objective_count, own_objectives.Upper());
  int16_t result = 0;
  for (int i = 1; i <= count; ++i) {
    const int k = own_objectives(i);
    const int16_t x = ObjX(k), y = ObjY(k);
    if (!Conquered(k) || !Important(x, y) || Watched(x, y)) continue;
    // About one conquest in twenty gets two artillery purchases in place of the chosen row.
    const int draw = static_cast<int>(Rnd() * 20 + 1);
    if (draw == 1) {
      command_state = 2;
      ai_buy_class = kArtilleryClass;
      ai_submode = 0;
      BuyAt(x, y, result);
      BuyAt(x, y, result);
    } else {
      ai_submode = 3;
      ai_buy_class = clss;
      ai_buy_target = row;
      BuyAt(x, y, result);
    }
  }
  for (int i = 1; i <= count; ++i) {
    const int k = own_objectives(i);
    const int16_t x = ObjX(k), y = ObjY(k);
    // Importance is not asked for here, so an objective served in the first pass can be bought for
    // again. The first purchase without a result ends this pass.
    if (!Conquered(k) || !OnMap(x, y) || Watched(x, y) || HexHasOpenLinks(x, y) != 1) continue;
    command_state = 2;
    ai_submode = 3;
    ai_buy_class = clss;
    ai_buy_target = row;
    BuyAt(x, y, result);
    if (result == 0) break;
  }
  for (int i = 1; i <= count; ++i) {
    const int k = own_objectives(i);
    const int16_t x = ObjX(k), y = ObjY(k);
    if (!Conquered(k) || !OnMap(x, y) || ground_stack(x, y) != 0 || terrain_map(x, y, 0) != kAirfieldTerrain) continue;
    bool covered = false;
    // An important airfield covers itself at distance 0, so infantry goes to unimportant ones with
    // no important objective of this list within 24 hexes on the same land mass.
    for (int j = 1; j <= count && !covered; ++j) {
      const int other = own_objectives(j);
      const int16_t ox = ObjX(other), oy = ObjY(other);
      if (!Important(ox, oy) || land_mass(ox, oy) != land_mass(x, y)) continue;
      int16_t distance = 0;
      DistanceInHexes(x, y, ox, oy, distance);
      covered = distance < 25;
    }
    if (covered) continue;
    command_state = 2;
    ai_buy_class = kInfantryClass;
    BuyAt(x, y, result);
    if (result < 1) break;
  }
  ai_submode = mix;
}
