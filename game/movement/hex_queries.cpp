/*
 * Answers distance, adjacency and supply questions about map hexes for the movement and
 * computer-player code, by reading the shared map, unit, airfield and carrier tables. Most
 * searches scan a list or walk outward by hex, keep the best candidate so far, and hand back a
 * table row through a reference parameter. The simple hex tests serve as filters for the larger
 * searches. Several functions also depend on globals such as cur_unit, current_side and
 * current_nation, so these must be set for the unit in question before the call. The last function
 * differs from the rest: it rebuilds a ground stack instead of answering a question.
 */
#include "game/movement/hex_queries.h"

#include <algorithm>

#include "game/commands/show_hex.h"
#include "game/computer/city_lists.h"
#include "game/computer/unit_index.h"
#include "game/data/carrier_lists.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/objective_searches.h"
#include "game/movement/threat_assessment.h"
#include "game/turns/airfield_lists.h"

namespace {

constexpr int kSeaTerrain = 0, kCityTerrain = 5, kAirfieldTerrain = 6, kPortTerrain = 14;
constexpr int kFighterClass = 8, kTacticalBomberClass = 9, kNavalTransportClass = 17;
constexpr int kTargetTypeWord = 9, kEngineerWord = 35;
// Starting value for a best distance or threat, and the distance returned when no candidate
// qualifies. Callers compare it with fuel, so it has to stay larger than a real range.
constexpr int kNothingFound = 1000;
constexpr int kDestroyedDamage = 200;
// The furthest ring the linked-hex search walks.
constexpr int kLinkedHexRings = 25;

int Field(int u, int field) { return unit_table(u, field); }

bool IsRiver(int terrain) { return terrain == 2 || terrain == 11 || terrain == 12; }

// Calls visit(x, y) for each neighbour of (x, y) on the map, in direction order 1 to 6; a visit that
// returns true ends the walk and the result is true.
template <class Visit>
bool AnyNeighbourOnMap(int16_t x, int16_t y, Visit&& visit) {
  for (int16_t direction = 1; direction <= 6; ++direction) {
    // Each direction starts again from the centre, because StepToNeighbourHex changes its
    // coordinates in place.
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    // The map test comes first, so visitors can index the map tables without checking bounds
    // themselves.
    if (OnMap(nx, ny) && visit(nx, ny)) return true;
  }
  return false;
}

int LandMass(int x, int y) { return land_mass(x, y); }

// The number of side_airfields entries that can be read.
int SideAirfieldCount() {
  if (side_airfields.empty()) return 0;
  // Element 0 holds the count and the airfield rows follow from 1. The smaller of count and upper
  // bound keeps loops inside the table.
  return std::min<int>(side_airfields(0), side_airfields.Upper());
}

// The hex of airfield row a, or false when the row or its hex lies outside the tables.
bool AirfieldHex(int a, int16_t& ax, int16_t& ay) {
  if (a < 1 || a > airfields.Upper(1)) return false;
  ax = airfields(a, AirfieldField::x);
  ay = airfields(a, AirfieldField::y);
  return OnMap(ax, ay);
}

// Covers the ground stack only; units in the air stack add nothing. FindNearestLinkedHex adds the
// moving unit's strength to this sum before comparing it with stack_limit.
int StackStrength(int x, int y) {
  int sum = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int u) {
    sum += Field(u, UnitField::strength);
    return false;
  });
  return sum;
}

}  // namespace

int16_t IsAirfieldAtOrAdjacent(int16_t x, int16_t y) {
  // An off-map centre skips only this test; its neighbours that are on the map are still examined.
  if (OnMap(x, y) && terrain_map(x, y, 0) == kAirfieldTerrain) return 1;
  return AnyNeighbourOnMap(x, y, [](int16_t nx, int16_t ny) { return terrain_map(nx, ny, 0) == kAirfieldTerrain; })
             ? 1
             : 0;
}

// The hex itself is not tested, so a river hex with no river beside it gives 0.
int16_t HasAdjacentRiverHex(int16_t x, int16_t y) {
  return AnyNeighbourOnMap(x, y, [](int16_t nx, int16_t ny) { return IsRiver(terrain_map(nx, ny, 0)); }) ? 1 : 0;
}

int16_t HexHasOpenLinks(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return 0;
  bool linked = false;
  // One non-zero entry in the layers above 0 is enough to make the hex linked.
  for (int d = 1; d <= kTerrainLayerMax; ++d) linked = linked || terrain_map(x, y, d) != 0;
  const int terrain = terrain_map(x, y, 0);
  // A linked city, airfield or port also needs a neighbour with a non-zero controller, whichever
  // nation that is. Other terrain keeps the result of the layer test alone.
  if (linked && (terrain == kCityTerrain || terrain == kAirfieldTerrain || terrain == kPortTerrain))
    linked = AnyNeighbourOnMap(x, y, [](int16_t nx, int16_t ny) { return control_map(nx, ny, 0) != 0; });
  return linked ? 1 : 0;
}

int16_t ShareSeaRegion(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const bool second_on_map = OnMap(x2, y2);
  // Equal land_mass numbers settle the question at once, without looking at terrain. Otherwise the
  // two hexes must meet through a sea hex next to the first.
  if (OnMap(x1, y1) && second_on_map && LandMass(x1, y1) == LandMass(x2, y2)) return 1;
  const bool shared = AnyNeighbourOnMap(x1, y1, [&](int16_t n1x, int16_t n1y) {
    if (terrain_map(n1x, n1y, 0) != kSeaTerrain) return false;
    const int water = LandMass(n1x, n1y);
    // The second hex may itself belong to that water; failing that, one of its own sea neighbours
    // must. This lets two coastal hexes on different land masses share a sea.
    if (second_on_map && water == LandMass(x2, y2)) return true;
    return AnyNeighbourOnMap(x2, y2, [&](int16_t n2x, int16_t n2y) {
      return LandMass(n2x, n2y) == water && terrain_map(n2x, n2y, 0) == kSeaTerrain;
    });
  });
  return shared ? 1 : 0;
}

// Returns 1 when the unit can reach the hex and still get to a base, 0 when the fuel is too short
// for the strike or for the way back after it, and -1 when the nearest base is more than fuel + 1
// from the target.
int16_t CanAirUnitStrikeHex(int16_t x, int16_t y, int16_t unit) {
  const int d = HexDistance(Field(unit, UnitField::mapx), Field(unit, UnitField::mapy), x, y);
  const int fuel = Field(unit, UnitField::fuel);
  if (fuel < d) return 0;
  // A strike costs at least half the move rate, however near the target is. With fuel 10, distance
  // 3 and move rate 12, spent is 6 and the return limit is 10 - 6 + 1 = 5: a base 5 away gives 1,
  // 6 to 11 gives 0, and 12 gives -1.
  const int spent = std::max(d, Field(unit, UnitField::move_rate) / 2);
  int16_t airfield = 0;
  int base = NearestOwnAirfield(x, y, airfield);
  const int unit_class = Field(unit, UnitField::clss);
  // Carriers are looked up only for these two classes, and only when the airfield is beyond the
  // return limit.
  if ((unit_class == kFighterClass || unit_class == kTacticalBomberClass) && base > fuel - spent + 1) {
    int16_t carrier = 0;
    base = std::min<int>(base, NearestCarrierWithRoom(static_cast<int16_t>(Field(unit, UnitField::side)), x, y, carrier));
  }
  if (base <= 1) return 1;
  if (base > fuel + 1) return -1;
  if (base > fuel - spent + 1) return 0;
  return 1;
}

int16_t NearestOwnAirfield(int16_t x, int16_t y, int16_t& airfield) {
  airfield = 0;
  int best = kNothingFound;
  for (int k = 1; k <= SideAirfieldCount(); ++k) {
    const int row = side_airfields(k);
    int16_t ax = 0, ay = 0;
    if (row < 1 || row > airfields.Upper(1)) continue;
    ax = airfields(row, AirfieldField::x);
    ay = airfields(row, AirfieldField::y);
    const int distance = HexDistance(x, y, ax, ay);
    // The strict comparison keeps the earliest listed airfield on a tie. With no usable row,
    // airfield stays 0 and the result is 1000.
    if (distance < best) {
      best = distance;
      airfield = static_cast<int16_t>(row);
    }
  }
  return static_cast<int16_t>(best);
}

int16_t NearestCarrierWithRoom(int16_t, int16_t x, int16_t y, int16_t& carrier) {
  carrier = 0;
  if (cur_unit > unit_count || cur_unit < 0) return 0;
  // The room needed is the strength of cur_unit, so cur_unit must be the unit that wants to land.
  // The side passed as first argument is not read; the candidates come from friendly_carriers.
  const int need = Field(cur_unit, UnitField::strength);
  const int count = friendly_carriers.empty() ? 0 : std::min<int>(friendly_carriers(0), friendly_carriers.Upper());
  int best = kNothingFound;
  for (int k = 1; k <= count; ++k) {
    const int c = friendly_carriers(k);
    if (!IsGameUnit(c)) continue;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(static_cast<int16_t>(c), capacity, used, free);
    if (free < need) continue;
    const int distance = HexDistance(x, y, Field(c, UnitField::mapx), Field(c, UnitField::mapy));
    if (distance < best) {
      best = distance;
      carrier = static_cast<int16_t>(c);
    }
  }
  return static_cast<int16_t>(best);
}

int16_t IsEnemyAdjacent(int16_t layer, int16_t x, int16_t y, int16_t unit) {
  if (layer != 0 && layer != 1) return 0;
  const VbTable<int16_t>& stack = layer == 0 ? ground_stack.Table() : air_stack;
  const int nation = Field(unit, UnitField::nation);
  return AnyNeighbourOnMap(x, y, [&](int16_t nx, int16_t ny) {
           // Only the top unit of each neighbouring stack is compared, by nation; units beneath it
           // are not looked at.
           const int top = stack(nx, ny);
           return IsGameUnit(top) && AtWar(Field(top, UnitField::nation), nation) == 1;
         })
             ? 1
             : 0;
}

int16_t FindObjectiveAt(int16_t x, int16_t y) {
  // Rows start at 1, which leaves 0 free to mean that no objective lies here. The first matching
  // row wins.
  for (int i = 1; i <= objective_count && i <= objectives.Upper(1); ++i)
    if (objectives(i, ObjectiveField::x) == x && objectives(i, ObjectiveField::y) == y) return static_cast<int16_t>(i);
  return 0;
}

void FindNearestLinkedHex(int16_t& out_x, int16_t& out_y, int16_t x, int16_t y, int16_t& distance) {
  distance = 0;
  out_x = -1;
  out_y = -1;
  if (!OnMap(x, y)) return;
  if (HexHasOpenLinks(x, y) == 1) {
    out_x = x;
    out_y = y;
    // The starting hex reports 1, the same as a hit in the first ring, because 0 means that
    // nothing was found.
    distance = 1;
    return;
  }
  const int nation = Field(cur_unit, UnitField::nation);
  const int strength = Field(cur_unit, UnitField::strength);
  const int region = LandMass(x, y);
  for (int r = 1; r <= kLinkedHexRings; ++r) {
    bool qualified = false;
    WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy)) return false;
      const int controller = control_map(hx, hy, 0);
      // Hexes with no controller, or whose controller is neither at war nor allied with the unit's
      // nation, are passed over.
      if (controller == 0 || (AtWar(nation, controller) != 1 && Allied(nation, controller) != 1)) return false;
      if (LandMass(hx, hy) != region || terrain_map(hx, hy, 0) == kSeaTerrain || HexHasOpenLinks(hx, hy) != 1)
        return false;
      // A hex without room still qualifies if it is empty or its top unit is an unmoved one of the
      // current side.
      const bool room = StackStrength(hx, hy) + strength <= stack_limit;
      const int top = ground_stack(hx, hy);
      if (!room && top != 0 &&
          !(IsGameUnit(top) && Field(top, UnitField::side) == current_side && Field(top, UnitField::moved) == 0))
        return false;
      qualified = true;
      out_x = hx;
      out_y = hy;
      distance = static_cast<int16_t>(r);
      // A hex with room ends the walk. One without is kept provisionally, and a later qualifying
      // hex in the same ring replaces it.
      return room;
    });
    // The nearest ring with a qualifying hex decides, even if it only offered hexes without room.
    if (qualified) return;
  }
}

void FindFriendlyUnitOfClassNear(int16_t x, int16_t y, int16_t radius, int16_t unit_class, int16_t& count,
                                 int16_t& unit) {
  count = 0;
  unit = 0;
  int best = radius;
  auto consider = [&](int i) {
    if (Field(i, UnitField::side) != current_side || Field(i, UnitField::clss) != unit_class ||
        Field(i, UnitField::status) < 0 || Field(i, UnitField::strength) <= 0 || Field(i, UnitField::EnterTurn) > turn ||
        i == cur_unit)
      return;
    const int d = HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
    // Units at exactly the radius count, and on a tie the later one wins. The count rises only
    // when a unit is at least as near as the best so far: distances 4, 6, 4, 2 with radius 5 give
    // 3, while 2, 4 give 1.
    if (d <= best) {
      best = d;
      unit = static_cast<int16_t>(i);
      ++count;
    }
  };
  // The units of the class alone, in the same order, where they are kept listed: every other unit fails
  // the class's test.
  if (const std::vector<int16_t>* listed = UnitIndexEnabled() ? UnitsOfClass(unit_class) : nullptr) {
    for (const int16_t i : *listed) consider(i);
  } else {
    for (int i = 1; i <= unit_count; ++i) consider(i);
  }
  dialog_answer = 0;
}

void FindNearestIdleUnitOfClass(int16_t x, int16_t y, int16_t& distance, int16_t unit_class, int16_t& unit) {
  unit = 0;
  const int best_on_entry = distance;
  // The distance passed in is an exclusive limit: a unit must be strictly nearer than this to be
  // chosen.
  int best = best_on_entry;
  for (int i = 1; i <= unit_count; ++i) {
    const int hx = Field(i, UnitField::mapx), hy = Field(i, UnitField::mapy);
    const bool on_objective = OnMap(hx, hy) && control_map(hx, hy, 1) != 0;
    // The class the unit is compared as: a naval transport as its first passenger's, every other unit
    // as its own (a mounted unit too: the rule leaves it open, and its own class is what it is).
    int compared = Field(i, UnitField::clss);
    if (Naval_Transport == 0) {
      if (Field(i, UnitField::side) != current_side || Field(i, UnitField::moved) != 0 ||
          UnitEquipmentWord(i, kEngineerWord) != 0 || Field(i, UnitField::strength) < Field(i, UnitField::full_strength) ||
          Field(i, UnitField::status) < 0 || Field(i, UnitField::move_rate) <= 0 || (unit_class <= 0 && on_objective))
        continue;
      if (compared == kNavalTransportClass) {
        const int rider = Field(i, UnitField::trans2);
        compared = rider >= 0 && rider <= unit_table.Upper(1) ? Field(rider, UnitField::clss) : 0;
      }
      // A request for class 0 also accepts classes 3 to 6 whose target type word is 0, and below,
      // a request for class 1 also accepts class 2. These widenings apply only while
      // Naval_Transport is 0.
      if (unit_class == 0 && compared != 0 && UnitEquipmentWord(i, kTargetTypeWord) == 0 && compared >= 3 &&
          compared <= 6)
        compared = 0;
      if (unit_class == 1 && compared == 2) compared = 1;
    } else if (Naval_Transport == 1) {
      if (Field(i, UnitField::nation) != current_nation || Field(i, UnitField::moved) != 0 ||
          Field(i, UnitField::strength) <= 0 || Field(i, UnitField::status) < 0 || !OnMap(hx, hy) || !OnMap(x, y) ||
          LandMass(hx, hy) != LandMass(x, y) || on_objective)
        continue;
    } else {
      continue;
    }
    // A requested class of -1 accepts every class that passed the filters above.
    if (compared != unit_class && unit_class != -1) continue;
    distance = static_cast<int16_t>(HexDistance(hx, hy, x, y));
    if (distance < best) {
      best = distance;
      unit = static_cast<int16_t>(i);
    }
  }
}

// On entry mode selects the search; on return from searches 0, 1 and 2 it holds the airfield row.
// No airfield is reported as 0 by search 0 and as -1 by searches 1 and 2. Search 0 leaves x and y
// alone, while the other two move them to the chosen airfield.
void FindRefuelPoint(int16_t& x, int16_t& y, int16_t& mode, int16_t& carrier) {
  if (cur_unit > unit_count) cur_unit = 0;
  int best = 0;
  if (mode == 0) {
    int16_t airfield = 0;
    best = NearestOwnAirfield(x, y, airfield);
    mode = airfield;
  } else if (mode == 1) {
    mode = -1;
    best = map_max_x + map_max_y;
    // The find is held apart from x and y, which remain the point that distances are measured from
    // until the loop ends.
    int16_t found_x = x, found_y = y;
    for (int k = 1; k <= SideAirfieldCount(); ++k) {
      const int a = side_airfields(k);
      int16_t ax = 0, ay = 0;
      if (!AirfieldHex(a, ax, ay) || control_map(ax, ay, 0) != current_nation ||
          airfields(a, AirfieldField::turns_held) <= 2)
        continue;
      // This call has to precede the test below, which reads its result from the global
      // bomb_damage.
      ReadBombDamage(ax, ay);
      if (bomb_damage >= kDestroyedDamage) continue;
      const int d = HexDistance(x, y, ax, ay);
      if (d < best) {
        best = d;
        mode = static_cast<int16_t>(a);
        found_x = ax;
        found_y = ay;
      }
    }
    x = found_x;
    y = found_y;
  } else if (mode == 2) {
    mode = -1;
    // Here best is the fuel and stays fixed as a search radius. Airfields inside it compete on air
    // threat instead of distance; equal threats go to the later one, and a threat of 0 ends the
    // search.
    best = Field(cur_unit, UnitField::fuel);
    int lowest_threat = kNothingFound;
    // Nothing moves while the airfields are weighed: each enemy's reach is worked out once.
    EnemyThreatCache threat_cache;
    int16_t found_x = x, found_y = y;
    for (int k = 1; k <= SideAirfieldCount(); ++k) {
      const int a = side_airfields(k);
      int16_t ax = 0, ay = 0;
      if (!AirfieldHex(a, ax, ay) || Allied(control_map(ax, ay, 0), current_nation) != 1 ||
          HexDistance(x, y, ax, ay) > best)
        continue;
      int16_t soft = 0, hard = 0, air = 0, naval = 0;
      AssessEnemyThreatAt(ax, ay, soft, hard, air, naval, 3);
      if (air > lowest_threat) continue;
      lowest_threat = air;
      mode = static_cast<int16_t>(a);
      found_x = ax;
      found_y = ay;
      if (air == 0) break;
    }
    x = found_x;
    y = found_y;
  } else {
    best = 0;
  }
  if (cur_unit <= 0) return;
  const int unit_class = Field(cur_unit, UnitField::clss);
  if (unit_class != kFighterClass && unit_class != kTacticalBomberClass) return;
  const int count = friendly_carriers.empty() ? 0 : std::min<int>(friendly_carriers(0), friendly_carriers.Upper());
  for (int k = 1; k <= count; ++k) {
    const int c = friendly_carriers(k);
    if (!IsGameUnit(c)) continue;
    const int d = HexDistance(Field(cur_unit, UnitField::mapx), Field(cur_unit, UnitField::mapy),
                              Field(c, UnitField::mapx), Field(c, UnitField::mapy));
    // A carrier must beat the airfield distance in searches 0 and 1, or lie closer than the fuel
    // in search 2. Its distance runs from cur_unit's own hex, not from x and y. If none qualifies,
    // carrier keeps the caller's value.
    if (d < best) {
      best = d;
      carrier = static_cast<int16_t>(c);
    }
  }
}

void NearestOwnPortOnSameSea(int16_t x, int16_t y, int16_t& port) {
  int best = kNothingFound;
  for (int k = 1; k <= own_objective_count && k <= own_objectives.Upper(); ++k) {
    const int o = own_objectives(k);
    if (o < 1 || o > objectives.Upper(1)) continue;
    const int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    if (!OnMap(ox, oy) || objectives(o, ObjectiveField::owner) != current_nation ||
        terrain_map(ox, oy, 0) != kPortTerrain || ShareSeaRegion(ox, oy, x, y) != 1)
      continue;
    const int d = HexDistance(x, y, ox, oy);
    if (d < best) {
      best = d;
      port = static_cast<int16_t>(o);
    }
  }
  // The fallback runs only if port is still 0, so the caller must clear port before the call.
  if (port == 0) FindNearestOwnObjective(x, y, 13, port);
}

void RestackHexWithSelected(int16_t) {
  const int16_t selected = cur_unit;
  if (!IsGameUnit(selected)) return;
  const int16_t hx = unit_table(selected, UnitField::mapx), hy = unit_table(selected, UnitField::mapy);
  if (!OnMap(hx, hy)) return;
  UnlinkUnitFromHex(selected);
  // The others come off first to last into a list whose head is the last one taken off.
  int16_t taken = 0;
  // The step limit ends the loop even if the chain never empties.
  for (int steps = 0; ground_stack(hx, hy) != 0 && steps <= unit_count; ++steps) {
    const int16_t u = ground_stack(hx, hy);
    if (!IsGameUnit(u)) {
      ground_stack.Cell(hx, hy) = 0;
      break;
    }
    UnlinkUnitFromHex(u);
    // The link field is reused for the temporary list only once the unit is off the hex.
    unit_table(u, UnitField::next_unit) = taken;
    taken = u;
  }
  // The selected unit goes back first, then the others in reverse order of removal: with B
  // selected from A, B, C, the placing order is B, C, A.
  PlaceUnitInHex(hx, hy, selected);
  for (int steps = 0; taken != 0 && steps <= unit_count; ++steps) {
    // The next link is read before placing, since the unit rejoins a stack and its link may
    // change.
    const int16_t next = unit_table(taken, UnitField::next_unit);
    PlaceUnitInHex(hx, hy, taken);
    taken = next;
  }
  cur_unit = selected;
  ShowHexOnMaps(hx, hy);
}
