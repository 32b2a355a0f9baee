/*
 * Runs the computer's naval moves: submarines first chase enemy ships, then remaining ones are
 * sent to hostile ports, and last the current nation's naval units lay mines or take up firing
 * positions. The stages are linked by the moved field, since a unit that has moved is passed over
 * by the later hunting, blockade and positioning choices. Helpers act on cur_unit and may leave it
 * changed, so the code sets it again after such calls. This matters most where cur_unit is itself
 * the loop counter.
 */
#include "game/computer/blockades.h"

#include <algorithm>

#include "game/commands/engineering_builds.h"
#include "game/computer/ai_phase.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/naval_helpers.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/mapview/map_view.h"
#include "game/movement/movement_range.h"
#include "game/movement/objective_searches.h"
#include "game/movement/hex_queries.h"
#include "game/movement/route_field.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

using namespace Naval;

namespace {

// A submarine needs this much strength to go hunting, and a ship may be chosen this often per turn.
constexpr int kHuntStrength = 10, kTimesTargetedLimit = 3;
// A port farther than this sends its blockader to a base on the way first.
constexpr int kFarPort = 50;
// A mine takes a stack thinner than this (plus a draw of 1..4) and more ammunition than this.
constexpr int kMineStackBase = 10, kMineAmmo = 10;
// Greatest distance in hexes from the submarine to an enemy objective at which a mine is laid.
constexpr int kMineWithin = 2;
constexpr int16_t kHeldMark = 3;

bool IsMine(int u) { return F(u, UnitField::uRec) == generic_build4; }
bool OnBoard(int u) { return F(u, UnitField::status) >= 0; }
// Strength above the full value also counts as full.
bool AtFull(int u) { return F(u, UnitField::strength) >= F(u, UnitField::full_strength); }
bool Unmoved(int u) { return F(u, UnitField::moved) == 0; }
// OnMap comes first, so terrain and stack are not read for a hex off the map.
bool EmptySea(int x, int y) { return OnMap(x, y) && Terrain(x, y) == kSeaTerrain && StackHead(ground_stack.Table(), x, y) == 0; }

// The nearest enemy ship on the submarine's water body that is not yet chosen three times; 0 when none.
int NearestPrey(int s) {
  int best = 1000, chosen = 0;
  // LandMass serves here as the number of the water body; prey with another number is left out.
  const int water = LandMass(X(s), Y(s));
  for (int t = 1; t <= unit_count; ++t) {
    if (TargetType(t) != kNavalTarget || AtWar(F(t, UnitField::nation), current_nation) != 1) continue;
    if (F(t, UnitField::strength) <= 0 || !OnBoard(t) || F(t, UnitField::times_targeted) >= kTimesTargetedLimit)
      continue;
    if (LandMass(X(t), Y(t)) != water) continue;
    const int d = UnitDistance(s, t);
    // The strict comparison keeps the lowest-numbered ship among equally near ones.
    if (d < best) best = d, chosen = t;
  }
  return chosen;
}

// Where the hunter aims at prey t: beside an unseen target in reach on the hunter's side, else beside it
// on the first open sea hex; the target's own hex when no such neighbour lies on the map and is free.
void AimAt(int s, int t, int16_t& x, int16_t& y) {
  x = X(t);
  y = Y(t);
  // Applies to an unseen target within one move. Only the neighbour facing the hunter is tried; if
  // it is not open sea, the target's own hex remains the aim and the six-way search below is not
  // made.
  if (UnitDistance(s, t) <= F(s, UnitField::move_rate) && F(t, UnitField::spotted) == 0) {
    int16_t direction = 0, nx = x, ny = y;
    GetHexDirection(X(t), Y(t), X(s), Y(s), direction);
    StepToNeighbourHex(nx, ny, direction);
    if (EmptySea(nx, ny)) x = nx, y = ny;
    return;
  }
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = X(t), ny = Y(t);
    StepToNeighbourHex(nx, ny, direction);
    if (EmptySea(nx, ny)) {
      x = nx;
      y = ny;
      return;
    }
  }
}

void HuntWithSubmarines() {
  const int count = unit_count;
  // cur_unit is the loop counter, so it must equal s again before each increment, or units would
  // be skipped or repeated.
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t s = cur_unit;
    // Mines of whichever side are marked as moved here, before any test of side or class.
    if (IsMine(s)) {
      F(s, UnitField::moved) = 1;
      continue;
    }
    if (F(s, UnitField::clss) != kSubmarine || F(s, UnitField::side) != current_side ||
        !IsComputerNation(F(s, UnitField::nation)) || !OnBoard(s) || !AtFull(s) || !Unmoved(s))
      continue;
    // Retreat, standing orders and resupply come before the hunt, and each may use up the move or
    // change the strength, so both are asked again in between.
    RetreatUnitToSafety();
    cur_unit = s;
    if (Unmoved(s) && AtFull(s)) AiUnitOrders();
    cur_unit = s;
    if (!AtFull(s)) AiResupplyUnit();
    cur_unit = s;
    if (!Unmoved(s) || F(s, UnitField::strength) < kHuntStrength) continue;
    const int t = NearestPrey(s);
    if (t == 0) continue;
    // Counted before the route is looked for, so a ship that cannot be reached still uses up one
    // of its three choices.
    ++F(t, UnitField::times_targeted);
    int16_t x = 0, y = 0;
    AimAt(s, t, x, y);
    if (NavalRouteFound(s, x, y)) AiMoveUnitTo(s, x, y);
    cur_unit = s;
  }
}

bool BlockadeCandidate(int u) {
  if (F(u, UnitField::clss) != kSubmarine || F(u, UnitField::side) != current_side || IsMine(u)) return false;
  // The fuel must exceed one full move: with move rate 8, a submarine needs at least 9.
  if (F(u, UnitField::fuel) <= F(u, UnitField::move_rate) || !OnBoard(u) || !AtFull(u) || !Unmoved(u)) return false;
  const int n = F(u, UnitField::nation);
  return n >= 0 && n <= NationRecord.tactical_command.Upper() && NationRecord.tactical_command(n) > 0;
}

void BlockadePorts() {
  for (int i = 1; i <= hostile_objective_count && i <= hostile_objectives.Upper(); ++i) {
    const int o = hostile_objectives(i);
    if (o < 1 || o > objective_count) continue;
    const int16_t px = objectives(o, ObjectiveField::x), py = objectives(o, ObjectiveField::y);
    if (Terrain(px, py) != kPortTerrain) continue;
    // A submarine must be nearer than this sum to be chosen, and the lowest-numbered wins a tie.
    int best = map_max_x + map_max_y;
    int16_t chosen = 0;
    const int count = unit_count;
    for (int u = 1; u <= count; ++u) {
      if (!BlockadeCandidate(u)) continue;
      cur_unit = static_cast<int16_t>(u);
      // Dividing by 2.0 keeps the fraction: with a maximum of 5 the mark is 2.5, so ammunition 2
      // leads to resupply and 3 does not.
      if (F(u, UnitField::ammo) < F(u, UnitField::max_ammo) / 2.0) AiResupplyUnit();
      cur_unit = static_cast<int16_t>(u);
      if (Unmoved(u)) AiUnitOrders();
      cur_unit = static_cast<int16_t>(u);
      // Resupply or orders may have spent the move of a candidate, so it is checked again before
      // its distance counts.
      if (!Unmoved(u) || ShareSeaRegion(px, py, X(u), Y(u)) != 1) continue;
      const int d = Distance(px, py, X(u), Y(u));
      if (d < best) best = d, chosen = static_cast<int16_t>(u);
    }
    // A submarine at the port or next to it is left where it is.
    if (chosen == 0 || best <= 1) continue;
    int16_t tx = px, ty = py;
    // At distance 50 the submarine heads straight for the port; at 51 it goes to a base first, if
    // a valid one is found.
    if (best > kFarPort) {
      int16_t base = 0;
      FindBaseForUnitNear(tx, ty, base, chosen);
      if (base >= 1 && base <= objective_count) {
        tx = objectives(base, ObjectiveField::x);
        ty = objectives(base, ObjectiveField::y);
      }
    }
    cur_unit = chosen;
    maze_kind = MazeKind::distance_flood;
    if (NavalRouteFound(chosen, tx, ty)) AiMoveUnitTo(chosen, tx, ty);
    cur_unit = chosen;
    // Takes a submarine that could not move out of the choice for the remaining ports, since
    // BlockadeCandidate accepts unmoved ones only.
    if (Unmoved(chosen)) F(chosen, UnitField::moved) = kHeldMark;
  }
}

bool HexHoldsMine(int x, int y) {
  // The guard ends the walk after at most unit_count + 1 steps, even if the chain runs in a
  // circle. A mine is told here by a full strength of 1.
  for (int u = StackHead(ground_stack.Table(), x, y), guard = 0; u != 0 && guard <= unit_count; u = F(u, UnitField::next_unit), ++guard)
    if (F(u, UnitField::full_strength) == 1) return true;
  return false;
}

void LayMine(int16_t s) {
  if (F(s, UnitField::clss) != kSubmarine || F(s, UnitField::ammo) != F(s, UnitField::max_ammo)) return;
  int16_t x = X(s), y = Y(s);
  int stack = 0;
  SumStackStrengthInHex(x, y, stack);
  // The limit is drawn from 11 to 14, and the stack must be below it. A stack of 10 always passes,
  // one of 12 passes on a limit of 13 or 14, and one of 14 never does.
  if (static_cast<int>(Int(Rnd() * 4 + 1)) + kMineStackBase <= stack) return;
  int16_t objective = 0;
  FindNearestEnemyObjective(X(s), Y(s), 1, objective);
  if (objective < 1 || objective > objective_count) return;
  if (Distance(X(s), Y(s), objectives(objective, ObjectiveField::x), objectives(objective, ObjectiveField::y)) >
      kMineWithin)
    return;
  // Ammunition is already known to be at its maximum, so this rules out submarines whose maximum
  // is 10 or less.
  if (F(s, UnitField::ammo) <= kMineAmmo || HexHoldsMine(X(s), Y(s))) return;
  // The build call is given only the kind of object, so cur_unit has to name the builder.
  cur_unit = s;
  BuildEngineeringObject(BuildKind::sea_mines);
  cur_unit = s;
}

// A warship within reach of its occupied target objective takes a hex at exactly its reach from it.
void TakeFiringPosition(int16_t s) {
  const int o = F(s, UnitField::order_target);
  if (!Unmoved(s) || o < 1 || o > objective_count) return;
  const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
  if (StackHead(ground_stack.Table(), ox, oy) == 0) return;
  // A weapon range below 2 is replaced by the move rate: range 1 and move rate 6 give a reach of
  // 6.
  const int reach = F(s, UnitField::weapon_range) >= 2 ? F(s, UnitField::weapon_range) : F(s, UnitField::move_rate);
  const int d = Distance(X(s), Y(s), ox, oy);
  // Distance 0 means the ship is on the objective itself; beyond its reach it does not try for a
  // position.
  if (d <= 0 || d > reach) return;
  cur_unit = s;
  ComputeMovementRange(0);
  const int rate = F(s, UnitField::move_rate);
  int16_t hx = -1, hy = -1;
  for (int x = std::max(0, X(s) - rate); x <= std::min<int>(map_max_x, X(s) + rate); ++x)
    for (int y = std::max(0, Y(s) - rate); y <= std::min<int>(map_max_y, Y(s) + rate); ++y) {
      if (x > maze.Upper(1) || y > maze.Upper(2)) continue;
      const int value = maze(x, y);
      // There is no early exit, so the last match wins, the one with the highest x and then the
      // highest y.
      if (value > 0 && value <= range_limit && Distance(x, y, ox, oy) == reach)
        hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
    }
  if (hx < 0) return;
  maze_kind = MazeKind::none;
  AiMoveUnitTo(s, hx, hy);
  cur_unit = s;
}

void PlaceWarships() {
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t s = cur_unit;
    // Takes units of the current nation only, whereas the submarine stages go through the whole
    // side.
    if (F(s, UnitField::nation) != current_nation || F(s, UnitField::move_mode) != kNavalMode) continue;
    const int clss = F(s, UnitField::clss);
    // A full strength of 1 or less shuts out mines, in line with the test in HexHoldsMine.
    if (clss == kNavalTransport || clss == kCarrier || F(s, UnitField::full_strength) <= 1) continue;
    if (F(s, UnitField::strength) <= 0 || F(s, UnitField::EnterTurn) > turn || !OnBoard(s)) continue;
    LayMine(s);
    TakeFiringPosition(s);
    cur_unit = s;
  }
}

}  // namespace

void BlockadePhase() {
  ai_phase = 0;
  ShowNavalCaption("Blockades");
  // The submarine stages run only while side_phases_done is 0; the warships are placed on every
  // call.
  if (side_phases_done == 0) {
    HuntWithSubmarines();
    BlockadePorts();
  }
  PlaceWarships();
  ShowNavalCaption("-");
}
