/*
 * Picks a row of the purchase list for the computer's next unit, by value for money, by lowest
 * price or by the current mix. The helpers read the list and the nation's purchase weights, and
 * row 0 stands for no choice throughout. ChooseEquipmentOfCategory passes its score back in
 * dialog_answer, so a caller has to read that before the next call replaces it. The builders
 * select the unit first, then any transport, and then fill the new unit's template. They report a
 * refusal by setting the class argument to -1.
 */
#include "game/computer/equipment_choice.h"

#include <algorithm>

#include "game/commands/map_clicks.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/purchase_weights.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/human_move.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

// Purchase-list columns the choice reads.
namespace Col {
enum : int {
  clss = 1, soft_attack = 2, hard_attack = 3, air_attack = 4, ground_def = 6, air_def = 7, initiative = 12,
  weapon_range = 13, spotting = 14, move_mode = 16, move_rate = 17, max_fuel = 18, max_ammo = 19, tow_capacity = 21,
  cost = 22,
};
}

constexpr int kRailMode = MoveMode::rail;
constexpr int kTowedMode = MoveMode::towed;
constexpr int kAirDefenceClass = 6;
constexpr int kFighterClass = 8;
constexpr int kArtilleryClass = 4;
constexpr int kGroundTransportClass = 15;
// This has the same number as Col::cost but indexes equipment_record, the loaded record, and not
// the purchase list.
constexpr int kCostWord = 22;
constexpr int kWeightRatingWord = 37;
constexpr int kStrongestPurchase = 10;

int16_t L(int column, int row) { return purchase_list(column, row); }

// How many rows of class c the current nation may buy (0 for a class or nation the table lacks).
int16_t Weight(int c) {
  if (c < 0 || current_nation < 0 || current_nation > purchase_weights.Upper(1) || c > purchase_weights.Upper(2))
    return 0;
  return purchase_weights(current_nation, c);
}

bool ComputerBuilds() {
  return current_nation >= 0 && current_nation <= NationRecord.strategic_commander.Upper() &&
         NationRecord.strategic_commander(current_nation) != 0;
}

int32_t NationPoints() {
  return current_nation >= 0 && current_nation <= NationRecord.production_points.Upper()
             ? NationRecord.production_points(current_nation)
             : 0;
}

// Resizes only the two chosen tables; new_transport_equipment is separate and has to be reset on
// its own.
void ClearSelection() {
  chosen_equipment.Redim(kPurchaseColumnMax);
  chosen_transport.Redim(kPurchaseColumnMax);
}

// The value score of row i for class c (a price of 0 becomes 1 in the list itself).
double ScoreRow(int i, int c) {
  // The sum is made in whole numbers, multiplied by the range when there is one, and only then
  // divided by the price. A tank with attacks 8 and 6, ground defence 5, move rate 4, initiative
  // 3, spotting 2 and ammunition 9 gets 27 + 15 + 6 + 3 = 51; at range 2 and price 12 it scores
  // 102 / 12 = 8.5.
  int value = 0;
  if (c == kAirDefenceClass) {
    value = 3 * L(Col::air_attack, i) + L(Col::ground_def, i) + 2 * L(Col::move_rate, i);
  } else if (c == kFighterClass) {
    value = 3 * L(Col::air_attack, i) + L(Col::air_def, i) +
            (Naval_Air_Rules != 0 ? L(Col::max_fuel, i) / 10 : 2 * L(Col::move_rate, i));
  } else {
    value = L(Col::soft_attack, i) + L(Col::hard_attack, i) + L(Col::ground_def, i) + 2 * L(Col::move_rate, i);
  }
  value += 5 * L(Col::initiative, i) + 3 * L(Col::spotting, i) + L(Col::max_ammo, i) / 3;
  if (L(Col::weapon_range, i) > 0) value *= L(Col::weapon_range, i);
  // The price is corrected in the list itself, so later reads of this row also see 1, and the
  // division below cannot be by zero.
  if (L(Col::cost, i) == 0) purchase_list(Col::cost, i) = 1;
  double score = static_cast<double>(value) / L(Col::cost, i);
  // Immobile guns are what a holding strategy wants: every one of them is worth the same.
  if (ai_strategy < 4 && c == kArtilleryClass && L(Col::move_rate, i) == 0) score = 1.0;
  return score;
}

// The base cost of an equipment record, which placement charges; a price below 1 counts as 1.
int BaseCost(int equipment) {
  if (equipment < 1) return 1;
  LoadEquipmentRecord(static_cast<int16_t>(equipment));
  const int cost = equipment_record.Upper() >= kCostWord ? equipment_record(kCostWord) : 0;
  return std::max(1, cost);
}

}  // namespace

// When the nation has no weight for the class, dialog_answer stays -1 and equipment and cost keep
// the caller's values. If rows exist but none scores above 0, row also keeps its incoming value,
// which is why callers start it at 0.
void ChooseEquipmentOfCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& best, int16_t& cost) {
  dialog_answer = -1;
  best = 0;
  if (Weight(clss) == 0) {
    row = 0;
    return;
  }
  double best_score = 0.0;
  for (int i = 1; i <= purchase_count; ++i) {
    if (L(Col::clss, i) != clss || L(Col::move_mode, i) == kRailMode) continue;
    // This is the highest move rate among the rows examined, which need not belong to the row that
    // wins.
    best = std::max<int16_t>(best, L(Col::move_rate, i));
    const double score = ScoreRow(i, clss);
    // The strict comparison keeps the earliest of equally scored rows.
    if (score > best_score) {
      row = static_cast<int16_t>(i);
      best_score = score;
    }
  }
  const int r = row >= 0 && row <= purchase_count ? row : 0;
  equipment = L(kPurchaseColumnMax, r);
  cost = L(Col::cost, r);
  // The score is capped before it is narrowed to 16 bits. Rounding takes halves to the even
  // number, so 8.5 is reported as 8 and 9.5 as 10.
  dialog_answer = static_cast<int16_t>(RoundHalfEven(std::min(best_score, 32767.0)));
  command_state = 0;
}

void ChoosePurchaseCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& cost) {
  ai_submode = 0;
  int best_value = 0;
  row = clss = equipment = cost = 0;
  for (int16_t c : {0, 1, 2, 3, 5}) {
    if (Weight(c) <= 0) continue;
    // Fresh locals for each class keep a losing candidate from overwriting the results, because
    // the call below writes through references.
    int16_t r = 0, e = 0, rate = 0, p = 0, cc = c;
    ChooseEquipmentOfCategory(r, cc, e, rate, p);
    const int d = static_cast<int>(Int(Rnd() * 6 + 1));
    // Rounded scores are compared, so 8.0 and 8.4 tie at 8. A tie goes to the later class on a
    // roll of 1 to 3, an even chance; the die is rolled for each class that gets this far, tied or
    // not.
    if (dialog_answer > best_value || (dialog_answer == best_value && d <= 3)) {
      best_value = dialog_answer;
      clss = c;
      row = r;
      equipment = e;
      cost = p;
    }
  }
}

// Rail rows are not left out here, unlike in ChooseEquipmentOfCategory. With prices 12, 9 and 9
// the third row is returned.
void PickCheapestOfCategory(int16_t clss, int16_t& row, int16_t& cost) {
  cost = 0;
  if (Weight(clss) < 1) return;
  int minimum = 0;
  for (int i = 1; i <= purchase_count; ++i) {
    if (L(Col::clss, i) != clss) continue;
    // Of equal prices the later row wins.
    if (L(Col::cost, i) <= minimum || minimum == 0) {
      minimum = L(Col::cost, i);
      row = static_cast<int16_t>(i);
    }
  }
  cost = static_cast<int16_t>(minimum);
}

// Purchase weights are not consulted, so a class the nation may not buy still gets an answer. The
// first of equal prices wins, and 32000 serves as the mark for nothing found.
void FindCheapestEquipment(int16_t& row, int16_t clss, int16_t& cost) {
  int minimum = 32000;
  for (int i = 1; i <= purchase_count; ++i)
    if (L(Col::clss, i) == clss && L(Col::cost, i) < minimum) {
      minimum = L(Col::cost, i);
      row = static_cast<int16_t>(i);
    }
  cost = static_cast<int16_t>(minimum == 32000 ? 0 : minimum);
}

void ChooseEquipmentByMix(int16_t& clss) {
  ClearSelection();
  if (!ComputerBuilds()) return;
  const int32_t points = NationPoints();
  chosen_class = clss;
  if (Weight(clss) <= 0) {
    clss = -1;
    return;
  }
  int16_t r = 0;
  switch (ai_submode) {
    case 0: {
      int16_t price = 0;
      PickCheapestOfCategory(clss, r, price);
      break;
    }
    case 1: {
      // Counts the rows of the class, then walks to the d-th of them. With three rows, a random
      // 0.5 gives Int(2.5) = 2, the second row; with none, d is 1 but no row matches and r stays
      // 0.
      int n = 0;
      for (int i = 1; i <= purchase_count; ++i) n += L(Col::clss, i) == clss ? 1 : 0;
      const int d = static_cast<int>(Int(Rnd() * n + 1));
      for (int i = 1, seen = 0; i <= purchase_count; ++i)
        if (L(Col::clss, i) == clss && ++seen == d) {
          r = static_cast<int16_t>(i);
          break;
        }
      break;
    }
    case 2: {
      int16_t e = 0, rate = 0, price = 0, c = clss;
      ChooseEquipmentOfCategory(r, c, e, rate, price);
      break;
    }
    default:
      r = ai_buy_target;
      break;
  }
  // The range tests come first so that the price is read only from a real row; they also catch a
  // planner's row outside the list.
  if (r < 1 || r > purchase_count || points < L(Col::cost, r)) {
    clss = -1;
    return;
  }
  LoadEquipmentRecord(L(kPurchaseColumnMax, r));
  const int weight = equipment_record.Upper() >= kWeightRatingWord ? equipment_record(kWeightRatingWord) : 0;
  // Only a towed unit that cannot move by itself gets a transport: the first one in list order
  // that can pull its weight and does not run on rails. If none fits, tow stays 0 and the unit is
  // built without one.
  int tow = 0;
  if (L(Col::move_rate, r) == 0 && L(Col::move_mode, r) == kTowedMode)
    for (int t = 1; t <= purchase_count && tow == 0; ++t)
      if (L(Col::clss, t) == kGroundTransportClass && L(Col::tow_capacity, t) >= weight &&
          L(Col::move_mode, t) != kRailMode)
        tow = t;
  chosen_class = clss;
  SelectEquipmentType(r);
  if (points < chosen_equipment(Col::cost)) {
    clss = -1;
    return;
  }
  if (tow != 0) SelectTransportEquipmentType(static_cast<int16_t>(tow));
  // Size the unit by what placement will charge (the records' own costs, the tow at one factor), so
  // that no purchase leaves the nation in debt; a free row counts as costing 1.
  const int unit_cost = BaseCost(chosen_equipment(kPurchaseColumnMax));
  const int tow_cost = tow != 0 ? BaseCost(L(kPurchaseColumnMax, tow)) : 0;
  // BaseCost is at least 1, so the divisor is never zero. With 100 points, a unit at 12 and a tow
  // at 8, the strength is 100 / 20 = 5; with 500 points the quotient 25 is cut to 10.
  const int strength = static_cast<int>(std::min<int64_t>(kStrongestPurchase, points / (unit_cost + tow_cost)));
  if (strength < 1) {
    // The points cover the unit but not its tow: nothing is built.
    ClearSelection();
    new_transport_equipment = 0;
    clss = -1;
    return;
  }
  BuildPurchasedUnit();
  new_unit(UnitField::strength) = static_cast<int16_t>(strength);
}

void ChooseAffordableEquipment(int16_t& clss) {
  ClearSelection();
  if (!ComputerBuilds()) return;
  const int32_t points = GetNationProductionPoints();
  chosen_class = clss;
  int16_t r = 0, e = 0, rate = 0, p = 0, c = clss;
  ChooseEquipmentOfCategory(r, c, e, rate, p);
  if (r == 0) {
    clss = -1;
    return;
  }
  // The best row may use up the whole budget, but the cheapest row, tried when the best is too
  // dear, must leave something over: with 20 points a fallback price of 20 is refused and 19 is
  // accepted.
  if (points < p) {
    PickCheapestOfCategory(clss, r, p);
    if (points <= p) {
      clss = -1;
      return;
    }
  }
  int16_t tow = 0;
  const int mode = L(Col::move_mode, r);
  const bool fuel_free = mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 0;
  // Slow units that burn no fuel are offered the best-value transport. It is dropped, and the unit
  // still bought, when the two prices together exceed the points: 14 + 8 against 20 leaves the
  // unit without transport.
  if (fuel_free && L(Col::move_rate, r) >= 0 && L(Col::move_rate, r) <= 2) {
    int16_t te = 0, trate = 0, tp = 0, tc = kGroundTransportClass;
    ChooseEquipmentOfCategory(tow, tc, te, trate, tp);
    if (points < p + tp) tow = 0;
  }
  SelectEquipmentType(r);
  if (tow != 0) SelectTransportEquipmentType(tow);
  BuildPurchasedUnit();
  // Here 1 only signals success; the class that was asked for remains in chosen_class.
  clss = 1;
}

void ChooseCheapestEquipment(int16_t& clss) {
  if (!ComputerBuilds()) return;
  ClearSelection();
  const int32_t points = GetNationProductionPoints();
  chosen_class = clss;
  if (Weight(clss) < 1) {
    clss = -1;
    return;
  }
  int r = 0;
  for (int i = 1; i <= purchase_count; ++i)
    if (L(Col::clss, i) == clss && (r == 0 || L(Col::cost, i) < L(Col::cost, r))) r = i;
  // The price must be strictly below the points, so a nation never spends its last point here.
  if (r != 0 && points > L(Col::cost, r)) {
    SelectEquipmentType(static_cast<int16_t>(r));
    BuildPurchasedUnit();
  } else {
    clss = -1;
  }
}
