#include "game/computer/naval_landing.h"

#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/attack_loop.h"
#include "game/computer/naval_helpers.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/options_file.h"
#include "game/movement/hex_queries.h"
#include "game/movement/objective_searches.h"
#include "game/movement/sea_routes.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

using namespace Naval;

namespace {

constexpr int kPasses = 6;
constexpr int kLandingCountCondition = 64, kLandingHexCondition = 55;
constexpr int kObjectiveKindOne = 1, kStagingObjectiveKind = 17;
constexpr int kPortBonus = 25, kShoreBonus = -50, kSureLanding = -99;
constexpr int kFixedChanceOrder = 6, kFixedChance = 25;
constexpr int kTooFar = 13;
constexpr int16_t kAmphibiousPhase = 7;

bool LoadedTransport(int t) {
  return F(t, UnitField::clss) == kNavalTransport && F(t, UnitField::nation) == current_nation &&
         F(t, UnitField::moved) == 0 && F(t, UnitField::strength) > 0 && F(t, UnitField::EnterTurn) <= turn &&
         F(t, UnitField::status) >= 0 && F(t, UnitField::trans2) > 0 &&
         F(t, UnitField::order_target) <= objective_count;
}

// A transport lying in a port taken from its home nation: the unloading there is not written.
bool InForeignPort(int t) {
  if (New_Unit_Placement != 1 || Terrain(X(t), Y(t)) != kPortTerrain) return false;
  const int o = FindObjectiveAt(X(t), Y(t));
  return o >= 1 && o <= objective_count &&
         objectives(o, ObjectiveField::owner) != objectives(o, ObjectiveField::home_nation);
}

// One transport in pass p: true when it is done with for this phase (it landed, or met the unwritten
// port case), false when it is left for a later pass or turn.
bool TryLanding(int16_t t, int pass) {
  int objective = F(t, UnitField::order_target);
  if (objective < 1) {
    int16_t found = 0;
    FindNearestEnemyObjective(X(t), Y(t), kObjectiveKindOne, found);
    if (found < 1) return false;
    F(t, UnitField::order_target) = found;
    objective = found;
  }
  const int ox = objectives(objective, ObjectiveField::x), oy = objectives(objective, ObjectiveField::y);
  int bonus = Terrain(ox, oy) == kPortTerrain ? kPortBonus : kShoreBonus;
  if (InForeignPort(t)) {
    ShowNoCodeYet(t, X(t), Y(t));
    return true;
  }
  int16_t hx = X(t), hy = Y(t), value = 0, count = 0;
  FindHexByCondition(hx, hy, 1, kLandingCountCondition, value, count);
  if (count > pass) return false;
  hx = X(t);
  hy = Y(t);
  int16_t found = 0;
  FindHexByCondition(hx, hy, 1, kLandingHexCondition, value, found);
  if (found < 1 || !OnMap(hx, hy)) return false;
  // The distance is measured for every transport, also one whose chance is fixed by its order.
  int distance = Distance(X(t), Y(t), ox, oy);
  int chance = F(t, UnitField::order) == kFixedChanceOrder ? kFixedChance : (100 - distance < 0 ? 1 : 100 - distance);
  if (AtWar(control_map(hx, hy, 0), current_nation) == 1 && control_map(hx, hy, 1) != 0) {
    distance = 1;
    bonus = kSureLanding;
  }
  if (distance >= kTooFar) return false;
  if (static_cast<int>(Int(Rnd() * 100 + 1)) + bonus > chance) return false;
  const int load = F(t, UnitField::trans2);
  if (ZoneAt(0, hx, hy) != 0 && IsGameUnit(load) && F(load, UnitField::clss) == kArtillery) {
    // Guns are not put ashore under the enemy's guns: the transport engages from the sea and stays.
    int16_t ex = -1, ey = hy, flag = 0;
    cur_unit = t;
    AiEngageNearestEnemy(ex, ey, flag);
  } else {
    ShowNoCodeYet(t, hx, hy);
  }
  cur_unit = t;
  return true;
}

// The first neighbour of (x, y) on the map that is empty land; (x, y) itself when none is.
void FreeLandBeside(int16_t& x, int16_t& y) {
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && StackHead(ground_stack, nx, ny) == 0 && Terrain(nx, ny) != kSeaTerrain) {
      x = nx;
      y = ny;
      return;
    }
  }
}

bool AssaultTransport(int t) {
  const int status = F(t, UnitField::status);
  return F(t, UnitField::clss) == kNavalTransport && F(t, UnitField::nation) == current_nation &&
         F(t, UnitField::strength) > 0 && F(t, UnitField::moved) == 0 && (status == 0 || status == -1) &&
         IsGameUnit(F(t, UnitField::trans2));
}

}  // namespace

void AiNavalLandingPhase() {
  ShowNavalCaption("Naval Landing Phase", true);
  const int count = unit_count;
  std::vector<bool> done(static_cast<size_t>(count) + 1, false);
  for (int pass = 1; pass <= kPasses; ++pass)
    for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
      const int16_t t = cur_unit;
      if (done[static_cast<size_t>(t)] || !LoadedTransport(t)) continue;
      if (TryLanding(t, pass)) done[static_cast<size_t>(t)] = true;
      cur_unit = t;
    }
}

void AiAmphibiousAssault() {
  ShowNavalCaption("Amphibious Assault Div.s");
  ai_phase = kAmphibiousPhase;
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t t = cur_unit;
    if (!AssaultTransport(t)) continue;
    const int load = F(t, UnitField::trans2);
    if (F(load, UnitField::clss) != kArtillery) continue;
    F(load, UnitField::mapx) = X(t);
    F(load, UnitField::mapy) = Y(t);
    int16_t staging = 0;
    FindNearestOwnObjective(X(t), Y(t), kStagingObjectiveKind, staging);
    if (staging < 1 || staging > objective_count) continue;
    int16_t sx = objectives(staging, ObjectiveField::x), sy = objectives(staging, ObjectiveField::y), result = 0;
    cur_unit = t;
    SolveAmphibiousRoute(sx, sy, result);
    AiMoveUnitTo(t, objectives(staging, ObjectiveField::x), objectives(staging, ObjectiveField::y));
    cur_unit = t;
  }
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t t = cur_unit;
    if (!AssaultTransport(t)) continue;
    const int c = F(F(t, UnitField::trans2), UnitField::cmdr);
    if (!IsGameUnit(c) || F(c, UnitField::nation) != current_nation || F(c, UnitField::strength) <= 0) continue;
    const int ship = F(c, UnitField::carrier);
    if (F(c, UnitField::status) == -1 && IsGameUnit(ship) && F(ship, UnitField::clss) == kNavalTransport) {
      F(c, UnitField::mapx) = X(ship);
      F(c, UnitField::mapy) = Y(ship);
    }
    int16_t x = X(c), y = Y(c);
    FreeLandBeside(x, y);
    cur_unit = t;
    MoveUnitTowardTarget(t, x, y);
    cur_unit = t;
  }
  ai_phase = 0;
}
