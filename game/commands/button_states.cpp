/*
 * Works out which command buttons can be used and leaves the answer in the shared table
 * button_enabled, which the main window reads when it draws the bar and takes clicks.
 * ComputeButtonStates sets the rules that hold without a unit, hands a valid cur_unit to
 * ComputeUnitButtons, then applies the turn and no-unit rules, so later steps override earlier
 * ones. The unit rules combine the unit's fields, its equipment words, the hex it stands on and
 * the game options. Entries that a pass does not write keep their value from the pass before. A
 * refresh can also change game data: it may clear cur_unit and raise a unit's supply.
 */
#include "game/commands/button_states.h"

#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/mounting.h"
#include "game/movement/move_state.h"
#include "game/turns/replacement_allowance.h"

VbTable<int16_t> button_enabled;

namespace {

// Buttons by their use in the bar.
enum Button : int {
  kUndo = 1, kMount = 2, kEmbark = 3, kUpgrade = 4, kAirGround = 5, kTerrain = 6, kDisband = 7, kName = 8,
  kEliteReplacements = 9, kSupply = 10, kRegularReplacements = 11, kSave = 12, kNext = 13,
  kStrategicMap = 16, kReview = 17, kLosses = 18, kDeploy = 19, kPurchase = 20, kEndTurn = 25, kRail = 31,
  kDetach = 33, kCombine = 34, kReverse = 35, kFacing = 36, kFireMission = 37,
};

// Terrain kinds the rules look for.
constexpr int kSea = 0;
constexpr int kCity = 5;
constexpr int kAirfield = 6;
constexpr int kPort = 14;
// Equipment words of the unit's own copy that the rules read.
constexpr int kTargetTypeWord = 9;
// The equipment's move mode, read by the mount and reverse rules; the upgrade, refit and rail
// rules read the unit's move_mode field instead.
constexpr int kMoveModeWord = 16;
constexpr int kCostWord = 22;
constexpr int kRadioWord = 24;
constexpr int kPassengerTypeWord = 30;

// The window compares entries with -1 exactly, so a plain 1 stored in the table would count as not
// usable.
constexpr int16_t kOn = -1;
constexpr int16_t kOff = 0;

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

int16_t Flag(bool on) { return on ? kOn : kOff; }

// The unit's own field; the rules below read unit U through it.
int16_t Field(int unit, int field) { return unit_table(unit, field); }

// Numbers outside the matrix answer false instead of being looked up, so a hex controller below 0
// is nobody's ally.
bool Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) &&
         alliance_matrix(a, b) == 1;
}

bool AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) == 1;
}

// The terrain kind of a hex, -1 off the map.
int TerrainAt(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }

// The bomb damage of a hex (0 off the map).
int BombDamageAt(int x, int y) {
  if (!OnMap(x, y)) return 0;
  // The result comes back in the global bomb_damage, which each call overwrites; use the returned
  // value before asking about another hex.
  ReadBombDamage(static_cast<int16_t>(x), static_cast<int16_t>(y));
  return bomb_damage;
}

// True when any of the six neighbours on the map is not sea; with `with_centre` the hex itself counts.
bool LandAround(int16_t x, int16_t y, bool with_centre) {
  if (with_centre && OnMap(x, y) && terrain_map(x, y, 0) != kSea) return true;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    // Each direction starts from a fresh copy of the hex, because the step changes its arguments
    // in place.
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && terrain_map(nx, ny, 0) != kSea) return true;
  }
  return false;
}

// A side outside the table counts as 0, so a "used < owned" test on such a side compares 0 with 0
// and fails.
int SideValue(const VbTable<int16_t>& table, int side) {
  return side >= 0 && side <= table.Upper(1) ? table(side) : 0;
}

// Three cases: class 16 and class 17 units are judged by where their load could get off or on, and
// other units by whether a transport can take them from here. A unit that has moved or has no hex
// is refused first.
int16_t EmbarkState(int u, int16_t x, int16_t y) {
  if (Field(u, UnitField::moved) != 0 || Field(u, UnitField::moves_used) != 0 || x < 0) return kOff;
  const int clss = Field(u, UnitField::clss);
  const int nation = Field(u, UnitField::nation);
  if (clss == 16) {
    // A class 16 unit whose load has passenger type 3 needs just one land hex on or beside its
    // own; other loads, or none, need an airfield with bomb damage below 200.
    const int first = Field(u, UnitField::trans2);
    if (first > 0 && first <= unit_count && unit_equipment(kPassengerTypeWord, first) == 3)
      return Flag(LandAround(x, y, true));
    if (TerrainAt(x, y) == kAirfield && BombDamageAt(x, y) < 200) {
      const int controller = control_map(x, y, 0);
      if (Allied(controller, nation)) return kOn;
      // On a hex not controlled by an ally, the airfield must hold no ground unit; during the
      // computer's move its controller must also be at war with the unit's nation.
      if (ground_stack(x, y) == 0 && (computer_busy == 0 || AtWar(nation, controller))) return kOn;
    }
    return kOff;
  }
  if (clss == 17) {
    if (Naval_Transport == 0 || Field(u, UnitField::trans2) > 0) return Flag(LandAround(x, y, false));
    return kOff;
  }
  int16_t state = kOff;
  const int passenger_type = unit_equipment(kPassengerTypeWord, u);
  if (passenger_type > 0) {
    // The search gets copies, so x and y still name the unit's hex in the airfield test further
    // down.
    int16_t cx = x, cy = y, value = 0, found = 0;
    if (Naval_Transport == 0) {
      if (SideValue(SideRecord.naval_transport_used, current_side) <
          SideValue(SideRecord.naval_transport_owned, current_side)) {
        FindHexByCondition(cx, cy, 1, 40, value, found);
        if (found > 0) state = kOn;
      }
    } else if (Naval_Transport == 1) {
      FindHexByCondition(cx, cy, 1, 6, value, found);
      if (found > 0) state = kOn;
    }
  }
  const bool record_is_air_transport = current_side >= 0 &&
      current_side <= SideRecord.air_transport_record.Upper(1) &&
      SideRecord.air_transport_record(current_side, 1) == 16;
  // Air transport can switch the button on but never off, so a sea result found above stands.
  // Passenger type 1 can go by sea only, while type 2 or more qualifies for both.
  if (SideValue(SideRecord.air_transport_used, current_side) < SideValue(SideRecord.air_transport_owned, current_side) &&
      TerrainAt(x, y) == kAirfield && BombDamageAt(x, y) < 200 && record_is_air_transport && passenger_type > 1)
    state = kOn;
  return state;
}

// The distances of an air unit to its nearest airfield: D0 as the search gives it (0 for an aircraft
// whose carrier lies in port beside it), D the same but 255 when that airfield is bombed out.
struct AirfieldReach {
  int d0 = 0;
  int d = 0;
};

AirfieldReach AirfieldReachOf(int u, int16_t x, int16_t y) {
  AirfieldReach reach;
  int16_t airfield = 0;
  reach.d0 = NearestOwnAirfield(x, y, airfield);
  const int carrier = Field(u, UnitField::cmdr);
  if (carrier > 0 && carrier <= unit_count && Field(carrier, UnitField::clss) == 14 &&
      Field(carrier, UnitField::mapx) == x && Field(carrier, UnitField::mapy) == y && TerrainAt(x, y) == kPort)
    reach.d0 = 0;
  reach.d = reach.d0;
  // Both distances matter: with d0 = 1 and bomb damage 250, d becomes 255, so the upgrade rule (d0
  // < 2) still passes while the supply rules (d < 2) fail. Distances of 2 or more fail both tests
  // anyway and need no damage check.
  if (reach.d0 < 2 && airfield > 0 && airfield <= airfields.Upper(1) &&
      BombDamageAt(airfields(airfield, AirfieldField::x), airfields(airfield, AirfieldField::y)) > 200)
    reach.d = 255;
  return reach;
}

int16_t MountState(int u) {
  const int clss = Field(u, UnitField::clss);
  if (clss == 16 || clss == 17) return kOff;
  // The load is tested before class 15 is refused, so a loaded class 15 unit keeps the button and
  // an empty one loses it.
  if (Field(u, UnitField::trans2) > 0) return kOn;
  if (clss == 15) return kOff;
  if (Field(u, UnitField::mounted_on) != 0) return kOn;
  const int mode = unit_equipment(kMoveModeWord, u);
  if (mode == MoveMode::leg || mode == MoveMode::towed) {
    int16_t transport = 0;
    FindTransportToMount(static_cast<int16_t>(u), transport);
    if (transport != 0) return kOn;
  }
  return kOff;
}

// Any nonzero zoc refuses the upgrade. The place needed then depends on the move mode: near an
// airfield for air, in a port for naval, in a port or city with supply not below 0 for the rest.
int16_t UpgradeState(int u, int16_t x, int16_t y, int zoc, const AirfieldReach& reach) {
  if (zoc != 0 || x < 0 || Field(u, UnitField::fired) != 0 || Field(u, UnitField::moved) != 0) return kOff;
  const int terrain = TerrainAt(x, y);
  switch (Field(u, UnitField::move_mode)) {
    case MoveMode::air: return Flag(reach.d0 < 2);
    case MoveMode::naval: return Flag(terrain == kPort);
    default: return Flag((terrain == kPort || terrain == kCity) && Field(u, UnitField::supply) >= 0);
  }
}

// The refit condition R of the replacement rule in force.
bool MayRefit(int u, int zoc) {
  const int moves_used = Field(u, UnitField::moves_used);
  const int fired = Field(u, UnitField::fired);
  bool refit;
  if (Replacement_Rule == 1) {
    // Under rule 1 a land unit with moves_used 4 and fired 2 may still refit; under any other rule
    // it may not. A naval unit must have moves_used 0 under either.
    refit = (moves_used < 10 && (fired == 0 || fired == 2) && Field(u, UnitField::move_mode) != MoveMode::naval) ||
            (moves_used == 0 && fired != 1);
  } else {
    refit = fired == 0 && Field(u, UnitField::moved) == 0 && moves_used == 0;
  }
  // Just the value 1 blocks a refit, unlike UpgradeState, which refuses any nonzero zoc.
  return refit && zoc != 1;
}

int16_t RailState(int u, int16_t x, int16_t y) {
  if (Rail_Movement_Rule == 0) {
    if (!OnMap(x, y) || zoc_map(0, x, y) != 0) return kOff;
    const int controller = control_map(x, y, 0);
    // The rail points belong to the nation controlling the hex, not to the unit's own: with 5
    // points, 4 moves used still passes and 5 does not.
    if (controller > NationRecord.rail_points.Upper(1) ||
        NationRecord.rail_moves_used(controller) >= NationRecord.rail_points(controller))
      return kOff;
    const int mode = Field(u, UnitField::move_mode);
    if (!Allied(controller, Field(u, UnitField::nation)) || mode == MoveMode::air || mode == MoveMode::naval ||
        Field(u, UnitField::clss) == 7 ||
        rail_move_mode != 0 || Field(u, UnitField::moved) != 0)
      return kOff;
    // Entries 1 to 6 of a hex in terrain_map belong to its sides; one above 0 is enough.
    for (int side = 1; side <= 6; ++side)
      if (terrain_map(x, y, side) > 0) return kOn;
    return kOff;
  }
  if (Rail_Movement_Rule == 1) {
    int16_t cx = x, cy = y, value = 0, found = 0;
    FindHexByCondition(cx, cy, 1, 47, value, found);
    return Flag(found > 0);
  }
  return kOff;
}

// Another unit of the hex's ground stack with the same equipment.
bool LikeUnitInHex(int u, int16_t x, int16_t y) {
  if (!OnMap(x, y)) return false;
  return AnyUnitInChain(ground_stack(x, y), [u](int other) {
    return other != u && Field(other, UnitField::uRec) == Field(u, UnitField::uRec);
  });
}

// A battery of the side next to the hex that can answer a fire-mission call.
bool BatteryAround(int16_t x, int16_t y) {
  // The unit's own hex is not searched, so a battery stacked with the unit does not count here.
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny)) continue;
    if (AnyUnitInChain(ground_stack(nx, ny), [](int b) {
          return Field(b, UnitField::side) == current_side && Field(b, UnitField::ammo) > 0 &&
                 Field(b, UnitField::clss) == 6 && Field(b, UnitField::morale_state) == 0;
        }))
      return true;
  }
  return false;
}

// Steps 5 to 13 of the refresh: the buttons that depend on the active unit u (1 .. unit_count).
void ComputeUnitButtons(int u) {
  const int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
  const int layer = Field(u, UnitField::surface_or_air);
  // Off the map, or on a layer other than 0 and 1, zoc is taken as 0, which keeps the lookup
  // inside zoc_map.
  const int zoc = OnMap(x, y) && (layer == 0 || layer == 1) ? zoc_map(layer, x, y) : 0;
  const int nation = Field(u, UnitField::nation);
  const bool air = layer == 1;

  // A move whose unit has since got on or off a vehicle, or taken units on or set them down, is refused
  // by the undo whichever unit is picked up since.
  const bool moved = Field(u, UnitField::moved) == 1 || Field(u, UnitField::moves_used) > 0;
  button_enabled(kUndo) = Flag(moved && no_undo == 0 && !last_move.boarded);
  button_enabled(kMount) = MountState(u);
  button_enabled(kEmbark) = EmbarkState(u, x, y);
  // A unit off the air layer gets zero distances, which pass every "< 2" test below.
  const AirfieldReach reach = air ? AirfieldReachOf(u, x, y) : AirfieldReach{};
  button_enabled(kUpgrade) = UpgradeState(u, x, y, zoc, reach);

  for (int k : {kAirGround, kTerrain, kDisband, kName}) button_enabled(k) = kOn;
  // These start off because the refit block below can only raise them, except for rail, which it
  // sets outright; a unit that may not refit leaves with all four off.
  for (int k : {kEliteReplacements, kSupply, kRegularReplacements, kRail}) button_enabled(k) = kOff;

  if (MayRefit(u, zoc)) {
    int refit = 0;
    // Decides `refit`, which the replacement buttons need. Rules 0 and 1 can also write the unit's
    // supply, so this must stay after UpgradeState, which reads the supply as it was before.
    switch (Supply_Rules) {
      case 0:
        unit_table(u, UnitField::supply) = 1;
        refit = 1;
        button_enabled(kSupply) = kOn;
        break;
      case 1: {
        int16_t cx = x, cy = y, value = 0, enemies = 0;
        FindHexByCondition(cx, cy, 1, 1, value, enemies);
        // With 2 found, a supply of 0 becomes 1 and the unit may refit; with 3 found it stays 0
        // and may not. The supply button goes on in both cases.
        if (enemies < 3) unit_table(u, UnitField::supply) = 1;
        if (Field(u, UnitField::supply) > 0) refit = 1;
        button_enabled(kSupply) = kOn;
        break;
      }
      case 2:
      case 3:
        if (Field(u, UnitField::supply) >= 0 && (!air || reach.d < 2)) refit = 1;
        break;
      case 4:
        if (Prestige_Production == 2) {
          if (NationRecord.production_points(nation) > 0) refit = 1;
        } else if (Field(u, UnitField::reserved61) >= 0) {
          refit = 1;
        }
        break;
      default:
        break;
    }

    // Missing fuel or ammunition can open the supply button even when `refit` stayed 0.
    if (Field(u, UnitField::fuel) < Field(u, UnitField::max_fuel) || Field(u, UnitField::ammo) < Field(u, UnitField::max_ammo)) {
      if (!air) {
        if (Field(u, UnitField::reserved61) >= 0) button_enabled(kSupply) = kOn;
      } else if (Field(u, UnitField::supply) >= 0 && Field(u, UnitField::reserved61) >= 0) {
        if (reach.d < 2) button_enabled(kSupply) = kOn;
        const int clss = Field(u, UnitField::clss);
        // Classes 8 and 9 may fall back on a carrier with room less than 2 hexes away when no
        // airfield served. The list is checked for being empty before its entry 0 is read.
        if ((clss == 8 || clss == 9) && button_enabled(kSupply) == kOff && !friendly_carriers.empty() &&
            friendly_carriers(0) > 0) {
          int16_t carrier = 0;
          if (NearestCarrierWithRoom(current_side, x, y, carrier) < 2 && carrier > 0) button_enabled(kSupply) = kOn;
        }
      }
    }

    // The nation's points stay in its own production points under every economy: the refresh never
    // moves them through a unit's purchase value (word 22), which would spoil that unit's cost.
    if (Field(u, UnitField::strength) < Field(u, UnitField::full_strength) && refit == 1) {
      const int32_t points = NationRecord.production_points(nation);
      int16_t allowed = 0, ppf = 0;
      MaxReplacementsAllowed(allowed, kEliteReplacement, ppf);
      // Both limits must hold: with allowed 3, ppf 20 and 15 points, the button stays off.
      if (allowed > 0 && points >= ppf) button_enabled(kEliteReplacements) = kOn;
      MaxReplacementsAllowed(allowed, kRegularReplacement, ppf);
      if (allowed > 0 && points >= ppf) button_enabled(kRegularReplacements) = kOn;
    }

    if (turn < 2) {
      button_enabled(kPurchase) = kOn;
    } else if (Field(u, UnitField::clss) == 19 && unit_equipment(kCostWord, u) >= 1 &&
               (TerrainAt(x, y) == kPort || TerrainAt(x, y) == kCity)) {
      // Reads the upgrade state set earlier in this function, so that must be computed first.
      // Under placement rule 1 this can also switch off a purchase that ComputeButtonStates had
      // allowed.
      button_enabled(kPurchase) = New_Unit_Placement == 1 ? button_enabled(kUpgrade) : kOn;
    }

    button_enabled(kRail) = RailState(u, x, y);
  }

  const bool carries = Field(u, UnitField::trans2) != 0;
  // A unit of strength 1 has nothing to split off, and one carrying a load can neither detach nor
  // combine.
  button_enabled(kDetach) = Flag(Field(u, UnitField::strength) > 1 && !carries);
  button_enabled(kCombine) = Flag(!carries && LikeUnitInHex(u, x, y));
  const bool unmoved = Field(u, UnitField::moved) == 0;
  if (unmoved && unit_equipment(kTargetTypeWord, u) < 2) {
    const int mode = unit_equipment(kMoveModeWord, u);
    button_enabled(kReverse) = Flag(mode != MoveMode::leg && mode != MoveMode::towed);
  } else {
    button_enabled(kReverse) = kOff;
  }
  button_enabled(kFacing) = Flag(unmoved);
  button_enabled(kFireMission) = Flag(unit_equipment(kRadioWord, u) == 1 || (OnMap(x, y) && BatteryAround(x, y)));
}

}  // namespace

void ResetButtonStates() {
  // Entries missing from the list below stay at 0, not usable, until a refresh raises them.
  button_enabled.Redim(kCommandButtonCount - 1);
  button_enabled(0) = kOn;
  for (int k : {5, 6, 13, 14, 15, 16, 17, 20, 25, 26, 27, 28, 29, 30, 32}) button_enabled(k) = kOn;
}

void ComputeButtonStates() {
  // The highest index is 37 for 38 buttons; any other bound means the table is not set up yet.
  // Later calls skip this, which lets untouched entries keep their values.
  if (button_enabled.Upper() != kCommandButtonCount - 1) ResetButtonStates();
  button_enabled(kPurchase) = Prestige_Production != 2 || turn == 1 ? kOn : kOff;
  int u = cur_unit;
  if (u > 0 && u <= unit_count && Field(u, UnitField::status) < -1) {
    cur_unit = 0;
    u = 0;
  }
  // Cleared here because the no-unit branch below does not cover these two.
  button_enabled(kDetach) = kOff;
  button_enabled(kCombine) = kOff;
  if (u > 0 && u <= unit_count) ComputeUnitButtons(u);
  // Must follow the unit rules, which may just have switched these two on: from turn 2 they end up
  // off whatever the allowance said.
  if (turn > 1) {
    button_enabled(kEliteReplacements) = kOff;
    button_enabled(kRegularReplacements) = kOff;
  }
  if (u == 0) {
    for (int k = kUndo; k <= kNext; ++k) button_enabled(k) = kOff;
    // Name and next lie in the range just cleared and are restored here. Save and losses are
    // switched on nowhere else in these rules, and afterwards losses stays on.
    for (int k : {kName, kSave, kNext, kStrategicMap, kReview, kLosses}) button_enabled(k) = kOn;
    for (int k : {kDeploy, kRail, kReverse, kFacing, kFireMission}) button_enabled(k) = kOff;
  }
  button_enabled(kEndTurn) = kOn;
}
