#include "game/computer/unit_searches_stand_in.h"

#include "game/computer/city_lists.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/turns/airfield_lists.h"

namespace {

constexpr int kAirMode = 5;

int Field(int u, int f) { return unit_table(u, f); }
int DistanceToUnit(int u, int x, int y) { return HexDistance(Field(u, UnitField::mapx), Field(u, UnitField::mapy), x, y); }

}  // namespace

// STAND-IN: the computer moves bring the base search for ships too; meanwhile an aircraft gets the
// airfield objective in its fuel nearest the target, any other unit an own objective well on its way.
void FindBaseForUnitNear(int16_t x, int16_t y, int16_t& base, int16_t unit) {
  base = 0;
  if (!IsGameUnit(cur_unit) || !IsGameUnit(unit)) return;
  const int d0 = DistanceToUnit(cur_unit, x, y);
  int best = d0;
  if (Field(unit, UnitField::move_mode) == kAirMode) {
    const int listed = side_airfields.Dimensions() == 1 && side_airfields.Upper() >= 0 ? side_airfields(0) : 0;
    for (int i = 1; i <= listed && i <= side_airfields.Upper(); ++i) {
      const int a = side_airfields(i);
      if (a <= 0 || a > airfields.Upper(1)) continue;
      const int ax = airfields(a, AirfieldField::x), ay = airfields(a, AirfieldField::y);
      const int d = HexDistance(ax, ay, x, y);
      if (Field(unit, UnitField::fuel) >= DistanceToUnit(unit, ax, ay) && d < best) {
        base = FindObjectiveAt(static_cast<int16_t>(ax), static_cast<int16_t>(ay));
        best = d;
      }
    }
    return;
  }
  if (Field(unit, UnitField::move_mode) == 6) return;
  for (int i = 1; i <= own_objective_count; ++i) {
    const int o = own_objectives(i);
    const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    const int d = DistanceToUnit(cur_unit, ox, oy);
    if (HexDistance(ox, oy, x, y) < d0 - 25 && d < best) {
      base = static_cast<int16_t>(o);
      best = d;
    }
  }
}

// STAND-IN: the computer moves find ports and supply points; meanwhile none is found.
void FindNearestFriendlyBase(int16_t&, int16_t&, int16_t& objective, int16_t) { objective = 0; }

// STAND-IN: the computer moves bring the carrier search; this body keeps its tests.
void AiFindCarrierForAircraft(int16_t x, int16_t y, int16_t& carrier) {
  const int a = cur_unit;
  if (!IsGameUnit(a) || hangar_table.Dimensions() != 2) return;
  int best = DistanceToUnit(a, x, y);
  for (int row = 1; row <= hangar_table(0, 0) && row <= hangar_table.Upper(1); ++row) {
    const int c = hangar_table(row, 0);
    if (!IsGameUnit(c) || Field(c, UnitField::side) != current_side) continue;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(static_cast<int16_t>(c), capacity, used, free);
    const int cx = Field(c, UnitField::mapx), cy = Field(c, UnitField::mapy);
    const int need = Field(a, UnitField::full_strength) < 10 ? Field(a, UnitField::full_strength) : 10;
    const int d = HexDistance(cx, cy, x, y);
    if (Field(c, UnitField::strength) >= need && Field(a, UnitField::fuel) >= DistanceToUnit(a, cx, cy) &&
        free > Field(a, UnitField::strength) && d < best) {
      carrier = static_cast<int16_t>(c);
      best = d;
    }
  }
}

// STAND-IN: the computer moves rebase bombers toward the enemy; meanwhile the aircraft stays.
void AiRebaseTowardEnemyObjective() {}

// STAND-IN: the computer moves call idle friends to a unit's help; meanwhile none comes.
void AiFindNearestIdleFriend() {}

// STAND-IN: the computer moves bring the defensive step; meanwhile the unit stays and only the distance
// of the nearest enemy is told.
void AiEngageNearestEnemy(int16_t& column, int16_t& row, int16_t& result) {
  result = -1;
  if (IsGameUnit(cur_unit)) {
    int best = 16;
    for (int i = 1; i <= unit_count; ++i) {
      if (AtWar(Field(i, UnitField::nation), current_nation) != 1 || Field(i, UnitField::strength) <= 0) continue;
      const int d = DistanceToUnit(i, Field(cur_unit, UnitField::mapx), Field(cur_unit, UnitField::mapy));
      if (d <= best) {
        best = d;
        result = static_cast<int16_t>(d);
      }
    }
  }
  column = 0;
  row = 0;
}
