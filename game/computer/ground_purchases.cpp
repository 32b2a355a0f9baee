/*
 * Spends the computer nation's production points on new ground units, choosing a city or hex and
 * passing it to AiBuyAndPlaceUnit. The request travels in globals: ai_buy_class, ai_submode and,
 * for infantry, ai_buy_target are read at the call, and the answer is a result code, with cur_unit
 * read as the new unit. Two of the buyers loop over the own objectives, buy at the lowest score,
 * mark that city and go on until a purchase fails; the others make a single choice or work outward
 * from hostile objectives. The objective lists and current_nation must be up to date before any of
 * them runs.
 */
#include "game/computer/ground_purchases.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/computer/ai_step_log.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/objective_searches.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kCityTerrain = 5;
constexpr int kAirfieldTerrain = 6;
constexpr int kPortTerrain = 14;
// Unit class numbers, used both as the class to buy and as the class to look for near a city.
constexpr int16_t kInfantry = 0, kTank = 1, kAntiTank = 3, kArtillery = 4, kAirDefence = 6;
// The nation whose hostile objectives draw tanks on later turns of BuyUnitsNearHostileCities.
constexpr int16_t kTankMagnetNation = 16;

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
int16_t ObjX(int k) { return objectives(k, ObjectiveField::x); }
int16_t ObjY(int k) { return objectives(k, ObjectiveField::y); }
bool Important(int x, int y) { return OnMap(x, y) && control_map(x, y, 1) > 1; }
// Off the map gives -1, which matches none of the terrain constants, so a test for city or port
// terrain also rejects a bad position.
int Terrain(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }
// Gives -1 off the map or while land_mass has no two-dimensional table. Two unknown hexes then
// compare equal, so the surcharge for a target on another land mass is not added.
int LandMass(int x, int y) { return OnMap(x, y) && land_mass.Dimensions() == 2 ? land_mass(x, y) : -1; }
int32_t Points() { return NationRecord.production_points(current_nation); }
// The table's own bounds are tested besides the map's, so a zone map not yet built, or smaller
// than the map, reads as no enemy zone.
bool InEnemyZone(int x, int y) {
  return zoc_map.Dimensions() == 3 && OnMap(x, y) && x <= zoc_map.Upper(2) && y <= zoc_map.Upper(3) &&
         zoc_map(0, x, y) != 0;
}
// ReadBombDamage leaves its answer in the global bomb_damage, so each call overwrites the value
// read before.
int BombDamage(int16_t x, int16_t y) {
  ReadBombDamage(x, y);
  return bomb_damage;
}
// The count is capped at the table's upper bound, so the loops from 1 to the count cannot index
// past the list.
int ListCount() { return std::min<int>(own_objective_count, own_objectives.Upper()); }
int HostileCount() { return std::min<int>(hostile_objective_count, hostile_objectives.Upper()); }

// AiBuyAndPlaceUnit takes its coordinates by reference. Passing copies lets callers hand over ObjX
// and ObjY results directly and keeps their own coordinates unchanged.
void BuyAt(int16_t x, int16_t y, int16_t& result) { AiBuyAndPlaceUnit(x, y, result); }

// Looks one ring around the hex and clears cur_unit first. A caller that still needs cur_unit must
// save it beforehand, or read it before calling this.
bool FriendOfClassNear(int16_t x, int16_t y, int16_t clss, int16_t* found = nullptr) {
  int16_t count = 0, unit = 0;
  cur_unit = 0;
  FindFriendlyUnitOfClassNear(x, y, 1, clss, count, unit);
  if (found) *found = unit;
  return unit != 0;
}

struct Forces {
  int16_t enemy = 0, own = 0;
};
// Keeps only the unit counts of the assessment; the power totals and the tables by class are
// dropped.
Forces AssessAround(int16_t x, int16_t y, int16_t half_size, int16_t mode) {
  VbTable<int16_t> enemy_by_class, own_by_class;
  Forces f;
  int32_t enemy_power = 0, own_power = 0;
  AssessForcesAround(x, y, enemy_by_class, own_by_class, f.enemy, enemy_power, f.own, own_power, half_size, mode);
  return f;
}

// The nearest hostile objective of any kind to (x, y): its index, 0 when none.
int NearestHostile(int16_t x, int16_t y) {
  int16_t objective = 0;
  FindNearestEnemyObjective(x, y, 1, objective);
  return objective;
}

// Distance from (x, y) to the nearest enemy found within `radius` rings around (cx, cy), -1 when none.
int16_t NearEnemyDistance(int16_t cx, int16_t cy, int16_t radius) {
  int16_t distance = 0, unit = 0;
  FindEnemyAtOrNearHex(cx, cy, distance, radius, unit);
  return distance;
}

}  // namespace

// Category 0 buys infantry and any other value buys artillery, though the extra tests and
// surcharges for guns apply to category 4 alone. A price is looked up first so that nothing is
// weighed when the points cannot cover it. Each pass then picks the city with the lowest score,
// and ai_submode is put back on the way out.
void PurchaseAndPlaceUnits(int16_t& category) {
  const int count = ListCount();
  if (count <= 0) return;
  const int16_t c = category;
  // Indexed by objective number, not by position in the own list. Marks last for the whole call,
  // so a rejected or used city is not weighed again.
  std::vector<bool> marked(static_cast<size_t>(objectives.Upper(1) + 1), false);
  const int32_t points = Points();
  const uint8_t mix = ai_submode;
  int16_t row = 0, price = 0;
  if (ai_submode == 0) {
    PickCheapestOfCategory(c, row, price);
  } else {
    int16_t clss = c, equipment = 0, best = 0;
    ChooseEquipmentOfCategory(row, clss, equipment, best, price);
  }
  if (points < price) {
    ai_submode = mix;
    return;
  }
  int16_t result = 0;
  // Every pass scores the cities afresh, because the unit just bought changes the balance of
  // forces around its neighbours. At least one city is marked per pass, so the loop ends even if
  // every purchase succeeds.
  do {
    // The score a city must beat: 8 on turn 1, 16 on turn 2 and 24 from turn 3 on.
    int limit = std::min(8 * turn, 24);
    int best = 0;
    // Nothing moves while the cities are weighed.
    ForceBoxCounts land_forces(0);
    for (int i = 1; i <= count; ++i) {
      // These conditions cannot change through a purchase here, while the tests in the second loop
      // depend on the category and on units nearby.
      const int o = own_objectives(i);
      const int16_t x = ObjX(o), y = ObjY(o);
      if (objectives(o, ObjectiveField::owner) != current_nation ||
          (New_Unit_Placement == 1 && objectives(o, ObjectiveField::home_nation) !=
                                          NationRecord.home_code(current_nation)) ||
          !OnMap(x, y) || BombDamage(x, y) >= 200 || Terrain(x, y) == kAirfieldTerrain)
        marked[static_cast<size_t>(o)] = true;
    }
    for (int i = 1; i <= count; ++i) {
      const int o = own_objectives(i);
      if (marked[static_cast<size_t>(o)]) continue;
      const int16_t x = ObjX(o), y = ObjY(o);
      auto mark = [&] { marked[static_cast<size_t>(o)] = true; };
      if (c == 0 && ground_stack(x, y) != 0) { mark(); continue; }
      if (objectives(o, ObjectiveField::turns_held) < 3) { mark(); continue; }
      if (c == 4 && (NationRecord.production(current_nation) < 150 || turn > 1)) {
        // A die from 1 to 6: five times in six a city that is not important is ruled out for the
        // rest of the call.
        const int d = static_cast<int>(Rnd() * 6 + 1);
        if (d <= 5 && !Important(x, y)) { mark(); continue; }
      }
      if (c == 0 && !InEnemyZone(x, y) && Terrain(x, y) != kPortTerrain && turn > 1) {
        int16_t hx = x, hy = y, value = 0, found = 0;
        cur_unit = 0;  // the neighbour test asks nothing of a unit
        FindHexByCondition(hx, hy, 1, 7, value, found);
        if (found > 0) { mark(); continue; }
      }
      if (c == 4 && ai_strategy != 7) {
        int16_t gun = 0;
        // A gun already next to the city rules it out unless that gun has order 5.
        if ((Points() < 0 && InEnemyZone(x, y)) ||
            (FriendOfClassNear(x, y, kArtillery, &gun) && unit_table(gun, UnitField::order) != 5)) {
          mark();
          continue;
        }
      }
      // An enemy counted in the small box of half size 3 rules the city out; the wider box of 24
      // below only weighs the balance.
      if (AssessAround(x, y, 3, 2).enemy > 0) { mark(); continue; }
      Forces around;
      land_forces.Count(x, y, 24, around.enemy, around.own);
      if (c == 0 && Terrain(x, y) != kPortTerrain && around.enemy == 0) { mark(); continue; }
      // The score: how near the enemy is, corrected by the balance of forces.
      const int target = NearestHostile(x, y);
      // Without a hostile objective the distance starts at the map's width plus height, so only a
      // near enemy or a large enemy majority can bring it under the limit.
      int d = target > 0 ? HexDistance(x, y, ObjX(target), ObjY(target)) : map_max_x + map_max_y;
      const int16_t radius = static_cast<int16_t>(std::clamp(d, 8, 10));
      const int16_t near = NearEnemyDistance(x, y, radius);
      // Both -1 (none found) and 0 leave the distance as it is.
      if (near > 0 && near < d) d = near;
      // Own units raise the score and enemy units lower it. With the objective 9 hexes away, an
      // enemy at 4, 5 own units and 8 enemy ones, the score is 4 + 5 - 8 = 1.
      d += around.own - around.enemy;
      if (c == 4) {
        // Guns prefer cities that share the target's land mass and are important: a score of 6
        // becomes 41 when both fail, which is past the highest limit.
        if (target > 0 && LandMass(x, y) != LandMass(ObjX(target), ObjY(target))) d += 25;
        if (!Important(x, y)) d += 10;
      }
      // On turn 1 a score from 8 to 12 is not chosen but stays unmarked, so a later pass may still
      // take the city once the balance has shifted.
      if (turn == 1 && d > 12) { mark(); continue; }
      // The comparison is strict, so on equal scores the city earlier in the list wins.
      if (d < limit) {
        limit = d;
        best = o;
      }
    }
    if (best == 0) break;
    const int16_t x = ObjX(best), y = ObjY(best);
    if (c == 0) {
      ai_submode = 3;
      ai_buy_class = kInfantry;
      // The row found by the price lookup at the top goes along as the buyer's target.
      ai_buy_target = row;
      BuyAt(x, y, result);
      // cur_unit is the new unit only after a successful purchase. It gets order 5 with this
      // city's objective number as its target.
      if (result > 0 && cur_unit > 0) {
        unit_table(cur_unit, UnitField::order_target) = static_cast<int16_t>(best);
        unit_table(cur_unit, UnitField::order) = 5;
      }
    } else {
      // The unit on top of the stack, if it is the nation's own and has not moved, acts before the
      // gun is bought, so the buyer sees the stack as that leaves it.
      const int16_t top = ground_stack(x, y);
      if (top > 0 && unit_table(top, UnitField::nation) == current_nation && unit_table(top, UnitField::moved) == 0 &&
          Points() > 0)
        AiCloseWithEnemy(top);
      ai_submode = 2;
      ai_buy_class = kArtillery;
      BuyAt(x, y, result);
      // The new gun becomes its own commander.
      if (result == 1 && cur_unit > 0) unit_table(cur_unit, UnitField::cmdr) = cur_unit;
      // A result of -2 ends only this city's attempt: turned into 1, it lets the loop try the next
      // one. Other results of 0 or less stop the buying.
      if (result == -2) result = 1;
    }
    marked[static_cast<size_t>(best)] = true;
  } while (result > 0);
  ai_submode = mix;
}

// Buys at the own cities closest to a hostile objective, nearest first. The class is not chosen
// here: ai_buy_class must already hold it. At least 12 points are needed to start.
void PurchaseAtNearestCity() {
  NoteAiStep("PurchaseAtNearestCity");
  const int count = ListCount();
  if (count <= 0) return;
  const int32_t start_points = Points();
  if (start_points <= 11) return;
  std::vector<bool> marked(static_cast<size_t>(objectives.Upper(1) + 1), false);
  const uint8_t mix = ai_submode;
  int16_t result = 0;
  do {
    int best = 0, best_distance = 1000;
    for (int i = 1; i <= count; ++i) {
      const int o = own_objectives(i);
      const int16_t x = ObjX(o), y = ObjY(o);
      if (objectives(o, ObjectiveField::owner) != current_nation ||
          (New_Unit_Placement == 1 && objectives(o, ObjectiveField::home_nation) != current_nation) ||
          objectives(o, ObjectiveField::turns_held) < 3 || !OnMap(x, y) || Terrain(x, y) == kAirfieldTerrain)
        marked[static_cast<size_t>(o)] = true;
      if (marked[static_cast<size_t>(o)]) continue;
      const int target = NearestHostile(x, y);
      // A city with no hostile objective to measure against is passed over without a mark.
      if (target == 0) continue;
      int d = HexDistance(x, y, ObjX(target), ObjY(target));
      // A target on another land mass counts 25 hexes farther: one 10 away ranks as 35, behind one
      // 30 away by land.
      if (LandMass(x, y) != LandMass(ObjX(target), ObjY(target))) d += 25;
      if (d < best_distance) {
        best_distance = d;
        best = o;
      }
    }
    if (best == 0) break;
    ai_submode = Important(ObjX(best), ObjY(best)) ? 1 : 0;
    BuyAt(ObjX(best), ObjY(best), result);
    marked[static_cast<size_t>(best)] = true;
    // Once half the starting points are gone, each purchase has a one in six chance of being the
    // last. With 100 points at the start, the die is first rolled at 50 or less; before that no
    // random number is drawn.
    if (Points() <= start_points / 2 && static_cast<int>(Rnd() * 6 + 1) == 1) break;
  } while (result > 0);
  ai_submode = mix;
}

// Buys at most one gun per call, for an important city or port held at least 3 turns, outside
// enemy zones and with no own artillery next to it. The parameter is not used.
void PurchaseCityGarrisons(int16_t) {
  if (Points() <= 11) return;
  int best = 0, best_score = 1000;
  for (int i = 1; i <= ListCount(); ++i) {
    const int o = own_objectives(i);
    const int16_t x = ObjX(o), y = ObjY(o);
    if (objectives(o, ObjectiveField::owner) != current_nation) continue;
    if (objectives(o, ObjectiveField::home_nation) != current_nation && turn > 1) continue;
    if (Terrain(x, y) != kCityTerrain && Terrain(x, y) != kPortTerrain) continue;
    if (!Important(x, y) || objectives(o, ObjectiveField::turns_held) < 3 || InEnemyZone(x, y)) continue;
    if (FriendOfClassNear(x, y, kArtillery)) continue;
    bool moved = false;
    // Walks the stack through next_unit. The guard bounds the walk by the number of units, so a
    // chain that loops back on itself cannot hang it.
    for (int u = ground_stack(x, y), guard = 0; u > 0 && u <= unit_count && guard <= unit_count; ++guard) {
      moved = moved || unit_table(u, UnitField::moved) == 1;
      u = unit_table(u, UnitField::next_unit);
    }
    // A city where any stacked unit has already moved this turn gets no gun.
    if (moved) continue;
    const int target = NearestHostile(x, y);
    if (target == 0) continue;
    const int16_t tx = ObjX(target), ty = ObjY(target);
    int d = HexDistance(x, y, tx, ty);
    if (LandMass(x, y) != LandMass(tx, ty)) d += 25;
    const int16_t near = NearEnemyDistance(tx, ty, 10);
    if (near > 0 && near < d) d = near;
    if (d < best_score) {
      best_score = d;
      best = o;
    }
  }
  if (best == 0) return;
  ai_buy_class = kArtillery;
  ai_submode = 2;
  int16_t result = 0;
  BuyAt(ObjX(best), ObjY(best), result);
}

// On turn 1, and only for scenario type 1, places tanks and infantry on owned hexes around each
// hostile objective. On later turns it buys one tank at an own objective near each objective of
// kTankMagnetNation. Both stop once fewer than 12 points are left.
void BuyUnitsNearHostileCities() {
  int16_t result = 0;
  if (turn == 1) {
    if (scenario_type != 1) return;
    for (int i = 1; i <= HostileCount(); ++i) {
      const int o = hostile_objectives(i);
      const int16_t x = ObjX(o), y = ObjY(o);
      if (!OnMap(x, y)) continue;
      // Three rings per step of the objective's kind, held between 3 and 6: kinds 0 and 1 give 3,
      // kind 2 and above give 6.
      const int16_t radius = static_cast<int16_t>(std::clamp(3 * control_map(x, y, 1), 3, 6));
      int16_t hx = x, hy = y, ring = 0;
      // The first search reaches 25 rings, so the first unit may stand far off; the repeats inside
      // the loop use the small radius.
      FindOwnedHexInRings(hx, hy, ring, 25, 0);
      if (ring >= 0) {
        do {
          ai_buy_class = static_cast<int>(Rnd() * 2 + 1) == 1 ? kTank : kInfantry;
          BuyAt(hx, hy, result);
          // The search overwrites its start hex with the hex it finds, so it is set back to the
          // objective before each repeat. Otherwise the rings would drift away from it.
          hx = x;
          hy = y;
          FindOwnedHexInRings(hx, hy, ring, radius, 0);
        } while (ring >= 1 && result > 0);
      }
      if (Points() < 12) break;
    }
    return;
  }
  for (int i = 1; i <= HostileCount(); ++i) {
    const int o = hostile_objectives(i);
    if (objectives(o, ObjectiveField::owner) != kTankMagnetNation) continue;
    int16_t home = 0;
    FindNearestOwnObjective(ObjX(o), ObjY(o), 7, home);
    if (home > 0) {
      ai_buy_class = kTank;
      BuyAt(ObjX(home), ObjY(home), result);
    }
    if (Points() < 12) break;
  }
}

// Chooses the important city where enemy units most outnumber own ones within a box of half size
// 12, then buys for its needs. The objective comes back as 0 when no city is short, but is left
// untouched for a nation without a strategic commander. cur_unit and ai_submode are restored at
// the end, since the searches and purchases change them.
void PickCityToReinforce(int16_t& objective) {
  const uint8_t mix = ai_submode;
  const int16_t unit = cur_unit;
  if (NationRecord.strategic_commander(current_nation) == 0) return;
  objective = 0;
  int best = 0;
  for (int i = 1; i <= ListCount(); ++i) {
    const int o = own_objectives(i);
    const int16_t x = ObjX(o), y = ObjY(o);
    if (New_Unit_Placement == 1 &&
        objectives(o, ObjectiveField::home_nation) != NationRecord.home_code(current_nation))
      continue;
    if (!OnMap(x, y) || control_map(x, y, 0) != current_nation || !Important(x, y)) continue;
    int16_t guns = 0;
    CountEnemyGunsCovering(x, y, 0, guns);
    // A city covered by two or more enemy guns is given up.
    if (guns >= 2) continue;
    const Forces f = AssessAround(x, y, 12, 0);
    const int shortfall = f.enemy - f.own;
    // The best value starts at 0, so a city where own units match or outnumber the enemy is never
    // chosen. With 9 enemy and 4 own units the shortfall is 5.
    if (shortfall > best) {
      best = shortfall;
      objective = static_cast<int16_t>(o);
    }
  }
  if (objective > 0) {
    const int16_t x = ObjX(objective), y = ObjY(objective);
    int16_t result = 0;
    cur_unit = 0;
    const int16_t flyer = air_stack(x, y);
    // Air defence is bought only when an aircraft of a nation at war is over the city and no own
    // air defence stands next to it. The whole air stack is searched, as the hostile one need not
    // be on top.
    if (flyer > 0 && !FriendOfClassNear(x, y, kAirDefence)) {
      bool enemy_above = false;
      for (int u = flyer, guard = 0; u > 0 && u <= unit_count && guard <= unit_count && !enemy_above; ++guard) {
        const int nation = unit_table(u, UnitField::nation);
        enemy_above = nation >= 0 && nation <= war_matrix.Upper(1) && war_matrix(nation, current_nation) == 1;
        u = unit_table(u, UnitField::next_unit);
      }
      if (enemy_above) {
        ai_buy_class = kAirDefence;
        ai_submode = 0;
        BuyAt(x, y, result);
      }
    }
    // A negative distance means no enemy on the city or next to it, which leaves room for a gun.
    // With an enemy that close, a unit for close defence is bought instead.
    if (NearEnemyDistance(x, y, 1) < 0) {
      if (!FriendOfClassNear(x, y, kArtillery)) {
        ai_buy_class = kArtillery;
        ai_submode = 2;
        BuyAt(x, y, result);
      }
    } else {
      int16_t guns = 0;
      CountEnemyGunsCovering(x, y, 0, guns);
      if (guns >= 2) ai_buy_class = kTank;
      else ai_buy_class = static_cast<int>(Rnd() * 2 + 1) == 1 ? kInfantry : kAntiTank;
      BuyAt(x, y, result);
    }
  }
  cur_unit = unit;
  ai_submode = mix;
}

// Runs the choice for callers that do not need to know which city was picked.
void PickCityToReinforce() {
  NoteAiStep("PickCityToReinforce");
  int16_t objective = 0;
  PickCityToReinforce(objective);
}
