// The computer's logistics decision for one unit: supplies, replacements, a trip to an airfield, a
// carrier or a port, withdrawal, holding or disbanding; and the computer's disbanding with its refund.

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/force_counts.h"
#include "game/computer/move_primitives.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/disband.h"
#include "game/data/options_file.h"
#include "game/fire/unit_elimination.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_executor.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/movement/sea_routes.h"
#include "game/turns/replacement_allowance.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
constexpr int kInfantry = 0;
constexpr int kArtillery = 4;
constexpr int kFighter = 8;
constexpr int kCarrier = 14;
constexpr int kAirTransport = 16;
constexpr int kNavalTransport = 17;
constexpr int kAirfieldTerrain = 6;
constexpr int kPortTerrain = 14;
constexpr int kCostWord = 22;
constexpr int kPassengerTypeWord = 30;
// Only with this value in ai_phase on entry does GroundBranch act on a withdrawal or go on to
// disband; in other phases kWithdraw leads to no action for a unit in supply.
constexpr int kSupplyPhase = 99;

// The needs of a unit, worst last.
enum Need { kNothing = 0, kSupplies = 1, kReplacements = 2, kEliteReplacements = 3, kWithdraw = 4, kDisband = 5 };

// Gives a reference into the unit table, so assigning through it changes the unit's record, and
// reading it again after a move gives the new values.
int16_t& F(int u, int field) { return unit_table(u, field); }

// Off-map hexes read as 0 in these three lookups, so callers can pass coordinates without checking
// them first.
int Terrain(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : 0; }
int Controller(int x, int y) { return OnMap(x, y) ? control_map(x, y, 0) : 0; }
int ObjectiveKind(int x, int y) { return OnMap(x, y) ? control_map(x, y, 1) : 0; }
bool IsRiver(int terrain) { return terrain == 2 || terrain == 11 || terrain == 12; }

// A nation outside the table counts as 0, so Points() then fails the tests for spending.
template <class T>
int32_t NationValue(const VbTable<T>& table, int nation) {
  return nation >= 0 && nation <= table.Upper() ? table(nation) : 0;
}
int32_t Points() { return NationValue(NationRecord.production_points, current_nation); }

bool PersonPlaysSide() {
  return current_side >= 0 && current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) == 0;
}

int Distance(int x1, int y1, int x2, int y2) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), d);
  return d;
}

int StackStrength(int x, int y) {
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
  int sum = 0;
  SumStackStrengthInHex(hx, hy, sum);
  return sum;
}

int Allowance(int16_t kind) {
  int16_t most = 0, ppf = 0;
  MaxReplacementsAllowed(most, kind, ppf);
  return most;
}

// Ordinary replacements keep the unit's experience level: its experience, thinned by ro new factors
// (half-weighted), stays within the same hundred.
bool ReplacementsKeepLevel(int u, int ro) {
  // With exp 250, strength 8 and ro 2 the result is 250 * 8 / 9, rounded to 222, still in the
  // 200s, so true. With exp 210 it is 187, a level lower, so false.
  const int exp = F(u, UnitField::exp);
  const int strength = F(u, UnitField::strength);
  const double denominator = strength + ro / 2.0;
  // The denominator is 0 when the unit has no strength and no factors are coming; experience is
  // then taken as unchanged instead of dividing by zero.
  const long long thinned = denominator > 0 ? RoundHalfEven(static_cast<double>(exp) * strength / denominator) : exp;
  return exp / 100 == thinned / 100;
}

// Gives ai_phase back as it was when the decision began.
class KeepAiPhase {
 public:
  KeepAiPhase() : saved_(ai_phase) {}
  // Runs on each way out of the decision, early returns included, so no branch has to restore the
  // phase itself.
  ~KeepAiPhase() { ai_phase = saved_; }
  KeepAiPhase(const KeepAiPhase&) = delete;
  KeepAiPhase& operator=(const KeepAiPhase&) = delete;
  // The phase the caller had set, still readable after ai_phase itself has been overwritten with
  // 0.
  int16_t entry() const { return saved_; }

 private:
  int16_t saved_;
};

// This and the two wrappers below do nothing while the main window is not loaded. None of them is
// handed a unit, so the caller must be working on the active one.
void Supply() {
  if (Form1.Loaded()) Form1->SupplyUnit(0);
}
void Replace() {
  if (Form1.Loaded()) Form1->Replacements();
}
void EliteReplace() {
  if (Form1.Loaded()) Form1->EReplacements();
}

// Replacements come first, then fuel and ammo: from the unit's own carrier if it has one, else
// from an airfield at hand, else by flying to an airfield or to a carrier with room. The record is
// looked at again between the two halves, as replacements may have changed it.
void AirBranch(int16_t u) {
  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  const bool below_full = F(u, UnitField::strength) < F(u, UnitField::full_strength);
  if (F(u, UnitField::clss) == kAirTransport) {
    // A transport that has already moved goes on only when it is below full strength and under 10:
    // at 9 of 10 it continues, at 10 of 15 it stops here.
    if (!(below_full && F(u, UnitField::strength) < 10) && F(u, UnitField::moved) >= 1) return;
    if (F(u, UnitField::moved) < 1 && Terrain(x, y) == kAirfieldTerrain && Controller(x, y) != 0 &&
        AtWar(Controller(x, y), current_nation) && StackHead(ground_stack.Table(), x, y) == 0)
      ShowNoCodeYet(u, static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  int16_t af = 0;
  int da = NearestOwnAirfield(static_cast<int16_t>(x), static_cast<int16_t>(y), af);
  int t = F(u, UnitField::cmdr);
  // The commander counts only if it is a carrier of the current side with strength left and a
  // status of 0 or more. Otherwise t becomes 0, so the code below need only test t >= 1.
  if (!(t >= 1 && IsUnit(t) && F(t, UnitField::strength) != 0 && F(t, UnitField::clss) == kCarrier &&
        F(t, UnitField::status) >= 0 && F(t, UnitField::side) == current_side))
    t = 0;
  const int dc = t >= 1 ? Distance(x, y, F(t, UnitField::mapx), F(t, UnitField::mapy)) : 0;
  // Reads the table at each call, so the second check below sees the state after any replacements.
  auto full = [u] {
    return F(u, UnitField::fuel) >= F(u, UnitField::max_fuel) && F(u, UnitField::ammo) >= F(u, UnitField::max_ammo);
  };
  if (full() && !below_full) return;
  // A carrier lying in a port counts as an airfield at distance 0, which opens the replacement
  // step below to its aircraft.
  if (t >= 1 && Terrain(F(t, UnitField::mapx), F(t, UnitField::mapy)) == kPortTerrain) da = 0;
  if (below_full && da < 2) {
    const int ro = Allowance(kRegularReplacement);
    const int re = Allowance(kEliteReplacement);
    // Elite replacements are set aside when ordinary ones are to be had and would keep the level.
    // With ro 2, re 1 and strength 8, exp 250 leads to ordinary ones and exp 210 to elite ones.
    const int e = ro >= 1 && re >= 1 && ReplacementsKeepLevel(u, ro) ? 0 : re;
    if (F(u, UnitField::exp) > 50 && e >= 1)
      EliteReplace();
    else if (ro >= 1)
      Replace();
  }
  if (full()) return;
  if (t >= 1) {
    // An aircraft away from its carrier's hex is left alone here and does not turn to an airfield
    // instead.
    if (dc != 0) return;
    int16_t capacity = 0, used = 0, free = 0;
    GetFlightDeckLoad(static_cast<int16_t>(t), capacity, used, free);
    // The deck must have room for the unit's whole strength; moved becomes 1 whether or not it
    // lands.
    if (free >= F(u, UnitField::strength)) LandAircraftOnCarrier(u, static_cast<int16_t>(t));
    F(u, UnitField::moved) = 1;
    return;
  }
  if (da < 2) {
    // One hex more than the fuel is allowed because being next to the airfield is enough: with
    // fuel 5, a field 6 hexes away can still be served from the adjacent hex.
    Supply();
  } else if (da <= F(u, UnitField::fuel) + 1) {
    const int ax = airfields(af, AirfieldField::x), ay = airfields(af, AirfieldField::y);
    AiMoveUnitTo(u, static_cast<int16_t>(ax), static_cast<int16_t>(ay));
    // Position is read afresh, since x and y still hold the hex the unit started from. A trip that
    // falls short leaves moved as the move set it.
    if (Distance(F(u, UnitField::mapx), F(u, UnitField::mapy), ax, ay) < 2) F(u, UnitField::moved) = 1;
  } else if (F(u, UnitField::clss) == kInfantry || F(u, UnitField::clss) == kFighter) {
    int16_t cv = 0;
    const int d = NearestCarrierWithRoom(static_cast<int16_t>(current_side), static_cast<int16_t>(x),
                                         static_cast<int16_t>(y), cv);
    // No extra hex is granted here, unlike for an airfield, because landing needs the carrier's
    // own hex.
    if (d <= F(u, UnitField::fuel) && IsUnit(cv)) {
      // Set before the move, so that if the aircraft does not arrive, the next decision already
      // finds this carrier as its commander.
      F(u, UnitField::cmdr) = cv;
      AiMoveUnitTo(u, F(cv, UnitField::mapx), F(cv, UnitField::mapy));
      if (F(u, UnitField::mapx) == F(cv, UnitField::mapx) && F(u, UnitField::mapy) == F(cv, UnitField::mapy)) {
        int16_t capacity = 0, used = 0, free = 0;
        GetFlightDeckLoad(cv, capacity, used, free);
        if (free >= F(u, UnitField::strength)) LandAircraftOnCarrier(u, cv);
      }
    }
  }
}

// Replacements outrank supplies in `need`, and only replacements make a ship travel, except under
// Supply_Rules 3. The last step tests fuel and ammo again, so a ship that came for replacements
// can still be supplied.
void NavalBranch(int16_t u) {
  int need = kNothing;
  const int strength = F(u, UnitField::strength), full = F(u, UnitField::full_strength);
  // Fuel counts as low only under half, in whole numbers: with a maximum of 45 the limit is 22,
  // and 22 itself is enough. Ammo counts as low as soon as one is missing.
  if (F(u, UnitField::fuel) < F(u, UnitField::max_fuel) / 2 || F(u, UnitField::ammo) < F(u, UnitField::max_ammo))
    need = kSupplies;
  if (F(u, UnitField::clss) == kNavalTransport) {
    if (strength < 10 && full >= 6) need = kReplacements;
  } else if (scenario_type == 0) {
    // Outside scenario type 0, the purse decides how small a loss is worth mending: a ship at 11
    // of 12 asks for replacements with 60 points, but not with 40.
    if (strength < 3) need = kReplacements;
  } else if (Points() > 50) {
    if (strength < full) need = kReplacements;
  } else if (strength < full && strength < 10) {
    need = kReplacements;
  }
  if (F(u, UnitField::ammo) < 0) F(u, UnitField::ammo) = 0;
  if (need == kNothing) return;

  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  // From here on supply holds the result of the port search: -1 for no port, 0 for standing in
  // one, otherwise the distance in hexes. The steps below depend on these meanings.
  F(u, UnitField::supply) = -1;
  int16_t port = 0;
  bool found = false;
  if (Allied(Controller(x, y), current_nation) && Terrain(x, y) == kPortTerrain) {
    F(u, UnitField::supply) = 0;
    found = true;
  } else {
    FindNearestOwnObjective(static_cast<int16_t>(x), static_cast<int16_t>(y),
                            static_cast<int16_t>(need == kReplacements ? 14 : 13), port);
    // Under this rule the ship only sails, and only if a route is found; supply stays -1 and no
    // supplies or replacements are drawn on this call.
    if (Supply_Rules == 3) {
      if (port >= 1) {
        int16_t px = objectives(port, ObjectiveField::x), py = objectives(port, ObjectiveField::y), route = 0;
        SolveNavalRoute(px, py, route);
        if (route > 0) AiMoveUnitTo(u, px, py);
      }
      return;
    }
    if (port >= 1) {
      found = true;
      F(u, UnitField::supply) =
          static_cast<int16_t>(Distance(x, y, objectives(port, ObjectiveField::x), objectives(port, ObjectiveField::y)));
    }
  }
  if (need == kReplacements && found) {
    if (F(u, UnitField::supply) == 0) {
      if (F(u, UnitField::clss) == kNavalTransport) {
        ShowNoCodeYet(u, static_cast<int16_t>(x), static_cast<int16_t>(y));
      } else if (Points() > UnitEquipmentWord(u, kCostWord) / 10 && Allowance(kRegularReplacement) >= 1) {
        Replace();
      }
    } else if (port >= 1) {
      // Travel to the port.
      const int reach = std::min(F(u, UnitField::move_rate), F(u, UnitField::fuel));
      // These read `port` when called, so after a second search they give the new port. They may
      // be called only while port is at least 1.
      auto port_x = [&port] { return objectives(port, ObjectiveField::x); };
      auto port_y = [&port] { return objectives(port, ObjectiveField::y); };
      const int z = StackHead(ground_stack.Table(), port_x(), port_y());
      if (IsUnit(z) && F(u, UnitField::supply) <= reach && F(z, UnitField::side) == current_side) {
        // Taken before any unit is sent out of the port, so it must be worked out again once the
        // stack may have changed.
        const bool crowded = F(u, UnitField::strength) + StackStrength(port_x(), port_y()) > stack_limit;
        if (F(z, UnitField::moved) == 0) {
          if (F(z, UnitField::move_mode) != kNavalMode && crowded) AiCloseWithEnemy(static_cast<int16_t>(z));
          // The head is read again because the unit just sent off may have uncovered another. A
          // naval unit at full strength is sent out even without crowding; a damaged one keeps its
          // berth, and this ship seeks another port if both do not fit.
          const int h = StackHead(ground_stack.Table(), port_x(), port_y());
          if (IsUnit(h) && F(h, UnitField::move_mode) == kNavalMode) {
            if (F(h, UnitField::strength) >= F(h, UnitField::full_strength))
              AiCloseWithEnemy(static_cast<int16_t>(h));
            else if (F(u, UnitField::strength) + StackStrength(port_x(), port_y()) > stack_limit) {
              port = 0;
              FindNearestOwnObjective(static_cast<int16_t>(x), static_cast<int16_t>(y), 14, port);
            }
          }
        } else if (crowded) {
          port = 0;
          FindNearestOwnObjective(static_cast<int16_t>(x), static_cast<int16_t>(y), 14, port);
        }
      }
      // A second search that finds no port leaves the ship where it is.
      if (port >= 1) {
        // The destination is recorded even when fuel is too low for the move below to be tried.
        F(u, UnitField::order_target) = port;
        F(u, UnitField::order) = 3;
        if (F(u, UnitField::fuel) > F(u, UnitField::move_rate)) {
          const int d = Distance(x, y, port_x(), port_y());
          maze_kind = MazeKind::none;
          int16_t remaining = 0;
          // Only a full port within this turn's move needs clearing first. If the step leaves
          // `remaining` at anything but 0, the ship does not sail for the port now.
          if (d <= F(u, UnitField::move_rate) &&
              F(u, UnitField::strength) + StackStrength(port_x(), port_y()) > stack_limit)
            AiStepFromHex(static_cast<int16_t>(port_x()), static_cast<int16_t>(port_y()), 0, 0, remaining);
          if (remaining == 0) {
            if (d > 50)
              MoveUnitTowardTarget(u, static_cast<int16_t>(port_x()), static_cast<int16_t>(port_y()));
            else
              AiMoveUnitTo(u, static_cast<int16_t>(port_x()), static_cast<int16_t>(port_y()));
          }
          if (F(u, UnitField::moved) == 0 && move_blocker > 0) FindFreeHexNearUnit();
        }
      }
    }
  }
  // Supplies need a port to have been found, though not reached, and a ship that has not moved.
  // The needs are tested directly because `need` may say replacements.
  if (F(u, UnitField::supply) >= 0 && F(u, UnitField::moved) == 0 &&
      (F(u, UnitField::fuel) < F(u, UnitField::max_fuel) / 2 || F(u, UnitField::ammo) < F(u, UnitField::max_ammo)))
    Supply();
}

// First grades the need, each later rule overriding the earlier ones. A unit with negative supply
// then only tries to get out; the others act on the need, with withdrawal and disbanding kept for
// one entry phase.
void GroundBranch(int16_t u, int16_t entry_phase) {
  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  const int clss = F(u, UnitField::clss);
  // Artillery at strength 10 or more, off any objective and with over half its ammo, is left alone
  // unless its fuel is down to half. The halves are exact: 5 rounds of 9 is over half.
  if (scenario_type == 0 && F(u, UnitField::strength) >= 10 && clss == kArtillery && ObjectiveKind(x, y) == 0 &&
      F(u, UnitField::ammo) > F(u, UnitField::max_ammo) / 2.0) {
    if (!(F(u, UnitField::max_fuel) != 0 && F(u, UnitField::fuel) <= F(u, UnitField::max_fuel) / 2.0)) return;
  }
  int need = kNothing;
  int threshold = 0;
  // A threshold of 0 means fuel is never asked for, as with units that use none or whose supply is
  // above 50. With move_rate 5 it is 6, so a unit with fuel 5 asks.
  if (F(u, UnitField::max_fuel) >= 1 && F(u, UnitField::supply) <= 50) threshold = F(u, UnitField::move_rate) + 1;
  if (F(u, UnitField::fuel) < threshold) need = kSupplies;
  if (need == kNothing) {
    // For artillery with move_rate 8 the threshold of 9 is cut to 6, so it asks at 5 rounds; other
    // classes ask at 2.
    const int ammo_threshold = clss == kArtillery ? std::min(threshold, 6) : (F(u, UnitField::supply) <= 50 ? 3 : 0);
    if (F(u, UnitField::max_ammo) >= 1 && F(u, UnitField::ammo) < ammo_threshold) need = kSupplies;
  }
  const int strength = F(u, UnitField::strength), full = F(u, UnitField::full_strength);
  int ro = 0, re = 0;
  if (F(u, UnitField::supply) >= 1 && Points() >= 1 && strength < full && F(u, UnitField::moved) == 0 &&
      F(u, UnitField::fired) == 0) {
    ro = Allowance(kRegularReplacement);
    re = F(u, UnitField::exp) >= 1 ? Allowance(kEliteReplacement) : 0;
  }
  // Elite replacements are dropped when ordinary ones keep the level, which steers the choice
  // below to ordinary ones.
  if (ro >= 1 && re >= 1 && ReplacementsKeepLevel(u, ro)) re = 0;
  // The strength the unit could reach with ordinary replacements now; the withdrawal and
  // disbanding rolls are made against it.
  const int s = strength + ro;
  if (strength < full) {
    if (ro >= 1) {
      if (ro == re) {
        need = kReplacements;
        if (NationValue(NationRecord.victory_points, current_nation) >= 2 && ai_submode == 2) {
          // The roll runs from 1 to 10 and must be below the missing strength: at 6 of 10, rolls 1
          // to 3 choose elite replacements.
          const int r = static_cast<int>(Int(Rnd() * 10 + 1));
          need = r < full - strength ? kEliteReplacements : kReplacements;
        }
      } else if (ro > re) {
        need = kReplacements;
      }
    }
    if (s < 10) {
      if (IsRiver(Terrain(x, y))) {
        need = kWithdraw;
      } else {
        // The roll runs from 1 to full strength, and a controlled hex lowers it. With full 15, s 6
        // and under 25 points, 5 is taken off, so only rolls 12 to 15 lead to withdrawal.
        int r = static_cast<int>(Int(Rnd() * full + 1));
        if (Controller(x, y) != 0) r -= Points() < 25 ? 5 : ObjectiveKind(x, y);
        if (r > s) need = kWithdraw;
      }
    }
    if (clss == kArtillery && need == kReplacements && ZoneAt(0, x, y) != 0) {
      NoteActiveUnitAirborne();
      if (F(u, UnitField::moved) > 0) return;
    }
  }
  // Standing after the withdrawal roll, this overrides it: a single elite factor on offer, with no
  // ordinary ones, is taken instead.
  if (re == 1 && ro == 0) need = kEliteReplacements;

  if (F(u, UnitField::supply) < 0) {
    bool wants_out = false;
    if (scenario_type != 0) {
      wants_out = strength < full;
    } else {
      const int mode = F(u, UnitField::move_mode);
      // The mode is checked against the table's bounds before it is used as an index.
      const bool uses_fuel = mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1;
      wants_out = (uses_fuel && F(u, UnitField::fuel) < F(u, UnitField::move_rate)) || F(u, UnitField::ammo) < 3 ||
                  strength < full / 2.0;
    }
    if (!wants_out) return;
    if (F(u, UnitField::move_rate) >= 1) {
      int16_t candidates[3] = {0, 0, 0};
      FindNearestEnemyObjective(static_cast<int16_t>(x), static_cast<int16_t>(y), 10, candidates[0]);
      FindNearestOwnObjective(static_cast<int16_t>(x), static_cast<int16_t>(y), 3, candidates[1]);
      FindNearestOwnObjective(static_cast<int16_t>(x), static_cast<int16_t>(y), 19, candidates[2]);
      int goal = 0, best = 0;
      for (int16_t o : candidates) {
        if (o < 1) continue;
        const int d = Distance(x, y, objectives(o, ObjectiveField::x), objectives(o, ObjectiveField::y));
        // The nearest candidate wins. On a tie the earlier one stays, so the enemy objective is
        // preferred to the two own ones.
        if (goal == 0 || d < best) {
          goal = o;
          best = d;
        }
      }
      if (goal != 0) {
        const int16_t gx = objectives(goal, ObjectiveField::x), gy = objectives(goal, ObjectiveField::y);
        if (best <= 24)
          AiMoveUnitTo(u, gx, gy);
        else
          MoveUnitTowardTarget(u, gx, gy);
      }
      // Retreat is the fallback when there was no goal or the move toward it did not happen.
      if (F(u, UnitField::moved) == 0) RetreatUnitToSafety();
    }
    if (F(u, UnitField::moved) == 0 && UnitEquipmentWord(u, kPassengerTypeWord) >= 1 && current_side >= 0 &&
        current_side <= SideRecord.naval_transport_owned.Upper() &&
        SideRecord.naval_transport_used(current_side) < SideRecord.naval_transport_owned(current_side)) {
      int16_t outnumbered = 0;
      IsOutnumberedInAir(outnumbered);
      if (outnumbered == 0) {
        int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y), value = 0, found = 0;
        FindHexByCondition(hx, hy, 1, 40, value, found);
        if (found != 0) {
          ShowCodeNotWrittenAt(u, hx, hy);
          if (PersonPlaysSide() && Form1.Loaded()) Form1->RedrawBuffers();
          PauseMilliseconds(100);
        }
      }
    }
    // Any value but 0 reads as already moved in the tests here, so a unit that could not get out
    // is held where it is.
    if (F(u, UnitField::moved) == 0) F(u, UnitField::moved) = 3;
    return;
  }

  if (entry_phase == kSupplyPhase) {
    if (need == kWithdraw) RetreatUnitToSafety();
    // Disbanding is considered only if the retreat failed to move the unit and it stands in a zone
    // of control. With s 7, rolls 8, 9 and 10 disband it.
    if (F(u, UnitField::moved) == 0 && need == kWithdraw && s < 10 &&
        ZoneAt(F(u, UnitField::surface_or_air), F(u, UnitField::mapx), F(u, UnitField::mapy)) != 0) {
      const int r = static_cast<int>(Int(Rnd() * 10 + 1));
      if (r > s) need = kDisband;
    }
  }
  if (need == kDisband) {
    AiDisbandUnit(u);
    // The unit has been eliminated, so nothing after this may touch its record.
    return;
  }
  if (F(u, UnitField::moved) != 0 || F(u, UnitField::fired) != 0) return;
  if (need == kSupplies)
    Supply();
  else if (need == kReplacements)
    Replace();
  else if (need == kEliteReplacements)
    EliteReplace();
}

}  // namespace

void AiResupplyUnit() {
  KeepAiPhase keep;
  // The branches run with phase 0; `keep` must be built before this line, or the caller's phase
  // would be lost.
  ai_phase = 0;
  const int16_t u = cur_unit;
  if (!IsUnit(u)) return;
  cur_layer_air = static_cast<int16_t>(F(u, UnitField::surface_or_air) != 0 ? -1 : 0);
  const int mode = F(u, UnitField::move_mode);
  if (mode == kAirMode)
    AirBranch(u);
  else if (mode == kNavalMode)
    NavalBranch(u);
  else
    GroundBranch(u, keep.entry());
}

void AiDisbandUnit(int16_t unit) {
  if (!IsUnit(unit)) return;
  // Below option 1 nothing comes back, as with the disband window.
  const int32_t refund = ComputeDisbandRefund(unit);
  // The refund and the nation are both taken while the unit still exists, before it is eliminated.
  const int nation = F(unit, UnitField::nation);
  // A nation outside the table gets no refund, but the unit is eliminated all the same. Refunds
  // add up when several units are disbanded.
  if (nation >= 0 && nation <= NationRecord.delayed_refund.Upper(1) && NationRecord.delayed_refund.Upper(2) >= 1)
    NationRecord.delayed_refund(nation, 1) += refund;
  EliminateUnit(unit);
}
