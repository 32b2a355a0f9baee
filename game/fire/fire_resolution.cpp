#include "game/fire/fire_resolution.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/dialogs/confirmation_window.h"
#include "game/fire/battle_markers.h"
#include "game/fire/fire_call.h"
#include "game/fire/fire_effects.h"
#include "game/fire/fire_results.h"
#include "game/fire/gun_fire.h"
#include "game/fire/small_arms_table.h"
#include "game/fire/unit_elimination.h"
#include "game/mapview/map_sounds.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "game/movement/zones_of_control.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

int16_t tohit_vehicle = 0;
int16_t tohit_infantry = 0;
int16_t tohit_area = 0;
int16_t last_fire_firer = 0;
int16_t last_fire_target = 0;

namespace {

// Unit classes the fire rules name.
constexpr int kInfantry = 0;
constexpr int kArtillery = 4;
constexpr int kHeavyFlak = 6;
constexpr int kFortification = 7;
constexpr int kGroundTransport = 15;
constexpr int kLeader = 20;
// The effective terrain of a hex behind an armoured fortification.
constexpr int16_t kFortifiedTerrain = 9;
// The mission code that opens a hard unit to small-arms fire (crews out of their vehicles).
constexpr int kExposedMission = 101;
// A hex is 160 metres.
constexpr int kMetresPerHex = 160;

int16_t& F(int u, int field) { return unit_table(u, field); }
int Word(int u, int word) { return unit_equipment(word, u); }

// The map window shows the fire only when it is open: a fire worked out without it changes the same
// units and draws the same dice.
bool MapWindowOpen() { return Form1.Loaded(); }
// True while the computer plays: its estimates are worked out afresh each time (it weighs the same pair
// again after units have changed) and open no window.
bool ComputerWeighing() { return computer_busy == -1; }

// The sum of small arms, main gun and machine guns: what the firer has to fire with at all.
int WeaponsOf(int16_t firer) {
  int sum = Word(firer, 2) + (MainGunRow(firer) > 0 ? Word(firer, 3) : 0);
  for (int word = 60; word <= 64; ++word) sum += Word(firer, word);
  return sum;
}

// The strength of the units of the target's stack that are not of the side to move.
int32_t EnemyStrength(const FireCall& call) {
  int32_t sum = 0;
  for (int16_t u : TargetStackUnits(call))
    if (F(u, UnitField::side) != current_side) sum += F(u, UnitField::strength);
  return sum;
}

// Layer 0 of terrain_map at the hex, or 9 when the hex holds a hard fortification with armour.
int16_t EffectiveTerrain(int16_t x, int16_t y) {
  int16_t terrain = terrain_map(x, y, 0);
  AnyUnitInChain(ground_stack(x, y), [&](int u) {
    if (F(u, UnitField::clss) != kFortification || Word(u, 9) != 1 || Word(u, 46) < 1) return false;
    terrain = kFortifiedTerrain;
    return true;
  });
  return terrain;
}

// Turns a unit toward a direction: the counter faces right toward 6 and 1, left toward 3 and 4.
void FaceToward(int16_t u, int16_t direction) {
  if (direction == 6 || direction == 1) F(u, UnitField::facing) = 1;
  if (direction == 3 || direction == 4) F(u, UnitField::facing) = 0;
}

// The fire display: the map goes dark but for the firer's and the target's hexes. The shared route
// field is taken through its own start, so no route solver mistakes the two marks for a field of its
// own.
void ShowFireDisplay(FireCall& call, int16_t fx, int16_t fy) {
  FollowHex(fx, fy);
  StartRouteField(MazeKind::none);
  maze(fx, fy) = 1;
  maze(call.target_x, call.target_y) = 1;
  show_range_buffer = -1;
  range_limit = 100;
  // The redraw copies the view to the map picture itself: no second copy is needed.
  if (MapWindowOpen()) Form1->RedrawBuffers();
  PauseMilliseconds(1000);
  call.display_shown = true;
}

// The normal view again, after a fire that ended before its aftermath.
void ShowNormalView() {
  show_range_buffer = 0;
  if (MapWindowOpen()) Form1->RedrawBuffers();
}

// Marks hex (x, y) seen in the sight the move executor reads (layer 0 of recon_map).
void MarkSeenByMover(int16_t x, int16_t y) {
  if (recon_map.Dimensions() == 3 && x <= recon_map.Upper(2) && y <= recon_map.Upper(3)) recon_map(0, x, y) = 1;
}

// Before a carried-out fire: both hexes shown, riders off, the fire's permissions, spotting, facing,
// a neutral target and a submarine's escape; false when the fire may not take place.
bool PrepareCarriedOutFire(FireCall& call, int16_t fx, int16_t fy) {
  const int16_t firer = call.firer, target = call.target;
  const int16_t tx = call.target_x, ty = call.target_y;
  FollowHex(fx, fy);
  FlashCrossHair(fx, fy);
  FollowHex(tx, ty);
  FlashCrossHair(tx, ty);
  const int clss = F(firer, UnitField::clss);
  if (clss != kGroundTransport && F(firer, UnitField::trans2) > 0 && Word(firer, 23) != Word(firer, 41)) {
    ShowGameMessage("Riders bail out.");
    MountDismount(firer);
  }
  if (call.mode != FireMode::contact) {
    if (clss == kArtillery && F(firer, UnitField::moved) == 1) return false;
    if (F(firer, UnitField::fired) > 0) return false;
  }
  if (F(firer, UnitField::side) == F(target, UnitField::side)) return false;
  if (clss != kArtillery && clss != kHeavyFlak) {
    ComputeRangeAndLos(fx, fy, tx, ty);
    if (los_hindrance > 254 && !call.mover_meets_mines) return false;
  }
  no_undo = 1;
  const int target_nation = F(target, UnitField::nation);
  if (target_nation >= 0 && target_nation <= NationRecord.side.Upper()) {
    const int side = NationRecord.side(target_nation);
    if (side >= 0 && side <= SideRecord.computer.Upper() && SideRecord.computer(side) == 0) {
      MarkSeenByMover(tx, ty);
      MarkSeenByMover(fx, fy);
    }
  }
  F(firer, UnitField::spotted) = 1;
  if (F(target, UnitField::spotted) < 1) {
    F(target, UnitField::spotted) = 1;
    MarkUnitZoneOfControl(F(target, UnitField::surface_or_air), tx, ty, target);
  }
  if (target_nation >= 0 && target_nation <= NationRecord.ai_posture.Upper() &&
      NationRecord.ai_posture(target_nation) == 0)
    F(target, UnitField::order) = 0;
  FaceToward(firer, call.toward_target);
  FollowHex(fx, fy);
  // Fire from the target's own hex (an aircraft over it) comes from no direction and is not recorded.
  if (call.toward_firer >= 1 && call.toward_firer <= 6)
    AddToUnitField(target, UnitField::attack_dir1 + call.toward_firer - 1, F(firer, UnitField::strength));
  FaceToward(target, call.toward_firer);
  FollowHex(tx, ty);
  if (!RunNeutralStep(call)) return false;
  RunSubmarineEvasion(call);
  return true;
}

// Small-arms fire: small arms, machine guns and the main gun's share against a soft hex.
void SmallArmsFire(FireCall& call) {
  const int16_t firer = call.firer, target = call.target;
  const std::vector<int16_t> stack = TargetStackUnits(call);
  auto soft = [](int16_t u) {
    const int type = Word(u, 9);
    return type == 0 || (type == 1 && F(u, UnitField::mission) == kExposedMission) || Word(u, 8) == 1;
  };
  int soft_units = 0, hard_units = 0;
  for (int16_t u : stack) {
    if (soft(u)) ++soft_units;
    if (Word(u, 9) == 1) ++hard_units;
  }
  // The unit that has stood in the hex longest (the last of its chain) decides how the hex is fired at.
  const bool soft_hex = !stack.empty() && soft(stack.back());
  const int gun = MainGunRow(firer);
  const int range = call.fire_range;
  const int small_arms = Word(firer, 2);
  if (soft_hex) {
    float fire_power = 0;
    const int bow = Word(firer, 60), coaxial = Word(firer, 62), anti_aircraft = Word(firer, 64);
    if (bow >= 1 && range < 17) fire_power += range >= 9 ? bow / 2.0f : static_cast<float>(bow);
    if (coaxial >= 1 && range < 25) fire_power += range >= 13 ? coaxial / 2.0f : static_cast<float>(coaxial);
    if (anti_aircraft >= 1 && range < 17 && F(firer, UnitField::mission) == kExposedMission)
      fire_power += range >= 9 ? anti_aircraft / 2.0f : static_cast<float>(anti_aircraft);
    if (soft_units > hard_units && gun > 0 && WeaponValue(gun, WeaponColumn::soft_fire) >= 1) {
      fire_power += static_cast<float>(WeaponValue(gun, WeaponColumn::soft_fire));
      call.weapons_used = true;
    }
    if (small_arms >= 1) {
      if (call.hex_distance <= 2 * F(firer, UnitField::weapon_range)) fire_power += static_cast<float>(small_arms);
      call.weapons_used = true;
    }
    call.fire_power = fire_power;
  } else if (small_arms >= 1 && gun == 0) {
    if (call.hex_distance == 1) {
      AddFireLine("Close Assault");
    } else {
      message_text = "SA->Armor No Effect";
      AddFireLine(message_text);
    }
    return;
  }
  if (call.fire_power <= 0) return;

  float& fire_power = call.fire_power;
  call.modifier = 0;
  message_text = FirePowerText(fire_power) + " FP(SA)  ";
  AddFireLine(FirePowerText(fire_power) + " FP (SA) ");
  AddFireModifiers(call.modifier, target);
  // The weapon range counts hexes, as the unit info window shows it and as the reach of the small arms
  // above reads it: fire beyond it is long range. Weighed against the range in quarter-hex steps, two
  // adjacent shots in four of a rifle company of range 1 came out "Long Range" at 160 meters.
  if (call.hex_distance > F(firer, UnitField::weapon_range)) {
    fire_power /= 2;
    message_text = "Long Range x 1/2 = " + FirePowerText(fire_power) + "\r";
    AddFireLine(message_text);
  } else if (range == 1) {
    fire_power *= 2;
    message_text = "Point Blank Fire x 2 = " + FirePowerText(fire_power) + "\r";
    AddFireLine(message_text);
  }
  const int morale_state = F(firer, UnitField::morale_state);
  if (morale_state >= 1) {
    if (morale_state == 1) fire_power /= 2;
    message_text += "Firing Unit Pinned x 1/2" + FirePowerText(fire_power) + "\r";
    AddFireLine(message_text);
  }
  int16_t leader = 0;
  FindFriendlyHqInHex(firer, leader);
  if (leader != 0) {
    const int leadership = F(leader, UnitField::leadership);
    call.modifier = ClampToInt16(call.modifier + leadership);
    if (leadership != 0) AddFireLine("Leadership Modifier" + PlainNumber(leadership));
  }
  if (IsAssessment(call.mode)) return;
  const bool infantry = F(firer, UnitField::clss) == kInfantry;
  for (int n = F(firer, UnitField::strength); n >= 1;) {
    // The odd last factor of an infantry unit fires at half strength.
    if (n == 1 && infantry && Word(firer, 36) == 0) fire_power /= 2;
    int16_t dice = 0, result = 0;
    RollInfantryFireTable(1.0f, fire_power, 0, call.modifier, dice, result);
    if (result > 0) ApplyTacticalFireResult(call.target_x, call.target_y, result);
    // Infantry without a gun rolls once for each two factors.
    n -= infantry && gun == 0 ? 2 : 1;
  }
  if (gun > 0) AddFireLine("-----------");
}

// The aftermath: what a carried-out fire leaves behind.
void Aftermath(FireCall& call) {
  const int16_t firer = call.firer;
  const int16_t tx = call.target_x, ty = call.target_y;
  std::vector<int16_t> carriers;
  AnyUnitInChain(ground_stack(tx, ty), [&](int u) {
    if (F(u, UnitField::strength) >= 1 && Word(u, 16) == MoveMode::tracked && Word(u, 9) == 1 &&
        F(u, UnitField::trans2) > 0 &&
        F(u, UnitField::clss) != kGroundTransport)
      carriers.push_back(static_cast<int16_t>(u));
    return false;
  });
  for (int16_t u : carriers) {
    ShowGameMessage("Riders Bail Out !");
    MountDismount(u);
  }
  AddToUnitField(firer, UnitField::exp, 1);
  if (EnemyStrength(call) < call.enemy_strength_before) {
    AddToUnitField(firer, UnitField::exp, static_cast<int>(Int(Rnd() * 3 + 1)));
    int16_t kind = kAnyWreckMarker;
    AddBattleMarker(kind, tx, ty);
  }
  EliminateIfStillStanding(call.target);
  if (show_hex_names == -1) FollowHex(tx, ty);
  PauseMilliseconds(1000);
  show_range_buffer = 0;
  if (MapWindowOpen()) {
    Form1->RedrawBuffers();
    Form1->ButtonStatus();
    Form1->Refresh();
  }
}

// The fire from its line to its aftermath; false when it ended early (ResolveFire gives the
// computer's step word back either way).
bool Fire(FireCall& call) {
  int16_t& firer = call.firer;
  int16_t& target = call.target;
  if (!IsUnit(firer) || !IsUnit(target)) return false;
  int16_t fx = F(firer, UnitField::mapx), fy = F(firer, UnitField::mapy);
  call.target_x = F(target, UnitField::mapx);
  call.target_y = F(target, UnitField::mapy);
  call.target_layer = F(target, UnitField::surface_or_air) == 1 ? 1 : 0;
  // A firer that is not on the map (aboard a vehicle or ship, waiting to arrive, or in another window
  // of a world map) has no hex to fire from, whatever its coordinates say.
  if (!UnitOnMap(firer) || !OnMap(call.target_x, call.target_y)) return false;
  const bool carried_out = !IsAssessment(call.mode);
  // A minefield strikes whatever meets it: the mover's own means to fire do not matter.
  call.mover_meets_mines = call.mode == FireMode::contact && IsMinefield(target);

  {
    int16_t tx = call.target_x, ty = call.target_y;
    DrawFireLine(fx, fy, tx, ty);
  }
  if (carried_out) {
    if (SightAt(1, call.target_x, call.target_y) != 1 && !call.mover_meets_mines) return false;
    ai_phase = kFireInProgressPhase;
    last_fire_firer = 0;
    last_fire_target = 0;
  } else if (!ComputerWeighing()) {
    if (last_fire_firer == firer && last_fire_target == target) {
      Form21->Show(vbModeless);
      return false;
    }
    last_fire_firer = firer;
    last_fire_target = target;
  }
  if (WeaponsOf(firer) <= 0 && !call.mover_meets_mines) {
    if (!carried_out) {
      firer = 0;
      target = 0;
    }
    return false;
  }
  call.fire_power = 0;
  if (carried_out) ShowFireDisplay(call, fx, fy);
  if (F(firer, UnitField::clss) == kLeader && !call.mover_meets_mines) {
    F(firer, UnitField::fired) = 1;
    return false;
  }
  call.firer_strength_before = F(firer, UnitField::strength);
  call.enemy_strength_before = EnemyStrength(call);
  move_stop_code = 0;
  GetHexDirection(fx, fy, call.target_x, call.target_y, call.toward_target);
  GetHexDirection(call.target_x, call.target_y, fx, fy, call.toward_firer);
  call.acquired_at_start = F(firer, UnitField::acquired_target);
  if (carried_out && !PrepareCarriedOutFire(call, fx, fy)) return false;

  if (Weather_Rules == 1 && weather_map.Dimensions() == 2 && call.target_x <= weather_map.Upper(1) &&
      call.target_y <= weather_map.Upper(2)) {
    weather = weather_map(call.target_x, call.target_y);
    ground_condition = static_cast<int16_t>(weather >> 3);
  }
  call.terrain = EffectiveTerrain(call.target_x, call.target_y);
  if (call.mode == FireMode::evaded) return false;

  // Computed wide: a long range in metres is past what 16 bits hold.
  const int distance = HexDistance(fx, fy, call.target_x, call.target_y);
  call.hex_distance = ClampToInt16(distance);
  const int r = static_cast<int>(Int(Rnd() * 4));
  call.fire_range = FireRange(distance, r, F(firer, UnitField::acquired_target) == target);
  if (carried_out) F(firer, UnitField::acquired_target) = target;

  if (!call.mover_meets_mines) {
    const int morale_state = F(firer, UnitField::morale_state);
    if ((morale_state == 2 || morale_state == 3) && call.fire_range >= 2 && carried_out) return false;
    if (F(firer, UnitField::ammo) <= 0) return false;
  }

  message_text.clear();
  Form21->List1->Clear();
  if (IsMinefield(target)) AddFireLine("Attempting to Clear Mines");
  message_text = TrimmedUnitName(firer) + " -> " + TrimmedUnitName(target) +
                 " Range: " + PlainNumber(static_cast<long long>(distance) * kMetresPerHex) + " meters (+-)";
  AddFireLine(message_text);
  // A fire carried out ends any question left open; an estimate, which the pointer's moves over the map
  // run, leaves it: a question loading (End Turn's, as its chime serves the waiting events) closed
  // before the person saw it, and the command did nothing.
  if (carried_out) Form13.Unload();
  if (carried_out || !ComputerWeighing()) Form21->Show(vbModeless);

  if (RunMines(call)) return false;
  if (RunCatAttack(call)) return false;
  if (RunOverRun(call)) return false;
  SmallArmsFire(call);
  Form21->Refresh();
  if (MainGunRow(firer) > 0 && !call.weapons_used) RunGunFire(call);
  Form21->Refresh();

  if (carried_out) {
    F(firer, UnitField::moved) = 9;
    F(firer, UnitField::fired) = 1;
    F(firer, UnitField::ammo) = static_cast<int16_t>(std::max(0, F(firer, UnitField::ammo) - 1));
    int16_t shot_x = call.target_x, shot_y = call.target_y;
    if (IsUnit(target)) {
      shot_x = F(target, UnitField::mapx);
      shot_y = F(target, UnitField::mapy);
    }
    DrawFireLine(fx, fy, shot_x, shot_y);
    PauseMilliseconds(1000);
    PlayFireSounds(firer, IsUnit(target) ? static_cast<int16_t>(Word(target, 9)) : int16_t{0}, target);
    PauseMilliseconds(1000);
  }
  if (MapWindowOpen()) {
    Form1->Label10->SetCaption(" Range:" + PlainNumber(call.hex_distance) + " vHit:" + PlainNumber(tohit_vehicle) +
                               " iHit:" + PlainNumber(tohit_infantry) + " aHit:" + PlainNumber(tohit_area) +
                               " DRM:" + PlainNumber(call.modifier));
    Form1->Label2->SetCaption("VCA:" + PlainNumber(F(firer, UnitField::vca)) + " Target:" +
                              PlainNumber(call.toward_target));
  }
  if (carried_out) Aftermath(call);
  return true;
}

}  // namespace

void AddFireLine(const std::string& line) { Form21->AddLine(line); }

bool IsMinefield(int16_t u) { return generic_build3 > 0 && F(u, UnitField::uRec) == generic_build3; }

std::string TrimmedUnitName(int16_t u) {
  std::string name = ReadUnitName(u);
  TrimTrailingNullsAndSpaces(name);
  const size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : name.substr(first);
}

int TerrainEffect(int terrain) {
  return terrain >= 0 && terrain_values.Dimensions() == 2 && terrain <= terrain_values.Upper(1)
             ? terrain_values(terrain, 0)
             : 0;
}

int RollDie() { return static_cast<int>(Int(Rnd() * 6) + 1); }

int RollTwoDice() {
  const int first = RollDie();
  return first + RollDie();
}

std::vector<int16_t> TargetStackUnits(const FireCall& call) {
  std::vector<int16_t> units;
  const int16_t x = call.target_x, y = call.target_y;
  const int head = call.target_layer == 1 ? air_stack(x, y) : ground_stack(x, y);
  AnyUnitInChain(head, [&](int u) {
    units.push_back(static_cast<int16_t>(u));
    return false;
  });
  return units;
}

void EliminateIfStillStanding(int16_t u) {
  if (!IsUnit(u) || F(u, UnitField::strength) >= 1) return;
  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y)) return;
  const int head = F(u, UnitField::surface_or_air) == 1 ? air_stack(x, y) : ground_stack(x, y);
  if (!AnyUnitInChain(head, [u](int v) { return v == u; })) return;
  int16_t gone = u;
  EliminateUnit(gone);
}

void FollowHex(int16_t x, int16_t y) {
  if (!InstantMode()) ShowHexOnMaps(x, y);
}

void FlashCrossHair(int16_t x, int16_t y) {
  if (!InstantMode() && Form1.Loaded()) Form1->CrossHair(x, y);
}

void AddToUnitField(int16_t u, int field, int amount) {
  F(u, field) = ClampToInt16(static_cast<long long>(F(u, field)) + amount);
}

int16_t FireRange(int distance, int r, bool target_acquired) {
  // Computed wide: a long range in quarter hexes is past what 16 bits hold.
  if (distance >= 2) return ClampToInt16(4LL * distance - 4 + r);
  return static_cast<int16_t>(target_acquired ? 1 : r);
}

void ResolveFire(int16_t& firer, int16_t& target, int16_t& mode) {
  const int16_t remembered_phase = ai_phase;
  FireCall call(firer, target, mode);
  const bool completed = Fire(call);
  if (!IsAssessment(mode)) NoteUnitsChanged();
  // Every loss the results name shows at once on the unit the map window describes, whichever way the
  // fire ended (a close assault or an over-run ends before the aftermath).
  if (!IsAssessment(mode) && MapWindowOpen()) Form1->RefreshUnitDescriptions();
  // The map goes back to its normal view whenever the fire ended before its aftermath did it.
  if (!completed && call.display_shown) ShowNormalView();
  ai_phase = remembered_phase;
}
