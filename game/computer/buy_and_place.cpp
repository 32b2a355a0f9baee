/*
 * Buys one unit for the computer's current nation and puts it on the map near a wished hex. A
 * purchase class is requested through ai_buy_class or drawn at random, ChooseEquipmentByMix
 * prepares the purchase, and new_unit then supplies the move mode, layer and strength that decide
 * where the unit may enter. Border objectives of the side are tried first, then linked border
 * hexes. The outcome goes back in result, and x and y may come back changed for an aircraft.
 */
#include "game/computer/buy_and_place.h"

#include <string>
#include <utility>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/purchase_weights.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kAirfieldTerrain = 6;
constexpr int kPortTerrain = 14;
constexpr int kFortificationClass = 7;
constexpr int kArtilleryClass = 4;

// A nation or class outside the table weighs 0, which the callers treat as not available.
int16_t Weight(int c) {
  if (c < 0 || current_nation < 0 || current_nation > purchase_weights.Upper(1) || c > purchase_weights.Upper(2))
    return 0;
  return purchase_weights(current_nation, c);
}

// Gives 0 for a hex off the map, so callers may compare terrain without a bounds check.
int Terrain(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : 0; }

bool OnBorder(int x, int y) { return x == 0 || x == map_max_x || y == 0 || y == map_max_y; }

// Turns a draw of 1 to 18 into a class. Draws 1 to 9, half of them, give class 0; the higher ones
// name a class and mostly fall back to others when its weight is not positive. A draw of 15, for
// instance, tries 5, 6 and 8 in turn and ends at 0.
int DrawnClass(int d, int x, int y) {
  auto w = [](int c) { return Weight(c) > 0; };
  if (d <= 9) return 0;
  if (d <= 11) return w(1) ? 1 : 0;
  if (d == 12) return w(2) ? 2 : w(1) ? 1 : 0;
  // Returned without looking at the weight; AiDrawnPurchaseClass turns it into 0 when class 3
  // weighs nothing.
  if (d == 13) return 3;
  if (d == 14) {
    int16_t count = 0, artillery = 0;
    FindFriendlyUnitOfClassNear(static_cast<int16_t>(x), static_cast<int16_t>(y), 1, kArtilleryClass, count,
                                artillery);
    // A friendly artillery unit near the hex or a river beside it turns the draw away from
    // artillery, to class 1 or 0.
    const bool crowded = artillery != 0 || HasAdjacentRiverHex(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0;
    if (!crowded) return kArtilleryClass;
    return w(1) ? 1 : 0;
  }
  if (d == 15) return w(5) ? 5 : w(6) ? 6 : w(8) ? 8 : 0;
  if (d == 16) return w(6) ? 6 : w(3) ? 3 : 0;
  if (d == 17) return w(8) ? 8 : 0;
  return w(9) ? 9 : 0;
}

// Whether the new unit may enter at (x, y): its move mode enters the terrain, no unit of another side
// stands there, and the stack keeps room for it.
bool MayStand(int x, int y) {
  if (!OnMap(x, y)) return false;
  const bool air = new_unit(UnitField::surface_or_air) != 0;
  if (MoveCost(Terrain(x, y), new_unit(UnitField::move_mode), GroundConditionAt(x, y)) == kImpassableCost) return false;
  // Air and ground units stack separately, so an aircraft is weighed against the air stack only.
  const VbTable<int16_t>& stack = air ? air_stack : ground_stack.Table();
  int strength = 0;
  bool foreign = false;
  AnyUnitInChain(StackHead(stack, x, y), [&](int v) {
    strength += unit_table(v, UnitField::strength);
    foreign = foreign || unit_table(v, UnitField::side) != current_side;
    // Returning true ends the walk at the first unit of another side; the sum is then incomplete,
    // but the hex is refused anyway.
    return foreign;
  });
  // The limit itself is allowed: with a limit of 20 and 12 already there, a unit of 8 may enter
  // and one of 9 may not.
  return !foreign && strength + new_unit(UnitField::strength) <= stack_limit;
}

int Distance(int x1, int y1, int x2, int y2) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), d);
  return d;
}

}  // namespace

int16_t AiDrawnPurchaseClass(int d, int16_t x, int16_t y) {
  const int k = DrawnClass(d, x, y);
  // Class 0 is the last resort and is returned even when its own weight is 0.
  return static_cast<int16_t>(Weight(k) == 0 ? 0 : k);
}

namespace {
std::function<int16_t()> test_answer;
}  // namespace

void AnswerAiPurchasesForTests(std::function<int16_t()> answer) { test_answer = std::move(answer); }

void AiBuyAndPlaceUnit(int16_t& x, int16_t& y, int16_t& result) {
  chosen_equipment.Redim(kPurchaseColumnMax);
  chosen_transport.Redim(kPurchaseColumnMax);
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
  // Cleared so that the IsUnit test near the end cannot take a unit selected earlier for the new
  // one.
  cur_unit = 0;
  // A class asked for by number is refused at once when it weighs 0. A request of -1 passes,
  // because the class is drawn later.
  if (ai_buy_class >= 0 && Weight(ai_buy_class) == 0) {
    result = AiPurchaseResult::no_such_class;
    return;
  }
  result = AiPurchaseResult::nothing;
  const int nation = current_nation;
  if (nation < 0 || nation > NationRecord.strategic_commander.Upper() || NationRecord.strategic_commander(nation) == 0)
    return;
  // The planners' tests see each request (a no-op unless they record).
  const std::string note = "AiBuyAndPlaceUnit " + std::to_string(x) + "," + std::to_string(y) + " class " +
                           std::to_string(ai_buy_class) + " mix " + std::to_string(ai_submode) + " target " +
                           std::to_string(ai_buy_target);
  NoteAiStep(note.c_str());
  // Comes after the class and nation checks, so those refusals still happen when an answer is set.
  if (test_answer) {
    result = test_answer();
    return;
  }
  // The game's one generator, seeded once per game, makes the draws: no reseeding here.
  int entry_x = -1, entry_y = -1;
  ReadBombDamage(x, y);
  // At bomb damage of 200 or more nothing is bought, and result stays at nothing.
  if (bomb_damage <= 199) {
    int16_t k = -1;
    if (ai_buy_class == -1) {
      // Rnd() * 18 + 1 cut to a whole number gives 1 to 18, the range DrawnClass expects.
      const int d = static_cast<int>(Int(Rnd() * 18 + 1));
      k = AiDrawnPurchaseClass(d, x, y);
    }
    // Submode 3 keeps ai_buy_class for later purchases, and with -1 there it also overrides the
    // draw, so nothing is built. In the other submodes a requested class is used once and then
    // reset to -1.
    if (ai_submode == 3) {
      k = ai_buy_class;
    } else if (ai_buy_class > -1) {
      k = ai_buy_class;
      ai_buy_class = -1;
    }
    bool built = false;
    if (NationRecord.production_points(nation) > 1) {
      ChooseEquipmentByMix(k);
      result = AiPurchaseResult::nothing;
      built = k != -1;
    }
    // An aircraft wished for away from an airfield has its wish moved to a refuel point. A mode of
    // -1 on return cancels the purchase; otherwise the caller's x and y change too.
    if (built && new_unit(UnitField::surface_or_air) == 1 && Terrain(x, y) != kAirfieldTerrain) {
      int16_t ax = x, ay = y, mode = 1, carrier = 0;
      FindRefuelPoint(ax, ay, mode, carrier);
      if (mode == -1) {
        built = false;
      } else {
        x = ax;
        y = ay;
      }
    }
    if (built) {
      // First choice: the side's first border objective out of the enemy's reach where the unit may stand.
      for (int o = 1; o <= objective_count && entry_x < 0; ++o) {
        const int ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
        if (objectives(o, ObjectiveField::owner_side) == current_side && OnMap(ox, oy) && OnBorder(ox, oy) &&
            ZoneAt(0, ox, oy) == 0 && MayStand(ox, oy)) {
          entry_x = ox;
          entry_y = oy;
          ShowHexOnMaps(static_cast<int16_t>(ox), static_cast<int16_t>(oy));
        }
      }
      if (entry_x < 0) {
        // Second choice: the linked border hex nearest to the wish, the first scanned of equals.
        int best = map_max_x + map_max_y;
        auto consider = [&](int hx, int hy, bool show) {
          if (HexHasOpenLinks(static_cast<int16_t>(hx), static_cast<int16_t>(hy)) != 1 || !MayStand(hx, hy)) return;
          const int d = Distance(x, y, hx, hy);
          // Being strict, this leaves a corner hex, which two of the edge scans visit, with its
          // first result.
          if (d < best) {
            best = d;
            entry_x = hx;
            entry_y = hy;
            if (show) ShowHexOnMaps(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
          }
        };
        for (int i = 0; i <= map_max_x; ++i) consider(i, 0, true);
        for (int i = 0; i <= map_max_x; ++i) consider(i, map_max_y, false);
        for (int j = 0; j <= map_max_y; ++j) consider(map_max_x, j, false);
        for (int j = 0; j <= map_max_y; ++j) consider(0, j, false);
        if (entry_x >= 0) {
          ShowHexOnMaps(x, y);
          ShowHexOnMaps(static_cast<int16_t>(entry_x), static_cast<int16_t>(entry_y));
        }
      }
      // Applies to a class 7 unit whose entry hex is both the wished hex and a port. Another hex
      // is searched for from there, and the port stays the entry when none is found.
      if (entry_x >= 0 && Terrain(entry_x, entry_y) == kPortTerrain &&
          new_unit(UnitField::clss) == kFortificationClass && entry_x == x && entry_y == y) {
        int16_t hx = static_cast<int16_t>(entry_x), hy = static_cast<int16_t>(entry_y), value = 0, found = 0;
        FindHexByCondition(hx, hy, 1, 54, value, found);
        if (found != 0) {
          entry_x = hx;
          entry_y = hy;
        }
      }
      if (entry_x >= 0) {
        // The main window does the placing when it is loaded; without it the unit is placed
        // directly.
        if (Form1.Loaded())
          Form1->PutNewUnitDown(static_cast<int16_t>(entry_x), static_cast<int16_t>(entry_y));
        else
          PlaceNewUnit(static_cast<int16_t>(entry_x), static_cast<int16_t>(entry_y));
        result = AiPurchaseResult::placed;
      } else {
        result = AiPurchaseResult::no_entry_hex;
      }
      // Only for a side not marked as computer-played is the view switched to the unit's layer and
      // hex, with a pause of a tenth of a second.
      if (result > 0 && current_side >= 0 && current_side <= SideRecord.computer.Upper() &&
          SideRecord.computer(current_side) == 0 && IsUnit(cur_unit)) {
        // The layer flag is -1 for air and 0 for ground.
        cur_layer_air = static_cast<int16_t>(unit_table(cur_unit, UnitField::surface_or_air) != 0 ? -1 : 0);
        ShowHexOnMaps(unit_table(cur_unit, UnitField::mapx), unit_table(cur_unit, UnitField::mapy));
        PauseMilliseconds(100);
      }
    }
  }
  new_unit_pending = 0;
}
