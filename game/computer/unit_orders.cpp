/*
 * Gives the computer's active unit its orders for the turn. AiUnitOrders walks through a chain of
 * steps: infantry, embarking, aircraft, attack, and last a march to an objective. A step that
 * returns true has settled the unit and ends the chain. Steps talk to each other through the
 * `moved` mark and the `fired` word of the unit table, and pass destinations around as Goal
 * values. Because many calls switch cur_unit to another unit, the steps work on their own copy of
 * the number and set cur_unit back before the next call that depends on it.
 */
#include "game/computer/unit_orders.h"

#include <algorithm>

#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/forward_bases.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/test_fire.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/computer/attack_loop.h"
#include "game/computer/unit_searches.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_queries.h"
#include "game/movement/link_fields.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/objective_searches.h"
#include "game/movement/rail_movement.h"
#include "game/movement/sea_routes.h"
#include "game/movement/threat_assessment.h"

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"

namespace {

namespace Class {
// The numbers are values stored in the unit table and index class_ranges, so they cannot be
// renumbered. Fighter to level bomber must stay consecutive, because the aircraft step tests them
// as a range from 8 to 10.
enum : int {
  infantry = 0, tank = 1, recon = 2, anti_tank = 3, artillery = 4, anti_aircraft = 5, air_defence = 6,
  fighter = 8, tactical_bomber = 9, level_bomber = 10, air_carrier = 14, ground_transport = 15,
  naval_transport = 17, depot = 18, leader = 20
};
}
constexpr int kAirMode = MoveMode::air, kNavalMode = MoveMode::naval;
constexpr int kTargetTypeWord = 9, kPassengerTypeWord = 30;
constexpr int kAirTarget = 2, kNavalTarget = 3;
constexpr int kAirfieldTerrain = 6, kPortTerrain = 14, kSeaTerrain = 0;
constexpr int kNavalTransportRateWord = 17, kNavalTransportCostWord = 22;
// A target picked three times is passed over afterwards, which spreads the attackers over several
// enemies.
constexpr int kTimesTargetedLimit = 3;
// Many tests only ask whether the mark is above 0, so reserved and held units count as settled
// just like finished ones.
constexpr int16_t kReserved = 7, kHeld = 3, kDone = 1;

int Field(int u, int f) { return unit_table(u, f); }
void Mark(int u, int16_t moved) { unit_table(u, UnitField::moved) = moved; }
int Moved(int u) { return Field(u, UnitField::moved); }
int UnitX(int u) { return Field(u, UnitField::mapx); }
int UnitY(int u) { return Field(u, UnitField::mapy); }
int TargetType(int u) { return UnitEquipmentWord(u, kTargetTypeWord); }
int DistanceTo(int u, int x, int y) { return HexDistance(UnitX(u), UnitY(u), x, y); }

// A hex to go to; `set` is false while none was chosen.
struct Goal {
  bool set = false;
  int16_t x = 0, y = 0;
  int distance = 0;
};

// An index of 0 or less gives an unset goal. The distance is measured from unit u, even when the
// search that found the objective started from another hex.
Goal ObjectiveGoal(int16_t objective, int u) {
  Goal goal;
  if (objective <= 0) return goal;
  goal.set = true;
  goal.x = objectives(objective, ObjectiveField::x);
  goal.y = objectives(objective, ObjectiveField::y);
  goal.distance = DistanceTo(u, goal.x, goal.y);
  return goal;
}

Goal EnemyObjective(int16_t x, int16_t y, int16_t kind, int u) {
  int16_t objective = 0;
  FindNearestEnemyObjective(x, y, kind, objective);
  return ObjectiveGoal(objective, u);
}

Goal OwnObjective(int16_t x, int16_t y, int16_t kind, int u) {
  int16_t objective = 0;
  FindNearestOwnObjective(x, y, kind, objective);
  return ObjectiveGoal(objective, u);
}

// A side outside the table counts as 0, so used and owned then compare as equal and no transport
// is free.
int SideWord(const VbTable<int16_t>& table, int side) {
  return side >= 0 && side <= table.Upper() ? table(side) : 0;
}

int16_t Threat(int x, int y, int u, int filter) {
  return EnemyFireAgainstUnitAt(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u),
                                static_cast<int16_t>(filter));
}

// Step 1: infantry. True when the unit is settled.
bool InfantryOrders(int16_t u) {
  const int16_t ux = static_cast<int16_t>(UnitX(u)), uy = static_cast<int16_t>(UnitY(u));
  // Infantry on a hex with a controller stays and is finished, so the searches below run only for
  // units on ground that layer 0 gives to no one.
  if (control_map(ux, uy, 0) != 0) {
    Mark(u, kDone);
    return true;
  }
  if (terrain_map(ux, uy, 0) != kAirfieldTerrain) {
    const Goal own = OwnObjective(ux, uy, 1, u);
    if (own.set) {
      // The unit already stands on the objective and is kept there with the reserve mark.
      if (own.distance == 0) {
        Mark(u, kReserved);
        return true;
      }
      AiMoveUnitTo(u, own.x, own.y);
      if (Moved(u) > 0) return true;
    }
  }
  int16_t count = 0, guns = 0;
  FindFriendlyUnitOfClassNear(ux, uy, 1, Class::artillery, count, guns);
  // With friendly artillery next to it the infantry holds its place beside the guns.
  if (guns > 0) {
    Mark(u, kHeld);
    return true;
  }
  {
    int16_t hx = ux, hy = uy, ring = -1;
    FindEmptyHexNearEnemy(hx, hy, ring, 50);
    // The ring starts at -1 and stays negative when no hex was found; hx and hy are then not used.
    if (ring >= 0) {
      AiMoveUnitTo(u, hx, hy);
      if (Moved(u) > 0) return true;
    }
  }
  // By rail to an objective of another home that no one holds or guards.
  const int nation = Field(u, UnitField::nation);
  // The nation is checked against the table before its entries are read, and the rail moves used
  // this turn must still be below its points.
  const bool rail_left = nation <= NationRecord.rail_points.Upper() &&
                         NationRecord.rail_moves_used(nation) < NationRecord.rail_points(nation);
  if (HexHasOpenLinks(ux, uy) == 1 && rail_left) {
    int16_t mode = 1, radius = 60;
    BuildTargetRouteField(mode, radius);
    const int home = nation <= NationRecord.home_code.Upper() ? NationRecord.home_code(nation) : 0;
    bool done = false;
    // Scans a box of 50 hexes around the unit, inside the radius of 60 given to the field. The
    // first match in column order is taken, not the nearest one.
    for (int hx = std::max(0, ux - 50); hx <= std::min<int>(map_max_x, ux + 50) && !done; ++hx)
      for (int hy = std::max(0, uy - 50); hy <= std::min<int>(map_max_y, uy + 50) && !done; ++hy) {
        // Passes hexes that are marked in layer 1, reached by the field and free of ground units;
        // the home and ally tests come later because they need further searches.
        if (control_map(hx, hy, 1) == 0 || maze(hx, hy) <= 0 || ground_stack(hx, hy) != 0) continue;
        const int16_t objective = FindObjectiveAt(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
        if (objectives(objective, ObjectiveField::home_nation) == home) continue;
        int16_t cx = static_cast<int16_t>(hx), cy = static_cast<int16_t>(hy), value = 0, allies = 0;
        FindHexByCondition(cx, cy, 1, 7, value, allies);
        if (allies != 0) continue;
        FloodUnitRadiusField(static_cast<int16_t>(hx), static_cast<int16_t>(hy), 60);
        RailMoveUnitToHex(u, static_cast<int16_t>(hx), static_cast<int16_t>(hy));
        // Ends both loops after the first ride, even when the unit did not leave; the mark tested
        // below decides whether it is settled.
        done = true;
      }
    if (Moved(u) > 0) return true;
  }
  const int16_t here_fire = Threat(ux, uy, u, -1);
  // A unit under fire with strength below 10 falls back before any advance is considered.
  if (here_fire > 0 && Field(u, UnitField::strength) < 10) {
    RetreatUnitToSafety();
    if (Moved(u) > 0) return true;
  }
  Goal target;
  int best = map_max_x + map_max_y;
  {
    int16_t ex = ux, ey = uy, distance = -1, radius = 25, enemy = 0;
    FindEnemyAtOrNearHex(ex, ey, distance, radius, enemy);
    // An enemy is worth approaching only when its hex is land and the fire there is no heavier
    // than where the unit stands now.
    if (distance > 0 && terrain_map(ex, ey, 0) != kSeaTerrain && Threat(ex, ey, u, -1) <= here_fire) {
      target = {true, ex, ey, distance};
      best = distance;
    }
  }
  // For scenario type 0 an objective found here replaces the nearby enemy whatever the distance.
  // The other types compare distances instead.
  if (scenario_type == 0) {
    const Goal battle = EnemyObjective(ux, uy, 18, u);
    if (battle.set) target = battle;
  } else {
    const Goal enemy = EnemyObjective(ux, uy, 10, u);
    // A tie goes to the enemy objective, while an own objective must be strictly nearer. With an
    // enemy unit at 6 and an enemy objective at 6, an own one at 6 is ignored and one at 5 is
    // taken.
    if (enemy.set && enemy.distance <= best) {
      target = enemy;
      best = enemy.distance;
    }
    const Goal own = OwnObjective(ux, uy, 12, u);
    if (own.set && own.distance < best) target = own;
  }
  // Without a target the infantry falls through to the later steps. With one it counts as settled
  // even if the move got nowhere.
  if (!target.set) return false;
  MoveUnitTowardTarget(u, target.x, target.y);
  return true;
}

// Step 2: a unit on a port where the side pools its transports. True when the unit is settled.
bool EmbarkAtPort(int16_t u) {
  const int ux = UnitX(u), uy = UnitY(u);
  if (TargetType(u) == kNavalTarget || UnitEquipmentWord(u, kPassengerTypeWord) <= 1 ||
      terrain_map(ux, uy, 0) != kPortTerrain || Naval_Transport != 0)
    return false;
  const int side = current_side;
  // The cost word has the higher index of the two read from the record, so this one width test
  // covers the rate word as well.
  const bool record = side >= 0 && side <= SideRecord.naval_transport_record.Upper(1) &&
                      SideRecord.naval_transport_record.Upper(2) >= kNavalTransportCostWord;
  const int rate = record ? SideRecord.naval_transport_record(side, kNavalTransportRateWord) : 0;
  const Goal landing = EnemyObjective(static_cast<int16_t>(ux), static_cast<int16_t>(uy), 9, u);
  // The landing hex must be free and within a single transport move. Without a record the rate is
  // 0, which no distance can be below, so the step ends here.
  if (!landing.set || ground_stack(landing.x, landing.y) != 0 || landing.distance >= rate) return false;
  const int n = current_nation;
  if (SideWord(SideRecord.naval_transport_used, side) == SideWord(SideRecord.naval_transport_owned, side) &&
      n >= 0 && n <= NationRecord.production_points.Upper()) {
    // The pool's transport is charged to the nation that calls for it, and only a nation that can pay
    // calls for one: the builder grows the pool without charging for it.
    const int cost = record ? SideRecord.naval_transport_record(side, kNavalTransportCostWord) : 0;
    const int32_t before = NationRecord.production_points(n);
    if (before >= cost) {
      const int owned_before = SideWord(SideRecord.naval_transport_owned, side);
      int16_t clss = Class::naval_transport;
      ChooseCheapestEquipment(clss);
      cur_unit = u;
      // Charged only when the pool really grew and the builder left the points alone. With 100
      // points and a cost of 30, going from 2 transports to 3 leaves 70; if the points already
      // changed, nothing more is taken.
      if (SideWord(SideRecord.naval_transport_owned, side) > owned_before &&
          NationRecord.production_points(n) == before)
        NationRecord.production_points(n) = before - cost;
    }
  }
  if (SideWord(SideRecord.naval_transport_used, side) < SideWord(SideRecord.naval_transport_owned, side)) {
    ShowCodeNotWrittenAt(u, landing.x, landing.y);
    if (Moved(u) > 0) return true;
  }
  return false;
}

// Step 3: aircraft. True when the unit is settled.
bool AircraftOrders(int16_t u) {
  const int carrier_cmdr = Field(u, UnitField::cmdr);
  // Aircraft attached to a carrier get no orders of their own here.
  if (IsGameUnit(carrier_cmdr) && Field(carrier_cmdr, UnitField::clss) == Class::air_carrier) return true;
  const int clss = Field(u, UnitField::clss);
  // A tactical bomber without bombs flies as an interceptor. Bombers that are not interceptors
  // return false and go on to the attack step.
  const bool interceptor =
      clss == Class::fighter || (clss == Class::tactical_bomber && Field(u, UnitField::bomb_load) == 0);
  if (!interceptor) return false;
  // An interceptor below full strength stays where it is.
  if (Field(u, UnitField::strength) < Field(u, UnitField::full_strength)) return true;
  // Searches for the nearest enemy aircraft within 999 hexes; on a tie the lowest unit number
  // stays. If there is none, the interceptor is settled without moving.
  int enemy = 0, best = 1000;
  for (int i = 1; i <= unit_count; ++i) {
    const int k = Field(i, UnitField::clss);
    if (k < Class::fighter || k > Class::level_bomber || Field(i, UnitField::strength) <= 0 ||
        Field(i, UnitField::status) < 0)
      continue;
    const int nation = Field(i, UnitField::nation);
    // The bounds come before the table read because both nation numbers are used as indices into
    // the war matrix.
    if (nation < 0 || nation > war_matrix.Upper(1) || current_nation > war_matrix.Upper(2) || current_nation < 0 ||
        war_matrix(nation, current_nation) == 0)
      continue;
    const int d = DistanceTo(u, UnitX(i), UnitY(i));
    if (d < best) {
      best = d;
      enemy = i;
    }
  }
  if (enemy == 0) return true;
  const int16_t ex = static_cast<int16_t>(UnitX(enemy)), ey = static_cast<int16_t>(UnitY(enemy));
  // The enemy is already within fuel and strike reach, so no move toward it is made. The aircraft
  // leaves only when the threat at its own hex equals or exceeds its strength, and then only with
  // ai_as_value at 1.
  if (best < Field(u, UnitField::fuel) && CanAirUnitStrikeHex(ex, ey, u) == 1) {
    if (ai_as_value == 1 && Threat(UnitX(u), UnitY(u), u, 8) >= Field(u, UnitField::strength)) RetreatUnitToSafety();
    return true;
  }
  int16_t base = 0;
  FindBaseForUnitNear(ex, ey, base, u);
  if (base > 0) {
    const int16_t bx = objectives(base, ObjectiveField::x), by = objectives(base, ObjectiveField::y);
    AiMoveUnitTo(u, bx, by);
    // The attack follows only if the aircraft really arrived; a flight that ended short is settled
    // without one.
    if (UnitX(u) == bx && UnitY(u) == by) {
      AttackChosenTarget();
      cur_unit = u;
      Mark(u, kDone);
    }
    return true;
  }
  int16_t carrier = 0;
  AiFindCarrierForAircraft(ex, ey, carrier);
  if (carrier > 0) {
    // cmdr is set before the flight, so in later calls the first test of this step settles the
    // aircraft while that unit is an air carrier, even if it has not landed yet.
    unit_table(u, UnitField::cmdr) = carrier;
    const int16_t cx = static_cast<int16_t>(UnitX(carrier)), cy = static_cast<int16_t>(UnitY(carrier));
    AiMoveUnitTo(u, cx, cy);
    if (UnitX(u) == cx && UnitY(u) == cy) {
      if (Field(u, UnitField::nation) == Field(carrier, UnitField::nation)) unit_table(u, UnitField::cmdr) = carrier;
      LandAircraftOnCarrier(u, carrier);
    }
    return true;
  }
  // Reached when neither an airfield nor a carrier lies on the way; the aircraft is settled
  // whatever comes of it.
  AiArrangeForwardBase(ex, ey);
  return true;
}

// The candidates of step 4 that unit u may pick as target within reach R (all but the test fire). The
// walk reads the unit table a column at a time: it runs over every unit for every unit ordered.
class AttackCandidates {
 public:
  // Values of the ordered unit are read once, since they stay the same for each candidate. table_
  // points straight into unit_table, so the object must not be kept across a resizing of that
  // table.
  AttackCandidates(int u, int reach, bool aircraft, bool naval)
      : u_(u), reach_(reach), aircraft_(aircraft), naval_(naval), stride_(static_cast<size_t>(unit_table.Upper(1)) + 1),
        table_(unit_table.data()), nation_(Field(u, UnitField::nation)), clss_(Field(u, UnitField::clss)),
        x_(UnitX(u)), y_(UnitY(u)), land_(OnMap(x_, y_) ? land_mass(x_, y_) : -1) {}

  bool Admits(int m) const {
    // The cheap table tests come first and the threat computation last, because most of the cost
    // lies there. A unit whose entry turn is the current turn is not yet a target.
    if (m == u_ || AtWar(Column(UnitField::nation)[m], nation_) != 1 || Column(UnitField::strength)[m] < 1 ||
        Column(UnitField::status)[m] < 0 || Column(UnitField::EnterTurn)[m] >= turn ||
        Column(UnitField::times_targeted)[m] >= kTimesTargetedLimit)
      return false;
    const int mx = Column(UnitField::mapx)[m], my = Column(UnitField::mapy)[m];
    if (HexDistance(x_, y_, mx, my) > reach_) return false;
    const int theirs = Column(UnitField::clss)[m];
    // Classes are checked against the table's bounds before the lookup; an entry of 255 rules out
    // the pairing.
    if (clss_ < 0 || theirs < 0 || clss_ > class_ranges.Upper(1) || theirs > class_ranges.Upper(2) ||
        class_ranges(clss_, theirs) == 255)
      return false;
    if (!OnMap(mx, my) || SightAt(1, mx, my) != 1) return false;
    if (naval_ && TargetType(m) != kNavalTarget) return false;
    // Fighters take air targets alone, and ships, by the test above, naval ones.
    if (clss_ == Class::fighter && TargetType(m) != kAirTarget) return false;
    // Aircraft skip the land mass test because water does not stop them; other units must share
    // the candidate's land mass value.
    if (aircraft_) return Threat(mx, my, u_, 6) != 1;
    return land_mass(mx, my) == land_;
  }

 private:
  // The table lies in memory one field after another. With an upper bound of 1000 the stride is
  // 1001, so field 3 of unit 5 is at 3 * 1001 + 5 = 3008.
  const int16_t* Column(int field) const { return table_ + stride_ * static_cast<size_t>(field); }

  int u_, reach_;
  bool aircraft_, naval_;
  size_t stride_;
  const int16_t* table_;
  int nation_, clss_, x_, y_, land_;
};

// Step 4: fire at or close with an enemy in reach. True when the unit is settled.
bool AttackInReach(int16_t u) {
  const bool aircraft = TargetType(u) == kAirTarget, naval = TargetType(u) == kNavalTarget;
  int reach = Field(u, UnitField::move_rate);
  const int mode = Field(u, UnitField::move_mode);
  // A unit that burns fuel cannot plan farther than its fuel carries it.
  if (mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) != 0)
    reach = std::min<int>(reach, Field(u, UnitField::fuel));
  if (aircraft && Naval_Air_Rules == 1) {
    reach = Field(u, UnitField::fuel);
  } else {
    // Four moves ahead but at least 25 hexes: a rate of 5 gives 25, a rate of 8 gives 32. Ships
    // get a reach of 1000 instead, which leaves the choice to the other tests.
    reach = std::max(4 * reach, 25);
    if (naval) reach = 1000;
  }
  // The test fire leaves each candidate's own number in the word, or 0 for every candidate when the unit
  // has nothing to fire with; the greatest word wins, which is the last candidate in index order. The
  // walk therefore goes down from the last unit and stops at the first candidate.
  int target = 0;
  const AttackCandidates candidates(u, reach, aircraft, naval);
  for (int m = std::min<int>(unit_count, unit_table.Upper(1)); m >= 1 && target == 0; --m) {
    if (!candidates.Admits(m)) continue;
    // Copies are passed because the test fire writes its answer back into the word.
    int16_t firer = u, word = static_cast<int16_t>(m);
    TestFire(firer, word);
    if (word > 0) target = word;
    break;
  }
  if (target == 0) return false;
  // Counted when the target is picked, whether or not a shot follows.
  unit_table(target, UnitField::times_targeted) = static_cast<int16_t>(Field(target, UnitField::times_targeted) + 1);
  int16_t tx = static_cast<int16_t>(UnitX(target)), ty = static_cast<int16_t>(UnitY(target));
  const int d = DistanceTo(u, tx, ty);
  // An adjacent enemy can be fired at even by a unit with weapon range 0. If no shot came of it,
  // the unit goes on below and tries to close in.
  if (d <= Field(u, UnitField::weapon_range) || d <= 1) {
    int16_t firer = u, shot = static_cast<int16_t>(target), fire_mode = FireMode::ordered;
    ResolveFire(firer, shot, fire_mode);
    cur_unit = u;
    if (Field(u, UnitField::fired) > 0) return true;
  }
  if (mode == kNavalMode) {
    int16_t found = 0;
    SolveNavalRoute(tx, ty, found);
    if (found > 0) AiMoveUnitTo(u, tx, ty);
  } else if (Field(u, UnitField::surface_or_air) == 0) {
    // Cleared so the ground move works out its own route instead of following a field left by an
    // earlier search.
    maze_kind = MazeKind::none;
    AiMoveUnitTo(u, tx, ty);
  } else if (Naval_Air_Rules == 0) {
    BuildBoxedCostField(tx, ty, 100);
    // The cost field is built around the target, so a positive value at the unit's own hex shows
    // that the two are connected.
    if (maze(UnitX(u), UnitY(u)) > 0) AiMoveUnitTo(u, tx, ty);
  } else {
    int16_t base = 0;
    FindBaseForUnitNear(tx, ty, base, u);
    const int clss = Field(u, UnitField::clss);
    // Fighters and tactical bombers without a base fall back on a carrier, and count as settled
    // even if they do not reach it.
    if (base == 0 && (clss == Class::fighter || clss == Class::tactical_bomber)) {
      int16_t carrier = 0;
      AiFindCarrierForAircraft(tx, ty, carrier);
      if (carrier > 0) {
        unit_table(u, UnitField::cmdr) = carrier;
        AiMoveUnitTo(u, static_cast<int16_t>(UnitX(carrier)), static_cast<int16_t>(UnitY(carrier)));
        return true;
      }
    }
    if (base > 0) AiMoveUnitTo(u, objectives(base, ObjectiveField::x), objectives(base, ObjectiveField::y));
  }
  if (naval && Moved(u) > 0) {
    AiFindNearestIdleFriend();
    cur_unit = u;
  }
  // False sends the unit on to the objective orders, although its target has already been counted.
  return Moved(u) > 0 || Field(u, UnitField::fired) > 0;
}

// Step 5.3: a ship's orders. The ship is always settled afterwards.
void ShipOrders(int16_t u, int effective_class) {
  const int16_t ux = static_cast<int16_t>(UnitX(u)), uy = static_cast<int16_t>(UnitY(u));
  // Applies when both the map and the ship itself are below zero supply. Heading for a base then
  // comes before every other order.
  if (Supply_Rules == 3 && supply_map(ux, uy) < 0 && Field(u, UnitField::supply) < 0) {
    int16_t sx = -1, sy = -1, objective = 0;
    FindNearestFriendlyBase(sx, sy, objective, 2);
    if (OnMap(sx, sy)) {
      int16_t found = 0;
      SolveNavalRoute(sx, sy, found);
      if (found > 0) {
        // The map follows the ship to its supply only where a person watches the turn.
        if (!InstantMode()) ShowHexOnMaps(sx, sy);
        AiMoveUnitTo(u, sx, sy);
      }
    }
    if (Moved(u) > 0) return;
  }
  int16_t port = 0;
  if (Field(u, UnitField::clss) == Class::naval_transport) {
    // An empty transport looks for an own port on its sea. A loaded one, or one without such a
    // port, is steered by its cargo and the objectives.
    const bool loaded = Field(u, UnitField::trans2) > 0;
    if (!loaded) NearestOwnPortOnSameSea(ux, uy, port);
    if (loaded || port == 0) {
      Goal goal;
      if (effective_class == Class::anti_aircraft || effective_class == Class::air_defence) goal = OwnObjective(ux, uy, 11, u);
      if (!goal.set) {
        const Goal enemy = EnemyObjective(ux, uy, 1, u);
        if (enemy.set) {
          // The finder may overwrite the coordinates, so it gets copies and the objective's own
          // hex stays available for the move.
          int16_t lx = enemy.x, ly = enemy.y, distance = -1;
          FindNearestEnemyLandUnit(lx, ly, distance, 6);
          // No enemy land unit was found near the objective, so the transport heads straight for
          // it. Otherwise it looks for an own objective, searching from the enemy one.
          if (distance < 0) {
            MoveUnitTowardTarget(u, enemy.x, enemy.y);
            cur_unit = u;
            if (Moved(u) > 0) return;
          }
          goal = OwnObjective(enemy.x, enemy.y, 4, u);
        }
        if (!goal.set) goal = OwnObjective(ux, uy, 19, u);
      }
      if (goal.set) {
        MoveUnitTowardTarget(u, goal.x, goal.y);
        cur_unit = u;
        if (Moved(u) > 0) return;
      }
    }
  } else {
    FindNearestEnemyObjective(ux, uy, 19, port);
    if (port == 0) FindNearestEnemyObjective(ux, uy, 9, port);
  }
  if (port > 0) {
    unit_table(u, UnitField::order_target) = port;
    unit_table(u, UnitField::order) = 1;
    int16_t tx = objectives(port, ObjectiveField::x), ty = objectives(port, ObjectiveField::y);
    // Beyond 50 hexes a stop on the way is sought. For a warship a shorter way could yield none
    // anyway, since its base must save more than 50 hexes.
    if (DistanceTo(u, tx, ty) > 50) {
      int16_t base = 0;
      FindBaseForUnitNear(tx, ty, base, u);
      if (base > 0) {
        tx = objectives(base, ObjectiveField::x);
        ty = objectives(base, ObjectiveField::y);
      }
    }
    maze_kind = MazeKind::none;
    int16_t found = 0;
    SolveNavalRoute(tx, ty, found);
    if (found > 0) AiMoveUnitTo(u, tx, ty);
  }
  if (Moved(u) > 0) {
    AiFindNearestIdleFriend();
    cur_unit = u;
  } else {
    // A ship that found no port, no route or no free way is finished too, so it is not ordered
    // again.
    Mark(u, kDone);
  }
}

// Step 5.4: the goal of a ground unit by its effective class.
Goal GroundGoal(int16_t u, int effective_class) {
  const int16_t ux = static_cast<int16_t>(UnitX(u)), uy = static_cast<int16_t>(UnitY(u));
  const bool on_objective = control_map(ux, uy, 1) != 0;
  Goal goal;
  switch (effective_class) {
    case Class::infantry:
    case Class::anti_tank:
    case Class::artillery: {
      if (on_objective) break;
      const Goal a = EnemyObjective(ux, uy, 10, u), b = EnemyObjective(ux, uy, 7, u);
      // The first objective may be up to twice as far as the second and still win: 18 against 10
      // takes it, 21 against 10 does not. Without the second, neither is taken.
      if (b.set) goal = a.set && a.distance <= 2 * b.distance ? a : b;
      const Goal own = OwnObjective(ux, uy, 1, u);
      if (goal.set && own.set && own.distance < goal.distance) goal = own;
      // Looks for another own objective only when nothing was found or the choice lies more than
      // 25 hexes away, and takes it only if it is nearer.
      if (!goal.set || goal.distance > 25) {
        const Goal near = OwnObjective(ux, uy, 4, u);
        if (near.set && (!goal.set || near.distance < goal.distance)) goal = near;
      }
      break;
    }
    case Class::tank:
    case Class::recon: {
      int16_t cx = ux, cy = uy, distance = -1;
      FindNearestEnemyLandUnit(cx, cy, distance, 25);
      // The search starts around the nearest enemy rather than the unit, and the first kind that
      // yields an objective wins without comparing distances.
      goal = EnemyObjective(cx, cy, scenario_type == 0 ? 18 : 10, u);
      if (!goal.set) goal = EnemyObjective(cx, cy, 7, u);
      if (!goal.set) goal = EnemyObjective(cx, cy, 1, u);
      if (!goal.set) goal = OwnObjective(cx, cy, 1, u);
      if (!goal.set) goal = OwnObjective(cx, cy, 4, u);
      break;
    }
    case Class::anti_aircraft:
    case Class::air_defence:
      // Air defence units on an objective, or with a cmdr set, keep their place.
      if (on_objective || Field(u, UnitField::cmdr) != 0) break;
      goal = OwnObjective(ux, uy, 11, u);
      if (!goal.set) goal = OwnObjective(ux, uy, 1, u);
      if (!goal.set) goal = OwnObjective(ux, uy, 4, u);
      if (!goal.set) goal = EnemyObjective(ux, uy, 10, u);
      if (!goal.set) goal = EnemyObjective(ux, uy, 7, u);
      break;
    case Class::ground_transport: {
      // This case is met by transports without a valid load, since a loaded one is treated by the
      // class of its cargo. It drives to the unit named in cmdr and picks it up on arrival.
      const int rider = Field(u, UnitField::cmdr);
      if (!IsGameUnit(rider) || Field(rider, UnitField::side) != current_side || Field(rider, UnitField::strength) <= 0)
        break;
      // The rider has already fired, so the transport withdraws instead of driving up to it.
      if (Field(rider, UnitField::fired) > 0) {
        RetreatUnitToSafety();
        break;
      }
      const int16_t rx = static_cast<int16_t>(UnitX(rider)), ry = static_cast<int16_t>(UnitY(rider));
      if (ux == rx && uy == ry) break;
      maze_kind = MazeKind::none;
      AiMoveUnitTo(u, rx, ry);
      if (UnitX(u) == rx && UnitY(u) == ry) MountDismount(static_cast<int16_t>(rider));
      break;
    }
    default:
      break;
  }
  return goal;
}

// Step 5: objective orders for a unit still unmarked.
void ObjectiveOrders(int16_t u) {
  if (Moved(u) != 0) return;
  int effective_class = Field(u, UnitField::clss);
  const int load = Field(u, UnitField::trans2);
  // A loaded transport is sent where its cargo is needed: a truck carrying artillery follows the
  // artillery rules.
  if ((effective_class == Class::ground_transport || effective_class == Class::naval_transport) && IsGameUnit(load))
    effective_class = Field(load, UnitField::clss);
  const int mode = Field(u, UnitField::move_mode);
  if (mode == kAirMode) {
    if (effective_class == Class::tactical_bomber || effective_class == Class::level_bomber) AiRebaseTowardEnemyObjective();
    return;
  }
  if (mode == kNavalMode) {
    ShipOrders(u, effective_class);
    return;
  }
  const Goal goal = GroundGoal(u, effective_class);
  cur_unit = u;
  if (!goal.set) return;
  // Artillery one hex short of a goal beside a river stays put when its own hex is not beside one.
  if (goal.distance == 1 && effective_class == Class::artillery &&
      HasAdjacentRiverHex(goal.x, goal.y) == 1 &&
      HasAdjacentRiverHex(static_cast<int16_t>(UnitX(u)), static_cast<int16_t>(UnitY(u))) == 0) {
    Mark(u, kHeld);
    return;
  }
  if (goal.distance == 0) {
    // At the goal a ground transport changes its mounting state; other units simply stay.
    if (Field(u, UnitField::clss) == Class::ground_transport) MountDismount(u);
    return;
  }
  if (Moved(u) == 0) {
    maze_kind = MazeKind::none;
    AiMoveUnitTo(u, goal.x, goal.y);
  }
  ai_phase = 0;
}

}  // namespace

void AiUnitOrders() {
  // Kept in a local because the steps below switch cur_unit to other units while they search and
  // move.
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int clss = Field(u, UnitField::clss);
  if (clss == Class::air_carrier || clss == Class::depot || clss == Class::leader) return;
  const bool ship_out_of_supply =
      Supply_Rules == 3 && TargetType(u) == kNavalTarget && Field(u, UnitField::supply) < 0;
  // A ship short of supply skips fighting and goes straight to the objective step, where the way
  // to a base is looked for first.
  if (!ship_out_of_supply) {
    // Cleared, the field names no solver, so no move follows its empty cells.
    StartRouteField(MazeKind::none);
    // Naval transports skip the embarking and attack steps and are steered by the ship orders
    // alone.
    if (clss != Class::naval_transport) {
      if (clss == Class::infantry && InfantryOrders(u)) return;
      cur_unit = u;
      if (EmbarkAtPort(u)) return;
      if (TargetType(u) == kAirTarget && AircraftOrders(u)) return;
      cur_unit = u;
      // Attacks are ordered only in scenario types above 0 and for a unit that has not fired yet.
      if (scenario_type > 0 && Field(u, UnitField::fired) == 0 && AttackInReach(u)) return;
      cur_unit = u;
    }
  }
  ObjectiveOrders(u);
}

void NoteActiveUnitAirborne() {
  // The old field may belong to the other layer, so it is dropped before the layer word changes.
  maze_kind = MazeKind::none;
  // The unit number is checked first, so an invalid cur_unit is not used as an index and gives the
  // ground layer, 0; an airborne unit gives -1.
  cur_layer_air = static_cast<int16_t>(IsUnit(cur_unit) && unit_table(cur_unit, UnitField::surface_or_air) != 0 ? -1 : 0);
}

