/*
 * Goes through the units of the side to move, clears fire orders that can no longer be carried out
 * and lands the others. LandFireMissions checks the battery and its spotter, settles the hex where
 * the fire falls and passes it to ResolveFireMissionImpact, which rolls through RollAtHex. The
 * sight test answers through the shared los_hindrance, so it must be read right after
 * ComputeRangeAndLos.
 */
#include "game/fire/fire_missions.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/fire/fire_results.h"
#include "game/fire/small_arms_table.h"
#include "game/mapview/map_sounds.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int16_t kFireForEffect = 41;
constexpr int16_t kAreaFire = 42;
constexpr int16_t kSmoke = 43;

int16_t& Field(int u, int field) { return unit_table(u, field); }
int16_t RollDie() { return static_cast<int16_t>(Int(Rnd() * 6) + 1); }

// One small-arms roll at each ground unit of hex (x, y) that still stands there, head first; each result
// strikes the whole hex.
void RollAtHex(int16_t x, int16_t y, float multiplier, int16_t calibre) {
  // The chain is copied before the first roll, because a result strikes the whole hex and can take
  // units out of the chain. For the same reason each unit's strength and place are tested again
  // before its own roll.
  std::vector<int16_t> units;
  AnyUnitInChain(ground_stack(x, y), [&](int u) {
    units.push_back(static_cast<int16_t>(u));
    return false;
  });
  for (int16_t u : units) {
    if (Field(u, UnitField::strength) <= 0 || Field(u, UnitField::status) != 0 || Field(u, UnitField::mapx) != x ||
        Field(u, UnitField::mapy) != y)
      continue;
    int16_t modifier = 0, dice = 0, result = 0;
    AddFireModifiers(modifier, u);
    RollInfantryFireTable(multiplier, 0, calibre, modifier, dice, result);
    if (result > 0) ApplyTacticalFireResult(x, y, result);
  }
}

bool OnTheMap(int x, int y) { return x >= 1 && x <= map_max_x && y >= 1 && y <= map_max_y; }

}  // namespace

void ResolveFireMissionImpact(int16_t x, int16_t y, int16_t firer) {
  ShowHexOnMaps(x, y);
  Form1->Explosion(x, y);
  const int16_t order = Field(firer, UnitField::order);
  if (order == kSmoke) return;
  // A unit without a gun has nothing to fire: the mission shows and strikes nobody.
  const auto calibre = static_cast<int16_t>(MainGunCalibre(firer));
  if (calibre <= 0) return;
  // Orders other than area fire and smoke, 44 to 49 included, roll at half.
  const float multiplier = order == kAreaFire ? 0.25f : 0.5f;
  // Strength is read again before each shot, so losses the battery suffers from its own fire
  // reduce the shots left.
  for (int shot = 0; shot < Field(firer, UnitField::strength); ++shot) RollAtHex(x, y, multiplier, calibre);
  if (order != kAreaFire) return;
  // The six draws are independent: one neighbour can be struck twice and another missed, and a
  // draw off the map is lost, not repeated.
  for (int i = 0; i < 6; ++i) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, RollDie());
    if (!OnTheMap(nx, ny)) continue;
    Form1->Explosion(nx, ny);
    RollAtHex(nx, ny, 0.25f, calibre);
  }
}

void LandFireMissions() {
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int16_t order = Field(u, UnitField::order);
    // These units are passed over with their order kept, so a battery still to arrive has its
    // mission when its turn comes.
    if (Field(u, UnitField::side) != current_side || order < kFireForEffect || order > 49 ||
        Field(u, UnitField::strength) <= 0 || Field(u, UnitField::EnterTurn) > turn)
      continue;
    if (Field(u, UnitField::ammo) <= 0 || Field(u, UnitField::status) < 0) {
      Field(u, UnitField::order) = 0;
      continue;
    }
    int16_t tx = Field(u, UnitField::order_x), ty = Field(u, UnitField::order_y);
    const int16_t spotter = Field(u, UnitField::spotter);
    // IsUnit is asked first, because the spotter number then indexes the unit table.
    if (!IsUnit(spotter) || Field(spotter, UnitField::side) != current_side || Field(spotter, UnitField::strength) <= 0) {
      Field(u, UnitField::order) = 0;
      Field(u, UnitField::spotter) = 0;
      continue;
    }
    ComputeRangeAndLos(Field(spotter, UnitField::mapx), Field(spotter, UnitField::mapy), tx, ty);
    if (los_hindrance == 255) {
      // One direction serves every step, so the drift is a straight line: a distance roll of 4
      // lands four hexes away.
      const int16_t direction = RollDie();
      const int16_t distance = RollDie();
      for (int step = 0; step < distance; ++step) StepToNeighbourHex(tx, ty, direction);
      tx = std::clamp<int16_t>(tx, 0, map_max_x);
      ty = std::clamp<int16_t>(ty, 0, map_max_y);
    }
    ResolveFireMissionImpact(tx, ty, u);
    // PrepareCarriedOutFire refuses a firer with this flag set, except on contact; the next line
    // uses up its movement too.
    Field(u, UnitField::fired) = 1;
    Field(u, UnitField::moves_used) = Field(u, UnitField::move_rate);
  }
}
