#pragma once
// The values one call of ResolveFire works out and shares with its gun fire and special attacks, and
// the small services its steps use. Internal to game/fire.

#include <cstdint>
#include <string>
#include <vector>

// One fire in progress.
struct FireCall {
  FireCall(int16_t& firer_unit, int16_t& target_unit, int16_t& fire_mode)
      : firer(firer_unit), target(target_unit), mode(fire_mode) {}

  int16_t& firer;   // the unit that fires
  int16_t& target;  // the unit fired at; during gun fire, the unit each shot is drawn at
  int16_t& mode;    // FireMode; -1 once a submarine evaded

  int16_t target_x = 0, target_y = 0;  // the target's hex when the fire began
  int16_t target_layer = 0;            // the target's layer: 0 ground, 1 air (the stack fire walks)
  int16_t toward_target = 0;           // HexDirection from the firer toward the target
  int16_t toward_firer = 0;            // HexDirection from the target toward the firer
  int16_t terrain = 0;                 // the target hex's effective terrain (9 behind an armoured fort)
  int16_t hex_distance = 0;            // hexes between the two
  int16_t fire_range = 0;              // quarter-hex steps (40 m) between the two
  int16_t modifier = 0;                // the running die-roll modifier
  int16_t acquired_at_start = 0;       // the firer's acquired target when the fire began
  int16_t firer_strength_before = 0;   // the firer's strength before it fired
  int32_t enemy_strength_before = 0;   // the enemy strength in the target's stack before the fire
  float fire_power = 0;                // small-arms fire power
  bool weapons_used = false;           // small-arms fire used the firer's weapons: no gun fire follows
  bool display_shown = false;          // the map shows the two hexes of the fire in the range view
  bool mover_meets_mines = false;      // contact with a minefield: it strikes whatever the mover could do
};

// Adds a line at the end of the combat results window's list (message_text is left as it is).
void AddFireLine(const std::string& line);
// True for a minefield (the equipment generic_build3).
bool IsMinefield(int16_t u);
// The unit's name record with the blanks at both ends cut.
std::string TrimmedUnitName(int16_t u);
// The terrain effect of a terrain kind (0 outside the table).
int TerrainEffect(int terrain);
// Two dice, each Int(Rnd * 6) + 1, added.
int RollTwoDice();
// One die, Int(Rnd * 6) + 1.
int RollDie();
// The units of the target's stack at the target hex (its own layer), head first.
std::vector<int16_t> TargetStackUnits(const FireCall& call);
// Eliminates u when it has no strength left but still stands in its hex: a unit the loss routines
// eliminated already has left its hex and is not eliminated twice.
void EliminateIfStillStanding(int16_t u);
// Shows hex (x, y) on the open maps; instant mode does not follow the fire around the map.
void FollowHex(int16_t x, int16_t y);
// Flashes the cross-hair on hex (x, y) of the open map; not in instant mode.
void FlashCrossHair(int16_t x, int16_t y);
// A unit word stored through the 16-bit clamp.
void AddToUnitField(int16_t u, int field, int amount);

// Gun fire: the to-hit set-up in every mode, then one shot per factor below mode 10.
void RunGunFire(FireCall& call);
// A target of a nation not at war with the firer's: false when the player declines the attack.
bool RunNeutralStep(FireCall& call);
// A submarine target may slip away; when it does, the mode becomes -1.
void RunSubmarineEvasion(FireCall& call);
// The minefield a mover meets: true when it struck, which ends the fire.
bool RunMines(FireCall& call);
// The CAT attack: true when it took place, which ends the fire.
bool RunCatAttack(FireCall& call);
// The over-run: true when it took place, which ends the fire.
bool RunOverRun(FireCall& call);
