/*
 * Picks, for a hex and a numbered kind of search, the nearest objective from the hostile or the
 * own list that passes that kind's test. Both entry functions clear the result, choose a bound on
 * the distance and hand a test to the common loop, which loads each list entry into a Candidate
 * and keeps the best. The tests read shared state such as cur_unit, current_side and
 * current_nation, so these must be set before the call. The own search also leaves its final
 * distance in dialog_answer, and one of its kinds calls the hostile search for each candidate.
 */
#include "game/movement/objective_searches.h"

#include <algorithm>

#include "game/computer/city_lists.h"
#include "game/computer/unit_finders.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/side_files.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/turns/airfield_lists.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kCity = 5, kAirfield = 6, kPort = 14;
constexpr int kArtilleryClass = 4, kAirDefenceClass = 6, kLeaderClass = 20;
constexpr int kNavalMode = MoveMode::naval;
constexpr int kTargetTypeWord = 9, kPassengerTypeWord = 30;
constexpr int kAirTarget = 2, kAirbornePassenger = 3;
constexpr int kDestroyedDamage = 200;
// The distance of "no enemy airfield" in own kind 11, and the furthest one that still counts.
constexpr int kNoAirfield = 1000, kEnemyAirfieldReach = 50;
// The maximum-fuel word of a side's air transport record.
constexpr int kTransportFuelWord = 18;

int Field(int u, int f) { return unit_table(u, f); }

// What the tests read of one candidate objective.
struct Candidate {
  int o = 0;
  int16_t x = 0, y = 0;
  int terrain = 0, kind = 0, head = 0;
  // Ownership facts are looked up live through o, whereas terrain, kind and head are copies taken
  // when the candidate was read.
  int Owner() const { return objectives(o, ObjectiveField::owner); }
  int HomeNation() const { return objectives(o, ObjectiveField::home_nation); }
  int TurnsHeld() const { return objectives(o, ObjectiveField::turns_held); }
  bool CityOrPort() const { return terrain == kCity || terrain == kPort; }
  bool Empty() const { return head == 0; }
};

// Returns false for an objective number outside the table or a hex off the map, and c may then be
// partly filled. A stack entry that is no game unit becomes head 0, so the tests can index the
// unit table by head once Empty() is ruled out.
bool ReadCandidate(int o, Candidate& c) {
  if (o < 1 || o > objectives.Upper(1)) return false;
  c.o = o;
  c.x = objectives(o, ObjectiveField::x);
  c.y = objectives(o, ObjectiveField::y);
  if (!OnMap(c.x, c.y)) return false;
  c.terrain = terrain_map(c.x, c.y, 0);
  c.kind = control_map(c.x, c.y, 1);
  c.head = IsGameUnit(ground_stack(c.x, c.y)) ? ground_stack(c.x, c.y) : 0;
  return true;
}

int Region(int x, int y) { return OnMap(x, y) ? land_mass(x, y) : -1; }
bool SameSea(const Candidate& c, int16_t x, int16_t y) { return ShareSeaRegion(c.x, c.y, x, y) == 1; }
// ReadBombDamage leaves its answer in the shared bomb_damage, so it has to run just before the
// comparison, and whatever that variable held earlier is lost.
bool Intact(const Candidate& c) {
  ReadBombDamage(c.x, c.y);
  return bomb_damage < kDestroyedDamage;
}
// Gives -1 for a nation outside the table, which keeps the lookup in range.
int SideOfNation(int n) { return n >= 0 && n <= NationRecord.side.Upper() ? NationRecord.side(n) : -1; }
int HomeCodeOfCurrentNation() {
  return current_nation >= 0 && current_nation <= NationRecord.home_code.Upper() ? NationRecord.home_code(current_nation) : -1;
}
// True when a unit of the current side has objective o as its order target and also satisfies who.
// The tests use it negated, to pass over objectives already assigned; cur_unit's own order counts
// like the others.
bool OrderedThere(int o, auto&& who) {
  for (int i = 1; i <= unit_count; ++i)
    if (Field(i, UnitField::side) == current_side && Field(i, UnitField::order_target) == o && who(i)) return true;
  return false;
}
// The class looked for is the argument, so this serves air defence as well as artillery.
bool ArtilleryOfSideNear(int16_t x, int16_t y, int unit_class) {
  int16_t count = 0, unit = 0;
  FindFriendlyUnitOfClassNear(x, y, 1, static_cast<int16_t>(unit_class), count, unit);
  return unit != 0;
}

// Runs the common search over `list` (entries 1 to count): objective := the nearest entry whose test
// passes (the first of equals unless later_wins); best holds the bound on entry and the distance after.
template <class Test>
void NearestOf(const VbTable<int16_t>& list, int count, int16_t x, int16_t y, int& best, int16_t& objective,
               Test&& test, bool later_wins = false) {
  // The list is asked for its upper bound only when it is not empty, and a count larger than the
  // list is cut to it.
  const int n = std::min<int>(count, list.empty() ? 0 : list.Upper());
  for (int k = 1; k <= n; ++k) {
    Candidate c;
    if (!ReadCandidate(list(k), c)) continue;
    // The test receives d by reference and may lengthen it, so a penalty added there takes part in
    // the comparison below and in the distance finally reported.
    int d = HexDistance(x, y, c.x, c.y);
    const int verdict = test(c, d);  // 0 fails; 1 passes; 2 passes and ends the search
    if (verdict == 0) continue;
    // The comparison is strict, so an entry exactly at the starting bound is refused unless
    // later_wins is set. With distances 4, 4, 3 the first 4 is taken, the second ignored and the 3
    // replaces it. Verdict 2 is accepted whatever the bound.
    if (d < best || (later_wins && d == best) || verdict == 2) {
      best = d;
      objective = static_cast<int16_t>(c.o);
      if (verdict == 2) return;
    }
  }
}

// Own kind 14: a port safe from enemy aircraft, with a berth for cur_unit.
bool SafePortWithBerth(const Candidate& c) {
  // A friendly air defence unit found near the port skips the whole scan for enemy aircraft.
  if (!ArtilleryOfSideNear(c.x, c.y, kAirDefenceClass)) {
    for (int i = 1; i <= unit_count; ++i) {
      if (AtWar(Field(i, UnitField::nation), current_nation) != 1 || UnitEquipmentWord(i, kTargetTypeWord) != kAirTarget)
        continue;
      const int d = HexDistance(c.x, c.y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
      // An enemy aircraft threatens the port when it is nearer than half its maximum fuel: with 24
      // the half is 12, so distance 11 rejects the port and 12 does not.
      if (d < RoundHalfEven(Field(i, UnitField::max_fuel) / 2.0)) return false;
    }
  }
  // The berth matters only when the top unit is naval; an empty port or one headed by another kind
  // of unit passes without counting strength.
  if (c.Empty() || Field(c.head, UnitField::move_mode) != kNavalMode) return true;
  const int nation = Field(c.head, UnitField::nation);
  // A full-strength ship of the same side, whose nation has a tactical command above 0, also lets
  // the port pass before the stack limit is tested.
  if (SideOfNation(nation) == SideOfNation(current_nation) && nation <= NationRecord.tactical_command.Upper() &&
      NationRecord.tactical_command(nation) > 0 && Field(c.head, UnitField::strength) == Field(c.head, UnitField::full_strength))
    return true;
  int16_t sx = c.x, sy = c.y;
  int sum = 0;
  SumStackStrengthInHex(sx, sy, sum);
  // The sum must stay below the limit: with a limit of 50, a unit of 20 joining 29 fits, joining
  // 30 does not.
  return Field(cur_unit, UnitField::strength) + sum < stack_limit;
}

// Own kind 11: the distance from (x, y) to the nearest enemy airfield.
int NearestEnemyAirfield(int16_t x, int16_t y) {
  int best = kNoAirfield;
  for (int a = 1; a <= airfield_count && a <= airfields.Upper(1); ++a) {
    const int16_t ax = airfields(a, AirfieldField::x), ay = airfields(a, AirfieldField::y);
    // Skips airfields of the current side and those whose hex is controlled by a nation not at war
    // with the current one. If none is left the result stays 1000, which fails the caller's test
    // against 50.
    if (!OnMap(ax, ay) || airfields(a, AirfieldField::side) == current_side ||
        AtWar(control_map(ax, ay, 0), current_nation) != 1)
      continue;
    best = std::min(best, HexDistance(x, y, ax, ay));
  }
  return best;
}

// Own kind 8: the airfield of the side within cur_unit's fuel that lies furthest from enemy aircraft.
void SafestAirfield(int& best, int16_t& objective) {
  best = 0;
  const int n = side_airfields.empty() ? 0 : std::min<int>(side_airfields(0), side_airfields.Upper());
  const int ux = Field(cur_unit, UnitField::mapx), uy = Field(cur_unit, UnitField::mapy);
  for (int k = 1; k <= n; ++k) {
    const int a = side_airfields(k);
    if (a < 1 || a > airfields.Upper(1)) continue;
    int16_t ax = airfields(a, AirfieldField::x), ay = airfields(a, AirfieldField::y);
    if (HexDistance(ax, ay, ux, uy) > Field(cur_unit, UnitField::fuel)) continue;
    int16_t distance = 0, radius = 100;
    FindNearestEnemyAirAttacker(ax, ay, distance, radius);
    if (distance > best) {
      best = distance;
      objective = FindObjectiveAt(ax, ay);
    }
  }
}

// Own kind 18: a city or port of the nation, out of enemy gun range, with a free land hex beside it,
// for new units. cur_unit is 0 for the search; the scratch unit 0's move mode is 0 while it runs.
void PlacementObjective(int16_t x, int16_t y, int& best, int16_t& objective) {
  // Both values are shared state that the helper searches may read, so they are saved here and put
  // back after the loop; an early return in between would leave them changed.
  const int16_t kept_unit = cur_unit;
  const int16_t kept_mode = unit_table(0, UnitField::move_mode);
  cur_unit = 0;
  unit_table(0, UnitField::move_mode) = MoveMode::tracked;
  const int region = Region(x, y);
  NearestOf(own_objectives, own_objective_count, x, y, best, objective, [&](const Candidate& c, int& d) {
    // The home condition is waived when New_Unit_Placement is 0 or on turn 1, but the ownership
    // and the more than two turns held are required regardless.
    if (c.Owner() != current_nation || !(c.HomeNation() == current_nation || New_Unit_Placement == 0 || turn == 1) ||
        c.TurnsHeld() <= 2 || !c.CityOrPort() || !Intact(c))
      return 0;
    int16_t guns = 0;
    CountEnemyGunsCovering(c.x, c.y, 0, guns);
    if (guns != 0) return 0;
    // A place in another region counts as 25 hexes further: one at distance 8 there becomes 33 and
    // loses to one at 30 in the starting region.
    if (Region(c.x, c.y) != region) d += 25;
    // Comes after the penalty so the lengthened distance is compared, and before the hex search so
    // that is spared for a place that could not win.
    if (d >= best) return 0;
    int16_t fx = c.x, fy = c.y, value = 0, found = 0;
    FindHexByCondition(fx, fy, 1, 69, value, found);
    return found == 1 ? 1 : 0;
  });
  // The purchase's work record keeps its own move mode.
  unit_table(0, UnitField::move_mode) = kept_mode;
  cur_unit = kept_unit;
}

}  // namespace

// Searches the hostile list. The kind sets both the bound and the test; an unknown kind leaves
// objective at 0, as does a search in which nothing passes.
void FindNearestEnemyObjective(int16_t x, int16_t y, int16_t kind, int16_t& objective) {
  objective = 0;
  int best = map_max_x + map_max_y;
  if (kind == 13 && current_side >= 0 && current_side <= SideRecord.air_transport_record.Upper(1) &&
      SideRecord.air_transport_record.Upper(2) >= kTransportFuelWord)
    best = SideRecord.air_transport_record(current_side, kTransportFuelWord);
  // The bound is exclusive: with a move rate of 6, a port at distance 5 can be chosen and one at 6
  // cannot.
  if (kind == 15) best = Field(cur_unit, UnitField::move_rate);
  if (kind == 16) best = map_max_x;
  const int region = Region(x, y);
  // Compares by the side of the head unit's nation, whereas kind 18 reads the side stored on the
  // unit itself.
  auto head_not_of_side = [](const Candidate& c) { return c.Empty() || SideOfNation(Field(c.head, UnitField::nation)) != current_side; };
  NearestOf(hostile_objectives, hostile_objective_count, x, y, best, objective, [&](const Candidate& c, int& d) -> int {
    switch (kind) {
      case 1: return c.kind != 0;
      case 2: return c.kind != 0 && head_not_of_side(c);
      case 7: return Region(c.x, c.y) == region && c.kind > 1;
      case 8:
        // The strike and damage tests are only worth making for a nearer airfield.
        return c.terrain == kAirfield && d < best && CanAirUnitStrikeHex(c.x, c.y, cur_unit) == 1 && Intact(c);
      case 9: return c.terrain == kPort;
      case 10: {
        if (c.kind == 0) return 0;
        int16_t distance = 0, unit = 0;
        FindNearestEnemyOfClassInRegion(c.x, c.y, distance, 12, kArtilleryClass, unit);
        // Passes only when the helper reports -1 as its distance.
        return distance == -1;
      }
      case 11: return c.terrain == kPort && SameSea(c, x, y);
      case 12: return c.terrain == kAirfield;
      case 13: return c.terrain == kAirfield && c.Empty();
      case 14: {
        if (c.terrain != kPort || !SameSea(c, x, y)) return 0;
        int16_t fx = c.x, fy = c.y, enemies = 0, own = 0;
        int32_t enemy_power = 0, own_power = 0;
        VbTable<int16_t> enemy_by_class, own_by_class;
        AssessForcesAround(fx, fy, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 4, 0);
        // Of all the figures the assessment fills in, only the number of enemies decides.
        return enemies == 0;
      }
      case 15: return c.terrain == kPort;
      case 16: return c.kind > 1;
      case 17: return c.terrain == kPort && SameSea(c, x, y) && c.Empty();
      case 18: return c.kind > 1 && (c.Empty() || Field(c.head, UnitField::side) != current_side);
      case 19:
        // Leaves out a port that a ship of the side with strength left is already ordered to, so
        // several ships spread over different ports.
        return c.terrain == kPort && SameSea(c, x, y) && !OrderedThere(c.o, [](int i) {
                 return Field(i, UnitField::strength) > 0 && Field(i, UnitField::move_mode) == kNavalMode;
               });
      case 20:
        return c.kind > 1 && !OrderedThere(c.o, [](int i) {
                 const int unit_class = Field(i, UnitField::clss);
                 return (unit_class == kLeaderClass || unit_class == kArtilleryClass) && Field(i, UnitField::strength) > 0 &&
                        Field(i, UnitField::status) >= 0;
               });
      default: return 0;
    }
  });
}

// Searches the own list. Besides objective it hands back the distance through dialog_answer, which
// it overwrites for every kind, so a caller that still needs the old value must read it first.
void FindNearestOwnObjective(int16_t x, int16_t y, int16_t kind, int16_t& objective) {
  objective = 0;
  int best = map_max_x + map_max_y;
  const int region = Region(x, y);
  const int home_code = HomeCodeOfCurrentNation();
  auto same_region = [&](const Candidate& c) { return Region(c.x, c.y) == region; };
  // All searches of one call share best and objective, so a second search starts from whatever the
  // first left there.
  auto search = [&](auto&& test, bool later_wins = false) {
    NearestOf(own_objectives, own_objective_count, x, y, best, objective, test, later_wins);
  };
  switch (kind) {
    case 0: search([](const Candidate& c, int&) { return c.Owner() == current_nation && c.CityOrPort(); }); break;
    case 1: {
      // The region is taken from cur_unit's hex, while the distances still run from (x, y).
      const int unit_region = Region(Field(cur_unit, UnitField::mapx), Field(cur_unit, UnitField::mapy));
      search([&](const Candidate& c, int& d) {
        if (Region(c.x, c.y) != unit_region || !(c.Empty() || c.head == cur_unit)) return 0;
        int16_t fx = c.x, fy = c.y, value = 0, found = 0;
        FindHexByCondition(fx, fy, 1, 7, value, found);
        if (found != 0) return 0;
        // An objective at distance 0 or 1 ends the search at once, so a later entry in the list is
        // not looked at even if it is nearer.
        return d <= 1 && d < best ? 2 : 1;
      });
      break;
    }
    case 2:
      // For other values of New_Unit_Placement no search runs and objective stays 0.
      if (New_Unit_Placement == 0 || New_Unit_Placement == 1)
        search([](const Candidate& c, int&) {
          return c.Owner() == current_nation && c.TurnsHeld() > 2 && c.CityOrPort() &&
                 (New_Unit_Placement == 0 || c.HomeNation() == current_nation);
        });
      break;
    case 3:
      search([&](const Candidate& c, int&) {
        // Naval_Transport equal to 0 lifts the demand for the same region.
        return c.CityOrPort() && (c.terrain == kPort || c.kind == 2) && ZoneAt(0, c.x, c.y) == 0 &&
               (same_region(c) || Naval_Transport == 0);
      });
      break;
    case 4: search([&](const Candidate& c, int&) { return same_region(c); }); break;
    case 5: search([&](const Candidate& c, int&) { return c.terrain == kPort && SameSea(c, x, y); }); break;
    case 6:
      search([&](const Candidate& c, int&) {
        return c.Owner() == current_nation && c.TurnsHeld() > 2 && same_region(c) && c.CityOrPort();
      });
      break;
    case 7:
      search([&](const Candidate& c, int& d) {
        return same_region(c) && c.Owner() == current_nation && c.HomeNation() == current_nation && c.CityOrPort() &&
               d < best && Intact(c);
      });
      break;
    case 8: SafestAirfield(best, objective); break;
    case 9: search([](const Candidate& c, int&) { return c.terrain == kAirfield && c.Empty(); }); break;
    case 10:
      search([&](const Candidate& c, int&) {
        if (c.Owner() != current_nation || c.TurnsHeld() <= 2 || !(c.HomeNation() == home_code || New_Unit_Placement == 0) ||
            c.terrain != kPort || !SameSea(c, x, y))
          return false;
        // An empty port passes directly; an occupied one depends on the hex search.
        if (c.Empty()) return true;
        int16_t fx = c.x, fy = c.y, value = 0, found = 0;
        FindHexByCondition(fx, fy, 1, 45, value, found);
        return found == 1;
      });
      break;
    case 11:
      search([](const Candidate& c, int&) {
        return c.terrain == kAirfield && !ArtilleryOfSideNear(c.x, c.y, kAirDefenceClass) &&
               NearestEnemyAirfield(c.x, c.y) < kEnemyAirfieldReach;
      });
      break;
    case 12: search([&](const Candidate& c, int&) { return c.Empty() && same_region(c); }); break;
    case 13:
      search([&](const Candidate& c, int&) {
        // Tests the owner's side rather than its nation, so a port held by another nation of the
        // side qualifies.
        return objectives(c.o, ObjectiveField::owner_side) == current_side && c.TurnsHeld() > 2 && c.terrain == kPort &&
               SameSea(c, x, y);
      });
      break;
    case 14:
      search([&](const Candidate& c, int&) {
        // The berth test can scan all units, so it stands last, behind the cheaper conditions.
        return c.TurnsHeld() > 2 && c.terrain == kPort && SameSea(c, x, y) && SafePortWithBerth(c);
      });
      break;
    case 15:
      search([&](const Candidate& c, int& d) {
        if (c.terrain != kAirfield || !(same_region(c) || Naval_Transport == 0)) return false;
        if (!(c.Empty() || c.head == cur_unit || UnitEquipmentWord(c.head, kPassengerTypeWord) != kAirbornePassenger))
          return false;
        // An airfield in another region counts 10 hexes further: one at distance 5 there becomes
        // 15 and loses to one at 14 in the same region.
        if (!same_region(c)) d += 10;
        return true;
      });
      break;
    case 16:
      search([&](const Candidate& c, int&) {
        return c.Empty() && Allied(c.Owner(), current_nation) == 1 && same_region(c) &&
               !ArtilleryOfSideNear(c.x, c.y, kArtilleryClass);
      });
      break;
    case 17:
      // Lowers the bound to the map's width. Because later_wins is set, an objective exactly at
      // that distance can still be taken, and the last of equals is kept.
      best = map_max_x;
      search(
          [](const Candidate& c, int&) {
            if (c.kind <= 1) return false;
            int16_t hostile = 0;
            // Asks whether a hostile objective that meets kind 7 exists in the candidate's own
            // region. The nested search keeps its own bound and does not write dialog_answer, so
            // this search is undisturbed.
            FindNearestEnemyObjective(c.x, c.y, 7, hostile);
            return hostile != 0;
          },
          true);
      break;
    case 18: PlacementObjective(x, y, best, objective); break;
    case 19: search([](const Candidate& c, int&) { return c.kind > 1 && c.CityOrPort(); }); break;
    case 20:
      search([&](const Candidate& c, int&) {
        if (c.kind <= 1 || !c.CityOrPort() || HexHasOpenLinks(c.x, c.y) != 1) return 0;
        // The starting hex itself wins outright, before its stack is checked for artillery.
        if (c.x == x && c.y == y) return 2;
        return AnyUnitInChain(ground_stack(c.x, c.y),
                              [](int u) { return Field(u, UnitField::clss) == kArtilleryClass; })
                   ? 0
                   : 1;
      });
      // Falls back to the nearest own objective of whatever sort. Since the first search accepted
      // nothing, best still holds the full starting bound.
      if (objective == 0) search([](const Candidate&, int&) { return true; });
      break;
    case 21: search([&](const Candidate& c, int&) { return c.HomeNation() != home_code && c.Empty(); }); break;
    case 22:
      search([&](const Candidate& c, int& d) {
        return c.terrain == kAirfield && (c.HomeNation() == home_code || New_Unit_Placement == 0) && d < best && Intact(c);
      });
      break;
    default: break;
  }
  // When nothing was found this is the starting bound, not a distance, so objective must be
  // checked first. It includes the penalties of kinds 15 and 18, and for kind 8 it is the distance
  // from enemy aircraft. Clamping precedes the narrowing so that a large value cannot wrap: 40000
  // becomes 32767.
  dialog_answer = static_cast<int16_t>(std::clamp(best, -32768, 32767));
}
