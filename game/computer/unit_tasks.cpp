#include "game/computer/unit_tasks.h"

#include "game/computer/ai_step_log.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_executor.h"
#include "game/movement/movement_range.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int16_t kMoved = 1;
constexpr int16_t kFinishedFiring = 9;

bool Reachable(int x, int y) { return maze(x, y) >= 1 && maze(x, y) <= range_limit; }

// True when a unit at war with the mover holds the hex in the mover's layer.
bool HeldByEnemy(int mover, int x, int y) {
  const int top = unit_table(mover, UnitField::surface_or_air) != 0 ? air_stack(x, y) : ground_stack(x, y);
  return IsGameUnit(top) && AtWar(unit_table(top, UnitField::nation), unit_table(mover, UnitField::nation)) == 1;
}

// Puts the mover on hex (x, y) reached for `cost` points: out of its old hex, into the new one, its
// points spent and its move and fire used up.
void StepUnitTo(int16_t mover, int16_t x, int16_t y, int cost) {
  UnlinkUnitFromHex(mover);
  PlaceUnitInHex(x, y, mover);
  unit_table(mover, UnitField::moves_used) = static_cast<int16_t>(unit_table(mover, UnitField::moves_used) + cost);
  unit_table(mover, UnitField::moved) = kMoved;
  unit_table(mover, UnitField::fired) = kFinishedFiring;
}

}  // namespace

// Nothing when the unit stands on the hex already; a rider at the head of its vehicle's load (its
// vehicle in mounted_on, or the riding flag 1 in mounted_on with the vehicle in trans1) moves the
// vehicle, which carries all its riders; a unit that moved is marked as fired (9).
void AiMoveUnitTo(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit)) return;
  NoteAiStep("AiMoveUnitTo");
  if (unit_table(unit, UnitField::mapx) == x && unit_table(unit, UnitField::mapy) == y) return;
  int16_t mover = unit;
  if (unit_table(unit, UnitField::status) == -1) {
    const int16_t mounted_on = unit_table(unit, UnitField::mounted_on);
    const int16_t vehicle = mounted_on == 1 ? unit_table(unit, UnitField::trans1) : mounted_on;
    if (IsGameUnit(vehicle) && unit_table(vehicle, UnitField::trans2) == unit) mover = vehicle;
  }
  if (unit_table(mover, UnitField::status) < 0) return;
  ExecuteUnitMove(mover, x, y);
  if (unit_table(mover, UnitField::moved) == kMoved) unit_table(mover, UnitField::fired) = kFinishedFiring;
}

// STAND-IN: the computer's orders weigh every threat; until then cur_unit goes to the hex of its range
// where the assessed enemy attack strength is least, staying put unless a hex is safer than its own.
void RetreatUnitToSafety() {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u) || unit_table(u, UnitField::status) < 0) return;
  auto threat = [](int x, int y) {
    int16_t soft = 0, hard = 0, air = 0, naval = 0;
    AssessEnemyThreatAt(static_cast<int16_t>(x), static_cast<int16_t>(y), soft, hard, air, naval, 3);
    return soft + hard + air + naval;
  };
  const int16_t from_x = unit_table(u, UnitField::mapx), from_y = unit_table(u, UnitField::mapy);
  int best = threat(from_x, from_y);
  ComputeMovementRange(0);
  int best_x = from_x, best_y = from_y, best_cost = 0;
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy) {
      if (!Reachable(hx, hy) || HeldByEnemy(u, hx, hy)) continue;
      const int danger = threat(hx, hy);
      if (danger < best) {
        best = danger;
        best_x = hx;
        best_y = hy;
        best_cost = maze(hx, hy);
      }
    }
  if (best_cost > 0) StepUnitTo(u, static_cast<int16_t>(best_x), static_cast<int16_t>(best_y), best_cost);
}
