#pragma once
// A small world for the computer's unit orders, retreats, air strikes and fighter cover: 16 x 12 clear
// hexes seen whole, our airfield in the north-west, and units of every class the orders treat apart, all
// off the map until a test puts them down. Nation 1 (side 1, the computer's) and its ally nation 2 are at
// war with nation 3 (side 2). Header-only.

#include <cstdint>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/turn_resets.h"
#include "game/data/carrier_lists.h"
#include "game/mapview/map_view.h"
#include "game/movement/map_facts.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/route_field.h"
#include "game/turns/airfield_lists.h"
#include "tests/support/sight_and_reach_world.h"

// The units of the orders world, by index.
namespace OrdersUnit {
enum : int16_t {
  infantry = 1,        // ours, class 0, strength 5, on foot, move rate 3, passenger type 2
  artillery = 2,       // ours, class 4, strength 5, wheeled, range 3
  fighter = 3,         // ours, class 8, strength 10 of 10, air, move rate 10, fuel 20
  bomber = 4,          // ours, class 9 (tactical bomber, bombs loaded), strength 5, fuel 20
  naval_transport = 5, // ours, class 17, naval, move rate 6
  enemy_fighter = 6,   // enemy, class 8, strength 5, fuel 20, move rate 6
  enemy_tank = 7,      // enemy, class 1, strength 6, tracked, hard target
  enemy_infantry = 8,  // enemy, class 0, strength 4
  carrier = 9,         // ours, class 14
  depot = 10,          // ours, class 18
  leader = 11,         // ours, class 20
  ally = 12,           // allied nation 2, class 0
  enemy_flak = 13,     // enemy, class 6 (air defence), range 2
  anti_tank = 14,      // ours, class 3, wheeled
  count = 14
};
}

// Our airfield of the orders world.
inline constexpr int kOrdersAirfieldX = 2, kOrdersAirfieldY = 2;

// Sets the objectives of the orders world: rows of (x, y, owner nation, objective kind); our rows go to
// `own_objectives`, the enemy's to `hostile_objectives`.
struct OrdersObjective {
  int x, y, owner, kind;
};
inline void SetOrdersObjectives(const std::vector<OrdersObjective>& rows) {
  objective_count = static_cast<int16_t>(rows.size());
  objectives.Redim(objective_count, 5);
  own_objectives.Redim(objective_count);
  hostile_objectives.Redim(objective_count);
  own_objective_count = hostile_objective_count = 0;
  for (int i = 1; i <= objective_count; ++i) {
    const OrdersObjective& r = rows[static_cast<size_t>(i - 1)];
    objectives(i, ObjectiveField::x) = static_cast<int16_t>(r.x);
    objectives(i, ObjectiveField::y) = static_cast<int16_t>(r.y);
    objectives(i, ObjectiveField::owner) = static_cast<int16_t>(r.owner);
    objectives(i, ObjectiveField::owner_side) = static_cast<int16_t>(NationRecord.side(r.owner));
    objectives(i, ObjectiveField::home_nation) = static_cast<int16_t>(r.owner);
    objectives(i, ObjectiveField::turns_held) = 5;
    control_map.Cell(r.x, r.y, 0) = static_cast<uint8_t>(r.owner);
    control_map.Cell(r.x, r.y, 1) = static_cast<uint8_t>(r.kind);
    if (NationRecord.side(r.owner) == 1)
      own_objectives(++own_objective_count) = static_cast<int16_t>(i);
    else
      hostile_objectives(++hostile_objective_count) = static_cast<int16_t>(i);
  }
}

// Builds the orders world with nation 1 of side 1 to move in a production scenario (type 1), no
// objectives, our airfield listed for the side, and no current unit.
inline void MakeOrdersWorld() {
  using namespace OrdersUnit;
  MakeSightAndReachWorld(16, 12,
                         {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 4}, {1, 10, 1, 1, 8}, {1, 5, 1, 1, 9}, {0, 4, 1, 1, 17},
                          {1, 5, 3, 2, 8}, {0, 6, 3, 2, 1}, {0, 4, 3, 2, 0}, {0, 8, 1, 1, 14}, {0, 1, 1, 1, 18},
                          {0, 1, 1, 1, 20}, {0, 5, 2, 1, 0}, {0, 3, 3, 2, 6}, {0, 4, 1, 1, 3}});
  SeeWholeMap();
  class_ranges.Redim(20, 20);
  auto mover = [](int u, int mode, int rate, int fuel, int range) {
    SetUnitFields(u, {{UnitField::move_mode, mode}, {UnitField::move_rate, rate}, {UnitField::fuel, fuel},
                      {UnitField::max_fuel, fuel}, {UnitField::weapon_range, range}, {UnitField::ammo, 5},
                      {UnitField::max_ammo, 5}, {UnitField::spotted, 1},
                      {UnitField::full_strength, unit_table(u, UnitField::strength)}});
  };
  mover(infantry, 3, 3, 0, 1);
  mover(artillery, Mode::wheeled, 2, 20, 3);
  mover(fighter, Mode::air, 10, 20, 1);
  mover(bomber, Mode::air, 10, 20, 1);
  mover(naval_transport, Mode::naval, 6, 20, 0);
  mover(enemy_fighter, Mode::air, 6, 20, 1);
  mover(enemy_tank, Mode::tracked, 4, 20, 1);
  mover(enemy_infantry, 3, 3, 0, 1);
  mover(carrier, Mode::naval, 6, 20, 0);
  mover(depot, 3, 0, 0, 0);
  mover(leader, 3, 3, 0, 0);
  mover(ally, 3, 3, 0, 1);
  mover(enemy_flak, Mode::wheeled, 2, 20, 2);
  mover(anti_tank, Mode::wheeled, 3, 20, 1);
  SetEquipmentWords(infantry, {{2, 3}, {9, 0}, {22, 10}, {30, 2}});
  SetEquipmentWords(artillery, {{2, 4}, {9, 0}, {22, 20}});
  SetEquipmentWords(fighter, {{2, 1}, {4, 6}, {9, 2}, {22, 40}});
  SetEquipmentWords(bomber, {{2, 4}, {3, 4}, {9, 2}, {22, 40}});
  SetEquipmentWords(naval_transport, {{9, 3}, {22, 15}});
  SetEquipmentWords(enemy_fighter, {{2, 1}, {4, 6}, {9, 2}, {22, 40}});
  SetEquipmentWords(enemy_tank, {{2, 2}, {3, 5}, {9, 1}, {22, 30}});
  SetEquipmentWords(enemy_infantry, {{2, 3}, {9, 0}, {22, 10}});
  SetEquipmentWords(carrier, {{9, 3}, {22, 90}});
  SetEquipmentWords(depot, {{9, 0}, {22, 5}});
  SetEquipmentWords(leader, {{9, 0}, {22, 5}});
  SetEquipmentWords(ally, {{2, 3}, {9, 0}, {22, 10}});
  SetEquipmentWords(enemy_flak, {{2, 1}, {4, 5}, {9, 0}, {22, 20}});
  SetEquipmentWords(anti_tank, {{2, 1}, {3, 4}, {9, 0}, {22, 15}});
  unit_table(bomber, UnitField::bomb_load) = 2;
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::soft_attack) = unit_equipment(2, u);
  terrain_map.Cell(kOrdersAirfieldX, kOrdersAirfieldY, 0) = Terrain::airfield;
  control_map.Cell(kOrdersAirfieldX, kOrdersAirfieldY, 0) = 1;
  airfield_count = 1;
  airfields.Redim(1, 3);
  airfields(1, AirfieldField::side) = 1;
  airfields(1, AirfieldField::x) = kOrdersAirfieldX;
  airfields(1, AirfieldField::y) = kOrdersAirfieldY;
  airfields(1, AirfieldField::turns_held) = 3;
  side_airfields.Redim(1);
  side_airfields(0) = 1;
  side_airfields(1) = 1;
  friendly_carriers.Erase();
  hangar_table.Erase();
  SetOrdersObjectives({});
  supply_map.Redim(map_max_x, map_max_y);
  purchase_weights.Redim(3, 20);
  ai_class_tally_a.Redim(20);
  StartRouteField(MazeKind::none);
  range_limit = 0;
  scenario_type = 1;
  turn = 3;
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::EnterTurn) = 1;
  cur_unit = 0;
  target_unit = 0;
  ai_phase = 0;
  ai_as_value = 0;
  dialog_answer = 0;
}

// Ends the orders world: no tables, and the computer's values it set back to a fresh program's.
inline void EndOrdersWorld() {
  target_unit = 0;
  ai_phase = 0;
  ai_as_value = 0;
  Supply_Rules = 0;
  Rail_Movement_Rule = 0;
  purchase_weights.Erase();
  ai_class_tally_a.Erase();
  side_airfields.Erase();
  hangar_table.Erase();
  friendly_carriers.Erase();
  own_objectives.Erase();
  hostile_objectives.Erase();
  airfield_count = 0;
  objective_count = 0;
  own_objective_count = hostile_objective_count = 0;
  EndSightAndReachWorld();
}
