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
#include "game/movement/mounting.h"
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

// What became of a transport in one pass of the landing phase.
enum class Landing {
  left,    // left for a later pass or turn
  done,    // not to be taken again in this phase: its guns stayed aboard, or it lies in a foreign port
  landed,  // its load went ashore: the transport carries nothing now
};

// The transport's load is aboard while its first unit is carried (a link to a unit standing on the map
// or still waiting is no load to put ashore).
bool LoadAboard(int t) {
  const int load = F(t, UnitField::trans2);
  return IsGameUnit(load) && F(load, UnitField::status) == -1;
}

// Puts the load of transport t ashore on hex (x, y) by the unload of the mount command; the units
// landed have used their move for the turn.
void PutLoadAshore(int16_t t, int16_t x, int16_t y) {
  std::vector<int16_t> landed;
  for (int u = F(t, UnitField::trans2), steps = 0; IsGameUnit(u) && steps <= unit_count; ++steps) {
    landed.push_back(static_cast<int16_t>(u));
    u = F(u, UnitField::next_unit);
  }
  UnloadOntoHex(t, x, y);
  for (int16_t u : landed) F(u, UnitField::moved) = 1;
}

// One transport in pass p.
Landing TryLanding(int16_t t, int pass) {
  int objective = F(t, UnitField::order_target);
  if (objective < 1) {
    int16_t found = 0;
    FindNearestEnemyObjective(X(t), Y(t), kObjectiveKindOne, found);
    if (found < 1) return Landing::left;
    F(t, UnitField::order_target) = found;
    objective = found;
  }
  const int ox = objectives(objective, ObjectiveField::x), oy = objectives(objective, ObjectiveField::y);
  int bonus = Terrain(ox, oy) == kPortTerrain ? kPortBonus : kShoreBonus;
  if (InForeignPort(t)) {
    ShowNoCodeYet(t, X(t), Y(t));
    return Landing::done;
  }
  int16_t hx = X(t), hy = Y(t), value = 0, count = 0;
  FindHexByCondition(hx, hy, 1, kLandingCountCondition, value, count);
  if (count > pass) return Landing::left;
  hx = X(t);
  hy = Y(t);
  int16_t found = 0;
  FindHexByCondition(hx, hy, 1, kLandingHexCondition, value, found);
  if (found < 1 || !OnMap(hx, hy)) return Landing::left;
  // The distance is measured for every transport, also one whose chance is fixed by its order.
  int distance = Distance(X(t), Y(t), ox, oy);
  int chance = F(t, UnitField::order) == kFixedChanceOrder ? kFixedChance : (100 - distance < 0 ? 1 : 100 - distance);
  if (AtWar(control_map(hx, hy, 0), current_nation) == 1 && control_map(hx, hy, 1) != 0) {
    distance = 1;
    bonus = kSureLanding;
  }
  if (distance >= kTooFar) return Landing::left;
  if (static_cast<int>(Int(Rnd() * 100 + 1)) + bonus > chance) return Landing::left;
  const int load = F(t, UnitField::trans2);
  if (ZoneAt(0, hx, hy) != 0 && IsGameUnit(load) && F(load, UnitField::clss) == kArtillery) {
    // Guns are not put ashore under the enemy's guns: the transport engages from the sea and stays.
    int16_t ex = -1, ey = hy, flag = 0;
    cur_unit = t;
    AiEngageNearestEnemy(ex, ey, flag);
    cur_unit = t;
    return Landing::done;
  }
  if (!LoadAboard(t)) return Landing::done;
  PutLoadAshore(t, hx, hy);
  cur_unit = t;
  return Landing::landed;
}

// The first neighbour of (x, y) on the map that is empty land; (x, y) itself when none is.
void FreeLandBeside(int16_t& x, int16_t& y) {
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && StackHead(ground_stack.Table(), nx, ny) == 0 && Terrain(nx, ny) != kSeaTerrain) {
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
  // After each landing the passes start again from the first transport: the landed units may have
  // taken a hex another transport would have landed on. The transport that landed carries nothing, and
  // one that did not land but is done with is not taken again, so every restart moves on and the phase
  // ends.
  for (int pass = 1; pass <= kPasses; ++pass)
    for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
      const int16_t t = cur_unit;
      if (done[static_cast<size_t>(t)] || !LoadedTransport(t)) continue;
      const Landing result = TryLanding(t, pass);
      cur_unit = t;
      if (result == Landing::left) continue;
      done[static_cast<size_t>(t)] = true;
      if (result == Landing::landed && F(t, UnitField::carrier) == 0) {
        pass = 1;
        cur_unit = 0;
      }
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
