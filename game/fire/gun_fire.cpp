/*
 * Works out a unit's main-gun fire, as an estimate or for effect. RunGunFire puts the to-hit
 * numbers for the range into the shared tohit variables and sums the modifiers that hold for the
 * whole fire; an assessment ends there. Otherwise FireShots adds each drawn target's own
 * modifiers, rolls to hit, and sends a hit on a hard target to ToKill and other hits or area hits
 * through the infantry fire table. Losses leave by ApplyStrengthLoss and ApplyTacticalFireResult.
 * message_text is shared: a report line begun in one function is finished in another.
 */
#include "game/fire/gun_fire.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/fire/fire_call.h"
#include "game/fire/fire_resolution.h"
#include "game/fire/fire_results.h"
#include "game/fire/small_arms_table.h"
#include "game/movement/line_of_sight.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/unit_detach.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

int16_t& F(int u, int field) { return unit_table(u, field); }
int Word(int u, int word) { return unit_equipment(word, u); }
std::string Text(long long value) { return PlainWhole(value); }

// Unit classes the gun rules name.
constexpr int kInfantry = 0;
constexpr int kTank = 1;
constexpr int kRecon = 2;
constexpr int kHeavyFlak = 6;
constexpr int kGroundTransport = 15;
constexpr int kLeader = 20;

// The first fire range of each band of the to-hit table, and the numbers of the band.
struct ToHitBand {
  int first_range;
  ToHitNumbers numbers;
};
// Bands must stay in rising order of first_range, since the lookup keeps the last one reached:
// fire range 12 still uses the band from 7, and 13 moves on to the next.
constexpr ToHitBand kToHitBands[] = {
    {0, {10, 8, 7}},  {7, {9, 7, 7}},  {13, {8, 6, 8}},  {19, {7, 5, 8}}, {25, {6, 4, 7}},
    {31, {6, 3, 7}},  {37, {5, 2, 6}}, {43, {4, 1, 6}},  {49, {3, 0, 5}}, {55, {2, -1, 5}},
};

// A range modifier by fire range: the value of the last band whose first range the fire range reaches.
struct RangeBand {
  int first_range;
  int modifier;
};
constexpr RangeBand kApcrSmallBands[] = {{0, 3},   {1, 0},   {2, 2},   {3, 1},   {7, 0},   {13, -2}, {19, -4},
                                         {25, -6}, {31, -8}, {37, -10}, {43, -12}, {49, 0}, {60, -14}};
constexpr RangeBand kApcrLargeBands[] = {{0, 3},   {1, 0},   {2, 2},   {3, 1},   {7, 0},  {13, -1}, {19, -3},
                                         {25, -4}, {31, -5}, {37, -6}, {43, -7}, {49, 0}, {60, -8}};
constexpr RangeBand kApdsBands[] = {{0, 1},   {1, 0},   {25, -1}, {31, -2},
                                    {37, -3}, {43, -4}, {49, 0},  {50, -8}};

template <size_t N>
int BandModifier(const RangeBand (&bands)[N], int fire_range) {
  // Stays 0 when the range lies below the first band. The scan has no early exit, so the bands
  // must rise: range 20 in kApcrSmallBands passes 0, 1, 2, 3, 7, 13 and 19 and ends at -4.
  int modifier = 0;
  for (const RangeBand& band : bands)
    if (fire_range >= band.first_range) modifier = band.modifier;
  return modifier;
}

// A vehicle target: the to-hit number against vehicles applies.
bool IsVehicle(int16_t u) {
  const int clss = F(u, UnitField::clss);
  return clss == kTank || clss == kRecon || clss == kGroundTransport;
}

// An immobilized vehicle: no movement now, and its equipment's move rate negative, which the leader
// phase and the upkeep read as the mark of the damage. A second immobilization leaves it negative.
void Immobilize(int16_t u) {
  F(u, UnitField::move_rate) = 0;
  // A rate of 6 becomes -6, and -6 stays -6. Widening to int first keeps the absolute value of the
  // lowest 16-bit number from overflowing.
  unit_equipment(17, u) = ClampToInt16(-std::abs(static_cast<int>(unit_equipment(17, u))));
}

// The target's own modifiers of a shot, each with its line.
void AddTargetModifiers(FireCall& call, int16_t t) {
  int modifier = 0;
  const int clss = F(t, UnitField::clss);
  // A hit needs a roll at or below the to-hit number, so negative modifiers help the firer.
  // Infantry that has used two or more moves gives -1, and -2 in terrain without effect; for other
  // classes motion makes the shot harder.
  if (clss == kInfantry) {
    if (F(t, UnitField::moves_used) >= 2) {
      modifier -= 1;
      AddFireLine("FFNAM: -1");
      if (TerrainEffect(call.terrain) == 0) {
        modifier -= 1;
        AddFireLine("FFMO: -1");
      }
    }
  } else if (F(t, UnitField::moved) == 1 || F(t, UnitField::moves_used) >= 1) {
    modifier += 2;
    AddFireLine("Moving/Motion Vehicle: +2");
  }
  const int size = Word(t, 43);
  if (size != 0) {
    modifier += size;
    const char* word = size == 1 ? "(small)" : size >= 2 ? " (very small)" : size == -1 ? " (big)" : " (BIG)";
    AddFireLine("Target Size: " + Text(size) + word);
  }
  if (clss == kInfantry || clss == kLeader) {
    const int strength = F(t, UnitField::strength);
    // Five factors or more add nothing, two to four add 1, and a single factor adds 2.
    const int small = (strength < 5 ? 1 : 0) + (strength == 1 ? 1 : 0);
    if (small >= 1) {
      modifier += small;
      AddFireLine("Small Target +" + Text(small));
    }
  }
  // Overwrites whatever the call held, so the modifiers common to all shots have to be added after
  // this function returns.
  call.modifier = ClampToInt16(modifier);
}

// The to-kill procedure of a hit on hard target t.
void ToKill(FireCall& call, int16_t t, const AmmunitionChoice& round, int gun) {
  // Equal direction codes mean a frontal hit and a difference of three a rear hit; every other
  // difference counts as a side hit.
  const int aspect = std::abs(call.toward_firer - F(t, UnitField::vca));
  const bool front = aspect == 0, rear = aspect == 3;
  const int first = RollDie();
  // Ties go to the hull, so 21 of the 36 dice pairs hit the hull and 15 the turret.
  const bool hull = first >= RollDie();
  int armour = 0;
  // There is no rear value of its own: a rear hit uses the side armour less 1.
  if (hull) armour = front ? Word(t, 46) : Word(t, 47) - (rear ? 1 : 0);
  else armour = front ? Word(t, 48) : Word(t, 49) - (rear ? 1 : 0);
  AddFireLine(message_text + (hull ? " (Hull)" : " (Turret)") + (front ? " Front" : rear ? " Rear" : " Side"));
  message_text = (round.kind == AmmunitionKind::none ? message_text : AmmunitionText(round.kind)) + "(TK#) = " +
                 Text(round.to_kill);
  const int range = AmmunitionRangeModifier(round.kind, call.fire_range, WeaponValue(gun, WeaponColumn::calibre));
  // With a to-kill number of 17, a range modifier of -2 and armour 8, the final number is 7: a
  // roll of 6 destroys, 7 immobilizes or shocks, and 8 or more bounces off.
  int final_tk = round.to_kill + range - armour;
  const std::string armour_text = Text(armour) + " (Armor) = " + Text(final_tk);
  if (range == 0) AddFireLine(message_text + " - " + armour_text);
  else if (range < 0) AddFireLine(message_text + Text(range) + "(Range) - " + armour_text);
  else AddFireLine(message_text + " + " + Text(range) + "(Range)  - " + armour_text);
  const int roll = RollTwoDice();
  AddFireLine(Text(final_tk) + " (Final TK#) TKDR= " + Text(roll) + "\r");
  // Doubling turns a final number of 1 into 2, which the roll equals, and one of 2 or more into a
  // kill. A final number of 0 or below still bounces.
  if (roll == 2) {
    final_tk *= 2;
    message_text += " Critical Hit\r";
  }
  if (roll > final_tk) {
    AddFireLine(" Bounced off - No Effect ");
  } else if (roll < final_tk) {
    AddFireLine(" AFV Destroyed\r");
    ApplyStrengthLoss(t, 1);
  } else if (hull) {
    const int move_mode = Word(t, 16);
    const bool tracks = move_mode == MoveMode::tracked || move_mode == MoveMode::half_track || move_mode == 12;
    AddFireLine(tracks ? "Track Hit -  Vehicle Immobilized." : " Vehicle Immobilized.");
    if (F(t, UnitField::strength) < 2) {
      Immobilize(t);
    } else {
      // One factor is left behind as a unit of its own; the rest of the unit keeps its movement. The
      // factor was paid for with the unit, so leaving it behind charges no one.
      dialog_answer = 0;
      // The caller's flag is put back straight after Detach, so that units made later are not
      // treated as made by the rules.
      const int16_t made_by_rules = unit_made_by_rules;
      unit_made_by_rules = 1;
      Detach(1, t);
      unit_made_by_rules = made_by_rules;
      // Detach hands back the new unit through dialog_answer, which was cleared beforehand so that
      // an older answer is not taken for it. Without a new unit nothing is immobilized.
      const int16_t made = dialog_answer;
      if (IsUnit(made) && made != t) {
        FollowHex(F(made, UnitField::mapx), F(made, UnitField::mapy));
        Immobilize(made);
      }
    }
  } else {
    AddFireLine("Armor Shock (Unconfirmed Kill");
    // The second die is rolled only when the first succeeds; together they confirm the kill one
    // time in three (4/6 times 3/6).
    if (RollDie() >= 3 && RollDie() >= 4) {
      ApplyStrengthLoss(t, 1);
      AddFireLine("AFV destroyed");
    }
  }
}

// The shots of a carried-out gun fire: one a factor of the firer, each at a unit drawn from the target
// hex, while the hex holds any.
void FireShots(FireCall& call, int gun, int16_t base_modifier) {
  const int16_t firer = call.firer;
  // Chosen once, so every shot of this fire uses the same kind of round; the ammunition counts are
  // not changed here.
  const AmmunitionChoice round = ChooseAmmunition(firer);
  const int16_t calibre_value = static_cast<int16_t>(WeaponValue(gun, WeaponColumn::soft_calibre));
  const bool area_only = F(firer, UnitField::clss) == kHeavyFlak;
  int shot = 1;
  for (int n = F(firer, UnitField::strength); n >= 1; --n) {
    // Read afresh for each shot, because the shot before may have destroyed units or split off new
    // ones.
    const std::vector<int16_t> stack = TargetStackUnits(call);
    if (stack.empty()) break;
    // Gives a position counted from 1: three units and a random 0.5 give Int(2.5) = 2, the second
    // unit. The min below keeps the index inside the stack.
    const auto drawn = static_cast<size_t>(Int(static_cast<double>(stack.size()) * Rnd() + 1));
    call.target = stack[std::min(drawn, stack.size()) - 1];
    const int16_t t = call.target;
    AddFireLine("Shot # " + Text(shot));
    ++shot;
    AddTargetModifiers(call, t);
    // The base comes in as a separate value because AddTargetModifiers has just replaced
    // call.modifier; this way it counts once in each shot and does not pile up.
    call.modifier = ClampToInt16(call.modifier + base_modifier);
    AddFireLine("Final To hit DRM:" + Text(call.modifier));
    const int dice = RollTwoDice();
    const int roll = dice + call.modifier;
    const int to_hit = IsVehicle(t) ? tohit_vehicle : tohit_infantry;
    message_text = "DR=" + Text(dice) + " + " + Text(call.modifier) + " (DRM) = " + Text(roll);
    // Heavy flak skips the direct roll and leaves this true, so its shots can only score as area
    // hits.
    bool missed = true;
    if (!area_only) {
      if (roll > to_hit) {
        AddFireLine(message_text + " Missed");
        message_text.clear();
      } else {
        missed = false;
        message_text += " Target Hit";
        // Equipment word 9 picks the kind of damage, while the to-hit number above went by class.
        if (Word(t, 9) == 0) {
          int16_t table_dice = 0, result = 0;
          RollInfantryFireTable(1.0f, 0, calibre_value, 0, table_dice, result);
          if (result >= 1) {
            // Results 1 to 9 are kills and 10 to 19 casualties; only these leave a wreck marker,
            // morale and pin results do not.
            if (result < 20) {
              int16_t kind = kAnyWreckMarker;
              AddBattleMarker(kind, call.target_x, call.target_y);
            }
            // The result is spread over the whole ground stack of the hex, so units other than the
            // drawn one can suffer.
            ApplyTacticalFireResult(call.target_x, call.target_y, result);
          }
        } else {
          ToKill(call, t, round, gun);
        }
      }
    }
    // A shot that missed its target gets a second chance with the same roll, without new dice: it
    // counts as an area hit when it is within the area number.
    if (missed && roll <= tohit_area) {
      if (Word(t, 9) == 1) AddFireLine("Area Hit vs AFV");
      int16_t table_dice = 0, result = 0;
      RollInfantryFireTable(0.5f, 0, calibre_value, call.modifier, table_dice, result);
      if (result >= 1) ApplyTacticalFireResult(call.target_x, call.target_y, result);
    }
    EliminateIfStillStanding(t);
  }
}

}  // namespace

ToHitNumbers ToHitNumbersAt(int fire_range) {
  // Starting from the first band gives every range a result; ranges beyond 55 keep the last band.
  ToHitNumbers numbers = kToHitBands[0].numbers;
  for (const ToHitBand& band : kToHitBands)
    if (fire_range >= band.first_range) numbers = band.numbers;
  return numbers;
}

int MainGunRow(int16_t unit) {
  // Row 0 stands for no gun, so callers can test for it; the bounds checks here and below keep a
  // bad unit or row from indexing outside the tables.
  if (!IsUnit(unit) || unit > unit_equipment.Upper(2)) return 0;
  const int row = unit_equipment(3, unit);
  if (row < 1 || weapons_table.Dimensions() != 2 || row > weapons_table.Upper(2)) return 0;
  return row;
}

// The table is indexed column first, although the row is the first parameter. Anything outside it
// reads as 0.
int WeaponValue(int row, int column) {
  if (weapons_table.Dimensions() != 2 || row < 0 || column < 0 || row > weapons_table.Upper(2) ||
      column > weapons_table.Upper(1))
    return 0;
  return weapons_table(column, row);
}

// The limits belong to the lower class: 25 gives 0, 26 to 64 give 1, and 65 gives 2.
int ApCalibreClass(int calibre) { return calibre <= 25 ? 0 : calibre <= 64 ? 1 : 2; }

int ApRangeBracket(int fire_range) {
  if (fire_range <= 1) return 0;
  if (fire_range == 2) return 1;
  if (fire_range <= 6) return 2;
  // From range 7 on a bracket spans six steps: 7 to 12 give 3, 13 to 18 give 4. The cap of 15 is
  // reached at 79.
  return std::min((fire_range + 5) / 6 + 1, 15);
}

int ApcrRangeModifier(int fire_range, int calibre) {
  return calibre <= 57 ? BandModifier(kApcrSmallBands, fire_range) : BandModifier(kApcrLargeBands, fire_range);
}

int ApdsRangeModifier(int fire_range) { return BandModifier(kApdsBands, fire_range); }

AmmunitionChoice ChooseAmmunition(int16_t firer) {
  AmmunitionChoice choice;
  const int gun = MainGunRow(firer);
  if (gun == 0) return choice;
  // AP is taken whenever it is carried; a later kind replaces it only with a strictly higher
  // to-kill number, so ties keep the earlier kind. Carrying AP 17, HEAT 13 and APCR 20 gives APCR.
  // Range and armour play no part in the choice.
  if (Word(firer, 51) > 0) {
    choice.kind = AmmunitionKind::ap;
    choice.to_kill = static_cast<int16_t>(WeaponValue(gun, WeaponColumn::ap));
  }
  auto consider = [&](int word, int16_t kind, int column) {
    const int to_kill = WeaponValue(gun, column);
    if (Word(firer, word) > 0 && to_kill > choice.to_kill) {
      choice.kind = kind;
      choice.to_kill = static_cast<int16_t>(to_kill);
    }
  };
  consider(52, AmmunitionKind::he, WeaponColumn::he);
  consider(53, AmmunitionKind::heat, WeaponColumn::heat);
  consider(54, AmmunitionKind::apcr, WeaponColumn::apcr);
  consider(55, AmmunitionKind::apds, WeaponColumn::apcr);
  return choice;
}

int AmmunitionRangeModifier(int16_t kind, int fire_range, int calibre) {
  switch (kind) {
    case AmmunitionKind::ap: {
      const int calibre_class = ApCalibreClass(calibre), bracket = ApRangeBracket(fire_range);
      // A table that is not loaded or too small gives no modifier instead of a read outside it.
      if (ap_tk_table.Dimensions() != 2 || calibre_class > ap_tk_table.Upper(1) || bracket > ap_tk_table.Upper(2))
        return 0;
      return ap_tk_table(calibre_class, bracket);
    }
    case AmmunitionKind::apcr: return ApcrRangeModifier(fire_range, calibre);
    case AmmunitionKind::apds: return ApdsRangeModifier(fire_range);
    default: return 0;
  }
}

std::string AmmunitionText(int16_t kind) {
  switch (kind) {
    case AmmunitionKind::ap: return "AP ";
    case AmmunitionKind::he: return "HE ";
    case AmmunitionKind::heat: return "HEAT ";
    case AmmunitionKind::apcr: return "APCR ";
    case AmmunitionKind::apds: return "APDS ";
    default: return "";
  }
}

void RunGunFire(FireCall& call) {
  const int16_t firer = call.firer;
  const int gun = MainGunRow(firer);
  int modifier = 0;
  message_text += "To Hit:\r";
  const ToHitNumbers numbers = ToHitNumbersAt(call.fire_range);
  // Set for assessments as well; FireShots reads these shared numbers instead of looking them up
  // again.
  tohit_vehicle = numbers.vehicle;
  tohit_infantry = numbers.infantry;
  tohit_area = numbers.area;
  const int target_mode = Word(call.target, 16);
  if (target_mode == MoveMode::leg || target_mode == MoveMode::towed)
    AddFireLine("To Hit: Infantry: " + Text(tohit_infantry) + " Vehicle: " + Text(tohit_vehicle) +
                " Area: " + Text(tohit_area));
  else
    AddFireLine("To Hit: Vehicle: " + Text(tohit_vehicle) + " Inf: " + Text(tohit_infantry) + " Area: " +
                Text(tohit_area));
  // The plain difference of the two direction codes: 6 and 1 lie five apart.
  const int vca = F(firer, UnitField::vca);
  if (WeaponValue(gun, WeaponColumn::mount) >= 1 && vca != call.toward_target) {
    const int off_arc = std::abs(call.toward_target - vca);
    modifier += off_arc;
    AddFireLine("Fire Outside CA: +" + Text(off_arc));
  }
  if (Word(firer, 9) == 1 && Word(firer, 8) == 0 && F(firer, UnitField::mission) == 0) {
    modifier += 1;
    AddFireLine("Buttoned UP AFV: +1");
  }
  const int tem = TerrainEffect(call.terrain);
  // Heavy flak takes no terrain modifier, and for the others only a positive terrain effect
  // counts.
  if (F(firer, UnitField::clss) != kHeavyFlak && tem > 0) {
    modifier += tem;
    AddFireLine("TEM: " + Text(tem));
  }
  // Nothing here computes the hindrance, so it must already hold the value for this firer and
  // target.
  modifier += los_hindrance;
  if (los_hindrance >= 1) AddFireLine("LOS: +" + Text(los_hindrance));
  // Decided before any shot, since FireShots replaces call.target with each unit it draws.
  const bool acquired = call.target == call.acquired_at_start;
  if (acquired) {
    const int level = F(firer, UnitField::acquisition);
    modifier -= level;
    AddFireLine("Acquired Target: -" + Text(level));
  }
  // The level takes effect from the next fire: with nothing else changing it, repeated fire at one
  // target gets 0, then -1, then -2. A new target starts again at 1. Estimates leave it alone, so
  // looking at the odds never improves them.
  if (!IsAssessment(call.mode)) {
    if (acquired) {
      F(firer, UnitField::acquisition) = 2;
    } else {
      F(firer, UnitField::acquisition) = 1;
      F(firer, UnitField::acquired_target) = call.target;
    }
  }
  call.modifier = ClampToInt16(modifier);
  if (IsAssessment(call.mode)) {
    AddFireLine("Firer-Base DRMs = " + Text(call.modifier));
    return;
  }
  FireShots(call, gun, call.modifier);
}
