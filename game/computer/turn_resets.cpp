/*
 * Prepares the computer's units for a turn and handles its income, order display and class
 * tallies. The unit steps communicate through the shared moved word, where 0 means free:
 * AiResetUnitMoveFlags frees and reserves, while AiCheckMissionUnits and AiHoldAircraftOnLowFuel
 * pass over a unit whose mark is not 0, so an earlier mark decides what a later step may touch.
 * Income moves the reserve into the points, buys, and hands back the surplus.
 */
#include "game/computer/turn_resets.h"

#include <algorithm>

#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/unit_finders.h"
#include "game/data/move_modes.h"
#include "game/data/shown_unit_names.h"
#include "game/data/world_map.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int16_t kReserved = 7;
constexpr int kAirMode = MoveMode::air, kNavalMode = MoveMode::naval, kNavalTransport = 17, kAirfield = 6;
constexpr int kAirTargetType = 2, kTargetTypeWord = 9;
constexpr int kHoldObjectiveOrder = 5;
constexpr int kEnemySearchRadius = 12;

int Field(int u, int f) { return unit_table(u, f); }
bool UsesFuel(int mode) {
  return mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1;
}
bool ValidObjective(int o) { return o >= 1 && o <= objective_count; }

// True when the unit must stay where it is while the garrison phase takes the free units.
bool MustStay(int u) {
  const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
  const int mode = Field(u, UnitField::move_mode), clss = Field(u, UnitField::clss);
  const int terrain = OnMap(x, y) ? terrain_map(x, y, 0) : -1;
  // Any one reason suffices. A naval transport passes the warship test and is then held for an
  // empty trans2. The strength test needs scenario_type above 0: a unit at 7 of 10 is held by it
  // in type 1 but not in type 0.
  return Field(u, UnitField::move_rate) == 0 || (UsesFuel(mode) && Field(u, UnitField::fuel) == 0) ||
         mode == kAirMode || (mode == kNavalMode && clss != kNavalTransport) ||
         (clss == kNavalTransport && Field(u, UnitField::trans2) == 0) || ZoneAt(0, x, y) == 1 ||
         Field(u, UnitField::cmdr) > 0 ||
         (Field(u, UnitField::strength) < Field(u, UnitField::full_strength) && scenario_type > 0) ||
         (terrain == kAirfield && Field(u, UnitField::full_strength) == 5);
}

bool IsObjectiveHex(int x, int y) { return OnMap(x, y) && control_map(x, y, 1) > 0; }

}  // namespace

void AiResetUnitMoveFlags() {
  NoteAiStep("AiResetUnitMoveFlags");
  const int nation = current_nation;
  for (int u = 1; u <= unit_count; ++u) {
    int16_t& moved = unit_table(u, UnitField::moved);
    // Runs before the nation test, so other nations' marks are freed too: 3 or 7 becomes 0, while
    // 1 and 9 stay and make the unit skip the rest.
    if (moved != 1 && moved != 9) moved = 0;
    if (Field(u, UnitField::nation) != nation || moved != 0 || Field(u, UnitField::strength) <= 0 ||
        Field(u, UnitField::EnterTurn) > turn || Field(u, UnitField::status) < 0)
      continue;
    if (MustStay(u)) moved = kReserved;
    int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (moved == 0 && Partisans > 0 && IsObjectiveHex(x, y)) {
      // The upper bound keeps a nation without a home code from reading past the table; its unit
      // goes on to the next test.
      const int o = FindObjectiveAt(x, y);
      if (ValidObjective(o) && nation <= NationRecord.home_code.Upper() &&
          objectives(o, ObjectiveField::home_nation) != NationRecord.home_code(nation))
        moved = kReserved;
    }
    if (moved == 0 && IsObjectiveHex(x, y)) {
      // Foot and anti-aircraft guards stay on an airfield whatever the enemy does; any other guard of an
      // objective, on an airfield too, stays while an enemy ground unit is within reach of it.
      const int clss = Field(u, UnitField::clss);
      if (terrain_map(x, y, 0) == kAirfield && (clss == 0 || clss == 5 || clss == 6)) {
        moved = kReserved;
      } else {
        // The finder overwrites x and y with the hex it hits, so they are copies of the unit's
        // position and are not read again after the call.
        int16_t distance = 0, radius = kEnemySearchRadius, enemy = 0;
        FindEnemyAtOrNearHex(x, y, distance, radius, enemy);
        // An enemy-held hex without a unit (-1) is no enemy unit.
        if (enemy > 0) moved = kReserved;
      }
    }
  }
}

void AiCheckMissionUnits() {
  NoteAiStep("AiCheckMissionUnits");
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::nation) != current_nation || Field(u, UnitField::moved) != 0) continue;
    if (Field(u, UnitField::full_strength) > 1 && Field(u, UnitField::order) == kHoldObjectiveOrder) {
      const int o = Field(u, UnitField::order_target);
      if (ValidObjective(o)) {
        const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
        // A unit already standing on its objective keeps the order. If two units guard objective 4
        // and one tops the stack there, the other, elsewhere, loses both order and target.
        if ((Field(u, UnitField::mapx) != ox || Field(u, UnitField::mapy) != oy) && OnMap(ox, oy)) {
          const int holder = ground_stack(ox, oy);
          if (IsGameUnit(holder) && Field(holder, UnitField::order_target) == o &&
              Field(holder, UnitField::order) == kHoldObjectiveOrder) {
            unit_table(u, UnitField::order_target) = 0;
            unit_table(u, UnitField::order) = 0;
          }
        }
      }
      if (Field(u, UnitField::order_target) < 1) unit_table(u, UnitField::order) = 0;
    }
    // Engineering objects never move. A build number the reference data leaves unset (0 or less) names
    // no equipment.
    const int equipment = Field(u, UnitField::uRec);
    for (int build : {generic_build1, generic_build2, generic_build3, generic_build4})
      if (build > 0 && equipment == build) unit_table(u, UnitField::moved) = 1;
  }
}

void AiHoldAircraftOnLowFuel() {
  NoteAiStep("AiHoldAircraftOnLowFuel");
  const int last = unit_count;
  // cur_unit is shared state and ends one past the last unit, at 41 for 40 units, so code that
  // reads it afterwards must set it first.
  for (cur_unit = 1; cur_unit <= last; ++cur_unit) {
    const int u = cur_unit;
    if (Field(u, UnitField::nation) != current_nation || Field(u, UnitField::status) < 0 ||
        Field(u, UnitField::strength) <= 0 || Field(u, UnitField::moved) != 0 ||
        !UsesFuel(Field(u, UnitField::move_mode)) || UnitEquipmentWord(u, kTargetTypeWord) != kAirTargetType)
      continue;
    int16_t airfield = 0;
    // Distance decides and the fuel word is not read: 1 hex from an airfield holds the aircraft, 2
    // leaves it free.
    if (NearestOwnAirfield(Field(u, UnitField::mapx), Field(u, UnitField::mapy), airfield) < 2)
      unit_table(u, UnitField::moved) = 3;
  }
}

void ReturnUnspentReserve(int32_t points_before) {
  const int n = current_nation;
  // With 100 points before and a reserve of 50, spending 30 leaves 120 and a surplus of 20 to
  // return; spending 70 leaves 80 and returns nothing. The 64-bit difference cannot overflow.
  const int64_t surplus = static_cast<int64_t>(NationRecord.production_points(n)) - points_before;
  if (surplus <= 0) return;
  // The reserve is a 16-bit word: what it cannot hold stays in the points rather than wrapping.
  const int64_t kept = std::min<int64_t>(surplus, INT16_MAX);
  // This replaces the reserve instead of adding to it, relying on AiCollectIncome having emptied
  // it before the purchases. A surplus of 40000 stores 32767 and leaves 7233 above the old points.
  NationRecord.reserve_budget(n) = static_cast<int16_t>(kept);
  NationRecord.production_points(n) = static_cast<int32_t>(NationRecord.production_points(n) - kept);
}

void AiCollectIncome() {
  NoteAiStep("AiCollectIncome");
  const int n = current_nation;
  if (n < 0 || n > NationRecord.production_points.Upper()) return;
  const uint8_t mix = ai_submode;
  // Taken before the reserve is added, so that ReturnUnspentReserve can tell reserve money from
  // the points the nation already had.
  const int32_t old = NationRecord.production_points(n);
  NationRecord.production_points(n) = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(old) + NationRecord.reserve_budget(n), INT32_MIN, INT32_MAX));
  NationRecord.reserve_budget(n) = 0;
  int16_t category = 0;
  PurchaseAndPlaceUnits(category);
  ReturnUnspentReserve(old);
  ai_submode = mix;
}

// Order 5 toward an objective at 12,7 under commander 3 reads "Gd:12,7 /3"; an order number
// outside the list contributes no word, but target and commander still follow.
std::string AiOrderText(int16_t u) {
  std::string text;
  switch (Field(u, UnitField::order)) {
    case 0: text = "No Orders"; break;
    case 1: text = "Def:"; break;
    case 2: text = "Att:"; break;
    case 3: text = "Tr:"; break;
    case 5: text = "Gd:"; break;
    case 7: text = "Inf:"; break;
    default: break;
  }
  const int o = Field(u, UnitField::order_target);
  if (ValidObjective(o)) {
    int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
    // Compared before the sector offset is added, since the unit's own position carries none. In
    // type 2, sector_col 2 with sector_width 20 turns column 5 into 45.
    if (Field(u, UnitField::mapx) == ox && Field(u, UnitField::mapy) == oy) {
      text += " this hex.";
    } else {
      if (scenario_type == 2) {
        ox += sector_col * sector_width;
        oy += sector_row * sector_height;
      }
      text += PlainNumber(ox) + "," + PlainNumber(oy);
    }
  }
  if (Field(u, UnitField::cmdr) > 0) text += " /" + PlainNumber(Field(u, UnitField::cmdr));
  return text;
}

void ShowAiOrders() {
  NoteAiStep("ShowAiOrders");
  if (debug_mode != kOrderDisplayDebugMode) return;
  // The texts go beside the names, never into the name file: leaving debug mode shows the names again.
  ClearOrderTexts();
  for (int u = 1; u <= unit_count; ++u) {
    const int nation = Field(u, UnitField::nation);
    if (nation < 0 || nation > NationRecord.ai_posture.Upper() || NationRecord.ai_posture(nation) <= 0 ||
        Field(u, UnitField::status) < 0)
      continue;
    SetOrderText(static_cast<int16_t>(u), AiOrderText(static_cast<int16_t>(u)));
  }
}

void AiNationStub(int16_t) { NoteAiStep("AiNationStub"); }

VbTable<int32_t> ai_class_tally_a;
VbTable<int32_t> ai_tally_scratch;

void ResetClassTallies() {
  // The floor of 0 keeps a negative last_class_index from reaching Redim, so each table has at
  // least the entry for class 0.
  const int last = std::max<int>(last_class_index, 0);
  ai_class_tally_a.Redim(last);
  ai_class_tally_b.Redim(last);
  ai_tally_scratch.Redim(last);
}
