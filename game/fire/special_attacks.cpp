/*
 * Handles the attacks that depart from ordinary fire: striking a nation not at war, submarines
 * slipping away, mines, close attacks on armour and over-runs. Each step works on the shared
 * FireCall, tests its own conditions and changes units in place. The mine, CAT and over-run steps
 * return true when they have carried out the attack and false when it does not apply, whereas
 * RunNeutralStep returns false only when the person declines. Submarine evasion reports through
 * call.mode instead. Mines and over-runs roll on the small-arms table once per strength factor.
 */
#include "game/fire/special_attacks.h"

#include <algorithm>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/fire/battle_markers.h"
#include "game/fire/fire_call.h"
#include "game/fire/fire_resolution.h"
#include "game/fire/fire_results.h"
#include "game/fire/gun_fire.h"
#include "game/fire/small_arms_table.h"
#include "game/mapview/map_sounds.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "game/movement/map_facts.h"
#include "game/turns/war_and_sides.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

// Returns a reference, so assigning to F(...) writes straight into the unit table.
int16_t& F(int u, int field) { return unit_table(u, field); }
int Word(int u, int word) { return unit_equipment(word, u); }

// Unit classes the special attacks name.
constexpr int kInfantry = 0;
constexpr int kTank = 1;
constexpr int kRecon = 2;
constexpr int kFighter = 8;
constexpr int kSubmarine = 11;
constexpr int kLightNaval = 12;
constexpr int kGroundTransport = 15;
// The terrain kind of a port, where a submarine cannot slip away.
constexpr int kPortTerrain = 14;

// The test above 0 keeps units whose uRec is 0 from matching when generic_build4 is not set.
bool IsDemolitionObject(int u) { return generic_build4 > 0 && F(u, UnitField::uRec) == generic_build4; }

void MarkWreck(int16_t x, int16_t y) {
  int16_t kind = kAnyWreckMarker;
  AddBattleMarker(kind, x, y);
}

}  // namespace

// Rounding after each machine-gun term is part of the result: a base of 4 with one bow and one
// coaxial gun goes 5.5 to 6, then 7.5 to 8, while a single rounding at the end would give 7.
int16_t OverRunFirePower(int16_t firer) {
  int power = Word(firer, 9) == 0 ? 1 : MainGunRow(firer) > 0 ? 4 : 2;
  const int bow = Word(firer, 60), coaxial = Word(firer, 62);
  if (bow >= 1) power = static_cast<int>(RoundHalfEven(3.0 * bow / 2 + power));
  if (coaxial >= 1) power = static_cast<int>(RoundHalfEven(3.0 * coaxial / 2 + power));
  return ClampToInt16(power);
}

int16_t CatDefence(int16_t target) {
  int defence = (Word(target, 8) == 1 ? -2 : 0) + Word(target, 61) + Word(target, 62) + Word(target, 63);
  // Only a sum of exactly 0 is replaced, including -2 cancelled by 2; a negative sum stays, and
  // two dice cannot roll that low, so such a target does not hit back.
  if (defence == 0) defence = F(target, UnitField::strength) == 2 ? 2 : 1;
  return ClampToInt16(defence);
}

bool OpenToSmallArms(int16_t u) {
  if (Word(u, 9) == 0) return true;
  // A hard ground transport is judged by word 8 alone, whatever it carries; other hard units are
  // open when the unit in trans2 is soft.
  if (F(u, UnitField::clss) == kGroundTransport) return Word(u, 8) == 1;
  const int16_t rider = F(u, UnitField::trans2);
  return IsUnit(rider) && Word(rider, 9) == 0;
}

int SubmarineEvasionRoll(int die, int16_t firer, int16_t submarine) {
  // A natural 6 skips the modifiers, so it stays above the evasion limit of 3 however experienced
  // the submarine is.
  if (die == 6) return die;
  // Each experience is cut to whole hundreds before subtracting: 250 against 199 gives 2 - 1 = +1,
  // so a die of 3 becomes 4 and the submarine is caught, unless a fighter's -1 brings it back to
  // 3.
  int roll = die + F(firer, UnitField::exp) / 100 - F(submarine, UnitField::exp) / 100;
  if (F(firer, UnitField::clss) == kFighter) roll -= 1;
  if (F(firer, UnitField::clss) == kLightNaval) roll += 1;
  return roll;
}

bool RunNeutralStep(FireCall& call) {
  const int16_t firer_nation = F(call.firer, UnitField::nation), target_nation = F(call.target, UnitField::nation);
  if (AtWar(firer_nation, target_nation) == 1 || IsDemolitionObject(call.target)) return true;
  // The penalty and the question are for a person's attack only; with the computer busy, control
  // goes straight to the declaration of war.
  if (computer_busy == 0) {
    const bool computer_leads = current_nation >= 0 && current_nation <= NationRecord.political_leader.Upper() &&
                                NationRecord.political_leader(current_nation) > 0;
    if (computer_leads) {
      // The person overrides the computer's politics: it costs the nation standing, and the politics
      // pass to the person for good.
      command_state = 1;
      next_message_modal = 1;
      ShowGameMessage("You have initiated an attack that the Political Commander has not authorised.");
      if (current_nation <= NationRecord.victory_points.Upper())
        NationRecord.victory_points(current_nation) = ClampToInt16(NationRecord.victory_points(current_nation) - 100);
      // With the leader cleared, this nation's next attack on a neutral takes the question branch
      // below.
      NationRecord.political_leader(current_nation) = 0;
      command_state = 0;
      ShowGameMessage("Political control transferred to Human.");
    } else {
      dialog_kind = kAttackNeutralKind;
      // Cleared before the modal window opens, so an answer left from an earlier dialog cannot
      // count as consent; 0 afterwards cancels the attack.
      dialog_answer = 0;
      Form13->Show(vbModal);
      dialog_kind = 0;
      if (dialog_answer == 0) return false;
    }
  }
  // Mere contact is let through without starting a war.
  if (call.mode != FireMode::contact) DeclareWar(firer_nation, target_nation);
  return true;
}

void RunSubmarineEvasion(FireCall& call) {
  const int16_t firer = call.firer, submarine = call.target;
  if (F(submarine, UnitField::clss) != kSubmarine || IsDemolitionObject(submarine) ||
      terrain_map(call.target_x, call.target_y, 0) == kPortTerrain)
    return;
  if (SubmarineEvasionRoll(RollDie(), firer, submarine) > 3) return;
  PlaySoundFile(GamePath("\\sounds\\1223.wav"), 0);
  F(firer, UnitField::fired) = 1;
  // The attack costs a round, but a firer never owes ammunition: at 0 it simply cannot fire again.
  F(firer, UnitField::ammo) = static_cast<int16_t>(std::max(0, F(firer, UnitField::ammo) - 1));
  if (Form1.Loaded()) {
    Form1->Label2->SetCaption("Submarines Evade Contact");
    const int16_t x = F(firer, UnitField::mapx), y = F(firer, UnitField::mapy);
    // draw_dc has to point at the buffer on show before the hex is printed, and it keeps pointing
    // there afterwards.
    if (show_range_buffer == -1) {
      draw_dc = &range_buffer_dc;
      Form1->Print_hex(x, y, 1);
    } else if (show_range_buffer == 0) {
      draw_dc = &map_buffer_dc;
      Form1->Print_hex(x, y, 0);
    }
  }
  PauseMilliseconds(500);
  call.mode = FireMode::evaded;
}

// The roles are reversed here: the minefield is the target, and the firer that ran into it takes
// the results in its own hex.
bool RunMines(FireCall& call) {
  if (call.mode != FireMode::contact || !IsMinefield(call.target)) return false;
  AddFireLine("Mines !");
  const int16_t x = F(call.firer, UnitField::mapx), y = F(call.firer, UnitField::mapy);
  for (int factor = F(call.target, UnitField::strength); factor >= 1; --factor) {
    int16_t dice = 0, result = 0;
    // A fire power of 8 is column 4, and with no modifier the dice sum is the row.
    RollInfantryFireTable(1.0f, 8.0f, 0, 0, dice, result);
    if (result >= 1) ApplyTacticalFireResult(x, y, result);
  }
  return true;
}

bool RunCatAttack(FireCall& call) {
  const int16_t firer = call.firer, target = call.target;
  if (F(firer, UnitField::clss) != kInfantry || MainGunRow(firer) != 0 || call.hex_distance != 1 ||
      IsAssessment(call.mode))
    return false;
  const std::vector<int16_t> stack = TargetStackUnits(call);
  // One unit open to small arms anywhere in the target stack rules out a CAT attack.
  if (stack.empty() || std::any_of(stack.begin(), stack.end(), OpenToSmallArms)) return false;
  message_text = "This will be a CAT attack.\r";
  AddFireLine("CAT Attack ?");
  int closing_in = 0;
  const int morale = Word(firer, 10);
  // Each factor must pass its own morale roll to close in, and the number of attacks below is
  // fixed by this count.
  for (int factor = F(firer, UnitField::strength); factor >= 1; --factor)
    if (RollTwoDice() <= morale) ++closing_in;
  // Worked out once, so strength the target loses during the fight does not change its defence.
  const int defence = CatDefence(target);
  const int tem = std::max(0, TerrainEffect(call.terrain));
  const int16_t fx = F(firer, UnitField::mapx), fy = F(firer, UnitField::mapy);
  // With three factors closing in and a terrain effect of 1, the pair needs 3 or less on two dice,
  // then the odd factor needs 2.
  while (closing_in >= 1) {
    // Two factors attack together; an odd last one alone.
    const int attack = (closing_in == 1 ? 1 : 2) + tem;
    closing_in -= 2;
    if (RollTwoDice() <= attack) {
      AddFireLine(ReadUnitName(target) + " factor eliminated !");
      MarkWreck(call.target_x, call.target_y);
      ApplyStrengthLoss(target, 1);
    }
    // The target strikes back after every attack, hit or miss, provided it still has a factor
    // left.
    if (F(target, UnitField::strength) >= 1 && RollTwoDice() <= defence) {
      MsgBox("Attacker loses one factor.");
      MarkWreck(fx, fy);
      ApplyStrengthLoss(firer, 1);
    }
  }
  // The turn and a round are spent even when no factor managed to close in.
  F(firer, UnitField::moved) = 6;
  F(firer, UnitField::fired) = 1;
  F(firer, UnitField::ammo) = static_cast<int16_t>(std::max(0, F(firer, UnitField::ammo) - 1));
  PlayFireSounds(firer, static_cast<int16_t>(Word(target, 9)), target);
  return true;
}

bool RunOverRun(FireCall& call) {
  const int16_t firer = call.firer, target = call.target;
  if (IsAssessment(call.mode)) return false;
  const int clss = F(firer, UnitField::clss);
  const int target_mode = Word(target, 16);
  if (F(firer, UnitField::moved) != 0 || (clss != kTank && clss != kRecon && clss != kGroundTransport) ||
      call.fire_range != 1 || F(firer, UnitField::move_rate) < 1 || F(firer, UnitField::moves_used) != 0 ||
      (target_mode != MoveMode::leg && target_mode != MoveMode::towed))
    return false;
  message_text = "Over-Run Attack";
  ShowGameMessage(message_text);
  const int16_t fire_power = OverRunFirePower(firer);
  if (F(firer, UnitField::trans2) >= 1) MsgBox("Add PRC FP to over-run attack");
  // AddFireModifiers accumulates, so any modifier already in the call is dropped here.
  call.modifier = 0;
  AddFireModifiers(call.modifier, target);
  for (int factor = F(firer, UnitField::strength); factor >= 1; --factor) {
    int16_t dice = 0, result = 0;
    RollInfantryFireTable(1.0f, fire_power, 0, call.modifier, dice, result);
    if (result >= 1) ApplyTacticalFireResult(call.target_x, call.target_y, result);
  }
  F(firer, UnitField::fired) = 1;
  // Since an over-run requires moved to be 0, this also bars the unit from another one until the
  // field is reset.
  F(firer, UnitField::moved) = 6;
  PlayUnitSound(firer);
  return true;
}
