/*
 * Resolves fire against soft targets by turning a fire power into a table column and two dice plus
 * a modifier into a row, then reading the result code from sa_table. AddFireModifiers builds up
 * the modifier from the target's movement, terrain and line of sight, and the caller passes it to
 * RollInfantryFireTable. Both write to the shared message_text: the first appends its lines, the
 * second replaces the whole text.
 */
#include "game/fire/small_arms_table.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/movement/line_of_sight.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

// The least fire power of each column 1 to 10; column 0 takes everything below the first.
constexpr double kColumnThresholds[] = {2, 4, 6, 8, 12, 16, 20, 24, 30, 36};

// (least calibre in mm, fire power), from the largest calibre down.
struct CalibreStep {
  int16_t calibre;
  int16_t fire_power;
};
// Must stay in descending calibre order, because the lookup takes the first step the calibre
// reaches: 75 mm passes over 200 to 80 and stops at 70, giving 12.
constexpr CalibreStep kCalibreSteps[] = {{200, 36}, {150, 30}, {120, 24}, {100, 20}, {80, 16}, {70, 12},
                                         {60, 8},   {50, 6},   {37, 4},   {30, 2},   {20, 1}};

int16_t RollDie() { return static_cast<int16_t>(Int(Rnd() * 6) + 1); }

}  // namespace

std::string FirePowerText(float fire_power) {
  char buffer[32];
  // to_chars writes no terminating null, so the string is built from the start and end pointers.
  const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), fire_power);
  return error == std::errc() ? std::string(buffer, end) : PlainNumber(static_cast<double>(fire_power));
}

int SmallArmsColumn(double fire_power) {
  int column = 0;
  // Stopping at the first threshold not reached needs the list in ascending order: a fire power of
  // 7 passes 2, 4 and 6, stops at 8 and gives column 3.
  for (double threshold : kColumnThresholds) {
    if (fire_power < threshold) break;
    ++column;
  }
  return column;
}

int SmallArmsRow(int total) {
  // A strong negative modifier on a low roll would read before the table's first row.
  if (total < 0) return 0;
  return total > 15 ? 15 : total;
}

std::string SmallArmsResultText(int16_t result) {
  if (result == SmallArmsResult::no_effect) return " -No Effect-";
  if (result >= 1 && result <= 9) return PlainNumber(result) + "KIA";
  if (result >= 10 && result <= 19) return "K/" + PlainNumber(result - 10);
  if (result >= 20 && result <= 29) return PlainNumber(result - 20) + "MC";
  if (result == SmallArmsResult::pin_check) return "PTC";
  return "";
}

int16_t CalibreToFirepower(int16_t calibre) {
  for (const CalibreStep& step : kCalibreSteps)
    if (calibre >= step.calibre) return step.fire_power;
  return 0;
}

void RollInfantryFireTable(float multiplier, float fire_power, int16_t calibre, int16_t modifier, int16_t& dice,
                           int16_t& result) {
  // The calibre's fire power is still multiplied below: 88 mm gives 16, and a multiplier of 0.5
  // makes that 8, which is column 4.
  if (fire_power == 0 && calibre > 0) fire_power = CalibreToFirepower(calibre);
  const float effective = multiplier * fire_power;
  const int column = SmallArmsColumn(effective);
  const int16_t first = RollDie();
  dice = static_cast<int16_t>(first + RollDie());
  const int total = dice + modifier;
  const int row = SmallArmsRow(total);
  // The dimension test comes first so that the bounds are asked only of a two-dimensional table; a
  // cell outside the table counts as no effect.
  result = sa_table.Dimensions() == 2 && column <= sa_table.Upper(1) && row <= sa_table.Upper(2)
               ? sa_table(column, row)
               : int16_t{0};

  message_text = FirePowerText(effective) + " FP: UMDR=" + PlainNumber(dice);
  if (modifier > 0) message_text += " + " + PlainNumber(modifier) + " = " + PlainNumber(total);
  if (modifier < 0) message_text += " - " + PlainNumber(-modifier) + " = " + PlainNumber(total);
  message_text += ": " + SmallArmsResultText(result);
  Form21->AddLine(message_text);
}

// Adds to whatever the modifier already holds, so a caller starting afresh must zero it first.
void AddFireModifiers(int16_t& modifier, int16_t target) {
  const int x = unit_table(target, UnitField::mapx), y = unit_table(target, UnitField::mapy);
  const int kind = terrain_map(x, y, 0);
  const int effect = kind <= terrain_values.Upper(1) ? terrain_values(kind, 0) : 0;
  const int move_mode = unit_equipment(16, target);
  if ((move_mode == MoveMode::leg || move_mode == MoveMode::towed) && unit_table(target, UnitField::moves_used) >= 2) {
    modifier = ClampToInt16(modifier - 1);
    message_text += "FFNAM: -1\r";
    // Open ground stacks with the movement penalty: a moved foot unit gets -2 there, but -1 + 2 =
    // +1 in terrain worth 2.
    if (effect == 0) {
      modifier = ClampToInt16(modifier - 1);
      message_text += "FFMO: -1\r";
    }
  }
  if (effect != 0) {
    modifier = ClampToInt16(modifier + effect);
    message_text += "TEM: +" + PlainNumber(effect) + "\r";
  }
  modifier = ClampToInt16(modifier + los_hindrance);
  if (los_hindrance > 0) message_text += "LOS: +" + PlainNumber(los_hindrance) + "\r";
}

void FindFriendlyHqInHex(int16_t unit, int16_t& hq) {
  hq = 0;
  const int x = unit_table(unit, UnitField::mapx), y = unit_table(unit, UnitField::mapy);
  // The side tested is the one to move, not the unit's own, and the unit itself can be the leader
  // found.
  AnyUnitInChain(ground_stack(x, y), [&](int h) {
    if (unit_table(h, UnitField::side) != current_side || unit_table(h, UnitField::clss) != 20 ||
        unit_table(h, UnitField::morale_state) != 0 || unit_table(h, UnitField::status) < 0 ||
        unit_table(h, UnitField::strength) <= 0 || unit_table(h, UnitField::EnterTurn) > turn)
      return false;
    hq = static_cast<int16_t>(h);
    return true;
  });
}
