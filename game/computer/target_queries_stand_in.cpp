#include "game/computer/target_queries_stand_in.h"

#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

namespace {

constexpr int kTargetTypeWord = 9;

int Field(int u, int f) { return unit_table(u, f); }

}  // namespace

// STAND-IN: the computer core brings this search with its second, reachable pass; meanwhile the first
// pass alone answers.
void FindEmptyHexNearEnemy(int16_t& x, int16_t& y, int16_t& ring, int16_t radius) {
  ring = -1;
  for (int r = 1; r <= radius; ++r) {
    int16_t fx = 0, fy = 0;
    const bool found = WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy) || ground_stack(hx, hy) != 0 || AtWar(control_map(hx, hy, 0), current_nation) != 1 ||
          ZoneAt(0, hx, hy) != 0 || HexHasOpenLinks(hx, hy) != 1)
        return false;
      fx = hx;
      fy = hy;
      return true;
    });
    if (found) {
      x = fx;
      y = fy;
      ring = static_cast<int16_t>(r);
      return;
    }
  }
}

// STAND-IN: the computer core brings its nearest-unit queries; this body keeps their contract.
void FindNearestEnemyLandUnit(int16_t& x, int16_t& y, int16_t& distance, int16_t limit) {
  distance = -1;
  int best = limit, best_x = x, best_y = y;
  for (int i = 1; i <= unit_count; ++i) {
    if (AtWar(Field(i, UnitField::nation), current_nation) != 1 || UnitEquipmentWord(i, kTargetTypeWord) >= 2 ||
        Field(i, UnitField::strength) <= 0 || Field(i, UnitField::status) < 0)
      continue;
    const int d = HexDistance(x, y, Field(i, UnitField::mapx), Field(i, UnitField::mapy));
    if (d <= best) {
      best = d;
      distance = static_cast<int16_t>(d);
      best_x = Field(i, UnitField::mapx);
      best_y = Field(i, UnitField::mapy);
    }
  }
  x = static_cast<int16_t>(best_x);
  y = static_cast<int16_t>(best_y);
}

// STAND-IN: the target finder of the computer core; it is an empty finder by design until the core
// gives it a body.
void FindTargetNearHexStub(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&) {}
