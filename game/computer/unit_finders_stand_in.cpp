// Finders and the fire at visible enemies that the ground phases call, until the unit finders and the
// attack helpers bring their own.

#include <string>

#include "game/computer/ai_step_log.h"
#include "game/computer/ground_phase_calls.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/movement_range.h"
#include "game/mapview/map_view.h"
#include "game/movement/route_field.h"

namespace {

constexpr int kTargetTypeWord = 9;

int16_t F(int u, int field) { return unit_table(u, field); }

int Distance(int x1, int y1, int x2, int y2) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), d);
  return d;
}

bool EnemyHeld(int x, int y) {
  const int c = OnMap(x, y) ? control_map(x, y, 0) : 0;
  return c != 0 && AtWar(c, current_nation);
}

}  // namespace

// STAND-IN: the unit finders bring the nearest-unit scan with its change of reference nation; until then
// the plain scan: the nearest qualifying unit, a later one winning a tie.
void FindNearestEnemyLandUnit(int16_t& x, int16_t& y, int16_t& distance, int16_t limit) {
  int best = limit, found = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (!AtWar(F(u, UnitField::nation), current_nation) || UnitEquipmentWord(u, kTargetTypeWord) >= 2 ||
        F(u, UnitField::strength) <= 0 || !OnMap(F(u, UnitField::mapx), F(u, UnitField::mapy)))
      continue;
    const int d = Distance(x, y, F(u, UnitField::mapx), F(u, UnitField::mapy));
    if (d <= best) {
      best = d;
      found = u;
    }
  }
  if (found == 0) {
    distance = -1;
    return;
  }
  distance = static_cast<int16_t>(best);
  x = F(found, UnitField::mapx);
  y = F(found, UnitField::mapy);
}

// STAND-IN: the unit finders bring the two-pass ring search; until then its first pass, with the reach
// test of a hit in the outermost ring.
void FindEmptyHexNearEnemy(int16_t& x, int16_t& y, int16_t& ring, int16_t radius) {
  ring = -1;
  int hx = -1, hy = -1;
  for (int k = 1; k <= radius && ring < 0; ++k)
    WalkHexRing(x, y, k, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
      if (!OnMap(cx, cy) || StackHead(ground_stack, cx, cy) != 0 || !EnemyHeld(cx, cy) || ZoneAt(0, cx, cy) != 0 ||
          HexHasOpenLinks(cx, cy) != 1)
        return false;
      hx = cx;
      hy = cy;
      ring = static_cast<int16_t>(k);
      return true;
    });
  if (ring < 0) return;
  if (ring == radius) {
    ComputeMovementRange(0);
    if (!(maze(hx, hy) > 0 && maze(hx, hy) <= range_limit)) {
      ring = -1;
      return;
    }
  }
  x = static_cast<int16_t>(hx);
  y = static_cast<int16_t>(hy);
}

// STAND-IN: the attack helpers weigh each shot with a fire estimate and a roll; until then cur_unit fires
// at the first visible enemy in its weapon range (adjacent ones at once), and stops once it has fired.
void AiFireAtVisibleEnemy() {
  int16_t firer = cur_unit;
  NoteAiStep(("AiFireAtVisibleEnemy " + std::to_string(firer)).c_str());
  if (!IsGameUnit(firer) || F(firer, UnitField::ammo) < 1) return;
  const int count = unit_count;
  for (int d = 1; d <= count; ++d) {
    // A unit waiting off the map (status below 0) is no target.
    if (F(d, UnitField::side) == current_side || F(d, UnitField::strength) <= 0 || F(d, UnitField::status) < 0 ||
        F(d, UnitField::spotted) <= 0 ||
        F(d, UnitField::mounted_on) != 0 || SightAt(0, F(d, UnitField::mapx), F(d, UnitField::mapy)) == 0)
      continue;
    const int distance = Distance(F(firer, UnitField::mapx), F(firer, UnitField::mapy), F(d, UnitField::mapx),
                                  F(d, UnitField::mapy));
    if (distance > 1 && distance > F(firer, UnitField::weapon_range)) continue;
    int16_t target = static_cast<int16_t>(d), mode = 0;
    ResolveFire(firer, target, mode);
    if (F(firer, UnitField::fired) > 0) return;
  }
}
